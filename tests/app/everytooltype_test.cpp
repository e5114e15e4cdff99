// Every tool type with a page through the program. A type of the add-tool dialog as a user adds one: the tile clicked
// in its tab opens the type's page; a type that tests only once it has its pattern or its extraction gets it through
// the page's own editor. A type the dialog does not offer as the user edits one the sensor's project holds: its row's
// edit button opens the page and the user changes a value on it. Then its first test reaches the sensor with the tool,
// "测试运行" shows the tool's result on the picture, "确定" lists the tool and "完成" saves it on the sensor. Colour
// types run on a colour camera.
#include "tooljourneyfixture.h"

#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolitem.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "wizard/settingmanagepage.h"

#include <QDialog>
#include <QJsonArray>
#include <QPushButton>

#include <set>

namespace kavrin::test {
namespace {

// What the user does on a new tool's page before it tests: nothing, confirm the pattern drawn in the template edit
// panel (which uploads its mask and trains it), or pick a level in the tool ROI and confirm the blob extraction.
enum class FirstStep { None, Pattern, Extraction };

struct TypeCase
{
    XEnum::ToolType type;
    const char *page; // the page's class
    bool colour;
    FirstStep first = FirstStep::None;
};

void PrintTo(const TypeCase &c, std::ostream *out)
{
    *out << XEnum::toQString(c.type).toStdString();
}

class EveryToolTypeTest : public ToolJourneyTest, public ::testing::WithParamInterface<TypeCase>
{
protected:
    void prepareConfiguration(QJsonObject &configuration) override
    {
        if (GetParam().colour)
            emulator::useColourCamera(configuration);
    }

    // The user's step before the first test of a new tool of the page (fatal failures on the way).
    void takeTheFirstStep(FirstStep step, ToolWidget *page)
    {
        if (step == FirstStep::Pattern) {
            QPushButton *confirm = shownButton("pushButton_template_edit_confirm");
            ASSERT_NE(confirm, nullptr) << "no pattern editor on show";
            confirm->click();
            // The mask goes up and the pattern is trained on it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("NewTemplateImage").isEmpty(); }, 5000))
                << boxes.join('|').toStdString();
        } else if (step == FirstStep::Extraction) {
            if (!shownButton("pushButton_blob_area_edit_confirm")) {
                QPushButton *enter = shownButton("pushButton_blob_area_edit_enter");
                ASSERT_NE(enter, nullptr) << "no extraction editor";
                enter->click();
            }
            QPushButton *pick = shownButton("pushButton_pick_color_add");
            ASSERT_NE(pick, nullptr);
            pick->click();
            // A press on the picture in the middle of the new tool's ROI, which covers the picture's centre.
            RoiGraphicsView *view = viewOf(page);
            ASSERT_NE(view, nullptr);
            const QPoint centre = view->mapFromScene(
                QPointF(responder->imageSize().width() / 2.0, responder->imageSize().height() / 2.0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
            QPushButton *confirm = shownButton("pushButton_blob_area_edit_confirm");
            ASSERT_NE(confirm, nullptr);
            confirm->click();
            // An extraction without a pixel is refused and keeps the editor open.
            EXPECT_FALSE(confirm->isVisible()) << boxes.join('|').toStdString();
        }
    }
};

TEST_P(EveryToolTypeTest, itsTileOpensItsPageWhoseToolIsTestedListedAndSaved)
{
    const TypeCase c = GetParam();
    const int type = int(c.type);
    openTemplateStep(type);
    if (HasFatalFailure())
        return;
    answerWithTheTile(type);
    ToolSettingPage *tools = toTheToolList();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();

    // The type's page, and its first test with the new tool.
    ToolWidget *page = tools->toolEditor()->toolPage(type);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(QString::fromLatin1(page->metaObject()->className()), QString::fromLatin1(c.page));
    takeTheFirstStep(c.first, page);
    if (HasFatalFailure())
        return;
    const QString uuid = tools->toolEditor()->editedToolData().Uuid;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !testRequestFor(uuid).isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_EQ(emulator::WorkspaceResponder::testedTool(testRequestFor(uuid)).value("Type").toInt(), type);

    // "测试运行": the picture shows the tool's result.
    ASSERT_NE(imagePage(), nullptr);
    hostButton(tools->toolEditor(), "pushButton_test")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsTheTool(uuid); }, 5000)) << boxes.join('|').toStdString();
    hostButton(tools->toolEditor(), "pushButton_test")->click();

