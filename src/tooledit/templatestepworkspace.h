// What the template step needs of its device workspace and image page, and the adapter that takes a DeviceWorkspace.
#pragma once

#include "model/tooldata.h"

#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

class DeviceWorkspace;
class ImagePageSignals;
class QObject;
class QWidget;

// Every operation runs in the GUI thread.
class ITemplateStepWorkspace
{
public:
    virtual ~ITemplateStepWorkspace() = default;
    // The parent of the step's message boxes.
    virtual QWidget *messageParent() = 0;
    // The device image size; 1280 x 800 when the device reports none.
    virtual QSize imageSize() const = 0;
    virtual bool hasTemplateImage() const = 0;
    virtual void setHasTemplateImage(bool ready) = 0;
    virtual void showWaitingSpin(const QString &text, bool show) = 0;
    // "StopRun" for the current project: 0 answered, -1 timed out (quiet shows no spinner and no box).
    virtual int stopRun(bool quiet) = 0;
    virtual int requestImageCapture() = 0;
    // Opens the tool in the wizard's tool step.
    virtual void editToolData(const XStruct::ToolData &tool) = 0;
    // Opens the wizard's tool step with a new tool of that type.
    virtual void addTool(int toolType) = 0;
    // The warning that the step needs a template picture first.
    virtual void showUnableWarning() = 0;
};

// The image page as the template step drives it.
class ITemplateImagePage
{
public:
    virtual ~ITemplateImagePage() = default;
    virtual QSize imageSize() const = 0;
    // The Base64 raw picture that came with the image shown last.
    virtual QString currentImageData() const = 0;
    // False when the page has no image view; the two view calls below then do nothing.
    virtual bool hasImageView() const = 0;
    virtual void setResultShowStatus(bool show) = 0;
    // The view shows the current template's picture.
    virtual void showTemplateImage() = 0;
    // The page's template tile shows the thumbnail; a null pixmap clears it.
    virtual void templateImageConfigured(const QPixmap &pixmap) = 0;
    virtual void templateImageDeleted() = 0;
    // The relay of the page's signalSwitchTemplateImageRequest(QPixmap); null when there is none.
    virtual ImagePageSignals *signalSource() = 0;
};

// The workspace of the program; every call does nothing once the workspace is gone.
class EquipmentTemplateStepWorkspace : public ITemplateStepWorkspace
{
public:
    explicit EquipmentTemplateStepWorkspace(DeviceWorkspace *workspace);

    QWidget *messageParent() override;
    QSize imageSize() const override;
    bool hasTemplateImage() const override;
    void setHasTemplateImage(bool ready) override;
    void showWaitingSpin(const QString &text, bool show) override;
    int stopRun(bool quiet) override;
    int requestImageCapture() override;
    void editToolData(const XStruct::ToolData &tool) override;
    void addTool(int toolType) override;
    void showUnableWarning() override;

private:
    QPointer<DeviceWorkspace> m_workspace;
};
