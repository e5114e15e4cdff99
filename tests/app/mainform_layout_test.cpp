// The main window's frame and the device list's columns at the window sizes real screens give,
// with the real style sheet.
#include "app/appresources.h"
#include "app/mainform.h"
#include "core/programfolder.h"
#include "discovery/devicelistfixture.h"
#include "discovery/equipmentlistwidget.h"
#include "discovery/formequipmentlist.h"
#include "discovery/screenfacts.h"
#include "model/commondata.h"
#include "support/private_network.h"
#include "widgets/qframelesshelper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// A screen and the window the program shows on it: maximised on small screens (at most 1024 wide
// or 768 high), otherwise the start size of 1440 × 900 scaled to the screen, or maximised by the user.
struct ScreenCase
{
    int screenWidth;
    QSize window;
};

const ScreenCase kScreens[]
    = { { 1024, { 1024, 768 } }, { 1366, { 1366, 768 } }, { 1920, { 1440, 900 } }, { 1920, { 1920, 1080 } } };

class MainFormLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initAppResources();
        QFile style(QStringLiteral(":/style/resources/style/stylesheet.qss"));
        ASSERT_TRUE(style.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
        devicelist::installPcAdapters();
    }
    void TearDown() override
    {
        discovery::setPrimaryScreenWidthForTesting(0);
        platform::setAdapterSourceForTesting({});
        qApp->setStyleSheet(QString());
    }

    static void resizeTo(MainForm &window, const QSize &size)
    {
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        QApplication::processEvents(); // the layouts follow the resize
    }

    // Three sensors with texts as long as real ones.
    static void listSensors(MainForm &window)
    {
        for (int i = 1; i <= 3; ++i) {
            devicelist::Sensor s;
            s.ip = QStringLiteral("192.0.2.%1").arg(100 + i);
            s.mac = QStringLiteral("00:1A:2B:3C:4D:%1").arg(i, 2, 10, QLatin1Char('0'));
            s.serial = QStringLiteral("SN2024A0001%1").arg(i);
            s.name = QStringLiteral("Line1-Camera-0%1").arg(i);
            s.extra = QJsonObject { { "Firmware", "V3.2.1.20240612" } };
            window.deviceList()->slotRcvDataFromUdp(s.reply());
        }
    }

    static QList<int> shownColumns(MainForm &window)
    {
        auto *table = window.findChild<EquipmentListWidget *>(QStringLiteral("twDev"));
        QList<int> shown;
        for (int c = 0; c < FormEquipmentlist::ColumnCount; ++c) {
            if (!table->isColumnHidden(c))
                shown << c;
        }
        return shown;
    }
};

} // namespace

TEST_F(MainFormLayoutTest, contentSitsTwoPixelsInsideAWindowWithoutShadow)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    for (const QSize size : { QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080) }) {
        MainForm window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        resizeTo(window, size);
        const std::string at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString();

        EXPECT_EQ(window.framelessHelper()->shadowPainter(), nullptr) << at;
        EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground)) << at;
        EXPECT_EQ(window.framelessHelper()->edgeWidth(), 8) << at;
        auto *titleBar = window.findChild<QWidget *>(QStringLiteral("widget_titleBar"));
        auto *client = window.findChild<QWidget *>(QStringLiteral("widget_client"));
        EXPECT_EQ(titleBar->geometry(), QRect(2, 2, size.width() - 4, 42)) << at;
        EXPECT_EQ(client->geometry(), QRect(2, 44, size.width() - 4, size.height() - 46)) << at;

        // The help menu opens below its button, not over the title bar's buttons.
        auto *help = window.findChild<QPushButton *>(QStringLiteral("pb_help"));
        auto *menu = window.findChild<QMenu *>(QStringLiteral("helpMenu"));
        help->click();
        QTRY_VERIFY(menu->isVisible());
        EXPECT_GT(menu->geometry().top(), help->mapToGlobal(QPoint(0, help->height() - 1)).y()) << at;
        menu->hide();
    }
}

TEST_F(MainFormLayoutTest, logoKeepsItsProportionsWhenTheBrandingNamesNoUsableLogo)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    CommonData::instance().setTitle(QStringLiteral("Line Control"));
    CommonData::instance().setLogoImagePath(core::programFolder() + QStringLiteral("/resource/"));
    CommonData::instance().save();
    MainForm window;
    QSignalSpy done(&window, &MainForm::signalStartupStepsDone);
    window.show();
    ASSERT_TRUE(done.wait(5000));
    auto *logo = window.findChild<QLabel *>(QStringLiteral("label_logo"));
    EXPECT_EQ(logo->size(), QSize(32, 32)) << "the built-in logo is square";
    EXPECT_FALSE(logo->pixmap(Qt::ReturnByValue).isNull());
    CommonData::instance().setLogoImagePath(QString());
    CommonData::instance().save();
}

TEST_F(MainFormLayoutTest, deviceListShowsTheColumnsThatFitAndKeepsThemAcrossResizes)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    for (const ScreenCase &screen : kScreens) {
        discovery::setPrimaryScreenWidthForTesting(screen.screenWidth);
        MainForm window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        resizeTo(window, screen.window);
        listSensors(window);
        resizeTo(window, screen.window + QSize(1, 0));
        resizeTo(window, screen.window);
        const std::string at = QStringLiteral("screen %1, window %2x%3")
                                   .arg(screen.screenWidth)
                                   .arg(screen.window.width())
                                   .arg(screen.window.height())
                                   .toStdString();

        const QList<int> shown = shownColumns(window);
        // Name, address and state fit everywhere, and the serial number, which tells twin sensors apart,
        // from 1366 on; the two button columns always show.
        for (int c : { 0, 2, 3, FormEquipmentlist::ConnectColumn, FormEquipmentlist::OperationsColumn })
            EXPECT_TRUE(shown.contains(c)) << at << ": column " << c;
        // Below 1366 the four row operations leave no room for the serial number.
        if (screen.window.width() >= 1366) {
            EXPECT_TRUE(shown.contains(7)) << at << ": the serial number";
        }
        // The operations hold four buttons since grouping joined them: a 1440 window drops one column.
        if (screen.window.width() >= 1920) {
            EXPECT_EQ(shown.size(), FormEquipmentlist::ColumnCount) << at;
        } else if (screen.window.width() >= 1440) {
            EXPECT_GE(shown.size(), FormEquipmentlist::ColumnCount - 1) << at;
        }
        // The interface gives way first, and what shows fits without a scroll bar or an empty strip.
        if (shown.size() < FormEquipmentlist::ColumnCount) {
            EXPECT_FALSE(shown.contains(5)) << at;
        }
        auto *table = window.findChild<EquipmentListWidget *>(QStringLiteral("twDev"));
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << at;
        int used = 0;
        for (int c : shown)
            used += table->columnWidth(c);
        EXPECT_GE(used, table->viewport()->width() - 2) << at << ": an empty strip right of the last column";

        // The same window size shows the same columns, whatever sizes came before.
        for (const QSize other : { QSize(1920, 1080), QSize(1024, 768), QSize(1600, 900), screen.window }) {
            resizeTo(window, other);
            resizeTo(window, screen.window);
            EXPECT_EQ(shownColumns(window), shown) << at << " after " << other.width();
        }
    }
}
