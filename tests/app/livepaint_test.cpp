// What a live result costs the screen of a real X server: the whole program, laid out for the screen it runs on,
// against a sensor whose results vary as a real sensor's do, repaints the picture and the texts that changed, never
// the window or the pages below them, and asks no widget for a layout pass.
// Run on an Xvfb of its own (tests/support/xvfb-each) at the screen size ctest gives it.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "core/logger.h"
#include "discovery/equipmentbutton.h"
#include "imageview/roigraphicsview.h"
#include "support/emulator/sensorconfiguration.h"
#include "widgets/toast.h"

#include <QGuiApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace kavrin::test {
namespace {

// Every paint event of the application, by widget: how many and how many pixels; and the layout passes asked of
// each widget.
class ApplicationPaints : public QObject
{
public:
    struct Count
    {
        int paints = 0;
        qint64 pixels = 0;
        QRect bounds; // of every region painted
        int layoutRequests = 0;
    };

    ApplicationPaints() { qApp->installEventFilter(this); }
    ~ApplicationPaints() override { qApp->removeEventFilter(this); }

    Count of(const QWidget *widget) const { return m_counts.value(widget); }

    // Layout passes asked of the widgets of window, in all.
    int layoutRequestsIn(const QWidget *window) const
    {
        int requests = 0;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            requests += it.key()->window() == window ? it.value().layoutRequests : 0;
        return requests;
    }

    // The widgets asked for layout passes, for a failure's message: each with its parent.
    std::string laidOut() const
    {
        std::string text;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
            if (it.value().layoutRequests == 0)
                continue;
            const QWidget *parent = it.key()->parentWidget();
            text += QStringLiteral("\n  %1 \"%2\" in %3 \"%4\": %5 layout requests")
                        .arg(QLatin1String(it.key()->metaObject()->className()), it.key()->objectName(),
                             parent ? QLatin1String(parent->metaObject()->className()) : QLatin1String("-"),
                             parent ? parent->objectName() : QString())
                        .arg(it.value().layoutRequests)
                        .toStdString();
        }
        return text;
    }

    // The widgets that painted most, for a failure's message.
    std::string mostPainted(int count = 12) const
    {
        std::vector<std::pair<const QWidget *, Count>> all;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            all.emplace_back(it.key(), it.value());
        std::sort(all.begin(), all.end(),
                  [](const auto &a, const auto &b) { return a.second.pixels > b.second.pixels; });
        std::string text;
        for (int i = 0; i < std::min<int>(count, int(all.size())); ++i) {
            const QWidget *widget = all[size_t(i)].first;
            const QWidget *parent = widget->parentWidget();
            const QRect &bounds = all[size_t(i)].second.bounds;
            text += QStringLiteral("\n  %1 \"%2\" in %3 \"%4\": %5 paints, %6 pixels within %7x%8+%9+%10")
                        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
                             parent ? QLatin1String(parent->metaObject()->className()) : QLatin1String("-"),
                             parent ? parent->objectName() : QString())
                        .arg(all[size_t(i)].second.paints)
                        .arg(all[size_t(i)].second.pixels)
                        .arg(bounds.width())
                        .arg(bounds.height())
                        .arg(bounds.x())
                        .arg(bounds.y())
                        .toStdString();
        }
        return text;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest && watched->isWidgetType())
            ++m_counts[static_cast<QWidget *>(watched)].layoutRequests;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            Count &count = m_counts[static_cast<QWidget *>(watched)];
            ++count.paints;
            count.bounds |= static_cast<QPaintEvent *>(event)->region().boundingRect();
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                count.pixels += qint64(rect.width()) * rect.height();
        }
        return false;
    }

private:
    QHash<const QWidget *, Count> m_counts;
};

// The log lines as the program's log file takes them (from the logger's own thread, in order).
class CollectedLines : public QsLogging::Destination
{
public:
    void write(const QString &message, QsLogging::Level) override
    {
        QMutexLocker locker(&m_mutex);
        m_lines.append(message);
    }
    bool isValid() override { return true; }
    // The lines between the two that hold these marks; none until the second has been written.
    std::optional<QStringList> between(const QString &first, const QString &last) const
    {
        QMutexLocker locker(&m_mutex);
        const auto holds
            = [](const QString &mark) { return [mark](const QString &line) { return line.contains(mark); }; };
        const auto from = std::find_if(m_lines.cbegin(), m_lines.cend(), holds(first));
        const auto to = std::find_if(from, m_lines.cend(), holds(last));
        if (to == m_lines.cend())
            return std::nullopt;
        return QStringList(from + 1, to);
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// The program's own window, style and size on this screen, over a sensor pushing 1.3 MP grey results 20 times a second
// that vary as a real sensor's do, with the default project's two tools or twenty of mixed region shapes (the
// parameter).
class LivePaintTest : public SensorNetworkTest, public ::testing::WithParamInterface<int>
{
protected:
    static constexpr int MainRun = 3;
    static constexpr int Cycle = 2;
    static constexpr quint32 ResultSeed = 118;

    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run it on an X server (xvfb-each)";
        installKavrinPages();
        const QSize picture(1280, 1024);
        responder.reset();
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, picture);
        const int tools = GetParam();
        responder->configuration() = tools == 2 ? emulator::defaultConfiguration(identity, picture)
                                                : emulator::mixedShapesConfiguration(identity, tools, picture);
        responder->setResultIntervalMs(50);
        // Varying, as they are at start; the seed repeats a failing run.
        responder->setResultsConstant(false);
        responder->setResultSeed(ResultSeed);

        openProgramWindow();
    }

