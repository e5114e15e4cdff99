// Saving the pictures of the image page once or continuously, and the disk checks around it.
#pragma once

#include "widgets/toastlevel.h"
#include "widgets/toasttext.h"

#include <QImage>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <functional>

namespace Ui {
class FormImage;
}

class ConfigData;
class FormImage;
class QLabel;
class QTimer;
class RoiGraphicsView;

// A run counts results: a result is saved once all of its files are written. The page's save
// buttons, its save-finished slot and its disk check forward here. GUI thread only.
class ImagePageSaving
{
public:
    using Toast = std::function<void(ToastLevel, const ToastText &, int)>;

    // toast: a message through the workspace; placeOverlays: lays the page's read-outs out again.
    ImagePageSaving(FormImage &page, Ui::FormImage &ui, RoiGraphicsView &view, ConfigData &config, Toast toast,
                    std::function<void()> placeOverlays);

    // The label with the count of a continuous save, hidden until one runs.
    void createCountLabel();
    // Puts the count label under the continuous-save button.
    void placeCountLabel();
    void retranslate();

    // Free space of the save folder's storage in whole GiB; 0 when it cannot be read.
    qint64 freeSpaceGiB();
    // Warns when a tenth or less of the save folder's storage is left.
    void checkDiskSpace();
    void saveOnce();
    // Starts a continuous save, or ends the one that runs.
    void toggleContinuousSave();
    void startAutoContinuousSave();
    // Ends a running continuous save; false when none runs.
    bool stopContinuousSave();
    // Asks the view to save the received picture while a continuous save waits for results.
    void saveOnArrival(const QImage &picture, const QJsonObject &content);
    // One file of request index was written, or a write failed.
    void fileWritten(int index, bool success);

    // The type of the result on show: NG while a kept NG is shown.
    void setShownResultType(int type) { m_shownResultType = type; }
    bool isSaving() const;
    int savedCount() const { return m_saveCount; }
    int target() const { return m_saveTarget; }

private:
    // One timed save of the picture on show, when SaveType lets its result through.
    void timedSave();
    void endSaveMessage(bool success);
    void setSavingProperty(bool saving);
    void stopTimers();
    void showDiskFull();

    FormImage &m_page;
    Ui::FormImage &ui;
    RoiGraphicsView &m_view;
    ConfigData &m_config;
    Toast m_toast;
    std::function<void()> m_placeOverlays;

    QLabel *m_countLabel = nullptr;
    QTimer *m_labelHideTimer = nullptr;
    QTimer *m_timedSaveTimer = nullptr;
    QTimer *m_diskCheckTimer = nullptr;
    QString m_saveFolder;
    bool m_timeEnable = false;
    int m_interval = 1000;
    bool m_countEnable = false;
    int m_countSetting = 100;
    int m_saveTarget = 0; // results the running save waits for; 0 when none runs
    int m_saveRequested = 0;
    int m_saveCount = 0;
    int m_filesPerResult = 2;
    QMap<int, int> m_filesWritten; // request index -> files written so far
    int m_shownResultType = 0;
};
