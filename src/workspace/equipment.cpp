// Workspace of one connected sensor: construction, the link, its loss and recovery, and the teardown.
#include "workspace/equipment.h"

#include "comm/communimanager.h"
#include "comm/heartbeatworker.h"
#include "comm/imagedataanalysis.h"
#include "comm/latestresult.h"
#include "comm/networkaccess.h"
#include "comm/picturebacklog.h"
#include "core/logger.h"
#include "core/utils_wait.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/networkadapterinfo.h"
#include "model/xenum.h"
#include "ui_equipment.h"
#include "widgets/busymask.h"
#include "workspace/configurationwatch.h"
#include "workspace/homepage.h"
#include "workspace/imagepage.h"
#include "workspace/menubar.h"
#include "workspace/projectmanager.h"
#include "workspace/requesthandler.h"
#include "workspace/restorecopy.h"
#include "workspace/roiview.h"
#include "workspace/settingsdialogs.h"
#include "workspace/settingwizard.h"
#include "workspace/workspacehost.h"
#include "workspace/workspacelayout.h"
#include "workspace/workspacepages.h"

#include <QEvent>
#include <QThread>
#include <QTimer>

// Builds the workspace of one sensor, watches its link and takes everything down again. The hub
// and the heartbeat watcher live in threads of their own; the hub's messages go to both the
// workspace and the watcher, whose signals then drive the loss and recovery slots. These slots
// share m_isConnected, m_reconnecting and the one-shot reconnect timer, so that a recovered link
// is told from a first one. The create steps run in a fixed order: the heartbeat connects to the
// hub, and the model hands hub and configuration to the request handler. The destructor goes the
// other way, sending last requests before the threads end.
Equipment::Equipment(QString ip, int model, DeviceInfo info, bool isGroupHost, QWidget *parent)
    : DeviceWorkspace(parent)
    , ui(new Ui::Equipment)
    , m_ip(std::move(ip))
    , m_model(model)
    , device_info_(std::move(info))
    , m_isGroupHost(isGroupHost)
    , m_timing(timing())
    , m_factory(WorkspacePageFactory::installed())
    , m_runRequests(*this, m_config, m_hub, m_timing)
{
    ui->setupUi(this);
    createLink();
    createHeartbeat();
    createModel();
    createPages();
    connectPages();

    // Single-shot on purpose: reconnectStep starts it again itself, which lets the first wait
    // differ from the later ones.
    m_reconnectTimer = new QTimer(this);
    m_reconnectTimer->setSingleShot(true);
    m_reconnectTimer->setInterval(m_timing.firstReconnectMs);
    connect(m_reconnectTimer, &QTimer::timeout, this, &Equipment::reconnectStep);
    m_configurationWatch = new ConfigurationWatch(this);
    connect(m_configurationWatch, &ConfigurationWatch::givenUp, this, &Equipment::giveUpConfiguration);

    // Emitted from the event loop, after the constructor has returned, so the creator has time to
    // connect to the signal. The value is true (hide) for every model other than MZA.
    QTimer::singleShot(m_timing.previewButtonDelayMs, this, [this] {
        Q_EMIT signalHideImagePreviewBtn(device_info_.model != XEnum::toQString(XEnum::DeviceModel::MZA));
    });
}

// The hub is made without a parent because Qt refuses to move an object that has one to another
// thread. Its settings and connections are complete before the thread starts.
void Equipment::createLink()
{
    const QJsonObject param { { QStringLiteral("CommuniInfo"),
                                QJsonObject { { QStringLiteral("CSmode"), 1 }, { QStringLiteral("HasUdp"), 0 } } } };
    m_hub = std::make_shared<CommuniManager>(param);
    // Pictures go to the result parser as bytes; no base64 text is made for them on the way, and no more
    // than a bounded backlog of them waits on the link's threads.
    m_hub->setCameraImageBeside(true);
    m_hub->boundPictures(PictureBacklog::DefaultLimit);
    m_hubThread = new QThread;
    m_hubThread->setObjectName(QStringLiteral("workspaceHub"));
    m_hub->moveToThread(m_hubThread);
    connect(m_hub.get(), &CommuniManager::signalCommuniManagerToControl, this, &Equipment::slotRcvDataFromArm,
            Qt::QueuedConnection);
    m_hubThread->start(QThread::InheritPriority);
}

