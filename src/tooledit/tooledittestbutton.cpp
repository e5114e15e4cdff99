// Tool edit host: the test button's runs, the pause view's widgets and the single offline run.
#include "tooledit/tooledittestbutton.h"

#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/offlineimageinfo.h"
#include "model/xenum.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolpageofflinecycle.h"
#include "tooledit/toolwidget.h"
#include "workspace/replycheck.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace {

// Runs the three kinds of test behind the button: the live cycle, the offline cycle and the single
// offline picture. start() waits for the first live result inside the call, whereas both offline
// runs return after sending and are ended later by a result, a stop or a failure. The host's
// stopped flag, the cycle mark in the configuration and the widgets have to change together, so
// each path that fails takes all of them back. Calls that may take a while are followed by a check
// that the host still exists, and the open page is asked for anew.
const int DeviceModelMza = 4;
const QString runIcon = QStringLiteral(":/image/resources/image/icon_run_default.svg");
const QString stopIcon = QStringLiteral(":/image/resources/image/icon_stop_default.png");

} // namespace

// Lives as long as one single run is open: runSingleOffline() makes it with the same callback as
// the timer, and singleRunFinished() or endSingleRun() drops it.
struct ToolEditTestButton::SingleRunWait
{
    explicit SingleRunWait(std::function<void()> onEnd)
        : wait(std::move(onEnd))
    { }
    NetworkAccess::OpenWait wait;
};

// m_offlineWatch is built from the member m_link, since link has been moved from by then; m_link
// must therefore stay declared before m_offlineWatch.
ToolEditTestButton::ToolEditTestButton(IToolEditTestHost &host, QWidget &hostWidget,
                                       const IToolEditTestHost::Widgets &widgets, std::shared_ptr<ConfigData> config,
                                       std::shared_ptr<CommuniManager> link)
    : m_host(host)
    , m_hostWidget(hostWidget)
    , m_widgets(widgets)
    , m_config(std::move(config))
    , m_link(std::move(link))
    , m_offlineWatch(&hostWidget, m_link)
{ }

// Defaulted here, where SingleRunWait is complete; its owning pointer cannot destroy a type that
// is only declared.
ToolEditTestButton::~ToolEditTestButton() = default;

// Changes only the look of the button. The translation context is the host's, so the texts are
// looked up among those of ToolEditPage.
void ToolEditTestButton::setRunning(bool running)
{
    m_widgets.test->setText(running ? QCoreApplication::translate("ToolEditPage", "停止运行")
                                    : QCoreApplication::translate("ToolEditPage", "测试运行"));
    m_widgets.test->setIcon(QIcon(running ? stopIcon : runIcon));
}

void ToolEditTestButton::showRunningWidgets()
{
    if (m_host.workspace() && m_host.workspace()->deviceModel() == DeviceModelMza) {
        m_widgets.displayBar->show();
        m_widgets.testingLabel->hide();
        m_widgets.display->setText(QCoreApplication::translate("ToolEditPage", "暂停查看"));
        m_widgets.display->setIcon(QIcon(runIcon));
    } else {
        m_widgets.testingLabel->show();
        m_widgets.displayBar->hide();
    }
}

