// What the workspace needs of the project management dialog.
#pragma once

class DeviceWorkspace;
class QDialog;

class IProjectManager
{
public:
    virtual ~IProjectManager() = default;
    // The dialog, a child of the workspace; the workspace places it and runs it modally.
    virtual QDialog *dialog() = 0;
    virtual void setEquipment(DeviceWorkspace *workspace) = 0;
    // Rebuilds the project list and the count label.
    virtual void updateData() = 0;
    // Makes the list's rows from the model's projects and free slots, as when a configuration has been read; the
    // workspace calls it on a dialog made after that.
    virtual void initData() = 0;
    virtual void setContentEnabled(bool enabled) = 0;
    // Check the project limit, then open the import dialog or start a new project.
    virtual void importProjects() = 0;
    virtual void newProject() = 0;
};