// The watcher hears the same hub messages as the workspace, but in its own thread, so a busy GUI
// thread does not hold up its checks. Needs createLink to have run.
void Equipment::createHeartbeat()
{
    m_heartbeat = std::make_shared<HeartBeatWorker>();
    m_heartbeat->setIntervalMs(m_timing.heartbeatCheckMs);
    connect(m_hub.get(), &CommuniManager::signalCommuniManagerToControl, m_heartbeat.get(),
            &HeartBeatWorker::slotRcvDataFromArm, Qt::QueuedConnection);
    connect(m_heartbeat.get(), &HeartBeatWorker::signalConnectStateUpdate, this,
            &Equipment::slotConnectStateFromHeartBeatWorker, Qt::QueuedConnection);
    connect(m_heartbeat.get(), &HeartBeatWorker::signalDisConnect, this,
            &Equipment::slotDisConnectStateFromHeartBeatWorker, Qt::QueuedConnection);
    m_heartbeatThread = new QThread;
    m_heartbeatThread->setObjectName(QStringLiteral("heartbeatWatch"));
    m_heartbeat->moveToThread(m_heartbeatThread);
    // Connected before the start, so the watcher's timer always exists.
    connect(m_heartbeatThread, &QThread::started, m_heartbeat.get(), &HeartBeatWorker::initTimer);
    // finished is emitted in the ending thread itself, so the timer is stopped in the thread it
    // belongs to, as Qt demands of timers.
    connect(m_heartbeatThread, &QThread::finished, m_heartbeat.get(), &HeartBeatWorker::slotStopTimer);
    m_heartbeatThread->start(QThread::HighPriority);
}

// The configuration comes first because the request handler is made with it. Without a factory, or
// when the factory gives no handler, the workspace goes on without one.
void Equipment::createModel()
{
    m_config = std::make_shared<ConfigData>(m_ip);
    if (m_factory)
        m_requestHandler = m_factory->createRequestHandler({ m_config, m_hub, this, imageSize() });
    if (m_requestHandler) {
        // The callback holds a bare pointer to the workspace, which is why the destructor releases
        // the workspace's hold on the handler itself.
        m_requestHandler->setRequestCallback(
            [this](XEnum::OrderKey order, XStruct::ResultBack result) { onRequestResult(order, result); });
    }
    m_connectionState = 0;

    (void)CommonData::instance();
    const ModelDetailInfo parsed = CommonData::parseModelDetail(device_info_.model_detail_);
    QLOG_DEBUG() << "device_info_.model_detail_:" << device_info_.model_detail_;
    // A reference into the configuration, so the assignments below change the model in place.
    // Series and options come from the parsed text, the rest straight from the device record.
    ModelDetailInfo &detail = m_config->modelDetail();
    detail.model = device_info_.model;
    detail.series = parsed.series;
    detail.options = parsed.options;
    detail.modelNumber = device_info_.channels;
    m_config->setDeviceInfo(device_info_);
}

