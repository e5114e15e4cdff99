// Offline pictures on the image page: loading files, refusing wrong ones, selections and the template tile.
#include "pagefixture.h"

#include "core/importlimits.h"
#include "support/bytesread.h"

#include "results/imagewidget.h"
#include "results/offlineimageloader.h"

#include <QFile>
#include <QTemporaryDir>

using kavrin::test::PageFixture;

namespace {

// The refusal message expected further down spells this size out as 64×48, so the two have to
// change together.
constexpr QSize DeviceSize(64, 48);

} // namespace

// Answers message boxes and file choosers in code and records what they were asked, so the page's
// own slots can run without a user.
class OfflineTest : public PageFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        makePage(DeviceSize);
        // The provider captures this, so it must not outlive the fixture; the base class's
        // TearDown() removes it. Each message is kept as "title|text", the form the tests compare
        // with.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            messages << request.title + "|" + request.text;
            return 1;
        });
    }

    // Saves a picture of one colour in the format its suffix names. The returned path is also the
    // image id under which the strip lists the picture.
    QString writePicture(const QString &name, QSize size, QColor colour = Qt::gray)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Runs the load button's slot with the given choice.
    void open(const QStringList &paths)
    {
        // The paths are captured by value because the provider stays installed after open()
        // returns, until the next open() or TearDown() replaces it.
        FileChooser::setProviderForTesting([this, paths](const FileChoiceRequest &request) {
            startFolders << request.startFolder;
            return paths;
        });
        // The slot is called by name through the meta-object. On the page's own thread this is a
        // direct call, so it has finished when open() returns.
        QMetaObject::invokeMethod(page.get(), "slotOpenOfflineImages");
    }

    QStringList stripIds() const
    {
        QStringList ids;
        for (const OfflineImageInfo &image : page->thumbnailWidget()->images())
            ids << image.imageId;
        return ids;
    }

    QTemporaryDir folder;
    QStringList messages;
    QStringList startFolders;
};

// A fault in timing need not show on the first try, hence the hundred rounds. A hang would stall
// the test instead of failing an assertion.
TEST_F(OfflineTest, loadingOneSmallFileAHundredTimesNeverHangs)
{
    const QString path = writePicture("a.png", DeviceSize);
    for (int i = 0; i < 100; ++i) {
        const OfflineImageLoad load = loadOfflineImages({ path }, {}, DeviceSize);
        ASSERT_TRUE(load.ok) << i;
        ASSERT_EQ(load.files.size(), 1);
        EXPECT_EQ(load.files[0].image.size(), DeviceSize);
    }
}

TEST_F(OfflineTest, loadedFilesJoinTheStripAndEnterOfflineModeSkippingKnownOnes)
{
    const QString a = writePicture("a.png", DeviceSize);
    const QString b = writePicture("b.bmp", DeviceSize);
    QSignalSpy spinner(page.get(), &FormImage::signalShowWattingSpin);
    QSignalSpy entered(page.get(), &FormImage::signalEnterOfflineTestMode);
    open({ a });
    EXPECT_EQ(stripIds(), QStringList({ a }));
    EXPECT_TRUE(page->isOfflineTestMode());
    EXPECT_EQ(entered.count(), 1);
    // The spinner is signalled twice, first with the text for the start and then with false as its
    // second argument to hide it again.
    ASSERT_EQ(spinner.count(), 2);
    EXPECT_EQ(spinner[0][0].toString(), QStringLiteral("正在导入图像..."));
    EXPECT_FALSE(spinner[1][1].toBool());
    EXPECT_EQ(startFolders, QStringList({ QDir::homePath() }));

    // The strip already holds a, and b is named twice, so one tile is added. The skipped files
    // bring up no message.
    open({ a, b, b });
    EXPECT_EQ(stripIds(), QStringList({ a, b })) << "known and repeated files are skipped";
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(OfflineTest, oneWrongFileRefusesTheWholeChoice)
{
    const QString good = writePicture("good.png", DeviceSize);
    // One pixel wider than the device: the size has to match exactly.
    const QString wrongSize = writePicture("big.png", QSize(65, 48));
    const QString broken = folder.filePath("broken.png");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Starts like a PNG file but cannot be decoded, so neither the suffix nor the first bytes
        // are enough to get it accepted.
        file.write("\x89PNG not really a picture");
    }
    const QString missing = folder.filePath("missing.jpg");
    const QString damaged = QStringLiteral("警告|图像文件无法读取或不完整: %1");
    const QPair<QString, QString> cases[] = { { wrongSize, QStringLiteral("警告|导入图像分辨率必须为64×48") },
                                              { broken, damaged.arg(broken) },
                                              { missing, damaged.arg(missing) } };
    for (const auto &[bad, message] : cases) {
        SCOPED_TRACE(bad.toStdString());
        // The list grows over the whole test, so it is emptied for each case to expect exactly one
        // message.
        messages.clear();
        // The bad file stands between two good ones: by then one has been read, and it must not
        // reach the strip either.
        open({ good, bad, writePicture("late.png", DeviceSize) });
        EXPECT_EQ(messages, QStringList({ message }));
        EXPECT_TRUE(stripIds().isEmpty()) << "not even the pictures read before the bad one";
        EXPECT_FALSE(page->isOfflineTestMode());
    }
}

