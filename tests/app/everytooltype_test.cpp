// Every tool type of the add-tool dialog through the program, as a user adds one: the tile clicked in its tab opens
// the type's page, whose first test reaches the sensor with the tool; "测试运行" shows the tool's result on the
// picture, "确定" lists the tool and "完成" saves it on the sensor. Colour types run on a colour camera.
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

struct TypeCase
{
    XEnum::ToolType type;
    const char *page; // the page's class
    bool colour;
    // Whether the page tests its new tool as it opens; the others first need the user's training or extraction
    // step, which this test does not drive.
    bool testsOnOpening = true;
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

    // The add-tool dialog as a user answers it: the tab that shows the type's tile, then the tile.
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
};

TEST_P(EveryToolTypeTest, itsTileOpensItsPageWhoseToolIsTestedListedAndSaved)
{
    const TypeCase c = GetParam();
    const int type = int(c.type);
    openTemplateStep(type);
    if (HasFatalFailure())
        return;
    answer = [type](const ModalRequest &request) {
        return request.kind == QLatin1String("ToolSelectDialog") ? clickTheTile(request, type) : 1;
    };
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
    if (!c.testsOnOpening)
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
INSTANTIATE_TEST_SUITE_P(AddToolDialog, EveryToolTypeTest,
                         ::testing::Values(TypeCase { T::FigureHasOrNot, "AlgFigureHasOrNot", false, false },
                                           TypeCase { T::BlobHasOrNot, "BlobHasOrNot", false, false },
                                           TypeCase { T::EdgeHasOrNot, "EdgeHasOrNot", false },
                                           TypeCase { T::CircleHasOrNot, "CircleHasOrNot", false },
                                           TypeCase { T::FigureCounter, "AlgFigureCounter", false, false },
                                           TypeCase { T::EdgeCounter, "EdgeCounter", false },
                                           TypeCase { T::BlobCounter, "ShapeCountBlob", false, false },
                                           TypeCase { T::WidthDetection, "WidthDetection", false },
                                           TypeCase { T::FigureDetect, "FigureDetect", false, false },
                                           TypeCase { T::ShapeFindBlob, "ShapeFindBlob", false, false },
                                           TypeCase { T::BlobGrayArea, "AlgBlobArea", false, false },
                                           TypeCase { T::ScanCode, "ScanCode", false },
                                           TypeCase { T::ShapeFindCircle, "ShapeFindCircle", false },
                                           TypeCase { T::ShapeFindLine, "ShapeFindLine", false },
                                           TypeCase { T::CircleCorrect, "CircleCorrect", false },
                                           TypeCase { T::LineCorrect, "LineCorrect", false },
                                           TypeCase { T::ColorShapeAreaBlob, "AlgColorBlobArea", true, false },
                                           TypeCase { T::ColorRecognition, "ColorRecognition", true }));

} // namespace
} // namespace kavrin::test