Equipment::~Equipment()
{
    // Set before anything else: the delay further down runs the event loop, and messages already
    // queued must not reach a half-dismantled workspace.
    m_closing = true;
    const int runningState = m_config->getRunningState();
    const int runningModel = m_config->getRunningModel();
    const bool cycle = runningState == int(XEnum::RunState::Cycle);
    const QJsonObject stopContent { { XEnum::toQString(XEnum::RequestParamKey::ProjectUuid),
                                      m_config->getCurrentProjectUuid() } };
    if (m_isConnected && cycle
        && (runningModel == int(XEnum::RunMode::ImageCapture) || runningModel == int(XEnum::RunMode::AlgorithmTest)))
        m_runRequests.queue(stopContent, XEnum::OrderKey::StopRun);
    // An edit still open is rolled back on the sensor with the backup copy. A cycle run is stopped
    // first, so the stop is queued ahead of the restore. Without a link nothing is queued.
    if (m_isConnected && m_config->getProjectModel() != XEnum::ProjectModel::Default) {
        if (cycle)
            m_runRequests.queue(stopContent, XEnum::OrderKey::StopRun);
        m_runRequests.queue(m_config->projectConfigToJson(trimmedRestoreCopy(m_config->getBackupProjectConfig())),
                            XEnum::OrderKey::RestoreCurrentProject);
    }

    // Cuts the hub's signals to the workspace and to the heartbeat watcher, yet the hub's thread
    // still runs and can send the queued requests during the delay.
    disconnect(m_hub.get(), nullptr, nullptr, nullptr);
    if (m_parser)
        disconnect(m_parser.get(), nullptr, nullptr, nullptr);
    if (m_resultRelay)
        disconnect(m_resultRelay, nullptr, nullptr, nullptr);
    // The workspace's own connections to the image page; the page's connections to the workspace end with it.
    if (m_imagePage)
        disconnect(this, nullptr, m_imagePage->widget(), nullptr);

    // Keeps events running while the hub sends what was queued above.
    Utils::delay(m_timing.teardownDelayMs);
    m_reconnectTimer->stop();

    // The wait after quit matters: once the thread has ended, the hub can be destroyed from the
    // GUI thread without its code still running. The same holds for the watcher below.
    m_hubThread->quit();
    m_hubThread->wait();
    m_hubThread->deleteLater();
    m_heartbeatThread->quit();
    m_heartbeatThread->wait();
    m_heartbeatThread->deleteLater();
    QLOG_DEBUG() << "~Equipment()";

    // The image page has no parent, so nobody else deletes it. It goes while the hub and the
    // configuration it may use are still held here.
    if (m_imagePage)
        delete m_imagePage->widget();
    m_imagePage = nullptr;

    m_parser.reset();
    m_heartbeat.reset();
    m_requestHandler.reset();
    m_hub.reset();
    m_config.reset();
    delete ui;
}

// When no local address is left the refusal is emitted before this returns, so the caller must be
// connected to the signal before calling.
void Equipment::connectDevice(QString ip, bool refresh)
{
    const QString local = NetworkAdapterInfo::instance().nextLocalIp(refresh);
    if (local.isEmpty()) {
        Q_EMIT signalReplyForConnection(0);
        return;
    }
    if (m_hub)
        m_hub->connectToDevice(local, ip, 0);
}

void Equipment::requestEquipmentParameters()
{
    QLOG_DEBUG() << "send get request";
    if (!m_hub)
        return;
    QLOG_DEBUG() << "send get request";
    // The watch starts before the request goes out, so the wait covers the sending too. When it
    // gives up, giveUpConfiguration closes the link.
    m_configurationWatch->start(m_timing.configurationTimeoutMs);
    m_hub->requestEquipmentParams(m_ip, false);
}

// Ends the link for good. The timer is stopped and the watcher's signals are cut, because either
// of them could start another reconnect. The signal comes last, when the state is already settled
// for its receivers.
void Equipment::giveUpConfiguration(int code, const QString &detail)
{
    QLOG_WARN() << "configuration of" << m_ip << "not read, code" << code << detail;
    m_reconnectTimer->stop();
    // No reconnect steps and no late answer after this: the workspace is about to go.
    disconnect(m_heartbeat.get(), nullptr, this, nullptr);
    m_hub->disconnectHost(m_ip);
    m_isConnected = false;
    Q_EMIT signalConfigurationUnread(code, detail);
}

QSize Equipment::imageSize() const
{
    // One missing side discards both: a record of 1440 x 0 gives 1280 x 800, not a mixture of the
    // two.
    if (device_info_.img_width <= 0 || device_info_.img_height <= 0)
        return QSize(1280, 800);
    QLOG_DEBUG() << "image size" << device_info_.img_width << device_info_.img_height;
    return QSize(device_info_.img_width, device_info_.img_height);
}

// The host is looked up at each call; without one the request is dropped silently. The two toast
// methods work the same way.
void Equipment::showWaitingSpin(const QString &text, bool show)
{
    if (IWorkspaceHost *window = workspaceHostOf(this))
        window->showWaitingSpin(text, show);
}

void Equipment::slotShowWaittingSpin(QString text, bool show)
{
    showWaitingSpin(text, show);
}

