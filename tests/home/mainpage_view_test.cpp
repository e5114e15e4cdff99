// The home page's project view, statistics and threshold adjustment against the emulated sensor.
#include "homefixture.h"

#include "support/eventcount.h"
#include "toolcards/toolshowitems.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>

#include <cstdlib>

namespace kavrin::test {
namespace {

class MainPageViewTest : public HomeTest
{
protected:
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    QStringList cardNames() const
    {
        QStringList names;
        for (ToolShowItems *card : page()->toolCards())
            names.append(card->toolData().Name);
        return names;
    }
    ProjectConfig &project() const { return workspace->config()->currentProjectConfig(); }
    XStruct::ToolDataList &tools() const { return project().TemplateList[0].ElementList[0].ToolDataList; }

    static ProjectRes statistics(const QString &projectUuid, const QString &templateUuid, quint64 ng, quint64 total)
    {
        TemplateRes templateRes;
        templateRes.uuid = templateUuid;
        templateRes.ngCount = ng;
        templateRes.totalCount = total;
        ProjectRes projectRes;
        projectRes.uuid = projectUuid;
        projectRes.ngCount = ng;
        projectRes.totalCount = total;
        projectRes.templateResList = { templateRes };
        return projectRes;
    }

    QList<QJsonObject> updates() const { return sensor->receivedWithOrder("MainRunParamUpdate"); }
};

TEST_F(MainPageViewTest, refreshShowsProjectTemplateAndCards)
{
    openConnected();
    page()->refreshPage();
    EXPECT_EQ(text("label_current_template_name"), "模板1");
    EXPECT_EQ(cardNames(), (QStringList { "有无检测1", "计数1" }));
    EXPECT_TRUE(page()->toolCards().first()->isSelected());
    EXPECT_EQ(text("label_toolName"), "有无检测1");
    EXPECT_TRUE(imagePage()->calls.contains("slotHasScheme(1)"));

    // A tool of negative level gets no card; the first card is the first tool shown.
    tools()[0].Level = -1;
    page()->refreshPage();
    EXPECT_EQ(cardNames(), QStringList { "计数1" });
    EXPECT_EQ(page()->currentToolUuid(), tools()[1].Uuid);

    // An unknown current template leaves the previous view as it was.
    project().CurrentTemplateId = QStringLiteral("{unknown}");
    project().TemplateList[0].Name = QStringLiteral("renamed");
    page()->refreshPage();
    EXPECT_EQ(text("label_current_template_name"), "模板1");
    EXPECT_EQ(cardNames(), QStringList { "计数1" });

    // No project: the new/import panel instead of the project view.
    project().Uuid = QStringLiteral("Default");
    imagePage()->calls.clear();
    page()->refreshPage();
    EXPECT_TRUE(child<QWidget>("widget_project_ctrl")->isVisibleTo(page()));
    EXPECT_FALSE(child<QWidget>("scrollArea")->isVisibleTo(page()));
    EXPECT_TRUE(imagePage()->calls.contains("slotHasScheme(0)"));
}

TEST_F(MainPageViewTest, refreshShowsARunningTriggeredProjectAsRunning)
{
    openConnected();
    struct Row
    {
        int trigger;
        bool sensorCycles;
        bool running;
    };
    for (const Row &row :
         { Row { 1, true, true }, Row { 2, true, true }, Row { 0, true, false }, Row { 1, false, false } }) {
        SCOPED_TRACE(::testing::Message() << "trigger " << row.trigger << " cycles " << row.sensorCycles);
        page()->showStoppedState();
        project().Trigger.Type = row.trigger;
        workspace->config()->setRunningModel(row.sensorCycles ? 3 : 0);
        workspace->config()->setRunningState(row.sensorCycles ? 2 : 0);
        page()->refreshPage();
        EXPECT_EQ(page()->isRunning(), row.running);
    }
    // A page that already shows the running state is put back to stopped.
    project().Trigger.Type = 1;
    page()->showRunningState();
    page()->refreshPage();
    EXPECT_FALSE(page()->isRunning());
}

TEST_F(MainPageViewTest, statisticsFillTheLabelsForTheCurrentProjectOrTemplate)
{
    openConnected();
    page()->refreshPage();
    const QString templateId = project().CurrentTemplateId;
    page()->updateStatistics({ statistics("{another project}", templateId, 3, 7) });
    EXPECT_EQ(text("label_run_total_count_template"), "7");
    EXPECT_EQ(text("label_run_total_ng_count_template"), "3");
    EXPECT_EQ(text("label_run_total_ng_ratio_template"), "43%");
    EXPECT_EQ(text("label_total_ng_ratio_project"), "42.86%");

    page()->updateStatistics({ statistics(workspace->config()->getCurrentProjectUuid(), templateId, 0, 0) });
    EXPECT_EQ(text("label_total_count_project"), "0");
    EXPECT_EQ(text("label_total_ng_ratio_project"), "");
    EXPECT_EQ(text("label_run_total_ng_ratio_template"), "");

    // Neither the project nor the template: skipped.
    page()->updateStatistics({ statistics("{other}", "{other template}", 1, 2) });
    EXPECT_EQ(text("label_total_count_project"), "0");

    // A refresh puts "--" back; clearing asks, then resets after the sensor's answer.
    page()->refreshPage();
    EXPECT_EQ(text("label_total_count_project"), "--");
    page()->updateStatistics({ statistics(workspace->config()->getCurrentProjectUuid(), templateId, 1, 4) });
    answer = -1;
    button("pushButton_dataClear")->click();
    EXPECT_TRUE(sensor->receivedWithOrder("StatisticsClear").isEmpty());
    answer = 1;
    button("pushButton_dataClear")->click();
    EXPECT_EQ(sensor->receivedWithOrder("StatisticsClear").size(), 1);
    EXPECT_EQ(text("label_total_count_project"), "--");
}

// The statistics change with every result: each repaints itself alone, in the look of its panel's fading colour,
// so that it shows no box of its own on the panel.
TEST_F(MainPageViewTest, aNewStatisticRepaintsItselfAloneInThePanelsOwnLook)
{
    openConnected();
    host->show();
    page()->refreshPage();
    const QString projectUuid = workspace->config()->getCurrentProjectUuid();
    const QString templateId = project().CurrentTemplateId;
    page()->updateStatistics({ statistics(projectUuid, templateId, 1, 4) });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    QApplication::processEvents();

    QWidget *panel = child<QWidget>("widget_scheme");
    ASSERT_TRUE(panel->isVisible());
    EventCount below(QEvent::Paint);
    panel->installEventFilter(&below);
    for (quint64 total = 5; total < 15; ++total) {
        page()->updateStatistics({ statistics(projectUuid, templateId, total / 3, total) });
        QApplication::processEvents();
    }
    EXPECT_EQ(text("label_total_count_project"), "14");
    EXPECT_EQ(below.count, 0) << "the panel repainted below its read-outs";

    // Each read-out's own pixels where it shows no text are the panel's just above it.
    const QImage shown = page()->grab().toImage();
    for (const char *name :
         { "label_total_count_project", "label_total_ng_count_project", "label_total_ng_ratio_project" }) {
        SCOPED_TRACE(name);
        const QLabel *label = child<QLabel>(name);
        const QPoint corner = label->mapTo(page(), QPoint(0, 0));
        for (int x : { corner.x(), corner.x() + label->width() - 1 }) {
            const QColor inside = shown.pixelColor(x, corner.y());
            const QColor outside = shown.pixelColor(x, corner.y() - 1);
            EXPECT_LE(std::abs(inside.red() - outside.red()) + std::abs(inside.green() - outside.green())
                          + std::abs(inside.blue() - outside.blue()),
                      3)
                << x << ": " << inside.name().toStdString() << " on " << outside.name().toStdString();
        }
    }
}

TEST_F(MainPageViewTest, toolResultsOfCharacterAndCodeToolsReachTheirCards)
{
    openConnected();
    tools()[0].Type = int(XEnum::ToolType::CharIdentify);
    tools()[1].Type = int(XEnum::ToolType::ScanCode);
    page()->refreshPage();
    const QList<ToolShowItems *> cards = page()->toolCards();
    ASSERT_EQ(cards.size(), 2);
    // The badge's sheet selects the OK or NG picture by its "ok" property.
    auto shownOk
        = [](ToolShowItems *card) { return card->findChild<QWidget *>("widget_ok_ng")->property("ok").toBool(); };
    auto tips = [](ToolShowItems *card) { return card->findChild<QLabel *>("label_tips")->text(); };

    const QJsonArray results {
        QJsonObject { { "AlgType", "CharIdentify" }, { "Success", "OK" }, { "ToolUuid", tools()[0].Uuid } },
        QJsonObject { { "AlgType", "ScanCode" },
                      { "Success", "NG" },
                      { "ToolUuid", tools()[1].Uuid },
                      { "JudgmentCondition", 1 },
                      { "CodeCountRangeMin", 2 },
                      { "CodeCountRangeMax", 5 } },
        QJsonObject { { "AlgType", "BlobCounter" }, { "Success", "OK" }, { "ToolUuid", tools()[1].Uuid } },
    };
    page()->slotGetParsedData(QImage(), QByteArray(), QJsonObject { { "ResultList", results } }, QJsonArray(), true);
    EXPECT_TRUE(shownOk(cards[0]));
    EXPECT_FALSE(shownOk(cards[1])) << "the BlobCounter entry must not change the code card";
    EXPECT_EQ(tips(cards[1]), "码数量在2-5个范围内OK");

    // Content without a result list changes nothing.
    page()->slotGetParsedData(QImage(), QByteArray(), QJsonObject { { "Other", 1 } }, QJsonArray(), true);
    EXPECT_TRUE(shownOk(cards[0]));
}

TEST_F(MainPageViewTest, adjustingSendsLiveUpdatesSavesAndBlocksRuns)
{
    openConnected();
    page()->refreshPage();
    QPushButton *adjust = button("pushButton_adjustThreshold");
    adjust->click();
    EXPECT_EQ(adjust->text(), "保存");
    EXPECT_TRUE(button("pushButton_adjustThreshold_cancel")->isVisibleTo(page()));
    EXPECT_FALSE(page()->thresholdsSaved());
    EXPECT_TRUE(updates().isEmpty()) << "starting on a stopped project sends nothing";

    // While adjusting, the run buttons refuse.
    button("pushButton_run_or_stop")->click();
    button("pushButton_run_once")->click();
    EXPECT_EQ(boxes, (QStringList { "阈值没有保存，请先保存阈值。", "阈值没有保存，请先保存阈值。" }));
    EXPECT_TRUE(sensor->receivedWithOrder("MainRunCycle").isEmpty());

    // A change of the selected counter card is written into the working copy and sent unsaved.
    ToolShowItems *counter = page()->toolCards().at(1);
    Q_EMIT counter->signalItemClicked(counter);
    Q_EMIT counter->signalSliderMaxValueChanged(12);
    ASSERT_EQ(updates().size(), 1);
    const QJsonObject live = updates().first();
    EXPECT_FALSE(live.value("SaveToFile").toBool());
    const QJsonArray liveTools = live.value("MainRunToolParams").toArray();
    ASSERT_EQ(liveTools.size(), 1);
    EXPECT_EQ(liveTools[0].toObject().value("CounterConditionRight").toInt(), 12);
    EXPECT_EQ(tools()[1].CounterConditionRight, 12);

    adjust->click();
    ASSERT_EQ(updates().size(), 2);
    const QJsonObject saved = updates().last();
    EXPECT_TRUE(saved.value("SaveToFile").toBool());
    EXPECT_EQ(saved.value("TemplateUuid").toString(), project().CurrentTemplateId);
    const QJsonArray savedTools = saved.value("MainRunToolParams").toArray();
    ASSERT_EQ(savedTools.size(), 2);
    EXPECT_EQ(savedTools[1].toObject().value("CounterConditionRight").toInt(), 12);
    EXPECT_EQ(savedTools[1].toObject().size(), 25);
    EXPECT_TRUE(page()->thresholdsSaved());
    EXPECT_EQ(adjust->text(), "调整阈值");
    EXPECT_FALSE(button("pushButton_adjustThreshold_cancel")->isVisibleTo(page()));
}

TEST_F(MainPageViewTest, adjustingARunningProjectStopsItOnlyWhenAccepted)
{
    openConnected();
    page()->refreshPage();
    button("pushButton_run_or_stop")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return page()->isRunning(); }, 3000));

    answer = -1;
    clearLogs();
    button("pushButton_adjustThreshold")->click();
    EXPECT_EQ(boxes, QStringList { "是否暂停运行任务并进行阈值调节？" });
    EXPECT_TRUE(receivedOrders().isEmpty());
    EXPECT_TRUE(page()->thresholdsSaved());

    // A stop that times out leaves the page idle and running.
    answer = 1;
    responder->setSilent("StopRun");
    clearLogs();
    button("pushButton_adjustThreshold")->click();
    EXPECT_EQ(boxes, (QStringList { "是否暂停运行任务并进行阈值调节？", "停止任务请求超时" }));
    EXPECT_TRUE(page()->thresholdsSaved());
    EXPECT_TRUE(page()->isRunning());

    responder->setSilent("StopRun", false);
    clearLogs();
    button("pushButton_adjustThreshold")->click();
    EXPECT_EQ(receivedOrders(), QStringList { "StopRun" });
    EXPECT_FALSE(page()->isRunning());
    EXPECT_FALSE(page()->thresholdsSaved());

    // A language change re-applies the form texts, then the run button's text of the current state.
    page()->showRunningState();
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page(), &change);
    EXPECT_EQ(button("pushButton_adjustThreshold")->text(), "调节阈值");
    EXPECT_FALSE(page()->thresholdsSaved()) << "the adjustment goes on";
}

