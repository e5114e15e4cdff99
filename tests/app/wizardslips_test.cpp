// Small steps of a user's way through the program's setting wizard over the emulated sensor: the template tile's bin
// answered with Enter, the project name's pencil, the exclude circle of a circle find tool dragged, and the port and
// gain edits each reaching the sensor once.
#include "wizardstepfixture.h"

#include "comm/networkaccess.h"
#include "commsettings/communicationsettingpage.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/formtemplateitem.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/shapefindcircle.h"
#include "wizard/camerasettingpage.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

namespace kavrin::test {
namespace {

class WizardSlipsTest : public WizardStepTest
{
protected:
    // The centres of the view's tool circle and exclude circle.
    static QPair<QPointF, QPointF> centres(RoiGraphicsView *view)
    {
        XStruct::RoiDataList rois;
        view->getRoiDataList(rois);
        QPointF tool(-1, -1);
        QPointF exclude(-1, -1);
        for (const XStruct::RoiData &roi : rois) {
            const QPointF centre(roi.shapeParams[0], roi.shapeParams[1]);
            if (roi.isExclude)
                exclude = centre;
            else if (!roi.isSearchArea)
                tool = centre;
        }
        return { tool, exclude };
    }
};

TEST_F(WizardSlipsTest, enterOnTheTemplateBinsQuestionDeletesOnlyThePictureAndKeepsTheTools)
{
    openTemplateStep();
    ASSERT_FALSE(HasFatalFailure());
    TemplateSettingPage *page = wizard->templatePage();
    const QList<FormTemplateItem *> tiles = page->tiles().values();
    ASSERT_EQ(tiles.size(), 1);
    const int toolsBefore
        = workspace(1)->config()->currentProjectConfig().TemplateList.first().ElementList.first().ToolDataList.size();
    ASSERT_GT(toolsBefore, 0);

    // The user reads the question and presses Enter, wherever the box put the keyboard focus.
    QString focusedText;
    answer = [&](const ModalRequest &request) {
        if (request.kind != QLatin1String("question"))
            return 1;
        QDialog *box = request.dialog;
        box->show();
        if (!QTest::qWaitForWindowExposed(box))
            return -1;
        QWidget *focused = box->focusWidget();
        if (auto *button = qobject_cast<QPushButton *>(focused))
            focusedText = button->text();
        QTest::keyClick(focused ? focused : box, Qt::Key_Return);
        return box->result();
    };
    sensor->clearReceived();
    tiles.first()->findChild<QPushButton *>("pushbutton_delete")->click();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("DeleteTemplateImage").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_EQ(focusedText, "仅删除模板图");
    EXPECT_TRUE(sensor->receivedWithOrder("DeleteTemplateImage").first().value("OnlyRemoveTemplate").toBool());
    const QVector<XStruct::TemplateData> &templates = workspace(1)->config()->currentProjectConfig().TemplateList;
    ASSERT_EQ(templates.size(), 1);
    EXPECT_EQ(templates.first().ElementList.first().ToolDataList.size(), toolsBefore);
}

TEST_F(WizardSlipsTest, theProjectNamesPencilSelectsTheOldNameSoThatTypingReplacesIt)
{
    openTemplateStep();
    ASSERT_FALSE(HasFatalFailure());
    auto *pencil = inWorkspace<QPushButton>("pushButton_title_icon");
    auto *name = inWorkspace<QLineEdit>("lineEdit_title_text");
    ASSERT_TRUE(pencil && name);
    ASSERT_TRUE(pencil->isVisible());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QString before = name->text();

    QTest::mouseClick(pencil, Qt::LeftButton);
    ASSERT_TRUE(name->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 2000));
    // What the user types goes where the keyboard focus is, in place of the old name.
    ASSERT_FALSE(before.isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), "NewP3");
    EXPECT_EQ(name->text(), "NewP3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(workspace(1)->config()->currentProjectConfig().Name, "NewP3");
}

TEST_F(WizardSlipsTest, theCircleFindRingStaysConcentricWhicheverCircleIsDragged)
{
    const int circleFind = int(XEnum::ToolType::ShapeFindCircle);
    ToolSettingPage *tools = addToolOnTheToolStep(circleFind);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<ShapeFindCircle *>(tools->toolEditor()->toolPage(circleFind));
    ASSERT_NE(page, nullptr);
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(centres(view).first, QPointF(320, 240));
    ASSERT_EQ(centres(view).second, QPointF(320, 240));

    struct Case
    {
        const char *what;
        QPointF grab; // offset from the common centre
        QPointF by;
    };
    const Case cases[] = {
        { "the exclude circle, inside its radius of 100", { 60, 0 }, { 40, 20 } },
        { "the tool circle, between the two radii", { 150, 0 }, { -30, 10 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QPointF centre = centres(view).first;
        drag(view, centre + c.grab, centre + c.grab + c.by);
        const QPair<QPointF, QPointF> after = centres(view);
        EXPECT_EQ(after.first, after.second);
        EXPECT_NEAR(after.first.x(), centre.x() + c.by.x(), 1);
        EXPECT_NEAR(after.first.y(), centre.y() + c.by.y(), 1);
    }

    // The saved record holds one centre for both circles.
    ASSERT_TRUE(QTest::qWaitFor([] { return !NetworkAccess::instance()->isBusy(); }, 5000));
    hostButton(tools->toolEditor(), "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
    const XStruct::ToolData *saved = nullptr;
    for (const XStruct::ToolData &tool :
         workspace(1)->config()->currentProjectConfig().TemplateList.first().ElementList.first().ToolDataList) {
        if (tool.Uuid == page->tool_uuid)
            saved = &tool;
    }
    ASSERT_NE(saved, nullptr);
    QList<QPointF> savedCentres;
    for (const XStruct::RoiData &roi : saved->RoiDataList) {
        if (roi.shape == int(XEnum::RoiShape::Circle))
            savedCentres.append(QPointF(roi.shapeParams[0], roi.shapeParams[1]));
    }
    ASSERT_EQ(savedCentres.size(), 2);
    EXPECT_EQ(savedCentres[0], savedCentres[1]);
}

TEST_F(WizardSlipsTest, eachChangeOnTheWayThroughTheWizardReachesTheSensorOnce)
{
    // The sensor serves TCP/IP as a server, on its port field.
    QJsonObject communication = responder->configuration().value("Communication").toObject();
    QJsonObject net = communication.value("Net").toObject();
    net.insert("TcpStatus", 2);
    net.insert("TcpType", 1);
    net.insert("Port", 8500);
    communication.insert("Net", net);
    responder->configuration().insert("Communication", communication);
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto settled = [] { return QTest::qWaitFor([] { return !NetworkAccess::instance()->isBusy(); }, 5000); };
    auto count = [&](const char *order, const QString &needle = QString()) {
        int found = 0;
        for (const QJsonObject &message : sensor->receivedWithOrder(QLatin1String(order))) {
            if (needle.isEmpty()
                || QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)).contains(needle))
                ++found;
        }
        return found;
    };

    // The communication settings: a port typed, confirmed with Enter, Tab to the next field, and the dialog closed.
    sensor->clearReceived();
    int dialogs = 0;
    bool leftThePort = false;
    answer = [&](const ModalRequest &request) {
        auto *settings = qobject_cast<CommunicationSettingPage *>(request.dialog);
        if (!settings)
            return 1;
        ++dialogs;
        settings->show();
        if (!QTest::qWaitForWindowActive(settings))
            return 0;
        auto *stack = settings->findChild<QStackedWidget *>("stackedWidget");
        stack->setCurrentWidget(settings->findChild<QWidget *>("page_tcp"));
        auto *port = settings->findChild<QLineEdit *>("lineedit_tcp_port");
        port->setFocus(Qt::MouseFocusReason);
        port->selectAll();
        QTest::keyClicks(port, "8601");
        QTest::keyClick(port, Qt::Key_Return);
        QTest::keyClick(port, Qt::Key_Tab); // on to the next field
        leftThePort = !port->hasFocus();
        QTest::mouseClick(settings->findChild<QPushButton *>("pb_close"), Qt::LeftButton);
        return settings->result();
    };
    window->findChild<QPushButton *>("pushButton_CommuniSetting")->click();
    ASSERT_EQ(dialogs, 1) << boxes.join('|').toStdString();
    ASSERT_TRUE(leftThePort);
    const QString port8601 = QStringLiteral("\"Port\":8601");
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("CommuniSet", port8601) >= 1; }, 5000))
        << boxes.join('|').toStdString();
    // The user is back in the main window: the closed dialog's field has lost the focus too.
    answer = nullptr;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(settled());
    QTest::qWait(100); // a second request would follow at once
    QStringList sets;
    for (const QJsonObject &message : sensor->receivedWithOrder("CommuniSet"))
        sets << QString::fromUtf8(
            QJsonDocument(message.value("Communication").toObject()).toJson(QJsonDocument::Compact));
    // Besides it only the active protocol's status, which the dialog sends as it opens.
    EXPECT_EQ(count("CommuniSet", port8601), 1) << sets.join(' ').toStdString();
    EXPECT_LE(sets.size(), 2) << sets.join(' ').toStdString();

    // The camera step: a gain typed, confirmed with Enter, and the field left.
    CameraSettingPage *camera = openCameraStep();
    ASSERT_NE(camera, nullptr) << boxes.join('|').toStdString();
    camera->setSendDelayForTesting(20);
    ASSERT_TRUE(settled());
    sensor->clearReceived();
    auto *gain = camera->findChild<QWidget *>("widget_gain")->findChild<QLineEdit *>();
    gain->setFocus(Qt::MouseFocusReason);
    gain->selectAll();
    QTest::keyClicks(gain, "24");
    QTest::keyClick(gain, Qt::Key_Return);
    const QString gain24 = QStringLiteral("\"Gain\":24");
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("Set", gain24) == 1; }, 5000)) << boxes.join('|').toStdString();
    nextButton()->setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(gain->hasFocus());
    QTest::qWait(200); // ten send delays: a second request would have gone by now
    EXPECT_EQ(count("Set", gain24), 1);

    // 下一步 to the template step: one continuous capture.
    ASSERT_TRUE(wizardTakesAClick());
    sensor->clearReceived();
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("ContinuousImageCapture") >= 1; }, 5000));
    ASSERT_TRUE(settled());
    QTest::qWait(100); // a second capture request would follow at once
    QStringList orders;
    for (const emulator::ReceivedMessage &message : sensor->received())
        orders << message.json.value("Order").toString();
    EXPECT_EQ(count("ContinuousImageCapture"), 1) << orders.join(',').toStdString();
}

} // namespace
} // namespace kavrin::test
