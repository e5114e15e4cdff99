// The camera page's lens distortion correction over the emulated sensor: run, preview, the preview's file check,
// the distortion switches, and leaving the workspace while a run waits.
#include "camerafixture.h"

#include "calibration/calibrationhandler.h"
#include "core/utils_image.h"
#include "imageview/roigraphicsview.h"
#include "support/emulator/calibrationresponder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QShowEvent>
#include <QTemporaryDir>

#include <functional>

namespace kavrin::test {
namespace {

// One byte per pixel makes the raw corrected file 32 * 24 = 768 bytes long, the length the file
// cases below are built around.
const QSize ImageSize(32, 24);
const QString Project = QStringLiteral("{6a0b0c0d-1111-4222-8333-444455556666}");

class CameraCalibrationTest : public CameraPageTest
{
protected:
    void SetUp() override
    {
        CameraPageTest::SetUp();
        if (HasFatalFailure())
            return;
        calibration = std::make_unique<emulator::CalibrationResponder>(*sensor, ImageSize);
        page->setCalibrationTimeoutsForTesting(5000, TimeoutMs);
        // The project's id names the corrected file, so it must be fixed before correctedFile()
        // can point at the file a run writes.
        project().Uuid = Project;
        QFile::remove(correctedFile());
        // A live picture for the correction to work on.
        responder->pushResult();
        // The view is blanked only after the live picture has arrived; blanked earlier, the
        // arriving picture would fill it again.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !imagePage()->currentImage().isNull(); }, 3000));
        imagePage()->view()->setImage(QImage());
        log.clear();
    }

    // The responder works on the sensor, so it goes before the base class takes the rest down.
    void TearDown() override
    {
        calibration.reset();
        CameraPageTest::TearDown();
    }

public:
    FormImage *imagePage() const { return dynamic_cast<FormImage *>(workspace->imagePage()); }
    QImage shownImage() const { return imagePage()->view()->currentImage(); }
    // The file name is the project's id without braces and hyphens:
    // 6a0b0c0d111142228333444455556666.
    static QString correctedFile()
    {
        return CalibrationHandler::outputFolder() + QLatin1Char('/')
            + QString(Project).remove('{').remove('}').remove('-');
    }
    QString previewText() const { return child<QPushButton>("pushButton_preview_calibration")->text(); }
    bool runEnabled() const { return child<QPushButton>("pushButton_run_calibration")->isEnabled(); }
    // The click returns when the run has ended, not when it has started. Events are handled
    // meanwhile, which the closing test relies on.
    void run() { child<QPushButton>("pushButton_run_calibration")->click(); }
    void preview() { child<QPushButton>("pushButton_preview_calibration")->click(); }
    QStringList toasts() const { return log.filter(QStringLiteral("toast(")); }
    // The page's calibration record as the project would get it, with Features pointing at path.
    void useCalibration(const QString &path)
    {
        // Starting from the page's own record keeps its other fields; just Features and the
        // pixel-to-world switch are replaced.
        XStruct::CalibrationConfig stored = page->getCalibrationConfig();
        XStruct::CalibrationFiles file;
        file.SavePathUpper = path;
        stored.Features = { file };
        stored.PixelToWorldEnable = true;
        project().Calibration = stored;
        reshow();
    }
    // The page takes the project's calibration record whenever it is shown, and the form from the refresh.
    void reshow()
    {
        // Sending the event directly runs the page's show handling at once, whether or not the
        // window is on screen.
        QShowEvent shown;
        QCoreApplication::sendEvent(page, &shown);
        page->refreshPage();
    }

