// Saving on the image page: single save, save-N runs by count and SaveType, stopping, and the disk checks.
#include "pagefixture.h"

#include "imageview/saveimage.h"
#include "platform/os/os.h"
#include "results/formsaveimagesetting.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

using kavrin::test::PageFixture;

namespace {

// The cast comes before the shift so that products such as 100 * GiB are worked out in 64 bits; in
// a 32-bit int they would overflow.
constexpr quint64 GiB = quint64(1) << 30;

// The paths are relative to root and sorted, so two calls compare equal whatever order the
// iterator walks in. They keep the day and result folders, which the tests filter on with "/ok/"
// and "/ng/".
QStringList savedFiles(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// Each test gets a fresh fixture, and with it an empty temporary folder. Settings live in the
// CommonData singleton and the disk query in a global hook, so SetUp and TearDown both put them
// into a known state.
class SaveTest : public PageFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        CommonData &common = CommonData::instance();
        common.resetToDefaults();
        common.setSavePath(folder.path());
        common.setSaveFormat(0);
        common.setSavePictureType(0);
        common.setSaveType(0);
        common.setSaveTimeEnable(false);
        common.setSaveCountEnable(true);
        common.setSavingCount(5);
        // The provider reads disk at the moment of the query, so a test can change the free space
        // between two clicks. It captures this, so it must not outlive the fixture.
        platform::setDiskSpaceProviderForTesting([this](const QString &path) {
            asked << path;
            return disk;
        });
        // Half of the disk is free, which is far from both the refusal and the low-space warning.
        disk = { true, 50 * GiB, 100 * GiB, 50 * GiB };
        makePage(QSize(32, 24));
        toasts = std::make_unique<QSignalSpy>(page.get(), &FormImage::signalShowToast);
    }
    // The hook goes first, since it refers to members of this fixture; the base class then takes
    // down the page.
    void TearDown() override
    {
        platform::setDiskSpaceProviderForTesting({});
        CommonData::instance().resetToDefaults();
        PageFixture::TearDown();
    }

    // Argument 1 of the signal carries the text. The spy collects over the whole test, so tests
    // with several cases clear it before each.
    QStringList toastTexts() const
    {
        QStringList texts;
        for (const QList<QVariant> &toast : *toasts)
            texts << toast.at(1).value<ToastText>().text();
        return texts;
    }

    // Waits until the page has counted n saved results of the running save.
    bool waitForSaved(int n)
    {
        return QTest::qWaitFor([&] { return page->savedResultCount() >= n; }, 5000);
    }

    QTemporaryDir folder;
    platform::DiskSpace disk;
    QStringList asked;
    std::unique_ptr<QSignalSpy> toasts;
};

// Picture type 0 writes an origin and a render file for one result, hence two files but one
// message.
TEST_F(SaveTest, singleSaveWritesThePictureOnShowOnceAndSaysSo)
{
    feed(90, true);
    child<QPushButton>("pushButton_save")->click();
    // Both files of the result are written by the pool; the message may come before the last one lands.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return toastTexts().contains(QStringLiteral("图片已保存")) && savedFiles(folder.path()).size() >= 2; },
        15000));
    const QStringList files = savedFiles(folder.path());
    ASSERT_EQ(files.size(), 2);
    // Each file is named as it is written, so the two may differ in their milliseconds and in their order.
    const QStringList origin = files.filter(QStringLiteral(".origin."));
    const QStringList render = files.filter(QStringLiteral(".render."));
    ASSERT_EQ(origin.size(), 1);
    ASSERT_EQ(render.size(), 1);
    // A matching path looks like 2026.01.02/ok/20260102.030405.678.000001.origin.png: day folder,
    // verdict folder, then date, time, milliseconds and a six-digit number.
    EXPECT_TRUE(
        origin[0].contains(QRegularExpression(R"(^\d{4}\.\d\d\.\d\d/ok/\d{8}\.\d{6}\.\d{3}\.000001\.origin\.png$)")))
        << origin[0].toStdString();
    EXPECT_TRUE(render[0].endsWith(".000001.render.png"));
    EXPECT_EQ(asked.value(0), folder.path()) << "the save folder itself is asked for its space";
    EXPECT_EQ(toastTexts().count(QStringLiteral("图片已保存")), 1);
}

