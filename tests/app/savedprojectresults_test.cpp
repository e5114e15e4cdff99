// No figure the saved project did not give, in the program over the emulated sensor: after a run, an edit and 完成,
// the home page's counters, its tool cards and the picture's badge stay empty until the saved project gives a result,
// in every language and across live switches; and a live switch leaves an open tool page's picture as it was.
#include "tooljourneyfixture.h"

#include "builttranslations.h"
#include "comm/networkaccess.h"
#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/facecontrast.h"
#include "toolcards/toolshowitems.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "widgets/appstyle.h"
#include "widgets/verdictlook.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace kavrin::test {
namespace {

const char *const counterLabels[]
    = { "label_total_count_project",      "label_total_ng_count_project",      "label_total_ng_ratio_project",
        "label_run_total_count_template", "label_run_total_ng_count_template", "label_run_total_ng_ratio_template" };

// The project the emulated sensor holds: the emulator's own three tools, or the demo's tool of every family.
struct SensorProject
{
    const char *name;
    QJsonObject (*configuration)(const emulator::SensorIdentity &, const QSize &);
};

void PrintTo(const SensorProject &project, std::ostream *out)
{
    *out << project.name;
}

class SavedProjectResultsTest : public ToolJourneyTest, public ::testing::WithParamInterface<SensorProject>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kittest::applyAppStyleSheet());
        ToolJourneyTest::SetUp();
        if (HasFatalFailure())
            return;
        translations = std::make_unique<BuiltTranslations>();
    }

    void TearDown() override
    {
        if (window)
            switchTo(0);
        ToolJourneyTest::TearDown();
        translations.reset();
        qApp->setStyleSheet(QString());
    }

    void prepareConfiguration(QJsonObject &configuration) override
    {
        configuration = GetParam().configuration(identity, responder->imageSize());
    }

    void switchTo(int language)
    {
        ASSERT_TRUE(window->switchLanguage(language, false)) << language;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        runQueuedWork();
    }

    // 连接 on the device list's row, as the user clicks it.
    void connectByTheList()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return clickConnectOnFirstRow(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000))
            << boxes.join('|').toStdString();
    }

    QString text(const char *label) const
    {
        QLabel *found = inWorkspace<QLabel>(label);
        return found ? found->text() : QStringLiteral("<none>");
    }

    QList<ToolShowItems *> cards() const
    {
        auto *list = inWorkspace<QWidget>("listWidget_tool_items");
        return list ? list->findChildren<ToolShowItems *>() : QList<ToolShowItems *>();
    }

    // What a card shows of a result: its badge's verdict, its score or result and its time.
    static QStringList figuresOf(ToolShowItems *card)
    {
        QStringList figures;
        if (const std::optional<bool> ok = verdictProperty(card->findChild<QWidget *>("widget_ok_ng")))
            figures << (*ok ? QStringLiteral("badge OK") : QStringLiteral("badge NG"));
        QList<VerdictText *> scores = card->findChildren<VerdictText *>();
        for (VerdictText *score : scores) {
            if (verdictProperty(score) || (score->text() != QLatin1String("--") && !score->text().isEmpty()))
                figures << QStringLiteral("score \"%1\"").arg(score->text());
        }
        const QString time = card->findChild<QLabel *>("lb_algorCost")->text();
        if (!time.isEmpty())
            figures << QStringLiteral("time \"%1\"").arg(time);
        return figures;
    }

    // Every figure the home page and the picture show of a result, each named with where it shows; empty when none.
    QStringList shownFigures() const
    {
        QStringList figures;
        for (const char *label : counterLabels) {
            if (text(label) != QLatin1String("--"))
                figures << QStringLiteral("%1 \"%2\"").arg(QLatin1String(label), text(label));
        }
        for (ToolShowItems *card : cards()) {
            for (const QString &figure : figuresOf(card))
                figures << card->toolData().Name + QLatin1Char(' ') + figure;
        }
        if (QString badge = badgeShown(); !badge.isEmpty())
            figures << QStringLiteral("picture badge ") + badge;
        return figures;
    }

    // The verdict the badge over the picture shows, empty while it shows none.
    QString badgeShown() const
    {
        auto *badge = imagePage()->findChild<QLabel *>("ImageView_OK_NG");
        return badge->isVisible() ? badge->property("status").toString() : QString();
    }

    bool everyCardShowsATime() const
    {
        const QList<ToolShowItems *> shown = cards();
        return !shown.isEmpty() && std::all_of(shown.begin(), shown.end(), [](ToolShowItems *card) {
            return !card->findChild<QLabel *>("lb_algorCost")->text().isEmpty();
        });
    }

    // 运行一次 until the run's result is on the home page and every card shows its time.
    void runOnce()
    {
        const int before = text("label_total_count_project").toInt();
        inWorkspace<QPushButton>("pushButton_run_once")->click();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return text("label_total_count_project").toInt() > before && everyCardShowsATime(); }, 8000))
            << text("label_total_count_project").toStdString() << boxes.join('|').toStdString();
    }

    // 编辑 on the home page and "下一步" to the tool step's list.
    ToolSettingPage *editToTheToolList()
    {
        answer = [](const ModalRequest &) { return 1; };
        inWorkspace<QPushButton>("pushButton_edit_project")->click();
        wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
        if (!wizard || !QTest::qWaitFor([&] { return wizard->currentStep() == 0; }, 5000))
            return nullptr;
        if (!wizardTakesAClick())
            return nullptr;
        nextButton()->click();
        if (!QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000) || !wizardTakesAClick())
            return nullptr;
        return toTheToolList();
    }

    std::unique_ptr<BuiltTranslations> translations;
};

