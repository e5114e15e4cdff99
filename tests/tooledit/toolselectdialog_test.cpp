// The add-tool dialog: tiles per model and channel count, tabs per project type, clicks versus drags, closing.
#include "everytoolpage.h"
#include "model/configdata.h"
#include "tooledit/toolitem.h"
#include "tooledit/toolselectdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The variable exists so that the call runs during static initialization, before the tests start.
// GoogleTest takes ownership of the environment and deletes it, so it must not be freed here.
const auto *const everyToolHasAPage = ::testing::AddGlobalTestEnvironment(new kavrin::test::EveryToolHasAPage);

ModelDetailInfo modelOf(const QString &model, int channels = 1)
{
    ModelDetailInfo detail;
    detail.model = model;
    detail.series = model;
    // The channel count travels in modelNumber, which is what makes the three MXC cases below
    // differ.
    detail.modelNumber = channels;
    return detail;
}

std::shared_ptr<ConfigData> configOfType(int projectType)
{
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    ProjectConfig project;
    project.Type = projectType;
    config->setCurrentProjectConfig(project);
    return config;
}

// Returns the types in layout order, so comparing the lists checks the order of the tiles as well
// as which ones exist. The cast is unchecked: each entry in the grid has to be a ToolItem.
QList<int> tilesOf(const ToolSelectDialog &dialog, const char *grid)
{
    QList<int> types;
    auto *layout = dialog.findChild<QGridLayout *>(QLatin1String(grid));
    for (int i = 0; i < layout->count(); ++i)
        types << static_cast<ToolItem *>(layout->itemAt(i)->widget())->toolType();
    return types;
}

QStringList visibleTabs(const ToolSelectDialog &dialog)
{
    QStringList names;
    for (const char *name :
         { "pushButton_ExistTool", "pushButton_CountTool", "pushButton_IdentifyTool", "pushButton_PicTool",
           "pushButton_GeoTool", "pushButton_DetecTool", "pushButton_CorrectTool", "pushButton_LogicTool" }) {
        // Uses isHidden() because most dialogs here are never shown, and isVisible() would then be
        // false for every tab.
        if (!dialog.findChild<QPushButton *>(QLatin1String(name))->isHidden())
            names << QLatin1String(name).mid(11);
    }
    return names;
}

QString detailTitle(const ToolSelectDialog &dialog)
{
    return dialog.findChild<QLabel *>("label_tool_title")->text();
}

} // namespace

TEST(ToolSelectDialog, tilesFollowTheModelAndItsChannelCount)
{
    struct Case
    {
        QString model;
        int channels;
        QList<int> exist, detec, count, identify, geo, correct;
    };
    // The channel count matters for MXC: one channel offers 21, three offer 29 and 30 instead, and
    // two offer none of these. The order inside each list counts, as MXC and MZB differ in where 9
    // stands.
    const Case cases[] = {
        { "MXB", 1, { 3, 19, 18, 24 }, { 22, 21 }, { 4, 23, 20 }, {}, {}, {} },
        { "MXC", 1, { 3, 19, 18, 24 }, { 22, 2, 9, 21 }, { 4, 23, 20 }, { 26 }, { 7, 8 }, { 14, 15 } },
        { "MXC", 3, { 3, 19, 18, 24 }, { 22, 2, 9, 29 }, { 4, 23, 20 }, { 26, 30 }, { 7, 8 }, { 14, 15 } },
        { "MXC", 2, { 3, 19, 18, 24 }, { 22, 2, 9 }, { 4, 23, 20 }, { 26 }, { 7, 8 }, { 14, 15 } },
        { "MZB", 1, { 3, 19, 18, 24 }, { 22, 2, 21, 9 }, { 4, 23, 20 }, { 26 }, { 7, 8 }, { 14, 15 } },
        { "MZA", 1, { 3, 24 }, { 22, 2, 21 }, {}, {}, { 7, 8 }, { 14, 15 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2 channels").arg(c.model).arg(c.channels).toStdString());
        ToolSelectDialog dialog(modelOf(c.model, c.channels), 0);
        EXPECT_EQ(tilesOf(dialog, "gridLayout_exist"), c.exist);
        EXPECT_EQ(tilesOf(dialog, "gridLayout_detec"), c.detec);
        EXPECT_EQ(tilesOf(dialog, "gridLayout_count"), c.count);
        EXPECT_EQ(tilesOf(dialog, "gridLayout_identify"), c.identify);
        EXPECT_EQ(tilesOf(dialog, "gridLayout_geo"), c.geo);
        EXPECT_EQ(tilesOf(dialog, "gridLayout_correct"), c.correct);
        EXPECT_TRUE(tilesOf(dialog, "gridLayout_pic").isEmpty());
        EXPECT_TRUE(tilesOf(dialog, "gridLayout_logic").isEmpty());
        // Looks at the dialog's whole tile list, so a tile placed outside the six grids compared
        // above would be noticed too.
        for (const ToolItem *tile : dialog.tiles())
            EXPECT_NE(tile->toolType(), 1) << "position correction is added in the template step";
    }
}

// The workspace config has to be set before initGroupTabs(), which picks the visible tabs, the
// checked tab, the page and the title from it.
TEST(ToolSelectDialog, tabsFollowTheProjectType)
{
    {
        ToolSelectDialog dialog(modelOf("MXB"), 0);
        dialog.setWorkspaceConfig(configOfType(0));
        dialog.initGroupTabs();
        // MXB has no tiles for identification or geometry, and those tabs are hidden along with
        // their empty grids.
        EXPECT_EQ(visibleTabs(dialog), QStringList({ "ExistTool", "CountTool", "DetecTool" }));
        EXPECT_TRUE(dialog.findChild<QPushButton *>("pushButton_ExistTool")->isChecked());
        EXPECT_EQ(dialog.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), "page_exist");
        EXPECT_EQ(detailTitle(dialog), "图案有无");
    }
    {
        ToolSelectDialog dialog(modelOf("MXC"), 0);
        dialog.setWorkspaceConfig(configOfType(0));
        dialog.initGroupTabs();
        // MXC does have correction tiles, 14 and 15, yet that tab stays hidden in project type 0.
        EXPECT_EQ(visibleTabs(dialog),
                  QStringList({ "ExistTool", "CountTool", "IdentifyTool", "GeoTool", "DetecTool" }));
    }
    {
        // In an AutoLoc project only the correction tab shows, even with nothing in it.
        ToolSelectDialog dialog(modelOf("MXB"), 0);
        dialog.setWorkspaceConfig(configOfType(2));
        dialog.initGroupTabs();
        EXPECT_EQ(visibleTabs(dialog), QStringList({ "CorrectTool" }));
        EXPECT_TRUE(dialog.findChild<QPushButton *>("pushButton_CorrectTool")->isChecked());
        EXPECT_EQ(dialog.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), "page_correct");
        // MXB has no correction tile that could supply this title, so it has to come with the tab
        // itself.
        EXPECT_EQ(detailTitle(dialog), "圆修正");
    }
    {
        // Without a workspace the form's state stays: every tab, none checked.
        ToolSelectDialog dialog(modelOf("MXB"), 0);
        dialog.initGroupTabs();
        EXPECT_EQ(visibleTabs(dialog).size(), 8);
        EXPECT_EQ(dialog.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
        dialog.findChild<QPushButton *>("pushButton_LogicTool")->click();
        EXPECT_EQ(dialog.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), "page_8");
        // Switching tabs also replaces the title: the logic tab leaves it empty, while the
        // geometry tab sets one even though MXB has no tiles there.
        EXPECT_EQ(detailTitle(dialog), "");
        dialog.findChild<QPushButton *>("pushButton_GeoTool")->click();
        EXPECT_EQ(detailTitle(dialog), "圆查找");
    }
}

