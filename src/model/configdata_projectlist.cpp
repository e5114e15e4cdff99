// ConfigData: the device's project list, its free serial numbers, thumbnails and project naming.
#include "model/configdata.h"

#include "core/logger.h"
#include "core/utils_image.h"
#include "core/utils_text.h"

#include <opencv2/imgproc.hpp>

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kThumbnailWidth = 96;
constexpr int kThumbnailHeight = 60;
constexpr int kSwitchKeywordCount = 10;

QString defaultUuid()
{
    return XEnum::toQString(XEnum::RequestParamKey::Default);
}

bool lineNamed(const QList<QString> &lines, int index, const QString &line)
{
    return index >= 0 && index < lines.size() && lines.at(index) == line;
}

// The 96x60 thumbnail bytes of a raw template picture, or an empty array when the device's
// picture description does not match the data (then *valid is false).
QByteArray makeThumbnail(const QByteArray &bytes, const DeviceInfo &info, bool *valid)
{
    *valid = true;
    const int width = info.img_width;
    const int height = info.img_height;
    cv::Mat thumbnail;
    if (info.channels == 1 || info.channels == 3) {
        const qint64 bytesPerPixel = info.channels == 1 ? 1 : 2;
        if (width <= 0 || height <= 0 || qint64(bytes.size()) < qint64(width) * qint64(height) * bytesPerPixel) {
            *valid = false;
            return {};
        }
        // The matrices only view the bytes; the resize writes into a new buffer.
        auto *data = const_cast<char *>(bytes.constData());
        if (info.channels == 1) {
            const cv::Mat grey(height, width, CV_8UC1, data);
            cv::resize(grey, thumbnail, cv::Size(kThumbnailWidth, kThumbnailHeight), 0, 0, cv::INTER_LINEAR);
        } else {
            const cv::Mat yuyv(height, width, CV_8UC2, data);
            thumbnail = Utils::resizeYuyvMat(yuyv, kThumbnailWidth, kThumbnailHeight);
        }
    }
    if (thumbnail.empty() || !thumbnail.isContinuous())
        return {};
    const qint64 available = qint64(thumbnail.total() * thumbnail.elemSize());
    const double wanted = info.sizeTimes * kThumbnailWidth * kThumbnailHeight;
    if (!std::isfinite(wanted) || wanted < 1.0)
        return {};
    const qint64 length = wanted >= double(available) ? available : qint64(wanted);
    return QByteArray(reinterpret_cast<const char *>(thumbnail.data), int(length));
}

} // namespace

void ConfigData::updateProjectIndex(const ProjectIndex &entry, bool notify)
{
    runOnOwnerThread([this, &entry, notify]() {
        QLOG_DEBUG() << "updateProjectIndex,uuid:" << entry.Uuid << "serialNumber:" << entry.SerialNumber
                     << "notify:" << notify;
        if (entry.Uuid.isEmpty() || entry.Uuid == defaultUuid())
            return;
        mergeProjectIndexEntries({ entry });
        if (notify)
            Q_EMIT signalProjectIndexChanged(entry);
    });
}

void ConfigData::updateProjectIndexList(const QVector<ProjectIndex> &entries)
{
    runOnOwnerThread([this, &entries]() {
        for (const ProjectIndex &entry : entries)
            QLOG_DEBUG() << "updateProjectIndex,uuid:" << entry.Uuid << "serialNumber:" << entry.SerialNumber
                         << "notify:" << false;
        mergeProjectIndexEntries(entries);
    });
}

void ConfigData::mergeProjectIndexEntries(const QVector<ProjectIndex> &entries)
{
    // Each entry replaces the one with its uuid or is added; one sort for the lot, so that a
    // list of thousands loads in linear time plus one sort.
    QHash<QString, int> positions;
    positions.reserve(m_projectIndexList.size() + entries.size());
    for (int i = 0; i < m_projectIndexList.size(); ++i) {
        if (!positions.contains(m_projectIndexList.at(i).Uuid))
            positions.insert(m_projectIndexList.at(i).Uuid, i);
    }
    for (const ProjectIndex &entry : entries) {
        if (entry.Uuid.isEmpty() || entry.Uuid == defaultUuid())
            continue;
        const auto it = positions.constFind(entry.Uuid);
        if (it != positions.constEnd()) {
            m_projectIndexList[it.value()] = entry;
        } else {
            positions.insert(entry.Uuid, m_projectIndexList.size());
            m_projectIndexList.append(entry);
        }
    }
    std::sort(m_projectIndexList.begin(), m_projectIndexList.end(),
              [](const ProjectIndex &a, const ProjectIndex &b) { return a.SerialNumber < b.SerialNumber; });
    recomputeFreeSerialNumbers();
}

