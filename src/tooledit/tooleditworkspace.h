// What the tool edit host needs of its device workspace, and the adapter that takes it from a DeviceWorkspace.
#pragma once

#include "model/codepasscondition.h"
#include "widgets/toasttext.h"

#include <QPointer>
#include <QString>

class DeviceWorkspace;
class QWidget;

// Every operation runs in the GUI thread.
class IToolEditWorkspace
{
public:
    virtual ~IToolEditWorkspace() = default;
    // The parent of the host's message boxes.
    virtual QWidget *messageParent() = 0;
    virtual void showToast(const ToastText &text) = 0;
    // A warning toast shown for timeoutMs.
    virtual void showWarningToast(const ToastText &text, int timeoutMs) = 0;
    // Files what a code reading tool's card on the main page says it passes on, under the tool's uuid.
    virtual void updateCodePass(const QString &toolUuid, const CodePassCondition &codePass) = 0;
    virtual void showWaitingSpin(const QString &text, bool show) = 0;
    // "StopRun" for the current project: 0 answered, -1 timed out (quiet shows no spinner and no box).
    virtual int stopRun(bool quiet) = 0;
    virtual void setMenuBarEnabled(bool enabled) = 0;
    virtual int setLightValue(bool on) = 0;
    virtual void enterTemplateStep() = 0;
    virtual void showMainPage() = 0;
    virtual void resetImageView() = 0;
    // XEnum::DeviceModel of the sensor (MZA is 4).
    virtual int deviceModel() const = 0;
    virtual void saveCurrentProjectConfig() = 0;
};

// The workspace of the program; every call does nothing once the workspace is gone.
class EquipmentToolEditWorkspace : public IToolEditWorkspace
{
public:
    explicit EquipmentToolEditWorkspace(DeviceWorkspace *workspace);

    QWidget *messageParent() override;
    void showToast(const ToastText &text) override;
    void showWarningToast(const ToastText &text, int timeoutMs) override;
    void updateCodePass(const QString &toolUuid, const CodePassCondition &codePass) override;
    void showWaitingSpin(const QString &text, bool show) override;
    int stopRun(bool quiet) override;
    void setMenuBarEnabled(bool enabled) override;
    int setLightValue(bool on) override;
    void enterTemplateStep() override;
    void showMainPage() override;
    void resetImageView() override;
    int deviceModel() const override;
    void saveCurrentProjectConfig() override;

private:
    QPointer<DeviceWorkspace> m_workspace;
};
