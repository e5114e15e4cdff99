// Tool edit host: the test button, the pause view and the offline mode and images.
#include "tooledit/tooleditpage.h"

#include "ui_tooleditpage.h"

#include "core/logger.h"
#include "tooledit/tooleditrunwatch.h"
#include "tooledit/tooledittestbutton.h"
#include "tooledit/tooleditworkspace.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolwidget.h"

#include <QTimer>

namespace {

// Turns the host's button clicks and picture selections into calls on the test button, the open
// page and the workspace. A click on the test button is checked first and then starts or stops a
// run by m_testStopped. The pause button flips m_displayRunning, which a click on the test button
// sets to true again. Offline mode and the offline pictures are handed to every page, and the host
// keeps its own copy of the pictures for when no page is open.
const QString stopIcon = QStringLiteral(":/image/resources/image/icon_stop_default.png");

} // namespace

// With no picture marked as selected the default record comes back, and runSingleOffline() takes
// its empty imageId as nothing selected.
OfflineImageInfo ToolEditPage::selectedOfflineImage() const
{
    // Every page holds the pictures the host was last given.
    ToolWidget *page = currentPage();
    const QVector<OfflineImageInfo> images
        = page ? page->offlineImages() : m_offlineImages.value_or(QVector<OfflineImageInfo>());
    for (const OfflineImageInfo &image : images) {
        if (image.isSelected)
            return image;
    }
    return OfflineImageInfo();
}

void ToolEditPage::onTestRun()
{
    QLOG_DEBUG() << "onTestRun";
    // From here on the pause view counts as showing, so the next onDisplayRunOnce() pauses it
    // rather than resuming.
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
    // A report still awaited for the pause view's last order must not reach the run that is
    // started or stopped now.
    m_pauseViewWatch->stop();
    if (m_testStopped)
        m_testButton->start();
    else
        m_testButton->stop();
}

// Pauses or resumes the view of a running test. With m_displayRunning true it stops the run, sends
// one display test and ends with false and the text for resuming; with false it sends the cycle
// test and ends with true.
void ToolEditPage::onDisplayRunOnce()
{
    ToolWidget *page = currentPage();
    if (!m_workspace || !page)
        return;
    const QPointer<ToolEditPage> self(this);
    if (m_displayRunning) {
        // A stop that fails leaves the flag, the text and the page as they were, so another click
        // tries again. The host may be gone when the call returns, hence the look at self.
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
    // What the button sends now is not waited for: a refusal or a lost link is shown, and a cycle that does not run
    // again leaves the view paused.
    const bool resuming = !m_displayRunning;
    const QString order = current->testOrder(resuming ? TestKind::Cycle : TestKind::Display).order;
    m_pauseViewWatch->stop();
    if (!order.isEmpty()) {
        // Armed before the handlers below send, so that even an early refusal is caught. Only a
        // failed resume has something to take back: the flag has turned true by then, and the
        // button must offer resuming again.
        m_pauseViewWatch->start({ order }, [this, resuming](const QString &reason) {
            showMessage(reason);
            if (resuming && m_displayRunning) {
                m_displayRunning = false;
                showDisplayText();
            }
        });
    }
    if (m_displayRunning) {
        current->displayOnceTestHandler();
        QLOG_DEBUG() << "in onDisplayRunOnce";
    } else {
        current->cycleTestHandler();
    }
    m_displayRunning = !m_displayRunning;
    showDisplayText();
    ui->pushButton_display->setIcon(QIcon(stopIcon));
    ui->pushButton_display->setEnabled(true);
    current->setEditEnabled(false);
}

void ToolEditPage::showDisplayText()
{
    ui->pushButton_display->setText(m_displayRunning ? tr("暂停查看") : tr("继续运行"));
}

void ToolEditPage::on_curImageTestRunPushButton_clicked()
{
    m_testButton->runSingleOffline();
}

void ToolEditPage::onSingleRunFinished()
{
    m_testButton->singleRunFinished();
}

// Called before every single run, often for the same page; without UniqueConnection a second run
// would get onSingleRunFinished() twice for one signal.
void ToolEditPage::watchSingleRun(ToolWidget *page)
{
    connect(page, &ToolWidget::signalOfflineOnceTestRunFinished, this, &ToolEditPage::onSingleRunFinished,
            Qt::UniqueConnection);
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
    m_testButton->runSingleOffline();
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
    // Must come before setOfflineImages() replaces the page's list: the index is taken over only
    // when both lists have the same size. With 5 pictures in each and the third selected,
    // offline_image_index becomes 2.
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
    QTimer::singleShot(m_testWait.stopSpinnerMs, this, [this] {
        if (m_workspace)
            m_workspace->showWaitingSpin(QString(), false);
    });
    // The spinner waits for no answer: it goes when the timer fires. The timer needs the event
    // loop, so even a very short time cannot hide the spinner before it is shown here.
    if (m_workspace)
        m_workspace->showWaitingSpin(tr("停止中"), true);
}
