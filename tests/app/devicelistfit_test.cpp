// The device list of the main window, with the real style sheet, listing an emulated sensor: in every language, at
// the window sizes of a 1366 × 768 and a 1920 × 1080 screen, its states and row buttons show their texts whole
// and the columns shown fit the table without a scroll bar.
#include "app/appresources.h"
#include "app/mainform.h"
#include "app/startup.h"
#include "builttranslations.h"
#include "comm/communimanager.h"
#include "discovery/equipmentlistwidget.h"
#include "discovery/formequipmentlist.h"
#include "discovery/screenfacts.h"
#include "model/commondata.h"
#include "support/private_network.h"
#include "support/textfit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

const char *const languageNames[] = { "zh", "en", "jp" };

// Every text cut in the state, connection and operations cells of the table.
QStringList cutCells(QTableWidget *table)
{
    QStringList cut;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (const int column : { int(FormEquipmentlist::StateColumn), FormEquipmentlist::ConnectColumn,
                                  FormEquipmentlist::OperationsColumn }) {
            if (QWidget *cell = table->cellWidget(row, column))
                cut += kavrin::test::cutTexts(cell);
        }
    }
    return cut;
}

// The emulated sensor behind kt0 (see sensornamespace.sh), and the main window listing it with the style sheet the
// program starts with.
class DeviceListFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        qputenv("KAVRIN_WIRED_ADAPTERS", "kt0");
        CommuniManager::Timing timing;
        timing.udpInitDelayMs = 20;
        timing.searchIntervalMs = 100;
        CommuniManager::setTiming(timing);
        initAppResources();
        QFile style(QStringLiteral(":/style/resources/style/stylesheet.qss"));
        ASSERT_TRUE(style.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
        translations = std::make_unique<kavrin::test::BuiltTranslations>();

        sensors.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sensors.start(QStringLiteral("unshare"),
                      { QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--mount-proc"),
                        QStringLiteral(KAVRIN_SENSOR_NAMESPACE_SCRIPT), QStringLiteral(KAVRIN_SENSOR_EMULATOR) });
        ASSERT_TRUE(sensors.waitForStarted(5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sensors.canReadLine(); }, 10000));
        ASSERT_EQ(sensors.readLine().trimmed(), "READY");
    }

    void TearDown() override
    {
        if (window)
            window->switchLanguage(0, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        window.reset();
        translations.reset();
        CommonData::instance().setLanguageIndex(0);
        qApp->setStyleSheet(QString());
        discovery::setPrimaryScreenWidthForTesting(0);
        CommuniManager::setTiming(CommuniManager::Timing());
        qunsetenv("KAVRIN_WIRED_ADAPTERS");
        sensors.closeWriteChannel();
        if (!sensors.waitForFinished(5000))
            sensors.kill();
    }

    void resizeTo(const QSize &size)
    {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        QCoreApplication::processEvents(); // the columns follow the resize
        QTest::qWait(50); // and are fitted once per event-loop turn
    }

    QProcess sensors;
    std::unique_ptr<kavrin::test::BuiltTranslations> translations;
    std::unique_ptr<MainForm> window;
};

} // namespace

TEST_F(DeviceListFitTest, statesAndRowButtonsAreWholeInEveryLanguageOnBothScreens)
{
    struct Screen
    {
        QSize desktop;
        QVector<QSize> windows;
    };
    const Screen screens[] = {
        { { 1366, 768 }, { startup::windowSizeFor(QSize(1366, 768)), QSize(1366, 768) } },
        { { 1920, 1080 }, { startup::windowSizeFor(QSize(1920, 1080)), QSize(1920, 1080) } },
    };
    for (const Screen &screen : screens) {
        discovery::setPrimaryScreenWidthForTesting(screen.desktop.width());
        window = std::make_unique<MainForm>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        auto *table = window->findChild<EquipmentListWidget *>(QStringLiteral("twDev"));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return table->rowCount() == 1 && table->cellWidget(0, FormEquipmentlist::OperationsColumn); },
            15000));
        // Chinese last: a column that keeps the width of a longer language shows no fault.
        for (const int language : { 2, 1, 0 }) {
            ASSERT_TRUE(window->switchLanguage(language, false)) << languageNames[language];
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            for (const QSize &size : screen.windows) {
                resizeTo(size);
                const std::string at = QStringLiteral("%1x%2 %3")
                                           .arg(size.width())
                                           .arg(size.height())
                                           .arg(QLatin1String(languageNames[language]))
                                           .toStdString();
                EXPECT_TRUE(QTest::qWaitFor([&] { return cutCells(table).isEmpty(); }, 2000))
                    << at << "\n"
                    << cutCells(table).join('\n').toStdString();
                for (const int column : { 0, 2, int(FormEquipmentlist::StateColumn), FormEquipmentlist::ConnectColumn,
                                          FormEquipmentlist::OperationsColumn })
                    EXPECT_FALSE(table->isColumnHidden(column)) << at << ": column " << column;
                EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << at;
                // The operations are no wider than their buttons need: the text columns keep the room.
                QWidget *operations = table->cellWidget(0, FormEquipmentlist::OperationsColumn);
                EXPECT_LE(operations->width(), operations->sizeHint().width() + 1) << at;
                const QString gallery = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
                if (!gallery.isEmpty()) {
                    const QString path = QDir(gallery).filePath(QStringLiteral("devicelist_%1x%2_%3.png")
                                                                    .arg(size.width())
                                                                    .arg(size.height())
                                                                    .arg(QLatin1String(languageNames[language])));
                    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
                }
            }
        }
        window.reset();
    }
}
