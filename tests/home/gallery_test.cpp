// Grabs a connected sensor's workspace with its home page to PNG files, through the readability checks, with the
// program's style sheet, in every language at two screen sizes: project view with statistics and verdicts,
// adjusting, offline test. The pictures go to KAVRIN_GALLERY_DIR for a look by eye when it is set.
#include "homefixture.h"
#include "support/facecontrast.h"

#include "support/settle.h"
#include "widgets/appstyle.h"
#include "widgets/gallerylanguages.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace kavrin::test {
namespace {

class HomeGallery : public HomeTest, public ::testing::WithParamInterface<const char *>
{
protected:
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        kittest::installTranslation(QStringLiteral("zh"));
        HomeTest::TearDown();
    }

    void save(const QString &name)
    {
        host->resize(workspace->size());
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        kavrin::test::runQueuedWork();
        const QDir folder(QDir(kittest::galleryRoot(m_fallback)).filePath(QStringLiteral("home")));
        ASSERT_TRUE(folder.mkpath(QStringLiteral("."))) << folder.path().toStdString();
        const QString path = folder.filePath(name + ".png");
        EXPECT_TRUE(saveReadableGrab(workspace, path)) << path.toStdString();
    }

    QTemporaryDir m_fallback;
};

TEST_P(HomeGallery, grabsTheHomePage)
{
    const QString language = QLatin1String(GetParam());
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    ASSERT_TRUE(kittest::installTranslation(language)) << GetParam();
    openConnected();
    page()->refreshPage();

    TemplateRes templateRes;
    templateRes.uuid = workspace->config()->currentProjectConfig().CurrentTemplateId;
    templateRes.ngCount = 3;
    templateRes.totalCount = 7;
    for (const ToolShowItems *card : page()->toolCards()) {
        ToolRes toolRes;
        toolRes.uuid = card->toolData().Uuid;
        toolRes.ok = templateRes.toolResList.isEmpty();
        toolRes.currentScoreTimes.score = 87;
        toolRes.cost.algorCost = 12;
        templateRes.toolResList.append(toolRes);
    }
    ProjectRes projectRes;
    projectRes.uuid = workspace->config()->getCurrentProjectUuid();
    projectRes.ngCount = 3;
    projectRes.totalCount = 7;
    projectRes.templateResList = { templateRes };

    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        const QString suffix = QString("_%1x%2_%3").arg(size.width()).arg(size.height()).arg(language);
        workspace->resize(size);
        page()->updateStatistics({ projectRes });
        save("home_project" + suffix);
        button("pushButton_adjustThreshold")->click();
        save("home_adjusting" + suffix);
        button("pushButton_adjustThreshold")->click();
        Q_EMIT imagePage()->signalEnterOfflineTestMode();
        save("home_offline" + suffix);
        button("ReturnBtnOfflineTest")->click();
    }

    // A refresh shows "--" until the next result; counts of more digits come after it.
    page()->refreshPage();
    save("home_refreshed_" + language);
    projectRes.ngCount = 14;
    projectRes.totalCount = 58;
    page()->updateStatistics({ projectRes });
    save("home_two_digit_counts_" + language);
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeGallery, kittest::everyLanguage(), kittest::languageName);

} // namespace
} // namespace kavrin::test
