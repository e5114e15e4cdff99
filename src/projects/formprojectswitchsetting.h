// Form of one project's switch settings: switching by IO input line or by a communication string.
#pragma once

#include "model/projectindex.h"
#include "widgets/qframelessdialog.h"

#include <memory>

class ConfigData;

namespace Ui {
class FormProjectSwitchSetting;
}

class FormProjectSwitchSetting : public QFramelessDialog
{
    Q_OBJECT
public:
    FormProjectSwitchSetting(std::shared_ptr<ConfigData> config, ProjectIndex project, QWidget *parent = nullptr);
    ~FormProjectSwitchSetting() override;

    // The settings as the form shows them; both string forms and the IO fields whatever the mode.
    ProjectSwitchData switchData() const;

public Q_SLOTS:
    // Every way of closing (the close button, Escape, the window's close) passes the close check.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fill();
    void onModeChanged(int index);
    void showHexString(bool hex);
    void onInputRejected();
    // True when the form may close; otherwise it has warned.
    bool passesCloseCheck();
    void warn(const QString &text);

    Ui::FormProjectSwitchSetting *ui;
    std::shared_ptr<ConfigData> m_config;
    ProjectIndex m_project;
    bool m_closeChecked = false;
};
