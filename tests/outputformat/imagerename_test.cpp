// The image rename rule editor: the switch and separator, the add menu built from the device's tools, the parts it
// adds and their rows, custom strings, deleting, and parts of vanished tools dropped at a refresh.
#include "customeditorfixture.h"

#include "outputformat/imagerenamewidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <memory>
#include <string>

using namespace customeditor;

namespace {

// Drives the editor without ever showing it, which is why the tests ask isVisibleTo() and not
// isVisible(). Clicks and menu triggers go in; the record m_data, the table's rows and the spied
// signal are then compared.
class ImageRenameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The spy stores signal arguments as QVariants, so the list type is registered before the
        // spy is built; lastList() later reads the list back out of such a variant.
        qRegisterMetaType<om::ImageRenameFormatDataList>();
        m_widget = std::make_unique<om::ImageRenameWidget>(false);
        m_widget->resize(352, 600);
        m_spy = std::make_unique<QSignalSpy>(m_widget.get(), &om::ImageRenameWidget::signalImageRenameChanged);
    }

    // Kept out of SetUp so that a test can first fill m_data and m_device. The widget is given
    // their addresses, so tools changed after this call are seen at the next rebuildAddMenu() or
    // refreshTable().
    void install()
    {
        m_widget->setViewData(&m_data, &m_device);
        m_widget->connectSignals();
    }

    // ASSERT_NE would need a void function, so a missing child is recorded as a failure and null
    // is still returned to the caller.
    template<class T> T *child(const char *name) const
    {
        T *found = m_widget->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTableWidget *table() const { return child<QTableWidget>("tableWidget_imageRename"); }

    // Only direct children count, which keeps out submenus nested in the add menu. Children are
    // listed in the order they were added, so last() is the newest menu if an earlier one is still
    // there after a rebuild.
    QMenu *addMenu() const
    {
        const auto menus = m_widget->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        return menus.isEmpty() ? nullptr : menus.last();
    }

    // The path holds the texts from the top of the menu down to the entry, for example "T", "图案1",
    // "坐标X", "手眼坐标". trigger() acts as a choice by the user without opening the menu. A failed
    // ASSERT leaves only this helper, and the test goes on.
    void add(const QStringList &path)
    {
        QAction *action = menuAction(addMenu(), path);
        ASSERT_NE(action, nullptr) << path.join('/').toStdString();
        action->trigger();
    }

    // The "edit:" prefix tells a custom string's line edit from a plain cell: an empty custom
    // string reads "edit:", while a row with neither widget nor item reads as an empty text.
    QStringList rowTexts() const
    {
        QStringList texts;
        for (int row = 0; row < table()->rowCount(); ++row) {
            if (auto *edit = qobject_cast<QLineEdit *>(table()->cellWidget(row, 0)))
                texts << "edit:" + edit->text();
            else
                texts << (table()->item(row, 0) ? table()->item(row, 0)->text() : QString());
        }
        return texts;
    }

    // The list the last signal carried.
    om::ImageRenameFormatDataList lastList() const
    {
        // The signal carries the switch at 0, the separator index at 1 and the parts at 2. With no
        // signal yet the result is an empty list.
        return m_spy->isEmpty() ? om::ImageRenameFormatDataList()
                                : m_spy->last().at(2).value<om::ImageRenameFormatDataList>();
    }

    // The record and device are declared before the widget, so they are destroyed after it and the
    // pointers it was given stay valid for its whole life.
    om::ImageRenameData m_data;
    om::DeviceTools m_device { "192.0.2.11", {}, false };
    std::unique_ptr<om::ImageRenameWidget> m_widget;
    std::unique_ptr<QSignalSpy> m_spy;
};

// These five parts fill rows 0 to 4 of a new rule, so the first part a test adds is at index 5 and
// the table then has 6 rows.
const QStringList systemTexts { "系统时间(年月日)", "系统时间(时分秒)", "系统时间(毫秒)", "图像序号",
                                "方案运行结果(OK&NG)" };