    void connectAndRun()
    {
        ASSERT_TRUE(clickConnectOnFirstRow());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 30000));
        QPushButton *run = inWorkspace<QPushButton>("pushButton_run_or_stop");
        ASSERT_NE(run, nullptr);
        run->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return counted() >= 2; }, 10000)) << boxes.join('|').toStdString();
        // The connect's toast hides itself a while later, which rightly repaints what lay below it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QList<Toast *> toasts = window->findChildren<Toast *>();
                return std::none_of(toasts.cbegin(), toasts.cend(),
                                    [](const Toast *toast) { return toast->isVisible(); });
            },
            15000));
    }

    int counted() const
    {
        QLabel *total = inWorkspace<QLabel>("label_total_count_project");
        return total ? total->text().toInt() : -1;
    }

    template<typename T> T *shownInWorkspace(const char *className) const
    {
        for (T *child : workspace(1)->findChildren<T *>()) {
            if (child->inherits(className) && child->isVisible())
                return child;
        }
        return nullptr;
    }
};

TEST_P(LivePaintTest, aResultRepaintsThePictureAndItsTextsButNeitherTheWindowNorAPageAndLaysNothingOut)
{
    ASSERT_NO_FATAL_FAILURE(connectAndRun());
    QWidget *home = shownInWorkspace<QWidget>("MainPage");
    QWidget *imagePage = shownInWorkspace<QWidget>("FormImage");
    auto *view = shownInWorkspace<RoiGraphicsView>("RoiGraphicsView");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(imagePage, nullptr);
    ASSERT_NE(view, nullptr);
    const int start = counted() + 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return counted() >= start; }, 5000));
    runQueuedWork();

    auto log = std::make_shared<CollectedLines>();
    QsLogging::Logger::instance().addDestination(log);
    ApplicationPaints paints;
    const int first = counted();
    QLOG_INFO() << "live paint: results from here";
    ASSERT_TRUE(QTest::qWaitFor([&] { return counted() >= first + 20; }, 15000));
    QLOG_INFO() << "live paint: results up to here";
    const int results = counted() - first;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    SCOPED_TRACE(QStringLiteral("screen %1x%2, window %3x%4, %5 results of %6 tools, seed %7")
                     .arg(screen.width())
                     .arg(screen.height())
                     .arg(window->width())
                     .arg(window->height())
                     .arg(results)
                     .arg(GetParam())
                     .arg(ResultSeed)
                     .toStdString());
    // No text that a result changes asks any widget of the window to be laid out again: each keeps its size.
    EXPECT_EQ(paints.layoutRequestsIn(window.get()), 0) << paints.laidOut();

    // Nothing below the picture and the changed texts: neither the window, nor the tab, nor the image page; and no
    // text's new size starts a layout pass there or in the home page.
    const std::vector<const QWidget *> belowTexts { window.get(), tabs, workspace(1), imagePage };
    for (const QWidget *below : belowTexts) {
        SCOPED_TRACE(below->metaObject()->className());
        EXPECT_EQ(paints.of(below).paints, 0) << paints.mostPainted();
        EXPECT_EQ(paints.of(below).layoutRequests, 0);
    }
    EXPECT_EQ(paints.of(home).layoutRequests, 0);
    // The home page only below the texts over its gradients and the cards' verdicts: small strips, never the strips
    // of the cards' scores and bars, which are opaque (with them the page repainted 4 to 6 % of itself a result).
    const double homeShare = double(paints.of(home).pixels) / double(home->width() * home->height()) / results;
    EXPECT_LT(homeShare, 0.025) << paints.mostPainted();
    // The picture about once per result, and the viewport no more than its own area a result.
    const ApplicationPaints::Count picture = paints.of(view->viewport());
    const qint64 viewportArea = qint64(view->viewport()->width()) * view->viewport()->height();
    EXPECT_GE(picture.pixels, viewportArea * results / 2) << paints.mostPainted();
    EXPECT_LE(picture.pixels, viewportArea * (results + 2)) << paints.mostPainted();

    // With KAVRIN_SCREENSHOT_DIR set, the window as the results left it, for a look.
    const QString shots = qEnvironmentVariable("KAVRIN_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window->grab().save(QStringLiteral("%1/livepaint-%2x%3-%4tools.png")
                                .arg(shots)
                                .arg(screen.width())
                                .arg(screen.height())
                                .arg(GetParam()));

    // What each result does is only a trace: a running line's log does not grow with its results.
    std::optional<QStringList> lines;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            lines = log->between(QStringLiteral("results from here"), QStringLiteral("results up to here"));
            return lines.has_value();
        },
        5000));
    // The discovery broadcasts of this test, five a second, fail on a loopback without a broadcast route.
    const QStringList perResult = lines->filter(QRegularExpression(QStringLiteral("^(?!.*socketError\\[)")));
    EXPECT_LE(perResult.size(), 2) << perResult.mid(0, 14).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tools, LivePaintTest, ::testing::Values(2, 20), [](const ::testing::TestParamInfo<int> &info) {
    return std::to_string(info.param) + "tools";
});

} // namespace
} // namespace kavrin::test
