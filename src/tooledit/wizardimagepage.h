// What the setting wizard, its camera and output steps and the lens correction need of the image page.
#pragma once

#include "model/imagerenameformatdata.h"
#include "tooledit/templatestepworkspace.h"
#include "tooledit/toolimagepage.h"

#include <QImage>
#include <QSize>

#include <memory>

class ImagePageSignals;
class LockedImage;

// The image page as the tool and template steps see it, and the few calls of the wizard's own steps. The view is
// reached through imageView() (the tool pages' view roles); every call does nothing, and every getter answers an
// empty value, once the page is gone or when there is none. GUI thread only, except calibImageStore()'s store.
class IWizardImagePage : public IToolImagePage, public ITemplateImagePage
{
public:
    ~IWizardImagePage() override = default;

    // Both bases
    QSize imageSize() const override = 0;
    void showTemplateImage() override = 0;
    ImagePageSignals *signalSource() override = 0;

    // The picture the page shows now (a copy); null without one.
    virtual QImage currentImage() const = 0;
    // Forgets the picture of the view, without touching its ROI items.
    virtual void clearViewImage() = 0;
    virtual void hideItemInfo() = 0;
    // Shows the load-offline-image button when asked and the project model is Default.
    virtual void showLoadOfflineImageButton(bool show) = 0;
    // How the view names the pictures it saves.
    virtual void setImageRename(bool enable, int separator, const dravel::om::ImageRenameFormatDataList &parts) = 0;
    // The locked picture a lens correction run waits for: the worker reads and clears it from its own thread and
    // may go on doing so after the page is gone. Null without page.
    virtual std::shared_ptr<LockedImage> calibImageStore() const = 0;
};
