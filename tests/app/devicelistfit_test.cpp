// The device list of the main window, with the real style sheet, listing the emulated sensor connected and an
// unreachable one of an older firmware: in every language, at the window sizes of a 1366 × 768 and a 1920 × 1080
// screen, its states and row buttons show their texts whole, the columns shown fit the table without a scroll bar, and
// on the wide screen every name stands on one line.
#include "sensornetworkfixture.h"
#include "support/facecontrast.h"

#include "app/startup.h"
#include "discovery/equipmentlistwidget.h"
#include "discovery/screenfacts.h"
#include "programlook.h"
#include "support/textfit.h"

#include <QDir>
#include <QJsonDocument>
#include <QScrollBar>

namespace kavrin::test {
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
                cut += cutTexts(cell);
        }
    }
    return cut;
}

// The main window listing the emulated sensor, with the style sheet the program starts with.
class DeviceListFitTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure())
            return;
        look = std::make_unique<ProgramLook>();
    }

    void TearDown() override
    {
        if (window)
            window->switchLanguage(0, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        SensorNetworkTest::TearDown();
        look.reset();
        discovery::setPrimaryScreenWidthForTesting(0);
    }

    void resizeTo(const QSize &size)
    {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        QCoreApplication::processEvents(); // the columns follow the resize, fitted on a later turn
    }

    std::unique_ptr<ProgramLook> look;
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
        ASSERT_NO_FATAL_FAILURE(openWindow());
        auto *table = window->findChild<EquipmentListWidget *>(QStringLiteral("twDev"));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return table->rowCount() == 1 && table->cellWidget(0, FormEquipmentlist::OperationsColumn); },
            15000));
        // The sensor connected, so that its row holds 返回 and 断开, the widest connection cell.
        window->slotConnectDevice(sensorRecord(), true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 15000))
            << boxes.join('|').toStdString();
        tabs->setCurrentIndex(0);
        // Beside it a sensor of an older firmware, which answers only the older discovery and does not say how to
        // reach it: listed without a model, as unreachable, the longest state, under a long name. The older request
        // goes to the broadcast address, which loopback does not carry: the sensor answers each round of discovery.
        emulator::SensorIdentity old = identity;
        old.name = QStringLiteral("Line-Sensor-legacy");
        old.serialNumber = QStringLiteral("SN0002");
        old.mac = QStringLiteral("00:1a:2b:3c:4d:02");
        const QMetaObject::Connection answering = QObject::connect(
            discovery.get(), &emulator::DiscoveryResponder::signalRequest, discovery.get(),
            [&, old](const QJsonObject &, const QString &requester) {
                discovery->sendDatagram(
                    QJsonDocument(emulator::DiscoveryResponder::legacyReply(old)).toJson(QJsonDocument::Compact),
                    QHostAddress(QStringLiteral("127.0.0.12")), QHostAddress(requester));
            });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return table->rowCount() == 2 && table->cellWidget(1, FormEquipmentlist::OperationsColumn); }, 5000));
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
                QWidget *operations = table->cellWidget(0, FormEquipmentlist::OperationsColumn);
                ASSERT_NE(operations, nullptr) << at;
                const auto fitted = [&] {
                    return cutCells(table).isEmpty() && table->horizontalScrollBar()->maximum() == 0
                        && operations->width() <= operations->sizeHint().width() + 1;
                };
                EXPECT_TRUE(QTest::qWaitFor(fitted, 2000)) << at << "\n" << cutCells(table).join('\n').toStdString();
                for (const int column : { 0, 2, int(FormEquipmentlist::StateColumn), FormEquipmentlist::ConnectColumn,
                                          FormEquipmentlist::OperationsColumn })
                    EXPECT_FALSE(table->isColumnHidden(column)) << at << ": column " << column;
                EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << at;
                EXPECT_EQ(hiddenColumnsAndCaptions(table).join('\n').toStdString(), "") << at;
                // The operations are no wider than their buttons need: the text columns keep the room.
                EXPECT_LE(operations->width(), operations->sizeHint().width() + 1) << at;
                // A wide screen shows every name on one line.
                if (screen.desktop.width() >= 1920) {
                    EXPECT_EQ(cellsOnSeveralLines(table).join('\n').toStdString(), "") << at;
                }
                expectReadableWindow(&*window,
                                     QStringLiteral("devicelist_%1x%2_%3.png")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(QLatin1String(languageNames[language])));
            }
        }
        QObject::disconnect(answering);
    }
}

} // namespace kavrin::test
