// The setting wizard's output step in the program, over the emulated sensor: "下一步" from the tool step shows the
// project's tools in the output page's default "OK" and "NG" states; a measurement tried with its test button runs once
// on the sensor while the project on the PC stays as it was, shows the sensor's result, and "完成" sends it with an
// edited state; a visual compensation is run and transformed through the page's buttons; and the step fits the window
// in Chinese and English with the page's texts in the language chosen (grabbed to KAVRIN_GALLERY_DIR when it is set).
#include "support/facecontrast.h"
#include "wizardstepfixture.h"

#include "app/appresources.h"
#include "builttranslations.h"
#include "calibration/formimportcoordinatefile.h"
#include "model/calibrationconfig.h"
#include "model/measurelist.h"
#include "model/outputsettings.h"
#include "output/mzoutputmidware.h"
#include "outputmodel/formatview.h"
#include "support/collecting_destination.h"
#include "support/readeverythingsent.h"
#include "support/textfit.h"
#include "widgets/appstyle.h"
#include "widgets/busymask.h"
#include "widgets/lrbutton.h"
#include "widgets/waitingspinnerwidget.h"
#include "wizard/wizardsteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

namespace kavrin::test {
namespace {

namespace om = dravel::om;

// The Chinese texts shown inside root: labels, buttons and table headers that a language switch left behind.
QStringList shownChineseTexts(QWidget *root)
{
    const auto chinese = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
    };
    QStringList found;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        QStringList texts;
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *table = qobject_cast<QTableWidget *>(widget); table && table->horizontalHeader()->isVisible()) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *header = table->horizontalHeaderItem(column))
                    texts << header->text();
            }
        }
        for (const QString &text : qAsConst(texts)) {
            if (chinese(text))
                found << widget->objectName() + ": " + text;
        }
    }
    return found;
}

class ProgramOutputStepTest : public WizardStepTest
{
protected:
    MZOutputMidWare *openOutputStep() { return dynamic_cast<MZOutputMidWare *>(WizardStepTest::openOutputStep()); }

    QStringList projectTools() const
    {
        QStringList names;
        for (const XStruct::ToolData &tool :
             workspace(1)->config()->currentProjectConfig().TemplateList.first().ElementList.first().ToolDataList)
            names << tool.Name;
        return names;
    }

    void SetUp() override
    {
        WizardStepTest::SetUp();
        // Its pictures are kept for a look: results that stay the same from one to the next.
        if (responder)
            responder->setResultsConstant(true);
    }

    // The project's template holds a circle tool too, whose centre a measurement can take, and a locating tool, whose
    // position and angle a compensation can take.
    void prepareConfiguration(QJsonObject &configuration) override
    {
        const QJsonObject circle { { "Uuid", CircleUuid },
                                   { "Name", CircleName },
                                   { "Type", int(XEnum::ToolType::ShapeFindCircle) } };
        const QJsonObject locator { { "Uuid", QStringLiteral("{locator-1}") },
                                    { "Name", LocatorName },
                                    { "Type", int(XEnum::ToolType::FigureLocate) },
                                    { "TargetNumLow", 1 },
                                    { "TargetNumHigh", 1 } };
        appendTemplateTools(configuration, { circle, locator });
    }