TEST_F(ImageRenameTest, SwitchShowsTheSettingsAndSeparatorIsStored)
{
    install();
    EXPECT_FALSE(child<QWidget>("widget_imageRenameSetting")->isVisibleTo(m_widget.get()));
    EXPECT_TRUE(m_spy->isEmpty()) << "showing the rule announces nothing";
    EXPECT_EQ(rowTexts(), systemTexts) << "a new rule holds the five system parts";

    child<QRadioButton>("radioButton_imageRenameEnable")->click();
    EXPECT_TRUE(child<QWidget>("widget_imageRenameSetting")->isVisibleTo(m_widget.get()));
    ASSERT_EQ(m_spy->count(), 1);
    EXPECT_TRUE(m_spy->at(0).at(0).toBool());
    EXPECT_EQ(lastList().size(), 5);

    child<QComboBox>("comboBox_imageRenameSeparator")->setCurrentIndex(4);
    EXPECT_EQ(m_data.imageRenameSeparator, 4);
    ASSERT_EQ(m_spy->count(), 2);
    EXPECT_EQ(m_spy->at(1).at(1).toInt(), 4);

    // A second click on the same radio button turns the rule off again: it works as a toggle.
    child<QRadioButton>("radioButton_imageRenameEnable")->click();
    EXPECT_FALSE(m_data.isRenameSelect);
    EXPECT_FALSE(child<QWidget>("widget_imageRenameSetting")->isVisibleTo(m_widget.get()));

    // After disconnectSignals the controls no longer reach the rule.
    m_widget->disconnectSignals();
    // The switch and separator changes above have filled the spy, so it is emptied before checking
    // that the combo box, moved to 1, leaves the stored 4 alone.
    m_spy->clear();
    child<QComboBox>("comboBox_imageRenameSeparator")->setCurrentIndex(1);
    EXPECT_EQ(m_data.imageRenameSeparator, 4);
    EXPECT_TRUE(m_spy->isEmpty());
}

TEST_F(ImageRenameTest, MenuFollowsTheDeviceTools)
{
    install();
    EXPECT_EQ(menuTexts(addMenu()), systemTexts + QStringList { "自定义字符串" });

    om::ToolItem line = tool("线", "ShapeFindLine", "l");
    line.mode = 1;
    om::ToolItem sorting = tool("排名1", "NumberSortingTool", "n");
    sorting.sortingSourceNum = 3;
    om::ToolItem emptySorting = tool("排名2", "NumberSortingTool", "n2");
    om::ToolItem line0 = tool("线0", "ShapeFindLine", "l0");
    line0.mode = 0;
    // The number after the uuid is the target count: 2 gives the entries 图案1 and 图案2, and 0 gives
    // none. The sorting tool's sortingSourceNum of 3 likewise gives the checks 第0 to 第2.
    m_device.tools = {
        tool("定位", "FigureLocate", "f", 2), tool("零", "FigureLocate", "z", 0), line, sorting, emptySorting, line0
    };
    m_widget->rebuildAddMenu();
    EXPECT_EQ(menuTexts(menuAction(addMenu(), { "定位" })->menu()),
              QStringList({ "运行结果", "目标个数(全部)", "目标个数(叠料过滤)", "图案1", "图案2" }));
    EXPECT_EQ(menuTexts(menuAction(addMenu(), { "零" })->menu()).filter("图案"), QStringList());
    EXPECT_EQ(menuTexts(menuAction(addMenu(), { "定位", "图案1" })->menu()),
              QStringList({ "运行结果", "坐标X", "坐标Y", "角度" }));
    EXPECT_EQ(menuTexts(menuAction(addMenu(), { "线" })->menu()), QStringList()) << "mode 1 has no line entries";
    EXPECT_EQ(menuTexts(menuAction(addMenu(), { "线0" })->menu()).size(), 10);
    EXPECT_EQ(menuTexts(menuAction(addMenu(), { "排名1" })->menu()),
              QStringList({ "运行结果", "排名结果", "名次校验" }));
    EXPECT_EQ(menuTexts(menuAction(addMenu(), { "排名1", "名次校验" })->menu()),
              QStringList({ "第0项目校验结果", "第1项目校验结果", "第2项目校验结果" }));
    // Without sorting sources the check entry still has a submenu, only an empty one; a missing
    // submenu would crash here on the null pointer.
    EXPECT_EQ(menuTexts(menuAction(addMenu(), { "排名2", "名次校验" })->menu()), QStringList());
}