int ConfigData::removeProjectIndex(const QString &uuid)
{
    return runOnOwnerThread([this, &uuid]() {
        auto it = std::find_if(m_projectIndexList.begin(), m_projectIndexList.end(),
                               [&uuid](const ProjectIndex &e) { return e.Uuid == uuid; });
        if (it == m_projectIndexList.end())
            return 0;
        m_projectIndexList.erase(it);
        recomputeFreeSerialNumbers();
        return 0;
    });
}

void ConfigData::recomputeFreeSerialNumbers()
{
    // Rebuilt from the list, so a number is never offered while an entry holds it, never twice,
    // and a renumbered or removed entry's old number comes back.
    QVector<bool> used(m_maxProjectNumber, false);
    for (const ProjectIndex &entry : qAsConst(m_projectIndexList)) {
        if (entry.SerialNumber >= 0 && entry.SerialNumber < m_maxProjectNumber)
            used[entry.SerialNumber] = true;
    }
    m_freeSerialNumbers.clear();
    for (int number = 0; number < m_maxProjectNumber; ++number) {
        if (!used.at(number))
            m_freeSerialNumbers.append(number);
    }
}

void ConfigData::updateProjectIndexFromConfig(const ProjectConfig &project)
{
    ProjectIndex entry;
    entry.Uuid = project.Uuid;
    entry.Name = project.Name;
    entry.Time = project.Time;
    entry.Type = project.Type;
    entry.SerialNumber = project.SerialNumber;
    entry.ProjectVersion = project.ProjectVersion;
    entry.ProjectSwitch = project.ProjectSwitch;
    entry.Trigger = project.Trigger;
    entry.HardWare = project.HardWare;
    updateProjectIndex(entry, true);
    if (!project.TemplateList.isEmpty() && !project.TemplateList.first().ElementList.isEmpty())
        setProjectThumbnail(entry.Uuid, project.TemplateList.first().ElementList.first().SrcRawData);
}

void ConfigData::setProjectThumbnail(const QString &uuid, const QString &raw)
{
    if (uuid.isEmpty() || uuid == defaultUuid()) {
        QLOG_ERROR() << " uuid is invalid: " << uuid;
        return;
    }
    const DeviceInfo info = deviceInfo();
    bool valid = true;
    const QByteArray thumbnail = makeThumbnail(QByteArray::fromBase64(raw.toLocal8Bit()), info, &valid);
    if (!valid) {
        QLOG_WARN() << "thumbnail skipped, picture data does not match the device picture size, uuid:" << uuid
                    << "width:" << info.img_width << "height:" << info.img_height << "channels:" << info.channels;
        return;
    }
    const QString text = QString::fromLatin1(thumbnail.toBase64());
    runOnOwnerThread([this, &uuid, &text]() {
        for (ProjectIndex &entry : m_projectIndexList) {
            if (entry.Uuid != uuid)
                continue;
            entry.ThumbnailRawData = text;
            Q_EMIT signalProjectIndexChanged(entry);
        }
    });
}

QVector<ProjectIndex> ConfigData::projectIndexListCopy()
{
    return runOnOwnerThread([this]() { return m_projectIndexList; });
}

ProjectIndex ConfigData::getProjectIndexByName(const QString &name)
{
    return runOnOwnerThread([this, &name]() {
        for (const ProjectIndex &entry : qAsConst(m_projectIndexList)) {
            if (entry.Name == name)
                return entry;
        }
        QLOG_WARN() << "no project:" << name;
        return ProjectIndex();
    });
}

bool ConfigData::isProjectNameUnique(const QString &name, bool includeCurrent)
{
    return runOnOwnerThread([this, &name, includeCurrent]() {
        for (const ProjectIndex &entry : qAsConst(m_projectIndexList)) {
            if (!includeCurrent && entry.Uuid == m_workingProject.Uuid)
                continue;
            if (entry.Name == name)
                return false;
        }
        return true;
    });
}

