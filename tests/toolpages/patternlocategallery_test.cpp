// Gallery: the pattern locate page's sub-pages (the grey extraction preview included) and the offset compensation
// page with its cross and source marks beside a real image view, with the program's style sheet, in every language
// and two screens.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "toolpages/figurelocate.h"
#include "toolpages/offsetcompensation.h"
#include "toolpages/toolpages.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::test;

namespace {

// The ten numbers are read by shape, as the callers below show: a rectangle is left, top, width,
// height, a rotated one adds its angle in the fifth place, and a circle is centre x, centre y,
// radius. Places a shape has no use for stay 0.
XStruct::RoiData roiOf(int type, int shape, bool search, std::array<double, 10> params)
{
    XStruct::RoiData roi;
    roi.algType = XEnum::toQString(XEnum::ToolType(type));
    roi.shape = shape;
    roi.isSearchArea = search;
    roi.shapeParams = params;
    return roi;
}

// A project whose first template shows a bright square on dark grey, with a located pattern and a detection tool.
ProjectConfig galleryProject(QSize picture)
{
    // One grey byte per pixel, row after row, which is what the single channel in the test's
    // device info announces. The square covers x 240 to 399 and y 160 to 319, so a picture
    // narrower than 400 would let its rows run over into the next ones.
    QByteArray pixels(picture.width() * picture.height(), char(60));
    for (int y = 160; y < 320; ++y)
        for (int x = 240; x < 400; ++x)
            pixels[y * picture.width() + x] = char(210);
    XStruct::ElementData element;
    element.SrcRawData = QString::fromLatin1(pixels.toBase64());
    XStruct::ToolData locate;
    locate.Uuid = QStringLiteral("locate");
    locate.Name = QStringLiteral("Locate 1");
    locate.Type = int(XEnum::ToolType::FigureLocate);
    // The reference point is the middle of the ROI below: 220 + 200 / 2 = 320 and 150 + 180 / 2 =
    // 240, with the same angle of 15. It is also the centre of the bright square, so the marks
    // belong on it in the images.
    locate.BenchmarkX = 320;
    locate.BenchmarkY = 240;
    locate.BenchmarkAngle = 15;
    locate.RoiDataList
        = { roiOf(locate.Type, int(XEnum::RoiShape::RotatedRect), false, { 220, 150, 200, 180, 15, 0, 0, 0, 0, 0 }) };
    XStruct::ToolData detect;
    detect.Uuid = QStringLiteral("detect");
    detect.Name = QStringLiteral("Detect 1");
    detect.Type = int(XEnum::ToolType::FigureDetect);
    detect.Level = 1;
    detect.BenchmarkX = 150;
    detect.BenchmarkY = 380;
    detect.RoiDataList
        = { roiOf(detect.Type, int(XEnum::RoiShape::Circle), false, { 150, 380, 60, 0, 0, 0, 0, 0, 0, 0 }) };
    // The order counts: the test fetches the locate tool as entry 0 of this list.
    element.ToolDataList = { locate, detect };
    XStruct::TemplateData templ;
    templ.Uuid = QStringLiteral("T1");
    templ.Name = QStringLiteral("Template 1");
    templ.ElementList = { element };
    ProjectConfig project;
    project.Uuid = QStringLiteral("gallery");
    project.TemplateList = { templ };
    project.CurrentTemplateId = templ.Uuid;
    return project;
}

} // namespace

