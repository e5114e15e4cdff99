// Gallery: the camera step with each light panel, with the program's style sheet, on two screens.
#include "camerafixture.h"

#include "widgets/appstyle.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

namespace kavrin::test {
namespace {

struct GalleryCase
{
    const char *name;
    int model;
    int lightCount;
};

class CameraGalleryTest : public CameraPageTest, public ::testing::WithParamInterface<GalleryCase>
{
protected:
    CameraGalleryTest() { deviceModel = GetParam().model; }
    void beforeConnect() override
    {
        setDeviceInfo("LightCount", GetParam().lightCount);
        setDeviceInfo("MaxLens", 1023);
    }
};

TEST_P(CameraGalleryTest, showsTheLightPanel)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    const QString folder = QDir(root).filePath(QStringLiteral("camera"));
    QDir().mkpath(folder);
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
    setSavableProject();
    // Lights 1, 3 and 4 on, the others off.
    project().Camera.FlashLight = { 60, 40, 80, 100, 20, 0 };
    project().Camera.FlashLightEn = { true, false, true, true, false, false };
    project().Camera.PositionLight = { 1, 1 };
    config().setProjectModel(XEnum::ProjectModel::EditProject);
    workspace->enterSettingWizard();
    wizard->resetPage(0);
    page->refreshPage();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    child<QPushButton>("pushButton_light")->click();
    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        host->resize(size);
        workspace->resize(size);
        QTest::qWait(30);
        const QString name = QStringLiteral("camera_%1_%2x%3.png")
                                 .arg(QLatin1String(GetParam().name))
                                 .arg(size.width())
                                 .arg(size.height());
        EXPECT_TRUE(workspace->grab().save(QDir(folder).filePath(name)));
    }
    qApp->setStyleSheet(QString());
}

INSTANTIATE_TEST_SUITE_P(Panels, CameraGalleryTest,
                         ::testing::Values(GalleryCase { "single", 1, 1 }, GalleryCase { "mxc", 3, 4 },
                                           GalleryCase { "mza", 4, 4 }, GalleryCase { "mxd6", 7, 6 },
                                           GalleryCase { "mzb5", 8, 5 }),
                         [](const ::testing::TestParamInfo<GalleryCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace kavrin::test
