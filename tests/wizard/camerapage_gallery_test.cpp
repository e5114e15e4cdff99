// Gallery: the camera step with each light panel, with the program's style sheet, on two screens; its lens
// correction section in every language, with no text cut.
#include "camerafixture.h"
#include "support/facecontrast.h"

#include "calibration/calibrationhandler.h"
#include "support/settle.h"
#include "support/textfit.h"
#include "widgets/appstyle.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace kavrin::test {
namespace {

struct GalleryCase
{
    const char *name;
    int model;
    int lightCount;
};

// The camera step in an edited project, shown with the program's style sheet; grabs go to the gallery's folder.
class CameraStepGallery : public CameraPageTest
{
protected:
    CameraStepGallery()
    {
        // Loading a language or grabbing a large window must not cost the link.
        heartbeatCheckMs = 5000;
        folder = QDir(qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                      : fallback.path())
                     .filePath(QStringLiteral("camera"));
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        CameraPageTest::TearDown();
    }
    // Opens the camera step; false when the style sheet cannot be read or the window does not show.
    bool showCameraStep()
    {
        if (!kittest::applyAppStyleSheet())
            return false;
        config().setProjectModel(XEnum::ProjectModel::EditProject);
        workspace->enterSettingWizard();
        wizard->resetPage(0);
        page->refreshPage();
        host->show();
        return QTest::qWaitForWindowExposed(host.get());
    }
    // The picture, and every icon button of the step named for a screen reader: a light on the pad reads as its
    // light.
    void grab(const QString &name)
    {
        EXPECT_TRUE(saveReadableGrab(workspace, QDir(folder).filePath(name + ".png")));
        EXPECT_EQ(unnamedIconButtons(workspace).join('\n').toStdString(), "") << name.toStdString();
    }

    // The bar that scrolls the step's column, or null.
    QScrollBar *pageScrollBar() const
    {
        for (QWidget *p = child<QWidget>("widget_lightSourceTrigger"); p; p = p->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(p))
                return area->verticalScrollBar();
        }
        return nullptr;
    }

    QTemporaryDir fallback;
    QString folder;
};

class CameraGalleryTest : public CameraStepGallery, public ::testing::WithParamInterface<GalleryCase>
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
    setSavableProject();
    // Lights 1, 3 and 4 on, the others off.
    project().Camera.FlashLight = { 60, 40, 80, 100, 20, 0 };
    project().Camera.FlashLightEn = { true, false, true, true, false, false };
    project().Camera.PositionLight = { 1, 1 };
    ASSERT_TRUE(showCameraStep());
    child<QPushButton>("pushButton_light")->click();
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            host->resize(size);
            workspace->resize(size);
            kavrin::test::runQueuedWork();
            const QString name = QStringLiteral("camera_%1_%2x%3_%4")
                                     .arg(QLatin1String(GetParam().name))
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(QLatin1String(language));
            grab(name);
            // And scrolled to its end, where the light trigger's switch and the capture delay stand.
            QScrollBar *scroll = pageScrollBar();
            ASSERT_NE(scroll, nullptr);
            scroll->setValue(scroll->maximum());
            kavrin::test::runQueuedWork();
            grab(name + QStringLiteral("_end"));
            scroll->setValue(0);
        }
    }
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
}

INSTANTIATE_TEST_SUITE_P(Panels, CameraGalleryTest,
                         ::testing::Values(GalleryCase { "single", 1, 1 }, GalleryCase { "mxc", 3, 4 },
                                           GalleryCase { "mza", 4, 4 }, GalleryCase { "mxd6", 7, 6 },
                                           GalleryCase { "mzb5", 8, 5 }),
                         [](const ::testing::TestParamInfo<GalleryCase> &info) {
                             return std::string(info.param.name);
                         });

using CalibrationGalleryTest = CameraStepGallery;

TEST_F(CalibrationGalleryTest, calibrationSectionShowsEveryTextWholeInEveryLanguage)
{
    setSavableProject();
    ASSERT_TRUE(showCameraStep());
    // The board edits show, and a result line of a finished run.
    child<QRadioButton>("radioButton_calibCustom")->setChecked(true);
    child<QWidget>("widget_calibCustom")->setVisible(true);
    QWidget *section = child<QWidget>("widget_calibration");
    QScrollArea *scroll = nullptr;
    for (QWidget *p = section->parentWidget(); p && !scroll; p = p->parentWidget())
        scroll = qobject_cast<QScrollArea *>(p);
    ASSERT_NE(scroll, nullptr);
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        child<QLabel>("label_result_preview")->setText(CalibrationHandler::resultText(88, 0.254321, 1.234567));
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            host->resize(size);
            workspace->resize(size);
            kavrin::test::runQueuedWork();
            QWidget *title = child<QWidget>("label_calibration_setting");
            scroll->verticalScrollBar()->setValue(title->mapTo(scroll->widget(), QPoint(0, 0)).y());
            kavrin::test::runQueuedWork();
            const std::string at = QStringLiteral("%1 %2x%3")
                                       .arg(QLatin1String(language))
                                       .arg(size.width())
                                       .arg(size.height())
                                       .toStdString();
            EXPECT_EQ(cutTexts(section).join('\n').toStdString(), "") << at;
            EXPECT_LE(section->mapTo(scroll->viewport(), QPoint(section->width(), 0)).x(), scroll->viewport()->width())
                << at << ": the section is wider than the page";
            grab(QStringLiteral("calibration_%1_%2x%3")
                     .arg(QLatin1String(language))
                     .arg(size.width())
                     .arg(size.height()));
        }
    }
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
}

} // namespace
} // namespace kavrin::test
