// The template step page and its tiles: layout, borders, signals, the tool choice per project type and openTool.
#include "everytoolpage.h"
#include "templatestepfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

namespace kavrin::test {
namespace {

// The initialiser runs during static initialisation, and GoogleTest, which owns the object from
// then on, sets the environment up before the first test.
const auto *const everyToolHasAPage = ::testing::AddGlobalTestEnvironment(new kavrin::test::EveryToolHasAPage);

// Fills in just the three fields the page tests vary; the rest keep their defaults.
XStruct::ToolData toolOf(const QString &uuid, int type, int level)
{
    XStruct::ToolData tool;
    tool.Uuid = uuid;
    tool.Type = type;
    tool.Level = level;
    return tool;
}

// Builds a template with a single element, so the tools passed in are the ones of the template's
// first element.
XStruct::TemplateData templateWith(const QString &uuid, const QVector<XStruct::ToolData> &tools)
{
    XStruct::ElementData element;
    // Eight bytes are one full picture for the camera set in SetUp: 4 wide x 2 high x 1 channel.
    element.SrcRawData = QString::fromLatin1(QByteArray(8, '\x60').toBase64());
    element.ToolDataList = tools;
    XStruct::TemplateData templ;
    templ.Uuid = uuid;
    templ.ElementList.append(element);
    return templ;
}

// The page without a device: what it shows and which workspace calls it makes.
class PageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The provider captures this fixture and answers each request with 1, so no test waits for
        // a user. TearDown has to replace it before the fixture goes away.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text);
            return 1;
        });
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        DeviceInfo info;
        info.img_width = 4;
        info.img_height = 2;
        info.channels = 1;
        info.sizeTimes = 1.0;
        config->setDeviceInfo(info);
        workspace = std::make_shared<RecordingStepWorkspace>();
        // The hub pointer is null, so the tests see the page through its widgets and the recorded
        // workspace calls. The image page is passed by address and has to outlive the page.
        page = std::make_unique<TemplateSettingPage>(config, nullptr, &imagePage);
        page->setEquipment(workspace);
    }
    void TearDown() override
    {
        // The page goes first, while the answer provider and the recording objects it was given
        // still exist.
        page.reset();
        ModalExec::setAnswerProviderForTesting({});
    }

    // Replaces the current project and refreshes the page at once, so a test can check tiles and
    // widgets right after the call. The workspace's ready flag must be set before it, because the
    // refresh depends on it.
    void setProject(int type, const QVector<XStruct::TemplateData> &templates)
    {
        ProjectConfig project;
        project.Uuid = QStringLiteral("P");
        project.Name = QStringLiteral("P");
        project.Type = type;
        project.TemplateList = templates;
        config->setCurrentProjectConfig(project);
        page->refreshPage();
    }
    // The lookup needs both the object name and the type to match, and gives null otherwise.
    template<typename T> T *child(const char *name) { return page->findChild<T *>(QLatin1String(name)); }

    std::shared_ptr<ConfigData> config;
    std::shared_ptr<RecordingStepWorkspace> workspace;
    RecordingTemplateImagePage imagePage;
    std::unique_ptr<TemplateSettingPage> page;
    // Texts of the message boxes in the order they were asked for; a test clears the list itself
    // when it checks several cases.
    QStringList boxes;
};

TEST_F(PageTest, tilesAreLaidOutInRowsAndThePlaceholderShowsOnlyWithoutTiles)
{
    auto *contents = child<QWidget>("scrollAreaWidgetContents");
    // The width decides how many tiles go in a row, so it is fixed before the refresh that places
    // them.
    contents->resize(360, 138);
    setProject(0, {});
    EXPECT_TRUE(page->tiles().isEmpty());
    // isHidden() reads the widget's own flag. isVisible() would be false for every child here,
    // because the page itself is never shown.
    EXPECT_FALSE(page->addPlaceholder()->isHidden());
    EXPECT_EQ(page->addPlaceholder()->pos(), QPoint(19, 19));

    setProject(0, { templateWith("A", {}) });
    // A fatal check, because first() below must not run on an empty map.
    ASSERT_EQ(page->tiles().size(), 1);
    EXPECT_EQ(page->tiles().first()->pos(), QPoint(19, 19));
    EXPECT_TRUE(page->addPlaceholder()->isHidden());
    EXPECT_EQ(page->tiles().first()->templateInfo().title, "模板1图像");

    // The size is set again so that this layout starts from 360 x 138 whatever the refresh before
    // it did to the widget.
    contents->resize(360, 138);
    setProject(0, { templateWith("A", {}), templateWith("B", {}), templateWith("C", {}) });
    ASSERT_EQ(page->tiles().size(), 3);
    // Tiles are looked up by a number that starts at 1, so value(3) is the third of three. They
    // stand 117 apart: 19, 19 + 117 = 136, 136 + 117 = 253.
    EXPECT_EQ(page->tiles().value(1)->pos(), QPoint(19, 19));
    EXPECT_EQ(page->tiles().value(2)->pos(), QPoint(136, 19));
    EXPECT_EQ(page->tiles().value(3)->pos(), QPoint(253, 19));
    // All three tiles are in one row, yet the minimum height expected is 292, well above the 138
    // set by the resize.
    EXPECT_EQ(contents->minimumHeight(), 292);
    EXPECT_EQ(page->tiles().value(3)->templateInfo().templateUuid, "C");

    // Without a template picture in the workspace no tile is shown, not even one of the project shown before.
    workspace->ready = false;
    // The project does have a template, so the empty tile list comes from the ready flag alone,
    // and the three tiles of the last project have to be gone.
    setProject(0, { templateWith("A", {}) });
    EXPECT_TRUE(page->tiles().isEmpty());
    EXPECT_FALSE(page->addPlaceholder()->isHidden());
}