TEST_F(ImageRenameTest, TargetCoordinatePartIsRecordedAndShown)
{
    m_device.tools = { tool("T", "FigureLocate", "f", 2) };
    install();
    add({ "T", "图案1", "坐标X", "手眼坐标" });
    add({ "T", "图案2", "运行结果" });
    ASSERT_EQ(m_data.listImageRenameFormatData.size(), 7);
    // The target moves into the tool name and the coordinate type is joined to the item name. The
    // indexes count from zero: 图案1 is stored as subitem 0, and 图案2 below as 1.
    const om::ImageRenameFormatData &part = m_data.listImageRenameFormatData[5];
    EXPECT_EQ(part.toolName, "T(图案1)");
    EXPECT_EQ(part.toolUuid, "f");
    EXPECT_EQ(part.formatItemName, "坐标X手眼坐标");
    EXPECT_EQ(part.formatItemType, static_cast<int>(XEnum::OutputItem::CenterX));
    EXPECT_EQ(part.formatSubitemIndex, 0);
    EXPECT_EQ(part.coordinateIndex, 1);
    EXPECT_EQ(part.formatItemIndex, 0);
    const om::ImageRenameFormatData &status = m_data.listImageRenameFormatData[6];
    EXPECT_EQ(status.formatItemType, static_cast<int>(XEnum::OutputItem::SubStatus));
    EXPECT_EQ(status.formatSubitemIndex, 1);
    EXPECT_EQ(m_spy->count(), 2);
    EXPECT_EQ(lastList().size(), 7);

    const QStringList expected = systemTexts + QStringList { "<T(图案1)>坐标X手眼坐标", "<T(图案2)>运行结果" };
    EXPECT_EQ(rowTexts(), expected);
    // Rows appended one by one must read the same as rows rebuilt from the record.
    m_widget->refreshTable();
    EXPECT_EQ(rowTexts(), expected);
}

TEST_F(ImageRenameTest, CoordinateTypesAreOfferedInTheInterfaceLanguageAndStoredAsBefore)
{
    customeditor::CoordinateNamesTagger tagger;
    // The translator goes in before install() builds the menu, because the entry is then looked up
    // by its translated text, "en:手眼坐标". The record must still get the untranslated words, or a
    // stored rule would depend on the language it was made in.
    QCoreApplication::installTranslator(&tagger);
    m_device.tools = { tool("T", "FigureLocate", "f", 2) };
    install();
    QAction *shown = menuAction(addMenu(), { "T", "图案1", "坐标X", "en:手眼坐标" });
    QCoreApplication::removeTranslator(&tagger);
    ASSERT_NE(shown, nullptr);
    shown->trigger();
    const om::ImageRenameFormatData &part = m_data.listImageRenameFormatData.back();
    EXPECT_EQ(part.formatItemName, "坐标X手眼坐标");
    EXPECT_EQ(part.coordinateIndex, 1);
}

