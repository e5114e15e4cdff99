// Tool edit host: the test button's runs, the pause view's widgets and the single offline run.
#include "tooledit/tooledittestbutton.h"

#include "ui_tooleditpage.h"

#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolpageofflinecycle.h"
#include "tooledit/toolwidget.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

const int DeviceModelMza = 4;
const QString runIcon = QStringLiteral(":/image/resources/image/icon_run_default.svg");
const QString stopIcon = QStringLiteral(":/image/resources/image/icon_stop_default.png");

} // namespace

ToolEditTestButton::ToolEditTestButton(ToolEditPage &host)
    : m_host(host)
{ }

void ToolEditTestButton::setRunning(bool running)
{
    m_host.ui->pushButton_test->setText(running ? QCoreApplication::translate("ToolEditPage", "停止运行")
                                                : QCoreApplication::translate("ToolEditPage", "测试运行"));
    m_host.ui->pushButton_test->setIcon(QIcon(running ? stopIcon : runIcon));
}

void ToolEditTestButton::showRunningWidgets()
{
    if (m_host.m_workspace && m_host.m_workspace->deviceModel() == DeviceModelMza) {
        m_host.ui->widget_display->show();
        m_host.ui->widget_testing->hide();
        m_host.ui->pushButton_display->setText(QCoreApplication::translate("ToolEditPage", "暂停查看"));
        m_host.ui->pushButton_display->setIcon(QIcon(runIcon));
    } else {
        m_host.ui->widget_testing->show();
        m_host.ui->widget_display->hide();
    }
}

void ToolEditTestButton::start()
{
    ToolWidget *page = m_host.currentPage();
    QLOG_DEBUG() << "is test running";
    m_host.m_testStopped = false;
    if (IToolRoiView *roiView = m_host.view()) {
        roiView->showRoi(false, false, false);
        roiView->setResultShowStatus(true);
        m_host.m_imagePage->setShowItemInfo(false);
        roiView->cancelDrawRoi();
        roiView->clearResult(false);
    }
    setRunning(true);
    page->setEditEnabled(false);
    m_host.m_config->setIsCycleRunning(true);
    showRunningWidgets();

    if (m_host.m_isOfflineMode) {
        m_host.ui->pushButton_cancel->setEnabled(false);
        m_host.ui->pushButton_confirm->setEnabled(false);
        m_host.m_workspace->setMenuBarEnabled(false);
        QLOG_INFO() << "Start offline test run";
        page->current_image_only = false;
        page->setEditEnabled(false);
        page->setRunControlsEnabled(false);
        m_host.ui->widget_testing->show();
        m_host.ui->curImageTestRunPushButton->setEnabled(false);
        if (m_host.m_imagePage)
            m_host.m_imagePage->setThumbnailWidgetEnable(false);
        page->setOnceTestRunning(false);
        // Starts the cycle and returns; the page's results carry it on.
        page->startCycleTest();
        return;
    }

    const QPointer<ToolEditPage> self(&m_host);
    const int result = NetworkAccess::instance()->syncRequest(
        m_host.m_link,
        NetworkAccess::Awaited { XEnum::toQString(XEnum::TestResultKey::ResultList),
                                 { XEnum::toQString(XEnum::OrderKey::AlgorithmTestResultUpdate) },
                                 true },
        m_host.m_testWait.testRequestMs,
        [&] {
            m_host.m_workspace->showWaitingSpin(QCoreApplication::translate("ToolEditPage", "启动中"), true);
            page->setOnceTestRunning(false);
            page->startCycleTest();
            page->setEditEnabled(false);
            page->setRunControlsEnabled(false);
            setRunning(true);
            // An MZA shows its pause button instead of the testing label.
            showRunningWidgets();
        },
        [](const QJsonObject &) {},
        [&] {
            if (!self || !self->m_workspace)
                return;
            m_host.m_workspace->stopRun(true);
            if (self && m_host.isVisible())
                m_host.showMessage(QCoreApplication::translate("ToolEditPage", "启动测试失败，接收结果超时"));
        },
        [&] {
            if (self && m_host.m_workspace)
                m_host.m_workspace->showWaitingSpin(QString(), false);
        });
    if (!self || result == 0)
        return;
    m_host.m_testStopped = true;
    if (ToolWidget *current = m_host.currentPage()) {
        current->setEditEnabled(true);
        current->setRunControlsEnabled(true);
    }
    setRunning(false);
    m_host.ui->widget_testing->hide();
}

