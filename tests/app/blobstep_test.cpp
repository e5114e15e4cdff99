// A blob presence tool added on the setting wizard's tool step of the program, over the emulated sensor: grey levels
// picked on the template show the extracted pixels, the confirmed extraction is tested and the result shown.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/blobhasornot.h"
#include "widgets/doubleslider.h"

#include <QLabel>
#include <QPushButton>

namespace kavrin::test {
namespace {

class ProgramBlobStepTest : public WizardStepTest
{
};

TEST_F(ProgramBlobStepTest, aBlobPresenceToolShowsPickedPixelsThenTestsItsExtractionAndShowsTheResult)
{
    const int presence = int(XEnum::ToolType::BlobHasOrNot);
    responder->setTestResultFields(QJsonObject { { "AlgorCost", 123456 } });

    // "添加工具" with the blob presence tool: a new tool opens in its extraction editor.
    ToolSettingPage *tools = addToolOnTheToolStep(presence);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<BlobHasOrNot *>(tools->toolEditor()->toolPage(presence));
    ASSERT_NE(page, nullptr);
    BlobExtractionEditor *editor = page->editor();
    ASSERT_TRUE(editor->isOpen());
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);

    // The user picks the grey level at the middle of the tool ROI, where the view shows the template.
    const cv::Mat grey = view->templatePreviews().templateImageMat(true, false);
    ASSERT_FALSE(grey.empty());
    const int level = grey.at<uchar>(grey.rows / 2, grey.cols / 2);
    page->findChild<QPushButton *>("pushButton_pick_color_add")->click();
    ASSERT_TRUE(view->isColorPickEnabled());
    Q_EMIT view->signalColorPicked(qRgb(level, level, level), true);
    EXPECT_LE(editor->greySlider()->minValue(), level);
    EXPECT_GE(editor->greySlider()->maxValue(), level);
    EXPECT_TRUE(editor->lastPreviewExtracted());
    EXPECT_GT(view->paintItemStore().edit().value("templ-blob-points").points.size(), 0u);

    // Confirmed, the extraction goes to the sensor with the tool's test, and the pushed result shows.
    sensor->clearReceived();
    page->findChild<QPushButton *>("pushButton_blob_area_edit_confirm")->click();
    EXPECT_FALSE(editor->isOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorBlobFormat").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject request = sensor->receivedWithOrder("AlgorBlobFormat").first();
    EXPECT_EQ(request.value("TestMethods").toInt(), 0);
    EXPECT_EQ(page->current_tool_data.GrayLow, editor->greySlider()->minValue());
    auto *cost = page->findChild<QLabel *>("lb_algorCost");
    ASSERT_NE(cost, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cost->text() == "123456 ms"; }, 5000)) << cost->text().toStdString();
}

} // namespace
} // namespace kavrin::test
