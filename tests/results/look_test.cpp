// The image page with a result, the code table and the offline strip, grabbed to PNG.
// With KAVRIN_SCREENSHOT_DIR set (run under Xvfb), the grabs are written there for a look.
#include "pagefixture.h"

#include "results/codedatatablewidget.h"
#include "results/formimagesave.h"
#include "results/formsaveimagesetting.h"
#include "support/settle.h"

#include <QTemporaryDir>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <algorithm>

using kavrin::test::PageFixture;

namespace {

QImage scene(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 40, 40));
    gradient.setColorAt(1, QColor(170, 170, 170));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(220, 220, 220));
    painter.drawEllipse(QPointF(size.width() * 0.35, size.height() * 0.45), size.height() / 5, size.height() / 5);
    return image;
}

class LookTest : public PageFixture, public ::testing::WithParamInterface<QSize>
{
};

} // namespace

TEST_P(LookTest, pageWithResultCodeTableAndStrip)
{
    QFile style(QStringLiteral(KAVRIN_STYLESHEET));
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    const QSize screen = GetParam();
    makePage(QSize(1280, 1024), QSize(screen.width() * 2 / 3, screen.height() - 100));
    page->setDeviceNameAndIp(QStringLiteral("<b>x</b>/192.168.1.10"));

    page->slotEnterOfflineTestMode();
    QVector<OfflineImageInfo> images;
    for (int i = 0; i < 4; ++i) {
        QPixmap pixmap = QPixmap::fromImage(scene(QSize(1280, 1024)).scaled(128, 124));
        images.append({ QStringLiteral("/pictures/part-%1.png").arg(i), pixmap, false });
    }
    Q_EMIT page->signalOfflineImageOpened(images);
    page->slotCurrentRunImageID(images[1].imageId);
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

    const QString dir = qEnvironmentVariable("KAVRIN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        const QString path
            = QDir(dir).filePath(QStringLiteral("formimage-%1x%2.png").arg(screen.width()).arg(screen.height()));
        EXPECT_TRUE(grab.save(path));
    }
    qApp->setStyleSheet(QString());
}

TEST_F(LookTest, savingSettingsDialogWithItsPreview)
{
    QFile style(QStringLiteral(KAVRIN_STYLESHEET));
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int i = 0; i < 14; ++i) {
        const QString path = folder.filePath(QStringLiteral("2026.01.01/%1/p%2.png").arg(i % 3 ? "ok" : "ng").arg(i));
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(scene(QSize(640, 480)).save(path));
    }
    CommonData::instance().setSavePath(folder.path());
    FormSaveImageSetting dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage settings = dialog.grab().toImage();
    // The dialog is as tall as the page it shows: no empty band below the settings, the whole preview list.
    auto *last = dialog.findChild<QWidget *>("groupBox_captureImageSetting");
    EXPECT_LE(dialog.height() - last->mapTo(&dialog, QPoint(0, last->height())).y(), 60);
    const int width = dialog.width();
    dialog.findChild<QPushButton *>("pushButton_locationPicPreview")->click();
    // The preview's tiles decode their pictures in the pool.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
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
    EXPECT_NEAR(dialog.height(), settings.height() / settings.devicePixelRatio(), 4);
    const QString dir = qEnvironmentVariable("KAVRIN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(settings.save(QDir(dir).filePath("savesettings.png")));
        EXPECT_TRUE(preview.save(QDir(dir).filePath("savepreview.png")));
    }
    CommonData::instance().resetToDefaults();
    qApp->setStyleSheet(QString());
}

INSTANTIATE_TEST_SUITE_P(Screens, LookTest, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)));