    // "确定" lists it, "完成" saves it on the sensor.
    hostButton(tools->toolEditor(), "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
    EXPECT_TRUE(listed(tools, uuid));
    EXPECT_EQ(finishAndSavedTool(uuid).value("Type").toInt(), type) << boxes.join('|').toStdString();
}

using T = XEnum::ToolType;
const TypeCase addedTypes[] = { TypeCase { T::FigureHasOrNot, "AlgFigureHasOrNot", false, FirstStep::Pattern },
                                TypeCase { T::BlobHasOrNot, "BlobHasOrNot", false, FirstStep::Extraction },
                                TypeCase { T::EdgeHasOrNot, "EdgeHasOrNot", false },
                                TypeCase { T::CircleHasOrNot, "CircleHasOrNot", false },
                                TypeCase { T::FigureCounter, "AlgFigureCounter", false, FirstStep::Pattern },
                                TypeCase { T::EdgeCounter, "EdgeCounter", false },
                                TypeCase { T::BlobCounter, "ShapeCountBlob", false, FirstStep::Extraction },
                                TypeCase { T::WidthDetection, "WidthDetection", false },
                                TypeCase { T::FigureDetect, "FigureDetect", false, FirstStep::Pattern },
                                TypeCase { T::ShapeFindBlob, "ShapeFindBlob", false, FirstStep::Extraction },
                                TypeCase { T::BlobGrayArea, "AlgBlobArea", false, FirstStep::Extraction },
                                TypeCase { T::ScanCode, "ScanCode", false },
                                TypeCase { T::ShapeFindCircle, "ShapeFindCircle", false },
                                TypeCase { T::ShapeFindLine, "ShapeFindLine", false },
                                TypeCase { T::CircleCorrect, "CircleCorrect", false },
                                TypeCase { T::LineCorrect, "LineCorrect", false },
                                TypeCase { T::ColorShapeAreaBlob, "AlgColorBlobArea", true, FirstStep::Extraction },
                                TypeCase { T::ColorRecognition, "ColorRecognition", true } };
INSTANTIATE_TEST_SUITE_P(AddToolDialog, EveryToolTypeTest, ::testing::ValuesIn(addedTypes));

// How the page of a type tests on the sensor's picture: the host's "测试运行", the online test panel's "在线测试", or
// without a test button, where the change on the page retests the tool.
enum class TestButton { Host, Online, None };

struct EditCase
{
    XEnum::ToolType type;
    const char *page; // the page's class
    int level; // the level its tests give the tool
    const char *order;
    TestButton test;
    // The number editor the user steps up, and the key of the record it writes ("a/b": key b of the record's object a).
    const char *editor;
    const char *key;
    const char *uuid; // the sensor's tool
    QJsonObject (*configuration)(const emulator::SensorIdentity &, const QSize &);
};

void PrintTo(const EditCase &c, std::ostream *out)
{
    *out << XEnum::toQString(c.type).toStdString();
}

class EveryEditOnlyToolTest : public ToolJourneyTest, public ::testing::WithParamInterface<EditCase>
{
protected:
    static double field(const QJsonObject &record, const char *path)
    {
        const QStringList keys = QString::fromLatin1(path).split(QLatin1Char('/'));
        QJsonValue value = record;
        for (const QString &key : keys)
            value = value.toObject().value(key);
        return value.toDouble();
    }

