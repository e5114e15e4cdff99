// The image page with a result, the code table and the offline strip, grabbed to PNG.
// With KAVRIN_SCREENSHOT_DIR set (run under Xvfb), the grabs are written there for a look.
#include "pagefixture.h"

#include "results/codedatatablewidget.h"
#include "results/formimagesave.h"
#include "results/formsaveimagesetting.h"
#include "results/resultsresources.h"
#include "results/verdictbadge.h"
#include "support/picturedifference.h"
#include "support/settle.h"

#include <QTemporaryDir>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>

#include <algorithm>

using kavrin::test::PageFixture;

namespace {

// Paints a test picture of the given size: a diagonal grey ramp from 40 to 170 with a lighter
// ellipse on it. At 1280x1024 the ellipse is centred at (448, 460.8) with a radius of 204, since
// the height divided by 5 is an integer division.
QImage scene(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 40, 40));
    gradient.setColorAt(1, QColor(170, 170, 170));
    // A QImage made from a size starts with undefined pixels, so the ramp has to cover the whole
    // rectangle before the ellipse is drawn.
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(220, 220, 220));
    painter.drawEllipse(QPointF(size.width() * 0.35, size.height() * 0.45), size.height() / 5, size.height() / 5);
    return image;
}

// The parameter is the screen size. GetParam() may be called from the TEST_P body, not from the
// TEST_F one on the same fixture, which has no parameter.
class LookTest : public PageFixture, public ::testing::WithParamInterface<QSize>
{
};

} // namespace

TEST_P(LookTest, pageWithResultCodeTableAndStrip)
{
    // Without a readable style sheet the test goes on with the default look. The sheet is set on
    // the application, not on the page, so it has to be cleared again at the end.
    QFile style(QStringLiteral(KAVRIN_STYLESHEET));
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    const QSize screen = GetParam();
    // The page gets two thirds of the screen's width and its height less 100: 1366x768 gives
    // 910x668, 1920x1080 gives 1280x980.
    makePage(QSize(1280, 1024), QSize(screen.width() * 2 / 3, screen.height() - 100));
    // The tags must come back as literal characters: the checks below expect the same text in a
    // plain-text label.
    page->setDeviceNameAndIp(QStringLiteral("<b>x</b>/192.168.1.10"));

    page->slotEnterOfflineTestMode();
    QVector<OfflineImageInfo> images;
    for (int i = 0; i < 4; ++i) {
        // scaled() ignores the aspect ratio by default, so the tile picture is exactly 128x124;
        // keeping the ratio would give 128x102.
        QPixmap pixmap = QPixmap::fromImage(scene(QSize(1280, 1024)).scaled(128, 124));
        images.append({ QStringLiteral("/pictures/part-%1.png").arg(i), pixmap, false });
    }
    Q_EMIT page->signalOfflineImageOpened(images);
    // The second of the four pictures is named as the running one before its result is handed
    // over.
    page->slotCurrentRunImageID(images[1].imageId);
    // The last argument is the verdict: false makes this an NG result, in line with
    // updateOkNgResult(false) below.
    page->slotGetParsedData(scene(QSize(1280, 1024)), QByteArray(), QJsonObject(), QJsonArray(), false);
    page->slotTemplateImageConfigured(QPixmap::fromImage(scene(QSize(128, 124))));
    ToolCost cost;
    cost.totalCost = 41;
    cost.algorAllCost = 23;
    cost.captureCost = 12;
    page->setTimeCost(cost);
    page->updateOkNgResult(false);
    page->slotChangeRunStatus(1);
    XStruct::CodeDataInfo code { "ABC-123", "QR", "A", "", "", "", "", "", "" };
    page->slotIsShowCodeData(true);
    page->findChild<CodeDataTableWidget *>("codeCodeTableWidget")->updateCodeData({ code, code });
    ASSERT_TRUE(kavrin::test::settleAfterTimer(page.get(), "fitTimer")); // the fit after the table shows

    const QImage grab = page->grab().toImage();
    EXPECT_FALSE(grab.isNull());
    EXPECT_TRUE(child<QWidget>("ImageView_OK_NG")->isVisible());
    EXPECT_EQ(text("label_deviceNameAndIp"), QStringLiteral("<b>x</b>/192.168.1.10"));
    EXPECT_EQ(child<QLabel>("label_deviceNameAndIp")->textFormat(), Qt::PlainText);

    // An unset variable reads as an empty string, so an ordinary run makes the checks above and
    // writes no files.
    const QString dir = qEnvironmentVariable("KAVRIN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        const QString path
            = QDir(dir).filePath(QStringLiteral("formimage-%1x%2.png").arg(screen.width()).arg(screen.height()));
        EXPECT_TRUE(grab.save(path));
    }
    // The sheet would otherwise stay in force for later tests in the same process.
    qApp->setStyleSheet(QString());
}