    // "确定" of the sub-page open on the format page: back on its main page, where the next button says "完成".
    void confirmSubPage()
    {
        ASSERT_EQ(nextButton()->text(), "确定");
        ASSERT_TRUE(wizardTakesAClick());
        nextButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return nextButton()->text() == "完成"; }, 5000))
            << nextButton()->text().toStdString();
        EXPECT_EQ(wizard->currentStep(), 3);
    }

    // The action of the extension tools' add menu that adds a measurement.
    static QAction *extensionAddAction(QWidget *content)
    {
        for (QMenu *menu : content->findChildren<QMenu *>()) {
            const QList<QAction *> actions = menu->actions();
            if (actions.size() == 1 && actions.first()->text() == QStringLiteral("测量"))
                return actions.first();
        }
        return nullptr;
    }

    // The action named item in the submenu of the tool in the first of the page's menus that has one (the point
    // menus of a measurement, the source menus of a compensation).
    static QAction *menuAction(QWidget *content, const QString &tool, const QString &item)
    {
        for (QMenu *menu : content->findChildren<QMenu *>()) {
            for (QAction *toolEntry : menu->actions()) {
                if (toolEntry->text() != tool || !toolEntry->menu())
                    continue;
                for (QAction *action : toolEntry->menu()->actions()) {
                    if (action->text() == item)
                        return action;
                }
            }
        }
        return nullptr;
    }

    // The orders the sensor received, heartbeats left out.
    QStringList sentOrders() const
    {
        QStringList found;
        for (const emulator::ReceivedMessage &message : sensor->received()) {
            const QString order = message.json.value(QStringLiteral("Order")).toString();
            if (!order.isEmpty() && order != QLatin1String("HeartBeat"))
                found << order;
        }
        return found;
    }

    static inline const QString CircleUuid = QStringLiteral("{circle-1}");
    static inline const QString CircleName = QStringLiteral("圆1");
    static inline const QString LocatorName = QStringLiteral("定位1");

    QByteArray projectOnThePc() const
    {
        const std::shared_ptr<ConfigData> config = workspace(1)->config();
        return QJsonDocument(config->projectConfigToJson(config->currentProjectConfig())).toJson();
    }
};

TEST_F(ProgramOutputStepTest, nextFromTheToolStepShowsTheProjectsToolsInTheDefaultOkAndNgStates)
{
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    EXPECT_TRUE(output->contentWidget()->isVisible());
    auto *states = output->contentWidget()->findChild<QTableWidget *>("tableWidget_format_list");
    ASSERT_NE(states, nullptr);
    QStringList shownStates;
    for (int row = 0; row < states->rowCount(); ++row) {
        if (auto *name = qobject_cast<QLineEdit *>(states->cellWidget(row, 1)))
            shownStates << name->text();
    }
    EXPECT_EQ(shownStates, (QStringList { "OK", "NG" }));
    for (int row = 0; row < states->rowCount(); ++row) {
        auto *edit = states->cellWidget(row, 2)->findChild<QPushButton *>();
        ASSERT_NE(edit, nullptr) << row;
        EXPECT_FALSE(edit->icon().pixmap(16, 16).isNull()) << "no edit icon in row " << row;
    }

    const QStringList tools = projectTools();
    ASSERT_EQ(tools.size(), 5);
    const om::FormatViewData &shown = output->controller().displayFormatView().data();
    ASSERT_EQ(shown.stateViewDatas.size(), 2u);
    for (size_t state = 0; state < 2; ++state) {
        QStringList names;
        for (const om::ToolItem &item : shown.stateViewDatas[state].toolItems) {
            names << QString::fromStdString(item.name);
            EXPECT_EQ(item.left, state == 0);
        }
        EXPECT_EQ(names, tools) << state;
    }
}