// Needs an open page and a workspace, which the host's onTestRun() checks before the call. The
// state is set to running before anything is sent; a live start that fails is undone at the end of
// the method.
void ToolEditTestButton::start()
{
    ToolWidget *page = m_host.openPage();
    QLOG_DEBUG() << "is test running";
    m_host.setTestStopped(false);
    if (IToolRoiView *roiView = m_host.roiView()) {
        roiView->showRoi(false, false, false);
        roiView->setResultShowStatus(true);
        m_host.imagePage()->setShowItemInfo(false);
        roiView->cancelDrawRoi();
        roiView->clearResult(false);
    }
    setRunning(true);
    page->setEditEnabled(false);
    m_config->setIsCycleRunning(true);
    showRunningWidgets();

    if (m_host.isOfflineMode()) {
        m_widgets.cancel->setEnabled(false);
        m_widgets.confirm->setEnabled(false);
        m_host.workspace()->setMenuBarEnabled(false);
        QLOG_INFO() << "Start offline test run";
        page->current_image_only = false;
        page->setEditEnabled(false);
        page->setRunControlsEnabled(false);
        // showRunningWidgets() hides this label for an MZA; an offline run shows it for every
        // model.
        m_widgets.testingLabel->show();
        m_widgets.singleRun->setEnabled(false);
        if (m_host.imagePage())
            m_host.imagePage()->setThumbnailWidgetEnable(false);
        page->setOnceTestRunning(false);
        // An image the sensor refuses, or one the link loses, gets no result to carry the cycle on.
        m_offlineWatch.start([this](const QString &reason) { endOfflineCycle(reason); });
        // Starts the cycle and returns; the page's results carry it on.
        page->startCycleTest();
        return;
    }

    const QPointer<QWidget> self(&m_hostWidget);
    // A start the sensor refused, or one that a lost link ended, runs no test: the button is back at once, with the
    // reason. Only a time-out leaves the sensor perhaps running, and it is told to stop.
    QString failure;
    // The callbacks hold locals such as failure and page by reference, so they are good only until
    // this call returns. The result alone does not tell whether the test runs: a refusal is an
    // answer too, and shows only in failure.
    const int result = NetworkAccess::instance()->syncRequest(
        m_link,
        NetworkAccess::Awaited { XEnum::toQString(XEnum::TestResultKey::ResultList),
                                 { XEnum::toQString(XEnum::OrderKey::AlgorithmTestResultUpdate) },
                                 true,
                                 true },
        m_host.testRequestMs(),
        [&] {
            m_host.workspace()->showWaitingSpin(QCoreApplication::translate("ToolEditPage", "启动中"), true);
            page->setOnceTestRunning(false);
            page->startCycleTest();
            page->setEditEnabled(false);
            page->setRunControlsEnabled(false);
            setRunning(true);
            // An MZA shows its pause button instead of the testing label.
            showRunningWidgets();
        },
        [&](const QJsonObject &reply) {
            failure = replyFailureText(reply);
            if (!failure.isEmpty()) {
                QLOG_WARN() << "continuous test did not start:" << failure;
            }
        },
        [&] {
            if (!self || !m_host.workspace())
                return;
            m_host.workspace()->stopRun(true);
            // self is looked at again because the host may also go away during stopRun().
            if (self && m_hostWidget.isVisible())
                m_host.showMessage(QCoreApplication::translate("ToolEditPage", "启动测试失败，接收结果超时"),
                                   QString());
        },
        [&] {
            if (self && m_host.workspace())
                m_host.workspace()->showWaitingSpin(QString(), false);
        });
    // With the host gone none of the references held here may be touched, so self comes first. A
    // result of 0 with a refusal text in failure still goes on to the undoing below, as does any
    // other result.
    if (!self || (result == 0 && failure.isEmpty()))
        return;
    m_host.setTestStopped(true);
    m_config->setIsCycleRunning(false);
    // Asked for again rather than using page: another page, or none, may be open after the wait.
    if (ToolWidget *current = m_host.openPage()) {
        current->setEditEnabled(true);
        current->setRunControlsEnabled(true);
    }
    setRunning(false);
    m_widgets.testingLabel->hide();
    m_widgets.displayBar->hide();
    if (!failure.isEmpty())
        m_host.showMessage(failure, QString());
}

