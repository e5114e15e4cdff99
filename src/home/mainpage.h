// The configuration home page of one sensor: run control, editing entry, lock and offline test faces.
#pragma once

#include "home/imagepagelink.h"
#include "model/projectconfig.h"
#include "model/runstatistics.h"
#include "model/xenum.h"
#include "workspace/homepage.h"
#include "workspace/isettingpage.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>

class CommuniManager;
class ConfigData;
class DrvToolTip;
class DeviceWorkspace;
class IImagePage;
class MainPageLook;
class MainPageOffline;
class MainPageRequests;
class MainPageStatistics;
class MainPageToolCards;
class SchemeRunManager;
class ToolShowItems;

namespace Ui {
class MainPage;
}

// GUI thread. Blocking requests wait in nested event loops, so every handler looks its objects up again.
class MainPage final : public ISettingPage, public IHomePage
{
    Q_OBJECT
public:
    MainPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub, IImagePage *imagePage,
             QWidget *parent = nullptr);
    ~MainPage() override;

    // Timeouts of every page constructed afterwards (request, long request); 0 keeps the page's own.
    static void setTimeoutsForTesting(int requestMs, int longRequestMs);

    // IHomePage
    QWidget *widget() override { return this; }
    void setEquipment(DeviceWorkspace *workspace) override;
    void refreshPage() override;
    void setLocked(bool lock) override;
    void updateStatistics(const QVector<ProjectRes> &results) override;
    void syncRunningState() override;
    void showStoppedState() override;
    void setCodePass(const QString &toolUuid, const CodePassCondition &codePass) override;
    void requestRunOnce(QWidget *view) override;
    void requestRunCycle(QWidget *view) override;
    void requestStopRun(QWidget *view) override;
    void requestStatisticsClear(QWidget *view) override;
    void stopCycleRun() override { stopSchemeRun(); }
    void slotGetParsedData(QImage, QByteArray, QJsonObject content, QJsonArray, bool) override;

    void showRunningState();
    void stopSchemeRun();
    bool isRunning() const { return m_running; }
    bool isOfflineMode() const;
    bool isOfflineCycleRunning() const;
    bool thresholdsSaved() const { return m_thresholdsSaved; }
    SchemeRunManager *runManager() const { return m_runManager; }
    // True when the tool list holds a card; otherwise warns "请先添加工具!" and returns false.
    bool hasTools();
    // The tool cards, in list order.
    QList<ToolShowItems *> toolCards() const;
    QString currentToolUuid() const { return m_currentToolUuid; }
    // Writes value into the working copy's tool and sends it to the sensor without saving.
    void updateToolThreshold(const QString &toolUuid, XEnum::ThresholdKey thresholdKey, double value);
    // Enables the threshold control of the selected card when enable is true; disables every other.
    void setThresholdWidgetsEnabled(bool enable);

public Q_SLOTS:
    void on_pushButton_run_or_stop_clicked() override;
    void on_pushButton_run_once_clicked();
    void on_pushButton_edit_project_clicked();
    void on_pushButton_edit_current_template_clicked();
    void on_offlineTestHistorypushButton_clicked();
    void on_pushButton_dataClear_clicked();
    void on_pushButton_adjustThreshold_clicked();
    void slotAdjustThresholdCancel();

Q_SIGNALS:
    void signalEnterOfflineTestMode();
    void signalExitOfflineTestMode();
    void signalHasScheme(bool hasOrNot);
    void signalSetOfflineModeExitBtnEnabled(bool enabled);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    // The run manager's reports.
    void onCycleRunReported();
    void onStopReported();
    // Tool cards.
    void onSliderMinValueChanged(double value);
    void onSliderMaxValueChanged(int value);
    void selectToolCard(QWidget *clicked);
    void editToolFromCard(QWidget *widget);

private:
    void initWidgets();
    void connectOfflineTestSignals();
    bool warnIfThresholdsUnsaved(QWidget *parent);
    // The template name, picture and tool cards of the current project.
    void refreshProjectView();
    // One template's result on the image page and the cards.
    void showTemplateResult(const TemplateRes &result);
    void requestEditTool(ToolShowItems *card);
    // The save and cancel content of the threshold adjustment, from a copy of the project.
    QJsonObject thresholdContent(const ProjectConfig &project, const QString &projectUuid, bool saveToFile) const;
    void setCardSlidersEnabled(bool enabled);
    // While an offline cycle runs, its exit, the threshold adjustment and the card sliders are held.
    void holdOfflineCycleControls(bool running);
    // Edit entry: the stop question and request when the sensor runs, then the edit request.
    void enterEditing(const QString &question, const QString &stopSpinnerText, const std::function<void()> &enter);
    void requestEdit(const std::function<void()> &enter, bool spinner);

    Ui::MainPage *ui;
    std::shared_ptr<ConfigData> m_config;
    ImagePageLink m_imagePage;
    QPointer<DeviceWorkspace> m_equipment;
    SchemeRunManager *m_runManager = nullptr;
    DrvToolTip *m_projectNameTip = nullptr;
    std::unique_ptr<MainPageRequests> m_requests;
    std::unique_ptr<MainPageLook> m_look;
    std::unique_ptr<MainPageStatistics> m_statistics;
    std::unique_ptr<MainPageToolCards> m_cards;
    MainPageOffline *m_offline = nullptr; // a child of the page

    bool m_running = false;
    bool m_thresholdsSaved = true;
    bool m_locked = false;
    QString m_currentToolUuid;
};