TEST_F(OfflineTest, picturesOverTheLimitAreRefusedUnreadNamingTheLimit)
{
    // A real picture of the device's size with its file grown (sparse) past the limit: only its size
    // refuses it.
    const QString good = writePicture("good.png", DeviceSize);
    const QString huge = writePicture("huge.bmp", DeviceSize);
    // One byte over the limit is the smallest size that has to be refused.
    ASSERT_TRUE(QFile(huge).resize(ImportLimits::OfflinePictureBytes + 1));
    // Counting begins after the pictures are written, so the difference covers the import alone.
    const qint64 before = kavrin::test::bytesReadByProcess();
    open({ good, huge });
    const qint64 read = kavrin::test::bytesReadByProcess() - before;
    EXPECT_EQ(messages, QStringList({ QStringLiteral("警告|文件大于64 MiB，无法导入: %1").arg(huge) }));
    // A negative difference would also satisfy the next check, so it is ruled out first.
    EXPECT_GE(read, 0);
    // The bound leaves room for reading the small good picture but lies far below the size of the
    // huge one.
    EXPECT_LT(read, ImportLimits::MiB) << "the file was read";
    EXPECT_TRUE(stripIds().isEmpty());
    EXPECT_FALSE(page->isOfflineTestMode());
}

TEST_F(OfflineTest, picturesCutShortAreRefusedNamingTheFile)
{
    // A picture with detail in every row, so that half of its file holds only part of its pixels.
    QImage picture(DeviceSize, QImage::Format_RGB32);
    // Red reaches 63 * 4 = 252 and green 47 * 5 = 235, which both fit into a byte. Blue can reach
    // 63 * 47 = 2961 and is wrapped.
    for (int y = 0; y < DeviceSize.height(); ++y) {
        for (int x = 0; x < DeviceSize.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    }
    // A JPEG decoder may fill in missing rows and still return a picture of full size, so checking
    // the size alone would not reveal the cut.
    for (const char *format : { "jpg", "bmp" }) {
        const QString whole = folder.filePath(QStringLiteral("whole.%1").arg(format));
        ASSERT_TRUE(picture.save(whole));
        QFile file(whole);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString half = folder.filePath(QStringLiteral("half.%1").arg(format));
        QFile cut(half);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(bytes.left(bytes.size() / 2));
        // Closing flushes the buffered bytes, so the loader finds the complete half on disk.
        cut.close();

        // The uncut file is the control: it has to load, which shows that the other one is refused
        // for the cut alone.
        const struct
        {
            QString path;
            bool loads;
        } rows[] = { { whole, true }, { half, false } };
        for (const auto &row : rows) {
            SCOPED_TRACE(row.path.toStdString());
            const OfflineImageLoad load = loadOfflineImages({ row.path }, {}, DeviceSize);
            EXPECT_EQ(load.ok, row.loads);
            if (!row.loads) {
                EXPECT_EQ(load.failure, OfflineImageLoad::Damaged);
                EXPECT_EQ(load.failedPath, row.path);
                EXPECT_TRUE(load.files.isEmpty());
            }
        }
        messages.clear();
        // The same cut file goes through the page as well, where the failure has to become a
        // message with its path.
        open({ half });
        EXPECT_EQ(messages, QStringList({ QStringLiteral("警告|图像文件无法读取或不完整: %1").arg(half) }));
        EXPECT_TRUE(stripIds().isEmpty());
    }
}

TEST_F(OfflineTest, selectingATileShowsItsPictureAndForgetsResultsOfDeletedTiles)
{
    // The name carries a tag that the label must show as plain text. The two colours tell which
    // picture the view displays.
    const QString a = writePicture("<b>a.png", DeviceSize, QColor(10, 20, 30));
    const QString b = writePicture("b.png", DeviceSize, QColor(40, 50, 60));
    open({ a, b });
    QSignalSpy mainPagePick(page.get(), &FormImage::signalOfflineImageSelectedInMainPage);
    QSignalSpy editPick(page.get(), &FormImage::signalOfflineImageSelectedInEditMode);

    QTest::mouseClick(page->thumbnailWidget()->tiles()[0], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(page->currentImageId(), a);
    EXPECT_EQ(page->selectedOfflineImage().imageId, a);
    EXPECT_EQ(page->view()->currentImage().pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(text("selectedOfflineImageNameLabel"), QStringLiteral("选中图像:<b>a.png"));
    EXPECT_EQ(child<QLabel>("selectedOfflineImageNameLabel")->textFormat(), Qt::PlainText);
    EXPECT_EQ(mainPagePick.count(), 1);

    // The NG result is stored under the selected picture's id, with 0 as its type.
    page->slotGetParsedData(QImage(DeviceSize, QImage::Format_RGB32), QByteArray(), {}, {}, false);
    ASSERT_EQ(page->offlineResults()->getTestResult(a).resultType, 0);

    page->clearResultDisplay(false); // a tool's editing starts
    // While a tool is being edited the same kind of click is reported through the edit signal.
    QTest::mouseClick(page->thumbnailWidget()->tiles()[1], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(editPick.count(), 1);

    // Tile 0 belongs to a, so its stored result goes with it and one picture is left.
    Q_EMIT page->thumbnailWidget()->tiles()[0]->signalDeleteRequest();
    EXPECT_EQ(page->offlineResults()->getTestResult(a).resultType, -1);
    EXPECT_EQ(page->offlineImages().size(), 1);
}

TEST_F(OfflineTest, templateTileAndTheSwitchRequest)
{
    open({ writePicture("a.png", DeviceSize) });
    QSignalSpy editPick(page.get(), &FormImage::signalTemplateimageSelectedInEditMode);
    QTest::mouseClick(page->templateTile(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(page->currentImageId(), FormImage::TemplateImageId);
    EXPECT_EQ(text("selectedOfflineImageNameLabel"), QStringLiteral("选中图像:主控图"));
    EXPECT_EQ(editPick.count(), 0) << "on the home page";
    page->clearResultDisplay(false);
    // The same click as before, but now in editing, where it has to be reported.
    QTest::mouseClick(page->templateTile(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(editPick.count(), 1);

    QSignalSpy switched(page.get(), &FormImage::signalSwitchTemplateImageRequest);
    Q_EMIT page->thumbnailWidget()->tiles()[0]->signalSwitchTemplateImageRequest(); // confirmed by the provider
    ASSERT_EQ(switched.count(), 1);
    // The signal carries the picture in the device's full size. The switch also turns the project
    // model to EditProject.
    EXPECT_EQ(switched[0][0].value<QPixmap>().size(), DeviceSize);
    EXPECT_EQ(config->getProjectModel(), XEnum::ProjectModel::EditProject);
}

TEST_F(OfflineTest, leavingOfflineModeHidesTheStrip)
{
    open({ writePicture("a.png", DeviceSize) });
    // The strip is checked as visible first, so that the later check proves a change.
    EXPECT_TRUE(child<QWidget>("offlineImageWidget")->isVisible());
    QSignalSpy left(page.get(), &FormImage::signalExitOfflineTestMode);
    page->slotExitOfflineTestMode();
    EXPECT_FALSE(child<QWidget>("offlineImageWidget")->isVisible());
    EXPECT_FALSE(page->isOfflineTestMode());
    EXPECT_EQ(left.count(), 1);
}
