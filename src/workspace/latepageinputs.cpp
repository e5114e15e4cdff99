// What a workspace gave its setting wizard and project dialog before either was made.
#include "workspace/latepageinputs.h"

#include "workspace/projectmanager.h"
#include "workspace/settingwizard.h"

#include <QWidget>

// The flag is set before the caller makes the wizard, so a nested or later ask gets false, even
// when making it failed.
bool LatePageInputs::firstWizardAsk()
{
    if (m_wizardAsked)
        return false;
    m_wizardAsked = true;
    return true;
}

bool LatePageInputs::firstProjectManagerAsk()
{
    if (m_projectManagerAsked)
        return false;
    m_projectManagerAsked = true;
    return true;
}

// Only what was given is passed on: a wizard never told of a template state keeps its own default.
// An output string set to empty text is still handed over, since the optional then holds a value.
void LatePageInputs::handTo(ISettingWizard &wizard, bool hasTemplateImage) const
{
    if (m_templateReadyGiven)
        wizard.setTemplateReady(hasTemplateImage);
    if (m_locked)
        wizard.widget()->setEnabled(false);
    if (m_wizardRefreshMissed)
        wizard.refreshPage();
    if (m_outputString)
        wizard.slotOutputString(*m_outputString);
}

void LatePageInputs::handTo(IProjectManager &projects) const
{
    if (m_projectContentEnabled)
        projects.setContentEnabled(*m_projectContentEnabled);
    if (m_projectListLoaded)
        projects.initData();
}
