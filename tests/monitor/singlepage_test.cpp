// A run-monitor page: OK rate, statistics, picture size by model, zoom buttons, fitting and the run buttons.
#include "monitor/imageviewer.h"
#include "monitor/singlepage.h"

#include "model/configdata.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace kavrin::test {
namespace {

// Drives run-monitor pages directly, without the window that normally holds them. The helpers
// build a device config, hand it over through setConfigData and read the outcome from child
// widgets looked up by object name, so a widget renamed in the form must be renamed here too.
// Apart from the bare rate calculation, each test follows a path through the page: statistics into
// labels, model and area into zoom, clicks into signals, or width into arrangement. setConfigData
// comes before these checks, and it accepts null for a page without a device.
std::shared_ptr<ConfigData> deviceConfig(const QString &model, const QString &name = QStringLiteral("Line 3"))
{
    auto config = std::make_shared<ConfigData>(QStringLiteral("192.168.1.20"));
    DeviceInfo info;
    info.name = name;
    info.model = model;
    config->setDeviceInfo(info);
    ProjectConfig project;
    // The ids "{p}" and "{t}" tie the config to the statistics: a ProjectRes or TemplateRes has to
    // repeat them to count as the current project or template.
    project.Uuid = QStringLiteral("{p}");
    project.Name = QStringLiteral("方案A");
    project.CurrentTemplateId = QStringLiteral("{t}");
    config->setCurrentProjectConfig(project);
    config->setCurrentProjectUuid(project.Uuid);
    return config;
}

// The lookup result is dereferenced unchecked, so name must be the object name of a QLabel that
// exists in the page.
QString label(SinglePage &page, const char *name)
{
    return page.findChild<QLabel *>(name)->text();
}

QString zoomText(SinglePage &page)
{
    return page.findChild<QComboBox *>("comboBox_rate")->currentText();
}

// Sets the scroll area's size by hand and then runs the fitting at once, so the zoom can be read
// straight after the call without waiting for a timer or a layout pass.
void fitInto(SinglePage &page, QSize area)
{
    page.findChild<QScrollArea *>("scrollArea_image")->resize(area);
    // The slot is looked up by its name at run time, so the compiler does not notice when it is
    // renamed.
    QMetaObject::invokeMethod(&page, "readjustPlayWin");
}

TEST(SinglePageTest, okRateIsTruncatedAndNeverWraps)
{
    struct Case
    {
        quint64 total, ng, rate;
    };
    // 200 checks with 3 NG give 197 * 100 / 200 = 98.5, cut to 98, and 3 with 1 give 66, not 67.
    // With no checks, or with more NG than checks as in 10 and 12, the rate is 0: an unsigned 10 -
    // 12 would otherwise wrap to a huge number.
    const Case cases[] = { { 200, 3, 98 }, { 0, 0, 0 }, { 0, 5, 0 }, { 10, 12, 0 }, { 10, 0, 100 }, { 3, 1, 66 } };
    for (const Case &c : cases)
        EXPECT_EQ(monitorOkRate(c.total, c.ng), c.rate) << c.total << "/" << c.ng;
}

TEST(SinglePageTest, statisticsOfTheCurrentProjectFillTheLabels)
{
    SinglePage page;
    page.setConfigData(deviceConfig("MZB"));
    EXPECT_EQ(label(page, "label_entry_name"), "方案A");
    EXPECT_EQ(label(page, "label_device_name"), "Line 3");
    // No rate before any statistics came, nor while the project has not been checked once.
    EXPECT_EQ(label(page, "label_ok_num"), "--");

    // Statistics of a foreign project are ignored: its count of 5 must not appear in the sum
    // label.
    ProjectRes other;
    other.uuid = "{other}";
    other.totalCount = 5;
    page.updateStatistics({ other });
    EXPECT_EQ(label(page, "label_check_sum"), "0");
    EXPECT_EQ(label(page, "label_ok_num"), "--");
    // The id matches here but the count is zero, so the rate stays "--" instead of turning into 0.
    ProjectRes unchecked;
    unchecked.uuid = "{p}";
    page.updateStatistics({ unchecked });
    EXPECT_EQ(label(page, "label_check_sum"), "0");
    EXPECT_EQ(label(page, "label_ok_num"), "--");

    ProjectRes current;
    current.uuid = "{p}";
    current.totalCount = 200;
    current.ngCount = 3;
    TemplateRes templ;
    templ.uuid = "{t}";
    templ.ok = false;
    ToolRes tool;
    tool.uuid = "{tool}";
    tool.cost.totalCost = 17;
    // The second, default-constructed tool adds nothing to the time shown, which stays at 17.
    templ.toolResList = { tool, ToolRes() };
    current.templateResList = { templ };
    // The foreign entry stands first on purpose: the page has to pick its entry by uuid, not by
    // position.
    page.updateStatistics({ other, current });
    EXPECT_EQ(label(page, "label_check_sum"), "200");
    EXPECT_EQ(label(page, "label_NG_number"), "3");
    EXPECT_EQ(label(page, "label_ok_num"), "98");
    EXPECT_EQ(label(page, "label_time_consum"), "17");
    EXPECT_EQ(page.findChild<QLabel *>("label_ok_ng")->property("bOk").toBool(), false);
}

TEST(SinglePageTest, modelChoosesThePictureSizeAndNamesShowPlain)
{
    struct Case
    {
        const char *model;
        QSize size;
    };
    // The lower-case "mxb" gets the large picture too, so case does not matter. An empty or
    // unknown model falls back to 1280 x 800.
    const Case cases[] = { { "MXC", { 2448, 2048 } },
                           { "mxb", { 2448, 2048 } },
                           { "MZB", { 1280, 800 } },
                           { "", { 1280, 800 } },
                           { "X9", { 1280, 800 } } };
    for (const Case &c : cases) {
        SinglePage page;
        page.setConfigData(deviceConfig(c.model));
        EXPECT_EQ(page.pictureSize(), c.size) << c.model;
    }
    // Without a config the page still has to be usable, with the fallback size, "--" as the name
    // and an existing viewer.
    SinglePage empty;
    empty.setConfigData(nullptr);
    EXPECT_EQ(empty.pictureSize(), QSize(1280, 800));
    EXPECT_EQ(label(empty, "label_device_name"), "--");
    ASSERT_NE(empty.viewer(), nullptr);

    SinglePage markup;
    // A label that detects rich text would show this name as a bold x; plain text keeps the tags
    // visible as typed.
    markup.setConfigData(deviceConfig("MZB", "<b>x</b>"));
    EXPECT_EQ(markup.findChild<QLabel *>("label_device_name")->textFormat(), Qt::PlainText);
}

TEST(SinglePageTest, zoomTableButtonsAndWheel)
{
    SinglePage page;
    page.setConfigData(nullptr);
    // Twenty steps of 10%, so index i stands for (i + 1) * 10 per cent: index 9 is 100% and index
    // 19 is 200%.
    ASSERT_EQ(page.zoomTable().size(), 20);
    auto *combo = page.findChild<QComboBox *>("comboBox_rate");
    EXPECT_EQ(combo->itemText(0), "10%");
    EXPECT_EQ(combo->itemText(9), "100%");
    EXPECT_EQ(combo->itemText(19), "200%");

    // Choosing the actual size counts as a manual zoom and switches the automatic fit off.
    page.findChild<QPushButton *>("btn_original_rate")->click();
    EXPECT_EQ(zoomText(page), "100%");
    EXPECT_FALSE(page.isAutoFit());
    page.findChild<QPushButton *>("btn_right_rate")->click();
    EXPECT_EQ(zoomText(page), "110%");
    // The expected width is computed from the page's own zoom and truncated the same way, so
    // rounding in the stored factor cannot make the two differ.
    EXPECT_EQ(page.viewer()->width(), int(1280 * page.zoom()));

    // Ten clicks lead from 110% down to 10%; the other fifteen must leave the zoom at the lowest
    // step.
    for (int i = 0; i < 25; ++i)
        page.findChild<QPushButton *>("btn_left_rate")->click();
    EXPECT_EQ(zoomText(page), "10%");
    EXPECT_NEAR(page.zoom(), 0.1, 1e-6);

    // An angle delta of 120 is one notch of a common wheel, and a positive one means away from the
    // user, which zooms in by one step.
    QWheelEvent awayFromUser(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
    QApplication::sendEvent(&page, &awayFromUser);
    EXPECT_EQ(zoomText(page), "20%");
}

TEST(SinglePageTest, fitGrowsToAtMostActualSizeAndShrinksWithTheArea)
{
    SinglePage big;
    big.setConfigData(deviceConfig("MXC"));
    // The height decides: 600 / 2048 is about 0.29, and the fit takes the next lower step, 20%,
    // since 30% would need about 614 pixels.
    fitInto(big, QSize(800, 600));
    EXPECT_EQ(zoomText(big), "20%");
    EXPECT_TRUE(big.isAutoFit());

    SinglePage small;
    small.setConfigData(deviceConfig("MZB"));
    // The area would allow 1000 / 800 = 1.25, but fitting stops at 100%.
    fitInto(small, QSize(1900, 1000));
    EXPECT_EQ(zoomText(small), "100%");
    // Now the width decides: 1000 / 1280 is about 0.78, which goes down to 70%.
    fitInto(small, QSize(1000, 700));
    EXPECT_EQ(zoomText(small), "70%");

    // A manual zoom ends fitting for good.
    small.findChild<QPushButton *>("btn_left_rate")->click();
    // This area gave 100% before; the zoom stays at the 60% reached by the click because fitting
    // is off.
    fitInto(small, QSize(1900, 1000));
    EXPECT_EQ(zoomText(small), "60%");
}

TEST(SinglePageTest, buttonsEmitTheirSignals)
{
    SinglePage page;
    page.setConfigData(nullptr);
    // The spies must exist before the clicks, as they record only what is emitted after their
    // construction.
    QSignalSpy once(&page, &SinglePage::signalOnceRun);
    QSignalSpy cycle(&page, &SinglePage::signalCycleRun);
    QSignalSpy stop(&page, &SinglePage::signalStopRun);
    QSignalSpy clear(&page, &SinglePage::signalStatisticsClear);
    QSignalSpy projectSwitch(&page, &SinglePage::signalProjectSwitch);
    for (const char *name :
         { "btn_once_run", "btn_cycle_run", "btn_stop_run", "btn_reset_default", "btn_change_project" })
        page.findChild<QPushButton *>(name)->click();
    EXPECT_EQ(once.count() + cycle.count() + stop.count() + clear.count() + projectSwitch.count(), 5);
}

// A page narrowed to a view of many takes the arrangement that shows its parts whole, and takes the wider one back
// when it is given room again: its least width never holds it in the narrow one, nor the grid around it wide.
TEST(SinglePageTest, arrangementFollowsTheWidthBothWays)
{
    QWidget grid;
    grid.resize(1500, 1000);
    // The grid owns the page through the parent link, and no layout manages it, so the resize
    // calls below alone set its width.
    auto &page = *new SinglePage(&grid);
    page.setConfigData(deviceConfig(QStringLiteral("MZB")));
    grid.show();
    // Taken once, while the page is wide, and compared in every step: if the least width grew with
    // the wide arrangement, the page could never be narrowed again.
    const int narrowest = page.minimumSizeHint().width();
    const struct
    {
        int width;
        PageArrangement expected;
    } steps[] = {
        { 1400, { false, false } },
        { narrowest, { true, true } },
        { 1400, { false, false } },
    };
    for (const auto &step : steps) {
        page.resize(step.width, 900);
        // Delivers the posted layout requests now; otherwise the arrangement could be read before
        // the page has reacted to its new width.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(page.arrangement(), step.expected) << step.width;
        EXPECT_EQ(page.minimumSizeHint().width(), narrowest) << step.width;
        for (QWidget *child : page.findChildren<QWidget *>()) {
            // Only visible direct children of the frame are measured; deeper widgets are placed
            // relative to these.
            if (!child->isVisible() || child->parentWidget() != page.findChild<QWidget *>("frame"))
                continue;
            EXPECT_LE(child->mapTo(&page, QPoint(child->width(), 0)).x(), page.width())
                << step.width << ": " << child->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace kavrin::test
