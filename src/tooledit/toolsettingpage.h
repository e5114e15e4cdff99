// The setting wizard's tool step: the tool list and the tool editor on one stack, and the relays between them.
#pragma once

#include "model/offlineimageinfo.h"
#include "model/roidata.h"
#include "model/tooldata.h"
#include "workspace/isettingpage.h"

#include <QMap>

#include <memory>

class CommuniManager;
class ConfigData;
class DefaultToolPage;
class DeviceWorkspace;
class IToolImagePage;
class ToolEditPage;

namespace Ui {
class ToolSettingPage;
}

class ToolSettingPage : public ISettingPage
{
    Q_OBJECT

public:
    ToolSettingPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                    QWidget *parent = nullptr);
    ~ToolSettingPage() override;

    // Opens a tool record in the editor; a record of no tool type (outside 1 .. 32) is ignored.
    void resetToolData(const XStruct::ToolData &toolData);
    // Starts a new tool of the type in the editor; a type outside 1 .. 32 is ignored.
    void resetToolData(int type);
    // Null is ignored.
    void setEquipment(DeviceWorkspace *workspace);
    void setRoiInfo(XStruct::RoiData roi);
    void showTemplateImage();
    QMap<QString, int> &toolMap();
    bool isConfigValid() const { return true; }
    void refreshPage() override;

    DefaultToolPage *toolList() const { return m_toolList; }
    ToolEditPage *toolEditor() const { return m_toolEditor; }
    int currentIndex() const;

public Q_SLOTS:
    void slotEditFinish();

Q_SIGNALS:
    void signalStackedWidgetIndexChanged(int index);
    void signalEnterOfflineTestMode();
    void signalExitOfflineTestMode();
    void signalOfflineImageChanged(QVector<OfflineImageInfo> images);
    void signalCurrentRunImageID(QString imageID);
    // The image page's code data table: the wizard connects it to the image page.
    void signalIsShowCodeData(bool isShowCodeData);

protected:
    void changeEvent(QEvent *event) override;

private:
    void openInEditor(int type, const XStruct::ToolData &tool);

    Ui::ToolSettingPage *ui;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
    IToolImagePage *m_imagePage; // borrowed
    DeviceWorkspace *m_workspace = nullptr; // borrowed
    DefaultToolPage *m_toolList = nullptr;
    ToolEditPage *m_toolEditor = nullptr;
};
