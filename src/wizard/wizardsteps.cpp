// The makers of the wizard's camera and output steps.
#include "wizard/wizardsteps.h"

#include "wizard/camerasettingpage.h"
#include "wizard/outputstep.h"

namespace {

// Keeps one replaceable maker for each of the two steps and falls back to the built-in pages. The
// setters store a maker in a function-local static, made on first use, and the create functions
// read it at each call. A step made earlier is therefore not affected by a later setter.
WizardStepFactory::CameraCreator &cameraCreator()
{
    static WizardStepFactory::CameraCreator creator;
    return creator;
}

WizardStepFactory::OutputCreator &outputCreator()
{
    static WizardStepFactory::OutputCreator creator;
    return creator;
}

} // namespace

void WizardStepFactory::setCameraCreator(CameraCreator creator)
{
    cameraCreator() = std::move(creator);
}

void WizardStepFactory::setOutputCreator(OutputCreator creator)
{
    outputCreator() = std::move(creator);
}

ICameraStep *WizardStepFactory::createCamera(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                             IWizardImagePage *imagePage, QWidget *parent)
{
    if (cameraCreator()) {
        // The maker gets copies of the shared pointers, because a null result falls through to the
        // built-in page, which still needs them. Only that last use may move them.
        if (ICameraStep *step = cameraCreator()(config, hub, imagePage, parent))
            return step;
    }
    return new CameraSettingPage(std::move(config), std::move(hub), imagePage, parent);
}

IOutputStep *WizardStepFactory::createOutput(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                             IWizardImagePage *imagePage, QWidget *parent)
{
    if (outputCreator()) {
        if (IOutputStep *step = outputCreator()(config, hub, imagePage, parent))
            return step;
    }
    return new OutputStep(std::move(config), std::move(hub), imagePage, parent);
}