TEST_F(MainPageViewTest, cancelSendsTheRestoreCopyAndPutsItBack)
{
    openConnected();
    page()->refreshPage();
    const QString templateId = project().CurrentTemplateId;
    page()->updateStatistics({ statistics(workspace->config()->getCurrentProjectUuid(), templateId, 2, 9) });
    const int before = tools()[1].CounterConditionRight;
    button("pushButton_adjustThreshold")->click();
    page()->updateToolThreshold(tools()[1].Uuid, XEnum::ThresholdKey::KeyRightCounter, before + 30);
    ASSERT_EQ(tools()[1].CounterConditionRight, before + 30);

    // A cancel that times out keeps the adjustment and the changed copy.
    responder->setSilent("MainRunParamUpdate");
    button("pushButton_adjustThreshold_cancel")->click();
    EXPECT_EQ(boxes, QStringList { "重置阈值请求超时" });
    EXPECT_FALSE(page()->thresholdsSaved());
    EXPECT_EQ(tools()[1].CounterConditionRight, before + 30);

    responder->setSilent("MainRunParamUpdate", false);
    sensor->clearReceived();
    button("pushButton_adjustThreshold_cancel")->click();
    ASSERT_EQ(updates().size(), 1);
    const QJsonObject cancel = updates().first();
    EXPECT_FALSE(cancel.value("SaveToFile").toBool());
    EXPECT_EQ(cancel.value("MainRunToolParams").toArray()[1].toObject().value("CounterConditionRight").toInt(), before);
    EXPECT_EQ(tools()[1].CounterConditionRight, before);
    EXPECT_TRUE(page()->thresholdsSaved());
    EXPECT_EQ(text("label_run_total_count_template"), "9") << "a cancelled adjustment keeps the statistics";

    // A refused live update shows the sensor's message; the working copy keeps the value.
    button("pushButton_adjustThreshold")->click();
    responder->setRefused("MainRunParamUpdate", 4, "参数越界");
    boxes.clear();
    page()->updateToolThreshold(tools()[1].Uuid, XEnum::ThresholdKey::KeyRightCounter, 77);
    EXPECT_EQ(boxes, QStringList { "参数越界" });
    EXPECT_EQ(tools()[1].CounterConditionRight, 77);
}

