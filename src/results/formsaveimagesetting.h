// The image saving settings dialog: where and how pictures are saved, continuous saving, the
// preview of saved pictures page by page, and the periodic removal of old ones.
#pragma once

#include "imageview/jobcounter.h"
#include "widgets/qframelessdialog.h"
#include "workspace/settingsdialogs.h"

#include <QStringList>

namespace Ui {
class FormSaveImageSetting;
}

class PageControl;
class QButtonGroup;
class QTimer;
class WaitingSpinnerWidget;

// One per workspace, kept for its lifetime. The settings live in CommonData; the dialog edits and
// stores them. GUI thread, except the removal task, which runs in the global pool.
class FormSaveImageSetting : public QFramelessDialog, public ISaveImageSettings
{
    Q_OBJECT
public:
    static constexpr int PageSize = 12;

    explicit FormSaveImageSetting(QWidget *parent = nullptr);
    ~FormSaveImageSetting() override;

    // --- ISaveImageSettings ---------------------------------------------------------------------
    QDialog *dialog() override { return this; }
    void setSettingsEnabled(bool enabled) override;
    void refreshPreviewLater() override;

    QStringList previewFiles() const { return m_previewFiles; }
    PageControl *pageControl() const { return m_pageControl; }
    QTimer *clearingTimer() const { return m_clearingTimer; }
    // Starts the removal of out-of-date pictures in the pool with the chosen period.
    void clearImagesOutOfDate();

public Q_SLOTS:
    void slotUpdateImageSaving() override;
    void slotClearImagesOutOfDate() override;
    void on_pushButton_savePicSetting_clicked();
    void on_pushButton_locationPicPreview_clicked();

Q_SIGNALS:
    void signalSettingIsChanged();
    void signalOutOfDataImageCleared();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fillWidgets();
    // Shows one of the two pages, marks its button and fits the dialog's height to it.
    void showSettingsPage(QWidget *page);
    void fitToShownPage();
    void setupPeriodClearing();
    void connectWidgets();
    void setTips();
    void storeBasicSettings(bool withPictureType, bool withAutoSave);
    void reloadPreview();
    // Collects the preview files; false when the preview folder does not exist.
    bool collectPreviewFiles();
    void showPage(int page);
    void clearPreviewList();
    void closeIfComplete();
    void browse();
    void showLoading(const QString &text);
    void hideLoading();
    void showWorkspaceSpinner(const QString &text, bool show);
    void onPeriodSwitchClicked(bool checked);

    Ui::FormSaveImageSetting *ui = nullptr;
    PageControl *m_pageControl = nullptr;
    QButtonGroup *m_timeGroup = nullptr;
    QButtonGroup *m_countGroup = nullptr;
    int m_currentPage = 1;
    QString m_previewFolder;
    QStringList m_previewFiles;
    bool m_imageSavingUpdated = false;
    QWidget *m_loadingMask = nullptr;
    WaitingSpinnerWidget *m_loadingSpinner = nullptr;
    QTimer *m_clearingTimer = nullptr;
    QTimer *m_previewTimer = nullptr;
    JobCounter m_removals; // removal jobs still running in the pool
};
