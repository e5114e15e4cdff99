// The output step that shows nothing and keeps the working project's records, and the step makers' table.
#include "wizard/plainsteps.h"

#include "model/configdata.h"
#include "wizard/camerasettingpage.h"

namespace {

// The static inside the function is built on first use, so a creator can be installed during
// another file's static initialisation. Returning a reference lets the setter assign to the same
// object that the factory calls.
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

PlainOutputStep::PlainOutputStep(std::shared_ptr<ConfigData> config, QWidget *parent)
    : ISettingPage(parent)
    , m_config(std::move(config))
{ }

// Gives back the working project's own record, so a caller that stores the result in that project
// changes nothing.
void PlainOutputStep::collectIoSettings(HardWareData &hardware)
{
    hardware = m_config->currentProjectConfig().HardWare;
}

const XStruct::CalibrationConfig &PlainOutputStep::calibrationConfig() const
{
    return m_config->currentProjectConfig().Calibration;
}

void WizardStepFactory::setCameraCreator(CameraCreator creator)
{
    cameraCreator() = std::move(creator);
}

void WizardStepFactory::setOutputCreator(OutputCreator creator)
{
    outputCreator() = std::move(creator);
}

ICameraStep *WizardStepFactory::createCamera(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                             FormImage *imagePage, QWidget *parent)
{
    // The creator gets copies of both pointers: when it returns null, the built-in page below
    // still needs them.
    if (cameraCreator()) {
        if (ICameraStep *step = cameraCreator()(config, hub, imagePage, parent))
            return step;
    }
    return new CameraSettingPage(std::move(config), std::move(hub), imagePage, parent);
}

IOutputStep *WizardStepFactory::createOutput(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                             FormImage *imagePage, QWidget *parent)
{
    if (outputCreator()) {
        // Here hub can be moved, because the fallback step takes only config.
        if (IOutputStep *step = outputCreator()(config, std::move(hub), imagePage, parent))
            return step;
    }
    return new PlainOutputStep(std::move(config), parent);
}