TEST_P(SavedProjectResultsTest, afterFinishNoCardCounterOrBadgeShowsAFigureUntilTheSavedProjectGivesOne)
{
    ASSERT_NO_FATAL_FAILURE(connectByTheList());
    ASSERT_NO_FATAL_FAILURE(runOnce());
    ASSERT_FALSE(shownFigures().isEmpty());

    // An edit of the second tool in the wizard, confirmed, and 完成.
    ToolSettingPage *tools = editToTheToolList();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    const QString edited = QString::fromLatin1(emulator::DefaultProject::SecondToolUuid);
    ASSERT_TRUE(openListedTool(tools, edited)) << boxes.join('|').toStdString();
    hostButton(tools->toolEditor(), "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
    ASSERT_FALSE(finishAndSavedTool(edited).isEmpty()) << boxes.join('|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown() && !wizard->isVisible(); }, 10000))
        << boxes.join('|').toStdString();

    // The home page of the saved project, before it ran: nothing of the run before the edit, in any language and
    // window size, looked at as the user sees it.
    ASSERT_FALSE(cards().isEmpty());
    EXPECT_TRUE(shownFigures().isEmpty()) << shownFigures().join(" | ").toStdString();
    inEverySizeAndLanguage(QStringLiteral("savedproject_%1").arg(QLatin1String(GetParam().name)),
                           [&](const QString &name) {
                               EXPECT_TRUE(shownFigures().isEmpty()) << shownFigures().join(" | ").toStdString();
                               expectReadableWindow(window.get(), name + QStringLiteral(".png"));
                           });
    ASSERT_FALSE(HasFatalFailure());

    // The saved project's own result fills them again.
    ASSERT_NO_FATAL_FAILURE(runOnce());
    EXPECT_NE(text("label_total_count_project"), QStringLiteral("--"));
}

TEST_P(SavedProjectResultsTest, aLiveSwitchLeavesAnOpenToolPageAsItWasWithoutTheHomePagesVerdict)
{
    // The emulated sensor fails every fourth run: single runs until the home page's last verdict is NG.
    ASSERT_NO_FATAL_FAILURE(connectByTheList());
    for (int run = 0; run < 8 && badgeShown() != QLatin1String("ng"); ++run)
        ASSERT_NO_FATAL_FAILURE(runOnce());
    ASSERT_EQ(badgeShown().toStdString(), "ng");

    // A tool that is not the home page's first card, opened from its row; its own test passes.
    ToolSettingPage *tools = editToTheToolList();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    const QString opened = QString::fromLatin1(emulator::DefaultProject::SecondToolUuid);
    ASSERT_TRUE(openListedTool(tools, opened)) << boxes.join('|').toStdString();
    RoiGraphicsView *view = imagePage()->view();
    ToolEditPage *host = tools->toolEditor();
    QPushButton *test = hostButton(host, "pushButton_test");
    const auto testedAgain = [&](const QString &since) {
        return QTest::qWaitFor(
            [&] {
                const QString image = view->resultContent().value("ImageID").toString();
                return showsTheTool(opened) && image != since;
            },
            5000);
    };
    test->click();
    ASSERT_TRUE(testedAgain(QString())) << boxes.join('|').toStdString();
    test->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->isTestStopped() && !NetworkAccess::instance()->isBusy(); }, 5000));
    runQueuedWork();
    const QString badgeBefore = badgeShown();
    ASSERT_NE(badgeBefore.toStdString(), "ng");

    for (const int language : { 1, 2, 0 }) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(switchTo(language));
        EXPECT_EQ(badgeShown().toStdString(), badgeBefore.toStdString());
        // The page's own test still reaches its picture after the switch.
        const QString lastImage = view->resultContent().value("ImageID").toString();
        test->click();
        EXPECT_TRUE(testedAgain(lastImage)) << boxes.join('|').toStdString();
        test->click();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return host->isTestStopped() && !NetworkAccess::instance()->isBusy(); }, 5000));
    }
}

const SensorProject projects[] = {
    { "EmulatedSensor", emulator::demoConfiguration },
    { "Demo", emulator::allFamiliesConfiguration },
};
INSTANTIATE_TEST_SUITE_P(Projects, SavedProjectResultsTest, ::testing::ValuesIn(projects),
                         [](const ::testing::TestParamInfo<SensorProject> &info) { return info.param.name; });

} // namespace
} // namespace kavrin::test