// The count limits results, not files. With 5 results, both pictures give 5 * 2 = 10 files and raw
// pictures alone give 5.
TEST_F(SaveTest, saveNCountsResultsMatchingSaveType)
{
    const struct
    {
        const char *name;
        int saveType;
        int pictureType;
        int files;
    } cases[] = {
        { "all results, both pictures", 0, 0, 10 },
        { "NG only, raw pictures", 2, 1, 5 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the folder takes the folder itself along, so it is made again before the next
        // case saves into it.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        toasts->clear();
        CommonData::instance().setSaveType(c.saveType);
        CommonData::instance().setSavePictureType(c.pictureType);
        child<QPushButton>("pushButton_save_n")->click();
        ASSERT_TRUE(page->isSaving());
        // The case saving all results has its five after i = 4. The NG case finds four here, at i
        // = 1, 3, 5 and 7, and needs one more from the next loop.
        for (int i = 0; i < 8; ++i) {
            feed(10 + i, i % 2 == 0); // OK, NG, OK, NG ...
            QTest::qWait(30);
        }
        // The bound of 6 makes a run that never ends fail at the wait below instead of feeding for
        // ever.
        for (int i = 0; i < 6 && page->isSaving(); ++i) {
            feed(100 + i, false);
            QTest::qWait(30);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isSaving(); }, 5000));
        // The pool writes the last files after the count has ended.
        EXPECT_TRUE(QTest::qWaitFor([&] { return savedFiles(folder.path()).size() >= c.files; }, 10000));
        // The wait above accepts more files than expected; this fresh listing with an exact
        // comparison catches a surplus.
        const QStringList files = savedFiles(folder.path());
        EXPECT_EQ(files.size(), c.files);
        if (c.saveType == 2) {
            EXPECT_TRUE(files.filter("/ok/").isEmpty());
        }
        // The label counts results, so it reads 5 in both cases although the first wrote 10 files.
        EXPECT_EQ(text("Label_SaveN"), QStringLiteral("  %1 张图片").arg(5));
        EXPECT_EQ(toastTexts().count(QStringLiteral("图片已保存")), 1);
    }
}

TEST_F(SaveTest, secondClickAndLinkLossStopARun)
{
    CommonData::instance().setSaveCountEnable(false); // unlimited
    auto *saveN = child<QPushButton>("pushButton_save_n");
    saveN->click();
    ASSERT_TRUE(page->isSaving());
    feed(20, true);
    ASSERT_TRUE(waitForSaved(1));
    saveN->click();
    EXPECT_FALSE(page->isSaving());
    EXPECT_EQ(toastTexts().count(QStringLiteral("图片已保存")), 1);

    saveN->click();
    ASSERT_TRUE(page->isSaving()) << "the click after a stop starts a new run";
    // This status change has to end the run by itself, with no click on the button.
    page->slotChangeRunStatus(1);
    EXPECT_FALSE(page->isSaving());
    const int before = savedFiles(folder.path()).size();
    feed(30, true);
    // Nothing signals that a save did not happen, so the test gives a wrong one a fixed time to
    // show up.
    QTest::qWait(200);
    EXPECT_EQ(savedFiles(folder.path()).size(), before) << "nothing is saved after the run stopped";
}