void Equipment::showToast(ToastLevel level, const ToastText &text, int timeoutMs)
{
    if (IWorkspaceHost *window = workspaceHostOf(this))
        window->showToast(level, text, timeoutMs);
}

void Equipment::showToastWithClose(ToastLevel level, const ToastText &text)
{
    if (IWorkspaceHost *window = workspaceHostOf(this))
        window->showToastWithClose(level, text);
}

// The mask is made at the first show and then kept, so hiding before that does nothing. As a child
// of the workspace it is deleted with it.
void Equipment::showMaskBoard(bool show)
{
    if (!show) {
        if (m_maskBoard)
            m_maskBoard->hide();
        return;
    }
    if (!m_maskBoard)
        m_maskBoard = new BusyMask(this, QStringLiteral("MaskBoard"), false);
    m_maskBoard->showBusy();
}

void Equipment::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    DeviceWorkspace::changeEvent(event);
}

// m_isConnected stays true here on purpose. reconnectStep reads it to see that a working link was
// lost, and only then sets m_reconnecting; clearing it here would make the recovery look like a
// first connection, and no configuration would be requested.
void Equipment::slotDisConnectStateFromHeartBeatWorker()
{
    if (m_isConnected) {
        // A request that went out into the dead link is lost: the waits for it end now and say so.
        NetworkAccess::instance()->reportLinkLoss(m_hub.get());
        if (m_imagePage)
            m_imagePage->slotChangeRunStatus(1);
        setProjectContentEnabled(false);
        // An edit goes on after a reconnect: the tool open in it is held as it is now.
        if (m_settingWizard)
            m_settingWizard->holdEditThroughLinkLoss();
    }
    showMaskBoard(true);
    // Starting a running timer begins its wait anew, so a repeated loss signal puts the next step
    // off by the first wait again.
    m_reconnectTimer->start(m_timing.firstReconnectMs);
}

// The first step after a loss closes the old connection, later ones just try again. With the
// default times the tries come 500, 3500 and 6500 ms after the loss, and so on until
// slotConnectStateFromHeartBeatWorker stops the timer.
void Equipment::reconnectStep()
{
    if (m_isConnected) {
        m_reconnecting = true;
        m_isConnected = false;
        m_hub->disconnectHost(m_ip);
    }
    m_hub->connectHost(m_ip);
    m_reconnectTimer->start(m_timing.reconnectPeriodMs);
}

// Tells three cases apart. A first connection has m_reconnecting false and requests nothing here;
// a recovery during an edit keeps the pages; any other recovery clears the results and falls back
// to the Default project model.
void Equipment::slotConnectStateFromHeartBeatWorker()
{
    const XEnum::ProjectModel model = m_config->getProjectModel();
    if (!m_isConnected && m_reconnecting
        && (model == XEnum::ProjectModel::NewProject || model == XEnum::ProjectModel::EditProject)) {
        // The edit goes on: the working project, the wizard's step and an open tool page stay as they are.
        m_reconnecting = false;
        // Marks the coming configuration as one that must not replace the working project. Set
        // before the request, so the answer finds it.
        m_resumingEdit = true;
        requestEquipmentParameters();
    } else if (!m_isConnected && m_reconnecting) {
        m_reconnecting = false;
        // The answer is queued into this thread, so the clearing below is finished before it can
        // be handled.
        requestEquipmentParameters();
        if (IRoiView *view = imageView()) {
            view->clearResult(true);
            view->showRoi(false, false, false);
            view->setRoiEditable(false, false, false);
        }
        m_config->setProjectModel(XEnum::ProjectModel::Default);
        if (m_imagePage)
            m_imagePage->showLoadOfflineImageButton(true);
    }
    if (m_reconnectTimer->isActive())
        m_reconnectTimer->stop();
    // Each connection tells once of result pictures the parser cannot show.
    if (!m_isConnected && m_parser)
        m_parser->rearmPictureSizeWarning();
    // Last, since the tests above need the state from before this connection.
    m_isConnected = true;
}

// Null while there is no image page, and possibly with one; callers test the result before use.
IRoiView *Equipment::imageView() const
{
    return m_imagePage ? m_imagePage->imageView() : nullptr;
}
