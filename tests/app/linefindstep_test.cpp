// A line find tool added on the setting wizard's tool step of the program, over the emulated sensor: trained from its
// high-level sub-page, it shows the found line's score and angle, and in pair mode both edges, in green or red.
#include "wizardstepfixture.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/linetoolpage.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kavrin::test {
namespace {

QJsonObject lineResult(bool status, bool pair)
{
    QJsonObject entry { { "Status", status },       { "Score", 87 },
                        { "AngleDegree", 1.25 },    { "EdgeThresholdMin", 14 },
                        { "EdgeThresholdMax", 96 }, { "LimitedErrorMin", 0.4 },
                        { "LimitedErrorMax", 2.6 } };
    if (pair) {
        entry.insert("LinePairScoreFirst", 70);
        entry.insert("LinePairScoreSecond", 85);
        entry.insert("LinePairAngleFirst", 0.5);
        entry.insert("LinePairAngleSecond", -0.25);
        entry.insert("LinePairDistanceMin", 30);
        entry.insert("LinePairDistanceMax", 42);
    }
    return QJsonObject { { "Success", 1 }, { "ResultInfo", QJsonObject() }, { "ResultList", QJsonArray { entry } } };
}

class ProgramLineFindStepTest : public WizardStepTest
{
};

TEST_F(ProgramLineFindStepTest, aLineFindToolShowsTheLinesScoreAndAngleAndInPairModeBothEdgesInGreenOrRed)
{
    const int findLine = int(XEnum::ToolType::ShapeFindLine);

    // "添加工具" with the line find tool: the real page opens with its default ROI.
    ToolSettingPage *tools = addToolOnTheToolStep(findLine);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<LineToolPage *>(tools->toolEditor()->toolPage(findLine));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(QString::fromLatin1(page->metaObject()->className()), "ShapeFindLine");
    ASSERT_EQ(page->readRoiList().size(), 1);
    auto *score = page->findChild<QLabel *>("label_score_threshold");
    auto *angle = page->findChild<QLabel *>("label_angle_threshold");
    auto *pairScore = page->findChild<QLabel *>("label_line_pair_score");
    auto *enter = page->findChild<QPushButton *>("pushButton_high_level_param_edit_enter");
    auto *confirm = page->findChild<QPushButton *>("pushButton_high_level_param_edit_confirm");

    // Entering the high-level parameters trains the tool on the sensor; its result shows in green.
    responder->setTestOriginResult(lineResult(true, false));
    sensor->clearReceived();
    enter->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateSourceOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return score->text() == "87.00"; }, 5000)) << score->text().toStdString();
    EXPECT_EQ(angle->text(), "1.25");
    EXPECT_EQ(score->styleSheet(), "QLabel{color:#00ff00;}");
    EXPECT_TRUE(pairScore->isHidden());

    // In pair mode leaving the sub-page trains again: the better edge's score and both edges' rows, red when the
    // sensor says the line failed.
    page->findChild<QRadioButton *>("radioButton_pair_enable")->click();
    responder->setTestOriginResult(lineResult(false, true));
    confirm->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return score->text() == "85.00"; }, 5000)) << score->text().toStdString();
    EXPECT_EQ(score->styleSheet(), "QLabel{color:#ff0000;}");
    EXPECT_FALSE(pairScore->isHidden());
    EXPECT_EQ(pairScore->text(), "得分: 85.00");
    EXPECT_EQ(page->findChild<QLabel *>("label_line_score")->text(), "得分: 70.00");
    const QJsonObject sent = sensor->receivedWithOrder("AlgorTemplateSourceOnce").last();
    EXPECT_EQ(sent.value("ToolUuid").toString(), page->tool_uuid);
}

} // namespace
} // namespace kavrin::test
