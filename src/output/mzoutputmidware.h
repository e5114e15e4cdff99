// The output step of the setting wizard: hosts the output format page and the hand-eye calibration panel.
#pragma once

#include "output/mzoutputcontroller.h"
#include "output/updatestatemachine.h"

#include "model/btnreusebody.h"
#include "model/calibrationconfig.h"
#include "model/projectparts.h"
#include "model/templatedata.h"
#include "outputmodel/formatviewdata.h"
#include "outputmodel/outputstates.h"
#include "widgets/toasttext.h"
#include "workspace/isettingpage.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class FormImportCoordinateFile;
class IWizardImagePage;
class OutputRunner;

// Shows nothing of its own: the wizard shows contentWidget(), the controller's format page, which is a child of the
// wizard (the page's parent). GUI thread only. Without a workspace (setEquipment) nothing is shown to the user.
class MZOutputMidWare : public ISettingPage
{
    Q_OBJECT

public:
    MZOutputMidWare(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                    IWizardImagePage *imagePage, QWidget *parent);
    ~MZOutputMidWare() override;

    void setEquipment(QObject *equipment);
    void resetOutputPage();
    void showOutputString(const QString &text);
    void showRunResultString(const QString &text);
    void showCoordinateOutputString(const QString &text);
    void showNumberSortingOutputString(const QString &text);
    const XStruct::CalibrationConfig &calibrationConfig() const { return m_calibConf; }

    // IO output lines.
    void applyIoItem(HardWareData &hw, dravel::om::IOItem item);
    // Checks what a save writes (the display configuration's IO lines); the first conflict is shown, false.
    bool validateIoOutputs();
    // Going back from the step: checks, then stores the lines and the configuration; false without a workspace.
    bool commitOutputSettings();
    // Writes the enable flag, the selected line and the three lines into out; the buzzer and keys stay.
    void collectIoSettings(HardWareData &out);

    // The running project's output data.
    dravel::om::FormatViewData loadProjectFormatViewData();
    std::vector<dravel::om::ToolItem> getRealTimeToolItems(bool left);
    dravel::om::DeviceData getRealTimeDeviceOfDeviceData(std::vector<dravel::om::ToolItem> items);
    dravel::om::OutputFormatData getRealTimeDeviceOfOutputFormatData(std::vector<dravel::om::ToolItem> items);
    dravel::om::ExtensionToolData getRealTimeDeviceOfExtensionToolData(std::vector<dravel::om::ToolItem> items);
    dravel::om::CompensationViewData getRealTimeDeviceOfCompensationViewData(std::vector<dravel::om::ToolItem> items);
    dravel::om::StateViewData getRealTimeStateViewData(bool ok);
    // Asks the sensor, a group host, for its members' configurations; empty after the time-out.
    std::unordered_map<std::string, dravel::om::FormatViewData> queryGroupFormatViewData();

    dravel::om::MZOutputController &controller() const { return *m_ctrlPtr; }
    const HardWareData &hardWare() const { return m_hardWare; }
    FormImportCoordinateFile *coordinateFilePanel() const { return m_formImportCoordinateFile; }
    void setGroupQueryTimeoutForTesting(int ms) { m_groupQueryTimeoutMs = ms; }
    void setRequestTimeoutForTesting(int ms) { m_requestTimeoutMs = ms; }

    enum class OutputTestKind { Compensation, CompensationTransform, Measure, NumberSorting };
    // Sends a copy of the project's templates set up to output only the items under test, with one "Set"; the
    // project stays. False, nothing sent: a number sorting index outside 1..4 with templates, or fewer than three
    // test compensation sources.
    bool sendTestOutputConfig(OutputTestKind kind, const dravel::om::FormatViewData &data,
                              const dravel::om::NumberSortingData &sorting);

    // The send and reply steps of the transform and compensation runs (the run handlers wait between them).
    // Each pose is the one of the transform inputs when its flag is set, else the stored one.
    void sendCompensationTransform(const dravel::om::FormatViewData &data);
    // content: the reply's Content. A success needs a zero (or missing) "ResultCode" and a "TransformResult" object.
    void onCompensationTransformReply(const QJsonObject &content);
    void sendCompensationRunOnce();

public Q_SLOTS:
    void refreshView(int edge) override;
    void saveSettings() override;
    // Stores the committed configuration as the project's view data only; the templates stay.
    void saveViewData();
    // Sends the edited configuration in a copy of the project's templates with one "Set"; the project stays.
    void applyOutputConfiguration();
    QWidget *contentWidget() override;
    // The wizard's reused buttons, pressed while a sub-page of the format page holds them.
    void onWizardButtonClicked(BtnReuseBody body, bool confirmed);

    // Single runs of the format page's test buttons: each sends its test project (or the whole configuration),
    // asks the sensor to run once and waits for the answer in a nested event loop; the project stays.
    void slotTestRunOnce(bool run);
    void slotMeasureRunOnce();
    void slotCompensationRunOnce();
    void slotCompensationTransformRunOnce();
    void slotNumberSortingRunOnce(dravel::om::NumberSortingData data);
    void slotTransformOnce();

    // The hand-eye calibration panel's compensation icons and messages.
    void onShowCompensationIcon();
    void onCalibrationMessage(const ToastText &msg, int state, XStruct::CalibrationConfig calibri);

private:
    void connectCoordinateFilePanel();
    void connectSignals();
    void setFamilySections();
    // Shows the hand-eye file panel over the part of the output page that the window shows.
    void showCoordinateFilePanel();
    bool deviceIsGroupHost() const;
    std::vector<dravel::om::DeviceTools> deviceList(const std::vector<dravel::om::ToolItem> &items, bool withMeasures);
    void showError(const QString &text);
    // A copy of the project's templates whose first elements lost their picture data and went through write.
    QVector<XStruct::TemplateData> requestTemplates(const std::function<void(XStruct::ElementData &)> &write) const;
    void sendSetRequest(const QVector<XStruct::TemplateData> &templates, const QJsonObject &calibration);
    QString projectUuid();
    // Why a transform cannot run (fewer than three sources or position values); empty when it can.
    static QString transformRefusal(const dravel::om::CompensationTransformData &inputs);

    int m_groupQueryTimeoutMs = 1000;
    // The group members' configurations asked for once per refresh of the view, held while it runs.
    std::optional<std::unordered_map<std::string, dravel::om::FormatViewData>> m_groupViewsOfRefresh;
    const std::string localDeviceId = "00000000";
    int figureLocateTargetCount = 1;
    QPointer<DeviceWorkspace> m_equipment;
    std::shared_ptr<ConfigData> m_configData;
    std::shared_ptr<CommuniManager> m_communiManager;
    IWizardImagePage *m_imagePage = nullptr;
    XStruct::CalibrationConfig m_calibConf;
    HardWareData m_hardWare;
    std::shared_ptr<dravel::om::MZOutputController> m_ctrlPtr;
    std::shared_ptr<dravel::om::UpdateStateMachine> m_stateMachine;
    FormImportCoordinateFile *m_formImportCoordinateFile = nullptr;
    std::unique_ptr<OutputRunner> m_runner; // the requests and the single runs
};
