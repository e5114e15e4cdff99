// The setting wizard's template and tool steps in the program, over the emulated sensor: tools added on the tool step
// get their real pages, whose first tests reach the sensor and whose pushed results show on the page and in the image
// view; a picture registered on the template step and a confirmed tool are saved by "完成" in the save's order.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "results/formimage.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/formtemplateitem.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"
#include "wizard/settingmanagepage.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

namespace kavrin::test {
namespace {

class ProgramToolStepTest : public WizardStepTest
{
};

TEST_F(ProgramToolStepTest, anEdgeCountToolAddedOnTheToolStepSendsItsFirstTestAndShowsTheAlgorithmTime)
{
    const int edgeCounter = int(XEnum::ToolType::EdgeCounter);
    responder->setTestResultFields(QJsonObject { { "AlgorCost", 4321 } });

    // The real page opens with its default ROI, whose drawing asks for the first test, sent as the edge tools'
    // single test.
    ToolSettingPage *tools = addToolOnTheToolStep(edgeCounter);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolWidget *page = tools->toolEditor()->toolPage(edgeCounter);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(QString::fromLatin1(page->metaObject()->className()), "EdgeCounter");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorExistOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject sent = sensor->receivedWithOrder("AlgorExistOnce").first();
    EXPECT_EQ(sent.value("ToolUuid").toString(), tools->toolEditor()->editedToolData().Uuid);
    auto *cost = page->findChild<QLabel *>("lb_algorCost");
    ASSERT_NE(cost, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cost->text() == "4321 ms"; }, 5000)) << cost->text().toStdString();
}

TEST_F(ProgramToolStepTest, aRegisteredPictureAndAConfirmedToolAreSavedByFinish)
{
    openTemplateStep();
    if (HasFatalFailure())
        return;

    // A live picture registered as a template ("是否将当前图像设置为模板": confirmed).
    responder->pushResult();
    auto *images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
    ASSERT_NE(images, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !images->currentImageData().isEmpty(); }, 3000));
    workspace(1)->config()->setRunningState(0);
    // A project holds one template: the sensor's picture goes first (the question answered yes).
    TemplateSettingPage *templates = wizard->templatePage();
    ASSERT_EQ(templates->tiles().size(), 1);
    templates->tiles().first()->findChild<QPushButton *>("pushbutton_delete")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->tiles().isEmpty(); }, 5000)) << boxes.join('|').toStdString();
    templates->onAddTemplateClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->tiles().size() == 1; }, 5000)) << boxes.join('|').toStdString();
    const QString templateUuid = workspace(1)->config()->currentProjectConfig().CurrentTemplateId;

    // The tool step: an edge count tool added and confirmed.
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();
    ToolSettingPage *tools = wizard->toolPage();
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    const QString toolUuid = tools->toolEditor()->editedToolData().Uuid;
    tools->toolEditor()->findChild<QPushButton *>("pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();

    // The output step, then "完成": the project goes to the sensor with the new template and the tool.
    ASSERT_TRUE(finishFromTheToolStep()) << boxes.join('|').toStdString();
    // Deleting the sensor's picture made the project a new one: the project, its restore as the current one, then
    // the three output line levels (the lights the wizard sets are left out).
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sensor->receivedWithOrder("OutlineActiveLevelChanged").size() == 3; }, 5000))
        << boxes.join('|').toStdString();
    QStringList orders;
    for (const emulator::ReceivedMessage &message : sensor->received()) {
        const QString order = message.json.value("Order").toString();
        if (!order.isEmpty() && order != "HeartBeat" && order != "ContinuousImageCapture" && order != "StopRun"
            && order != "SetLightValue")
            orders.append(order);
    }
    EXPECT_EQ(orders.join(',').toStdString(),
              "UpdateProject,RestoreCurrentProject,OutlineActiveLevelChanged,OutlineActiveLevelChanged,"
              "OutlineActiveLevelChanged");
    const QJsonObject saved = sensor->receivedWithOrder("UpdateProject").first();
    QJsonObject templ;
    for (const QJsonValue &value : saved.value("TemplateList").toArray()) {
        if (value.toObject().value("Uuid").toString() == templateUuid)
            templ = value.toObject();
    }
    ASSERT_FALSE(templ.isEmpty()) << templateUuid.toStdString();
    const QJsonObject element = templ.value("ElementList").toArray().first().toObject();
    EXPECT_FALSE(element.value("SrcSavePath").toString().isEmpty());
    EXPECT_TRUE(element.value("SrcRawData").toString().isEmpty());
    QStringList savedTools;
    for (const QJsonValue &tool : element.value("ToolDataList").toArray())
        savedTools.append(tool.toObject().value("Uuid").toString());
    EXPECT_TRUE(savedTools.contains(toolUuid)) << savedTools.join(',').toStdString();
}

