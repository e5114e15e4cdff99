// The tool edit host in the program, over the emulated sensor: a test the sensor never answers ends with a message and
// leaves the edit and the page usable, and a new tool of every type that needs training can be confirmed as it opened.
#include "wizardstepfixture.h"

#include "support/collecting_destination.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"
#include "wizard/settingmanagepage.h"

#include <QJsonArray>
#include <QPushButton>

#include <functional>
#include <memory>
#include <ostream>

namespace kavrin::test {
namespace {

class ProgramToolEditTest : public WizardStepTest
{
protected:
    // The uuids of the tool list's rows.
    static QStringList listedTools(ToolSettingPage *tools)
    {
        QStringList uuids;
        for (ToolItemData *row : tools->toolList()->rows())
            uuids.append(row->toolData().Uuid);
        return uuids;
    }

    // Waits until the tests asked so far are answered and their results pushed and handed to the program: a heartbeat
    // the sensor pushes after them comes through the same link and queues last. A result still on its way would end
    // the next test's wait as that test's own.
    bool testResultsDelivered()
    {
        if (!QTest::qWaitFor([&] { return !NetworkAccess::instance()->isBusy() && responder->testsOutstanding() == 0; },
                             5000))
            return false;
        bool delivered = false;
        QObject guard;
        QObject::connect(
            workspace(1)->hub().get(), &CommuniManager::signalCommuniManagerToControl, &guard,
            [&delivered](const QJsonObject &message) {
                const QJsonObject content = message.value("Content").toObject();
                delivered = delivered
                    || (content.value("Order").toString() == QLatin1String("HeartBeat") && content.contains("Marker"));
            },
            Qt::QueuedConnection);
        sensor->push(QJsonObject { { "Order", "HeartBeat" }, { "Marker", 1 } });
        const bool arrived = QTest::qWaitFor([&delivered] { return delivered; }, 5000);
        runQueuedWork();
        return arrived;
    }

