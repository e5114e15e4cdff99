// The tool edit host's workspace for tests: records what the host asks and stops the sensor over the link.
#pragma once

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "model/configdata.h"
#include "tooledit/tooleditworkspace.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>

namespace kavrin::test {

// The workspace's part: records what the host asks and stops the sensor over the link as the workspace does.
class RecordingWorkspace : public IToolEditWorkspace
{
public:
    RecordingWorkspace(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link)
        : m_config(std::move(config))
        , m_link(std::move(link))
    { }
    QWidget *messageParent() override { return nullptr; }
    void showToast(const ToastText &text) override { calls << "toast:" + text.text(); }
    void showWarningToast(const ToastText &text, int timeoutMs) override
    {
        calls << QStringLiteral("warning(%1,%2)").arg(text.text()).arg(timeoutMs);
    }
    // A code reading tool's pass condition as "tip(uuid,found)" or "tip(uuid,low-high)".
    void updateCodePass(const QString &toolUuid, const CodePassCondition &pass) override
    {
        calls << (pass.mode == CodePassCondition::CountInRange
                      ? QStringLiteral("tip(%1,%2-%3)").arg(toolUuid).arg(pass.low).arg(pass.high)
                      : QStringLiteral("tip(%1,found)").arg(toolUuid));
    }
    void showWaitingSpin(const QString &text, bool show) override
    {
        calls << QStringLiteral("spin(%1,%2)").arg(text).arg(show);
        spinning = show;
    }
    int stopRun(bool quiet) override
    {
        calls << QStringLiteral("stopRun(%1)").arg(quiet);
        return NetworkAccess::instance()->syncRequest(
            m_link, { "ProjectUuid", { "StopRun" } }, stopTimeoutMs,
            [this] {
                m_link->slotControlToCommuniManager(m_config->makeRequestEnvelope(
                    QJsonObject { { "ProjectUuid", m_config->getCurrentProjectUuid() } }, "StopRun"));
            },
            [](const QJsonObject &) {}, [] {}, [] {});
    }
    void setMenuBarEnabled(bool enabled) override { calls << QStringLiteral("menuBar(%1)").arg(enabled); }
    int setLightValue(bool on) override
    {
        calls << QStringLiteral("light(%1)").arg(on);
        return 0;
    }
    void enterTemplateStep() override { calls << "enterTemplateStep"; }
    void showMainPage() override { calls << "showMainPage"; }
    void resetImageView() override { calls << "resetImageView"; }
    int deviceModel() const override { return model; }
    void saveCurrentProjectConfig() override { calls << "saveCurrentProjectConfig"; }

    QStringList calls;
    bool spinning = false;
    int model = 0;
    int stopTimeoutMs = 1500;

private:
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
};

} // namespace kavrin::test
