// The main window's connecting and disconnecting of a sensor: reachability, the configuration
// check, the workspace and its tab.
#include "app/mainform.h"

#include "comm/framecodec.h"
#include "comm/portstatus.h"
#include "core/logger.h"
#include "core/utils_json.h"
#include "discovery/sensorconfigread.h"
#include "discovery/sensorreplies.h"
#include "model/secretredaction.h"
#include "model/textlimits.h"
#include "model/xenum.h"
#include "platform/net/pingprobe.h"
#include "widgets/drvmessagebox.h"
#include "widgets/qtoast.h"
#include "workspace/equipment.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include "ui_mainform.h"

namespace {

// Takes a sensor from its row in the device list to an open tab and back. Connecting runs in
// stages, each able to end the attempt: a ping in the thread pool, a short configuration read, the
// model check, then the workspace's own link under a time limit. Several stages run nested event
// loops or message boxes, so the user and other slots can act meanwhile, and tabs or the workspace
// must be looked up or tested again afterwards. m_deviceTabKeys runs parallel to the tab widget,
// with index 0 for the device list and sensors from 1 on.
constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int OkButton = 0;
constexpr int OkCancelButtons = 1;
constexpr int QuestionConfirmed = 2;
constexpr int ConnectRetryPauseMs = 100;

// The title is the id and the address joined by a slash. A sensor without an id gets emptyId in
// its place, such as "Sensor" when connecting and "Vision" when disconnecting.
QString tabTitle(const EquipmentInfo &info, const QString &emptyId)
{
    return QStringLiteral("%1/%2").arg(info.id().isEmpty() ? emptyId : info.id(), info.ip());
}

} // namespace

void MainForm::slotConnectDevice(EquipmentInfo info, bool isConnect)
{
    if (isConnect)
        connectSensor(info);
    else
        disconnectSensor(info);
}

int MainForm::pingDevice(QString ip) const
{
    // Only a plain dotted address ever reaches the ping command.
    if (!platform::isIpv4Literal(ip))
        return -1;
    // With the default timing this makes up to 16 attempts, each given 30000 ms, with 5 ms between
    // them. If every wait were used up, that would be about eight minutes, so the GUI goes through
    // pingInPool. Only const timing values are read, which lets pool threads call it.
    for (int attempt = 0; attempt < m_timing.pingAttempts; ++attempt) {
        if (platform::pingProbe().ping(ip, 0, m_timing.pingFinishWaitMs).answered)
            return 0;
        QThread::msleep(ulong(m_timing.pingPauseMs));
    }
    return -1;
}

// Gives a blocking result without freezing the window: a local event loop runs until the pool
// thread is done. Other slots can therefore run before this returns.
int MainForm::pingInPool(const QString &ip)
{
    QFutureWatcher<int> watcher;
    QEventLoop loop;
    // Connected before the future is set, so that the finished signal cannot be missed.
    connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([this, ip] { return pingDevice(ip); }));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}

QString MainForm::configurationUnreadText(int code, const QString &sensor, const QString &detail)
{
    // The shift by 20 turns bytes into MiB: 8388608 >> 20 is 8. Code 0, like any code not listed
    // here, falls through to the time-out text.
    if (code == comm::status::messageTooLarge)
        return tr("%1: 配置读取失败，传感器的配置超过 %2 MiB，无法读取").arg(sensor).arg(frame::BufferCapacity >> 20);
    if (code == comm::status::messageNotJson)
        return tr("%1: 配置读取失败，传感器的配置不是有效的 JSON (%2)").arg(sensor, detail);
    if (code == XStruct::OverlongTextCode)
        return tr("%1: 配置读取失败，传感器的配置中有超过 %2 个字符的文字 (%3)")
            .arg(sensor)
            .arg(XStruct::MaxRecordTextLength)
            .arg(detail);
    return tr("%1: 配置读取超时").arg(sensor);
}