void ToolEditTestButton::stop()
{
    ToolWidget *page = m_host.openPage();
    const QPointer<QWidget> self(&m_hostWidget);
    m_host.setTestStopped(true);
    m_host.workspace()->setLightValue(false);
    if (!self)
        return;
    m_widgets.testingLabel->hide();
    m_widgets.displayBar->hide();
    m_config->setIsCycleRunning(false);
    // The traits are copied out now because the page pointer is not used again after stopRun(),
    // when the page may have changed.
    const bool stopAlways = page && page->traits().stopsSensorAlways;
    const bool shownPicture = page && page->traits().testsShownPicture;

    if (m_host.isOfflineMode()) {
        // Stopped before the sensor is, or a link lost during stopRun() would call
        // endOfflineCycle() and the offline stop would be finished twice.
        m_offlineWatch.stop();
        // In offline mode every stop ends the offline cycle, whatever the device answers.
        if (stopAlways || m_config->getRunningState() != 0) {
            m_host.workspace()->stopRun(false);
            if (!self)
                return;
        }
        finishOfflineStop();
        return;
    }

    // With running state 0 there is nothing to stop, so no order is sent and only the page and the
    // button go back. A page with stopsSensorAlways skips this shortcut and sends the stop in any
    // state.
    if (!stopAlways && m_config->getRunningState() == 0) {
        if (page)
            page->setEditEnabled(true);
        setRunning(false);
        m_widgets.test->setEnabled(true);
        return;
    }

    const int stopped = m_host.workspace()->stopRun(false);
    if (!self)
        return;
    if (stopped != 0) {
        // The sensor may still run: stay running, so that the next click retries the stop.
        m_host.setTestStopped(false);
        // Takes back what the start of this method did in the hope of success: the stopped flag,
        // the cycle mark and the hidden widgets. The button still has its running look, as
        // setRunning(false) comes only after a stop that worked.
        m_config->setIsCycleRunning(true);
        showRunningWidgets();
        if (stopAlways && m_host.openPage())
            m_host.openPage()->setRunControlsEnabled(true);
        return;
    }
    IToolRoiView *roiView = m_host.roiView();
    // A page that tests the shown picture gets the open template's picture back and asks for no
    // training, unlike the other pages below.
    if (shownPicture) {
        if (roiView) {
            roiView->setResultShowStatus(false);
            roiView->showRoi(true, true, true);
            m_host.imagePage()->setShowItemInfo(true);
            m_host.showOpenTemplatePicture();
        }
        if (ToolWidget *current = m_host.openPage())
            current->setOnceTestMode(2);
        setRunning(false);
        m_widgets.test->setEnabled(true);
        if (ToolWidget *current = m_host.openPage())
            current->setRunControlsEnabled(true);
        return;
    }
    if (roiView) {
        roiView->showRoi(true, true, true);
        roiView->setResultShowStatus(false);
        m_host.imagePage()->setShowItemInfo(true);
        roiView->showTemplateImage();
    }
    setRunning(false);
    m_widgets.test->setEnabled(true);
    if (ToolWidget *current = m_host.openPage()) {
        current->setEditEnabled(true);
        // With the state at 0, another stop() takes the shortcut above until something sets the
        // state again, unless the page always stops the sensor.
        m_config->setRunningState(0);
        current->requestTrainOnce();
    }
    if (self && m_host.workspace())
        m_host.workspace()->showWaitingSpin(QString(), false);
}

void ToolEditTestButton::stopOffline()
{
    // The host's part returns at once outside offline mode; the widgets below are given back in
    // either case.
    m_host.stopOfflineTestRun();
    m_widgets.singleRun->setEnabled(true);
    if (m_host.imagePage())
        m_host.imagePage()->setThumbnailWidgetEnable(true);
    // Results stay visible after an offline stop, whereas a live stop switches them off.
    if (IToolRoiView *roiView = m_host.roiView())
        roiView->setResultShowStatus(true);
}

