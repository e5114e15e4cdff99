// The image saving settings dialog: what it shows and stores, its preview pages and marks, and the removal of old
// pictures.
#include "model/commondata.h"
#include "results/formenlargeimage.h"
#include "results/formimagesave.h"
#include "results/formsaveimagesetting.h"
#include "results/savedimages.h"
#include "support/settle.h"
#include "widgets/modalexec.h"
#include "widgets/pagecontrol.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

// Writes a small picture at folder/relative, creating the folders, modified age seconds ago.
QString writePicture(const QString &root, const QString &relative, qint64 age = 0, const QDateTime &now = {})
{
    // A relative path such as 2026.01.01/ok/a.png creates its day and result folders on the way.
    const QString path = QDir(root).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // Qt picks the format from the suffix when none is given. It knows no picture format for txt,
    // so such a file is written as PNG under its odd name.
    EXPECT_TRUE(image.save(path, QFileInfo(path).suffix() == "txt" ? "PNG" : nullptr)) << path.toStdString();
    // With age 0 the file keeps its real writing time and now goes unused. Any other age needs a
    // valid now, as the default is an invalid time.
    if (age > 0) {
        QFile file(path);
        // The file time can be set only on an open file, and ReadWrite opens it without cutting
        // its content.
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
    }
    return path;
}

class SaveSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        CommonData::instance().resetToDefaults();
        CommonData::instance().setSavePath(folder.path());
        // Message boxes are answered with 1 at once, so none blocks the test, and their texts are
        // kept for checking.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes << request.text;
            return 1;
        });
    }
    void TearDown() override
    {
        // The dialog goes while the answer provider is still in place and before the settings are
        // reset, so nothing it does on the way out reaches the next test.
        dialog.reset();
        ModalExec::setAnswerProviderForTesting({});
        CommonData::instance().resetToDefaults();
    }

    // Tests set the stored values they want shown before calling this, and tests that need no
    // dialog leave the pointer empty.
    void makeDialog()
    {
        dialog = std::make_unique<FormSaveImageSetting>();
        dialog->show();
    }

    // A missing child is reported by name, but the null pointer is still returned: the ASSERT
    // macros cannot be used in a function that returns a value.
    template<typename T = QWidget> T *child(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // This counts the tiles of the page on show, not all previewed files.
    int tiles() const { return child<QListWidget>("listWidget_images")->count(); }

    QTemporaryDir folder;
    std::unique_ptr<FormSaveImageSetting> dialog;
    QStringList boxes;
};

} // namespace

TEST_F(SaveSettingsTest, showsTheStoredFormatAndClosingKeepsIt)
{
    CommonData::instance().setSaveFormat(0);
    makeDialog();
    EXPECT_EQ(child<QComboBox>("comboBox_picture_format")->currentText(), QStringLiteral("PNG"));
    child<QPushButton>("pb_close")->click();
    EXPECT_EQ(CommonData::instance().getSaveFormat(), 0);
    EXPECT_FALSE(dialog->isVisible());
}