void ToolEditTestButton::stop()
{
    ToolWidget *page = m_host.currentPage();
    const QPointer<ToolEditPage> self(&m_host);
    m_host.m_testStopped = true;
    m_host.m_workspace->setLightValue(false);
    if (!self)
        return;
    m_host.ui->widget_testing->hide();
    m_host.ui->widget_display->hide();
    m_host.m_config->setIsCycleRunning(false);
    const bool stopAlways = page && page->traits().stopsSensorAlways;
    const bool shownPicture = page && page->traits().testsShownPicture;

    if (m_host.m_isOfflineMode) {
        // In offline mode every stop ends the offline cycle, whatever the device answers.
        if (stopAlways || m_host.m_config->getRunningState() != 0) {
            m_host.m_workspace->stopRun(false);
            if (!self)
                return;
        }
        stopOffline();
        if (ToolWidget *current = m_host.currentPage()) {
            current->setEditEnabled(true);
            current->setRunControlsEnabled(true);
        }
        if (IToolRoiView *roiView = m_host.view())
            roiView->showRoi(true, true, true);
        setRunning(false);
        m_host.ui->pushButton_test->setEnabled(true);
        return;
    }

    if (!stopAlways && m_host.m_config->getRunningState() == 0) {
        page->setEditEnabled(true);
        setRunning(false);
        m_host.ui->pushButton_test->setEnabled(true);
        return;
    }

    const int stopped = m_host.m_workspace->stopRun(false);
    if (!self)
        return;
    if (stopped != 0) {
        // The sensor may still run: stay running, so that the next click retries the stop.
        m_host.m_testStopped = false;
        m_host.m_config->setIsCycleRunning(true);
        showRunningWidgets();
        if (stopAlways && m_host.currentPage())
            m_host.currentPage()->setRunControlsEnabled(true);
        return;
    }
    IToolRoiView *roiView = m_host.view();
    if (shownPicture) {
        if (roiView) {
            roiView->setResultShowStatus(false);
            roiView->showRoi(true, true, true);
            m_host.m_imagePage->setShowItemInfo(true);
            m_host.showTemplatePicture(m_host.m_templateUuid);
        }
        if (ToolWidget *current = m_host.currentPage())
            current->setOnceTestMode(2);
        setRunning(false);
        m_host.ui->pushButton_test->setEnabled(true);
        if (ToolWidget *current = m_host.currentPage())
            current->setRunControlsEnabled(true);
        return;
    }
    if (roiView) {
        roiView->showRoi(true, true, true);
        roiView->setResultShowStatus(false);
        m_host.m_imagePage->setShowItemInfo(true);
        roiView->showTemplateImage();
    }
    setRunning(false);
    m_host.ui->pushButton_test->setEnabled(true);
    if (ToolWidget *current = m_host.currentPage()) {
        current->setEditEnabled(true);
        m_host.m_config->setRunningState(0);
        current->requestTrainOnce();
    }
    if (self && m_host.m_workspace)
        m_host.m_workspace->showWaitingSpin(QString(), false);
}

void ToolEditTestButton::stopOffline()
{
    m_host.stopOfflineTestRun();
    m_host.ui->curImageTestRunPushButton->setEnabled(true);
    if (m_host.m_imagePage)
        m_host.m_imagePage->setThumbnailWidgetEnable(true);
    if (IToolRoiView *roiView = m_host.view())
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
    ToolWidget *page = m_host.currentPage();
    if (!page)
        return;
    if (m_host.m_workspace)
        m_host.m_workspace->showWaitingSpin(QCoreApplication::translate("ToolEditPage", "运行中"), true);
    QObject::connect(page, &ToolWidget::signalOfflineOnceTestRunFinished, &m_host, &ToolEditPage::onSingleRunFinished,
                     Qt::UniqueConnection);
    // Without a result the spinner would stay for good: the run ends after the test time-out.
    delete m_singleRunTimer;
    m_singleRunTimer = new QTimer(&m_host);
    m_singleRunTimer->setSingleShot(true);
    QObject::connect(m_singleRunTimer, &QTimer::timeout, &m_host, [this] {
        if (m_host.m_workspace)
            m_host.m_workspace->showWaitingSpin(QString(), false);
        if (ToolWidget *current = m_host.currentPage())
            current->offline_ready = true;
        m_singleRunTimer->deleteLater();
        m_host.showMessage(QCoreApplication::translate("ToolEditPage", "离线图片测试超时"));
    });
    m_singleRunTimer->start(m_host.m_testWait.testRequestMs);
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
    if (m_host.m_workspace)
        m_host.m_workspace->showWaitingSpin(QString(), false);
}
