// The orders one user's way through the program sends, counted on the emulated sensor's wire: connect, the
// camera step, a new template picture, a circle find tool added and its region dragged, the output step and 完成.
// Each action reaches the sensor as often as its handlers send, and no order twice where they send it once.
#include "wizardstepfixture.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/formtemplateitem.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/shapefindcircle.h"

#include <QMap>
#include <QPushButton>

namespace kavrin::test {
namespace {

using OrderCounts = QMap<QString, int>;

QString describe(const OrderCounts &counts)
{
    QStringList parts;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        parts << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

class WizardOrdersTest : public WizardStepTest
{
protected:
    void SetUp() override
    {
        // The host of a device group: the output step asks it for its members' output configurations.
        identity.extraContent = QJsonObject { { "bGroupEn", true }, { "bGroupHost", true }, { "iGroupDeviceNum", 1 } };
        WizardStepTest::SetUp();
    }

    // Every order the program had handed its link until now has reached the sensor: the mark is sent behind them on
    // the same link, which keeps their order, and the sensor does not answer it.
    bool everythingSentHasArrived()
    {
        const QString mark = QStringLiteral("mark%1").arg(++m_marks);
        workspace(1)->hub()->slotControlToCommuniManager(
            workspace(1)->config()->makeRequestEnvelope(QJsonObject { { MarkKey, mark } }, MarkOrder));
        return QTest::qWaitFor(
            [&] {
                for (const emulator::ReceivedMessage &message : sensor->received()) {
                    if (message.json.value(MarkKey).toString() == mark)
                        return true;
                }
                return false;
            },
            5000);
    }

    // The orders the sensor received since the last call, by name; the link's heartbeats and the marks left out.
    OrderCounts takeOrders()
    {
        OrderCounts counts;
        for (const emulator::ReceivedMessage &message : sensor->received()) {
            const QString order = message.json.value("Order").toString();
            if (!order.isEmpty() && order != QLatin1String("HeartBeat") && order != MarkOrder)
                ++counts[order];
        }
        sensor->clearReceived();
        return counts;
    }

    // Waits for the program to finish what the last action started and returns the orders it sent (a failure when it
    // does not settle).
    OrderCounts ordersOfTheAction()
    {
        EXPECT_TRUE(!wizard || wizardTakesAClick());
        EXPECT_TRUE(QTest::qWaitFor([] { return !NetworkAccess::instance()->isBusy(); }, 10000));
        EXPECT_TRUE(everythingSentHasArrived());
        return takeOrders();
    }

    // A modal question answered by a click on its button of that text; 0 when it has none.
    static int clickTheButton(const ModalRequest &request, const QString &text)
    {
        QDialog *box = request.dialog;
        box->show();
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (button->text() == text && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return box->result();
            }
        }
        return 0;
    }

    static inline const QString MarkOrder = QStringLiteral("CountingMark");
    static inline const QString MarkKey = QStringLiteral("Mark");
    int m_marks = 0;
};

TEST_F(WizardOrdersTest, eachActionOfAWholeEditReachesTheSensorAsOftenAsItsHandlersSendIt)
{
    struct Step
    {
        const char *action;
        OrderCounts expected;
        OrderCounts sent;
    };
    QList<Step> steps;

    // 连接 on the device list's row.
    ASSERT_TRUE(clickConnectOnFirstRow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000))
        << boxes.join('|').toStdString();
    // The configuration read on the connection check's short link and on the workspace's own, the template picture
    // fetched, and the online run mode.
    steps.append({ "连接", { { "Get", 2 }, { "GetTemplateImage", 1 }, { "SwitchRunMode", 1 } }, ordersOfTheAction() });

    // 编辑方案: the wizard opens on its camera step.
    ASSERT_NE(openCameraStep(), nullptr) << boxes.join('|').toStdString();
    // The edit, the wizard's refresh with one question to the group's members, and the camera's live picture.
    steps.append({ "编辑方案",
                   { { "EditProject", 1 }, { "OutputConfig", 1 }, { "ContinuousImageCapture", 1 } },
                   ordersOfTheAction() });