// A fixed capture time needs a value, so closing is refused with a message and leaves the setting
// as it was. The default timing needs none and closes with the same empty field.
TEST_F(SaveSettingsTest, emptyFixedValuesKeepTheDialogOpenAndStoreNothing)
{
    makeDialog();
    child<QRadioButton>("radioButton_captureImageTime")->setChecked(true);
    child<QLineEdit>("lineEdit_time")->clear();
    child<QPushButton>("pb_close")->click();
    EXPECT_EQ(boxes, QStringList({ QStringLiteral("参数不能为空") }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(CommonData::instance().getSaveTimeEnable());

    // The default timing with an empty interval stores 0.
    child<QRadioButton>("radioButton_captureImageTimeDefault")->setChecked(true);
    child<QPushButton>("pb_close")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(CommonData::instance().getSavingTime(), 0);
}

// The first close stores 7 silently, because no save has been reported to the dialog yet. After
// slotUpdateImageSaving() the change from 7 to 8 is announced once.
TEST_F(SaveSettingsTest, changedRunSettingsAreAnnouncedOnlyAfterASave)
{
    makeDialog();
    QSignalSpy changed(dialog.get(), &FormSaveImageSetting::signalSettingIsChanged);
    child<QLineEdit>("lineEdit_count")->setText("7");
    child<QPushButton>("pb_close")->click();
    EXPECT_EQ(CommonData::instance().getSavingCount(), 7);
    EXPECT_EQ(changed.count(), 0);
    dialog->slotUpdateImageSaving();
    dialog->show();
    child<QLineEdit>("lineEdit_count")->setText("8");
    child<QPushButton>("pb_close")->click();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SaveSettingsTest, previewPagesAndOkNgByParentFolder)
{
    // Even i go to 2026.01.01 and odd i to 2026.01.02; p00 to p19 are ok and p20 to p29 ng, so
    // both days hold both verdicts.
    for (int i = 0; i < 30; ++i)
        writePicture(folder.path(),
                     QStringLiteral("2026.01.0%1/%2/p%3.png")
                         .arg(1 + i % 2)
                         .arg(i < 20 ? "ok" : "ng")
                         .arg(i, 2, 10, QChar('0')));
    // A 31st picture in another format must stay out of the preview.
    writePicture(folder.path(), "2026.01.01/ok/other.jpg");
    makeDialog();
    child<QPushButton>("pushButton_locationPicPreview")->click();
    EXPECT_EQ(dialog->previewFiles().size(), 30) << "the format's files of every day";
    EXPECT_EQ(dialog->pageControl()->pageCount(), 3);
    EXPECT_EQ(tiles(), 12);
    // Emitting the signal stands in for a click on page 3. Pages count from 1 and hold 12 tiles,
    // so 30 files leave 30 - 24 = 6 for the last.
    Q_EMIT dialog->pageControl()->pageChanged(3);
    EXPECT_EQ(tiles(), 6);

    child<QComboBox>("comboBox_previewPicType")->setCurrentIndex(1); // OK
    EXPECT_EQ(dialog->previewFiles().size(), 20);
    for (const QString &file : dialog->previewFiles())
        EXPECT_EQ(QFileInfo(file).dir().dirName(), QStringLiteral("ok"));
    EXPECT_EQ(CommonData::instance().getPreviewType(), 1);
}

// The outer folder names are traps: "book" contains "ok" and "settings" contains "ng". A search
// through the whole path would mark both tiles wrongly; the direct parent folder decides.
TEST_F(SaveSettingsTest, tileMarksComeFromTheFoldersOwnName)
{
    const QString ngInBook = writePicture(folder.path(), "book/2026.01.01/ng/a.png");
    const QString okFile = writePicture(folder.path(), "settings/2026.01.01/ok/b.png");
    FormImageSave ngTile(ngInBook);
    FormImageSave okTile(okFile);
    EXPECT_FALSE(ngTile.findChild<QLabel *>("label_image_type")->property("isOK").toBool());
    EXPECT_TRUE(okTile.findChild<QLabel *>("label_image_type")->property("isOK").toBool());
    EXPECT_EQ(ngTile.findChild<QLabel *>("label_image_name")->text(), ngInBook);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ngTile.isThumbnailLoaded(); }, 5000));
    EXPECT_FALSE(ngTile.findChild<QLabel *>("label_image")->pixmap(Qt::ReturnByValue).isNull());

    // A file that cannot be read still counts as loaded once the attempt has ended, so waiting for
    // it finishes; its label just has no picture.
    FormImageSave broken(folder.filePath("missing/ok/none.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return broken.isThumbnailLoaded(); }, 5000));
    EXPECT_TRUE(broken.findChild<QLabel *>("label_image")->pixmap(Qt::ReturnByValue).isNull());
}

// Each axis is judged alone, so the proportions may change: 1281 x 700 becomes 640 x 700, with
// 1281 / 2 rounded down. A width of exactly 1280 is kept.
TEST_F(SaveSettingsTest, enlargedViewHalvesLargeAxesSeparately)
{
    EXPECT_EQ(FormEnlargeImage::sizeFor(QSize(2448, 2048)), QSize(1224, 1024));
    EXPECT_EQ(FormEnlargeImage::sizeFor(QSize(1280, 800)), QSize(1280, 800));
    EXPECT_EQ(FormEnlargeImage::sizeFor(QSize(1281, 700)), QSize(640, 700));
}

TEST_F(SaveSettingsTest, fastPageSwitchesAndClosingWhileTilesLoadDoNotCrash)
{
    for (int i = 0; i < 40; ++i) {
        // Large pictures take longer to load, which makes it likely that tiles are replaced while
        // their loading still runs.
        QImage big(1600, 1200, QImage::Format_RGB32);
        big.fill(QColor(i * 5, 0, 0));
        const QString path = folder.filePath(QStringLiteral("2026.01.01/ok/big%1.png").arg(i, 2, 10, QChar('0')));
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(big.save(path));
    }
    makeDialog();
    child<QPushButton>("pushButton_locationPicPreview")->click();
    for (int round = 0; round < 20; ++round) {
        // Forty files fill four pages, and 1 + round % 4 goes through pages 1 to 4 five times.
        Q_EMIT dialog->pageControl()->pageChanged(1 + round % 4);
        QCoreApplication::processEvents();
    }
    child<QPushButton>("pb_close")->click();
    dialog.reset();
    // The tiles still loading end and hand in their pictures after the dialog went.
    QThreadPool::globalInstance()->waitForDone(10000);
    kavrin::test::runQueuedWork();
}

TEST(SavedImagesRemoval, removesOnlyOldPicturesOfTheLayoutAndTheFoldersTheyLeaveEmpty)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString save = root.filePath("save");
    // One time serves both for dating the files and for the removal, so the ages are exact to the
    // second however long the test takes.
    const QDateTime now = QDateTime::currentDateTime();
    // The limit below is 3600 seconds: 3601 is too old, while exactly 3600 is still kept.
    const QString old = writePicture(save, "2026.01.01/ok/old.png", 3601, now);
    const QString young = writePicture(save, "2026.01.02/ng/young.png", 3600, now);
    // The next files are 25 hours old, and each breaks one condition for removal: not a picture by
    // suffix, not in a day folder, or directly in the save folder.
    const QString oldText = writePicture(save, "2026.01.02/ng/notes.txt", 90000, now);
    const QString outside = writePicture(save, "elsewhere/old.png", 90000, now);
    const QString atRoot = writePicture(save, "old.png", 90000, now);
    const QString target = writePicture(root.path(), "outside/target.png", 90000, now);
    QDir().mkpath(QDir(save).filePath("2026.01.03/ok"));
    // The link sits in a proper result folder and points to an old picture outside the save
    // folder. Neither the link nor its target may be removed.
    ASSERT_TRUE(QFile::link(target, QDir(save).filePath("2026.01.03/ok/link.png")));

    SavedImages::removeOutOfDate(save, 3600, now);

    EXPECT_FALSE(QFile::exists(old));
    EXPECT_FALSE(QDir(QDir(save).filePath("2026.01.01/ok")).exists()) << "the emptied result folder";
    EXPECT_FALSE(QDir(QDir(save).filePath("2026.01.01")).exists()) << "then its empty day folder";
    for (const QString &kept : { young, oldText, outside, atRoot, target })
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    EXPECT_TRUE(QFileInfo(QDir(save).filePath("2026.01.03/ok/link.png")).isSymLink());
    // The save folder itself stays, even though emptied folders below it are removed.
    EXPECT_TRUE(QDir(save).exists());
}
