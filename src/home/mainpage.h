// The configuration home page of one sensor: run control, editing entry, lock and offline test faces.
#pragma once

#include "home/imagepagelink.h"
#include "home/schemeruntask.h"
#include "model/offlineimageinfo.h"
#include "model/projectconfig.h"
#include "model/runstatistics.h"
#include "model/xenum.h"
#include "workspace/homepage.h"
#include "workspace/isettingpage.h"

#include <QHash>
#include <QIcon>
#include <QJsonObject>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>

class CommuniManager;
class ConfigData;
class DrvToolTip;
class DeviceWorkspace;
class IImagePage;
class OfflineTestHistoryTitleWidget;
class OfflineTestTitleWidget;
class QVBoxLayout;
class SchemeRunManager;
class ToolShowItems;

namespace Ui {
class MainPage;
}

// GUI thread. Blocking requests wait in nested event loops, so every handler looks its objects up again.
class MainPage : public ISettingPage, public IHomePage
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
    void setLocked(bool locked) override;
    void updateStatistics(const QVector<ProjectRes> &statistics) override;
    void syncRunningState() override;
    void showStoppedState() override;
    void setToolOkTips(const QString &toolUuid, const QString &tips) override;
    void requestRunOnce(QWidget *view) override;
    void requestRunCycle(QWidget *view) override;
    void requestStopRun(QWidget *view) override;
    void requestStatisticsClear(QWidget *view) override;
    void stopCycleRun() override { stopSchemeRun(); }
    void slotGetParsedData(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                           bool projectResult) override;

    void showRunningState();
    void stopSchemeRun();
    bool isRunning() const { return m_running; }
    bool isOfflineMode() const { return m_offlineMode; }
    bool isOfflineCycleRunning() const { return m_offlineCycleRunning; }
    bool thresholdsSaved() const { return m_thresholdsSaved; }
    SchemeRunManager *runManager() const { return m_runManager; }
    // True when the tool list holds a card; otherwise warns "请先添加工具!" and returns false.
    bool hasTools();
    // The tool cards, in list order.
    QList<ToolShowItems *> toolCards() const;
    // The cards by their tool's uuid: a result names its tools by uuid, and a project may hold hundreds.
    QHash<QString, ToolShowItems *> toolCardsByUuid() const;
    QString currentToolUuid() const { return m_currentToolUuid; }
    // Writes value into the working copy's tool and sends it to the sensor without saving.
    void updateToolThreshold(const QString &toolUuid, XEnum::ThresholdKey key, double value);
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
    // Offline test faces and the image page's reports (connected by name to the image page).
    void onImagePageEnteredOfflineMode();
    void onImagePageLeftOfflineMode();
    void onOfflineImagesChanged(QVector<OfflineImageInfo> images);
    void onReturnFromOfflineTest();
    void onReturnFromOfflineHistory();
    void onCycleRunReported();
    void onStopReported();
    // Tool cards.
    void onSliderMinValueChanged(double value);
    void onSliderMaxValueChanged(int value);
    void selectToolCard(QWidget *card);
    void editToolFromCard(QWidget *card);

private:
    void initWidgets();
    void connectOfflineTestSignals();
    SchemeRunTask runTask() const;
    // True when the project uuid is valid; otherwise warns "当前方案ID参数错误" on parent.
    bool checkProject(QWidget *parent);
    bool warnIfThresholdsUnsaved(QWidget *parent);
    void setRunButtonLook(bool running);
    void showStatisticsTexts();
    // The template name, picture and tool cards of the current project.
    void refreshProjectView();
    // One template's result on the image page and the cards.
    void showTemplateResult(const TemplateRes &result);
    void addToolCard(const XStruct::ToolData &tool);
    void clearToolCards();
    void requestEditTool(ToolShowItems *card);
    // The save and cancel content of the threshold adjustment, from a copy of the project.
    QJsonObject thresholdContent(const ProjectConfig &project, const QString &projectUuid, bool saveToFile) const;
    void setCardSlidersEnabled(bool enabled);
    // The sensor runs a cyclic main run, as it last reported.
    bool sensorRunsCycle() const;
    // Edit entry: the stop question and request when the sensor runs, then the edit request.
    void enterEditing(const QString &question, const QString &stopSpinnerText, const std::function<void()> &enter);
    void requestEdit(const std::function<void()> &enter, bool spinner);
    void sendRequest(XEnum::OrderKey order, const QJsonObject &content);
    QJsonObject projectContent() const;
    QWidget *messageParent() const;
    void showSpinner(const QString &text, bool show);
    void showMask(QWidget *view, const QString &text, bool show);

    Ui::MainPage *ui;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    ImagePageLink m_imagePage;
    QPointer<DeviceWorkspace> m_equipment;
    SchemeRunManager *m_runManager = nullptr;
    OfflineTestTitleWidget *m_offlineTestTitle = nullptr;
    OfflineTestHistoryTitleWidget *m_offlineHistoryTitle = nullptr;
    QVBoxLayout *m_chartLayout = nullptr;
    DrvToolTip *m_projectNameTip = nullptr;

    bool m_running = false;
    bool m_thresholdsSaved = true;
    bool m_locked = false;
    bool m_offlineMode = false;
    bool m_offlineCycleRunning = false;
    bool m_resetStatisticsOnRefresh = true;
    QVector<OfflineImageInfo> m_offlineImages;

    // Statistics texts: project total, NG, NG rate; template total, NG, NG rate.
    QString m_statisticsTexts[6];
    QVector<ProjectRes> m_lastStatistics;
    QMap<QString, QString> m_okTips;
    QString m_currentToolUuid;
    int m_currentToolType = 32;

    QIcon m_deleteIcon, m_runIcon, m_runOnceIcon, m_stopIcon, m_editIcon, m_editSelectedIcon, m_copyIcon,
        m_copySelectedIcon, m_adjustIcon;
    QPixmap m_idlePixmap;
};
