// A blob classification tool chosen on the setting wizard's template step of the program, over the emulated sensor:
// the grey level picked on the template shows the extracted blobs, and the area the sensor returns is judged.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/xenum.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/blobclassification.h"
#include "toolpages/blobextractioneditor.h"
#include "widgets/doubleslider.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

namespace kavrin::test {
namespace {

class ProgramBlobClassificationTest : public WizardStepTest
{
};

TEST_F(ProgramBlobClassificationTest, aPickedTemplateShowsItsBlobsAndTheReturnedAreaIsJudged)
{
    // Inside the new tool's relative range 80..120, outside it afterwards.
    responder->setTestOriginResult(QJsonObject {
        { "ResultList", QJsonArray { QJsonObject { { "RenderInfo", QJsonObject { { "Area", 99.5 } } } } } } });
    openTemplateStep();
    if (HasFatalFailure())
        return;

    // "灰度面积" chosen among the classification tools and edited: a new tool opens on its blob-area editor.
    const int type = int(XEnum::ToolType::BlobClassification);
    auto *combo = wizard->templatePage()->findChild<QComboBox *>("comboBox_classtify");
    ASSERT_NE(combo, nullptr);
    const int index = combo->findData(type);
    ASSERT_GE(index, 0);
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
    auto *edit = wizard->templatePage()->findChild<QPushButton *>("pb_classtify_edit");
    ASSERT_TRUE(edit->isEnabled()) << edit->toolTip().toStdString();
    edit->click();
    ToolEditPage *host = wizard->toolPage()->toolEditor();
    auto *page = dynamic_cast<BlobClassification *>(host->toolPage(type));
    ASSERT_NE(page, nullptr);
    BlobExtractionEditor *editor = page->editor();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isOpen(); }, 5000)) << boxes.join('|').toStdString();
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);

    // The user picks the grey level at the middle of the default tool ROI, where the view shows the template.
    const cv::Mat grey = view->templatePreviews().templateImageMat(true, false);
    ASSERT_FALSE(grey.empty());
    const int level = grey.at<uchar>(grey.rows / 2, grey.cols / 2);
    page->findChild<QPushButton *>("pushButton_pick_color_add")->click();
    ASSERT_TRUE(view->isColorPickEnabled());
    Q_EMIT view->signalColorPicked(qRgb(level, level, level), true);
    EXPECT_LE(editor->greySlider()->minValue(), level);
    EXPECT_GE(editor->greySlider()->maxValue(), level);
    EXPECT_GT(view->paintItemStore().edit().value("templ-blob-points").points.size(), 0u);

    // Confirmed, the tool is tested with its extraction and the returned area shows in green.
    sensor->clearReceived();
    page->findChild<QPushButton *>("pushButton_blob_area_edit_confirm")->click();
    EXPECT_FALSE(editor->isOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateSourceOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    EXPECT_EQ(page->current_tool_data.GrayLow, editor->greySlider()->minValue());
    auto *area = page->findChild<QLabel *>("label_relativeArea");
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->text() == "99.5"; }, 5000)) << area->text().toStdString();
    EXPECT_EQ(area->styleSheet(), "QLabel{color:#00ff00;}");

    // A second test whose area falls on the range's end shows red.
    responder->setTestOriginResult(QJsonObject {
        { "ResultList", QJsonArray { QJsonObject { { "RenderInfo", QJsonObject { { "Area", 120 } } } } } } });
    page->onceTestHandler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->text() == "120"; }, 5000)) << area->text().toStdString();
    EXPECT_EQ(area->styleSheet(), "QLabel{color:#ff0000;}");
}

} // namespace
} // namespace kavrin::test
