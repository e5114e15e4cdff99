// Gallery: the multi-class page with its sample library and its detection-area editor beside a real image view, and
// the sample entry dialog with a refused input, with the program's style sheet, in every language and two screens.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"

#include "model/configdata.h"
#include "results/resultsresources.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "toolpages/charsamples.h"
#include "toolpages/multiclassification.h"
#include "toolpages/ocraddsample.h"
#include "toolpages/toolpages.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgproc.hpp>

using namespace kavrin::test;

namespace {

// A digit drawn white on black, as the sensor crops it.
cv::Mat digit(int value)
{
    // Each picture is 40 rows by 28 columns whatever the digit, so table and dialog get crops of
    // one size. The point (4, 32) is the bottom left corner of the text, not its top.
    cv::Mat picture(40, 28, CV_8UC1, cv::Scalar(20));
    cv::putText(picture, std::to_string(value), cv::Point(4, 32), cv::FONT_HERSHEY_SIMPLEX, 1.1, cv::Scalar(230), 2);
    return picture;
}

XStruct::RoiData rect(double x, double y, double width, double height, bool multiCls)
{
    XStruct::RoiData roi;
    roi.algType = QStringLiteral("MultiClassification");
    roi.shape = int(XEnum::RoiShape::RotatedRect);
    // Only the first four parameters are used here: the top left corner, then width and height.
    // The rest stay zero.
    roi.shapeParams = { x, y, width, height, 0, 0, 0, 0, 0, 0 };
    roi.isMultiClsRoi = multiCls;
    return roi;
}

} // namespace

TEST(MultiClassGallery, rendersTheSampleLibraryTheAreaEditorAndTheDialog)
{
    QTemporaryDir fallback;
    // Without the variable the pictures go to the temporary directory, which is deleted when
    // `fallback` leaves scope at the end of the test.
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // The provider answers a modal request with 1 in place of a user, so a click that asks
    // something does not stop the run.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    // The program has the image page register these pictures (delete all, add samples); the gallery has none.
    initResultsResources();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = 640;
    info.img_height = 480;
    info.channels = 1;
    config->setDeviceInfo(info);
    std::vector<CharROI> samples;
    // Eleven samples over six labels: "1" comes five times, "2" twice and 3, 4, 7 and 9 once, so
    // the table shows rows of unequal length.
    for (int value : { 1, 2, 1, 3, 7, 1, 2, 9, 1, 1, 4 })
        samples.push_back(CharROI { digit(value), std::to_string(value) });
    const int type = int(XEnum::ToolType::MultiClassification);

    for (const char *language : { "zh", "en", "jp" }) {
        // The translation goes in before the widgets of this round are built, because they take
        // their texts from it.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("multiclass/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
            GalleryWindow gallery(config, size, QSize(640, 480));
            ASSERT_TRUE(gallery.exposed());
            XStruct::ToolData tool;
            tool.Uuid = QStringLiteral("multi-1");
            tool.Type = type;
            // The tags show in the picture whether a label draws the name as rich text or letter
            // by letter.
            tool.Name = QStringLiteral("<b>Multi</b>");
            tool.ResigteredSamples = samplesToJson(samples);
            // The detection area spans 160 to 480 across and 120 to 360 down; both regions, 200 to
            // 260 and 300 to 360 across, lie inside it.
            tool.RoiDataList
                = { rect(160, 120, 320, 240, false), rect(200, 160, 60, 80, true), rect(300, 160, 60, 80, true) };
            gallery.host->updateWindows(type, tool);
            gallery.imagePage.setRois(tool.RoiDataList);
            // The cast is unchecked and relies on the creator registered for this type; the
            // assertion below only catches a page that is absent.
            auto *page = static_cast<MultiClassification *>(gallery.host->toolPage(type));
            ASSERT_NE(page, nullptr);
            runQueuedWork();
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(QStringLiteral("settings") + suffix)));

            page->findChild<QPushButton *>("pushButton_sampleEdit")->click();
            runQueuedWork();
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(QStringLiteral("samples") + suffix)));
            page->findChild<QPushButton *>("pushButton_closeSample")->click();

            page->findChild<QPushButton *>("pushButton_areaEdit")->click();
            runQueuedWork();
            EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(QStringLiteral("area") + suffix)));
            page->findChild<QPushButton *>("pushButton_editConfirm")->click();

            // Declared after `gallery`, the dialog is destroyed first and leaves its parent's
            // child list, so the window does not delete it a second time.
            OcrAddSample dialog(&gallery.window);
            dialog.setTitleText(QCoreApplication::translate("MultiClassification", "输入新增标签进行训练"));
            // The mode comes before setSamples, which builds the rows that are to have the integer
            // validator.
            dialog.setInputMode(1);
            dialog.setCharRois(samples);
            dialog.setSamples({ CharROI { digit(5), {} }, CharROI { digit(6), {} }, CharROI { digit(8), {} } });
            QList<QLineEdit *> rows = dialog.findChildren<QLineEdit *>("lineEditObjectName");
            ASSERT_EQ(rows.size(), 3);
            rows.at(0)->setText("5");
            Q_EMIT rows.at(0)->editingFinished();
            // setText does not go through a validator, so "#" reaches the dialog's own check,
            // which refuses it. The signal is emitted by hand because setText does not send
            // editingFinished.
            rows.at(1)->setText("#");
            Q_EMIT rows.at(1)->editingFinished();
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            runQueuedWork();
            EXPECT_TRUE(saveReadableGrab(&dialog, QDir(folder).filePath(QStringLiteral("dialog") + suffix)));
            dialog.hide();
        }
    }
    // Style sheet, answer provider and page creators belong to the whole process, so they are put
    // back for the tests that run after this one.
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    // keys() returns a list of its own, so registering inside the loop does not disturb the
    // iteration.
    for (int registered : ToolPageFactory::creators().keys())
        ToolPageFactory::registerPage(registered, {});
}