TEST_F(ImageRenameTest, RankCheckAndStoredIndexesFollowTheTextRule)
{
    om::ToolItem sorting = tool("S", "NumberSortingTool", "n");
    sorting.sortingSourceNum = 3;
    m_device.tools = { sorting };
    install();
    add({ "S", "名次校验", "第2项目校验结果" });
    // The row's wording differs from the menu's: 第2项目校验结果 is chosen, and 第2项校验结果 is shown behind
    // the tool name with its group in brackets.
    EXPECT_EQ(rowTexts().last(), "<S(名次校验)>第2项校验结果");
    EXPECT_EQ(m_data.listImageRenameFormatData.last().formatItemType,
              static_cast<int>(XEnum::OutputItem::NumberSortingCheck));

    om::ImageRenameFormatData part;
    part.toolName = "工具";
    part.formatItemName = "值";
    // formatItemIndex selects the form of the text: 0 puts the tool before the item, -1 leaves the
    // tool out, and 3 brackets both and appends XYZW.
    const std::pair<int, QString> cases[] = { { 0, "<工具>值" }, { -1, "值" }, { 3, "<工具><值>XYZW" } };
    for (const auto &[index, text] : cases) {
        part.formatItemIndex = index;
        EXPECT_EQ(om::ImageRenameWidget::partText(part), text) << index;
    }
    // The ImageType source overrides the index: the same 3 that gave the long form now gives the
    // item name alone.
    part.toolUuid = "ImageType";
    part.formatItemIndex = 3;
    EXPECT_EQ(om::ImageRenameWidget::partText(part), "值");
}

TEST_F(ImageRenameTest, CustomStringsFromOneMenuShareTheSourceButNotTheirText)
{
    install();
    add({ "自定义字符串" });
    add({ "自定义字符串" });
    // A reference to the live list, so the parts added further down show up in it too.
    const auto &parts = m_data.listImageRenameFormatData;
    ASSERT_EQ(parts.size(), 7);
    EXPECT_EQ(parts[5].toolUuid, parts[6].toolUuid);
    EXPECT_TRUE(QString::fromStdString(parts[5].toolUuid).startsWith("CustomString{"));
    EXPECT_NE(parts[5].uuid, parts[6].uuid);
    EXPECT_EQ(parts[5].formatItemType, 44);

    auto *second = qobject_cast<QLineEdit *>(table()->cellWidget(6, 0));
    ASSERT_NE(second, nullptr);
    m_spy->clear();
    second->setText("<b>站2</b>");
    // setText() does not emit editingFinished, which a line edit sends on Return or on losing
    // focus, so the test emits it to have the text stored.
    Q_EMIT second->editingFinished();
    EXPECT_TRUE(parts[5].customString.empty());
    EXPECT_EQ(parts[6].customString, "<b>站2</b>");
    EXPECT_TRUE(m_spy->isEmpty()) << "typing goes out with the next change";

    // A new menu makes a new source for the strings added from it.
    m_widget->rebuildAddMenu();
    add({ "自定义字符串" });
    EXPECT_NE(parts[7].toolUuid, parts[5].toolUuid);
    m_widget->refreshTable();
    EXPECT_EQ(rowTexts().mid(5), QStringList({ "edit:", "edit:<b>站2</b>", "edit:" }));
    // A system part keeps the name as shown, not as the menu escapes it.
    add({ "方案运行结果(OK&NG)" });
    EXPECT_EQ(parts.last().toolName, "方案运行结果(OK&NG)");
    EXPECT_EQ(parts.last().toolUuid, "ProjectOKNG");
    EXPECT_EQ(parts.last().formatItemType, static_cast<int>(XEnum::OutputItem::ProjectOKNG));
}

