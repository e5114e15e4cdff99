// Every tool type of the add-tool dialog through the program, as a user adds one: the tile clicked in its tab opens
// the type's page; a type that tests only once it has its pattern or its extraction gets it through the page's own
// editor; then its first test reaches the sensor with the tool, "测试运行" shows the tool's result on the picture,
// "确定" lists the tool and "完成" saves it on the sensor. Colour types run on a colour camera.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolitem.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"
#include "wizard/settingmanagepage.h"

#include <QDialog>
#include <QJsonArray>
#include <QPushButton>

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

class EveryToolTypeTest : public WizardStepTest, public ::testing::WithParamInterface<TypeCase>
{
protected:
    void prepareConfiguration(QJsonObject &configuration) override
    {
        if (GetParam().colour)
            emulator::useColourCamera(configuration);
    }

    // The shown button of that name in the program's window: the pages keep hidden twins in their sub-pages.
    QPushButton *shownButton(const char *name) const
    {
        for (QPushButton *button : window->findChildren<QPushButton *>(QLatin1String(name))) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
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
            RoiGraphicsView *view = page->roiGraphicsView();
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
    wizard->findChild<QPushButton *>("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000)) << boxes.join('|').toStdString();
    sensor->clearReceived();
    ToolSettingPage *tools = wizard->toolPage();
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
    auto *images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
    ASSERT_NE(images, nullptr);
    hostButton(tools->toolEditor(), "pushButton_test")->click();
    const auto showsTheTool = [&] {
        const QJsonArray entries = images->view()->resultContent().value("ResultList").toArray();
        return entries.size() == 1 && entries.first().toObject().value("ToolUuid").toString() == uuid;
    };
    EXPECT_TRUE(QTest::qWaitFor(showsTheTool, 5000)) << boxes.join('|').toStdString();
    hostButton(tools->toolEditor(), "pushButton_test")->click();

    // "确定" lists it.
    hostButton(tools->toolEditor(), "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
    const auto listed = [&] {
        for (ToolItemData *row : tools->toolList()->rows()) {
            if (row->toolData().Uuid == uuid)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(listed());

    // "完成" saves it on the sensor.
    ASSERT_TRUE(finishFromTheToolStep()) << boxes.join('|').toStdString();
    int savedType = 0;
    for (const QJsonValue &tool : emulator::currentTemplateTools(sensor->receivedWithOrder("UpdateProject").first())) {
        if (tool.toObject().value("Uuid").toString() == uuid)
            savedType = tool.toObject().value("Type").toInt();
    }
    EXPECT_EQ(savedType, type);
}

using T = XEnum::ToolType;
INSTANTIATE_TEST_SUITE_P(
    AddToolDialog, EveryToolTypeTest,
    ::testing::Values(
        TypeCase { T::FigureHasOrNot, "AlgFigureHasOrNot", false, FirstStep::Pattern },
        TypeCase { T::BlobHasOrNot, "BlobHasOrNot", false, FirstStep::Extraction },
        TypeCase { T::EdgeHasOrNot, "EdgeHasOrNot", false }, TypeCase { T::CircleHasOrNot, "CircleHasOrNot", false },
        TypeCase { T::FigureCounter, "AlgFigureCounter", false, FirstStep::Pattern },
        TypeCase { T::EdgeCounter, "EdgeCounter", false },
        TypeCase { T::BlobCounter, "ShapeCountBlob", false, FirstStep::Extraction },
        TypeCase { T::WidthDetection, "WidthDetection", false },
        TypeCase { T::FigureDetect, "FigureDetect", false, FirstStep::Pattern },
        TypeCase { T::ShapeFindBlob, "ShapeFindBlob", false, FirstStep::Extraction },
        TypeCase { T::BlobGrayArea, "AlgBlobArea", false, FirstStep::Extraction },
        TypeCase { T::ScanCode, "ScanCode", false }, TypeCase { T::ShapeFindCircle, "ShapeFindCircle", false },
        TypeCase { T::ShapeFindLine, "ShapeFindLine", false }, TypeCase { T::CircleCorrect, "CircleCorrect", false },
        TypeCase { T::LineCorrect, "LineCorrect", false },
        TypeCase { T::ColorShapeAreaBlob, "AlgColorBlobArea", true, FirstStep::Extraction },
        TypeCase { T::ColorRecognition, "ColorRecognition", true }));

} // namespace
} // namespace kavrin::test