    std::unique_ptr<emulator::CalibrationResponder> calibration;
};

// What the image view shows afterwards: Unchanged, or not looked at where the sensor's own picture may show.
enum class Shown { Unchanged, Unchecked, Corrected, Empty };

// One row of the table: the steps to take from a fresh state, then what the page must hold and
// show after them.
struct CalibrationCase
{
    const char *name;
    // The steps are plain lambdas rather than members, so they get the fixture as an argument and
    // the helpers they call are public.
    std::function<void(CameraCalibrationTest &)> steps;
    QStringList toasts;
    const char *previewText;
    bool runEnabled;
    // The number of entries in the stored Features. The pixel-to-world switch is expected on
    // exactly when this is above 0.
    int features;
    Shown shown;
};

TEST_F(CameraCalibrationTest, runAndPreviewFollowTheWorkersAnswerAndShowOnlyAGoodPicture)
{
    const QString outside = QDir::temp().filePath(QStringLiteral("kavrin_calib_outside.raw"));
    // After a run the preview button already reads "退出预览" and the run button is disabled, as the
    // "a run alone" row shows. The first click leaves that state; the second opens the preview
    // proper, with the same button text but the run button enabled.
    const auto runThenPreview = [](CameraCalibrationTest &t) {
        t.run();
        t.preview(); // leaves the state after the run
        t.preview();
    };
    const CalibrationCase cases[] = {
        { "a run, then its preview", runThenPreview, {}, "退出预览", true, 1, Shown::Corrected },
        { "a run alone", [](CameraCalibrationTest &t) { t.run(); }, {}, "退出预览", false, 1, Shown::Unchecked },
        { "preview before any run",
          [](CameraCalibrationTest &t) { t.preview(); },
          { "toast(相机未标定)" },
          "预览矫正",
          true,
          0,
          Shown::Unchanged },
        { "a refused run, then a preview",
          [](CameraCalibrationTest &t) {
              // The refused run stores no Features, so the preview after it finds no calibration
              // and adds the second toast.
              t.calibration->setCalibrationError(3);
              t.run();
              t.preview();
          },
          { "toast(矫正失败,错误代码:3)", "toast(相机未标定)" },
          "预览矫正",
          true,
          0,
          Shown::Unchanged },
        { "a run whose picture never comes",
          [](CameraCalibrationTest &t) {
              // With the picture withheld, the page's own time limit ends the run, reported as
              // code -1.
              t.calibration->setSendPicture(false);
              t.run();
          },
          { "toast(矫正失败,错误代码:-1)" },
          "预览矫正",
          true,
          0,
          Shown::Unchanged },
        { "a corrected file of the wrong size",
          [](CameraCalibrationTest &t) {
              // The good file of the run is replaced by one of 767 bytes, one short of 768. The
              // record stays and the preview opens, but the view must be empty.
              t.run();
              QFile file(correctedFile());
              // An ASSERT inside a lambda leaves just the lambda; the failure is recorded and the
              // loop goes on to the checks of this row.
              ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
              file.write(QByteArray(ImageSize.width() * ImageSize.height() - 1, char(9)));
              file.close();
              t.preview();
              t.preview();
          },
          {},
          "退出预览",
          true,
          1,
          Shown::Empty },
        { "a project naming a file outside the output folder",
          [outside](CameraCalibrationTest &t) {
              // This file has the right length, 768 bytes, so its place is the one thing that can
              // keep it from being shown. A single preview click is enough, as there is no state
              // after a run to leave.
              QFile file(outside);
              ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
              file.write(QByteArray(ImageSize.width() * ImageSize.height(), char(9)));
              file.close();
              t.useCalibration(outside);
              t.preview();
          },
          {},
          "退出预览",
          true,
          1,
          Shown::Empty },
    };
    for (const CalibrationCase &row : cases) {
        SCOPED_TRACE(row.name);
        // The page keeps its own calibration record, so emptying the project's is not enough:
        // reshow makes the page take the empty one, or Features of the row before would remain.
        project().Calibration = XStruct::CalibrationConfig();
        reshow();
        // One responder at a time: the old one's hooks go before the new one's come.
        calibration.reset();
        // make_unique builds the new responder before the assignment would destroy the old one,
        // hence the reset first. A new one also forgets the error or the withheld picture set by
        // an earlier row.
        calibration = std::make_unique<emulator::CalibrationResponder>(*sensor, ImageSize);
        // A 4 x 4 picture cannot be mistaken for the 32 x 24 one, so its size alone tells whether
        // the view was left as it was.
        imagePage()->view()->setImage(QImage(4, 4, QImage::Format_Indexed8));
        QFile::remove(correctedFile());
        log.clear();

        row.steps(*this);

        EXPECT_EQ(toasts().join('|').toStdString(), row.toasts.join('|').toStdString());
        EXPECT_EQ(previewText().toStdString(), row.previewText);
        EXPECT_EQ(runEnabled(), row.runEnabled);
        const XStruct::CalibrationConfig stored = page->getCalibrationConfig();
        EXPECT_EQ(stored.Features.size(), row.features);
        EXPECT_EQ(stored.PixelToWorldEnable, row.features > 0);
        const QImage shown = shownImage();
        switch (row.shown) {
        case Shown::Unchanged:
            EXPECT_EQ(shown.size(), QSize(4, 4));
            break;
        case Shown::Unchecked:
            break;
        case Shown::Corrected: {
            ASSERT_EQ(shown.size(), ImageSize);
            const QImage expected = Utils::rawImageToQImage(emulator::CalibrationResponder::gradient(ImageSize),
                                                            ImageSize.height(), ImageSize.width(), 1.0);
            // Both pictures are brought to one format, so that a different format or colour table
            // does not count as a difference in the picture.
            EXPECT_EQ(shown.convertToFormat(QImage::Format_Grayscale8),
                      expected.convertToFormat(QImage::Format_Grayscale8));
            EXPECT_FALSE(child<QLabel>("label_result_preview")->text().isEmpty());
            break;
        }
        case Shown::Empty:
            EXPECT_TRUE(shown.isNull()) << shown.width();
            break;
        }
    }
    QFile::remove(outside);
}

TEST_F(CameraCalibrationTest, theDistortionSwitchesGateTheRunUntilTheBoardCheckPasses)
{
    auto *optical = child<QRadioButton>("radioButton_optical");
    auto *perspective = child<QRadioButton>("radioButton_perspective");
    optical->setChecked(true);
    perspective->setChecked(false);
    EXPECT_TRUE(runEnabled());
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so this step needs
    // the two radio buttons not to exclude each other.
    optical->setChecked(false);
    EXPECT_FALSE(runEnabled());
    perspective->setChecked(true);
    EXPECT_TRUE(runEnabled());
    perspective->setChecked(false);
    EXPECT_FALSE(runEnabled());

    // A passing board check enables it with both off; the sensor judges that record.
    auto *rows = child<QLineEdit>("lineEdit_calibration_length");
    rows->setText(QStringLiteral("50"));
    // setText does not emit editingFinished, which normally comes with Return or the loss of
    // focus, so the signal is raised by hand to start the board check.
    QMetaObject::invokeMethod(rows, "editingFinished", Qt::DirectConnection);
    EXPECT_TRUE(runEnabled());
    run();
    ASSERT_EQ(calibration->calibrationRequests().size(), 1);
    const QJsonObject sent = calibration->calibrationRequests().at(0);
    EXPECT_EQ(sent.value("Length").toInt(), 50);
    EXPECT_FALSE(sent.value("Optical").toBool());
    EXPECT_FALSE(sent.value("Perspective").toBool());
}

TEST_F(CameraCalibrationTest, closingTheWorkspaceDuringARunReturnsAtOnce)
{
    // Neither the sensor's picture nor any bound would end the run soon.
    calibration->setSendPicture(false);
    page->setCalibrationTimeoutsForTesting(600000, 600000);
    // The timer fires in the event loop that runs inside run(), so the workspace is deleted while
    // the click handler is still on the stack.
    QTimer::singleShot(300, [this] {
        delete workspace;
        workspace = nullptr;
    });
    QElapsedTimer clock;
    clock.start();
    run();
    // A null workspace proves that the timer fired during the run. From here on the test uses the
    // clock and the responder, and nothing of the page.
    EXPECT_EQ(workspace, nullptr);
    // Five seconds is generous next to the 300 ms of the timer, yet far below the ten-minute
    // limits set above.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(calibration->calibrationRequests().size(), 1);
}

} // namespace
} // namespace kavrin::test
