// A blob locate tool added on the setting wizard's tool step of the program, over the emulated sensor: the blobs
// extracted while the user edits show as green points, the confirmed extraction is tested and the result shown.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/shapefindblob.h"
#include "widgets/doubleslider.h"

#include <QLabel>
#include <QPushButton>

namespace kavrin::test {
namespace {

class ProgramBlobLocateStepTest : public WizardStepTest
{
protected:
    // The image page's status line (the page names it "Label_FormImage" for the style sheet).
    QString statusLine() const
    {
        const QLabel *line = inWorkspace<QLabel>("Label_FormImage");
        return line ? line->text() : QString();
    }
};

TEST_F(ProgramBlobLocateStepTest, aBlobLocateToolShowsItsBlobsAsGreenPointsThenTestsTheExtractionAndShowsTheResult)
{
    const int locate = int(XEnum::ToolType::ShapeFindBlob);
    responder->setTestResultFields(QJsonObject { { "AlgorAllCost", 4321 } });

    // "添加工具" with the blob locate tool: a new tool opens in its extraction editor.
    ToolSettingPage *tools = addToolOnTheToolStep(locate);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<ShapeFindBlob *>(tools->toolEditor()->toolPage(locate));
    ASSERT_NE(page, nullptr);
    BlobExtractionEditor *editor = page->editor();
    ASSERT_TRUE(editor->isOpen());
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);

    // The user picks the grey level at the middle of the tool ROI: its blobs show as green points.
    const cv::Mat grey = view->templatePreviews().templateImageMat(true, false);
    ASSERT_FALSE(grey.empty());
    const int level = grey.at<uchar>(grey.rows / 2, grey.cols / 2);
    page->findChild<QPushButton *>("pushButton_pick_color_add")->click();
    ASSERT_TRUE(view->isColorPickEnabled());
    Q_EMIT view->signalColorPicked(qRgb(level, level, level), true);
    EXPECT_LE(editor->greySlider()->minValue(), level);
    EXPECT_GE(editor->greySlider()->maxValue(), level);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->paintItemStore().edit().value("templ-blob-points").points.size() > 0; }, 2000));
    EXPECT_EQ(view->paintItemStore().edit().value("templ-blob-points").pen.color(), QColor(0, 255, 51));

    // Confirmed, the extraction goes to the sensor with the tool's single test (blob locate's own order, without
    // TestMethods), and the algorithm time of the pushed result shows in the image page's status line.
    sensor->clearReceived();
    page->findChild<QPushButton *>("pushButton_blob_area_edit_confirm")->click();
    EXPECT_FALSE(editor->isOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateSourceOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    const QJsonObject request = sensor->receivedWithOrder("AlgorTemplateSourceOnce").first();
    EXPECT_FALSE(request.contains("TestMethods"));
    EXPECT_EQ(request.value("ToolUuid").toString(), page->tool_uuid);
    EXPECT_EQ(page->current_tool_data.GrayLow, editor->greySlider()->minValue());
    EXPECT_TRUE(QTest::qWaitFor([&] { return statusLine().contains(QStringLiteral("4321 ms")); }, 5000))
        << statusLine().toStdString();
}

} // namespace
} // namespace kavrin::test
