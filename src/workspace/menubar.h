// The thin bar above a workspace's pages while a project is edited: its name, and exit edit, save and save-as.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class IImagePage;

namespace Ui {
class MenuBar;
}

class MenuBar : public QWidget
{
    Q_OBJECT
public:
    MenuBar(std::shared_ptr<ConfigData> config, IImagePage *imagePage, std::shared_ptr<CommuniManager> hub,
            QWidget *parent = nullptr);
    ~MenuBar() override;

    // Ignored when null.
    void setEquipment(DeviceWorkspace *workspace);
    void showMenuBar(bool show);
    // The exit, save and save-as buttons, the title edit and the title button; showing fills in the project name.
    void setEditButtonsVisible(bool show);
    void setEditButtonsEnabled(bool enabled);
    void finishTitleEdit();
    // false sends the save and save-as clicks to DeviceWorkspace::slotBtnUnableWarning; true stops that.
    void setTemplateReady(bool ready);
    // "<device name>/<address>" on the image page, and the project name in the title edit.
    void refreshDeviceTitle();

Q_SIGNALS:
    void signalSaveProjectConfig();
    void signalProjectConfigSaveAs();
    void signalRestoreProjectConfig();

public Q_SLOTS:
    void onIOSettingClicked();
    void onMonitorSettingClicked();
    void onMonitorRunClicked();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onExitEditClicked();
    void onSaveClicked();
    void onSaveAsClicked();
    void onTitleButtonClicked();
    void commitTitle();
    void nameTitleButton();
    // Shows a warning box over the workspace and returns true.
    bool refuse(const QString &text);

    Ui::MenuBar *ui = nullptr;
    std::shared_ptr<ConfigData> m_config;
    IImagePage *m_imagePage = nullptr;
    DeviceWorkspace *m_workspace = nullptr;
    std::shared_ptr<CommuniManager> m_hub; // kept, not used
    QPointer<QWidget> m_monitorWindow; // created on first use, deleted with the bar
};