// The cases cover both refusals, the warning at 5 of 100 GiB, and a total of 0, from which no
// percentage can be formed: that run starts without a warning.
TEST_F(SaveTest, diskChecksRefuseAFullDiskAndWarnWhenLow)
{
    const struct
    {
        const char *name;
        platform::DiskSpace space;
        bool refused;
        QString warning;
    } cases[] = {
        { "less than 1 GiB free", { true, GiB / 2, 100 * GiB, GiB / 2 }, true, "" },
        { "failed query", { false, 0, 0, 0 }, true, "" },
        { "5 % free", { true, 5 * GiB, 100 * GiB, 5 * GiB }, false, "存储图像的硬盘，仅剩余5%容量可用:" },
        { "total reads as 0", { true, 5 * GiB, 0, 0 }, false, "" },
    };
    CommonData::instance().setSaveCountEnable(false); // unlimited runs check the disk at once
    // A picture must be on show for the single saves below, so that their refusal comes from the
    // disk check.
    feed(40, true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        disk = c.space;
        toasts->clear();
        child<QPushButton>("pushButton_save_n")->click();
        EXPECT_EQ(page->isSaving(), !c.refused);
        // Comparing the whole list also proves that the refusal is the only message, while the
        // warning just has to come first.
        if (c.refused)
            EXPECT_EQ(toastTexts(), QStringList({ QStringLiteral("存储图像的硬盘已满:") + folder.path() }));
        else if (c.warning.isEmpty())
            EXPECT_TRUE(toastTexts().filter(QStringLiteral("仅剩余")).isEmpty());
        else
            EXPECT_EQ(toastTexts().value(0), c.warning + folder.path());
        // An accepted run has no count to end it. Left running, it would turn the next case's
        // click into a stop.
        if (page->isSaving())
            child<QPushButton>("pushButton_save_n")->click();
        if (c.refused) {
            toasts->clear();
            child<QPushButton>("pushButton_save")->click();
            EXPECT_EQ(toastTexts(), QStringList({ QStringLiteral("存储图像的硬盘已满:") + folder.path() }));
        }
    }
}

// The picture on show and the one received differ here: grey 50 is the kept NG, grey 200 the OK
// that arrives during the run.
TEST_F(SaveTest, arrivalSaveWhileNgKeepShowsAnNgWritesTheReceivedOkPicture)
{
    CommonData::instance().setSavePictureType(1);
    // One result ends the run, so the OK picture alone completes it; the NG was fed before the
    // click and is not counted.
    CommonData::instance().setSavingCount(1);
    page->ngKeep()->setNgKeepEnabled(true);
    feed(50, false); // kept and shown
    child<QPushButton>("pushButton_save_n")->click();
    feed(200, true); // shown: the kept NG; saved: this OK picture
    ASSERT_EQ(page->view()->currentPixmap().toImage().pixelColor(0, 0), QColor(50, 50, 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isSaving(); }, 5000));
    const QStringList files = savedFiles(folder.path());
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].contains("/ok/")) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith(".000001.origin.png"));
    const QImage saved(QDir(folder.path()).filePath(files[0]));
    // Raw PNG files lose nothing, so the grey value can be compared exactly and tells which
    // picture was written.
    EXPECT_EQ(saved.pixelColor(0, 0), QColor(200, 200, 200));

    // A single save now files the NG picture on show under ng/.
    child<QPushButton>("pushButton_save")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return savedFiles(folder.path()).size() == 2; }, 5000));
    EXPECT_EQ(savedFiles(folder.path()).filter("/ng/").size(), 1);
}

TEST_F(SaveTest, zeroParametersRefuseARun)
{
    CommonData::instance().setSavingCount(0);
    child<QPushButton>("pushButton_save_n")->click();
    EXPECT_FALSE(page->isSaving());
}

// Three results with two pictures each give 6 files; the one at i = 1 is NG and accounts for the 2
// under ng/.
TEST_F(SaveTest, theDialogPreviewsWhatARunWrote)
{
    CommonData::instance().setSavingCount(3);
    child<QPushButton>("pushButton_save_n")->click();
    for (int i = 0; i < 3; ++i)
        feed(60 + i, i != 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isSaving(); }, 5000));
    FormSaveImageSetting dialog;
    dialog.show();
    dialog.findChild<QPushButton *>("pushButton_locationPicPreview")->click();
    QStringList previewed;
    for (const QString &file : dialog.previewFiles())
        previewed << QDir(folder.path()).relativeFilePath(file);
    // savedFiles() returns a sorted list, so the preview's own order must be evened out before
    // comparing.
    previewed.sort();
    EXPECT_EQ(previewed, savedFiles(folder.path()));
    EXPECT_EQ(previewed.size(), 6);
    EXPECT_EQ(previewed.filter(QRegularExpression(R"(^\d{4}\.\d\d\.\d\d/ng/)")).size(), 2);
}

TEST_F(SaveTest, singleSaveWithoutAPictureLeavesNoRunWaiting)
{
    child<QPushButton>("pushButton_save")->click(); // nothing on show yet
    EXPECT_EQ(page->saveTarget(), 0);
    child<QPushButton>("pushButton_save_n")->click();
    EXPECT_TRUE(page->isSaving()) << "the next save-N click starts a run instead of stopping one";
}
