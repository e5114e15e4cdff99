// Tool edit host: one parameter page per tool type, opening, confirming and cancelling a tool, and its tests.
#pragma once

#include "model/offlineimageinfo.h"
#include "model/tooldata.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/tooledittesthost.h"
#include "tooledit/tooledittestwait.h"
#include "tooledit/toolpagefactory.h"
#include "workspace/isettingpage.h"

#include <QColor>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QVector>

#include <memory>
#include <optional>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class IToolEditWorkspace;
class IToolImagePage;
class IToolRoiView;
class QProcessIndicator;
class ToolEditRunWatch;
class ToolEditTestButton;
class ToolEditTrainingWatch;
class ToolWidget;

namespace Ui {
class ToolEditPage;
}

// Everything runs in the GUI thread. Requests wait in the nested loop of NetworkAccess::syncRequest;
// afterwards the host is looked up again through a guarded pointer, since a click handled inside the
// wait may have deleted it. The workspace and image page are borrowed and checked before every use.
//
// The implementation is split by job: tooleditpage.cpp (form, factory, wiring, opening, confirm,
// cancel, end of edit), tooleditpage_testrun.cpp (test button, pause view, offline mode and images) and
// tooleditpage_results.cpp (retests, training requests, results, online test panel); the parts it owns hold the
// test button's runs (ToolEditTestButton), the waits of its blocking tests (ToolEditTestWait) and the training
// answers that come after their wait (ToolEditTrainingWatch).
class ToolEditPage final : public ISettingPage, private IToolEditTestHost
{
    Q_OBJECT

public:
    ToolEditPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);
    ~ToolEditPage() override;

    // Borrowed; null is ignored.
    void setWorkspace(IToolEditWorkspace *workspace);
    // The program's workspace, through an adapter the host keeps; null is ignored.
    void setEquipment(DeviceWorkspace *workspace);
    // Opens a tool; an empty Uuid in the record is a new tool. A type without a page opens nothing, forgets the
    // uuid and opening record of the tool opened before (so a cancel writes nothing back) and returns false.
    bool updateWindows(int toolType, const XStruct::ToolData &tool);
    void setRoiInfo(XStruct::RoiData roi);
    void resetTestState();
    void stopOfflineTestRun() override;
    void updateTestResult(const XStruct::AlgorithmTestResult &result);
    // A loss of the link while a tool is open: its edit session holds the tool's edited record, and puts it back
    // into the working project once the link is back if it is no longer there as it was.
    void holdEditThroughLinkLoss();
    void resumeEditAfterLinkLoss();
    // 0, or -1 when a training result carries an empty MD5.
    int getTemplateSourceResultAndCheck(const QJsonObject &content);
    // The first selected offline image, or an empty entry.
    OfflineImageInfo selectedOfflineImage() const override;

    // The page of a tool type, made when first asked for; null when the type has none.
    ToolWidget *toolPage(int toolType);
    const XStruct::ToolData &editedToolData() const { return m_toolData; }
    bool isTestStopped() const { return m_testStopped; }
    bool isOnlineRunStopped() const { return m_onlineRunStopped; }
    bool isOfflineMode() const override { return m_isOfflineMode; }
    // Waits of the host's requests; tests shorten them. The long one is the stop at the end of an edit; a tool test
    // (a parameter test, a training, the start of a cycle, a single offline run) waits for the test time-out.
    void setLongRequestTimeoutMs(int ms) { m_longRequestTimeoutMs = ms; }
    void setTestRequestTimeoutMs(int ms) { m_testWait.testRequestMs = ms; }
    void setStopSpinnerMs(int ms) { m_testWait.stopSpinnerMs = ms; }

public Q_SLOTS:
    void slotCurrentTemplateUuidChanged(QString templUuid);
    void slotEnterOfflineTestMode();
    void slotExitOfflineTestMode();
    void slotOfflineImageChanged(QVector<OfflineImageInfo> images);
    void on_curImageTestRunPushButton_clicked();
    void slotShowCancleConfirmButton(bool show);
    void slotFuncTestAlgorithmParameterChanged();
    void onOfflineImageSelectedInEditMode();
    void onTemplateImageSelectedInEditMode();

