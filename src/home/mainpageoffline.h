// The home page's offline test: its two title bars, the mode the image page reports, and the offline images.
#pragma once

#include "model/offlineimageinfo.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class DeviceWorkspace;
class MainPage;
class OfflineTestHistoryTitleWidget;
class OfflineTestTitleWidget;
class SchemeRunManager;

namespace Ui {
class MainPage;
}

// The title bars are the page's children; the slots are reached by name from the image page. GUI thread.
class MainPageOffline : public QObject
{
    Q_OBJECT
public:
    MainPageOffline(MainPage &page, Ui::MainPage &ui, SchemeRunManager &runManager,
                    const QPointer<DeviceWorkspace> &workspace);

    bool isOfflineMode() const { return m_offlineMode; }
    bool isCycleRunning() const { return m_cycleRunning; }
    void setCycleRunning(bool running) { m_cycleRunning = running; }
    const QVector<OfflineImageInfo> &images() const { return m_images; }
    OfflineTestTitleWidget *testTitle() const { return m_testTitle; }
    // The history face, in place of the project face.
    void showHistory();

public Q_SLOTS:
    void onImagePageEnteredOfflineMode();
    void onImagePageLeftOfflineMode();
    void onOfflineImagesChanged(QVector<OfflineImageInfo> images);

private:
    // Back to the project face; the page leaves offline mode.
    void returnToProject(bool offerHistory);

    MainPage &m_page;
    Ui::MainPage &ui;
    SchemeRunManager &m_runManager;
    const QPointer<DeviceWorkspace> &m_workspace;
    OfflineTestTitleWidget *m_testTitle = nullptr;
    OfflineTestHistoryTitleWidget *m_historyTitle = nullptr;
    bool m_offlineMode = false;
    bool m_cycleRunning = false;
    QVector<OfflineImageInfo> m_images;
};