TEST_F(ProgramOutputStepTest, aMeasurementTriedOnTheStepRunsOnceAndFinishSendsItWithTheEditedState)
{
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    QWidget *content = output->contentWidget();
    const QStringList tools = projectTools();
    ASSERT_TRUE(tools.contains(CircleName));

    // The "NG" state's editor: its first tool now counts when it is OK; "确定" is the wizard's reused button.
    auto *states = content->findChild<QTableWidget *>("tableWidget_format_list");
    ASSERT_EQ(states->rowCount(), 2);
    states->cellWidget(1, 2)->findChild<QPushButton *>()->click();
    ASSERT_EQ(nextButton()->text(), "确定");
    auto *editor = content->findChild<QTabWidget *>("tabWidgetOutStatus")->currentWidget();
    auto *firstTool = qobject_cast<LRButton *>(editor->findChild<QTableWidget *>("toolsTable")->cellWidget(0, 1));
    ASSERT_NE(firstTool, nullptr);
    ASSERT_EQ(firstTool->status(), LRButton::Right);
    firstTool->findChildren<QPushButton *>().first()->click();
    ASSERT_EQ(firstTool->status(), LRButton::Left);
    confirmSubPage();

    // A measurement from the circle's centre to itself, added on the extension tools and tried from its editor.
    content->findChild<QPushButton *>("btnToolsExtension")->click();
    ASSERT_EQ(nextButton()->text(), "确定");
    QAction *addMeasure = extensionAddAction(content);
    ASSERT_NE(addMeasure, nullptr);
    addMeasure->trigger();
    auto *measures = content->findChild<QTableWidget *>("tableWidget_ExtensionTool");
    ASSERT_EQ(measures->rowCount(), 1);
    measures->cellWidget(0, 1)->findChild<QPushButton *>()->click();
    QAction *centre = menuAction(content, CircleName, QStringLiteral("圆心"));
    ASSERT_NE(centre, nullptr);
    centre->trigger();
    EXPECT_EQ(content->findChild<QLabel *>("label_source_1_point_1")->text(), CircleName + "圆心");
    const om::MeasureData edited = output->controller().displayFormatView().data().extensionToolData.measures.back();

    // The try: the sensor gets a project that outputs only the measurement, then runs it once; the spinner is up
    // while the sensor runs and gone after; the PC's project is as it was.
    auto *mask = window->findChild<BusyMask *>(QStringLiteral("maskBoard"));
    QString spinnerAtRun;
    sensor->setOrderResponder("MainRunOnce", [&](int, const QJsonObject &) {
        spinnerAtRun = mask && mask->isVisible() ? mask->spinner()->text() : QStringLiteral("(none)");
        return QList<emulator::Reply>();
    });
    // A run first takes the settings of the wizard's camera and IO steps into the project, as the project save does;
    // taken here, the project compared is the one the try starts from.
    workspace(1)->collectWizardSettings();
    const QByteArray before = projectOnThePc();
    // What the steps sent before has reached the sensor, so that only the try's requests are counted.
    ASSERT_TRUE(readEverythingSent(*workspace(1)->hub(), *workspace(1)->config(), *sensor));
    sensor->clearReceived();
    responder->setResultOutputString(QStringLiteral("S0_12.500"));
    content->findChild<QPushButton *>("pushButton_measure_run_once")->click();
    EXPECT_EQ(boxes, QStringList()) << "no time-out";
    EXPECT_EQ(spinnerAtRun, "等待中");
    EXPECT_FALSE(mask->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sentOrders().size() >= 3; }, 2000));
    EXPECT_EQ(sentOrders(), (QStringList { "Set", "MainRunOnce", "SetLightValue" }));
    EXPECT_EQ(sensor->receivedWithOrder("SetLightValue").value(0).value("LightValue").toInt(-1), 0);
    EXPECT_EQ(projectOnThePc(), before);
    // The result the sensor pushes after the run carries the measurement's output string; the editor shows it.
    auto *result = content->findChild<QLabel *>("label_measure_result");
    EXPECT_TRUE(QTest::qWaitFor([&] { return result->text() == "运行结果: 12.500"; }, 5000))
        << result->text().toStdString();
    responder->setResultOutputString(QString());

    const QJsonObject tried = sensor->receivedWithOrder("Set").value(0);
    const QJsonArray triedTemplates = tried.value("TemplateList").toArray();
    ASSERT_EQ(triedTemplates.size(), 1);
    const QJsonObject triedElement
        = triedTemplates.first().toObject().value("ElementList").toArray().first().toObject();
    EXPECT_TRUE(triedElement.value("HasMeasure").toBool());
    QVector<XStruct::MeasureData> triedMeasures;
    bool changed = false;
    XStruct::readMeasureList(triedElement, triedMeasures, changed);
    ASSERT_EQ(triedMeasures.size(), 1);
    EXPECT_EQ(triedMeasures.first().MeasureUuid.toStdString(), edited.measureUuid);
    EXPECT_EQ(triedMeasures.first().Source1.Point1.ToolBaseUuid, CircleUuid);
    QVector<XStruct::OutputFormatWithState> triedOutputs;
    XStruct::readOutputFormatWithStateList(triedElement, triedOutputs, changed);
    ASSERT_EQ(triedOutputs.size(), 1);
    ASSERT_EQ(triedOutputs.first().OutputFormatDataMzList.size(), 1);
    EXPECT_EQ(triedOutputs.first().OutputFormatDataMzList.first().ToolUuid.toStdString(), edited.measureUuid);
    QStringList triedStates;
    for (const QJsonValue &entry : triedElement.value("OutputFormatList").toArray())
        triedStates << OutputStateData().fromProtocol(entry.toObject().value("Protocol").toObject()).stateDefs;
    EXPECT_EQ(triedStates, QStringList { "S0" });

    // Kept: the editor's "确认", then the extension tools' "确定"; "完成" sends the project with the edited state
    // and the measurement, whole in ViewData and converted in every template's element.
    content->findChild<QPushButton *>("pushButton_confirm_measure")->click();
    confirmSubPage();
    sensor->clearReceived();
    ASSERT_TRUE(wizardTakesAClick());
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("UpdateProject").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject saved = sensor->receivedWithOrder("UpdateProject").first();
    const om::FormatViewData stored = om::formatViewDataFromText(saved.value("ViewData").toString().toStdString());
    ASSERT_EQ(stored.stateViewDatas.size(), 2u);
    ASSERT_EQ(stored.stateItems.size(), 2u);
    EXPECT_EQ(stored.stateItems[1].defs, "NG");
    QStringList okInNg;
    for (const om::ToolItem &item : stored.stateViewDatas[1].toolItems) {
        if (item.left)
            okInNg << QString::fromStdString(item.name);
    }
    EXPECT_EQ(okInNg, QStringList { tools.first() });
    ASSERT_EQ(stored.extensionToolData.measures.size(), 1u);
    const om::MeasureData &kept = stored.extensionToolData.measures.front();
    EXPECT_EQ(kept.measureUuid, edited.measureUuid);
    EXPECT_TRUE(kept.isConfDone);
    EXPECT_EQ(kept.source1.point1.toolBaseName, CircleName.toStdString());

    for (const QJsonValue &templ : saved.value("TemplateList").toArray()) {
        const QJsonObject element = templ.toObject().value("ElementList").toArray().first().toObject();
        EXPECT_TRUE(element.value("HasMeasure").toBool());
        QVector<XStruct::MeasureData> sent;
        XStruct::readMeasureList(element, sent, changed);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().MeasureUuid.toStdString(), kept.measureUuid);
        EXPECT_TRUE(sent.first().IsConfigDone);
        EXPECT_EQ(sent.first().Source1.Point1.ToolBaseUuid, CircleUuid);
        // The states as saved: OK and NG, the NG state's condition per tool 1 where the tool must be OK.
        QMap<QString, int> ngConditions;
        QStringList savedStates;
        for (const QJsonValue &entry : element.value("OutputFormatList").toArray()) {
            const OutputStateData state = OutputStateData().fromProtocol(entry.toObject().value("Protocol").toObject());
            savedStates << state.stateDefs;
            if (state.stateDefs != "NG")
                continue;
            for (const OutputStatePost &post : state.postList)
                ngConditions.insert(post.toolsList.join(','), post.okng);
        }
        EXPECT_EQ(savedStates, (QStringList { "OK", "NG" }));
        EXPECT_EQ(ngConditions.value(tools.first(), -1), 1);
        for (const QString &tool : tools.mid(1))
            EXPECT_EQ(ngConditions.value(tool, -1), 0) << tool.toStdString();
    }
}