    void prepareConfiguration(QJsonObject &configuration) override
    {
        configuration = GetParam().configuration(identity, responder->imageSize());
    }

    // The sensor's record of the tool before the edit.
    QJsonObject storedTool(const QString &uuid) const
    {
        for (const QJsonValue &tool :
             emulator::currentTemplateTools(responder->configuration().value("CurrentProjectConfig").toObject())) {
            if (tool.toObject().value("Uuid").toString() == uuid)
                return tool.toObject();
        }
        return QJsonObject();
    }

    // The first request of that order that tested the tool; empty until one arrives.
    QJsonObject testWithOrder(const char *order, const QString &uuid) const
    {
        for (const QJsonObject &request : sensor->receivedWithOrder(QLatin1String(order))) {
            if (request.value("ToolUuid").toString() == uuid)
                return request;
        }
        return QJsonObject();
    }
};

TEST_P(EveryEditOnlyToolTest, itsRowOpensItsPageWhoseChangedToolIsTestedListedAndSaved)
{
    const EditCase c = GetParam();
    const int type = int(c.type);
    const QString uuid = QString::fromLatin1(c.uuid);
    const QJsonObject before = storedTool(uuid);
    ASSERT_EQ(before.value("Type").toInt(), type);
    openTemplateStep();
    if (HasFatalFailure())
        return;
    ToolSettingPage *tools = toTheToolList();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();

    // The row of the sensor's tool opens the type's page on that tool.
    ASSERT_TRUE(openListedTool(tools, uuid)) << boxes.join('|').toStdString();
    ToolEditPage *host = tools->toolEditor();
    ToolWidget *page = host->toolPage(type);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(QString::fromLatin1(page->metaObject()->className()), QString::fromLatin1(c.page));
    EXPECT_EQ(host->editedToolData().Uuid, uuid);

    // A value stepped up on the page.
    auto *editor = page->findChild<QWidget *>(QLatin1String(c.editor));
    ASSERT_NE(editor, nullptr);
    auto *up = editor->findChild<QPushButton *>("pBtnAdd");
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->isVisible());
    up->click();

    // Its test on the sensor's picture, with the tool's type and level.
    QPushButton *test = hostButton(host, "pushButton_test");
    if (c.test == TestButton::Host) {
        ASSERT_TRUE(test->isVisible());
        test->click();
    } else if (c.test == TestButton::Online) {
        QPushButton *online = hostButton(host, "pushButton_onlineTest");
        ASSERT_TRUE(online->isVisible());
        online->click();
    } else {
        EXPECT_FALSE(test->isVisible());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !testWithOrder(c.order, uuid).isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject tested = emulator::WorkspaceResponder::testedTool(testWithOrder(c.order, uuid));
    EXPECT_EQ(tested.value("Type").toInt(), type);
    EXPECT_EQ(tested.value("Level").toInt(), c.level);
    ASSERT_NE(imagePage(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsTheTool(uuid); }, 5000)) << boxes.join('|').toStdString();
    const QJsonObject shown = imagePage()->view()->resultContent().value("ResultList").toArray().at(0).toObject();
    EXPECT_EQ(shown.value("ToolType").toString(), XEnum::toQString(c.type));

    // The test stopped and "确定": the tool step lists it, or the template step takes the edit back.
    if (c.test == TestButton::Host)
        test->click();
    else if (c.test == TestButton::Online) {
        // The online panel pauses its run, then closes.
        hostButton(host, "pushButton_runStop")->click();
        QPushButton *close = hostButton(host, "pushButton_closeTest");
        ASSERT_TRUE(QTest::qWaitFor([&] { return close->isEnabled(); }, 5000)) << boxes.join('|').toStdString();
        close->click();
    }
    QPushButton *confirm
        = hostButton(host, c.test == TestButton::Online ? "pushButton_confirm_offline" : "pushButton_confirm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->isVisible(); }, 5000));
    confirm->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0 || wizard->currentStep() == 1; }, 5000))
        << boxes.join('|').toStdString();
    if (wizard->currentStep() == 1) {
        ASSERT_NE(toTheToolList(), nullptr) << boxes.join('|').toStdString();
    }
    EXPECT_TRUE(listed(tools, uuid));

    // "完成" sends the changed tool.
    const QJsonObject saved = finishAndSavedTool(uuid);
    EXPECT_EQ(saved.value("Type").toInt(), type) << boxes.join('|').toStdString();
    EXPECT_GT(field(saved, c.key), field(before, c.key)) << c.key;
}