    // The working project's record of a tool, null when it has none.
    const XStruct::ToolData *workingTool(const QString &uuid) const
    {
        for (const XStruct::TemplateData &templ : workspace(1)->config()->currentProjectConfig().TemplateList) {
            for (const XStruct::ElementData &element : templ.ElementList) {
                for (const XStruct::ToolData &tool : element.ToolDataList) {
                    if (tool.Uuid == uuid)
                        return &tool;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(ProgramToolEditTest, aParameterTestTheSensorNeverAnswersEndsAndTheEditGoesOn)
{
    const int edgeCounter = int(XEnum::ToolType::EdgeCounter);
    ToolSettingPage *tools = addToolOnTheToolStep(edgeCounter);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolEditPage *host = tools->toolEditor();
    ToolWidget *page = host->toolPage(edgeCounter);
    ASSERT_NE(page, nullptr);
    // The default ROI's first test has been answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorExistOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !NetworkAccess::instance()->isBusy(); }, 5000));

    // The user picks NG; the test of that change is never answered. It ends after the (shortened) time-out.
    host->setTestRequestTimeoutMs(400);
    responder->setSilent("AlgorExistOnce");
    boxes.clear();
    auto *ng = page->findChild<QPushButton *>("pushButton_filter_ng");
    ASSERT_NE(ng, nullptr);
    ng->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.contains("测试请求超时"); }, 10000))
        << boxes.join('|').toStdString();
    EXPECT_EQ(boxes, QStringList { "测试请求超时" });
    EXPECT_FALSE(NetworkAccess::instance()->isBusy());
    EXPECT_FALSE(maskShown());
    EXPECT_TRUE(ng->isChecked());
    EXPECT_EQ(tools->currentIndex(), 1);

    // The page is usable: the next change is tested and answered, and 确定 lists the tool with the change.
    responder->setSilent("AlgorExistOnce", false);
    const int sent = sensor->receivedWithOrder("AlgorExistOnce").size();
    page->findChild<QPushButton *>("pushButton_filter_ok")->click();
    ng->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->receivedWithOrder("AlgorExistOnce").size() > sent; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !NetworkAccess::instance()->isBusy(); }, 5000));
    const QString uuid = host->editedToolData().Uuid;
    WizardStepTest::hostButton(host, "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
    EXPECT_EQ(boxes, QStringList { "测试请求超时" });
    EXPECT_TRUE(listedTools(tools).contains(uuid)) << listedTools(tools).join(',').toStdString();
    const XStruct::ToolData *saved = workingTool(uuid);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->FilterResult, 0); // NG
}

// The types whose new tool is trained on the default ROIs it opens with (the others train on a template the user
// draws first).
TEST_F(ProgramToolEditTest, aNewToolTrainedOnItsDefaultRoisCanBeTestedAndConfirmedAsItOpened)
{
    const QList<XEnum::ToolType> trainedOnOpening {
        XEnum::ToolType::CircleLocate,       XEnum::ToolType::ShapeFindCircle, XEnum::ToolType::ShapeFindLine,
        XEnum::ToolType::GrayClassification, XEnum::ToolType::CircleCorrect,   XEnum::ToolType::LineCorrect,
        XEnum::ToolType::OffsetCompensation
    };
    ToolSettingPage *tools = toolListAfterACancelledAdd();
    ASSERT_NE(tools, nullptr);
    ToolEditPage *host = tools->toolEditor();

    // A sensor may answer a training before or after it pushes the picture it ran the tool on (with the tool's result
    // list, which ends the training's wait when it comes first); either way the pattern of the answer is the
    // confirmed tool's.
    auto *add = tools->toolList()->findChild<QPushButton *>("pushButton_tools");
    QPushButton *test = WizardStepTest::hostButton(host, "pushButton_test");
    for (bool pictureFirst : { true, false }) {
        responder->setTestPicturesBeforeAnswer(pictureFirst);
        for (XEnum::ToolType type : trainedOnOpening) {
            SCOPED_TRACE(XEnum::toQString(type).toStdString() + (pictureFirst ? ", picture first" : ", answer first"));
            ASSERT_NE(host->toolPage(int(type)), nullptr);
            ASSERT_TRUE(host->toolPage(int(type))->isTrainRequired());
            answer = [type](const ModalRequest &request) {
                return request.kind == QLatin1String("ToolSelectDialog") ? int(type) : 1;
            };
            boxes.clear();
            add->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000))
                << boxes.join('|').toStdString();
            const QString uuid = host->editedToolData().Uuid;
            const QString pattern = QStringLiteral("/usr/scanner/projects/temporary/%1.pattern").arg(uuid);
            // The open tool takes the answered pattern, also from an answer that came on the heels of the picture.
            EXPECT_TRUE(QTest::qWaitFor([&] { return host->editedToolData().PatternPath == pattern; }, 5000))
                << host->editedToolData().PatternPath.toStdString();
            // 测试运行 at once starts the test (the offset tool has none); the second click stops it.
            if (type != XEnum::ToolType::OffsetCompensation) {
                ASSERT_TRUE(test->isVisible());
                test->click();
                EXPECT_FALSE(host->isTestStopped()) << boxes.join('|').toStdString();
                test->click();
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return host->isTestStopped() && !NetworkAccess::instance()->isBusy(); }, 5000));
            }
            WizardStepTest::hostButton(host, "pushButton_confirm")->click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000))
                << boxes.join('|').toStdString();
            EXPECT_EQ(boxes, QStringList { "ToolSelectDialog" });
            EXPECT_TRUE(listedTools(tools).contains(uuid)) << listedTools(tools).join(',').toStdString();
            // The answer may still be on its way when 确定 is clicked: the confirmed record gets it when it comes.
            ASSERT_NE(workingTool(uuid), nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return workingTool(uuid)->PatternPath == pattern; }, 5000))
                << workingTool(uuid)->PatternPath.toStdString();
            EXPECT_FALSE(workingTool(uuid)->PatternMd5.isEmpty());
            if (tools->currentIndex() != 0) {
                WizardStepTest::hostButton(host, "pushButton_cancel")->click();
                ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000));
            }
        }
    }
}