TEST_F(PageTest, toolChoiceFollowsTheProjectTypeAndTheTemplatesTools)
{
    auto *correction = child<QComboBox>("comboBox_correction");
    auto *locate = child<QComboBox>("comboBox_locate");
    auto *classify = child<QComboBox>("comboBox_classtify");
    // The correction combo has no prompt entry, unlike the other two, whose index 0 asks the user
    // to choose.
    ASSERT_EQ(correction->count(), 1);
    EXPECT_EQ(correction->itemText(0), "位置修正");
    EXPECT_EQ((QStringList { locate->itemText(0), locate->itemText(1) }),
              (QStringList { "[请选择目标定位工具]", "图案定位" }));
    EXPECT_EQ((QStringList { classify->itemText(0), classify->itemText(1), classify->itemText(2) }),
              (QStringList { "[请选择检测分类工具]", "灰度面积", "灰度分类" }));

    // A type without a page is left out of its combo and never opened.
    for (int type : { 1, 13 })
        ToolPageFactory::registerPage(type, {});
    // This second page is built while types 1 and 13 have an empty creator. The pages are
    // registered again before its combos are read, so the gaps checked below show that the lists
    // were filled by the constructor or setEquipment, not at the time of reading.
    TemplateSettingPage fewer(config, nullptr, &imagePage);
    fewer.setEquipment(workspace);
    registerEveryToolPage();
    // Type 1 is the single correction entry, so without it the count falls from 1 to 0.
    EXPECT_EQ(fewer.findChild<QComboBox *>("comboBox_correction")->count(), 0);
    auto *fewerClassify = fewer.findChild<QComboBox *>("comboBox_classtify");
    // Leaving out type 13 moves 灰度分类 from index 2 up to 1, so a combo index cannot stand for a
    // fixed tool type.
    EXPECT_EQ((QStringList { fewerClassify->itemText(0), fewerClassify->itemText(1) }),
              (QStringList { "[请选择检测分类工具]", "灰度分类" }));
    // The gap is made again because openTool is called after the pages were restored. The calls
    // are cleared so that the list holds what openTool does and nothing from setting up.
    ToolPageFactory::registerPage(13, {});
    workspace->calls.clear();
    fewer.openTool(13);
    registerEveryToolPage();
    // Not even stopRun may be recorded. With its page registered, type 13 gives stopRun(1) and
    // addTool(13) in the AutoLoc case of the next test.
    EXPECT_TRUE(workspace->calls.isEmpty()) << workspace->calls.join('|').toStdString();

    // General without a tile: the edit buttons need a picture first.
    setProject(0, {});
    EXPECT_FALSE(child<QWidget>("widget_correction_menu")->isHidden());
    EXPECT_TRUE(child<QWidget>("widget_auto_loc_menu")->isHidden());
    EXPECT_EQ(child<QLabel>("label_project_description")->text(), "");

    // AutoLoc whose first element holds a locating tool: it is chosen and its button enabled.
    setProject(2, { templateWith("A", { toolOf("L", 5, 0) }) });
    EXPECT_TRUE(child<QWidget>("widget_correction_menu")->isHidden());
    EXPECT_FALSE(child<QWidget>("widget_auto_loc_menu")->isHidden());
    EXPECT_EQ(locate->currentText(), "图案定位");
    EXPECT_TRUE(child<QPushButton>("pb_locate_edit")->isEnabled());
    EXPECT_EQ(child<QLabel>("label_tool_description")->text(), "图案定位：通过图案匹配定位多个目标的位置、角度。");
    // The by-value overload returns a null pixmap when the label has no picture, so the check
    // needs no pointer test.
    EXPECT_FALSE(child<QLabel>("label_tool_image")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(child<QLabel>("label_project_description")->text(),
              "方案描述: 视野存在多个目标时，选择同一个目标进行方案配置。");

    // Ai: neither the visible parts nor the tiles change; the description empties.
    setProject(1, {});
    EXPECT_FALSE(child<QWidget>("widget_auto_loc_menu")->isHidden());
    EXPECT_EQ(page->tiles().size(), 1);
    EXPECT_EQ(child<QLabel>("label_project_description")->text(), "");
}

TEST_F(PageTest, openToolEditsFindsOrAddsAndRefusesASecondClassifier)
{
    struct Case
    {
        const char *what;
        int projectType;
        QVector<XStruct::ToolData> tools;
        // What the workspace reports while openTool runs; the refresh before it always sees true.
        bool ready;
        int toolType;
        // The exact calls expected, in order, so an extra call fails the case as much as a missing
        // one.
        QStringList calls;
        // The text of the one box expected; empty means that no box may appear.
        QString box;
    };
    // A locating tool of type 5 and a classifier of type 12. Asking for 12 again edits G, while
    // asking for 13 is refused because G already fills the one classifier place.
    const QVector<XStruct::ToolData> both { toolOf("L", 5, 0), toolOf("G", 12, 1) };
    // Type 32 and a missing picture end before any workspace call. The refusals come later:
    // stopRun(1) is already recorded when their box appears. The argument is 0 in the General case
    // and 1 in the AutoLoc ones.
    const Case cases[] = {
        { "None", 2, both, true, 32, {}, {} },
        { "no template picture", 0, {}, false, 1, {}, {} },
        { "new correction tool", 0, {}, true, 1, { "stopRun(0)", "addTool(1)" }, {} },
        { "existing classifier", 2, both, true, 12, { "stopRun(1)", "editToolData(G)" }, {} },
        { "second classifier", 2, both, true, 13, { "stopRun(1)" }, "有且仅可存在一个检测分类工具" },
        { "classifier without locator",
          2,
          { toolOf("G", 12, 1) },
          true,
          13,
          { "stopRun(1)" },
          "添加检测分类工具前必须添加目标定位工具" },
        { "first classifier", 2, { toolOf("L", 5, 0) }, true, 13, { "stopRun(1)", "addTool(13)" }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is true while the project is shown, so the tile exists, and takes the case's
        // value only for openTool. Setting it earlier would test the refresh instead.
        workspace->ready = true;
        setProject(c.projectType, { templateWith("A", c.tools) });
        workspace->ready = c.ready;
        // Both records are emptied after the refresh, so that they hold what openTool caused and
        // nothing left from the case before.
        workspace->calls.clear();
        boxes.clear();
        page->openTool(c.toolType);
        EXPECT_EQ(workspace->calls, c.calls);
        EXPECT_EQ(boxes, c.box.isEmpty() ? QStringList() : QStringList { c.box });
    }
}

TEST_F(PageTest, unableWarningFollowsTheClickOnlyWhileNoTemplateIsReady)
{
    setProject(0, {});
    workspace->ready = false;
    auto *edit = child<QPushButton>("pb_position_correction_edit");
    page->setUnableWarningEnabled(false);
    // The button is enabled by hand, because click() does nothing on a disabled button.
    edit->setEnabled(true);
    edit->click();
    EXPECT_FALSE(workspace->calls.contains("showUnableWarning()")) << "shown after the click was handled";
    // The warning is delivered through the event loop, so it appears only once events are
    // processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(workspace->calls.count("showUnableWarning()"), 1);
    // The warning came with the flag false; with it true the second click adds none and the count
    // stays at 1.
    page->setUnableWarningEnabled(true);
    edit->click();
    // Events are processed here too, since otherwise a late second warning would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(workspace->calls.count("showUnableWarning()"), 1);
}

// --- The tile ------------------------------------------------------------------------------------------------------

TEST(TemplateTile, pictureSignalsAndWrongSizedPictures)
{
    struct Case
    {
        const char *what;
        QByteArray raw;
        bool shown;
    };
    // One byte per pixel makes 4 x 2 = 8 bytes the one length that fits; 7 is a byte short.
    const Case cases[] = {
        { "grey 4x2", QByteArray(8, '\x70'), true },
        { "too short", QByteArray(7, '\x70'), false },
        { "empty", QByteArray(), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FormTemplateItem tile(QSize(4, 2), true, 1.0);
        // The spies are connected before setTemplateInfo, which emits both signals before it
        // returns.
        QSignalSpy reset(&tile, &FormTemplateItem::signalResetPos);
        QSignalSpy configured(&tile, &FormTemplateItem::signalTemplateImageConfigured);
        TemplateImageInfo info;
        info.index = 3;
        info.title = "模板3图像";
        info.imageData = QString::fromLatin1(c.raw.toBase64());
        tile.setTemplateInfo(info);
        EXPECT_EQ(reset.count(), 1);
        // The configured signal comes even when no picture can be made, and then carries a null
        // pixmap, so receivers have to test for it.
        ASSERT_EQ(configured.count(), 1);
        const QPixmap thumbnail = configured.first().at(0).value<QPixmap>();
        EXPECT_EQ(!thumbnail.isNull(), c.shown);
        if (c.shown) {
            // The thumbnail is square although the picture is 4 x 2.
            EXPECT_EQ(thumbnail.size(), QSize(102, 102));
        }
        EXPECT_EQ(tile.findChild<QLabel *>("label_title")->text(), "模板3图像");
    }
    // Invalid Base64 text shows nothing either.
    FormTemplateItem tile(QSize(4, 2), true, 2.0);
    QSignalSpy configured(&tile, &FormTemplateItem::signalTemplateImageConfigured);
    TemplateImageInfo info;
    // The percent sign is outside the Base64 alphabet, so this text cannot supply the eight bytes
    // a picture needs.
    info.imageData = QStringLiteral("%%%%");
    tile.setTemplateInfo(info);
    EXPECT_TRUE(configured.first().at(0).value<QPixmap>().isNull());
}

TEST(TemplateTile, bordersHoverSelectionAndButtons)
{
    FormTemplateItem deletable(QSize(4, 2), true, 1.0);
    // The second constructor argument is the only difference between the two tiles: true gives
    // hovering a delete button, false gives it a border.
    FormTemplateItem fixed(QSize(4, 2), false, 1.0);
    EXPECT_EQ(deletable.objectName(), "templeteItem");
    TemplateImageInfo info;
    info.templateUuid = "U";
    // The record has to be set before slotBorderState below, which compares its argument with this
    // tile's template uuid.
    fixed.setTemplateInfo(info);
    auto *button = deletable.findChild<QPushButton *>("pushbutton_delete");

    // These are plain QEvent objects, so a handler for them may read the type but must not cast to
    // QHoverEvent. sendEvent works at once and takes no ownership, which lets them be sent several
    // times.
    QEvent enter(QEvent::HoverEnter);
    QEvent leave(QEvent::HoverLeave);
    QCoreApplication::sendEvent(&deletable, &enter);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(deletable.styleSheet(), "") << "hovering a deletable tile leaves its border";
    QCoreApplication::sendEvent(&deletable, &leave);
    EXPECT_TRUE(button->isHidden());

    QCoreApplication::sendEvent(&fixed, &enter);
    EXPECT_TRUE(fixed.styleSheet().contains("#FF1A66"));
    QCoreApplication::sendEvent(&fixed, &leave);
    // The selector contains the object name checked above, so renaming the tile without changing
    // the style text would lose the border.
    EXPECT_EQ(fixed.styleSheet(), "QWidget#templeteItem{border:none;}");
    fixed.slotBorderState("U");
    EXPECT_TRUE(fixed.isSelected());
    QCoreApplication::sendEvent(&fixed, &enter);
    QCoreApplication::sendEvent(&fixed, &leave);
    EXPECT_TRUE(fixed.styleSheet().contains("#0099FF")) << "leaving restores the selected border";
    // Any other uuid deselects the tile, so one signal sent to all tiles can move the selection.
    fixed.slotBorderState("other");
    EXPECT_FALSE(fixed.isSelected());
    EXPECT_EQ(fixed.styleSheet(), "QWidget#templeteItem{border:none;}");

    // Only a left press selects; the delete button of a tile never given a record carries 0.
    QSignalSpy selected(&fixed, &FormTemplateItem::signaItemlSelected);
    for (Qt::MouseButton which : { Qt::RightButton, Qt::MiddleButton, Qt::LeftButton }) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), which, which, Qt::NoModifier);
        QCoreApplication::sendEvent(&fixed, &press);
    }
    // Three presses give one signal, and it carries the uuid from the record.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().at(0).toString(), "U");
    QSignalSpy deleted(&deletable, &FormTemplateItem::signalDeletePic);
    // The button is hidden again after the leave event, but click() works on a hidden button as
    // long as it is enabled.
    button->click();
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.first().at(0).toInt(), 0);
}

} // namespace
} // namespace kavrin::test