TEST_F(ProgramToolStepTest, aNewProjectStaysOnTheTemplateStepUntilItHasATemplatePicture)
{
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000));
    // 方案管理, 新建, the new project dialog confirmed with its offered name.
    answer = [](const ModalRequest &request) {
        if (request.kind == QLatin1String("ProjectManagePage"))
            request.dialog->findChild<QPushButton *>("pushButton_new")->click();
        else if (request.kind == QLatin1String("NewProjectDialog"))
            request.dialog->findChild<QPushButton *>("pushButton_ok")->click();
        return 1;
    };
    window->findChild<QPushButton *>("pushButton_projectManager")->click();
    wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->isVisible() && !maskShown(); }, 5000))
        << boxes.join('|').toStdString();
    ASSERT_EQ(workspace(1)->config()->getProjectModel(), XEnum::ProjectModel::NewProject);
    ASSERT_TRUE(workspace(1)->config()->currentProjectConfig().TemplateList.isEmpty());
    ASSERT_EQ(wizard->currentStep(), 0);
    auto *next = wizard->findChild<QPushButton *>("pushButton_next");
    const QString unable = QStringLiteral("没有设置模板图，无法进一步操作，请先完成模板注册");

    // The camera step moves on; the template step holds without a picture, with the warning once.
    boxes.clear();
    next->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    // A queued warning would come before the wizard takes the next click.
    ASSERT_TRUE(wizardTakesAClick());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    next->click();
    ASSERT_TRUE(wizardTakesAClick());
    EXPECT_EQ(wizard->currentStep(), 1);
    EXPECT_EQ(boxes, QStringList { unable });

    // A live picture registered as the template: "下一步" goes on to the tool step.
    responder->pushResult();
    auto *images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
    ASSERT_NE(images, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !images->currentImageData().isEmpty(); }, 3000));
    TemplateSettingPage *templates = wizard->templatePage();
    templates->onAddTemplateClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->tiles().size() == 1; }, 5000)) << boxes.join('|').toStdString();
    boxes.clear();
    next->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();
    ASSERT_TRUE(wizardTakesAClick());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(ProgramToolStepTest, aCircleToolMarksTheCircleTheUserStepsToAndTestsWithItsRadius)
{
    const int circleType = int(XEnum::ToolType::CircleHasOrNot);
    // Three found circles, smallest first, and the sensor's target (the second) last.
    auto circle = [](double radius) {
        return QJsonObject { { "radius", radius }, { "pointX", 320.0 }, { "pointY", 240.0 } };
    };
    responder->setTestOriginResult(
        QJsonObject { { "ResultInfoList", QJsonArray { circle(40.5), circle(60.25), circle(80.75), circle(60.25) } } });
    responder->setTestResultFields(QJsonObject { { "ResultList", QJsonArray() } });

    ToolSettingPage *tools = addToolOnTheToolStep(circleType);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolWidget *page = tools->toolEditor()->toolPage(circleType);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(QString::fromLatin1(page->metaObject()->className()), "CircleHasOrNot");
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);

    // The default circle's first test comes back with the three circles; the target is marked.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateCircleFormat").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->renderSettings().circleSelectIndex == 1; }, 5000));

    // In the reference circle view the user steps to the smaller one, past the end, then to the largest.
    page->findChild<QPushButton *>("pushButton_circleSettings")->click();
    auto click = [&](const char *name) {
        boxes.clear();
        page->findChild<QPushButton *>(QLatin1String(name))->click();
        return boxes.join('|');
    };
    EXPECT_EQ(click("pushButton_small_circle"), "");
    EXPECT_EQ(view->renderSettings().circleSelectIndex, 0);
    EXPECT_TRUE(click("pushButton_small_circle").contains("已显示最小圆"));
    EXPECT_EQ(click("pushButton_large_circle"), "");
    EXPECT_EQ(click("pushButton_large_circle"), "");
    EXPECT_EQ(view->renderSettings().circleSelectIndex, 2);
    EXPECT_TRUE(click("pushButton_large_circle").contains("已显示最大圆"));
    EXPECT_EQ(view->renderSettings().circleSelectIndex, 2);

    // Leaving the view re-tests with the chosen circle's radius.
    sensor->clearReceived();
    page->findChild<QPushButton *>("pb_circleSettingConfirm")->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateCircleFormat").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject sent = sensor->receivedWithOrder("AlgorTemplateCircleFormat").first();
    const QJsonArray templates = sent.value("TestContent").toObject().value("TemplateList").toArray();
    double targetRadius = -1;
    for (const QJsonValue &templ : templates) {
        for (const QJsonValue &element : templ.toObject().value("ElementList").toArray()) {
            for (const QJsonValue &tool : element.toObject().value("ToolDataList").toArray()) {
                if (tool.toObject().value("Uuid").toString() == sent.value("ToolUuid").toString())
                    targetRadius = tool.toObject().value("TargetRadius").toDouble();
            }
        }
    }
    EXPECT_EQ(targetRadius, 80.75);
}

} // namespace
} // namespace kavrin::test
