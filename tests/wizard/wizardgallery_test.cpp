// Gallery: the workspace with its setting wizard on each step, with the program's style sheet, in every language and
// on two screens.
#include "support/facecontrast.h"
#include "wizardfixture.h"

#include "support/settle.h"
#include "support/textfit.h"
#include "widgets/appstyle.h"
#include "workspace/pagecolumn.h"

#include <QColor>
#include <QDir>
#include <QTemporaryDir>

using namespace kavrin::test;

namespace {

// One row of the gallery. The name goes into the picture file names and, without its first
// character, into the test's name; the model number and model name are what the fixture makes the
// workspace with.
struct GalleryModel
{
    const char *name; // "" for the first family's default model
    int model;
    const char *modelName;
};

class WizardGalleryTest : public WizardTest, public ::testing::WithParamInterface<GalleryModel>
{
protected:
    WizardGalleryTest()
    {
        // These are set in the constructor because SetUp copies the heartbeat time into the
        // workspace timing and then makes the workspace from the model; a change after SetUp would
        // reach neither.
        heartbeatCheckMs = 5000;
        deviceModel = GetParam().model;
        deviceModelName = QLatin1String(GetParam().modelName);
    }
};

} // namespace

TEST_P(WizardGalleryTest, galleryShowsEveryStep)
{
    // The temporary folder is deleted with its pictures at the end of the test, so they can be
    // looked at afterwards only when KAVRIN_GALLERY_DIR names a folder.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    setSavableProject();
    config().setProjectModel(XEnum::ProjectModel::EditProject);
    workspace->enterSettingWizard();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    QWidget *toolbar = workspace->findChild<QWidget *>(QStringLiteral("widget_image_toolbar"));
    ASSERT_NE(toolbar, nullptr);
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("wizard/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            // WizardHost has no layout of its own, so the workspace does not rely on following it
            // and gets the same size.
            host->resize(size);
            workspace->resize(size);
            for (int step = 0; step < 4; ++step) {
                wizard->resetPage(step);
                // Events posted by the resize and the page change run first, so that the grab and
                // the geometry checks see the settled step.
                kavrin::test::runQueuedWork();
                // The second model's step 2 on the larger screen gives
                // wizard_mza_step2_1920x1080.png. The language is only in the folder, so the same
                // names recur in each language's folder.
                const QString name = QStringLiteral("wizard%1_step%2_%3x%4.png")
                                         .arg(QLatin1String(GetParam().name))
                                         .arg(step)
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(saveReadableGrab(workspace, QDir(folder).filePath(name)));
                const std::string at
                    = QStringLiteral("%1 %2 step %3").arg(QLatin1String(language), name).arg(step).toStdString();
                // Joining the list and comparing it with an empty string makes a failure print the
                // offending texts themselves.
                EXPECT_EQ(cutTexts(workspace).join('\n').toStdString(), "") << at;
                // The step buttons above the page have names a screen reader says.
                EXPECT_EQ(unnamedIconButtons(wizard).join('\n').toStdString(), "") << at;
                // The tool page galleries give their pages the width the workspace gives its page column.
                auto *column = workspace->findChild<QWidget *>(QStringLiteral("frame_pageColumn"));
                ASSERT_NE(column, nullptr);
                EXPECT_EQ(column->width(), pagecolumn::widthFor(size.width())) << at;
                EXPECT_EQ(overlappingWidgets(toolbar).join('\n').toStdString(), "") << at;
                // The ROI width captions stand beside their inputs, light on the dark tool bar.
                for (const auto &[caption, input] : { std::pair { "label_ROI_OK", "comboBox_ROI_OK" },
                                                      std::pair { "label_ROI_NG", "comboBox_ROI_NG" } }) {
                    auto *label = toolbar->findChild<QWidget *>(QLatin1String(caption));
                    auto *box = toolbar->findChild<QWidget *>(QLatin1String(input));
                    ASSERT_TRUE(label && box);
                    // QRect::right() is x + width - 1: a caption at x 10 that is 40 wide ends at
                    // 49, so an input starting at 50 touches it and passes. Both rectangles are
                    // relative to their parents, so the check needs caption and input to share
                    // one.
                    EXPECT_LE(label->geometry().right(), box->geometry().left()) << at << " " << caption;
                    // The point takes the input's own x, so only the height is tested: the
                    // caption's middle must lie within the input.
                    EXPECT_TRUE(box->geometry().contains(QPoint(box->x(), label->geometry().center().y())))
                        << at << " " << caption;
                }
                const QImage bar = toolbar->grab().toImage();
                // Lightness runs from 0 to 255, so the sampled pixel must be in the darkest
                // quarter.
                EXPECT_LT(QColor(bar.pixel(toolbar->width() / 2, 1)).lightness(), 64) << at << ": a light tool bar";
            }
        }
    }
    // The style sheet belongs to the application, so it would stay on for later tests in the same
    // process.
    qApp->setStyleSheet(QString());
}

// The second family's reader shows its preview switch in the image tool bar.
INSTANTIATE_TEST_SUITE_P(Models, WizardGalleryTest,
                         ::testing::Values(GalleryModel { "", 0, "MXT-100" }, GalleryModel { "_mza", 4, "MZA" }),
                         [](const ::testing::TestParamInfo<GalleryModel> &info) {
                             // Test names must not be empty and must differ: "_mza" loses its
                             // underscore and becomes "mza", and the empty name becomes "first".
                             return std::string(*info.param.name ? info.param.name + 1 : "first");
                         });
