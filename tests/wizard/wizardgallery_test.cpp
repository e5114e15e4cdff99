// Gallery: the workspace with its setting wizard on each step, with the program's style sheet, in every language and
// on two screens.
#include "wizardfixture.h"

#include "widgets/appstyle.h"

#include <QDir>
#include <QTemporaryDir>

using namespace kavrin::test;

namespace {

class WizardGalleryTest : public WizardTest
{
protected:
    WizardGalleryTest() { heartbeatCheckMs = 5000; }
};

} // namespace

TEST_F(WizardGalleryTest, galleryShowsEveryStep)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    setSavableProject();
    config().setProjectModel(XEnum::ProjectModel::EditProject);
    workspace->enterSettingWizard();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("wizard/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            host->resize(size);
            workspace->resize(size);
            for (int step = 0; step < 4; ++step) {
                wizard->resetPage(step);
                QTest::qWait(30);
                const QString name
                    = QStringLiteral("wizard_step%1_%2x%3.png").arg(step).arg(size.width()).arg(size.height());
                EXPECT_TRUE(workspace->grab().save(QDir(folder).filePath(name)));
            }
        }
    }
    qApp->setStyleSheet(QString());
}