TEST_F(ImageRenameTest, PartsOfVanishedToolsAreDroppedOneSignalEach)
{
    m_device.tools = { tool("A", "ShapeFindCircle", "a"), tool("B", "ShapeFindCircle", "b") };
    install();
    add({ "A", "圆心X" });
    add({ "B", "直径" });
    add({ "A", "直径" });
    add({ "自定义字符串" });
    m_spy->clear();

    m_device.tools.erase(m_device.tools.begin());
    m_widget->rebuildAddMenu();
    m_widget->refreshTable();
    ASSERT_EQ(m_spy->count(), 2);
    // Nine parts stand before the refresh: five system, three of tools and one custom string. A's
    // two go one at a time, so the first signal carries 8 and the second 7.
    EXPECT_EQ(m_spy->at(0).at(2).value<om::ImageRenameFormatDataList>().size(), 8);
    EXPECT_EQ(lastList().size(), 7);
    EXPECT_EQ(rowTexts(), systemTexts + QStringList({ "<B>直径", "edit:" }));
    EXPECT_EQ(menuTexts(addMenu()).filter("A"), QStringList());

    m_spy->clear();
    m_device.tools.clear();
    // A device with no tools drops B's last part, 7 to 6; having no device at all, as in the next
    // test, drops nothing.
    m_widget->refreshTable();
    EXPECT_EQ(m_spy->count(), 1);
    EXPECT_EQ(m_data.listImageRenameFormatData.size(), 6) << "system parts and custom strings stay";
}

TEST_F(ImageRenameTest, WithoutADeviceEveryPartStays)
{
    om::ImageRenameFormatData part;
    part.toolUuid = "gone";
    part.toolName = "A";
    part.formatItemName = "直径";
    part.uuid = "{p}";
    m_data.listImageRenameFormatData.append(part);
    // connectSignals() is not called here: setViewData() alone fills the table and the menu.
    m_widget->setViewData(&m_data, nullptr);
    EXPECT_TRUE(m_spy->isEmpty());
    EXPECT_EQ(rowTexts().last(), "<A>直径");
    EXPECT_EQ(menuTexts(addMenu()), systemTexts + QStringList { "自定义字符串" });
}

TEST_F(ImageRenameTest, DeletingTheMiddleRowKeepsTheOrder)
{
    // Leaves milliseconds, image number and project result, so row 1 is the middle one. A stored
    // rule with fewer parts is not filled up to five again.
    m_data.listImageRenameFormatData = m_data.listImageRenameFormatData.mid(2);
    install();
    om::cellButton(table(), 1, 1)->click();
    EXPECT_EQ(rowTexts(), QStringList({ "系统时间(毫秒)", "方案运行结果(OK&NG)" }));
    ASSERT_EQ(m_data.listImageRenameFormatData.size(), 2);
    EXPECT_EQ(m_data.listImageRenameFormatData[0].toolUuid, "SystemMillisecond");
    EXPECT_EQ(m_data.listImageRenameFormatData[1].toolUuid, "ProjectOKNG");
    ASSERT_EQ(m_spy->count(), 1);
    EXPECT_EQ(lastList().size(), 2);
    // The remaining rows' buttons still find their own parts.
    om::cellButton(table(), 1, 1)->click();
    // The project result moved from row 2 to row 1 with the first deletion, so a button that
    // remembered its first row number would miss its part.
    EXPECT_EQ(rowTexts(), QStringList({ "系统时间(毫秒)" }));
    EXPECT_EQ(m_data.listImageRenameFormatData.front().toolUuid, "SystemMillisecond");
}

TEST_F(ImageRenameTest, ToolNamesShowLiterally)
{
    m_device.tools = { tool("<b>T</b>", "ShapeFindCircle", "a") };
    install();
    EXPECT_EQ(menuTexts(addMenu()).at(5), "<b>T</b>");
    add({ "<b>T</b>", "直径" });
    const QTableWidgetItem *cell = table()->item(5, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), "<<b>T</b>>直径");
    // A cell shows its text plainly, but Qt renders a tool tip that looks like markup as rich
    // text, so the tool tip has to carry the name escaped.
    EXPECT_TRUE(cell->toolTip().contains("&lt;&lt;b&gt;T&lt;/b&gt;&gt;")) << cell->toolTip().toStdString();
}

} // namespace
