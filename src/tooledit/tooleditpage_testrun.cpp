// Tool edit host: the test button, the pause view, the single offline run and the offline mode and images.
#include "tooledit/tooleditpage.h"

#include "ui_tooleditpage.h"

#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolwidget.h"

#include <QTimer>

namespace {

const int DeviceModelMza = 4;
const QString runIcon = QStringLiteral(":/image/resources/image/icon_run_default.svg");
const QString stopIcon = QStringLiteral(":/image/resources/image/icon_stop_default.png");

} // namespace

OfflineImageInfo ToolEditPage::selectedOfflineImage() const
{
    // Every page holds the pictures the host was last given.
    ToolWidget *page = currentPage();
    for (const OfflineImageInfo &image : page ? page->offlineImages() : m_offlineImages) {
        if (image.isSelected)
            return image;
    }
    return OfflineImageInfo();
}

void ToolEditPage::showRunningWidgets()
{
    if (m_workspace && m_workspace->deviceModel() == DeviceModelMza) {
        ui->widget_display->show();
        ui->widget_testing->hide();
        ui->pushButton_display->setText(tr("暂停查看"));
        ui->pushButton_display->setIcon(QIcon(runIcon));
    } else {
        ui->widget_testing->show();
        ui->widget_display->hide();
    }
}

void ToolEditPage::onTestRun()
{
    QLOG_DEBUG() << "onTestRun";
    m_displayRunning = true;
    if (!m_workspace)
        return;
    if (!m_isOfflineMode && (!m_imagePage || !m_imagePage->checkRoiInfo())) {
        showMessage(tr("未设置搜索区域，无法执行测试"));
        return;
    }
    if (!checkTrainState())
        return;
    ToolWidget *page = currentPage();
    if (m_isOfflineMode && (!page || page->offlineImages().isEmpty())) {
        showMessage(tr("请先导入离线图像!"));
        return;
    }
    if (!page)
        return;
    if (m_testStopped)
        startTest();
    else
        stopTest();
}

void ToolEditPage::startTest()
{
    ToolWidget *page = currentPage();
    QLOG_DEBUG() << "is test running";
    m_testStopped = false;
    if (IToolRoiView *roiView = view()) {
        roiView->showRoi(false, false, false);
        roiView->setResultShowStatus(true);
        m_imagePage->setShowItemInfo(false);
        roiView->cancelDrawRoi();
        roiView->clearResult(false);
    }
    setTestButton(true);
    page->setEditEnabled(false);
    m_config->setIsCycleRunning(true);
    showRunningWidgets();

    if (m_isOfflineMode) {
        ui->pushButton_cancel->setEnabled(false);
        ui->pushButton_confirm->setEnabled(false);
        m_workspace->setMenuBarEnabled(false);
        QLOG_INFO() << "Start offline test run";
        page->current_image_only = false;
        page->setEditEnabled(false);
        page->setRunControlsEnabled(false);
        ui->widget_testing->show();
        ui->curImageTestRunPushButton->setEnabled(false);
        if (m_imagePage)
            m_imagePage->setThumbnailWidgetEnable(false);
        page->setOnceTestRunning(false);
        // Starts the cycle and returns; the page's results carry it on.
        page->startCycleTest();
        return;
    }

    const QPointer<ToolEditPage> self(this);
    const int result = NetworkAccess::instance()->syncRequest(
        m_link, XEnum::toQString(XEnum::TestResultKey::ResultList), m_testRequestTimeoutMs,
        [&] {
            m_workspace->showWaitingSpin(tr("启动中"), true);
            page->setOnceTestRunning(false);
            page->startCycleTest();
            page->setEditEnabled(false);
            page->setRunControlsEnabled(false);
            setTestButton(true);
            // An MZA shows its pause button instead of the testing label.
            showRunningWidgets();
        },
        [](const QJsonObject &) {},
        [&] {
            if (!self || !self->m_workspace)
                return;
            m_workspace->stopRun(true);
            if (self && isVisible())
                showMessage(tr("启动测试失败，接收结果超时"));
        },
        [&] {
            if (self && m_workspace)
                m_workspace->showWaitingSpin(QString(), false);
        });
    if (!self || result == 0)
        return;
    m_testStopped = true;
    if (ToolWidget *current = currentPage()) {
        current->setEditEnabled(true);
        current->setRunControlsEnabled(true);
    }
    setTestButton(false);
    ui->widget_testing->hide();
}