// The record of a tool in a project sent to the sensor; empty when it holds none.
QJsonObject toolRecordIn(const QJsonValue &value, const QString &uuid)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.value("Uuid").toString() == uuid && object.contains("PatternPath"))
            return object;
        for (const QJsonValue &member : object) {
            const QJsonObject found = toolRecordIn(member, uuid);
            if (!found.isEmpty())
                return found;
        }
    } else if (value.isArray()) {
        for (const QJsonValue &member : value.toArray()) {
            const QJsonObject found = toolRecordIn(member, uuid);
            if (!found.isEmpty())
                return found;
        }
    }
    return QJsonObject();
}

// A sensor slow to answer a training: the picture it ran the tool on ends the training's wait, the user confirms the
// tool and opens the next one, and only then the answer with the first tool's pattern comes.
TEST_F(ProgramToolEditTest, aTrainingAnswerAfterTheNextToolOpenedIsInTheFirstToolsSavedRecord)
{
    ToolSettingPage *tools = toolListAfterACancelledAdd();
    ASSERT_NE(tools, nullptr);
    ToolEditPage *host = tools->toolEditor();
    auto *add = tools->toolList()->findChild<QPushButton *>("pushButton_tools");
    const int type = int(XEnum::ToolType::CircleLocate);
    answer
        = [type](const ModalRequest &request) { return request.kind == QLatin1String("ToolSelectDialog") ? type : 1; };
    responder->setTestPicturesBeforeAnswer(true);
    const QStringList testOrders { "AlgorTemplateSourceOnce", "AlgorTemplateDisplayOnce", "AlgorTemplateCircleOnce",
                                   "AlgorTemplateCircleFormat" };
    for (const QString &order : testOrders)
        sensor->setHoldingReplies(order, true);

    add->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    const QString first = host->editedToolData().Uuid;
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->heldReplyCount() > 0; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !NetworkAccess::instance()->isBusy(); }, 5000));
    WizardStepTest::hostButton(host, "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();

    const int heldForTheFirst = sensor->heldReplyCount();
    add->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    const QString second = host->editedToolData().Uuid;
    ASSERT_NE(first, second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->heldReplyCount() > heldForTheFirst; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !NetworkAccess::instance()->isBusy(); }, 5000));
    for (const QString &order : testOrders)
        sensor->setHoldingReplies(order, false);
    sensor->releaseHeldReplies();

    const QString firstPattern = QStringLiteral("/usr/scanner/projects/temporary/%1.pattern").arg(first);
    const QString secondPattern = QStringLiteral("/usr/scanner/projects/temporary/%1.pattern").arg(second);
    ASSERT_NE(workingTool(first), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return workingTool(first)->PatternPath == firstPattern; }, 5000))
        << workingTool(first)->PatternPath.toStdString();
    // The open tool takes its own answer and nothing of the first one's.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->editedToolData().PatternPath == secondPattern; }, 5000))
        << host->editedToolData().PatternPath.toStdString();
    WizardStepTest::hostButton(host, "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();

    // 下一步 to the output step, then 完成: the save carries both patterns, each in its own tool's record.
    sensor->clearReceived();
    runQueuedWork(); // the wizard takes one click per turn of the event loop
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000)) << boxes.join('|').toStdString();
    runQueuedWork();
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("UpdateProject").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject saved = sensor->receivedWithOrder("UpdateProject").first();
    EXPECT_EQ(toolRecordIn(saved, first).value("PatternPath").toString(), firstPattern);
    EXPECT_FALSE(toolRecordIn(saved, first).value("PatternMd5").toString().isEmpty());
    EXPECT_EQ(toolRecordIn(saved, second).value("PatternPath").toString(), secondPattern);
}

