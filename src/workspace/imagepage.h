// What the workspace needs of the image and result page.
#pragma once

#include "model/runstatistics.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class DeviceWorkspace;
class IRoiView;
class QWidget;

class IImagePage
{
public:
    virtual ~IImagePage() = default;
    // The page's widget; the workspace lays it out and deletes it at teardown.
    virtual QWidget *widget() = 0;
    // The page's view, null until created.
    virtual IRoiView *imageView() = 0;
    // Stores the workspace and connects the page's signals to it: signalSaveProjectConfig to
    // DeviceWorkspace::slotSaveCurrentProjectConfig, signalShowToast to DeviceWorkspace::showToast,
    // signalShowToastWithClose to DeviceWorkspace::showToastWithClose, signalLock to DeviceWorkspace::slotLock,
    // signalImagePreview to DeviceWorkspace::slotImagePreview, signalShowWattingSpin to
    // DeviceWorkspace::slotShowWaittingSpin, signalUpdateImageSavingState to DeviceWorkspace::slotUpdateImageSaving and
    // signalBeginSaveImage to DeviceWorkspace::slotClearImagesOutOfDate.
    virtual void setEquipment(DeviceWorkspace *workspace) = 0;
    // Stores and shows the run state: 1 when the link is lost, 0 when the configuration is back.
    virtual void slotChangeRunStatus(int runStatus) = 0;
    // Shows the load-offline-image button when asked and the project model is Default.
    virtual void showLoadOfflineImageButton(bool show) = 0;
    virtual void clearResultLabels() = 0;
    // A result is arriving whose labels replace the shown ones; clears them by default.
    virtual void clearResultLabelsForNextResult() { clearResultLabels(); }
    virtual void clearResultDisplay(bool keepView) = 0;
    virtual void resetDisplay() = 0;
    virtual void exitToolEditMode() = 0;
    // Shows the timing labels of one result.
    virtual void setTimeCost(const ToolCost &cost) = 0;
    virtual void hideItemInfo() = 0;
    virtual void setShowItemInfo(bool show) = 0;
    virtual void hideGrayHistogram() = 0;
    // True when the view holds a ROI to run (a search region).
    virtual bool checkRoiInfo() = 0;
    // True while a continuous image save runs.
    virtual bool isSaving() = 0;
    // The text of the device label.
    virtual void setDeviceNameAndIp(const QString &text) = 0;
    // Hides the preview buttons, or shows them and reports the preview as off (signalImagePreview(false)).
    virtual void slotHideImagePreviewBtn(bool hide) = 0;
    // A parsed result of the result parser.
    virtual void slotGetParsedData(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                                   bool projectResult)
        = 0;
    virtual void slotSetCalibImage(QImage image) = 0;
    virtual void slotCurrentRunImageID(QString imageId) = 0;
};
