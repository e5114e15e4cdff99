// The run monitor window: page grid per view count, binding to workspaces, rebuilds and the busy mask.
#include "monitorfixture.h"
#include "support/testpaths.h"
#include "workspacefixture.h"

#include "model/configdata.h"
#include "monitor/formmonitorsetting.h"
#include "monitor/imageviewer.h"
#include "monitor/monitorwindow.h"
#include "monitor/singlepage.h"
#include "support/facecontrast.h"
#include "support/settle.h"
#include "widgets/appstyle.h"
#include "widgets/waitingspinnerwidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace kavrin::test {
namespace {

class MonitorWindowTest : public WorkspaceTest
{
protected:
    void SetUp() override
    {
        WorkspaceTest::SetUp();
        MonitorData::instance().resetForTesting();
    }
    void TearDown() override
    {
        window.reset();
        MonitorData::instance().resetForTesting();
        WorkspaceTest::TearDown();
    }

    QPoint cellOf(int index)
    {
        auto *grid = window->findChild<QGridLayout *>("gridLayout");
        const int at = grid->indexOf(window->page(index));
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        return QPoint(column, row);
    }

    std::unique_ptr<MonitorWindow> window = std::make_unique<MonitorWindow>();
};

TEST_F(MonitorWindowTest, pagesFillTheGridOfEveryViewCount)
{
    struct Case
    {
        int views;
        int index;
        QPoint cell; // column, row
    };
    const Case cases[] = { { 1, 0, { 0, 0 } }, { 2, 1, { 0, 1 } }, { 4, 3, { 1, 1 } },
                           { 6, 5, { 2, 1 } }, { 9, 7, { 1, 2 } }, { 12, 11, { 3, 2 } } };
    for (const Case &c : cases) {
        MonitorData::instance().setViewCount(c.views);
        window->hide();
        window->show();
        EXPECT_NE(window->page(c.views - 1), nullptr) << c.views;
        EXPECT_EQ(window->page(c.views), nullptr) << c.views;
        EXPECT_EQ(cellOf(c.index), c.cell) << c.views;
    }
    MonitorData::instance().setViewCount(5);
    window->hide();
    window->show();
    EXPECT_EQ(window->page(0), nullptr);
}

TEST_F(MonitorWindowTest, rebuildsOnlyWhenTheViewCountChanges)
{
    MonitorData::instance().setViewCount(12);
    window->show();
    QPointer<SinglePage> first = window->page(0);
    window->slotMonitorSettingChanged();
    EXPECT_EQ(window->page(0), first.data());

    MonitorData::instance().setViewCount(4);
    window->slotMonitorSettingChanged();
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(window->page(3), nullptr);
    EXPECT_EQ(window->page(4), nullptr);
    EXPECT_EQ(window->builtViewCount(), 4);
}

TEST_F(MonitorWindowTest, pagesBindToTheirDevicesWorkspaceAndForgetClosedOnes)
{
    Equipment *bound = open();
    EquipmentInfo device = monitoredDevice("127.0.0.1", "EX-W");
    MonitorData::instance().addDevice(device);
    MonitorData::instance().setDeviceWorkspace(device, bound);
    MonitorData::instance().setSlotIndex(device, 1);
    MonitorData::instance().setViewCount(2);
    window->show();

    SinglePage *page = window->page(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->findChild<QLabel *>("label_device_name")->text(), deviceInfo().name);
    EXPECT_EQ(window->page(0)->findChild<QLabel *>("label_device_name")->text(), "--");

    page->findChild<QPushButton *>("btn_once_run")->click();
    page->findChild<QPushButton *>("btn_reset_default")->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return factory->log.has("home.requestStatisticsClear()"); }, 2000));
    EXPECT_TRUE(factory->log.has("home.requestRunOnce()"));

    // Results and statistics of the workspace reach the bound page until the window rebuilds it.
    window->hide();
    window->show();
    ProjectRes statistics;
    statistics.uuid = bound->config()->getCurrentProjectUuid();
    statistics.totalCount = 4;
    page = window->page(1);
    page->updateStatistics({ statistics });
    EXPECT_EQ(page->findChild<QLabel *>("label_check_sum")->text(), "4");

    delete workspace;
    workspace = nullptr;
    EXPECT_TRUE(MonitorData::instance().devices().first().workspace.isNull());
    window->hide();
    window->show();
    EXPECT_EQ(window->page(1)->findChild<QLabel *>("label_device_name")->text(), "--");
}