// Reads the configuration once and sorts the outcome. info and hasProjectIndexList are written
// only when an acceptable reply came, so the caller has to give them starting values. False with
// unread not set is possible too, for example when the reply holds no device name.
bool MainForm::checkConnection(QString ip, DeviceInfo &info, bool &hasProjectIndexList, ConfigurationUnread *unread)
{
    QLOG_DEBUG() << "checkConnection";
    const SensorConfigurationRead read = readSensorConfiguration(ip, m_timing.connectionCheckMs);
    // A text longer than any page lets a user type is refused before it is logged or shown.
    const QString overlong = read.outcome == SensorConfigurationRead::Answered
        ? XStruct::overlongRecordText(read.concreteReply)
        : QString();
    if (unread) {
        unread->unread = read.outcome == SensorConfigurationRead::TimedOut
            || read.outcome == SensorConfigurationRead::TooLarge || read.outcome == SensorConfigurationRead::NotJson
            || !overlong.isEmpty();
        // The cases cannot overlap, since overlong is filled only for an answered read, while the
        // first two stand for reads that were not answered.
        unread->code = read.outcome == SensorConfigurationRead::TooLarge ? comm::status::messageTooLarge
            : read.outcome == SensorConfigurationRead::NotJson           ? comm::status::messageNotJson
            : !overlong.isEmpty()                                        ? XStruct::OverlongTextCode
                                                                         : 0;
        unread->detail = overlong.isEmpty() ? read.reason : overlong;
    }
    if (!overlong.isEmpty()) {
        QLOG_WARN() << "configuration of" << ip << "refused, a text above" << XStruct::MaxRecordTextLength
                    << "characters:" << overlong;
        return false;
    }
    if (read.outcome == SensorConfigurationRead::Answered) {
        // Works on a copy: the bulky lists and images are cut out for the log only, and info is
        // built from the full reply below.
        QJsonObject logged = read.concreteReply;
        Utils::removeJsonPath(logged,
                              { QStringLiteral("ProjectList"), QStringLiteral("TemplateList"),
                                QStringLiteral("ElementList"), QStringLiteral("ToolDataList"),
                                QStringLiteral("TraincvMat"), QStringLiteral("cvMat") });
        QLOG_DEBUG() << "response get result : " << redactedJsonText(logged);
        info = deviceInfoFromConfiguration(read.concreteReply, hasProjectIndexList);
        if (hasProjectIndexList) {
            QLOG_DEBUG() << "device_info" << info.toString();
        }
    }
    QLOG_DEBUG() << "device_info.name_" << info.name;
    return read.outcome == SensorConfigurationRead::Answered && !info.name.isEmpty();
}

void MainForm::connectSensor(const EquipmentInfo &info)
{
    const QString ip = info.ip();
    // The keys include the device list at index 0. With 12 sensors open the size is 13, and 13 >
    // 12 refuses the next one; with 11 open the size is 12 and one more is let in.
    if (m_deviceTabKeys.size() > MaxDeviceTabs) {
        QToast::instance()->showTip(0, tr("只能添加12个设备!"));
        return;
    }
    QLOG_DEBUG() << "connect show waitting...";
    // Each early return below has to take the mask off again. On success this method leaves it up,
    // and closeUnreadWorkspace removes it if the configuration fails to come.
    showWaitingSpin(tr("连接中"), true);

    if (pingInPool(ip) != 0) {
        showToast(
            ToastLevels::Info, [] { return tr("连接失败，请重新连接!(ping err)"); }, 3000);
        showWaitingSpin(QString(), false);
        return;
    }
    QLOG_DEBUG() << "ping end...";
    DeviceInfo device;
    // Starts as true because checkConnection sets it only from a reply. Otherwise a failed read
    // would be reported as a sensor whose software is too old.
    bool hasProjectIndexList = true;
    ConfigurationUnread unread;
    const bool checked = checkConnection(ip, device, hasProjectIndexList, &unread);
    // A configuration that never came, or that the link had to drop: the sensor and the reason, in one box.
    if (unread.unread) {
        showWaitingSpin(QString(), false);
        DrvMessageBox::showMessage(
            this, configurationUnreadText(unread.code, tabTitle(info, QStringLiteral("Sensor")), unread.detail),
            WarningIcon, OkButton);
        return;
    }
    if (!hasProjectIndexList) {
        DrvMessageBox::showMessage(this, tr("下位机版本过低，请连接v2.4.76_multiProj及以上版本的下位机"), WarningIcon,
                                   OkButton);
        showWaitingSpin(QString(), false);
        return;
    }
    // A model this program does not know would give the workspace the wrong camera and tools.
    const auto model = XEnum::findValue<XEnum::DeviceModel>(device.model.toUpper());
    if (checked) {
        QLOG_DEBUG() << "device_info.model_.toUpper()" << device.model.toUpper();
    }
    // A failed check and an unknown model share one toast, but only the unknown model is logged as
    // an error. Past this point model holds a value and may be dereferenced.
    if (!checked || !model) {
        if (checked) {
            QLOG_ERROR() << "unknown device model" << device.model;
        }
        showToast(
            ToastLevels::Error, [] { return tr("连接失败，请重新连接!(param error)"); }, 5000);
        showWaitingSpin(QString(), false);
        return;
    }

    // Made inside the tab widget's page stack, where its tab puts it: a workspace moved there from another parent
    // would have the style of all its pages worked out again.
    auto *tabPages = ui->deviceTabWidget->findChild<QStackedWidget *>(QStringLiteral("qt_tabwidget_stackedwidget"));
    // Held in a QPointer because the event loops below can delete the workspace, and the pointer
    // then turns null.
    QPointer<Equipment> workspace = new Equipment(ip, int(*model), device, info.isGroupHost(),
                                                  tabPages ? static_cast<QWidget *>(tabPages) : this);
    workspace->hide();
    connect(this, &MainForm::signalDisconnectVGR, workspace, &Equipment::signalDisconnectVGR);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A refusal moves on to the next local address. The answer is taken queued and the retry is
    // paced, so a workspace that answers from within connectDevice (no address left) neither
    // recurses nor spins until the time-out.
    const QMetaObject::Connection answers = connect(
        workspace, &Equipment::signalReplyForConnection, &loop,
        [&loop, workspace, ip](int state) {
            // State 0 is a refusal and leads to another try after 100 ms. Any other state ends the
            // wait, but it does not prove success: connectionState is tested for that afterwards.
            if (state != 0) {
                loop.quit();
                return;
            }
            QTimer::singleShot(ConnectRetryPauseMs, &loop, [workspace, ip] {
                if (workspace)
                    workspace->connectDevice(ip, false);
            });
        },
        Qt::QueuedConnection);
    // One limit covers the first try and the retries together, 10000 ms by default. The timer
    // starts before connectDevice, so time spent inside that call counts too.
    timer.start(m_timing.workspaceConnectMs);
    workspace->connectDevice(ip, true);
    loop.exec();
    // Read before stop(), which would make the timer inactive in either case. A single-shot timer
    // that is no longer active here has fired.
    const bool timedOut = !timer.isActive();
    timer.stop();
    // Ends the connection so that a late answer does not start another retry while the code below
    // goes on.
    disconnect(answers);

    if (!workspace) {
        showWaitingSpin(QString(), false);
        return;
    }
    if (timedOut || workspace->connectionState() != 1) {
        DrvMessageBox::showMessage(this, tr("连接超时，请稍后重试"), WarningIcon, OkButton);
        showWaitingSpin(QString(), false);
        // The box ran an event loop: the workspace may have gone with it.
        if (workspace) {
            // Leaves the page stack at once, while the deletion itself waits for the event loop.
            workspace->setParent(nullptr);
            workspace->deleteLater();
        }
        return;
    }
    QLOG_DEBUG() << "connect ok...";
    // The configuration is asked for first: the sensor answers while the tab is laid out and shown.
    connect(workspace, &Equipment::signalConfigurationUnread, this,
            [this, info](int code, QString detail) { closeUnreadWorkspace(info, code, detail); });
    QLOG_DEBUG() << "requestEquipmentParameters...";
    workspace->requestEquipmentParameters();
    // The next free index equals the number of keys, so tab and key land at the same position:
    // with the list and two sensors open, the new one gets 3. Slots run by setCurrentIndex come
    // before the append and do not find the key yet.
    const int index = m_deviceTabKeys.size();
    ui->deviceTabWidget->insertTab(index, workspace, tabTitle(info, QStringLiteral("Sensor")));
    ui->deviceTabWidget->setCurrentIndex(index);
    m_deviceTabKeys.append(ip);
    m_tabRecords.insert(ip, info);
    Q_EMIT signalConnectedItem(info);
    QLOG_DEBUG() << "connect finished...";
    showToast(
        ToastLevels::Success, [] { return tr("连接成功!"); }, 2000);
    setMonitorWorkspace(info, workspace);
    QLOG_DEBUG() << "end connect...";
}

