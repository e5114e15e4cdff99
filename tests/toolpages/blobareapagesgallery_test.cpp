// Gallery: the grey blob area and blob classification pages, their main pages and their blob-area editors with the
// previewed blob points, with the program's style sheet, in every language and two screens.
#include "support/facecontrast.h"
#include "support/settle.h"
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
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::test;

namespace {

// A grey 200 template with a dark disc of grey 87 in the middle, where the default tool ROI lies.
QString discTemplate(QSize picture)
{
    // One byte per pixel, rows packed without padding, so 640 x 480 gives 307200 bytes and the
    // pixel (x, y) sits at y * width + x.
    QByteArray raw(picture.width() * picture.height(), char(200));
    const QPoint centre(picture.width() / 2, picture.height() / 2);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int dx = x - centre.x();
            const int dy = y - centre.y();
            // Squared distances avoid a root, and the strict comparison leaves out the rim: (39,
            // 8) gives 1585 and is dark, (40, 0) gives 1600 and stays grey 200.
            if (dx * dx + dy * dy < 40 * 40)
                raw[y * picture.width() + x] = char(87);
        }
    }
    return QString::fromLatin1(raw.toBase64());
}

} // namespace

// The parameter is the language as a C string. One run of the test installs that translation and
// then renders four shots on two screen sizes, eight pictures in a folder of its own.
class BlobAreaPagesGallery : public kittest::LanguageGallery
{
};

TEST_P(BlobAreaPagesGallery, rendersBothPagesAndTheirEditorsWithBlobPoints)
{
    QTemporaryDir fallback;
    // The pictures outlive the run only if the variable is set; otherwise they go to the temporary
    // directory, which is removed when fallback leaves scope.
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // Any modal request is answered with 1 at once, as there is no user to close a box and an open
    // one would block the run.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    // Read after registration, so the list holds the page types just added; the end of the test
    // uses it to empty their creators again.
    const QList<int> types = ToolPageFactory::creators().keys();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    const QSize picture(640, 480);
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = picture.width();
    info.img_height = picture.height();
    info.channels = 1;
    config->setDeviceInfo(info);
    XStruct::TemplateData templ;
    templ.Uuid = QStringLiteral("T1");
    XStruct::ElementData element;
    element.SrcRawData = discTemplate(picture);
    templ.ElementList = { element };
    config->currentProjectConfig().TemplateList = { templ };
    // (tool type, new tool: the editor opens, relative range; picture name)
    const struct
    {
        // relative is copied to UseMainImage and also picks the kind of result an existing tool is
        // fed below; isNew leaves out both the Uuid and the ROI.
        XEnum::ToolType type;
        bool isNew;
        bool relative;
        const char *name;
    } shots[] = {
        { XEnum::ToolType::BlobGrayArea, false, true, "blob_area_main" },
        { XEnum::ToolType::BlobGrayArea, true, true, "blob_area_editor" },
        { XEnum::ToolType::BlobClassification, false, false, "blob_classification_main" },
        { XEnum::ToolType::BlobClassification, true, true, "blob_classification_editor" },
    };
    const char *language = GetParam();
    ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
    const QString folder = QDir(root).filePath(QStringLiteral("blobareapages/%1").arg(QLatin1String(language)));
    QDir().mkpath(folder);
    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        for (const auto &shot : shots) {
            // A fresh window and host for each shot, so no editor, overlay or result of the shot
            // before can show up in this picture.
            GalleryWindow gallery(config, size, picture);
            ASSERT_TRUE(gallery.exposed());
            XStruct::ToolData tool;
            tool.Type = int(shot.type);
            tool.Name = QStringLiteral("<b>%1</b>").arg(QLatin1String(shot.name));
            tool.UseMainImage = shot.relative;
            tool.AbsAreaLow = 1000;
            tool.AbsAreaHigh = 6000;
            if (!shot.isNew) {
                tool.Uuid = QStringLiteral("existing");
                XStruct::RoiData roi;
                roi.algType = XEnum::toQString(shot.type);
                roi.shape = int(XEnum::RoiShape::RotatedRect);
                // Read as left, top, width and height, this is centred on (320, 240), the middle
                // of the disc, which with its diameter of 80 fits inside 160 x 120.
                roi.shapeParams = { 240, 180, 160, 120, 0, 0, 0, 0, 0, 0 };
                tool.RoiDataList = { roi };
            }
            gallery.host->updateWindows(int(shot.type), tool);
            ToolWidget *page = gallery.host->toolPage(int(shot.type));
            ASSERT_NE(page, nullptr);
            if (shot.isNew) {
                page->slotColorPicked(qRgb(255, 0, 0), true); // grey 87: the disc
            } else if (shot.relative) {
                page->showJudgeResult(95);
            } else {
                // With the absolute range the page gets a sensor-style result. The area 5026.5 is
                // pi * 40 * 40, the size of the disc, and lies between the limits 1000 and 6000
                // set above.
                page->updateToolResult(QJsonObject {
                    { "ResultList",
                      QJsonArray { QJsonObject { { "RenderInfo", QJsonObject { { "Area", 5026.5 } } } } } } });
            }
            // Work queued by opening the page and by the result has to run before the grab, or the
            // picture could show an earlier state.
            runQueuedWork();
            const QString stem
                = QStringLiteral("%1_%2x%3").arg(QLatin1String(shot.name)).arg(size.width()).arg(size.height());
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
        }
    }
    // Style sheet, answer provider and page creators belong to the whole process, so they are put
    // back for the tests that run after this one.
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    for (int type : types)
        ToolPageFactory::registerPage(type, {});
}

INSTANTIATE_TEST_SUITE_P(Languages, BlobAreaPagesGallery, kittest::everyLanguage(), kittest::languageName);
