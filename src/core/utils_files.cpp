// File, JSON and text helpers of Utils, and the disk-space query.
#include "core/utils.h"

#include "core/logger.h"
#include "os/os.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

int Utils::createDir(const QString &path)
{
    QDir dir(path);
    for (int attempt = 0; attempt < 3 && !dir.exists(); ++attempt) {
        if (dir.mkpath(QStringLiteral(".")))
            break;
    }
    return 0;
}

bool Utils::removeDir(const QString &path)
{
    QDir dir(path);
    if (!path.isEmpty() && dir.exists())
        dir.removeRecursively();
    return true;
}

void Utils::removeOldestFiles(const QString &folder, int keep)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified(); // oldest first
    });
    const int surplus = files.size() - qMax(0, keep);
    for (int i = 0; i < surplus; ++i) {
        const QString path = files.at(i).absoluteFilePath();
        if (QFile::remove(path))
            qDebug().noquote() << QStringLiteral("Deleted file: ") + path;
    }
}

QString Utils::getFileName(const QString &path)
{
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QByteArray Utils::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString Utils::fileMd5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    qint64 left = file.size();
    while (left > 0) {
        const QByteArray block = file.read(qMin<qint64>(left, 4096));
        if (block.isEmpty())
            break;
        hash.addData(block);
        left -= block.size();
    }
    return QString::fromLatin1(hash.result().toHex());
}

int Utils::saveBase64File(const QString &path, const QString &text)
{
    const QByteArray bytes = QByteArray::fromBase64(text.toLocal8Bit());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return -1;
    }
    return file.commit() ? 0 : -1;
}

QStringList Utils::findProjectFiles(const QString &folder)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        QLOG_ERROR() << "dir not exists:" << folder;
        return {};
    }
    QStringList found;
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        if (path.endsWith(QLatin1String(".projs"), Qt::CaseSensitive) && !found.contains(path))
            found.append(path);
    }
    return found;
}

void getDiskSpaceGiB(const QString &path, quint64 &freeForCaller, quint64 &total, quint64 &totalFree)
{
    const platform::DiskSpace space = platform::diskSpace(path);
    if (!space.ok) {
        freeForCaller = total = totalFree = 0;
        return;
    }
    freeForCaller = space.freeForCaller >> 30;
    total = space.total >> 30;
    totalFree = space.totalFree >> 30;
}

QJsonObject Utils::readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QStringLiteral("Failed to open JSON file: ") + file.errorString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << QStringLiteral("Failed to parse JSON data: ") + error.errorString();
        return {};
    }
    if (!document.isObject()) {
        qDebug() << "JSON document is not an object.";
        return {};
    }
    return document.object();
}

bool Utils::writeJsonFile(const QJsonObject &object, const QString &path)
{
    QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Indented);
    data.replace("\n", "\r\n");
    // Replaced in one step, so a failed write keeps the previous file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << QStringLiteral("Failed to open JSON file for writing: ") + file.errorString();
        return false;
    }
    if (file.write(data) != data.size() || !file.commit()) {
        qDebug().noquote() << QStringLiteral("Failed to write JSON file: ") + file.errorString();
        return false;
    }
    return true;
}

void Utils::removeJsonPath(QJsonObject &object, const QStringList &path)
{
    if (path.isEmpty())
        return;
    const QString key = path.first();
    auto it = object.find(key);
    if (it == object.end())
        return;
    const QStringList rest = path.mid(1);
    const QJsonValue value = it.value();
    if (value.isObject()) {
        QJsonObject child = value.toObject();
        removeJsonPath(child, rest);
        it.value() = child;
    } else if (value.isArray()) {
        if (rest.isEmpty()) {
            object.erase(it);
            return;
        }
        QJsonArray updated;
        for (const QJsonValue &element : value.toArray()) {
            if (element.isObject()) {
                QJsonObject child = element.toObject();
                removeJsonPath(child, rest);
                updated.append(child);
            } else {
                updated.append(element);
            }
        }
        it.value() = updated;
    } else {
        object.erase(it);
    }
}

void Utils::updateBoolFromJson(const QJsonObject &object, const QString &key, bool &field, bool &changed)
{
    if (!object.contains(key))
        return;
    const bool value = object.value(key).toBool();
    if (value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateIntFromJson(const QJsonObject &object, const QString &key, int &field, bool &changed)
{
    if (!object.contains(key))
        return;
    const int value = object.value(key).toInt();
    if (value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateDoubleFromJson(const QJsonObject &object, const QString &key, double &field, bool &changed)
{
    if (!object.contains(key))
        return;
    const double value = object.value(key).toDouble();
    // A NaN on either side compares unequal, so it always counts as a change.
    if (std::isnan(value) || std::isnan(field) || value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateStringFromJson(const QJsonObject &object, const QString &key, QString &field, bool &changed)
{
    if (!object.contains(key))
        return;
    const QString value = object.value(key).toString();
    if (value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateObjectFromJson(const QJsonObject &object, const QString &key, QJsonObject &field,
                                 bool &changed)
{
    if (!object.contains(key))
        return;
    const QJsonObject value = object.value(key).toObject();
    if (value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateInt64FromJson(const QJsonObject &object, const QString &key, quint64 &field, bool &changed)
{
    if (!object.contains(key))
        return;
    bool ok = false;
    quint64 value = object.value(key).toString().toULongLong(&ok, 10);
    if (!ok)
        value = 0;
    if (value != field) {
        field = value;
        changed = true;
    }
}

void Utils::updateUIntFromJson(const QJsonObject &object, const QString &key, quint32 &field, bool &changed)
{
    if (!object.contains(key))
        return;
    bool ok = false;
    quint32 value = object.value(key).toString().toUInt(&ok, 10);
    if (!ok)
        value = 0;
    if (value != field) {
        field = value;
        changed = true;
    }
}

QString Utils::stringConflictText(const QString &a, const QString &b, const QString &nameA, const QString &nameB)
{
    if (a == b)
        return QStringLiteral("%1与%2冲突").arg(nameA, nameB);
    if (a.contains(b, Qt::CaseSensitive))
        return QStringLiteral("%1不能包含%2").arg(nameA, nameB);
    if (b.contains(a, Qt::CaseSensitive))
        return QStringLiteral("%1不能被%2包含").arg(nameA, nameB);
    return QString();
}

QString Utils::plainUuid(const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    return plain;
}

bool Utils::isPathSafeUuid(const QString &text)
{
    const QString plain = plainUuid(text);
    if (plain.isEmpty() || plain == QLatin1String(".") || plain == QLatin1String(".."))
        return false;
    for (const QChar c : plain) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

int Utils::extractNumber(const QString &text)
{
    int start = 0;
    while (start < text.size() && !(text.at(start) >= QLatin1Char('0') && text.at(start) <= QLatin1Char('9')))
        ++start;
    int end = start;
    while (end < text.size() && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('9'))
        ++end;
    if (end == start)
        return 0;
    bool ok = false;
    const int value = text.mid(start, end - start).toInt(&ok, 10);
    return ok ? value : 0;
}

int Utils::totalListSize(const QMap<QString, QStringList> &map)
{
    int total = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        total += it.value().size();
    return total;
}

void Utils::delay(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
}
