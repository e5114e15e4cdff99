// Gallery: the grey classification page with its mask preview, and the colour recognition page with its colour range
// and reference colour sub-pages, with the program's style sheet, in every language and two screens.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/textfit.h"
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"
#include "widgets/gallerylanguages.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolwidget.h"
#include "toolpages/toolpages.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::test;

namespace {

// The template bytes, the device info and the gallery view all use this size, and they must agree
// for the rows of the picture to line up.
constexpr int Width = 640;
constexpr int Height = 480;

// A grey ramp, or the same ramp in YUYV with a strong colour.
QByteArray templateBytes(bool colour)
{
    // The grey picture takes one byte per pixel, 307200 in all, and YUYV takes two, 614400.
    QByteArray raw(Width * Height * (colour ? 2 : 1), char(0));
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Integer division makes the ramp run from 0 at the left through 127 at x = 320 to 254
            // at x = 639, so 255 is not reached.
            const char luma = char(x * 255 / Width);
            if (!colour) {
                raw[y * Width + x] = luma;
                continue;
            }
            raw[(y * Width + x) * 2] = luma;
            // In YUYV two neighbouring pixels share one colour: the even pixel carries U, here 90,
            // and the odd one V, here 240. The luma bytes between them keep the ramp.
            raw[(y * Width + x) * 2 + 1] = char(x % 2 == 0 ? 90 : 240);
        }
    }
    return raw;
}

} // namespace

// The fixture adds nothing of its own and gives the suite its name. The language comes in as the
// test parameter.
class GreyColourGallery : public kittest::LanguageGallery
{
};

// Each run covers one language. For every size and shot it sets up a matching device and project,
// opens a new window, brings the page to the wanted state, then measures its texts and saves a
// picture.
TEST_P(GreyColourGallery, rendersBothPagesTheGreyPreviewAndTheColourSubPages)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    // Remembers which types have a creator now, so that the same ones can be emptied at the end.
    const QList<int> types = ToolPageFactory::creators().keys();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    // (tool type, sub-page button to click or none, picture name)
    const struct
    {
        XEnum::ToolType type;
        // Null leaves the page as it opens; otherwise this is the object name of the button that
        // leads to the sub-page.
        const char *button;
        const char *name;
    } shots[] = {
        { XEnum::ToolType::GrayClassification, nullptr, "grey_classification_preview" },
        { XEnum::ToolType::ColorRecognition, nullptr, "colour_recognition_main" },
        { XEnum::ToolType::ColorRecognition, "pushButton_color_range", "colour_recognition_range" },
        { XEnum::ToolType::ColorRecognition, "pushButton_reference_color", "colour_recognition_reference" },
    };
    const char *language = GetParam();
    ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
    const QString folder = QDir(root).filePath(QStringLiteral("greycolour/%1").arg(QLatin1String(language)));
    QDir().mkpath(folder);
    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        for (const auto &shot : shots) {
            // This one flag picks the byte format and the channel count, and decides whether the
            // mask preview is drawn.
            const bool colour = shot.type == XEnum::ToolType::ColorRecognition;
            DeviceInfo info;
            info.img_width = Width;
            info.img_height = Height;
            info.channels = colour ? 3 : 1;
            config->setDeviceInfo(info);
            // The project is built anew for each shot, because the grey and colour pages need
            // different template bytes. It goes into the shared config before the window is
            // created, so the window starts with the right picture.
            ProjectConfig project;
            XStruct::TemplateData templ;
            templ.Uuid = QStringLiteral("T1");
            XStruct::ElementData element;
            element.SrcRawData = QString::fromLatin1(templateBytes(colour).toBase64());
            templ.ElementList.append(element);
            project.TemplateList.append(templ);
            config->setCurrentProjectConfig(project);
            GalleryWindow gallery(config, size, QSize(Width, Height));
            ASSERT_TRUE(gallery.exposed());
            XStruct::ToolData tool;
            tool.Type = int(shot.type);
            tool.Name = QStringLiteral("<b>%1</b>").arg(QLatin1String(shot.name));
            // On the ramp, the greys 60 to 140 lie at about columns 151 to 353, so the preview
            // marks a band in the middle and leaves both sides bare.
            tool.GrayLow = 60;
            tool.GrayHigh = 140;
            gallery.host->updateWindows(int(shot.type), tool);
            ToolWidget *page = gallery.host->toolPage(int(shot.type));
            ASSERT_NE(page, nullptr);
            // An update with an empty result is enough for the grey page to draw its mask over the
            // template picture.
            if (!colour)
                page->updateToolResult({});
            // The click comes after the tool is loaded, so the sub-page opens with that tool's
            // data. The button must exist, as the lookup is used without a check.
            if (shot.button)
                page->findChild<QPushButton *>(QLatin1String(shot.button))->click();
            // The layout and painting that the steps above have queued must be done before texts
            // are measured and the window is grabbed.
            runQueuedWork();
            // The same measurements repeat for every shot and size, so this label tells which one
            // a failure belongs to.
            const std::string at = QStringLiteral("%1 %2 %3x%4")
                                       .arg(QLatin1String(language), QLatin1String(shot.name))
                                       .arg(size.width())
                                       .arg(size.height())
                                       .toStdString();
            EXPECT_EQ(cutSliderTextsIn(gallery.host).join('\n').toStdString(), "") << at;
            EXPECT_EQ(cutTexts(gallery.host).join('\n').toStdString(), "") << at;
            const QString stem
                = QStringLiteral("%1_%2x%3").arg(QLatin1String(shot.name)).arg(size.width()).arg(size.height());
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
        }
    }
    // The next language runs the same body again, possibly in the same process, so style sheet,
    // dialog answers and creators are put back to empty.
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    for (int type : types)
        ToolPageFactory::registerPage(type, {});
}

// Makes one separate test per language, so a text that is cut in one language does not hide the
// outcome of the others.
INSTANTIATE_TEST_SUITE_P(Languages, GreyColourGallery, kittest::everyLanguage(), kittest::languageName);
