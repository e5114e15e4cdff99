// The home page's offline test: its title bars, the image page's mode and the offline images.
#include "home/mainpageoffline.h"

#include "core/logger.h"
#include "home/mainpage.h"
#include "home/offlinetesttitlewidgets.h"
#include "home/schemerunmanager.h"
#include "ui_mainpage.h"
#include "workspace/deviceworkspace.h"

// Switches the home page between its project, offline test and offline history faces by showing
// one widget and hiding the other two. The image page's slots set and clear the offline flag,
// while the title bars' return signals lead to returnToProject(), which restores the project face
// and emits the exit signal without touching that flag itself.
MainPageOffline::MainPageOffline(MainPage &page, Ui::MainPage &ui, SchemeRunManager &runManager,
                                 const QPointer<DeviceWorkspace> &workspace)
    : QObject(&page)
    , m_page(page)
    , ui(ui)
    , m_runManager(runManager)
    , m_workspace(workspace)
    , m_testTitle(new OfflineTestTitleWidget(&page))
    , m_historyTitle(new OfflineTestHistoryTitleWidget(&page))
{
    // Adding a bar to the layout makes it a child of the widget that owns the layout, so hiding
    // that widget hides its bar too. Both widgets need a layout from the form.
    ui.offlineTestWidget->layout()->addWidget(m_testTitle);
    ui.offlineTestHistoryWidget->layout()->addWidget(m_historyTitle);
    ui.offlineTestWidget->hide();
    ui.offlineTestHistoryWidget->hide();
    connect(m_testTitle, &OfflineTestTitleWidget::signalReturnToMainPage, this, [this] { returnToProject(true); });
    connect(m_historyTitle, &OfflineTestHistoryTitleWidget::signalReturnToMainPage, this,
            [this] { returnToProject(false); });
}

void MainPageOffline::onImagePageEnteredOfflineMode()
{
    ui.widget_scheme->hide();
    ui.offlineTestHistoryWidget->hide();
    ui.offlineTestWidget->show();
    // Set before the run manager and workspace are told, so isOfflineMode() is already true while
    // they switch; on leaving, it is cleared after the run manager has switched back.
    m_offlineMode = true;
    m_runManager.slotEnterOfflineTestMode();
    if (m_workspace)
        m_workspace->slotEnterOfflineTestMode();
    ui.pushButton_edit_project->hide();
}

void MainPageOffline::onImagePageLeftOfflineMode()
{
    m_runManager.slotExitOfflineTestMode();
    ui.pushButton_edit_project->show();
    m_offlineMode = false;
}

void MainPageOffline::onOfflineImagesChanged(QVector<OfflineImageInfo> images)
{
    m_images = std::move(images);
    // Reads the member, since the parameter has been moved from.
    QLOG_INFO() << "Offline image changed, size:" << m_images.size();
}

void MainPageOffline::returnToProject(bool offerHistory)
{
    ui.widget_scheme->show();
    ui.offlineTestWidget->hide();
    ui.offlineTestHistoryWidget->hide();
    // An empty image list hides the history button, one image is enough to show it; coming back
    // from the history leaves the button as it was.
    if (offerHistory)
        ui.offlineTestHistorypushButton->setVisible(!m_images.isEmpty());
    Q_EMIT m_page.signalExitOfflineTestMode();
}

void MainPageOffline::showHistory()
{
    ui.widget_scheme->hide();
    ui.offlineTestWidget->hide();
    ui.offlineTestHistoryWidget->show();
    Q_EMIT m_page.signalEnterOfflineTestMode();
}
