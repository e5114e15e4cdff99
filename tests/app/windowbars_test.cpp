// The main window's bars at 1366 × 768 in English and Japanese, connected to the emulated sensor: the title bar's
// menu buttons, the image tool bar and the project bar above the wizard show every text whole. Grabs go to
// KAVRIN_GALLERY_DIR.
#include "wizardstepfixture.h"

#include "app/startup.h"
#include "programlook.h"
#include "support/textfit.h"

#include <QComboBox>
#include <QDir>

namespace kavrin::test {
namespace {

const char *const languageNames[] = { "zh", "en", "jp" };

// Every text cut inside root, combo boxes included, and every control that ends beyond root's right edge.
QStringList cutInBar(QWidget *root)
{
    QStringList cut = cutTexts(root) + cutComboTexts(root);
    cut += beyondPanel(root);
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
        QCoreApplication::processEvents();
        QTest::qWait(100); // the bars lay out again after the texts change
    }

    // The bars the user sees now, each with every cut text, in English and Japanese; grabbed as stem.
    void expectWholeBars(const QString &stem, bool imageToolBar)
    {
        for (const int language : { 1, 2 }) {
            switchTo(language);
            const std::string at = stem.toStdString() + " " + languageNames[language];
            QWidget *titleBar = window->findChild<QWidget *>(QStringLiteral("widget_titleBar"));
            EXPECT_EQ(cutInBar(titleBar).join('\n').toStdString(), "") << at;
            for (QWidget *bar : window->findChildren<QWidget *>(QStringLiteral("widget_image_toolbar"))) {
                if (imageToolBar && bar->isVisible())
                    EXPECT_EQ(cutInBar(bar).join('\n').toStdString(), "") << at;
            }
            for (QWidget *saveBar : window->findChildren<QWidget *>(QStringLiteral("MenuBar"))) {
                if (saveBar->isVisible())
                    EXPECT_EQ(cutInBar(saveBar).join('\n').toStdString(), "") << at;
            }
            const QString gallery = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
            if (!gallery.isEmpty()) {
                const QString path = QDir(gallery).filePath(
                    QStringLiteral("bars_%1_%2.png").arg(stem, QLatin1String(languageNames[language])));
                EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
            }
        }
    }

    std::unique_ptr<ProgramLook> look;
};

// On a 1366 × 768 screen the program opens at its scaled start size, 1024 × 640, and the user may maximise it. The
// home page's tool bar at 1366 is held by WorkspaceLanguageTest; the wizard narrows the picture beside its column.
// At 1024 the image tool bar holds more controls than its row has room for; only the bars above it are held there.
TEST_F(WindowBarsTest, everyBarShowsItsTextsWholeOnA1366ScreenOnTheHomePageAndInTheWizard)
{
    const QSize sizes[] = { startup::windowSizeFor(QSize(1366, 768)), QSize(1366, 768) };
    resizeTo(sizes[0]);
    openTemplateStep();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->isVisible(); }, 5000)) << boxes.join('|').toStdString();
    for (const QSize size : sizes) {
        resizeTo(size);
        expectWholeBars(QStringLiteral("wizard_%1x%2").arg(size.width()).arg(size.height()), size.width() >= 1366);
    }
    inWorkspace<QPushButton>("pushButton_exit_edit_project")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->isVisible(); }, 5000)) << boxes.join('|').toStdString();
    resizeTo(sizes[0]);
    expectWholeBars(QStringLiteral("home_%1x%2").arg(sizes[0].width()).arg(sizes[0].height()), false);
}

} // namespace
} // namespace kavrin::test