TEST_F(MainPageViewTest, aCancelKeepsTheStatisticsForItsOwnRefreshOnly)
{
    openConnected();
    page()->refreshPage();
    page()->updateStatistics(
        { statistics(workspace->config()->getCurrentProjectUuid(), project().CurrentTemplateId, 2, 9) });
    button("pushButton_adjustThreshold")->click();
    button("pushButton_adjustThreshold_cancel")->click();
    ASSERT_TRUE(page()->thresholdsSaved());
    ASSERT_EQ(text("label_run_total_count_template"), "9");

    page()->refreshPage();
    EXPECT_EQ(text("label_run_total_count_template"), "--");
    EXPECT_EQ(text("label_total_count_project"), "--");
}

TEST_F(MainPageViewTest, toolEditFromACardEntersEditingForThatTool)
{
    openConnected();
    page()->refreshPage();
    ToolShowItems *card = page()->toolCards().at(1);
    card->findChild<QPushButton *>("pb_item_show_edit")->setEnabled(true);
    card->findChild<QPushButton *>("pb_item_show_edit")->click();
    EXPECT_EQ(receivedOrders(), QStringList { "EditProject" });
    EXPECT_EQ(workspace->config()->getProjectModel(), XEnum::ProjectModel::EditProject);
    EXPECT_TRUE(host->spinner.isEmpty()) << "the tool edit request shows no spinner";
}

} // namespace
} // namespace kavrin::test
