// The tool edit host in the program, over the emulated sensor: a test the sensor never answers ends with a message and
// leaves the edit and the page usable, and a new tool of every type that needs training can be confirmed as it opened.
#include "wizardstepfixture.h"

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

} // namespace
} // namespace kavrin::test