// The output step at the two window sizes of the look review, in Chinese and English, with the program's style
// sheet: no text of the step is cut.
// A sensor whose output string is megabytes long: the output step's read-outs show it cut, the preview with the
// string's start in its tip, and the coordinate read-out reads only that start; a usual string is shown whole again
// afterwards.
TEST_F(ProgramOutputStepTest, aPushedOutputStringOfMegabytesIsShownCutInTheStepsReadOuts)
{
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    QWidget *content = output->contentWidget();
    auto *preview = content->findChild<QTextBrowser *>("label_result_preview");
    auto *measured = content->findChild<QLabel *>("label_measure_result");
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(measured, nullptr);
    const QChar mark(0x2026);

    const QString huge = QStringLiteral("S0_") + QString(3 << 20, QLatin1Char('7'));
    responder->setResultOutputString(huge);
    responder->pushResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->toPlainText().isEmpty(); }, 5000));
    const QString shown = preview->toPlainText();
    EXPECT_EQ(shown.size(), 8192);
    EXPECT_EQ(shown.left(8191), huge.left(8191));
    EXPECT_EQ(shown.back(), mark);
    EXPECT_EQ(preview->toolTip().size(), 32767);
    EXPECT_TRUE(huge.startsWith(preview->toolTip().left(32766)));
    EXPECT_EQ(measured->text(), QStringLiteral("运行结果: ") + QString(255, QLatin1Char('7')) + mark);

    // The coordinate read-out takes its position from the start that the preview shows: one there is read, one
    // megabytes further on is not searched for.
    auto *templateX = content->findChild<QLabel *>("label_template_x");
    ASSERT_NE(templateX, nullptr);
    responder->setResultOutputString(QStringLiteral("S1_120.5_80.25_1.5 ") + huge);
    responder->pushResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return templateX->text() == "X: 120.500"; }, 5000))
        << templateX->text().toStdString();
    responder->setResultOutputString(huge + QStringLiteral(" S1_9_9_9"));
    responder->pushResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->toPlainText().startsWith(QLatin1String("S0_777")); }, 5000));
    EXPECT_EQ(templateX->text(), "X: 120.500");

    responder->setResultOutputString(QStringLiteral("S0_12.500"));
    responder->pushResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->toPlainText() == "S0_12.500"; }, 5000))
        << preview->toPlainText().size();
    EXPECT_EQ(preview->toolTip(), QString());
    EXPECT_EQ(measured->text(), "运行结果: 12.500");
    responder->setResultOutputString(QString());
}

