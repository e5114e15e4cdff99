// The image page's and its view's signals as the tool and template hosts receive them, on one typed object.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRgb>
#include <QWidget>

// The image page's side owns it and relays its own signals into it; the hosts connect to it with typed
// connections. signalUpdateSample runs the other way: a host emits it and the view's side relays it on.
class ImagePageSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The view's widget, which dialogs of the hosts are placed by; null when there is none.
    void setViewWidget(QWidget *view) { m_viewWidget = view; }
    QWidget *viewWidget() const { return m_viewWidget; }

Q_SIGNALS:
    // The view's ROI items changed.
    void signalRoiDataChanged();
    // A colour was picked in the view; add: added to the colour set, else removed.
    void signalColorPicked(QRgb rgb, bool add);
    // The view finished reading characters or classes from the picture.
    void signalDetectFinished();
    // A result drawn in the view carried the crop of a sample (its "CropJsonObject").
    void signalCropImage(QJsonObject crop);
    // The user added a multi-class item to the view or deleted one.
    void signalMultiClsCountChanged();
    // Asks the view to take the edited sample again.
    void signalUpdateSample();
    // An offline picture or the template tile was picked while a tool is edited.
    void signalOfflineImageSelectedInEditMode();
    void signalTemplateimageSelectedInEditMode();
    // The image page took in parsed result or picture data from the device.
    void signalGetResult();
    // The template tile asks to replace the template picture.
    void signalSwitchTemplateImageRequest(QPixmap picture);

private:
    QPointer<QWidget> m_viewWidget;
};