QJsonObject locatingByPattern(const emulator::SensorIdentity &identity, const QSize &imageSize)
{
    return emulator::locatingConfiguration(identity, emulator::SensorTool::FigureLocate,
                                           emulator::SensorTool::GrayClassification, imageSize);
}

QJsonObject locatingByCircle(const emulator::SensorIdentity &identity, const QSize &imageSize)
{
    return emulator::locatingConfiguration(identity, emulator::SensorTool::CircleLocate,
                                           emulator::SensorTool::BlobClassification, imageSize);
}

using P = emulator::DefaultProject;
const EditCase editedTypes[] = {
    { T::PositionCorrection, "PositionCorrection", 0, "AlgorTemplateSourceCycle", TestButton::Host,
      "widget_algorithm_timeout_edit", "Timeout", P::PositionToolUuid, emulator::editOnlyToolsConfiguration },
    { T::OffsetCompensation, "OffsetCompensation", 3, "AlgorTemplateSourceOnce", TestButton::None,
      "widget_offset_x_edit", "OffsetX", P::OffsetToolUuid, emulator::editOnlyToolsConfiguration },
    { T::CharIdentify, "CharIdentify", 1, "AlgorCharIdentifyCycle", TestButton::Online, "widget_algorithm_timeout",
      "OcrData/Timeout", P::CharacterToolUuid, emulator::editOnlyToolsConfiguration },
    { T::MultiClassification, "MultiClassification", 1, "AlgorTemplateSourceCycle", TestButton::Online,
      "widget_algorithm_timeout", "Timeout", P::MultiClassToolUuid, emulator::editOnlyToolsConfiguration },
    { T::FigureLocate, "FigureLocate", 0, "AlgorTemplateSourceCycle", TestButton::Host, "widget_algorithm_timeout_edit",
      "Timeout", P::LocateToolUuid, locatingByPattern },
    { T::GrayClassification, "GrayClassification", 1, "AlgorTemplateSourceCycle", TestButton::Host,
      "widget_algorithm_timeout", "Timeout", P::ClassifyToolUuid, locatingByPattern },
    { T::CircleLocate, "CircleLocate", 0, "AlgorTemplateSourceCycle", TestButton::Host, "widget_algorithm_timeout",
      "Timeout", P::LocateToolUuid, locatingByCircle },
    { T::BlobClassification, "BlobClassification", 1, "AlgorTemplateSourceCycle", TestButton::Host,
      "widget_algorithm_timeout_edit", "Timeout", P::ClassifyToolUuid, locatingByCircle },
};
INSTANTIATE_TEST_SUITE_P(SensorProject, EveryEditOnlyToolTest, ::testing::ValuesIn(editedTypes));

// A page added for a type without a journey in either table fails here.
TEST(EveryToolType, everyTypeWithAPageGoesThroughOneOfTheJourneys)
{
    installKavrinPages();
    std::set<int> journeys;
    for (const TypeCase &c : addedTypes)
        journeys.insert(int(c.type));
    for (const EditCase &c : editedTypes)
        EXPECT_TRUE(journeys.insert(int(c.type)).second) << XEnum::toQString(c.type).toStdString() << " twice";
    std::set<int> registered;
    for (int type : ToolPageFactory::creators().keys())
        registered.insert(type);
    EXPECT_EQ(journeys, registered);
}

} // namespace
} // namespace kavrin::test