void ToolEditTestButton::runSingleOffline()
{
    const OfflineImageInfo image = m_host.selectedOfflineImage();
    if (image.imageId.isEmpty()) {
        QLOG_WARN() << "No offline image selected!";
        m_host.showMessage(QCoreApplication::translate("ToolEditPage", "请先选中一张离线图像!"),
                           QCoreApplication::translate("ToolEditPage", "警告"));
        return;
    }
    QLOG_INFO() << "Current image test run";
    ToolWidget *page = m_host.openPage();
    if (!page)
        return;
    if (m_host.workspace())
        m_host.workspace()->showWaitingSpin(QCoreApplication::translate("ToolEditPage", "运行中"), true);
    m_host.watchSingleRun(page);
    // Without a result the spinner would stay for good: the run ends after the test time-out.
    delete m_singleRunTimer;
    // A run begun before the last one ended gets the full time for itself, since the old timer has
    // just been deleted.
    m_singleRunTimer = new QTimer(&m_hostWidget);
    m_singleRunTimer->setSingleShot(true);
    // Shared by the timer and the wait: whichever ends first calls endSingleRun(), which stops the
    // one and drops the other, so the time-out is reported once.
    const auto timedOut = [this] { endSingleRun(QCoreApplication::translate("ToolEditPage", "离线图片测试超时")); };
    QObject::connect(m_singleRunTimer, &QTimer::timeout, &m_hostWidget, timedOut);
    m_singleRunTimer->start(m_host.testRequestMs());
    m_singleRunWait = std::make_unique<SingleRunWait>(timedOut);
    // Everything that can end the run is in place before runOnce() sends the picture; a refusal
    // that came earlier would leave the spinner to the time-out.
    m_offlineWatch.start([this](const QString &reason) { endSingleRun(reason); });
    page->current_image_only = true;
    page->setOnceTestRunning(false);
    page->offlineCycle().runOnce(image);
}

void ToolEditTestButton::singleRunFinished()
{
    if (m_singleRunTimer && m_singleRunTimer->isActive()) {
        m_singleRunTimer->stop();
        m_singleRunTimer->deleteLater();
    }
    m_singleRunWait.reset();
    // One watch serves the single run and the cycle alike. While the page's offline cycle is
    // active it has to go on, or a refused picture would leave the cycle waiting.
    if (!m_host.openPage() || !m_host.openPage()->offlineCycle().isActive())
        m_offlineWatch.stop();
    if (m_host.workspace())
        m_host.workspace()->showWaitingSpin(QString(), false);
}

void ToolEditTestButton::endSingleRun(const QString &reason)
{
    if (m_singleRunTimer) {
        m_singleRunTimer->stop();
        m_singleRunTimer->deleteLater();
    }
    m_singleRunWait.reset();
    m_offlineWatch.stop();
    if (m_host.workspace())
        m_host.workspace()->showWaitingSpin(QString(), false);
    // No result came to make the page ready for the next picture, so it is done by hand;
    // singleRunFinished() leaves this flag alone.
    if (ToolWidget *current = m_host.openPage())
        current->offline_ready = true;
    m_host.showMessage(reason, QString());
}

// Called by the watch, which has already stopped itself, so unlike stop() it need not end the
// watch. It sends no stopRun() either, since the picture was refused or the link is lost.
void ToolEditTestButton::endOfflineCycle(const QString &reason)
{
    m_host.setTestStopped(true);
    m_widgets.testingLabel->hide();
    m_widgets.displayBar->hide();
    m_config->setIsCycleRunning(false);
    // The image that got no result is not outstanding any more: the next start sends again.
    if (ToolWidget *current = m_host.openPage())
        current->offline_ready = true;
    finishOfflineStop();
    m_host.showMessage(reason, QString());
}

// The common end of stop() in offline mode and of endOfflineCycle(). Both have set the stopped
// flag and cleared the cycle mark before; this gives back the page, the regions and the button.
void ToolEditTestButton::finishOfflineStop()
{
    stopOffline();
    if (ToolWidget *current = m_host.openPage()) {
        current->setEditEnabled(true);
        current->setRunControlsEnabled(true);
    }
    if (IToolRoiView *roiView = m_host.roiView())
        roiView->showRoi(true, true, true);
    setRunning(false);
    m_widgets.test->setEnabled(true);
}