TEST_F(ProgramOutputStepTest, theStepShowsEveryTextWholeAt1366x768And1920x1080)
{
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    const BuiltTranslations translations;
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();

    for (const QSize screen : { QSize(1366, 768), QSize(1920, 1080) }) {
        window->resize(screen);
        for (const int language : { 0, 1 }) {
            ASSERT_TRUE(window->switchLanguage(language, false));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            runQueuedWork(); // the step lays out again after the texts change
            const QString name = QStringLiteral("outputstep_%1x%2_%3")
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(language == 0 ? "zh" : "en");
            EXPECT_EQ(cutTexts(output->contentWidget()).join('\n').toStdString(), "") << name.toStdString();
            if (language == 1) {
                EXPECT_EQ(shownChineseTexts(wizard).join('\n').toStdString(), "") << name.toStdString();
            }
            // The icon buttons of the states' rows are read out by their column and row, in the window's language.
            EXPECT_EQ(unnamedIconButtons(output->contentWidget()).join('\n').toStdString(), "") << name.toStdString();
            // The round "+" that adds a state keeps the 24 px it is drawn with, however narrow its text.
            const QWidget *add = output->contentWidget()->findChild<QPushButton *>("pushButton_add_format");
            EXPECT_GE(add->width(), 24) << name.toStdString();
            // The states' edit cells show their light icon on the dark page, not on a light button face.
            auto *states = output->contentWidget()->findChild<QTableWidget *>("tableWidget_format_list");
            for (int row = 0; row < states->rowCount(); ++row) {
                const QWidget *edit = states->cellWidget(row, 2)->findChild<QPushButton *>();
                const QImage cell = window->grab(QRect(edit->mapTo(window.get(), QPoint()), edit->size())).toImage();
                int light = 0;
                for (int y = 0; y < cell.height(); ++y) {
                    for (int x = 0; x < cell.width(); ++x)
                        light += qGray(cell.pixel(x, y)) > 160 ? 1 : 0;
                }
                EXPECT_LT(light * 2, cell.width() * cell.height()) << name.toStdString() << " row " << row;
                const QString caption = states->horizontalHeaderItem(2)->text() + ' ' + states->item(row, 0)->text();
                EXPECT_EQ(edit->accessibleName().toStdString(), caption.toStdString()) << name.toStdString();
            }
            expectReadableWindow(&*window, name + ".png");
        }
    }
    window->switchLanguage(0, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    qApp->setStyleSheet(QString());
}

// The compensation page through a visual compensation as the user sets it up: sources chosen, the compensation run,
// the photo position run and the transform, at the two window sizes of the look review with the program's style
// sheet. Each run shows the spinner while the sensor works and its read-outs after; the pose shown is the sensor's and
// no text of the page is cut (grabbed to KAVRIN_GALLERY_DIR when it is set, during the transform and after it).
TEST_F(ProgramOutputStepTest, aTransformSpinsWhileTheSensorWorksAndShowsItsPoseAfter)
{
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    QWidget *content = output->contentWidget();
    const auto label = [content](const char *name) { return content->findChild<QLabel *>(name)->text(); };

    // The project's visual pose as taught before; the hand-eye file the calibration panel took; the panel's visual
    // compensation opened for editing, its three sources chosen from the locating tool.
    om::VisualTeachingData &taught
        = output->controller().displayFormatView().data().compensationViewData.visualTeachingData;
    taught.x = 300.0;
    taught.y = 200.0;
    taught.rz = 90.0;
    taught.visualTeachingEnable = true;
    XStruct::CalibrationConfig handEye;
    handEye.HandEyeTransFormEnable = true;
    handEye.HandEyeTransFormFilePath = QStringLiteral("/usr/scanner/calib/handeye.json");
    Q_EMIT output->coordinateFilePanel()->signalMsg(QStringLiteral("导入成功"), 0, handEye);
    Q_EMIT output->coordinateFilePanel()->signalEditCompensation(0, true);
    ASSERT_EQ(nextButton()->text(), "确定");
    for (const char *item : { "目标1坐标X", "目标1坐标Y", "角度" }) {
        QAction *source = menuAction(content, LocatorName, QString::fromUtf8(item));
        ASSERT_NE(source, nullptr) << item;
        source->trigger();
    }
    EXPECT_EQ(label("label_tool_angle"), LocatorName + "-角度");

    auto *mask = window->findChild<BusyMask *>(QStringLiteral("maskBoard"));
    for (const QSize screen : { QSize(1366, 768), QSize(1920, 1080) }) {
        window->resize(screen);
        runQueuedWork();
        const QString name = QStringLiteral("outputstep_transform_%1x%2").arg(screen.width()).arg(screen.height());
        QStringList spinnerAtRun;
        for (const char *order : { "MainRunOnce", "CompensationTransform" }) {
            sensor->setOrderResponder(order, [&, order](int, const QJsonObject &) {
                spinnerAtRun << (mask && mask->isVisible() ? mask->spinner()->text() : QStringLiteral("(none)"));
                if (QLatin1String(order) == QLatin1String("CompensationTransform"))
                    expectReadableWindow(&*window, name + "_running.png");
                return QList<emulator::Reply>();
            });
        }

        // The compensation run: the sensor's output string carries the three values found.
        responder->setResultOutputString(QStringLiteral("S1_120.5_80.25_1.5"));
        content->findChild<QPushButton *>("btn_run_once")->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return label("label_template_x") == "X: 120.500"; }, 5000))
            << label("label_template_x").toStdString();
        // The photo position run: the position that the transform starts from.
        responder->setResultOutputString(QStringLiteral("S2,100,75,0.5"));
        content->findChild<QPushButton *>("btn_tranform_run_once")->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return label("label_tranform_x") == "X: 100.000"; }, 5000))
            << label("label_tranform_x").toStdString();
        responder->setResultOutputString(QString());

        content->findChild<QPushButton *>("btn_tranform")->click();
        EXPECT_EQ(spinnerAtRun, (QStringList { "等待中", "等待中", "等待中" })) << name.toStdString();
        EXPECT_FALSE(mask->isVisible());
        EXPECT_EQ(boxes, QStringList());
        // The sensor moves the taught pose by the offset found: 300 + 20.5, 200 + 5.25, 90 + 1.
        EXPECT_EQ(label("label_tranform_teach_x"), "X: 320.50");
        EXPECT_EQ(label("label_tranform_teach_y"), "Y: 205.25");
        EXPECT_EQ(label("label_tranform_teach_rz"), "RZ: 91.00");
        const QLabel *pose = content->findChild<QLabel *>("label_tranform_teach_rz");
        EXPECT_EQ(pose->visibleRegion().boundingRect(), pose->rect()) << "the pose shows whole: " << name.toStdString();
        EXPECT_EQ(cutTexts(content).join('\n').toStdString(), "") << name.toStdString();
        expectReadableWindow(&*window, name + "_done.png");
    }
    qApp->setStyleSheet(QString());
}