QString ConfigData::getNewProjectName()
{
    return runOnOwnerThread([this]() {
        const QString word = tr("方案");
        int largest = 0;
        for (const ProjectIndex &entry : qAsConst(m_projectIndexList)) {
            if (entry.Name.contains(word, Qt::CaseSensitive))
                largest = std::max(largest, Utils::extractNumber(entry.Name));
        }
        m_newProjectName = projectNameForNumber(qint64(largest) + 1);
        return m_newProjectName;
    });
}

QString ConfigData::projectNameForNumber(qint64 number) const
{
    return tr("方案%1").arg(number);
}

int ConfigData::firstFreeSerialNumber() const
{
    if (m_freeSerialNumbers.isEmpty()) {
        QLOG_ERROR() << "no serialNum!";
        return -1;
    }
    return m_freeSerialNumbers.first();
}

QString ConfigData::getDefaultProjectName()
{
    return runOnOwnerThread([this]() {
        const int number = m_curSerialNumber != -1 ? m_curSerialNumber : firstFreeSerialNumber();
        return projectNameForNumber(number);
    });
}

QList<int> ConfigData::getFreeSerialNumbers()
{
    return runOnOwnerThread([this]() { return m_freeSerialNumbers; });
}

int ConfigData::curSerialNumber()
{
    return runOnOwnerThread([this]() { return m_curSerialNumber != -1 ? m_curSerialNumber : firstFreeSerialNumber(); });
}

void ConfigData::setCurSerialNumber(int number)
{
    runOnOwnerThread([this, number]() {
        QLOG_DEBUG() << "setCurSerialNumber:" << number;
        m_curSerialNumber = number;
    });
}

QStringList ConfigData::getAvailableSwitchKeywords(const QString &uuid)
{
    return runOnOwnerThread([this, &uuid]() {
        QStringList keywords;
        for (int i = 1; i <= kSwitchKeywordCount; ++i)
            keywords.append(QString::number(i));
        for (const ProjectIndex &entry : qAsConst(m_projectIndexList)) {
            if (entry.Uuid == uuid || entry.ProjectSwitch.Type != int(XEnum::ProjectSwitchMode::OthersMode))
                continue;
            keywords.erase(std::remove_if(keywords.begin(), keywords.end(),
                                          [&entry](const QString &k) {
                                              return k.compare(entry.ProjectSwitch.Keyword, Qt::CaseInsensitive) == 0;
                                          }),
                           keywords.end());
        }
        return keywords;
    });
}

QStringList ConfigData::getAvailableSwitchIoLines(const QString &uuid)
{
    return runOnOwnerThread([this, &uuid]() {
        QStringList available;
        for (const QString &line : qAsConst(m_ioInputLines)) {
            const bool taken
                = std::any_of(m_projectIndexList.cbegin(), m_projectIndexList.cend(), [&](const ProjectIndex &entry) {
                      const bool otherSwitches = entry.Uuid != uuid
                          && entry.ProjectSwitch.Type == int(XEnum::ProjectSwitchMode::IoMode)
                          && lineNamed(m_ioInputLines, entry.ProjectSwitch.Index, line);
                      const bool ownTrigger = entry.Uuid == uuid
                          && entry.Trigger.Type == int(XEnum::TriggerMode::IoMode)
                          && lineNamed(m_ioInputLines, entry.Trigger.IoIndex, line);
                      return otherSwitches || ownTrigger;
                  });
            if (!taken)
                available.append(line);
        }
        return available;
    });
}

QStringList ConfigData::getAvailableTriggerIoLines()
{
    return runOnOwnerThread([this]() {
        QStringList available;
        for (const QString &line : qAsConst(m_ioInputLines)) {
            const bool taken
                = std::any_of(m_projectIndexList.cbegin(), m_projectIndexList.cend(), [&](const ProjectIndex &entry) {
                      return entry.ProjectSwitch.Type == int(XEnum::ProjectSwitchMode::IoMode)
                          && lineNamed(m_ioInputLines, entry.ProjectSwitch.Index, line);
                  });
            if (!taken)
                available.append(line);
        }
        return available;
    });
}

int ConfigData::getNextToolNumber(const QString &templateUuid)
{
    return runOnOwnerThread([this, &templateUuid]() {
        int largest = 0;
        if (const XStruct::ToolDataList *tools = qAsConst(m_workingProject).toolsOf(templateUuid)) {
            for (const XStruct::ToolData &tool : *tools)
                largest = std::max(largest, Utils::extractNumber(tool.Name));
        }
        // A name may carry the largest int already; stay in range rather than overflow.
        return largest == std::numeric_limits<int>::max() ? largest : largest + 1;
    });
}
