// The program's setting wizard over the emulated sensor with the real pages installed: the sensor connected, the
// wizard opened on its template step and a tool added on its tool step, as the user does it.
//
//     class MyStepTest : public WizardStepTest {};
//     ToolSettingPage *tools = addToolOnTheToolStep(int(XEnum::ToolType::ShapeFindLine));
//     ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
//     ToolWidget *page = tools->toolEditor()->toolPage(int(XEnum::ToolType::ShapeFindLine));
#pragma once

#include "sensornetworkfixture.h"

#include "app/formimagepageadapter.h"
#include "app/kavrinpages.h"
#include "imageview/paintitem.h"
#include "imageview/roigraphicsview.h"
#include "model/xenum.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/settle.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolitem.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"
#include "wizard/camerasettingpage.h"
#include "wizard/settingmanagepage.h"
#include "wizard/wizardsteps.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointF>
#include <QPushButton>

#include <functional>

namespace kavrin::test {

class WizardStepTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure())
            return;
        installKavrinPages();
        // A picture large enough for a default tool ROI (a quarter of it) to be drawn, and a demo project.
        responder.reset();
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(640, 480));
        QJsonObject configuration = emulator::demoConfiguration(identity, responder->imageSize());
        prepareConfiguration(configuration);
        responder->configuration() = configuration;
        responder->setResultIntervalMs(100);
    }

    // The host's own button of that name, not one of a dialog the page keeps.
    static QPushButton *hostButton(ToolEditPage *host, const char *name)
    {
        for (QPushButton *button : host->findChildren<QPushButton *>(QLatin1String(name))) {
            if (button->window() == host->window())
                return button;
        }
        return nullptr;
    }

    // The real view a tool page draws on: the view of the image page the page was handed; null without one.
    static RoiGraphicsView *viewOf(const ToolWidget *page)
    {
        FormImage *form = page ? formImageBehind(page->imagePage()) : nullptr;
        return form ? form->view() : nullptr;
    }

    // A left-button drag over the view from one scene point to another, as the user moves a shape.
    static void drag(RoiGraphicsView *view, QPointF from, QPointF to)
    {
        QWidget *viewport = view->viewport();
        const QPoint start = view->mapFromScene(from);
        QMouseEvent press(QEvent::MouseButtonPress, start, viewport->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = view->mapFromScene(from + (to - from) * step / 4.0);
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        const QPoint end = view->mapFromScene(to);
        QMouseEvent release(QEvent::MouseButtonRelease, end, viewport->mapToGlobal(end), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }

    // Calls look(name) with the window in the size a 1366 x 768 screen gives it and in a full 1920 x 1080 one, in
    // each language, named "<prefix>_<width>x<height>_<zh|en|jp>"; the window is back in Chinese afterwards. Stops
    // at a fatal failure.
    void inEverySizeAndLanguage(const QString &prefix, const std::function<void(const QString &name)> &look)
    {
        for (const QSize size : { QSize(1024, 640), QSize(1920, 1080) }) {
            window->resize(size);
            for (const int language : { 0, 1, 2 }) {
                ASSERT_TRUE(window->switchLanguage(language, false));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
                runQueuedWork();
                look(QStringLiteral("%1_%2x%3_%4")
                         .arg(prefix)
                         .arg(size.width())
                         .arg(size.height())
                         .arg(QLatin1String(language == 0       ? "zh"
                                                : language == 1 ? "en"
                                                                : "jp")));
                if (HasFatalFailure())
                    return;
            }
        }
        window->switchLanguage(0, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // The sensor's configuration before the workspace loads it.
    virtual void prepareConfiguration(QJsonObject &configuration) { Q_UNUSED(configuration) }

    // Appends to the current project's first template one tool per entry: a copy of its first tool without a pattern,
    // with the entry's fields written over it.
    static void appendTemplateTools(QJsonObject &configuration, const QList<QJsonObject> &tools)
    {
        emulator::editFirstTemplateTools(configuration, [&](QJsonArray &list) {
            for (const QJsonObject &fields : tools) {
                QJsonObject tool = list.first().toObject();
                tool.remove("PatternPath");
                for (auto it = fields.begin(); it != fields.end(); ++it)
                    tool.insert(it.key(), it.value());
                list.append(tool);
            }
        });
    }

    // Connects the sensor, answers the add-tool dialog with toolType and the questions with yes, and opens the wizard
    // on the template step by the home page's template edit (fatal failures on the way).
    void openTemplateStep(int toolType = int(XEnum::ToolType::EdgeCounter))
    {
        window->slotConnectDevice(sensorRecord(), true);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000));
        answer = [toolType](const ModalRequest &request) {
            return request.kind == QLatin1String("ToolSelectDialog") ? toolType : 1;
        };
        inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
        wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
        ASSERT_NE(wizard, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    }

    // 编辑方案 on the connected sensor's home page: the wizard's camera step once it shows, null on failure.
    CameraSettingPage *openCameraStep()
    {
        inWorkspace<QPushButton>("pushButton_edit_project")->click();
        auto *camera = inWorkspace<CameraSettingPage>("CameraSettingPage");
        if (!camera || !QTest::qWaitFor([&] { return camera->isVisible(); }, 5000))
            return nullptr;
        wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
        return wizard ? camera : nullptr;
    }

    // The tool step's list with its "添加工具" button, reached by adding a counting tool and cancelling its edit. Null
    // on failure.
    ToolSettingPage *toolListAfterACancelledAdd()
    {
        ToolSettingPage *tools = addToolOnTheToolStep(int(XEnum::ToolType::EdgeCounter));
        if (!tools) {
            ADD_FAILURE() << boxes.join('|').toStdString();
            return nullptr;
        }
        hostButton(tools->toolEditor(), "pushButton_cancel")->click();
        if (!QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) {
            ADD_FAILURE() << boxes.join('|').toStdString();
            return nullptr;
        }
        return tools;
    }

    // From the template step, "下一步" and "添加工具" with a tool of toolType: the tool step, its editor showing the
    // new tool's page, and what the sensor received before the add cleared. Null on failure.
    ToolSettingPage *addToolOnTheToolStep(int toolType)
    {
        openTemplateStep(toolType);
        if (HasFatalFailure())
            return nullptr;
        wizard->findChild<QPushButton *>("pushButton_next")->click();
        if (!QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000))
            return nullptr;
        sensor->clearReceived();
        ToolSettingPage *tools = wizard->toolPage();
        tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
        return QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000) ? tools : nullptr;
    }

    QPushButton *nextButton() const { return wizard->findChild<QPushButton *>("pushButton_next"); }

    // The add-tool dialog as a user answers it: the tab that shows the type's tile, then the tile; the dialog's
    // result (0 when the model offers no such tile).
    static int clickTheTile(const ModalRequest &request, int type)
    {
        QDialog *dialog = request.dialog;
        dialog->show();
        ToolItem *tile = nullptr;
        for (ToolItem *candidate : dialog->findChildren<ToolItem *>()) {
            if (candidate->toolType() == type)
                tile = candidate;
        }
        if (!tile)
            return 0;
        QWidget *tabs = dialog->findChild<QWidget *>("widget_tool_option");
        for (QPushButton *tab : tabs ? tabs->findChildren<QPushButton *>() : QList<QPushButton *>()) {
            if (tile->isVisible())
                break;
            tab->click();
        }
        if (!tile->isVisible())
            return 0;
        QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
        return dialog->result();
    }

    // The add-tool dialog answered by clicking the tile of type, every other question with yes.
    void answerWithTheTile(int type)
    {
        answer = [type](const ModalRequest &request) {
            return request.kind == QLatin1String("ToolSelectDialog") ? clickTheTile(request, type) : 1;
        };
    }

    // The types the add-tool dialog offers, read off its tiles after "添加工具" on the tool step; the dialog is
    // cancelled and every later question answered with yes. onShown, when given, runs on the dialog first.
    QList<int> offeredToolTypes(ToolSettingPage *tools, const std::function<void(QDialog *)> &onShown = {})
    {
        QList<int> types;
        answer = [&](const ModalRequest &request) {
            if (request.kind != QLatin1String("ToolSelectDialog"))
                return 1;
            if (onShown)
                onShown(request.dialog);
            for (ToolItem *tile : request.dialog->findChildren<ToolItem *>())
                types.append(tile->toolType());
            return 0;
        };
        tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
        answer = [](const ModalRequest &) { return 1; };
        return types;
    }

    // On the tool step, a tool of each type added by its tile as the user adds it, and its page left by "取消":
    // onPage(type) runs while the page shows. A type whose page does not open is a failure, and the next one is tried;
    // a list that stays away is a fatal one.
    void openEachToolPage(ToolSettingPage *tools, const QList<int> &types, const std::function<void(int type)> &onPage)
    {
        for (const int type : types) {
            answerWithTheTile(type);
            tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
            if (!QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) {
                ADD_FAILURE() << "no page for the tool of type " << type << " " << boxes.join('|').toStdString();
                continue;
            }
            onPage(type);
            answer = [](const ModalRequest &) { return 1; };
            hostButton(tools->toolEditor(), "pushButton_cancel")->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000))
                << boxes.join('|').toStdString();
        }
    }

    // The wizard takes one click per turn of the event loop: true once it takes the next one.
    bool wizardTakesAClick() const
    {
        return QTest::qWaitFor([&] { return !wizard->isTakingAClick(); }, 5000);
    }

    // From the template step, "下一步" twice: the output step's page, null on failure.
    ISettingPage *openOutputStep()
    {
        openTemplateStep();
        if (HasFatalFailure())
            return nullptr;
        for (int step : { 2, 3 }) {
            if (!wizardTakesAClick())
                return nullptr;
            nextButton()->click();
            if (!QTest::qWaitFor([&] { return wizard->currentStep() == step; }, 5000))
                return nullptr;
        }
        return wizard->outputStep()->page();
    }

    // The first tool test request for the tool that the sensor received; empty until one arrives.
    QJsonObject testRequestFor(const QString &toolUuid) const
    {
        for (const emulator::ReceivedMessage &message : sensor->received()) {
            if (message.json.value("Order").toString().startsWith(QLatin1String("Algor"))
                && message.json.value("ToolUuid").toString() == toolUuid)
                return message.json;
        }
        return QJsonObject();
    }

    // From the tool step, "下一步" to the output step and "完成" there: true once the sensor has received the
    // project (what it received before is forgotten).
    bool finishFromTheToolStep()
    {
        nextButton()->click();
        if (!QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000))
            return false;
        return finishOnTheOutputStep();
    }

    // "完成" on the output step: true once the sensor has received the project (what it received before is
    // forgotten).
    bool finishOnTheOutputStep()
    {
        sensor->clearReceived();
        if (!wizardTakesAClick())
            return false;
        nextButton()->click();
        return QTest::qWaitFor([&] { return !sensor->receivedWithOrder("UpdateProject").isEmpty(); }, 5000);
    }

    // The benchmark the sensor reports with its next test results.
    void reportBenchmark(double x, double y, double angle)
    {
        responder->setTestOriginResult(
            { { "PatternInfo",
                QJsonObject { { "Benchmark",
                                QJsonObject { { "CenterX", x }, { "CenterY", y }, { "AngleDegree", angle } } } } } });
    }

    static QPointF centreOf(const PaintItem &item)
    {
        return { item.shape.value("CenterX").toDouble(), item.shape.value("CenterY").toDouble() };
    }

    SettingManagePage *wizard = nullptr;
};

} // namespace kavrin::test