// The project on the sensor stores an output configuration nested 200 000 deep (400 KB): "编辑" opens the wizard, the
// output step refuses the text with a short log line and shows the default configuration, and "完成" saves a readable
// one in its place.
class DeepViewDataOutputStepTest : public ProgramOutputStepTest
{
protected:
    void prepareConfiguration(QJsonObject &configuration) override
    {
        ProgramOutputStepTest::prepareConfiguration(configuration);
        QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
        project.insert("ViewData", QString(Depth, '[') + QString(Depth, ']'));
        configuration.insert("CurrentProjectConfig", project);
    }

    static constexpr int Depth = 200000;
};

TEST_F(DeepViewDataOutputStepTest, theStepRefusesTheDeepConfigurationAndFinishSavesTheDefault)
{
    auto log = std::make_shared<CollectingDestination>();
    QsLogging::Logger::instance().addDestination(log);
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    ASSERT_EQ(workspace(1)->config()->currentProjectConfig().ViewData.size(), 2 * Depth);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return log->contains("output configuration refused: nesting deeper than 64"); }, 5000));
    EXPECT_TRUE(log->contains("stored output configuration unreadable, the default is used:"));
    const om::FormatViewData &shown = output->controller().displayFormatView().data();
    ASSERT_EQ(shown.stateItems.size(), 2u);
    EXPECT_EQ(shown.stateItems[0].defs, "OK");
    EXPECT_EQ(shown.stateItems[1].defs, "NG");

    sensor->clearReceived();
    ASSERT_TRUE(wizardTakesAClick());
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("UpdateProject").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const std::string saved
        = sensor->receivedWithOrder("UpdateProject").first().value("ViewData").toString().toStdString();
    const om::FormatViewData stored = om::formatViewDataFromText(saved);
    EXPECT_EQ(stored.stateItems.size(), 2u);
    EXPECT_LT(saved.size(), 100000u);
}

