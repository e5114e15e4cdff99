// Grabs a connected sensor's workspace with its home page to PNG files for a look by eye (set KAVRIN_GALLERY_DIR),
// with the program's style sheet, at two screen sizes: project view with statistics, adjusting, offline test.
#include "homefixture.h"
#include "support/facecontrast.h"

#include "app/appresources.h"
#include "support/settle.h"
#include "widgets/controllook.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace kavrin::test {
namespace {

class HomeGallery : public HomeTest
{
protected:
    void save(const QString &name)
    {
        host->resize(workspace->size());
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        kavrin::test::runQueuedWork();
        const QDir folder(qEnvironmentVariable("KAVRIN_GALLERY_DIR"));
        ASSERT_TRUE(folder.mkpath(QStringLiteral("."))) << folder.path().toStdString();
        const QString path = folder.filePath(name + ".png");
        EXPECT_TRUE(saveReadableGrab(workspace, path)) << path.toStdString();
    }
};

TEST_F(HomeGallery, grabsTheHomePage)
{
    if (qEnvironmentVariable("KAVRIN_GALLERY_DIR").isEmpty())
        GTEST_SKIP() << "KAVRIN_GALLERY_DIR not set";
    initAppResources();
    QFile style(QStringLiteral(":/style/resources/style/stylesheet.qss"));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    controllook::install(*qApp);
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
        const QString suffix = QString("_%1x%2").arg(size.width()).arg(size.height());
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
}

} // namespace
} // namespace kavrin::test
