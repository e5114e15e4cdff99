// Test-run support of the tool page base: the one-tool test project, offline runs and the mask upload.
#include "tooledit/toolwidget.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/utils_image.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"
#include "tooledit/toolpageofflinecycle.h"
#include "widgets/drvmessagebox.h"

#include <QByteArray>
#include <QMutexLocker>
#include <QPointer>

namespace {

// Turns an enum value into the text used below as a JSON key or order name.
template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

} // namespace

// Builds a project that holds one tool. With three templates and the page on the second, the list
// still has three entries: the first and third become default-constructed, and the first element
// of the second holds just the given tool.
ProjectConfig ToolWidget::getTemporaryProject(const XStruct::ToolData &tool, const ProjectConfig &project)
{
    QMutexLocker lock(&data_mutex);
    // All trimming happens on this copy, so the caller's project keeps its raw data and its tools.
    ProjectConfig copy = project;
    copy.Calibration.HandEyeTransFormFileRaw.clear();
    for (XStruct::CalibrationFiles &feature : copy.Calibration.Features)
        feature.SavePathUpper.clear();
    for (XStruct::TemplateData &templ : copy.TemplateList) {
        if (templ.Uuid == template_uuid) {
            // A template without elements has nowhere to hold the tool; it is left as it is.
            if (templ.ElementList.isEmpty())
                continue;
            // Just the first element is reduced to the one tool. Further elements of the template
            // stay as they were copied.
            XStruct::ElementData &element = templ.ElementList.first();
            element.SrcRawData.clear();
            element.ToolDataList.clear();
            XStruct::ToolData only = tool;
            only.PatternRawData.clear();
            element.ToolDataList.append(only);
        } else {
            templ = XStruct::TemplateData();
        }
    }
    return copy;
}

// Returns the first position-correcting tool in template order, looking at the first element of
// each template. The project is taken by value, so changing its current template does not reach
// the caller. When no tool is found, posCorrectToolUuid keeps the value it came in with.
QJsonObject ToolWidget::getPositionCorrectConfig(const std::shared_ptr<ConfigData> &config, ProjectConfig project,
                                                 QString &posCorrectToolUuid)
{
    for (const XStruct::TemplateData &templ : project.TemplateList) {
        if (templ.ElementList.isEmpty())
            continue;
        for (const XStruct::ToolData &tool : templ.ElementList.first().ToolDataList) {
            if (!ToolTypes::record(tool.Type).correctsPosition)
                continue;
            project.CurrentTemplateId = templ.Uuid;
            const XStruct::ToolData found = tool;
            const QJsonObject json
                = config ? config->projectConfigToJson(getTemporaryProject(found, project)) : QJsonObject();
            QLOG_DEBUG() << "Got posCorrectConfig";
            posCorrectToolUuid = found.Uuid;
            return json;
        }
    }
    return QJsonObject();
}

void ToolWidget::constructOfflineCommandJson(QJsonObject &content, const QPixmap &image, bool color) const
{
    // Outside offline mode the content is left unchanged, so a caller can pass it through here in
    // either mode.
    if (!offline_test_mode)
        return;
    content.insert(key(XEnum::OfflineImageKey::OfflineImageData), Utils::pixmapToRawBase64(image, color));
}

void ToolWidget::startCycleTest()
{
    // A pending live re-test is stopped first, so it cannot fire into the cycle that starts below.
    stopLiveTestTimer();
    if (offline_test_mode)
        offline_ready = true;
    cycleTestHandler();
}

void ToolWidget::offlineCycleTestRun()
{
    m_offlineCycle->start();
}

void ToolWidget::onOfflineOnceTestFinished()
{
    // The blob area pages call this at the end of showJudgeResult(), which tells the offline cycle
    // that the result of its run has been shown.
    m_offlineCycle->runFinished();
}

void ToolWidget::stopOfflineCycleTest()
{
    m_offlineCycle->stop();
}

void ToolWidget::setOfflineImages(const QVector<OfflineImageInfo> &images)
{
    m_offlineCycle->setImages(images);
}