Q_SIGNALS:
    void signalEditFinished(bool bOk, QString toolUuid);
    void signalCurrentRunImageID(QString imageID);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onConfirmClicked();
    void onCancelClicked();
    void onTestRun();
    void onDisplayRunOnce();
    void slotRunStopClicked();
    void slotOnlineTestClicked();
    void slotCloseTestClicked();
    void onRequestTrainOnce();
    void onRoiDataChanged();
    void onColorPicked(QRgb rgb, bool add);
    void onDetectFinished();
    void onSingleRunFinished();

private:
    void createPages();
    void connectSignals();
    // A page made later gets what the host gave the pages before: workspace, offline mode and pictures.
    void preparePage(ToolWidget *page);
    ToolWidget *currentPage() const { return m_toolPages.value(m_toolType).get(); }
    IToolRoiView *view() const;
    // What the test button needs of the host.
    ToolWidget *openPage() const override { return currentPage(); }
    IToolRoiView *roiView() const override { return view(); }
    IToolImagePage *imagePage() const override { return m_imagePage; }
    IToolEditWorkspace *workspace() const override { return m_workspace; }
    void setTestStopped(bool stopped) override { m_testStopped = stopped; }
    int testRequestMs() const override { return m_testWait.testRequestMs; }
    void showOpenTemplatePicture() override { showTemplatePicture(m_templateUuid); }
    void watchSingleRun(ToolWidget *page) override;
    void switchDefaultRoi(int roiType);
    bool checkTrainState();
    void onEditFinished(bool bOk);
    void returnToWizard();
    void setCancelConfirmVisible(bool visible);
    void showMessage(const QString &text, const QString &title = QString()) override;
    void showTemplatePicture(const QString &templateUuid);
    void setOcrInteractionOff();
    // The pause button of a running test names what its next click does: pause, or go on after a pause.
    void showDisplayText();
    // Ends a blocking test's wait and runs the test of an edit that came meanwhile; nothing once the host is gone.
    void endTestWait(const QPointer<ToolEditPage> &self);
    // Why a test's reply is no result (the sensor refused, or the link was lost), logged; empty for a result.
    QString failedTestText(const QJsonObject &reply) const;
    // A training that gave no pattern: the message, and the page ready for the next one.
    void endFailedTraining(const QString &text);

    Ui::ToolEditPage *ui;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
    IToolImagePage *m_imagePage; // borrowed
    IToolEditWorkspace *m_workspace = nullptr; // borrowed, or m_ownedWorkspace
    std::unique_ptr<IToolEditWorkspace> m_ownedWorkspace;
    QProcessIndicator *m_indicator = nullptr;
    int m_toolType = 32; // the tool type of the open page; None (32) until a tool is opened
    XStruct::ToolData m_toolData; // the record as the page opened it; the page's edit session holds its edit
    bool m_toolOpen = false; // a tool is open: from updateWindows to the end of its edit
    QString m_templateUuid;
    QString m_toolUuid;
    bool m_testStopped = true;
    bool m_displayRunning = true;
    bool m_onlineRunStopped = true;
    int m_onlineTesting = 0;
    bool m_isOfflineMode = false;
    ToolEditTestWait m_testWait;
    std::unique_ptr<ToolEditTrainingWatch> m_trainingWatch;
    // The creators of the types with a page as registered when the host was made; the pages made so far.
    QMap<int, ToolPageFactory::Creator> m_creators;
    QMap<int, std::shared_ptr<ToolWidget>> m_toolPages;
    // The pictures last given, for the pages made later; none until the first are given.
    std::optional<QVector<OfflineImageInfo>> m_offlineImages;
    std::unique_ptr<ToolEditTestButton> m_testButton; // made once the form is set up
    // From a click of the pause view's button to the next click or the test's stop: its run refused or its link lost.
    std::unique_ptr<ToolEditRunWatch> m_pauseViewWatch;
};
