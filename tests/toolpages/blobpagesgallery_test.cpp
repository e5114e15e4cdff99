// Gallery: the blob presence, colour blob area, blob count and blob locate pages, their main pages and their extraction
// editors in grey and colour mode, with the program's style sheet, in every language and two screens.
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
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::test;

// Opens the blob pages in a full gallery window, one language per test instance, and checks what
// the user would see. A table pairs a tool type with a channel count and says whether the tool is
// new, which opens the editor instead of the main page. At both window sizes a shot gets a fresh
// window, is checked for cut texts and is saved as a picture; the editors are also checked for
// differing step button faces. The style sheet, the modal answers and the registered pages are
// process-wide, so the test sets them before the first window and takes them back at the end.
class BlobPagesGallery : public kittest::LanguageGallery
{
protected:
    // The faces of the extraction editor's area steps, 恢复 beside 缩小 and 扩大, each named, when they differ: taking
    // back the editor's own steps loses nothing the user set, so it does not wear the red of a reset. Empty when they
    // share one face, or when the editor shows none.
    static QStringList areaStepFaces(QWidget &window)
    {
        // One grab of the whole window serves for all the buttons, which is why a button's
        // rectangle has to be mapped to window coordinates before it is measured.
        const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QStringList faces;
        QSet<QRgb> seen;
        // Two sets of object names are tried because the editors do not share one naming. A name
        // the window lacks, or a button that is hidden and so not in the grab, is skipped.
        for (const char *name : { "pushButton_restore", "pushButton_decrease", "pushButton_increase",
                                  "pushButton_area_restore", "pushButton_area_decrease", "pushButton_area_increase" }) {
            auto *button = window.findChild<QPushButton *>(QLatin1String(name));
            if (!button || !button->isVisible())
                continue;
            QRgb face = 0;
            // Called for the face colour it writes through the pointer; the contrast it returns is
            // not used here.
            inkContrast(picture, QRect(button->mapTo(&window, QPoint(0, 0)), button->size()), &face);
            seen.insert(face);
            faces.append(QStringLiteral("%1 %2").arg(QLatin1String(name), QColor(face).name()));
        }
        // Two equal faces and one different make a set of two, and then all three names are
        // returned with their colours, so the failure message shows which one stands out.
        return seen.size() > 1 ? faces : QStringList();
    }
};

TEST_P(BlobPagesGallery, rendersBothPagesAndTheirEditorsInGreyAndColour)
{
    // The temporary folder goes away with the test, so the pictures outlive the run only when the
    // environment variable names a folder.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    // The keys are taken as a list of their own after registration, so the clean-up loop can
    // replace the creators without walking the map it changes.
    const QList<int> types = ToolPageFactory::creators().keys();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    // (tool type, image channels, new tool: the editor opens; picture name)
    const struct
    {
        XEnum::ToolType type;
        int channels;
        bool isNew;
        const char *name;
    } shots[] = {
        { XEnum::ToolType::BlobHasOrNot, 1, false, "blob_presence_main" },
        { XEnum::ToolType::BlobHasOrNot, 1, true, "blob_presence_editor_grey" },
        { XEnum::ToolType::BlobHasOrNot, 3, true, "blob_presence_editor_colour" },
        { XEnum::ToolType::ColorShapeAreaBlob, 3, false, "colour_area_main" },
        { XEnum::ToolType::ColorShapeAreaBlob, 3, true, "colour_area_editor" },
        { XEnum::ToolType::BlobCounter, 3, false, "blob_count_main" },
        { XEnum::ToolType::BlobCounter, 1, true, "blob_count_editor_grey" },
        { XEnum::ToolType::BlobCounter, 3, true, "blob_count_editor_colour" },
        { XEnum::ToolType::ShapeFindBlob, 1, false, "blob_locate_main" },
        { XEnum::ToolType::ShapeFindBlob, 1, true, "blob_locate_editor_grey" },
        { XEnum::ToolType::ShapeFindBlob, 3, true, "blob_locate_editor_colour" },
    };
    const char *language = GetParam();
    ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
    const QString folder = QDir(root).filePath(QStringLiteral("blobpages/%1").arg(QLatin1String(language)));
    QDir().mkpath(folder);
    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        for (const auto &shot : shots) {
            DeviceInfo info;
            info.img_width = 640;
            info.img_height = 480;
            info.channels = shot.channels;
            // The channel count must be in the shared configuration before the window is built on
            // it, since it decides between the grey and the colour editor.
            config->setDeviceInfo(info);
            GalleryWindow gallery(config, size, QSize(640, 480));
            ASSERT_TRUE(gallery.exposed());
            XStruct::ToolData tool;
            tool.Type = int(shot.type);
            tool.Name = QStringLiteral("<b>%1</b>").arg(QLatin1String(shot.name));
            if (!shot.isNew) {
                tool.Uuid = QStringLiteral("existing");
                tool.UseMainImage = false;
            }
            gallery.host->updateWindows(int(shot.type), tool);
            // Work the page has queued while loading must run first; otherwise the text checks and
            // the grab would see a half-built page.
            runQueuedWork();
            const std::string at = QStringLiteral("%1 %2 %3x%4")
                                       .arg(QLatin1String(language), QLatin1String(shot.name))
                                       .arg(size.width())
                                       .arg(size.height())
                                       .toStdString();
            // The found texts are joined and compared with an empty string, so a failure prints
            // the cut texts themselves.
            EXPECT_EQ(cutSliderTextsIn(gallery.host).join('\n').toStdString(), "") << at;
            EXPECT_EQ(cutTexts(gallery.host).join('\n').toStdString(), "") << at;
            const QString stem
                = QStringLiteral("%1_%2x%3").arg(QLatin1String(shot.name)).arg(size.width()).arg(size.height());
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
            if (shot.isNew) {
                EXPECT_EQ(areaStepFaces(gallery.window).join(' ').toStdString(), "") << at;
            }
        }
    }
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    for (int type : types)
        ToolPageFactory::registerPage(type, {});
}

INSTANTIATE_TEST_SUITE_P(Languages, BlobPagesGallery, kittest::everyLanguage(), kittest::languageName);
