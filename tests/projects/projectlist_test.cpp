// The project list: row widgets, row order and the page's list, count, batch mode and row updates.
#include "projectfixtures.h"

#include "projects/customlistwidgetitem.h"
#include "projects/projectmanagepage.h"
#include "projects/schemeitems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace kavrin::test;

namespace {

// Sorts six rows by the given role and returns their serial numbers from top to bottom. The list
// takes ownership of the items, so nothing has to be deleted here.
QList<int> sortedSerials(int role, Qt::SortOrder order)
{
    QListWidget list;
    // Pairs of serial number and time. Rows 1 and 3 have time 0, which stands for no time, and
    // rows 2 and 5 share the time 100.
    const QList<QPair<int, int>> rows { { 0, 300 }, { 1, 0 }, { 2, 100 }, { 3, 0 }, { 4, 200 }, { 5, 100 } };
    for (const auto &row : rows) {
        auto *item = new CustomListWidgetItem(QString());
        item->setData(CustomListWidgetItem::SerialRole, row.first);
        item->setData(CustomListWidgetItem::TimeRole, row.second);
        // Each item is told the direction as well as the role. A descending sort turns the
        // comparison round, so an item has to know the direction to keep rows without a time at
        // the end both ways.
        item->setSortRule(role, order);
        list.addItem(item);
    }
    list.sortItems(order);
    QList<int> serials;
    for (int i = 0; i < list.count(); ++i)
        serials.append(list.item(i)->data(CustomListWidgetItem::SerialRole).toInt());
    return serials;
}

QString base64Of(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

// By time the ascending order is 2 and 5 (100), 4 (200), 0 (300), then 1 and 3 without a time.
// Descending gives 0, 4, then 2 and 5, and again 1 and 3 at the end.
TEST(ProjectRowOrderTest, sortsBySerialOrTimeWithRowsWithoutTimeLastInBothDirections)
{
    EXPECT_EQ(sortedSerials(CustomListWidgetItem::SerialRole, Qt::AscendingOrder), (QList<int> { 0, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(sortedSerials(CustomListWidgetItem::SerialRole, Qt::DescendingOrder), (QList<int> { 5, 4, 3, 2, 1, 0 }));
    const QList<int> ascending = sortedSerials(CustomListWidgetItem::TimeRole, Qt::AscendingOrder);
    const QList<int> descending = sortedSerials(CustomListWidgetItem::TimeRole, Qt::DescendingOrder);
    // 2 and 5 share a time and compare as equal: either may come first.
    EXPECT_EQ(ascending.mid(2), (QList<int> { 4, 0, 1, 3 }));
    // Compared as a set, because the order of the two equal rows is left open.
    EXPECT_EQ(QSet<int>(ascending.begin(), ascending.begin() + 2), (QSet<int> { 2, 5 }));
    EXPECT_EQ(descending.mid(0, 2), (QList<int> { 0, 4 }));
    EXPECT_EQ(descending.mid(4), (QList<int> { 1, 3 }));
}

// Builds one row per case and compares the title, the switch text, the buttons, the time and the
// picture with the table.
TEST(ProjectRowTest, showsProjectsAndEmptySlots)
{
    struct Case
    {
        const char *uuid;
        const char *name;
        int switchType;
        QByteArray thumbnail;
        const char *title;
        const char *switchText;
        bool buttons;
        int picture; // 0 none, 1 grey, 2 colour
    };
    // Two bytes for each of 5760 pixels, all at 0x80, which is neutral for the chroma bytes. The
    // loop changes bytes 1, 5, 9 and so on, the first chroma byte of each group of four.
    QByteArray yuyv(11520, char(0x80));
    for (int i = 1; i < yuyv.size(); i += 4)
        yuyv[i] = char(0x10); // a strong chroma makes the picture coloured
    // The size of the thumbnail data decides the picture: 5760 bytes give a grey one, 11520 a
    // coloured one, and 5000 fit neither, so the label stays empty.
    const Case cases[] = {
        { "", "", 0, QByteArray(), "P007:-", "切换配置:未启用", false, 0 },
        { "{p}", "line", 0, QByteArray(5760, char(90)), "P007:line", "切换配置:未启用", true, 1 },
        { "{p}", "line", 1, yuyv, "P007:line", "外部通讯切换", true, 2 },
        { "{p}", "line", 2, QByteArray(5000, char(90)), "P007:line", "外部通讯切换", true, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // An empty uuid goes with time 0, and such a row shows a dash in place of the time.
        ProjectIndex project
            = projectEntry(QString::fromLatin1(c.uuid), QString::fromLatin1(c.name), 7, *c.uuid ? 1765900000u : 0u);
        project.ProjectSwitch.Type = c.switchType;
        project.ThumbnailRawData = base64Of(c.thumbnail);
        SchemeItems row(project);
        EXPECT_EQ(row.findChild<QLabel *>("lb_project_name")->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(row.findChild<QPushButton *>("pb_outside_comm_switch")->text(), QString::fromUtf8(c.switchText));
        // The row itself is never shown, so isVisible would be false in every case; isVisibleTo
        // asks whether the button would appear together with the row.
        EXPECT_EQ(row.findChild<QPushButton *>("pb_set_current_project_use")->isVisibleTo(&row), c.buttons);
        EXPECT_EQ(row.findChild<QLabel *>("lb_project_last_modify_time")->text() == "-", !c.buttons);
        const QPixmap picture = row.findChild<QLabel *>("pic_current_templete_src")->pixmap(Qt::ReturnByValue);
        const bool shown = !picture.isNull();
        EXPECT_EQ(shown, c.picture != 0);
        if (shown) {
            EXPECT_EQ(picture.toImage().allGray(), c.picture == 1);
        }
    }
}

// A row can be current and highlighted at once. The highlight colour wins while it is on, the
// colour of the current row comes back after it, and with neither set there is no border. The
// current project cannot be set as current again, so its button is disabled.
TEST(ProjectRowTest, currentAndSelectedLooksFallBackToEachOther)
{
    SchemeItems row(projectEntry("{p}", "p", 1, 1));
    auto *use = row.findChild<QPushButton *>("pb_set_current_project_use");
    row.setCurrent(true);
    EXPECT_FALSE(use->isEnabled());
    EXPECT_TRUE(row.styleSheet().contains("#0EBD72"));
    row.setHighlighted(true);
    EXPECT_TRUE(row.styleSheet().contains("#066fbd"));
    row.setHighlighted(false);
    EXPECT_TRUE(row.styleSheet().contains("#0EBD72"));
    row.setCurrent(false);
    EXPECT_TRUE(use->isEnabled());
    EXPECT_FALSE(row.styleSheet().contains("border:"));
}

// --- The page's list, without a sensor ------------------------------------------------------------------

namespace {

// A page with three projects whose serials (4, 0, 9) and times (300, 100, 200) give different
// orders, so a test can tell which key the list was sorted by.
class ProjectListPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        config = modelWith(
            { projectEntry("{a}", "a", 4, 300), projectEntry("{b}", "b", 0, 100), projectEntry("{c}", "c", 9, 200) });
        // Set before initData, which builds the rows and marks the current one.
        config->setCurrentProjectUuid("{c}");
        page = std::make_unique<ProjectManagePage>(config, nullptr);
        page->initData();
        list = page->findChild<QListWidget *>("listWidget_items");
    }

    // The row widget at position i as sorted at this moment, not the one with serial number i; the
    // two agree only while the list is in ascending serial order.
    SchemeItems *row(int i) const { return qobject_cast<SchemeItems *>(list->itemWidget(list->item(i))); }
    QStringList firstTitles(int n) const
    {
        QStringList titles;
        for (int i = 0; i < n; ++i)
            titles.append(row(i)->findChild<QLabel *>("lb_project_name")->text());
        return titles;
    }

    std::shared_ptr<ConfigData> config;
    std::unique_ptr<ProjectManagePage> page;
    // Belongs to the page and is valid only as long as the page lives.
    QListWidget *list = nullptr;
};

} // namespace

// The list always has 200 rows, here 3 projects and 197 empty slots, while the box for the current
// project offers the projects only.
TEST_F(ProjectListPageTest, listsEveryProjectAndEveryFreeSlotWithTheCurrentOneMarked)
{
    ASSERT_EQ(list->count(), 200);
    EXPECT_EQ(page->findChild<QLabel *>("lb_config_info")->text(), QString::fromUtf8("已配置 3/200"));
    EXPECT_EQ(firstTitles(5), (QStringList { "P000:b", "P001:-", "P002:-", "P003:-", "P004:a" }));
    // Goes through all rows, so a second marked row would be found as well.
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(row(i)->isCurrent(), row(i)->projectIndex().Uuid == "{c}");
    auto *current = page->findChild<QComboBox *>("cb_current_project");
    ASSERT_EQ(current->count(), 3);
    EXPECT_EQ(current->currentText(), QStringLiteral("P009:c"));
}

// The times are 100 for b, 200 for c and 300 for a. Turning the direction reverses these three,
// but the empty slots stay behind them and still run from P001 up to P199.
TEST_F(ProjectListPageTest, sortByTimePutsEmptySlotsLastInBothDirections)
{
    page->findChild<QComboBox *>("cb_project_sort")->setCurrentIndex(1);
    EXPECT_EQ(firstTitles(4), (QStringList { "P000:b", "P009:c", "P004:a", "P001:-" }));
    page->findChild<QRadioButton *>("radioButton_descend")->setChecked(true);
    EXPECT_EQ(firstTitles(4), (QStringList { "P004:a", "P009:c", "P000:b", "P001:-" }));
    EXPECT_EQ(row(199)->findChild<QLabel *>("lb_project_name")->text(), QStringLiteral("P199:-"));

    // The key goes back to the serial number while the descending button stays checked, so the
    // list now starts at P199.
    page->findChild<QComboBox *>("cb_project_sort")->setCurrentIndex(0);
    EXPECT_EQ(firstTitles(2), (QStringList { "P199:-", "P198:-" }));
}

// Enters batch mode, checks all and leaves it again. An empty slot must never be among the
// selected projects, and no check mark may survive the end of the mode.
TEST_F(ProjectListPageTest, batchModeHidesEmptySlotsAndSelectAllChecksOnlyProjects)
{
    auto *batch = page->findChild<QPushButton *>("pb_batch");
    auto *all = page->findChild<QCheckBox *>("checkBox_all");
    batch->setChecked(true);
    EXPECT_EQ(batch->text(), QString::fromUtf8("取消"));
    EXPECT_TRUE(all->isVisibleTo(page.get()));
    EXPECT_FALSE(page->findChild<QPushButton *>("pb_project_copy")->isVisibleTo(page.get()));
    EXPECT_FALSE(page->findChild<QPushButton *>("pb_project_edit")->isVisibleTo(page.get()));
    int hidden = 0;
    for (int i = 0; i < list->count(); ++i)
        hidden += list->item(i)->isHidden() ? 1 : 0;
    // 200 rows less the 3 projects.
    EXPECT_EQ(hidden, 197);

    all->setChecked(true);
    QStringList checked;
    for (const ProjectIndex &project : page->selectedProjects())
        checked.append(project.Uuid);
    // The projects come in the order of the rows, serials 0, 4 and 9, and not in the order a, b, c
    // in which the model got them.
    EXPECT_EQ(checked, (QStringList { "{b}", "{a}", "{c}" }));

    batch->setChecked(false);
    EXPECT_EQ(batch->text(), QString::fromUtf8("批量操作"));
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_FALSE(list->item(i)->isHidden());
        EXPECT_FALSE(row(i)->isChecked());
    }
    EXPECT_TRUE(page->selectedProjects().isEmpty());
}

// An update finds its row by the serial number: the new project fills empty slot 2 and its
// neighbours stay as they are.
TEST_F(ProjectListPageTest, rowUpdatesTakeOverTheSlotOfTheirSerialNumberOnly)
{
    page->updateProjectItem(projectEntry("{new}", "new", 2, 50));
    EXPECT_EQ(firstTitles(3), (QStringList { "P000:b", "P001:-", "P002:new" }));
    // The list item itself carries the uuid as its text; the title is shown by the row widget.
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("{new}"));

    // The first entry is left out for its uuid, although slot 3 is free, and the second for its
    // serial number 250, since the slots end at 199. Slot 3 stays empty after both.
    for (const ProjectIndex &ignored : { projectEntry("Default", "x", 3), projectEntry("{far}", "far", 250) }) {
        page->updateProjectItem(ignored);
        EXPECT_EQ(firstTitles(4).last(), QStringLiteral("P003:-"));
    }
}