TEST_F(MonitorWindowTest, maskBoardIsMadeOnceAndFollowsTheWindow)
{
    window->resize(800, 500);
    window->show();
    window->showMaskBoard(QStringLiteral("启动中"), true);
    QWidget *board = window->maskBoard();
    WaitingSpinnerWidget *spinner = window->spinner();
    window->showMaskBoard(QStringLiteral("停止中"), true);
    EXPECT_EQ(window->maskBoard(), board);
    EXPECT_EQ(window->spinner(), spinner);
    EXPECT_EQ(spinner->text(), "停止中");
    EXPECT_EQ(board->objectName(), "maskBoard");
    EXPECT_TRUE(board->isVisible());
    window->resize(900, 600);
    EXPECT_EQ(board->size(), QSize(900, 600));
    window->showMaskBoard(QString(), false);
    EXPECT_FALSE(board->isVisible());
}

} // namespace
} // namespace kavrin::test

namespace kavrin::test {
namespace {

// The share in per cent of the OK rate's ring that its green arc covers, walked along the ring's middle line a degree
// at a time.
int ringArcPercent(const QLabel *ring)
{
    const QPixmap shown = ring->pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return -1;
    const QImage image = shown.toImage().convertToFormat(QImage::Format_RGB32);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const double radius = std::min(image.width(), image.height()) * 0.45;
    int green = 0;
    for (int degree = 0; degree < 360; ++degree) {
        const double angle = qDegreesToRadians(double(degree));
        const QPoint at = (centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle))).toPoint();
        const QRgb pixel
            = image.pixel(std::clamp(at.x(), 0, image.width() - 1), std::clamp(at.y(), 0, image.height() - 1));
        green += qGreen(pixel) > qRed(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 30 ? 1 : 0;
    }
    return green * 100 / 360;
}

// The monitor with one, four, six, nine and twelve views and two bound workspaces, before any result, after an OK and
// after an NG (and statistics cleared to no check at all), and the settings dialog that placed them, with the
// program's style sheet in each language in a window of a small screen's program and of a large screen: every text
// readable and whole, every column of views in sight without a sideways scroll, the output line inside its picture,
// the window the screen's, no verdict where nothing was checked (set KAVRIN_GALLERY_DIR to keep the pictures).
TEST_F(MonitorWindowTest, grabsEveryViewCountAndResultReadableInEveryLanguage)
{
    QTemporaryDir fallback;
    const QString folder = kittest::galleryRoot(fallback);
    QDir().mkpath(folder);
    ASSERT_TRUE(kittest::applyAppStyleSheet());

    Equipment *first = open();
    auto second = std::make_unique<Equipment>(QStringLiteral("127.0.0.2"), 0, deviceInfo(), false, host.get());
    // Names as long as a sensor's usual ones: a slot of the settings shows each with its address.
    EquipmentInfo devices[] = { monitoredDevice("127.0.0.11", "EX-1"), monitoredDevice("127.0.0.12", "EX-2") };
    devices[0].setId(QStringLiteral("Line-Sensor"));
    devices[1].setId(QStringLiteral("Code-Reader"));
    MonitorData::instance().addDevice(devices[0]);
    MonitorData::instance().addDevice(devices[1]);
    MonitorData::instance().setDeviceWorkspace(devices[0], first);
    MonitorData::instance().setDeviceWorkspace(devices[1], second.get());
    MonitorData::instance().setSlotIndex(devices[0], 0);

    QImage picture(1280, 800, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1280, 800);
    gradient.setColorAt(0, QColor(40, 44, 52));
    gradient.setColorAt(1, QColor(120, 126, 140));
    painter.fillRect(picture.rect(), gradient);
    painter.setBrush(QColor(200, 200, 200));
    painter.drawEllipse(QPoint(400, 400), 150, 150);
    painter.end();
    const QJsonObject content {
        { "ResultList",
          QJsonArray {
              QJsonObject { { "AlgType", "ShapeFindCircle" },
                            { "ResultList",
                              QJsonArray { QJsonObject { { "pointX", 400 }, { "pointY", 400 }, { "radius", 150 } } } },
                            { "SearchRoiInfo",
                              QJsonObject { { "roi_shape_type", "Rect" },
                                            { "RoiLeftTopX", 200 },
                                            { "RoiLeftTopY", 200 },
                                            { "RoiWidth", 400 },
                                            { "RoiHeight", 400 } } } },
              QJsonObject { { "AlgType", "ShapeFindLine" },
                            { "ResultList",
                              QJsonArray { QJsonObject {
                                  { "StartX", 700 }, { "StartY", 300 }, { "EndX", 1100 }, { "EndY", 320 } } } },
                            { "SearchRoiInfo",
                              QJsonObject { { "roi_shape_type", "RotatedRect" },
                                            { "RoiLeftTopX", 680 },
                                            { "RoiLeftTopY", 220 },
                                            { "RoiWidth", 440 },
                                            { "RoiHeight", 200 },
                                            { "AngleDegree", 3 } } } } } }
    };
    const QJsonArray outputs { QJsonObject { { "OutputType", 0 }, { "OutputString", "OK" } },
                               QJsonObject { { "OutputType", 11 }, { "OutputString", "0.97;" } },
                               QJsonObject { { "OutputType", 55 }, { "OutputString", "QR-2026-000123" } } };
    // The statistics the sensor sends with a result: the project's counts and the current template's verdict.
    const auto statistics = [first](quint64 total, quint64 ng, bool ok) {
        TemplateRes templ;
        templ.uuid = first->config()->currentProjectConfig().CurrentTemplateId;
        templ.ok = ok;
        ProjectRes project;
        project.uuid = first->config()->getCurrentProjectUuid();
        project.totalCount = total;
        project.ngCount = ng;
        project.templateResList = { templ };
        return QVector<ProjectRes> { project };
    };
    enum class Shown { Nothing, Ok, Ng, Cleared };
    const struct
    {
        Shown shown;
        const char *name;
    } states[]
        = { { Shown::Nothing, "none" }, { Shown::Ok, "ok" }, { Shown::Ng, "ng" }, { Shown::Cleared, "cleared" } };

    // The settings dialog with two sensors' tiles and the grid they are placed on.
    FormMonitorSetting settings;
    for (int i = 0; i < 2; ++i) {
        QJsonObject content { { "Ip", devices[i].ip() },
                              { "Id", devices[i].id() },
                              { "Mac", devices[i].mac() },
                              { "SerialNumber", devices[i].serialNumber() },
                              { "ExSerialNumber", devices[i].exSerialNumber() },
                              { "Type", "MZB" } };
        settings.updateDeviceTile(i == 0 ? 1 : 0, content);
    }
    settings.show();
    MonitorData::instance().setMonitorSetting(&settings);
    // The settings as a page's button opens them: inside the monitor window, whatever the screen, and readable.
    const auto openSettingsFrom = [&](SinglePage *page, const QString &path) {
        QRect placed;
        answer = [&](const ModalRequest &request) {
            if (request.dialog == &settings) {
                // Shown as a run of the dialog shows it: the answer of an earlier run hid it.
                settings.show();
                kavrin::test::runQueuedWork();
                placed = QRect(settings.pos(), settings.size());
                EXPECT_TRUE(saveReadableGrab(&settings, path)) << path.toStdString();
            }
            return 1;
        };
        page->findChild<QPushButton *>("btn_monitor_default")->click();
        answer = nullptr;
        const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
        EXPECT_TRUE(inside.contains(placed)) << path.toStdString() << ": " << placed.x() << "," << placed.y() << " "
                                             << placed.width() << "x" << placed.height();
    };
    for (const int views : { 1, 4, 6, 9, 12 }) {
        // The second sensor in the last view.
        MonitorData::instance().setSlotIndex(devices[1], views - 1);
        MonitorData::instance().setViewCount(views);
        settings.restoreViewLayout();
        for (const char *language : { "zh", "en", "jp" }) {
            ASSERT_TRUE(kittest::installTranslation(QLatin1String(language)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            kavrin::test::runQueuedWork();
            for (const QSize &screen : { QSize(1024, 640), QSize(1920, 1080) }) {
                window->resize(screen);
                window->hide();
                window->show();
                openSettingsFrom(window->page(0),
                                 QStringLiteral("%1/monitor_settings_%2views_%3x%4_%5.png")
                                     .arg(folder)
                                     .arg(views)
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .arg(language));
                for (const auto &state : states) {
                    for (int index : { 0, views - 1 }) {
                        SinglePage *page = window->page(index);
                        if (state.shown == Shown::Ok || state.shown == Shown::Ng)
                            page->slotGetParsedData(picture, QByteArray(), content, outputs, true);
                        if (state.shown == Shown::Ok)
                            page->updateStatistics(statistics(200, 3, true));
                        else if (state.shown == Shown::Ng)
                            page->updateStatistics(statistics(201, 61, false));
                        else if (state.shown == Shown::Cleared)
                            page->updateStatistics(statistics(0, 0, false));
                    }
                    EXPECT_TRUE(
                        kavrin::test::settleAfterTimer(window.get(), "fitTimer")); // the pages fit their pictures
                    const QString where = QStringLiteral("%1 views, %2, %3x%4, %5")
                                              .arg(views)
                                              .arg(language)
                                              .arg(screen.width())
                                              .arg(screen.height())
                                              .arg(state.name);
                    // A verdict only where something was checked.
                    auto *verdict = window->page(0)->findChild<QLabel *>("label_ok_ng");
                    const bool checked = state.shown == Shown::Ok || state.shown == Shown::Ng;
                    EXPECT_EQ(verdict->isVisible() && verdict->property("bOk").isValid(), checked)
                        << where.toStdString();
                    // The ring's arc is as long as the rate it shows, and absent while it shows none.
                    for (int index : { 0, views - 1 }) {
                        SinglePage *page = window->page(index);
                        const QString rate = page->findChild<QLabel *>("label_ok_num")->text();
                        EXPECT_NEAR(ringArcPercent(page->findChild<QLabel *>("frame_ok_bg")),
                                    rate == QLatin1String("--") ? 0 : rate.toInt(), 4)
                            << where.toStdString() << ", view " << index << ", rate " << rate.toStdString();
                    }
                    // The pages' icon buttons show their square icons square, not stretched to a text button's width.
                    for (QPushButton *button : window->page(0)->findChildren<QPushButton *>()) {
                        if (button->isVisible() && button->text().isEmpty()) {
                            EXPECT_EQ(button->width(), button->height()) << button->objectName().toStdString();
                        }
                    }
                    // Every column of views in sight without a sideways scroll.
                    auto *pages = window->findChild<QScrollArea *>("scrollArea_pages");
                    EXPECT_FALSE(pages->horizontalScrollBar()->isVisible()) << where.toStdString();
                    for (int index = 0; index < views; ++index) {
                        SinglePage *page = window->page(index);
                        const int right = page->mapTo(pages->viewport(), QPoint(page->width(), 0)).x();
                        EXPECT_LE(right, pages->viewport()->width()) << where.toStdString() << ", view " << index;
                    }
                    // The output line painted over a picture stays inside it.
                    for (int index : { 0, views - 1 }) {
                        const Imageviewer *viewer = window->page(index)->viewer();
                        for (const OutputTextLine &line : viewer->outputText().lines) {
                            EXPECT_TRUE(QRectF(viewer->rect()).contains(line.box))
                                << where.toStdString() << ", view " << index << ": \"" << line.text.toStdString()
                                << "\" at " << line.box.x() << "," << line.box.y() << " " << line.box.width() << "x"
                                << line.box.height() << " in " << viewer->width() << "x" << viewer->height();
                        }
                    }
                    // However many views, the window is the screen's; a screen that was larger before leaves no page
                    // held at its size.
                    EXPECT_EQ(window->size(), screen)
                        << where.toStdString() << ": " << window->width() << "x" << window->height();
                    const QString path = QStringLiteral("%1/monitor_%2views_%3x%4_%5_%6.png")
                                             .arg(folder)
                                             .arg(views)
                                             .arg(screen.width())
                                             .arg(screen.height())
                                             .arg(QLatin1String(language), QLatin1String(state.name));
                    EXPECT_TRUE(saveReadableGrab(window.get(), path)) << path.toStdString();
                }
            }
        }
    }
    kittest::installTranslation(QStringLiteral("zh"));
    qApp->setStyleSheet(QString());
}

// A language chosen while the monitor shows leaves it readable, every picture inside its area: a page whose parts take
// new room fits its picture again, though the page itself keeps its size.
TEST_F(MonitorWindowTest, aLiveLanguageSwitchLeavesEveryPictureInsideItsArea)
{
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
    MonitorData::instance().setViewCount(12);
    window->resize(1920, 1080);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(kavrin::test::settleAfterTimer(window.get(), "fitTimer"));
    for (const char *language : { "en", "jp", "zh" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        kavrin::test::runQueuedWork();
        EXPECT_TRUE(kavrin::test::settleAfterTimer(window.get(), "fitTimer"));
        expectReadableWindow(window.get(), QStringLiteral("monitor_12views_switched_to_%1.png").arg(language));
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace kavrin::test