// One window is built per language and screen size, and both tools are opened in it one after the
// other. The images are for looking at; the test itself fails only when a set-up step or a grab
// does.
TEST(PatternLocateGallery, rendersTheSubPagesAndTheOffsetPageWithTheirMarks)
{
    // Without the environment variable the images go here and are deleted with this object at the
    // end of the test, so it has to outlive the loops.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // Any modal question is answered with 1 at once; a real dialog would wait for a user and stall
    // the run.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    // The types are noted now because the clean-up at the end has to unregister them one by one.
    const QList<int> types = ToolPageFactory::creators().keys();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    const QSize picture(640, 480);
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = picture.width();
    info.img_height = picture.height();
    info.channels = 1;
    config->setDeviceInfo(info);
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("patternlocate/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            // The config is shared by all rounds, so each window starts from a newly built project
            // and not from what the previous round left there.
            config->setCurrentProjectConfig(galleryProject(picture));
            GalleryWindow gallery(config, size, picture);
            ToolEditPage *host = gallery.host;
            ASSERT_TRUE(gallery.exposed());
            host->slotCurrentTemplateUuidChanged(QStringLiteral("T1"));
            // Queued work runs first so that pending updates are in the picture. A stem
            // "locate_page0" at the small size becomes locate_page0_1366x768.png. A failed grab is
            // reported without ending the test, so the other images still get made.
            const auto save = [&](const QString &stem) {
                runQueuedWork();
                const QString name = QStringLiteral("%1_%2x%3.png").arg(stem).arg(size.width()).arg(size.height());
                EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(name)));
            };

            const int locateType = int(XEnum::ToolType::FigureLocate);
            // A copy: the changes below reach the page through updateWindows and leave the
            // project's own record as it was.
            XStruct::ToolData locate = config->currentProjectConfig().TemplateList[0].ElementList[0].ToolDataList[0];
            // Tags in the name make it visible whether a label prints them as typed or takes them
            // for rich text.
            locate.Name = QStringLiteral("<b>Locate</b>");
            locate.DetectType = 1;
            // Different sizes and opposite signs, so swapped axes or a lost sign can be seen in
            // the image.
            locate.OffsetX = 60;
            locate.OffsetY = -40;
            locate.CustomParamsEnable = true;
            // The search area goes in front of the pattern's ROI and encloses it, reaching from
            // 40,40 to 600,440 in the 640 by 480 picture.
            locate.RoiDataList.prepend(
                roiOf(locateType, int(XEnum::RoiShape::Rect), true, { 40, 40, 560, 400, 0, 0, 0, 0, 0, 0 }));
            host->updateWindows(locateType, locate);
            // The cast is unchecked and holds only while the factory creates a FigureLocate for
            // this type.
            auto *page = static_cast<FigureLocate *>(host->toolPage(locateType));
            // Sub-pages are walked by number, the last constant included. A page added behind it
            // gets no image until this bound moves.
            for (int sub = 0; sub <= FigureLocate::PageLocateFixedBenchmark; ++sub) {
                page->showSubPage(sub);
                // This page needs a picked colour for its preview. 210 is the grey of the bright
                // square, so the pick hits the square and not the background of 60. What showing
                // the page has queued is finished before the pick.
                if (sub == FigureLocate::PageBlobAreaEdit) {
                    runQueuedWork();
                    page->slotColorPicked(qRgb(210, 210, 210), true);
                }
                save(QStringLiteral("locate_page%1").arg(sub));
            }
            page->showSubPage(0);
            page->findChild<QPushButton *>("pushButton_advance_setting")->click();
            save(QStringLiteral("locate_extended"));
            page->findChild<QPushButton *>("pushButton_template_setting")->click();

            const int offsetType = int(XEnum::ToolType::OffsetCompensation);
            XStruct::ToolData offset;
            offset.Uuid = QStringLiteral("offset");
            offset.Name = QStringLiteral("Offset 1");
            offset.Type = offsetType;
            // The ids must match those in galleryProject. X and Y come from different tools on
            // purpose of the picture: locate has x 320 and detect has y 380, a pair that neither
            // tool has by itself, so a value taken from the wrong tool shows.
            offset.XToolUuid = QStringLiteral("locate");
            offset.YToolUuid = QStringLiteral("detect");
            offset.AngleToolUuid = QStringLiteral("locate");
            offset.OffsetX = 25;
            offset.OffsetY = -30;
            host->updateWindows(offsetType, offset);
            auto *offsetPage = host->toolPage(offsetType);
            // All three are pressed before the one grab, so the image holds the marks together.
            for (const char *show :
                 { "pushButton_tool_x_show", "pushButton_tool_y_show", "pushButton_tool_angle_show" })
                offsetPage->findChild<QPushButton *>(QLatin1String(show))->click();
            save(QStringLiteral("offset_marks"));
        }
    }
    // Style sheet, answer provider and page factory belong to the whole process; left set, they
    // would reach into tests that run later.
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    for (int type : types)
        ToolPageFactory::registerPage(type, {});
}
