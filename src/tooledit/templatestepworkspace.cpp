// The adapter that gives the template step the program's workspace.
#include "tooledit/templatestepworkspace.h"

#include "workspace/deviceworkspace.h"

// Forwards each call of the template step to a DeviceWorkspace held through a QPointer, which
// turns null by itself when that object is destroyed. Calls without a result are then dropped,
// while the others return a fixed answer: a null parent, 1280 x 800, false or -1. The adapter does
// not own the workspace.
EquipmentTemplateStepWorkspace::EquipmentTemplateStepWorkspace(DeviceWorkspace *workspace)
    : m_workspace(workspace)
{ }

QWidget *EquipmentTemplateStepWorkspace::messageParent()
{
    return m_workspace;
}

QSize EquipmentTemplateStepWorkspace::imageSize() const
{
    return m_workspace ? m_workspace->imageSize() : QSize(1280, 800);
}

bool EquipmentTemplateStepWorkspace::hasTemplateImage() const
{
    return m_workspace && m_workspace->hasTemplateImage();
}

void EquipmentTemplateStepWorkspace::setHasTemplateImage(bool ready)
{
    if (m_workspace)
        m_workspace->setHasTemplateImage(ready);
}

void EquipmentTemplateStepWorkspace::showWaitingSpin(const QString &text, bool show)
{
    if (m_workspace)
        m_workspace->showWaitingSpin(text, show);
}

int EquipmentTemplateStepWorkspace::stopRun(bool quiet)
{
    // The interface also uses -1 for a timeout, so a caller cannot tell a workspace that is gone
    // from a sensor that did not answer.
    return m_workspace ? m_workspace->stopRequest(quiet) : -1;
}

int EquipmentTemplateStepWorkspace::requestImageCapture()
{
    return m_workspace ? m_workspace->requestImageCapture() : -1;
}

void EquipmentTemplateStepWorkspace::editToolData(const XStruct::ToolData &tool)
{
    if (m_workspace)
        m_workspace->editToolData(tool);
}

void EquipmentTemplateStepWorkspace::addTool(int toolType)
{
    if (m_workspace)
        m_workspace->addTool(toolType);
}

void EquipmentTemplateStepWorkspace::showUnableWarning()
{
    if (m_workspace)
        m_workspace->slotBtnUnableWarning();
}
