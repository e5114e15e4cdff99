// Recording stand-ins for the pages a workspace hosts.
#include "recordingpages.h"

#include "model/configdata.h"
#include "workspace/equipment.h"

#include <QJsonArray>

namespace kavrin::test {

// Links the page's two signals to the workspace, so that a test can emit them as a user's action
// would. Each call connects again: a second call on the same page would run both slots twice per
// signal.
void RecordingImagePage::setEquipment(DeviceWorkspace *workspace)
{
    m_log.add("image.setEquipment()");
    connect(this, &RecordingImagePage::signalLock, workspace, &DeviceWorkspace::slotLock);
    connect(this, &RecordingImagePage::signalImagePreview, workspace, &DeviceWorkspace::slotImagePreview);
}

void RecordingImagePage::slotHideImagePreviewBtn(bool hide)
{
    m_log.add(QString("image.slotHideImagePreviewBtn(%1)").arg(hide));
    // With hide false the page also reports the preview off, after its own log entry; a connected
    // workspace then gets slotImagePreview(false).
    if (!hide)
        Q_EMIT signalImagePreview(false);
}

bool RecordingRequestHandler::handleRequest(const QString &order, const QJsonObject &message)
{
    // The sensor's heartbeats come every few milliseconds; they are left out of the log.
    if (order != "HeartBeat")
        m_log.add("handler." + order);
    // A missing or mistyped Content gives an empty object, and the values read from it below fall
    // back to 0 or empty.
    const QJsonObject content = message.value("Content").toObject();
    if (order == "Get") {
        // A failed load is reported as GetOneMore alone, yet the method returns true, since the
        // order itself was known.
        if (!m_config->loadData(content.value("ConcreteReply").toObject())) {
            m_callback(XEnum::OrderKey::GetOneMore, XStruct::makeResultBack());
            return true;
        }
        if (!damaged.isEmpty()) {
            XStruct::ResultBack result;
            // Points at the member, whereas statistics and project below point at locals: a
            // receiver must copy those before the callback returns.
            result.damagedEntries = &damaged;
            m_callback(XEnum::OrderKey::GetExceptNote, result);
        }
        m_callback(XEnum::OrderKey::Get, XStruct::makeResultBack());
        return true;
    }
    if (order == "ModeState") {
        m_callback(
            XEnum::OrderKey::ModeState,
            XStruct::makeResultBack(content.value("RunningMode").toInt(), content.value("RunningState").toInt()));
        return true;
    }
    if (order == "StatisticsUpdate") {
        QVector<ProjectRes> statistics;
        ConfigData::parseStatistics(statistics, content.value("StatisticsUpdate").toArray());
        XStruct::ResultBack result;
        result.statistics = &statistics;
        m_callback(XEnum::OrderKey::StatisticsUpdate, result);
        return true;
    }
    if (order == "SwitchProject") {
        ProjectConfig project;
        m_config->parseProjectConfig(content.value("CurrentProjectConfig").toObject(), project);
        XStruct::ResultBack result;
        result.project = &project;
        m_callback(XEnum::OrderKey::SwitchProject, result);
        return true;
    }
    if (order == "HeartBeat") {
        m_callback(XEnum::OrderKey::HeartBeat, XStruct::makeResultBack());
        return true;
    }
    // Any other order, such as SwitchRunMode, is logged above but reaches no callback.
    return false;
}

// Writes nothing to path; the caller gets the result fixed at construction.
IProjectExporter::Result RecordingExporter::exportOne(const ProjectConfig &project, const QString &path)
{
    m_log.add("exporter.exportOne(" + project.Name + "," + path + ")");
    return m_result;
}

IImagePage *RecordingFactory::createImagePage(const WorkspacePageContext &context)
{
    // Kept even when withImagePage is false and no page is made.
    lastImageSize = context.imageSize;
    imagePage = withImagePage ? new RecordingImagePage(log) : nullptr;
    return imagePage;
}

} // namespace kavrin::test