// What a tool test waits for, started as the user starts it on a counting tool: the opening test of its default ROI
// (the tool is added while the test is held), or the start of its continuous test.
struct ToolWait
{
    const char *name;
    const char *order;
    const char *timeOutText;
    bool atOpening;
};

void PrintTo(const ToolWait &wait, std::ostream *out)
{
    *out << wait.name;
}

class ToolWaitTest : public ProgramToolEditTest, public ::testing::WithParamInterface<ToolWait>
{
protected:
    // The tool step's list, its editor waiting at most waitMs for a test (long enough to tell an ended wait from a
    // timed-out one). Null on failure.
    ToolSettingPage *toolListWithTestWaits(int waitMs)
    {
        openTemplateStep(int(XEnum::ToolType::EdgeCounter));
        if (HasFatalFailure())
            return nullptr;
        nextButton()->click();
        if (!QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000))
            return nullptr;
        ToolSettingPage *tools = wizard->toolPage();
        tools->toolEditor()->setTestRequestTimeoutMs(waitMs);
        return tools;
    }

    // With the sensor keeping back its answers to the wait's order from now on, meanwhile() and then the user's action
    // that starts the wait; returns once the wait has ended.
    void startTheWait(ToolSettingPage *tools, const std::function<void()> &meanwhile)
    {
        if (!GetParam().atOpening) {
            addTool(tools);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(testResultsDelivered());
        }
        responder->setSilent(GetParam().order);
        boxes.clear();
        meanwhile();
        if (GetParam().atOpening)
            addTool(tools);
        else
            WizardStepTest::hostButton(tools->toolEditor(), "pushButton_test")->click();
    }

    void addTool(ToolSettingPage *tools)
    {
        tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    }

    // The boxes shown, the add-tool dialog left out.
    QStringList messages() const
    {
        QStringList shown = boxes;
        shown.removeAll(QStringLiteral("ToolSelectDialog"));
        return shown;
    }

    // The open tool takes a test again: its continuous test starts, runs and stops.
    void expectTheToolTestsAgain(ToolEditPage *host)
    {
        ASSERT_TRUE(testResultsDelivered());
        QPushButton *test = WizardStepTest::hostButton(host, "pushButton_test");
        EXPECT_TRUE(host->isTestStopped());
        EXPECT_EQ(test->text(), "测试运行");
        test->click();
        EXPECT_FALSE(host->isTestStopped()) << boxes.join('|').toStdString();
        EXPECT_EQ(test->text(), "停止运行");
        test->click();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return host->isTestStopped() && !NetworkAccess::instance()->isBusy(); }, 5000));
    }
};

// A test the sensor refuses runs nothing and says so: the sensor's text shows, the test state ends and the page takes
// the next test, which the sensor then runs.
TEST_F(ProgramToolEditTest, aTestTheSensorRefusesIsShownLoggedAndThePageTestsAgain)
{
    auto log = std::make_shared<CollectingDestination>();
    QsLogging::Logger::instance().addDestination(log);
    const int edgeCounter = int(XEnum::ToolType::EdgeCounter);
    ToolSettingPage *tools = addToolOnTheToolStep(edgeCounter);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolEditPage *host = tools->toolEditor();
    ToolWidget *page = host->toolPage(edgeCounter);
    ASSERT_NE(page, nullptr);
    QPushButton *test = WizardStepTest::hostButton(host, "pushButton_test");
    auto *testing = host->findChild<QWidget *>("widget_testing");
    auto *ng = page->findChild<QPushButton *>("pushButton_filter_ng");
    auto *ok = page->findChild<QPushButton *>("pushButton_filter_ok");
    ASSERT_TRUE(test && testing && ng && ok);

    struct Case
    {
        const char *name;
        const char *order;
        std::function<void()> run;
        bool continuous;
    };
    const Case cases[] = {
        { "continuous test", "AlgorExistCycle", [&] { test->click(); }, true },
        { "test of a changed parameter", "AlgorExistOnce", [&] { (ng->isChecked() ? ok : ng)->click(); }, false },
    };
    const QString refusal = QStringLiteral("相机未就绪");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testResultsDelivered());
        responder->setRefused(c.order, 7, refusal);
        const int sent = sensor->receivedWithOrder(c.order).size();
        boxes.clear();
        c.run();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 5000));
        EXPECT_EQ(boxes, QStringList { refusal });
        EXPECT_EQ(sensor->receivedWithOrder(c.order).size(), sent + 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return log->contains(refusal); }, 5000));
        EXPECT_TRUE(host->isTestStopped());
        EXPECT_EQ(test->text(), "测试运行");
        EXPECT_FALSE(testing->isVisible());
        EXPECT_FALSE(maskShown());
        EXPECT_EQ(tools->currentIndex(), 1);

        // Once the sensor takes it, the same test runs.
        responder->setRefused(c.order, 0, QString());
        boxes.clear();
        c.run();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->receivedWithOrder(c.order).size() == sent + 2; }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([] { return !NetworkAccess::instance()->isBusy(); }, 5000));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        if (c.continuous) {
            EXPECT_FALSE(host->isTestStopped());
            EXPECT_EQ(test->text(), "停止运行");
            EXPECT_TRUE(testing->isVisible());
            test->click();
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return host->isTestStopped() && !NetworkAccess::instance()->isBusy(); }, 5000));
        }
    }
}