void ToolEditPage::stopTest()
{
    ToolWidget *page = currentPage();
    const QPointer<ToolEditPage> self(this);
    m_testStopped = true;
    m_workspace->setLightValue(false);
    if (!self)
        return;
    ui->widget_testing->hide();
    ui->widget_display->hide();
    m_config->setIsCycleRunning(false);
    const bool stopAlways = page && page->traits().stopsSensorAlways;
    const bool shownPicture = page && page->traits().testsShownPicture;

    if (m_isOfflineMode) {
        // In offline mode every stop ends the offline cycle, whatever the device answers.
        if (stopAlways || m_config->getRunningState() != 0) {
            m_workspace->stopRun(false);
            if (!self)
                return;
        }
        offlineStop();
        if (ToolWidget *current = currentPage()) {
            current->setEditEnabled(true);
            current->setRunControlsEnabled(true);
        }
        if (IToolRoiView *roiView = view())
            roiView->showRoi(true, true, true);
        setTestButton(false);
        ui->pushButton_test->setEnabled(true);
        return;
    }

    if (!stopAlways && m_config->getRunningState() == 0) {
        page->setEditEnabled(true);
        setTestButton(false);
        ui->pushButton_test->setEnabled(true);
        return;
    }

    const int stopped = m_workspace->stopRun(false);
    if (!self)
        return;
    if (stopped != 0) {
        // The sensor may still run: stay running, so that the next click retries the stop.
        m_testStopped = false;
        m_config->setIsCycleRunning(true);
        showRunningWidgets();
        if (stopAlways && currentPage())
            currentPage()->setRunControlsEnabled(true);
        return;
    }
    IToolRoiView *roiView = view();
    if (shownPicture) {
        if (roiView) {
            roiView->setResultShowStatus(false);
            roiView->showRoi(true, true, true);
            m_imagePage->setShowItemInfo(true);
            showTemplatePicture(m_templateUuid);
        }
        if (ToolWidget *current = currentPage())
            current->setOnceTestMode(2);
        setTestButton(false);
        ui->pushButton_test->setEnabled(true);
        if (ToolWidget *current = currentPage())
            current->setRunControlsEnabled(true);
        return;
    }
    if (roiView) {
        roiView->showRoi(true, true, true);
        roiView->setResultShowStatus(false);
        m_imagePage->setShowItemInfo(true);
        roiView->showTemplateImage();
    }
    setTestButton(false);
    ui->pushButton_test->setEnabled(true);
    if (ToolWidget *current = currentPage()) {
        current->setEditEnabled(true);
        m_config->setRunningState(0);
        current->requestTrainOnce();
    }
    if (self && m_workspace)
        m_workspace->showWaitingSpin(QString(), false);
}

void ToolEditPage::offlineStop()
{
    stopOfflineTestRun();
    ui->curImageTestRunPushButton->setEnabled(true);
    if (m_imagePage)
        m_imagePage->setThumbnailWidgetEnable(true);
    if (IToolRoiView *roiView = view())
        roiView->setResultShowStatus(true);
}

void ToolEditPage::onDisplayRunOnce()
{
    ToolWidget *page = currentPage();
    if (!m_workspace || !page)
        return;
    const QPointer<ToolEditPage> self(this);
    if (m_displayRunning) {
        if (m_workspace->stopRun(false) != 0 || !self)
            return;
    }
    if (IToolRoiView *roiView = view()) {
        roiView->showRoi(false, false, false);
        roiView->setResultShowStatus(true);
        m_imagePage->setShowItemInfo(false);
        roiView->cancelDrawRoi();
    }
    ToolWidget *current = currentPage();
    if (!current)
        return;
    if (m_displayRunning) {
        current->displayOnceTestHandler();
        QLOG_DEBUG() << "in onDisplayRunOnce";
        ui->pushButton_display->setText(tr("继续运行"));
    } else {
        current->cycleTestHandler();
        ui->pushButton_display->setText(tr("暂停查看"));
    }
    ui->pushButton_display->setIcon(QIcon(stopIcon));
    ui->pushButton_display->setEnabled(true);
    current->setEditEnabled(false);
    m_displayRunning = !m_displayRunning;
}

void ToolEditPage::on_curImageTestRunPushButton_clicked()
{
    runSingleOffline();
}