    // 下一步 to the template step.
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    steps.append({ "下一步 to the template step",
                   { { "UpdateCalib", 1 }, { "ContinuousImageCapture", 1 } },
                   ordersOfTheAction() });

    // The sensor's picture deleted from the tile's bin, the tools kept.
    TemplateSettingPage *templates = wizard->templatePage();
    ASSERT_EQ(templates->tiles().size(), 1);
    answer = [](const ModalRequest &request) { return clickTheButton(request, QStringLiteral("仅删除模板图")); };
    QTest::mouseClick(templates->tiles().first()->findChild<QPushButton *>("pushbutton_delete"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->tiles().isEmpty(); }, 5000)) << boxes.join('|').toStdString();
    steps.append({ "the picture deleted",
                   { { "DeleteTemplateImage", 1 }, { "ContinuousImageCapture", 1 } },
                   ordersOfTheAction() });

    // A new template picture: the live picture, once the page shows one, the question confirmed.
    auto *images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
    ASSERT_NE(images, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !images->currentImageData().isEmpty(); }, 5000));
    answer = [](const ModalRequest &request) { return clickTheButton(request, QStringLiteral("确定")); };
    QTest::mouseClick(templates->addPlaceholder(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return templates->tiles().size() == 1; }, 5000)) << boxes.join('|').toStdString();
    // The capture stopped for the picture, the picture, and the capture started again: once.
    steps.append({ "a new template picture",
                   { { "StopRun", 1 }, { "NewTemplateImage", 1 }, { "ContinuousImageCapture", 1 } },
                   ordersOfTheAction() });

    // 下一步 to the tool step.
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();
    // The output step's view refreshed with its group question, the capture stopped as the template step goes, and the
    // lights off.
    steps.append({ "下一步 to the tool step",
                   { { "OutputConfig", 1 }, { "StopRun", 1 }, { "SetLightValue", 1 } },
                   ordersOfTheAction() });

    // 添加工具 with the circle find tile: its page opens with its default circles.
    const int circleFind = int(XEnum::ToolType::ShapeFindCircle);
    answerWithTheTile(circleFind);
    ToolSettingPage *tools = wizard->toolPage();
    QTest::mouseClick(tools->toolList()->findChild<QPushButton *>("pushButton_tools"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<ShapeFindCircle *>(tools->toolEditor()->toolPage(circleFind));
    ASSERT_NE(page, nullptr);
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);
    // The default circles drawn are tested once; the lights go off after the answer.
    steps.append({ "添加工具", { { "AlgorTemplateSourceOnce", 1 }, { "SetLightValue", 1 } }, ordersOfTheAction() });

    // The tool circle dragged once.
    const QPointF centre(320, 240);
    drag(view, centre + QPointF(150, 0), centre + QPointF(120, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateSourceOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    // One drag is one test, although the exclude circle moved along with the tool circle.
    steps.append(
        { "the region dragged", { { "AlgorTemplateSourceOnce", 1 }, { "SetLightValue", 1 } }, ordersOfTheAction() });

    // 确定 back to the tool list.
    QTest::mouseClick(hostButton(tools->toolEditor(), "pushButton_confirm"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
    steps.append({ "确定", {}, ordersOfTheAction() });

    // 下一步 to the output step.
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000)) << boxes.join('|').toStdString();
    steps.append({ "下一步 to the output step", { { "OutputConfig", 1 } }, ordersOfTheAction() });

    // 完成.
    answer = nullptr;
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->isVisible(); }, 10000)) << boxes.join('|').toStdString();
    // The project, made the current one again (a deleted picture made it a new project), the three output lines'
    // levels and the lights off.
    steps.append({ "完成",
                   { { "UpdateProject", 1 },
                     { "RestoreCurrentProject", 1 },
                     { "OutlineActiveLevelChanged", 3 },
                     { "SetLightValue", 1 } },
                   ordersOfTheAction() });

    for (const Step &step : steps) {
        SCOPED_TRACE(step.action);
        EXPECT_EQ(step.sent, step.expected)
            << "sent: " << describe(step.sent).toStdString() << "\nexpected: " << describe(step.expected).toStdString();
    }
}

} // namespace
} // namespace kavrin::test