QVector<OfflineImageInfo> ToolWidget::offlineImages() const
{
    return m_offlineCycle->images();
}

// Sends the mask and waits for the answer. current_tool_data changes only after a reply that was
// not refused and carries an MD5; on every other way out it keeps its old mask fields and the
// result is false.
bool ToolWidget::uploadCorrMask(const std::shared_ptr<ConfigData> &config, const std::shared_ptr<CommuniManager> &link,
                                const cv::Mat &mask)
{
    // The wait below can process events, and the page may be deleted meanwhile. The guarded
    // pointer turns null then, whereas this would dangle.
    const QPointer<ToolWidget> self(this);
    const QString uuid = current_tool_data.Uuid;
    const QString path = config
        ? QStringLiteral("%1%2.mask").arg(config->getDeviceTempProjectPath(), Utils::plainUuid(uuid))
        : QString();
    // Shared failure exit: it shows the message and returns false, so each check can end with one
    // return statement.
    const auto fail = [&] {
        QLOG_DEBUG() << "upload corrMask failed";
        DrvMessageBox::showMessage(self, tr("corrMask文件上传失败"), 1, 0, QString(), true);
        return false;
    };
    // The null test on config must come first, since the path is built from config and stays empty
    // without it.
    if (!config || !Utils::isPathSafeUuid(uuid) || !ConfigData::isSafeDevicePath(path, false)) {
        QLOG_WARN() << "invalid device path:" << path;
        return fail();
    }
    if (!link || mask.empty() || mask.type() != CV_8UC1) {
        QLOG_WARN() << "correction mask not sent: no link, or not an 8-bit one-channel picture";
        return fail();
    }

    QByteArray bytes;
    bytes.reserve(int(mask.total()));
    // The rows are copied one by one because a cv::Mat may have gaps between them. A view 100
    // pixels wide into a picture 640 wide has a step of 640 bytes, yet only 100 bytes of each row
    // belong to it. The result holds exactly rows times cols bytes.
    for (int row = 0; row < mask.rows; ++row)
        bytes.append(reinterpret_cast<const char *>(mask.ptr(row)), mask.cols);
    const QString data = QString::fromLatin1(bytes.toBase64());
    const int cols = mask.cols;
    const int rows = mask.rows;

    bool accepted = false;
    const int timeoutMs = request_timeout_ms;
    const QString replyKey = key(XEnum::RequestParamKey::TemplateUuid);
    NetworkAccess::instance()->syncRequest(
        link, { replyKey, { key(XEnum::OrderKey::NewTemplateImage) } }, timeoutMs,
        [&] {
            const QJsonObject content { { replyKey, uuid },
                                        { key(XEnum::TemplateImageKey::ImageSourceData), data },
                                        { key(XEnum::TemplateImageKey::ImageSourcePath), path } };
            link->slotControlToCommuniManager(
                config->makeRequestEnvelope(content, key(XEnum::OrderKey::NewTemplateImage)));
        },
        [&](const QJsonObject &message) {
            // A missing key at any level ends in an empty string here, so an incomplete reply
            // counts as a failure.
            const QString md5 = message.value(key(XEnum::MessageKey::Content))
                                    .toObject()
                                    .value(key(XEnum::RequestParamKey::MD5))
                                    .toString();
            // The page may be gone when the nested wait ends.
            if (!self || NetworkAccess::isRefused(message) || md5.isEmpty())
                return;
            self->current_tool_data.CorrMaskMd5 = md5;
            self->current_tool_data.CorrMaskData = data;
            self->current_tool_data.CorrMaskPath = path;
            self->current_tool_data.MaskWidth = cols;
            self->current_tool_data.MaskHeight = rows;
            QLOG_DEBUG() << "corrMask文件上传成功";
            accepted = true;
        },
        [] {}, [] {});
    // With the page gone there is nothing to show a message on, so the call ends silently.
    if (!self)
        return false;
    return accepted ? true : fail();
}
