// A circle find tool added on the setting wizard's tool step of the program, over the emulated sensor: its circles
// drawn by default, one moved, trained, and the found centres, diameters and circularity of the pushed result shown
// in the sensor's judgement.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/shapefindcircle.h"

#include <QJsonArray>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <thread>

namespace kavrin::test {
namespace {

// A found circle as the sensor reports it; status decides the judgement.
QJsonObject foundCircle(bool status)
{
    const QJsonArray centres { QJsonObject { { "CenterX", 321.5 }, { "CenterY", 239.25 } } };
    const QJsonObject entry {
        { "Status", status },
        { "Score", 91 },
        { "EdgeAmplitudeMin", 30 },
        { "EdgeAmplitudeMax", 95 },
        { "EdgeRadiusErrorMin", 0.2 },
        { "EdgeRadiusErrorMax", 1.1 },
        { "DiameterMin", 299.5 },
        { "DiameterMax", 302 },
        { "Circularity", 98.5 },
        { "CoordInfo", QJsonObject { { "Image", QJsonObject { { "Status", true }, { "CircleInfoList", centres } } } } },
    };
    return QJsonObject { { "ResultList", QJsonArray { entry } } };
}

class ProgramCircleFindStepTest : public WizardStepTest
{
};

TEST_F(ProgramCircleFindStepTest, aCircleFindToolAddedOnTheToolStepShowsTheFoundCircleInTheSensorsJudgement)
{
    const int circleFind = int(XEnum::ToolType::ShapeFindCircle);
    responder->setTestOriginResult(foundCircle(true));
    responder->setTestScore(91);

    // "添加工具" with the circle find tool: the real page opens with its two circles centred on the picture.
    ToolSettingPage *tools = addToolOnTheToolStep(circleFind);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<ShapeFindCircle *>(tools->toolEditor()->toolPage(circleFind));
    ASSERT_NE(page, nullptr);
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);
    XStruct::RoiDataList rois;
    view->getRoiDataList(rois);
    ASSERT_EQ(rois.size(), 2);
    EXPECT_EQ(rois.first().shapeParams[0], 320.0);
    EXPECT_EQ(rois.first().shapeParams[1], 240.0);

    // The tool circle moved by the user: the tool is trained and tested, and the pushed result is shown.
    sensor->clearReceived();
    drag(view, QPointF(320, 240), QPointF(330, 245));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateSourceOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject sent = sensor->receivedWithOrder("AlgorTemplateSourceOnce").first();
    EXPECT_EQ(sent.value("ToolUuid").toString(), page->tool_uuid);
    auto *centreX = page->findChild<QLabel *>("find_circle_result_pointX");
    auto *diameter = page->findChild<QLabel *>("label_cicle_max_diameter");
    auto *circularity = page->findChild<QLabel *>("label_circularity");
    ASSERT_TRUE(QTest::qWaitFor([&] { return centreX->text() == "圆心X: 321.50 "; }, 30000))
        << centreX->text().toStdString() << boxes.join('|').toStdString();
    EXPECT_EQ(page->findChild<QLabel *>("find_circle_result_pointY")->text(), "圆心Y: 239.25 ");
    EXPECT_EQ(diameter->text(), "最大: 302.00");
    EXPECT_EQ(circularity->text(), "圆度: 98.50");
    EXPECT_EQ(page->findChild<QLabel *>("label_circle_score")->text(), "91");
    EXPECT_EQ(centreX->styleSheet(), "QLabel{color:#00ff00;}");

    // A circle the sensor judges not found: everything red, zeros.
    responder->setTestOriginResult(foundCircle(false));
    tools->toolEditor()->findChild<QPushButton *>("pushButton_test")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return centreX->styleSheet() == "QLabel{color:#ff0000;}"; }, 8000))
        << boxes.join('|').toStdString();
    EXPECT_EQ(centreX->text(), "圆心X: ");
    EXPECT_EQ(diameter->text(), "最大: 0.00");
    EXPECT_EQ(circularity->styleSheet(), "QLabel{color:#ff0000;}");
}

TEST_F(ProgramCircleFindStepTest, aResultPushedRightBehindTheTrainingReplyIsShownAfterTheReplysOwnEntry)
{
    const int circleFind = int(XEnum::ToolType::ShapeFindCircle);
    responder->setTestOriginResult(foundCircle(true));
    ToolSettingPage *tools = addToolOnTheToolStep(circleFind);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<ShapeFindCircle *>(tools->toolEditor()->toolPage(circleFind));
    ASSERT_NE(page, nullptr);

    // The sensor pushes the found circle at once behind its training reply, while the program is held up: both
    // messages wait in its queue together, the push behind the reply.
    responder->setTestResultDelayMs(0);
    const QMetaObject::Connection holdUp = QObject::connect(
        sensor.get(), &emulator::SensorEmulator::signalMessageReceived, [](int, const QJsonObject &request) {
            if (request.value("Order").toString() == "AlgorTemplateSourceOnce")
                QTimer::singleShot(0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(500)); });
        });
    sensor->clearReceived();
    drag(viewOf(page), QPointF(320, 240), QPointF(330, 245));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateSourceOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    auto *centreX = page->findChild<QLabel *>("find_circle_result_pointX");
    EXPECT_TRUE(QTest::qWaitFor([&] { return centreX->text() == "圆心X: 321.50 "; }, 10000))
        << centreX->text().toStdString();
    // Nothing later replaces it with the reply's entry, which holds no circle.
    QTest::qWait(300); // the text stays within this time
    EXPECT_EQ(centreX->text(), "圆心X: 321.50 ");
    QObject::disconnect(holdUp);
}

} // namespace
} // namespace kavrin::test
