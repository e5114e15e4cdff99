// What the tool edit host needs of its device workspace, and the adapter that takes it from a DeviceWorkspace.
#include "tooledit/tooleditworkspace.h"

#include "widgets/toastlevel.h"
#include "workspace/deviceworkspace.h"

// Forwards the host's requests to a device workspace that it does not own and that may be
// destroyed first. The guarded pointer turns null at that moment, and each forwarding call tests
// it: actions are then skipped, while queries return a fixed fallback.
EquipmentToolEditWorkspace::EquipmentToolEditWorkspace(DeviceWorkspace *workspace)
    : m_workspace(workspace)
{ }

QWidget *EquipmentToolEditWorkspace::messageParent()
{
    // Null once the workspace is gone, which Qt accepts as the parent of a top-level message box.
    return m_workspace;
}

void EquipmentToolEditWorkspace::showToast(const ToastText &text)
{
    if (m_workspace)
        m_workspace->showToast(ToastLevel(0), text, 3000);
}

void EquipmentToolEditWorkspace::showWarningToast(const ToastText &text, int timeoutMs)
{
    if (m_workspace)
        m_workspace->showToast(ToastLevels::Warning, text, timeoutMs);
}

void EquipmentToolEditWorkspace::updateCodePass(const QString &toolUuid, const CodePassCondition &codePass)
{
    if (m_workspace)
        m_workspace->updateCodePass(toolUuid, codePass);
}

void EquipmentToolEditWorkspace::showWaitingSpin(const QString &text, bool show)
{
    if (m_workspace)
        m_workspace->showWaitingSpin(text, show);
}

int EquipmentToolEditWorkspace::stopRun(bool quiet)
{
    // The fallback equals the timed-out result, so a caller does not mistake a vanished workspace
    // for an answered stop.
    return m_workspace ? m_workspace->stopRequest(quiet) : -1;
}

void EquipmentToolEditWorkspace::setMenuBarEnabled(bool enabled)
{
    if (m_workspace)
        m_workspace->setMenuBarEnabled(enabled);
}

int EquipmentToolEditWorkspace::setLightValue(bool on)
{
    return m_workspace ? m_workspace->setLightValue(on) : -1;
}

void EquipmentToolEditWorkspace::enterTemplateStep()
{
    if (m_workspace)
        m_workspace->enterTemplateStep();
}

void EquipmentToolEditWorkspace::showMainPage()
{
    if (m_workspace)
        m_workspace->showMainPage();
}

void EquipmentToolEditWorkspace::resetImageView()
{
    if (m_workspace)
        m_workspace->resetImageView();
}

int EquipmentToolEditWorkspace::deviceModel() const
{
    // The fallback 0 differs from the MZA's 4, so MZA handling is not chosen without a workspace.
    return m_workspace ? m_workspace->deviceModel() : 0;
}

void EquipmentToolEditWorkspace::saveCurrentProjectConfig()
{
    if (m_workspace)
        m_workspace->slotSaveCurrentProjectConfig();
}