void ToolEditPage::runSingleOffline()
{
    const OfflineImageInfo image = selectedOfflineImage();
    if (image.imageId.isEmpty()) {
        QLOG_WARN() << "No offline image selected!";
        showMessage(tr("请先选中一张离线图像!"), tr("警告"));
        return;
    }
    QLOG_INFO() << "Current image test run";
    ToolWidget *page = currentPage();
    if (!page)
        return;
    if (m_workspace)
        m_workspace->showWaitingSpin(tr("运行中"), true);
    connect(page, &ToolWidget::signalOfflineOnceTestRunFinished, this, &ToolEditPage::onSingleRunFinished,
            Qt::UniqueConnection);
    // Without a result the spinner would stay for good: the run ends after the test time-out.
    delete m_singleRunTimer;
    m_singleRunTimer = new QTimer(this);
    m_singleRunTimer->setSingleShot(true);
    connect(m_singleRunTimer, &QTimer::timeout, this, [this] {
        if (m_workspace)
            m_workspace->showWaitingSpin(QString(), false);
        if (ToolWidget *current = currentPage())
            current->offline_ready = true;
        m_singleRunTimer->deleteLater();
        showMessage(tr("离线图片测试超时"));
    });
    m_singleRunTimer->start(m_testRequestTimeoutMs);
    page->current_image_only = true;
    page->setOnceTestRunning(false);
    page->runOfflineOnce(image);
}

void ToolEditPage::onSingleRunFinished()
{
    if (m_singleRunTimer && m_singleRunTimer->isActive()) {
        m_singleRunTimer->stop();
        m_singleRunTimer->deleteLater();
    }
    if (m_workspace)
        m_workspace->showWaitingSpin(QString(), false);
}

void ToolEditPage::onOfflineImageSelectedInEditMode()
{
    ToolWidget *page = currentPage();
    if (page && page->traits().testsShownPicture) {
        page->setOnceTestMode(0);
        page->onceTestHandler();
        return;
    }
    if (page)
        page->setTemplateImageShown(false);
    runSingleOffline();
}

void ToolEditPage::onTemplateImageSelectedInEditMode()
{
    if (ToolWidget *page = currentPage())
        page->setTemplateImageShown(true);
}

void ToolEditPage::slotEnterOfflineTestMode()
{
    m_isOfflineMode = true;
    for (const std::shared_ptr<ToolWidget> &page : qAsConst(m_toolPages))
        page->offline_test_mode = true;
}

void ToolEditPage::slotExitOfflineTestMode()
{
    m_isOfflineMode = false;
    for (const std::shared_ptr<ToolWidget> &page : qAsConst(m_toolPages))
        page->offline_test_mode = false;
}

void ToolEditPage::slotOfflineImageChanged(QVector<OfflineImageInfo> images)
{
    QLOG_INFO() << "Update offline image, size:" << images.size();
    ToolWidget *page = currentPage();
    if (page && page->offlineImages().size() == images.size()) {
        for (int i = 0; i < images.size(); ++i) {
            if (images.at(i).isSelected) {
                QLOG_INFO() << "Select image" << i << images.at(i).imageId;
                page->offline_image_index = i;
                break;
            }
        }
    }
    for (const std::shared_ptr<ToolWidget> &each : qAsConst(m_toolPages))
        each->setOfflineImages(images);
    m_offlineImages = images;
    m_offlineImagesGiven = true;
}

void ToolEditPage::stopOfflineTestRun()
{
    if (!m_isOfflineMode)
        return;
    ui->curImageTestRunPushButton->setEnabled(true);
    if (m_imagePage)
        m_imagePage->setThumbnailWidgetEnable(true);
    ui->pushButton_cancel->setEnabled(true);
    ui->pushButton_confirm->setEnabled(true);
    if (m_workspace)
        m_workspace->setMenuBarEnabled(true);
    if (ToolWidget *page = currentPage()) {
        QLOG_INFO() << "Stop offline test run";
        page->stopOfflineCycleTest();
    }
    // The host is the timer's context: a host deleted meanwhile drops it.
    QTimer::singleShot(m_stopSpinnerMs, this, [this] {
        if (m_workspace)
            m_workspace->showWaitingSpin(QString(), false);
    });
    if (m_workspace)
        m_workspace->showWaitingSpin(tr("停止中"), true);
}