// The hand-eye calibration file panel, opened from the output step's button on a sensor of the second family, lies
// over the output page with a face of its own: nothing of the page behind shows through it.
TEST_F(ProgramOutputStepTest, theHandEyePanelHidesThePageBehindIt)
{
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    window->resize(1366, 768);
    runQueuedWork();
    auto *edit = output->contentWidget()->findChild<QPushButton *>("pushButton_edit_transform_file");
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    FormImportCoordinateFile *panel = output->coordinateFilePanel();
    ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }, 2000));
    runQueuedWork();

    // Inside its rounded border, the window shows what the panel alone draws.
    const QImage seen = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage alone = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = panel->mapTo(window.get(), QPoint());
    const qreal scale = seen.devicePixelRatio();
    int differing = 0;
    int compared = 0;
    for (int y = 8; y < panel->height() - 8; ++y) {
        for (int x = 8; x < panel->width() - 8; ++x) {
            const QPoint at = QPointF((origin + QPoint(x, y)) * scale).toPoint();
            if (!seen.rect().contains(at))
                continue;
            ++compared;
            differing += seen.pixel(at) != alone.pixel(QPointF(QPoint(x, y) * scale).toPoint()) ? 1 : 0;
        }
    }
    ASSERT_GT(compared, 0);
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels, the page behind shows through";
    qApp->setStyleSheet(QString());
}

// The hand-eye panel, opened in the window a 1366 x 768 screen gives the program and in a full 1920 x 1080 one, in
// every language, lies inside the window with its buttons within reach, and its "OK" closes it.
TEST_F(ProgramOutputStepTest, theHandEyePanelFitsTheWindowWithItsButtonsInReach)
{
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    const BuiltTranslations translations;
    MZOutputMidWare *output = openOutputStep();
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    FormImportCoordinateFile *panel = output->coordinateFilePanel();
    inEverySizeAndLanguage(QStringLiteral("handeye"), [&](const QString &name) {
        auto *edit = output->contentWidget()->findChild<QPushButton *>("pushButton_edit_transform_file");
        ASSERT_TRUE(edit && edit->isVisible()) << name.toStdString();
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }, 2000)) << name.toStdString();
        runQueuedWork();
        expectReadableWindow(&*window, name + ".png");
        const QRect inWindow(panel->mapTo(window.get(), QPoint()), panel->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << name.toStdString() << " panel at " << inWindow.y() << "+"
                                                       << inWindow.height() << " in " << window->height();
        for (QPushButton *button : panel->findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            const QRect at(button->mapTo(window.get(), QPoint()), button->size());
            EXPECT_TRUE(inWindow.contains(at) && window->rect().contains(at))
                << name.toStdString() << " " << button->objectName().toStdString() << " at " << at.y();
        }
        EXPECT_EQ(cutTexts(panel).join('\n').toStdString(), "") << name.toStdString();
        auto *ok = panel->findChild<QPushButton *>("btn_return");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([panel] { return !panel->isVisible(); }, 2000)) << name.toStdString();
    });
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace kavrin::test