TEST(ToolSelectDialog, aTileIsChosenOnlyByAReleaseAtThePressPixel)
{
    ToolSelectDialog dialog(modelOf("MXC"), 0);
    // The dialog must really be shown, since the checks below take a change in isVisible() as the
    // sign that a tile was chosen.
    dialog.show();
    ToolItem *tile = nullptr;
    // Keeps the current pick unless the type matches, so tile stays null when no tile has type 26
    // and the assertion below stops the test.
    for (ToolItem *t : dialog.tiles())
        tile = t->toolType() == 26 ? t : tile;
    ASSERT_NE(tile, nullptr);

    // Hovering shows the tile's detail, which stays after the pointer leaves.
    QEvent enter(QEvent::Enter);
    // Sending the events directly makes hovering independent of where the real pointer is.
    QApplication::sendEvent(tile, &enter);
    EXPECT_TRUE(tile->isHovered());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tile, &leave);
    EXPECT_FALSE(tile->isHovered());
    EXPECT_EQ(detailTitle(dialog), "读码");

    QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(20, 20));
    // One pixel to the right is enough to count as a drag, so the dialog must stay open.
    QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(21, 20));
    EXPECT_TRUE(dialog.isVisible());
    QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(dialog.isVisible());
    // The chosen tool type is handed back as the dialog's result code.
    EXPECT_EQ(dialog.result(), 26);

    ToolSelectDialog closed(modelOf("MXC"), 0);
    closed.show();
    // A result of 7 is set first because 0 is also a new dialog's starting value. Only a close
    // that writes the result can turn 7 into 0.
    closed.setResult(7);
    closed.findChild<QPushButton *>("pushButton_close")->click();
    EXPECT_FALSE(closed.isVisible());
    EXPECT_EQ(closed.result(), 0);
}

TEST(ToolSelectDialog, onlyTypesWithAPageAreOffered)
{
    // Overwrites the page of each type from 1 to 31 with an empty one, except FigureCounter, which
    // keeps the page registered earlier. An empty entry has to count as no page.
    for (int type = 1; type < 32; ++type) {
        if (type != int(XEnum::ToolType::FigureCounter))
            ToolPageFactory::registerPage(type, {});
    }
    ToolSelectDialog dialog(modelOf("MXC"), 0);
    // The registry is shared by all tests in the program, so it is refilled at once. The dialog
    // was built before this and must still offer just the one type, which shows that the tiles are
    // settled during construction.
    kavrin::test::registerEveryToolPage();
    QList<int> offered;
    for (const ToolItem *tile : dialog.tiles())
        offered << tile->toolType();
    EXPECT_EQ(offered, QList<int> { int(XEnum::ToolType::FigureCounter) });
}
