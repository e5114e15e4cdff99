// A screen reader over the whole program: while a second process walks the program's accessibility tree in a loop (as a
// screen reader's browse mode does), the user steps the setting wizard back and forth, opens the page of every tool
// type and the output step, and the program answers every question without a crash. The pages' relayouts show and
// hide scroll bars between the walker's count of an area's children and its request for each one.
// Run on an Xvfb of its own with an accessibility bus of its own (tests/support/xvfb-each, tests/support/atspi-each).
// KAVRIN_ACCESSIBILITY_ROUNDS sets the rounds of 下一步 ×3 and 上一步 ×3 (2 by default) for a longer run by hand.
#include "wizardstepfixture.h"

#include <QAccessible>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace kavrin::test {
namespace {

// The walker in its own process: how far it has got, read off its lines as they come.
class TreeWalker
{
public:
    struct Progress
    {
        int rounds = 0;
        int nodes = 0;
        int gone = 0; // children gone when asked for, after the walker counted them
    };

    // Starts the walker on this process; true once it has found the program on the accessibility bus.
    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Debian's interpreter and its AT-SPI bindings, whatever interpreter the user's own settings point at.
        environment.remove(QStringLiteral("PYTHONHOME"));
        environment.remove(QStringLiteral("PYTHONPATH"));
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] { readLines(); });
        m_process.start(QStringLiteral(KAVRIN_ATSPI_PYTHON),
                        { QStringLiteral(KAVRIN_ATSPI_WALKER), QString::number(QCoreApplication::applicationPid()),
                          QString::number(WalkerSeconds) });
        return QTest::qWaitFor([this] { return m_found || m_process.state() == QProcess::NotRunning; }, 60000)
            && m_found;
    }

    bool running() const { return m_process.state() == QProcess::Running; }
    const Progress &progress() const { return m_progress; }
    // What the walker wrote on its error output, and why it did not start when it did not.
    QString errors()
    {
        m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
        if (m_process.error() == QProcess::FailedToStart)
            return m_process.errorString() + QLatin1Char(' ') + m_errors;
        return m_errors;
    }

    // Runs the event loop until the walker has finished a walk it began after now: a walk over what the program shows
    // now.
    bool walksOnceMore()
    {
        const int after = m_progress.rounds + 1;
        return answerUntil([&] { return m_progress.rounds > after; });
    }

    // Runs the event loop until the walker has asked about that many more accessibles.
    bool asksAbout(int more)
    {
        const int until = m_progress.nodes + more;
        return answerUntil([&] { return m_progress.nodes >= until; });
    }

    // The accessibles a walk asks about, as the walks so far tell.
    int walkLength() const { return m_progress.rounds > 0 ? m_progress.nodes / m_progress.rounds : 100; }

    void stop()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    ~TreeWalker() { stop(); }

private:
    // A walk at most as long as a run of the test may take.
    static constexpr int WalkerSeconds = 1200;

    // The event loop answers each question as the program's own loop does, at once (a test's polling wait would let
    // each one wait for its next turn); false when the walker ends first or takes two minutes.
    bool answerUntil(const std::function<bool()> &done)
    {
        QEventLoop loop;
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, [&] {
            if (done())
                loop.quit();
        });
        QObject::connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        if (!done())
            loop.exec();
        return done() && running();
    }

    void readLines()
    {
        while (m_process.canReadLine()) {
            const QStringList fields = QString::fromUtf8(m_process.readLine()).trimmed().split(QLatin1Char(' '));
            if (fields.first() == QLatin1String("found"))
                m_found = true;
            else if (fields.size() == 2 && fields.first() == QLatin1String("asked"))
                m_progress.nodes = fields[1].toInt();
            else if (fields.size() == 4 && fields.first() == QLatin1String("walked"))
                m_progress = { fields[1].toInt(), fields[2].toInt(), fields[3].toInt() };
        }
    }

    QProcess m_process;
    bool m_found = false;
    Progress m_progress;
    QString m_errors;
};

class AccessibilityWalkTest : public WizardStepTest
{
protected:
    void SetUp() override
    {
        WizardStepTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run it on an X server (xvfb-each)";
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
            << "run it with an accessibility bus of its own (atspi-each)";
        ASSERT_TRUE(QAccessible::isActive()) << "Qt's accessibility bridge is off";
        openProgramWindow();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(walker.start()) << "the accessibility tree walker did not find the program: "
                                    << walker.errors().toStdString();
    }

    static int rounds()
    {
        const int asked = qEnvironmentVariableIntValue("KAVRIN_ACCESSIBILITY_ROUNDS");
        return asked > 0 ? asked : 2;
    }

    // The wizard's step button of that name clicked, as the user clicks it, and the step it leads to shown: true then.
    bool stepTo(const char *button, int step)
    {
        if (!wizardTakesAClick())
            return false;
        wizard->findChild<QPushButton *>(QLatin1String(button))->click();
        return QTest::qWaitFor([&] { return wizard->currentStep() == step; }, 10000);
    }

    // The user's pause after a change, while the walker goes on through the tree: each change finds the walker at
    // another place in its walk (stepped over a walk's length by the golden ratio), inside an area or between two, as
    // a user's clicks find a screen reader. Fails when the walker stopped: it walks for as long as the program runs.
    void pause(const std::string &after)
    {
        ++pauses;
        const double place = std::fmod(pauses * 0.6180339887, 1.0);
        EXPECT_TRUE(walker.asksAbout(1 + int(place * walker.walkLength())))
            << "after " << after << ": " << walker.errors().toStdString();
    }

    TreeWalker walker;
    int pauses = 0;
};

TEST_F(AccessibilityWalkTest, theProgramAnswersAWalkerThroughTheWizardsStepsAndEveryToolPage)
{
    ASSERT_TRUE(clickConnectOnFirstRow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000))
        << boxes.join('|').toStdString();
    pause("the connect");
    answer = [](const ModalRequest &) { return 1; };
    inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
    wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 10000)) << boxes.join('|').toStdString();
    ASSERT_TRUE(stepTo("pushButton_previous", 0)) << boxes.join('|').toStdString();

    for (int round = 1; round <= rounds(); ++round) {
        for (const int step : { 1, 2, 3 }) {
            ASSERT_TRUE(stepTo("pushButton_next", step)) << "round " << round << " " << boxes.join('|').toStdString();
            pause("下一步");
        }
        for (const int step : { 2, 1, 0 }) {
            ASSERT_TRUE(stepTo("pushButton_previous", step))
                << "round " << round << " " << boxes.join('|').toStdString();
            pause("上一步");
        }
    }

    ASSERT_TRUE(stepTo("pushButton_next", 1));
    ASSERT_TRUE(stepTo("pushButton_next", 2));
    ToolSettingPage *tools = wizard->toolPage();
    const QList<int> types = offeredToolTypes(tools);
    ASSERT_FALSE(types.isEmpty());
    openEachToolPage(tools, types, [this](int type) { pause(XEnum::toQString(XEnum::ToolType(type)).toStdString()); });
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(stepTo("pushButton_next", 3));
    EXPECT_TRUE(walker.walksOnceMore()) << "on the output step: " << walker.errors().toStdString();

    const TreeWalker::Progress walked = walker.progress();
    std::printf("walker: %d walks, %d accessibles asked, %d children gone when asked for\n", walked.rounds,
                walked.nodes, walked.gone);
    RecordProperty("walks", walked.rounds);
    RecordProperty("gone", walked.gone);
}

} // namespace
} // namespace kavrin::test
