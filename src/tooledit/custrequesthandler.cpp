// Sensor-started messages: dispatch by order, reports to the workspace, and the fetch round after a pushed "Get".
#include "tooledit/custrequesthandler.h"

#include "comm/cameraimage.h"
#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/utils_json.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "workspace/deviceworkspace.h"

#include <QJsonArray>
#include <QTimer>

namespace {

template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

bool sameUuid(const QString &a, const QString &b)
{
    return Utils::plainUuid(a).compare(Utils::plainUuid(b), Qt::CaseInsensitive) == 0;
}

// Results and statistics carry their payload under the order's own name: at the top of the object the result parser
// hands over, inside "Content" of a sensor message.
QJsonValue payload(const QJsonObject &message, const QString &order)
{
    if (message.contains(order))
        return message.value(order);
    return message.value(key(XEnum::MessageKey::Content)).toObject().value(order);
}

XStruct::TemplateData *findTemplate(ProjectConfig &project, const QString &uuid)
{
    for (XStruct::TemplateData &templ : project.TemplateList) {
        if (templ.Uuid == uuid)
            return &templ;
    }
    return nullptr;
}

} // namespace

CustRequestHandler::CustRequestHandler(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                       DeviceWorkspace *workspace, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_hub(std::move(hub))
    , m_workspace(workspace)
{
    m_handlers = {
        { key(XEnum::OrderKey::Get), &CustRequestHandler::handleGet },
        { key(XEnum::OrderKey::Set), &CustRequestHandler::handleSet },
        { key(XEnum::OrderKey::HeartBeat), &CustRequestHandler::handleHeartBeat },
        { key(XEnum::OrderKey::ModeState), &CustRequestHandler::handleModeState },
        { key(XEnum::OrderKey::AutoParam), &CustRequestHandler::handleAutoParam },
        { key(XEnum::OrderKey::SwitchProject), &CustRequestHandler::handleSwitchProject },
        { key(XEnum::OrderKey::StatisticsUpdate), &CustRequestHandler::handleStatisticsUpdate },
        { key(XEnum::OrderKey::SimpleStatisticsResultUpdate), &CustRequestHandler::handleSimpleStatisticsResultUpdate },
        { key(XEnum::OrderKey::AlgorithmTestResultUpdate), &CustRequestHandler::handleAlgorithmTestResultUpdate },
    };
    m_fetchTimer = new QTimer(this);
    m_fetchTimer->setSingleShot(true);
    connect(m_fetchTimer, &QTimer::timeout, this, &CustRequestHandler::onFetchTimeout);
}

CustRequestHandler::~CustRequestHandler()
{
    QObject::disconnect(m_replyConnection);
}

void CustRequestHandler::setRequestCallback(RequestCallback callback)
{
    m_callback = std::move(callback);
}

bool CustRequestHandler::handleRequest(const QString &order, const QJsonObject &message)
{
    const auto found = m_handlers.find(order);
    if (found == m_handlers.end())
        return false;
    return (this->*(found->second))(message) != 0;
}

void CustRequestHandler::report(XEnum::OrderKey order, XStruct::ResultBack result)
{
    if (m_callback)
        m_callback(order, result);
}

void CustRequestHandler::showSpinner(bool show)
{
    if (m_workspace)
        m_workspace->showWaitingSpin(show ? tr("加载中") : QString(), show);
}

XStruct::AlgorithmTestResult CustRequestHandler::parseTestResult(const QJsonObject &object, bool full)
{
    XStruct::AlgorithmTestResult result;
    bool changed = false;
    Utils::updateIntFromJson(object, QStringLiteral("TotalCost"), result.TotalCost, changed);
    Utils::updateIntFromJson(object, QStringLiteral("AlgorCost"), result.AlgorCost, changed);
    Utils::updateIntFromJson(object, QStringLiteral("AlgorAllCost"), result.AlgorAllCost, changed);
    Utils::updateIntFromJson(object, QStringLiteral("BaseImgCost"), result.BaseImgCost, changed);
    Utils::updateIntFromJson(object, QStringLiteral("CaptureCost"), result.CaptureCost, changed);
    Utils::updateIntFromJson(object, QStringLiteral("Success"), result.Success, changed);
    if (!full)
        return result;
    Utils::updateIntFromJson(object, QStringLiteral("Score"), result.Score, changed);
    Utils::updateDoubleFromJson(object, QStringLiteral("WidthEdgeValue"), result.WidthEdgeValue, changed);
    Utils::updateStringFromJson(object, QStringLiteral("SettingResponse"), result.SettingResponse, changed);
    Utils::updateObjectFromJson(object, QStringLiteral("OriginResult"), result.OriginResult, changed);
    result.ResultList = object.value(QStringLiteral("ResultList")).toArray();
    result.ToolExtend = object.value(QStringLiteral("ToolExtend")).toObject();
    return result;
}

// --- Handlers ----------------------------------------------------------------------------------------------------

int CustRequestHandler::handleSet(QJsonObject)
{
    return 0;
}

int CustRequestHandler::handleHeartBeat(QJsonObject)
{
    report(XEnum::OrderKey::HeartBeat, XStruct::makeResultBack());
    return 0;
}

int CustRequestHandler::handleModeState(QJsonObject message)
{
    const QJsonObject content = message.value(key(XEnum::MessageKey::Content)).toObject();
    if (!content.contains(key(XEnum::MessageKey::RunningMode)))
        return 0;
    report(XEnum::OrderKey::ModeState,
           XStruct::makeResultBack(content.value(key(XEnum::MessageKey::RunningMode)).toInt(),
                                   content.value(key(XEnum::MessageKey::RunningState)).toInt()));
    return 0;
}

int CustRequestHandler::handleAutoParam(QJsonObject message)
{
    const QJsonObject content = message.value(key(XEnum::MessageKey::Content)).toObject();
    if (!content.contains(key(XEnum::ContentKey::ConcreteReply)))
        return 0;
    if (m_config) {
        m_config->updateCameraConfig(QJsonObject {
            { QStringLiteral("Camera"), content.value(key(XEnum::ContentKey::ConcreteReply)).toObject() } });
    }
    report(XEnum::OrderKey::AutoParam,
           XStruct::makeResultBack(content.value(key(XEnum::ContentKey::AutoParamState)).toInt()));
    return 0;
}

int CustRequestHandler::handleSwitchProject(QJsonObject message)
{
    const QJsonObject content = message.value(key(XEnum::MessageKey::Content)).toObject();
    const QString projectKey = QStringLiteral("CurrentProjectConfig");
    if (!content.contains(projectKey) || !m_config)
        return 0;
    ProjectConfig project;
    m_config->parseProjectConfig(content.value(projectKey).toObject(), project);
    XStruct::ResultBack result;
    result.project = &project;
    report(XEnum::OrderKey::SwitchProject, result);
    return 0;
}

int CustRequestHandler::handleStatisticsUpdate(QJsonObject message)
{
    const QJsonValue value = payload(message, key(XEnum::OrderKey::StatisticsUpdate));
    if (value.isUndefined())
        return 0;
    QVector<ProjectRes> statistics;
    ConfigData::parseStatistics(statistics, value.toArray());
    XStruct::ResultBack result;
    result.statistics = &statistics;
    report(XEnum::OrderKey::StatisticsUpdate, result);
    return 0;
}

int CustRequestHandler::handleSimpleStatisticsResultUpdate(QJsonObject message)
{
    const QJsonValue value = payload(message, key(XEnum::OrderKey::SimpleStatisticsResultUpdate));
    if (value.isUndefined())
        return 0;
    const XStruct::AlgorithmTestResult test = parseTestResult(value.toObject(), false);
    // The workspace reads the success and the timings of this order.
    XStruct::RunResult run;
    run.Success = test.Success != 0;
    run.cost.totalCost = test.TotalCost;
    run.cost.algorCost = test.AlgorCost;
    run.cost.algorAllCost = test.AlgorAllCost;
    run.cost.captureCost = test.CaptureCost;
    run.cost.baseImgCost = test.BaseImgCost;
    XStruct::ResultBack result;
    result.runResult = &run;
    report(XEnum::OrderKey::SimpleStatisticsResultUpdate, result);
    return 0;
}

int CustRequestHandler::handleAlgorithmTestResultUpdate(QJsonObject message)
{
    const QJsonValue value = payload(message, key(XEnum::OrderKey::AlgorithmTestResultUpdate));
    if (value.isUndefined())
        return 0;
    QLOG_DEBUG() << "jsonSingleAlgorithmTest" << value.toObject();
    const XStruct::AlgorithmTestResult test = parseTestResult(value.toObject(), true);
    XStruct::ResultBack result;
    result.toolTestResult = &test;
    report(XEnum::OrderKey::AlgorithmTestResultUpdate, result);
    return 0;
}

// --- The pushed configuration and its fetch round ---------------------------------------------------------------

int CustRequestHandler::handleGet(QJsonObject message)
{
    const QString contentKey = key(XEnum::MessageKey::Content);
    if (!message.contains(contentKey) || !m_config)
        return 0;
    // A configuration pushed again replaces the one whose pictures were being fetched.
    abandonRound();
    const QJsonObject reply
        = message.value(contentKey).toObject().value(key(XEnum::ContentKey::ConcreteReply)).toObject();
    showSpinner(true);
    m_damaged.clear();
    // loadData tells whether a value changed; a configuration pushed again unchanged after a reconnect must still
    // be reported, so only a reply that loadData does not take at all ends here.
    if (!reply.contains(QStringLiteral("CurrentProjectId"))) {
        showSpinner(false);
        return 0;
    }
    m_config->loadData(reply);
    if (m_config->getCurrentProjectUuid() == key(XEnum::RequestParamKey::Default)
        && m_config->getProjectIndexList().size() <= 1) {
        report(XEnum::OrderKey::Get, XStruct::makeResultBack());
        showSpinner(false);
        return 0;
    }
    m_round = Round();
    m_round.active = true;
    m_round.jobs = collectFetchJobs();
    QLOG_DEBUG() << "project num" << m_round.jobs.size() << "fetches";
    if (m_hub) {
        m_replyConnection = connect(m_hub.get(), &CommuniManager::signalCommuniManagerToControl, this,
                                    &CustRequestHandler::onHubMessage, Qt::QueuedConnection);
    }
    // The round goes on from the event loop, so handleGet returns before any picture arrives.
    QTimer::singleShot(0, this, &CustRequestHandler::sendNextFetch);
    return 0;
}

QVector<CustRequestHandler::FetchJob> CustRequestHandler::collectFetchJobs()
{
    QVector<FetchJob> jobs;
    const ProjectConfig &project = m_config->currentProjectConfig();
    for (const XStruct::TemplateData &templ : project.TemplateList) {
        for (int e = 0; e < templ.ElementList.size(); ++e) {
            const XStruct::ElementData &element = templ.ElementList.at(e);
            if (element.SrcRawData.isEmpty()) {
                jobs.append({ FetchKind::TemplateImage, project.Uuid, templ.Uuid, e, QString(), element.SrcSavePath,
                              element.SrcRawMd5 });
            }
            for (const XStruct::ToolData &tool : element.ToolDataList) {
                QLOG_DEBUG() << "tool.corrMaskPath" << tool.CorrMaskPath;
                if (ToolTypes::record(tool.Type).hasCorrectionMask && !tool.CorrMaskPath.isEmpty()) {
                    jobs.append({ FetchKind::CorrectionMask, project.Uuid, templ.Uuid, e, tool.Uuid, tool.CorrMaskPath,
                                  tool.CorrMaskMd5 });
                }
            }
        }
    }
    const XStruct::CalibrationConfig &calibration = project.Calibration;
    if (!calibration.HandEyeTransFormFilePath.isEmpty() && calibration.HandEyeTransFormFileRaw.isEmpty()) {
        jobs.append({ FetchKind::HandEyeFile, project.Uuid, QString(), -1, QString(),
                      calibration.HandEyeTransFormFilePath, calibration.HandEyeTransFormFileMD5 });
    }
    for (const XStruct::CalibrationFiles &feature : calibration.Features) {
        if (!feature.Path.isEmpty())
            jobs.append({ FetchKind::FeatureFile, project.Uuid, QString(), -1, QString(), feature.Path, feature.MD5 });
    }
    return jobs;
}

void CustRequestHandler::abandonRound()
{
    if (!m_round.active)
        return;
    QLOG_INFO() << "configuration pushed again: the pictures of the last one are no longer fetched";
    m_fetchTimer->stop();
    QObject::disconnect(m_replyConnection);
    m_round = Round();
}

void CustRequestHandler::sendNextFetch()
{
    if (!m_round.active || m_round.waiting)
        return;
    while (m_round.next < m_round.jobs.size()) {
        const FetchJob &job = m_round.jobs.at(m_round.next);
        ProjectConfig &project = m_config->currentProjectConfig();
        XStruct::TemplateData *templ = findTemplate(project, job.templateUuid);
        bool stillNeeded = true;
        if (job.kind == FetchKind::CorrectionMask) {
            // An image-less template reply before may have emptied this tool's element.
            stillNeeded = false;
            if (templ && job.elementIndex < templ->ElementList.size()) {
                for (const XStruct::ToolData &tool : templ->ElementList[job.elementIndex].ToolDataList)
                    stillNeeded = stillNeeded || tool.Uuid == job.toolUuid;
            }
        }
        if (!stillNeeded) {
            ++m_round.next;
            continue;
        }
        if (!ConfigData::isSafeDevicePath(job.path)) {
            QLOG_WARN() << "invalid device path:" << job.path;
            ++m_round.next;
            continue;
        }
        const bool perProject = job.kind != FetchKind::TemplateImage;
        QJsonObject content { { key(XEnum::RequestParamKey::ProjectUuid), job.projectUuid },
                              { key(XEnum::RequestParamKey::TemplateUuid),
                                perProject ? job.projectUuid : job.templateUuid },
                              { key(XEnum::RequestParamKey::ImagePath), job.path },
                              { key(XEnum::RequestParamKey::MD5), job.md5 } };
        if (job.kind == FetchKind::CorrectionMask)
            content.insert(key(XEnum::RequestParamKey::ToolUuid), job.toolUuid);
        m_round.waiting = true;
        if (m_hub) {
            m_hub->slotControlToCommuniManager(
                m_config->makeRequestEnvelope(content, key(XEnum::ContentKey::GetTemplateImage)));
        }
        m_fetchTimer->start(m_requestTimeoutMs);
        return;
    }
    finishRound();
}

bool CustRequestHandler::accepts(const FetchJob &job, const QJsonObject &content) const
{
    const QString projectKey = key(XEnum::RequestParamKey::ProjectUuid);
    const QString templateKey = key(XEnum::RequestParamKey::TemplateUuid);
    const QString toolKey = key(XEnum::RequestParamKey::ToolUuid);
    if (!content.contains(projectKey) || !content.contains(templateKey))
        return false;
    if (!sameUuid(content.value(projectKey).toString(), job.projectUuid))
        return false;
    if (job.kind == FetchKind::CorrectionMask)
        return content.contains(toolKey) && sameUuid(content.value(toolKey).toString(), job.toolUuid);
    if (content.contains(toolKey))
        return false;
    // The other kinds carry the project uuid as their template uuid; only a template picture names its template.
    return job.kind != FetchKind::TemplateImage || sameUuid(content.value(templateKey).toString(), job.templateUuid);
}

void CustRequestHandler::onHubMessage(const QJsonObject &message, const QByteArray &cameraImage)
{
    if (!m_round.active || !m_round.waiting || m_round.next >= m_round.jobs.size())
        return;
    const QJsonValue contentValue = message.value(key(XEnum::MessageKey::Content));
    if (!contentValue.isObject())
        return;
    const QJsonObject content = contentValue.toObject();
    const FetchJob job = m_round.jobs.at(m_round.next);
    if (!accepts(job, content))
        return;
    applyReply(job, content, comm::cameraImageBytes(message, cameraImage));
    m_fetchTimer->stop();
    m_round.waiting = false;
    ++m_round.next;
    sendNextFetch();
}

void CustRequestHandler::applyReply(const FetchJob &job, const QJsonObject &content, const QByteArray &image)
{
    ProjectConfig &project = m_config->currentProjectConfig();
    const QString text = QString::fromLatin1(image.toBase64());
    switch (job.kind) {
    case FetchKind::TemplateImage: {
        XStruct::TemplateData *templ = findTemplate(project, job.templateUuid);
        if (!templ || job.elementIndex >= templ->ElementList.size()) {
            QLOG_WARN() << "template of a fetched picture is gone:" << job.templateUuid;
            return;
        }
        XStruct::ElementData &element = templ->ElementList[job.elementIndex];
        if (!element.SrcRawData.isEmpty())
            return;
        if (!image.isEmpty()) {
            element.SrcRawData = text;
            return;
        }
        QLOG_DEBUG() << "template image is empty "
                     << "project_uuid" << content.value("ProjectUuid").toString() << "templ_uuid "
                     << content.value("TemplateUuid").toString();
        element.ToolDataList.clear();
        m_damaged.append({ content.value(key(XEnum::RequestParamKey::ProjectUuid)).toString(),
                           content.value(key(XEnum::RequestParamKey::TemplateUuid)).toString(), QString(), project.Name,
                           templ->Name, QString() });
        return;
    }
    case FetchKind::CorrectionMask: {
        XStruct::TemplateData *templ = findTemplate(project, job.templateUuid);
        if (!templ || job.elementIndex >= templ->ElementList.size())
            return;
        for (XStruct::ToolData &tool : templ->ElementList[job.elementIndex].ToolDataList) {
            if (tool.Uuid != job.toolUuid || !tool.CorrMaskData.isEmpty())
                continue;
            if (image.isEmpty())
                QLOG_DEBUG() << "mask image is empty ";
            else
                tool.CorrMaskData = text;
        }
        return;
    }
    case FetchKind::HandEyeFile:
        if (image.isEmpty()) {
            QLOG_DEBUG() << "image is empty "
                         << "project_uuid" << content.value("ProjectUuid").toString() << "templ_uuid "
                         << content.value("TemplateUuid").toString();
        } else if (project.Uuid == job.projectUuid && project.Calibration.HandEyeTransFormFileRaw.isEmpty()) {
            project.Calibration.HandEyeTransFormFileRaw = text;
        }
        return;
    case FetchKind::FeatureFile:
        // Feature files are asked for so the sensor has them ready; the client keeps nothing of them.
        if (image.isEmpty()) {
            QLOG_DEBUG() << "image is empty "
                         << "project_uuid" << content.value("ProjectUuid").toString() << "templ_uuid "
                         << content.value("TemplateUuid").toString();
        }
        return;
    }
}

void CustRequestHandler::onFetchTimeout()
{
    if (!m_round.active)
        return;
    if (m_round.next < m_round.jobs.size() && m_round.jobs.at(m_round.next).kind == FetchKind::TemplateImage) {
        QLOG_DEBUG() << "CustRequestHandler::getParamshandler"
                     << "get template image is fail. time out";
    }
    m_round.timedOut = true;
    m_round.waiting = false;
    finishRound();
}

void CustRequestHandler::finishRound()
{
    QObject::disconnect(m_replyConnection);
    m_fetchTimer->stop();
    const bool timedOut = m_round.timedOut;
    m_round = Round();
    if (!timedOut)
        report(XEnum::OrderKey::Get, XStruct::makeResultBack());
    showSpinner(false);
    // A report may start the next configuration load, which empties the handler's list.
    const QVector<XStruct::DamagedConfigEntry> damaged = m_damaged;
    if (!damaged.isEmpty()) {
        XStruct::ResultBack result;
        result.damagedEntries = &damaged;
        report(XEnum::OrderKey::GetExceptNote, result);
    }
    if (timedOut)
        report(XEnum::OrderKey::GetOneMore, XStruct::makeResultBack());
}