// Grabs the dialog's settings page, switches to the preview and back, and compares the sizes: the
// width must stay the same and the height must return to what it was.
TEST_F(LookTest, savingSettingsDialogWithItsPreview)
{
    QFile style(QStringLiteral(KAVRIN_STYLESHEET));
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Numbers divisible by 3 go to "ng": 0, 3, 6, 9 and 12, so there are 5 NG and 9 OK pictures.
    for (int i = 0; i < 14; ++i) {
        const QString path = folder.filePath(QStringLiteral("2026.01.01/%1/p%2.png").arg(i % 3 ? "ok" : "ng").arg(i));
        // save() does not create folders, so the parent folder comes first; mkpath() also succeeds
        // when it is there already.
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(scene(QSize(640, 480)).save(path));
    }
    // The path is set before the dialog is built, so that the preview has these pictures to show.
    CommonData::instance().setSavePath(folder.path());
    FormSaveImageSetting dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage settings = dialog.grab().toImage();
    // The dialog is as tall as the page it shows: no empty band below the settings, the whole preview list.
    auto *last = dialog.findChild<QWidget *>("groupBox_captureImageSetting");
    // Maps the bottom edge of the last group box into the dialog's coordinates. With that edge at
    // 640 in a dialog 690 high, 50 pixels remain below it, which passes.
    EXPECT_LE(dialog.height() - last->mapTo(&dialog, QPoint(0, last->height())).y(), 60);
    const int width = dialog.width();
    dialog.findChild<QPushButton *>("pushButton_locationPicPreview")->click();
    // The preview's tiles decode their pictures in the pool.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The tiles are looked up afresh at each poll. The emptiness test is needed because
            // all_of is true for an empty range and would end the wait before the first tile
            // exists.
            const QList<FormImageSave *> tiles = dialog.findChildren<FormImageSave *>();
            return !tiles.isEmpty() && std::all_of(tiles.cbegin(), tiles.cend(), [](const FormImageSave *t) {
                return t->isThumbnailLoaded();
            });
        },
        10000));
    kavrin::test::runQueuedWork();
    const QImage preview = dialog.grab().toImage();
    auto *list = dialog.findChild<QWidget *>("listWidget_images");
    EXPECT_TRUE(dialog.rect().contains(QRect(list->mapTo(&dialog, QPoint(0, 0)), list->size())));
    EXPECT_EQ(dialog.width(), width);
    dialog.findChild<QPushButton *>("pushButton_savePicSetting")->click();
    // A grab is measured in device pixels and height() in logical ones: at a ratio of 2, a grab
    // 1200 high stands for a dialog of 600.
    EXPECT_NEAR(dialog.height(), settings.height() / settings.devicePixelRatio(), 4);
    const QString dir = qEnvironmentVariable("KAVRIN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(settings.save(QDir(dir).filePath("savesettings.png")));
        EXPECT_TRUE(preview.save(QDir(dir).filePath("savepreview.png")));
    }
    // CommonData is shared, and the temporary folder its path points to is deleted when this test
    // returns.
    CommonData::instance().resetToDefaults();
    qApp->setStyleSheet(QString());
}

INSTANTIATE_TEST_SUITE_P(Screens, LookTest, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)));

// The badge paints the face the page's style sheet gave it: the same edge and picture for each verdict, and nothing
// for a status it does not know.
TEST(VerdictBadgeLook, eachStatusShowsTheFaceItsStyleSheetRuleDrew)
{
    // No page is built here, so the test sets up the resources itself; the ":/image" paths in the
    // rules need them.
    initResultsResources();
    const struct
    {
        const char *status;
        const char *rule;
    } faces[] = {
        { "ok", "border: 1px solid #00B43C; image: url(:/image/resources/image/SettingPages/result_ok.png);" },
        { "ng", "border: 1px solid #E62828; image: url(:/image/resources/image/SettingPages/result_ng.png);" },
        { "ngKeep", "border: 1px solid #E62828; image: url(:/image/resources/image/SettingPages/ng_keep.png);" },
    };
    // Grabs a widget on a backdrop of known colour and fixed size. Where the widget paints nothing
    // the backdrop shows through, so the label and the badge are compared on equal terms.
    const auto grabOver = [](QWidget &widget) {
        QWidget back;
        back.setStyleSheet(QStringLiteral("background: #101820;"));
        back.resize(109, 40);
        widget.setParent(&back);
        widget.setGeometry(0, 0, 109, 40);
        const QImage grabbed = back.grab().toImage().convertToFormat(QImage::Format_RGB32);
        widget.setParent(nullptr); // the caller's, not the backdrop's to delete
        return grabbed;
    };
    // One badge goes through the statuses in turn, so remains of the previous face would show up
    // as a difference.
    VerdictBadge badge;
    for (const auto &face : faces) {
        SCOPED_TRACE(face.status);
        QLabel styled;
        styled.setStyleSheet(QStringLiteral("QLabel { %1 }").arg(QLatin1String(face.rule)));
        const QImage expected = grabOver(styled);
        // setStatus() returns true when the status changes and false when the same one is set
        // again.
        EXPECT_TRUE(badge.setStatus(QLatin1String(face.status)));
        EXPECT_FALSE(badge.setStatus(QLatin1String(face.status)));
        const QImage shown = grabOver(badge);
        // The picture is scaled down by two pixels; the two smoothings round apart by a few steps.
        EXPECT_LE(kavrin::test::largestDifference(shown, expected), 12);
        EXPECT_EQ(badge.property("status").toString(), QLatin1String(face.status));
    }
    badge.setStatus(QStringLiteral("other"));
    const QImage blank = grabOver(badge);
    // The corner is where a border would be drawn, and (54, 20) is the middle of the 109x40 badge,
    // where a picture would be. Both must show the bare backdrop.
    EXPECT_EQ(blank.pixel(0, 0), blank.pixel(54, 20));
    EXPECT_EQ(blank.pixel(0, 0), QColor(0x10, 0x18, 0x20).rgb());
}