// The training a new tool opens with, refused at once or only after the training's time-out: the box says so, and
// the pattern the refusal names is not the tool's, so 确定 asks for a training; the next training, which the sensor
// takes, trains the tool.
TEST_F(ProgramToolEditTest, aRefusedOpeningTrainingIsShownAndTrainsNothingUntilTheNextOne)
{
    const int circleFind = int(XEnum::ToolType::ShapeFindCircle);
    const QString order = QStringLiteral("AlgorTemplateSourceOnce");
    const QString refusal = QStringLiteral("模板训练失败");
    ToolSettingPage *tools = toolListAfterACancelledAdd();
    ASSERT_NE(tools, nullptr);
    ToolEditPage *host = tools->toolEditor();
    ToolWidget *page = host->toolPage(circleFind);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isTrainRequired());
    auto *add = tools->toolList()->findChild<QPushButton *>("pushButton_tools");
    answer = [circleFind](const ModalRequest &request) {
        return request.kind == QLatin1String("ToolSelectDialog") ? circleFind : 1;
    };
    struct Case
    {
        const char *name;
        bool late; // the refusal comes after the training's wait timed out
        QString shown;
    };
    const Case cases[] = {
        { "at once", false, refusal },
        { "after the time-out", true, "接收模板训练结果超时,请改变ROI等参数后重试" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testResultsDelivered());
        responder->setRefused(order, 6, refusal);
        sensor->setHoldingReplies(order, c.late);
        host->setTestRequestTimeoutMs(c.late ? 500 : 60000);
        boxes.clear();
        add->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
        EXPECT_EQ(boxes, (QStringList { "ToolSelectDialog", c.shown }));
        if (c.late) {
            ASSERT_EQ(sensor->heldReplyCount(), 1);
            sensor->setHoldingReplies(order, false);
            sensor->releaseHeldReplies();
        }
        ASSERT_TRUE(testResultsDelivered());
        EXPECT_TRUE(host->editedToolData().PatternPath.isEmpty()) << host->editedToolData().PatternPath.toStdString();
        EXPECT_FALSE(maskShown());
        boxes.clear();
        WizardStepTest::hostButton(host, "pushButton_confirm")->click();
        EXPECT_EQ(boxes, QStringList { "没有训练模板！" });
        EXPECT_EQ(tools->currentIndex(), 1);

        // The user moves the tool's circle: that training is taken, and 确定 lists the tool.
        responder->setRefused(order, 0, QString());
        boxes.clear();
        drag(viewOf(page), QPointF(320, 240), QPointF(330, 245));
        const QString uuid = host->editedToolData().Uuid;
        const QString pattern = QStringLiteral("/usr/scanner/projects/temporary/%1.pattern").arg(uuid);
        ASSERT_TRUE(QTest::qWaitFor([&] { return host->editedToolData().PatternPath == pattern; }, 5000))
            << host->editedToolData().PatternPath.toStdString() << boxes.join('|').toStdString();
        WizardStepTest::hostButton(host, "pushButton_confirm")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
        EXPECT_TRUE(listedTools(tools).contains(uuid));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    }
}

