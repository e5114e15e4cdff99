// The setting wizard: camera, template, tool and output steps with their indicators, navigation and the save.
#pragma once

#include "model/btnreusebody.h"
#include "model/offlineimageinfo.h"
#include "model/xenum_project.h"
#include "workspace/isettingpage.h"
#include "workspace/settingwizard.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

class CommuniManager;
struct ProjectConfig;
class ConfigData;
class GraphicalOption;
class ICameraStep;
class IOutputStep;
class IWizardImagePage;
class TemplateSettingPage;
class ToolSettingPage;
class WizardStepTexts;

namespace Ui {
class SettingManagePage;
}

// GUI thread only. The blocking requests (stop, image capture, save) wait in nested event loops: the click guard
// keeps a second click on the two buttons out meanwhile, and the workspace is held through a guarded pointer.
//
// The implementation is split by job: settingmanagepage.cpp (form, steps, navigation, borrowing, the workspace's
// operations) and settingmanagepage_save.cpp (collecting the steps' settings and saving the project).
class SettingManagePage : public ISettingPage, public ISettingWizard
{
    Q_OBJECT

public:
    enum Step { CameraStep = 0, TemplateStep = 1, ToolStep = 2, OutputStep = 3 };

    // The wizard keeps imagePage until its steps are gone; a page without view lets the steps work without one.
    SettingManagePage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                      std::unique_ptr<IWizardImagePage> imagePage, QWidget *parent = nullptr);
    ~SettingManagePage() override;

    // --- ISettingWizard -------------------------------------------------------------------------------
    QWidget *widget() override { return this; }
    void setEquipment(DeviceWorkspace *workspace) override;
    void refreshPage() override;
    void resetPage(int step) override;
    bool checkNext() override { return validatePages(); }
    void editTool(const XStruct::ToolData &tool) override { resetToolData(tool); }
    void addTool(int toolType) override { resetToolData(toolType); }
    void finishToolEdit() override;
    void stopOfflineTestRun() override;
    void holdEditThroughLinkLoss() override;
    void resumeEditAfterLinkLoss() override;
    void saveOutputSettings() override;
    void collectPageSettings() override;
    void resetOutputPage() override;
    void saveProjectConfig() override;
    void setTemplateReady(bool ready) override { restoreCurrentProject(ready); }
    int setLightValue(int on) override;
    void onAutoParamState(int state) override;
    void forwardRoiToToolPage(const XStruct::RoiData &roi) override;
    void showToolTestResult(const XStruct::AlgorithmTestResult &result) override;

    bool validatePages();
    void resetToolData(const XStruct::ToolData &tool);
    void resetToolData(int toolType);
    // false arms the warning about a missing template picture on "下一步" and the tool and output indicators.
    void restoreCurrentProject(bool templateReady);

    // The steps, for the workspace's features and tests.
    int currentStep() const;
    // True from a click on "上一步"/"下一步" until the event loop has turned after its handling.
    bool isTakingAClick() const { return m_clickGuard; }
    ICameraStep *cameraStep() const { return m_cameraStep; }
    TemplateSettingPage *templatePage() const { return m_templatePage; }
    ToolSettingPage *toolPage() const { return m_toolPage; }
    IOutputStep *outputStep() const { return m_outputStep; }
    IWizardImagePage *imagePage() const { return m_imagePage.get(); }
    const QVector<GraphicalOption *> &stepIndicators() const { return m_stepIndicators; }
    // Shortens the waits of the wizard's own requests; tests only.
    void setRequestTimeoutsForTesting(int requestMs, int longRequestMs);

public Q_SLOTS:
    void onPreviousButtonClicked();
    void onNextButtonClicked();
    void onStackIndexChanged(int index);
    void slotOutputString(QString txt) override;

Q_SIGNALS:
    // A click on a borrowed button: next is true for "下一步", false for "上一步".
    void btnClicked(BtnReuseBody body, bool next);
    void signalEnterOfflineTestMode();
    void signalExitOfflineTestMode();
    void signalOfflineImageChanged(QVector<OfflineImageInfo> images);
    void signalCurrentRunImageID(QString imageID);

protected:
    void changeEvent(QEvent *event) override;

private:
    void initWindows();
    void connectSignals();
    // Runs one click of the two buttons unless another one's handling has not returned yet.
    void guardedClick(void (SettingManagePage::*handler)());
    void onGraphicalButtonClicked(int step);
    void highlightStep(int step);
    void onToolEditorShown(int index);
    void onBtnReuseRequest(const BtnReuseBody &body);
    void onBtnSetVisible(bool visible);
    void armUnableWarning(QObject *sender, bool armed);
    // True when the device runs cyclically and could not be stopped (the step is then left unprepared).
    bool stopCyclicRunFailed(int step);
    void leaveCameraStep();
    void copyResultConditions();
    void showWarning(const QString &text);
    bool hasTemplateImage() const;
    // While a project is edited: the workspace's template flag from the working project (a picture in its first
    // template's first element).
    void takeTemplateImageFromProject();

    // --- Save (settingmanagepage_save.cpp) ---
    // The project copy that the sensor is sent: first-element pictures and patterns emptied.
    static ProjectConfig withoutPictures(const ProjectConfig &project);
    // What the user is told when the link failed while a save waited for the sensor's answer.
    static QString linkLostSavingText();
    void finishEditedProject();
    void finishNewProject();
    void restoreNewProject();
    void sendLineLevels();

    Ui::SettingManagePage *ui;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    QPointer<DeviceWorkspace> m_workspace;
    std::unique_ptr<IWizardImagePage> m_imagePage;
    ICameraStep *m_cameraStep = nullptr;
    TemplateSettingPage *m_templatePage = nullptr;
    ToolSettingPage *m_toolPage = nullptr;
    IOutputStep *m_outputStep = nullptr;
    QVector<GraphicalOption *> m_stepIndicators;
    BtnReuseBody m_btnReuseBody;
    bool m_clickGuard = false;
    std::unique_ptr<WizardStepTexts> m_stepTexts;
};