void MainForm::closeUnreadWorkspace(const EquipmentInfo &info, int code, const QString &detail)
{
    const int index = m_deviceTabKeys.indexOf(info.ip());
    // Both -1, when the tab is already gone, and 0, the device list, must not be removed.
    if (index >= 1) {
        // The workspace's own signal led here, so it is not deleted at once but later, when its
        // code is no longer running.
        removeDeviceTab(index, false);
        ui->deviceTabWidget->setCurrentIndex(0);
    }
    showWaitingSpin(QString(), false);
    Q_EMIT signalDisconnectedItem(info);
    // The box comes last because it blocks until the user answers; by then the tab, the mask and
    // the list are settled.
    DrvMessageBox::showMessage(this, configurationUnreadText(code, tabTitle(info, QStringLiteral("Sensor")), detail),
                               WarningIcon, OkButton);
}

void MainForm::disconnectSensor(const EquipmentInfo &info)
{
    const QString ip = info.ip();
    const QString title = tabTitle(info, QStringLiteral("Vision"));
    const int edited = handleEditingDevices(ip);
    if (edited == -2)
        return;
    // With 0 no question has been asked yet, so the user confirms here. With -1 the edits were
    // already saved or dropped in a dialog, and a second question is skipped.
    if (edited == 0
        && DrvMessageBox::showQuestion(this, tr("是否确认退出当前设备连接: %1").arg(title), QuestionIcon,
                                       OkCancelButtons)
            != QuestionConfirmed)
        return;
    // The question ran an event loop: find the tab again by its key.
    const int index = m_deviceTabKeys.indexOf(ip);
    if (index >= 1) {
        removeDeviceTab(index, false);
    }
    // Sent even when the tab was not found, so listeners are told of the disconnect in both cases.
    Q_EMIT signalDisconnectedItem(info);
}