// A test waiting for a sensor whose link breaks ends at once, saying the request may not have reached the sensor; the
// tool stays open, and once the sensor is back it tests again.
TEST_P(ToolWaitTest, endsAtOnceWhenTheLinkIsCut)
{
    checkHeartbeatsClosely();
    ToolSettingPage *tools = toolListWithTestWaits(20000);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    startTheWait(tools, [&] { duringTheWait([&] { return maskShown(); }, [&] { sensor->disconnectClients(); }); });
    if (HasFatalFailure())
        return;
    ASSERT_GE(actedAtMs, 0) << boxes.join('|').toStdString();
    EXPECT_LT(waitClock.elapsed() - actedAtMs, 5000);
    EXPECT_EQ(messages(), QStringList { "与传感器的连接已断开，请求可能未送达传感器，请在连接恢复后重试" });
    EXPECT_EQ(tools->currentIndex(), 1);

    // The sensor is back and answers: the open tool tests again.
    responder->setSilent(GetParam().order, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts().contains("与传感器的连接已恢复，未保存的编辑仍在"); }, 30000))
        << toasts().join('|').toStdString() << boxes.join('|').toStdString();
    EXPECT_EQ(tools->currentIndex(), 1);
    boxes.clear();
    expectTheToolTestsAgain(tools->toolEditor());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// A test the sensor never answers holds the window under the mask; after the (shortened) delay the mask offers to end
// the wait, and the press ends it as its time-out would: its box, within a second, and the tool open to test again.
TEST_P(ToolWaitTest, endsAsItsTimeOutWhenTheUserEndsTheWait)
{
    MainForm::Timing timing = MainForm::timing();
    timing.endWaitOfferMs = 800;
    MainForm::setTiming(timing);
    openWindow();
    ToolSettingPage *tools = toolListWithTestWaits(20000);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    const QString timedOut = QString::fromUtf8(GetParam().timeOutText);
    qint64 boxAtMs = -1;
    answer = [&](const ModalRequest &request) {
        if (request.kind == QLatin1String("ToolSelectDialog"))
            return int(XEnum::ToolType::EdgeCounter);
        if (request.text == timedOut && boxAtMs < 0)
            boxAtMs = waitClock.elapsed();
        return 1;
    };
    startTheWait(tools, [&] { pressEndWaitOnceShown(); });
    if (HasFatalFailure())
        return;
    ASSERT_GE(actedAtMs, 0) << "the mask never offered to end the wait; " << boxes.join('|').toStdString();
    EXPECT_GE(actedAtMs, timing.endWaitOfferMs);
    ASSERT_GE(boxAtMs, 0) << boxes.join('|').toStdString();
    EXPECT_LT(boxAtMs - actedAtMs, 1000);
    EXPECT_EQ(messages(), QStringList { timedOut });
    EXPECT_FALSE(maskShown());
    EXPECT_EQ(tools->currentIndex(), 1);

    responder->setSilent(GetParam().order, false);
    boxes.clear();
    expectTheToolTestsAgain(tools->toolEditor());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ToolWaitTest,
    ::testing::Values(ToolWait { "openingTest", "AlgorExistOnce", "接收模板训练结果超时,请改变ROI等参数后重试", true },
                      ToolWait { "continuousTestStart", "AlgorExistCycle", "启动测试失败，接收结果超时", false }),
    [](const ::testing::TestParamInfo<ToolWait> &info) { return std::string(info.param.name); });

} // namespace
} // namespace kavrin::test
