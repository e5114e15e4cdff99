// The main window's bars on a 1366 screen and at 1920 × 1080 in every language, connected to the emulated sensor: the
// title bar's menu buttons, the image tool bar and the project bar above the wizard show every text whole, with no
// control over another and none beyond the bar; the icon buttons of all three bars have names a screen reader can say.
// Grabs go to KAVRIN_GALLERY_DIR.
#include "support/facecontrast.h"
#include "wizardstepfixture.h"

#include "app/startup.h"
#include "programlook.h"
#include "support/settle.h"
#include "support/textfit.h"
#include "toolcards/toolshowitems.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

namespace kavrin::test {
namespace {

const char *const languageNames[] = { "zh", "en", "jp" };

// Every text cut inside root, combo boxes included, every control that ends beyond root's right edge and every two
// controls laid over each other.
QStringList cutInBar(QWidget *root)
{
    QStringList cut = cutTexts(root) + cutComboTexts(root);
    cut += beyondPanel(root);
    cut += overlappingWidgets(root);
    return cut;
}

class WindowBarsTest : public WizardStepTest
{
protected:
    void SetUp() override
    {
        WizardStepTest::SetUp();
        if (HasFatalFailure())
            return;
        look = std::make_unique<ProgramLook>();
    }

    void resizeTo(const QSize &size)
    {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
    }

    void TearDown() override
    {
        if (window)
            window->switchLanguage(0, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        WizardStepTest::TearDown();
        look.reset();
    }

    void switchTo(int language)
    {
        ASSERT_TRUE(window->switchLanguage(language, false)) << languageNames[language];
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        runQueuedWork(); // the bars lay out again after the texts change
    }

    // The bars the user sees now in every language, each with every cut text; grabbed as stem. The image tool bar
    // takes one row where its controls fit in one, and the result badge stays below it.
    void expectWholeBars(const QString &stem, bool oneImageToolbarRow)
    {
        for (const int language : { 0, 1, 2 }) {
            switchTo(language);
            const std::string at = stem.toStdString() + " " + languageNames[language];
            QWidget *titleBar = window->findChild<QWidget *>(QStringLiteral("widget_titleBar"));
            EXPECT_EQ((cutInBar(titleBar) + unnamedIconButtons(titleBar)).join('\n').toStdString(), "") << at;
            int imageToolbars = 0;
            for (QWidget *bar : window->findChildren<QWidget *>(QStringLiteral("widget_image_toolbar"))) {
                if (!bar->isVisible())
                    continue;
                ++imageToolbars;
                EXPECT_EQ((cutInBar(bar) + unnamedIconButtons(bar)).join('\n').toStdString(), "") << at;
                if (oneImageToolbarRow) {
                    EXPECT_EQ(bar->height(), 40) << at;
                }
                auto *badge = bar->parentWidget()->findChild<QLabel *>(QStringLiteral("ImageView_OK_NG"));
                ASSERT_NE(badge, nullptr) << at;
                EXPECT_GT(badge->y(), bar->geometry().bottom()) << at << ": the result badge lies over the tool bar";
            }
            EXPECT_EQ(imageToolbars, 1) << at;
            for (ToolShowItems *card : window->findChildren<ToolShowItems *>()) {
                if (card->isVisible()) {
                    EXPECT_EQ(unnamedIconButtons(card).join('\n').toStdString(), "") << at << ": tool card";
                }
            }
            for (QWidget *saveBar : window->findChildren<QWidget *>(QStringLiteral("MenuBar"))) {
                if (saveBar->isVisible()) {
                    EXPECT_EQ((cutInBar(saveBar) + unnamedIconButtons(saveBar)).join('\n').toStdString(), "") << at;
                }
            }
            expectReadableWindow(&*window,
                                 QStringLiteral("bars_%1_%2.png").arg(stem, QLatin1String(languageNames[language])));
        }
    }

    std::unique_ptr<ProgramLook> look;
};

// On a 1366 × 768 screen the program opens at its scaled start size, 1024 × 640, and the user may maximise it; a
// 1920 × 1080 screen shows it maximised. The home page's tool bar at 1366 is held by WorkspaceLanguageTest as well; the
// wizard narrows the picture beside its column. At 1024 the image tool bar's controls take two rows.
TEST_F(WindowBarsTest, everyBarShowsItsTextsWholeOnTheHomePageAndInTheWizardAtEverySize)
{
    const QSize sizes[] = { startup::windowSizeFor(QSize(1366, 768)), QSize(1366, 768), QSize(1920, 1080) };
    resizeTo(sizes[0]);
    openTemplateStep();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->isVisible(); }, 5000)) << boxes.join('|').toStdString();
    for (const QSize size : sizes) {
        resizeTo(size);
        expectWholeBars(QStringLiteral("wizard_%1x%2").arg(size.width()).arg(size.height()), size.width() >= 1920);
    }
    inWorkspace<QPushButton>("pushButton_exit_edit_project")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->isVisible(); }, 5000)) << boxes.join('|').toStdString();
    for (const QSize size : sizes) {
        resizeTo(size);
        expectWholeBars(QStringLiteral("home_%1x%2").arg(size.width()).arg(size.height()), size.width() >= 1920);
    }
}

} // namespace
} // namespace kavrin::test
