// The colour recognition page on a real tool edit host: its colour range and reference colour trained on the
// template picture, loading and committing its values, and its test requests to the emulated sensor.
#include "support/toolpage/pagehostfixture.h"

#include "platform/ztcolor_identification/color_identification.h"
#include "toolpages/colorrecognition.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QScrollArea>
#include <QSignalSpy>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>

namespace kavrin::test {

namespace ci = zt_tools::color_identification;

namespace {

const int ColourType = int(XEnum::ToolType::ColorRecognition);
// One YUYV pixel pair of a saturated orange-red, repeated over the whole picture.
const std::array<uchar, 4> Pair { 81, 90, 81, 240 };

// Two neighbouring pixels share four bytes, so the buffer takes two bytes per pixel: 320 x 240
// gives 153600. Rows are not padded. With an odd width such as 321 a row is 642 bytes, so the
// pairs run on across the row ends.
QByteArray uniformYuyv(int width, int height)
{
    QByteArray raw(width * height * 2, char(0));
    // The bound keeps the four-byte copy inside the buffer; a remainder shorter than one pair
    // would stay zero.
    for (int i = 0; i + 3 < raw.size(); i += 4)
        std::copy(Pair.begin(), Pair.end(), raw.begin() + i);
    return raw;
}

} // namespace

// Puts a picture of one colour into the project, opens the colour page on a new or a stored tool,
// and reads the page back through its child widgets. Because the picture is uniform, what the page
// should train can be computed independently with OpenCV and the identification library. The three
// range helpers share one order of six values, low then high for H, S and V, so their vectors can
// be compared directly.
class ColorRecognitionTest : public PageHostTest
{
protected:
    // Device size and picture bytes are set as a matching pair; a test that changes one has to
    // change the other, or the length no longer fits the size.
    void SetUp() override
    {
        PageHostTest::SetUp();
        setDevice(pictureSize.width(), pictureSize.height());
        setTemplateRaw(uniformYuyv(pictureSize.width(), pictureSize.height()));
    }

    // Starts from the present device info, so fields other than these three keep their values.
    // Three channels go with a YUYV picture of two bytes per pixel.
    void setDevice(int width, int height)
    {
        DeviceInfo info = side->config->deviceInfo();
        info.channels = 3;
        info.img_width = width;
        info.img_height = height;
        side->config->setDeviceInfo(info);
    }

    // The colour page trains on the last template's picture.
    void setTemplateRaw(const QByteArray &raw)
    {
        // The picture is stored as Base64 text. At least one template with one element has to
        // exist in the project.
        side->config->currentProjectConfig().TemplateList.last().ElementList[0].SrcRawData
            = QString::fromLatin1(raw.toBase64());
    }

    static XStruct::RoiData colourRoi() { return toolRoi(QStringLiteral("ColorRecognition")); }

    // Opens the page on a record that has just its type filled in, so everything else shows the
    // record defaults. The ROIs are set after the page is open, replacing whatever it opened with.
    ColorRecognition *openNew()
    {
        XStruct::ToolData fresh;
        fresh.Type = ColourType;
        host->updateWindows(ColourType, fresh);
        imagePage.setRois({ colourRoi() });
        return static_cast<ColorRecognition *>(host->toolPage(ColourType));
    }

    // The record is taken by value and its Uuid, Type and ROIs are overwritten here, so a caller's
    // own values for these have no effect. Borrowing the Uuid of tool-22 makes a later commit land
    // on a tool that is already in the project.
    ColorRecognition *openRecord(XStruct::ToolData record)
    {
        const XStruct::ToolData *stored = workingTool("tool-22");
        record.Uuid = stored->Uuid;
        record.Type = ColourType;
        record.RoiDataList = { colourRoi() };
        host->updateWindows(ColourType, record);
        imagePage.setRois(record.RoiDataList);
        return static_cast<ColorRecognition *>(host->toolPage(ColourType));
    }

    // What the library trains on the picture inside the tool ROI, as the sliders should show it.
    static std::vector<int> expectedRange(ci::Sensitivity sensitivity)
    {
        cv::Mat yuyv(240, 320, CV_8UC2);
        // Even columns take bytes 0 and 1 of the pair (81, 90), odd columns bytes 2 and 3 (81,
        // 240). Column 5, for instance, gives 5 % 2 = 1 and so starts at index 2. This is the same
        // layout that uniformYuyv writes.
        for (int x = 0; x < 320; ++x)
            yuyv.col(x).setTo(cv::Scalar(Pair[size_t(x % 2) * 2], Pair[size_t(x % 2) * 2 + 1]));
        cv::Mat bgr;
        cv::cvtColor(yuyv, bgr, cv::COLOR_YUV2BGR_YUY2);
        ci::TrainParams params;
        params.SetSensitivity(sensitivity);
        const kbase::Roi roi(kbase::RoiType::RotatedRect, kbase::rotatedRectParams({ 30, 20 }, { 40, 20 }, 0.0));
        // Training writes the range it found back into the params, so the sensitivity has to be
        // set before this call and the range read after it. EXPECT is used because ASSERT returns
        // without a value and would not compile in a function that returns a vector.
        EXPECT_EQ(ci::ColorIdentificationTrain(kbase::XImage(bgr, cv::Mat::eye(3, 3, CV_64F), 0), params, roi),
                  ci::SUCCESS);
        ci::HSVRange r;
        params.GetHSVRange(r);
        return { r.hLow, r.hHigh, r.sLow, r.sHigh, r.vLow, r.vHigh };
    }

    // The named widget is just the container; the slider is looked up among its descendants, and
    // the result is null if there is none.
    DoubleSlider *slider(ColorRecognition *page, const char *container)
    {
        return child<QWidget>(page, container)->findChild<DoubleSlider *>();
    }
    std::vector<int> sliderRange(ColorRecognition *page)
    {
        std::vector<int> values;
        for (const char *name : { "widget_doubleslider_h", "widget_doubleslider_s", "widget_doubleslider_v" }) {
            values.push_back(slider(page, name)->minValue());
            values.push_back(slider(page, name)->maxValue());
        }
        return values;
    }
    // Reads six values without a bounds check, in the order sliderRange returns them. Setting
    // values in code does not stand for a finished drag; a test that needs one emits
    // signalValueFinished itself.
    void setSliderRange(ColorRecognition *page, const std::vector<int> &values)
    {
        int i = 0;
        for (const char *name : { "widget_doubleslider_h", "widget_doubleslider_s", "widget_doubleslider_v" }) {
            slider(page, name)->setMinValue(values[size_t(i++)]);
            slider(page, name)->setMaxValue(values[size_t(i++)]);
        }
    }
    std::vector<int> editors(ColorRecognition *page)
    {
        return { child<EditableNumberWidget>(page, "widget_value_h")->value(),
                 child<EditableNumberWidget>(page, "widget_value_s")->value(),
                 child<EditableNumberWidget>(page, "widget_value_v")->value() };
    }
    QString swatch(ColorRecognition *page, const char *name) { return child<QLabel>(page, name)->styleSheet(); }
    // Entries 0, 1 and 2 are the high, middle and low presets and 3 is custom.
    QComboBox *sensitivity(ColorRecognition *page) { return child<QComboBox>(page, "comboBox_color_sensitivity"); }
};

// Walks the range sub-page from opening, through the presets and the custom range, to the request
// that carries the result.
TEST_F(ColorRecognitionTest, rangeSubPageTrainsWithTheChosenSensitivity)
{
    ColorRecognition *page = openNew();
    child<QPushButton>(page, "pushButton_color_range")->click();
    EXPECT_TRUE(child<QScrollArea>(page, "scrollArea")->isHidden());
    EXPECT_FALSE(child<QScrollArea>(page, "scrollArea_colorrange_setting")->isHidden());
    // Nothing has been chosen yet: a new record's default sensitivity shows as the low preset, and
    // opening the sub-page is enough to train with it.
    EXPECT_EQ(sliderRange(page), expectedRange(ci::Low));
    EXPECT_TRUE(imagePage.calls.contains("colorPicking(1)"));

    struct Case
    {
        int index;
        ci::Sensitivity sensitivity;
    };
    // The page starts on index 2, so the order 0, 1, 2 makes each step a real change. QComboBox
    // emits no currentIndexChanged when the index stays the same, so starting with 2 would test
    // nothing.
    for (const Case &c : { Case { 0, ci::High }, Case { 1, ci::Middle }, Case { 2, ci::Low } }) {
        sensitivity(page)->setCurrentIndex(c.index);
        EXPECT_EQ(sliderRange(page), expectedRange(c.sensitivity)) << c.index;
        EXPECT_FALSE(slider(page, "widget_doubleslider_h")->isEnabled()) << c.index;
    }
    EXPECT_NE(swatch(page, "label_color_sensitivity_pix"), "background-color:rgb(255, 255, 255);");

    // Custom: the sliders are the user's, and a finished drag trains with them.
    sensitivity(page)->setCurrentIndex(3);
    EXPECT_TRUE(slider(page, "widget_doubleslider_h")->isEnabled());
    setSliderRange(page, { 30, 40, 50, 60, 70, 80 });
    // The signal comes from the S slider alone, yet all six values must survive, so the training
    // has to take up the H and V sliders as well.
    Q_EMIT slider(page, "widget_doubleslider_s")->signalValueFinished(50, 60);
    EXPECT_EQ(sliderRange(page), std::vector<int>({ 30, 40, 50, 60, 70, 80 }));

    // The spy has to exist before the click, since it records just what is emitted after its
    // creation.
    QSignalSpy buttons(page, &ToolWidget::signalButtonsVisible);
    child<QPushButton>(page, "pushButton_areaSet_confirm")->click();
    EXPECT_FALSE(child<QScrollArea>(page, "scrollArea")->isHidden());
    ASSERT_EQ(buttons.count(), 1);
    EXPECT_TRUE(buttons.first().at(0).toBool());
    page->onceTestHandler();
    const QJsonObject tool = sentTool(waitFor("AlgorColorRecognition").last());
    // The custom choice travels as its combo index, next to the slider values.
    EXPECT_EQ(tool.value("Sensitivity").toInt(), 3);
    EXPECT_EQ(tool.value("SLow").toInt(), 50);
    EXPECT_EQ(tool.value("VHigh").toInt(), 80);
}

// Follows the reference colour from the picture's mean to a typed value, checking the editors and
// the swatch at both stages.
TEST_F(ColorRecognitionTest, referenceColourFromThePictureOrAsTyped)
{
    ColorRecognition *page = openNew();
    child<QPushButton>(page, "pushButton_reference_color")->click();
    ci::hsv mean;
    int r = 0, g = 0, b = 0;
    {
        // The mean colour of the uniform picture.
        cv::Mat bgr;
        // This matrix wraps the constant's bytes without copying them. The const_cast holds
        // because cvtColor merely reads its source.
        cv::Mat yuyv(1, 2, CV_8UC2, const_cast<uchar *>(Pair.data()));
        cv::cvtColor(yuyv, bgr, cv::COLOR_YUV2BGR_YUY2);
        cv::Mat hsvPixel;
        // One pixel is enough: both have the same luma and share their chroma, so they convert to
        // the same colour.
        cv::cvtColor(bgr.colRange(0, 1), hsvPixel, cv::COLOR_BGR2HSV);
        const cv::Vec3b h = hsvPixel.at<cv::Vec3b>(0, 0);
        const cv::Vec3b c = bgr.at<cv::Vec3b>(0, 0);
        mean = { h[0], h[1], h[2] };
        // OpenCV stores the channels as blue, green, red, so red is at index 2.
        r = c[2];
        g = c[1];
        b = c[0];
    }
    EXPECT_EQ(editors(page), std::vector<int>({ mean.h, mean.s, mean.v }));
    // While the template picture supplies the reference, the editors just display it and cannot be
    // typed in.
    EXPECT_FALSE(child<EditableNumberWidget>(page, "widget_value_h")->isEnabled());
    EXPECT_EQ(swatch(page, "label_reference_color_pix"),
              QStringLiteral("background-color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b));

    // Off: the editors come back with their values; a finished edit makes the typed colour the reference.
    child<QPushButton>(page, "pushButton_use_templateimg")->click();
    EXPECT_TRUE(child<EditableNumberWidget>(page, "widget_value_h")->isEnabled());
    EXPECT_EQ(editors(page), std::vector<int>({ mean.h, mean.s, mean.v }));
    // OpenCV halves the hue to fit a byte, so 60 means 120 degrees. With full saturation and value
    // that is pure green, the rgb(0, 255, 0) expected in the swatch.
    child<EditableNumberWidget>(page, "widget_value_h")->setValue(60);
    child<EditableNumberWidget>(page, "widget_value_s")->setValue(255);
    child<EditableNumberWidget>(page, "widget_value_v")->setValue(255);
    // Emitted after all three values are in place: the one signal from V has to make the page read
    // H and S too.
    Q_EMIT child<EditableNumberWidget>(page, "widget_value_v")->signalValueFinished(255);
    EXPECT_EQ(swatch(page, "label_reference_color_pix"), "background-color: rgb(0, 255, 0);");
    EXPECT_EQ(editors(page), std::vector<int>({ 60, 255, 255 }));
}

// Each case opens both sub-pages with input that cannot be trained on and expects sliders, editors
// and swatches to stay as they were.
TEST_F(ColorRecognitionTest, unusablePicturesAndRoisTrainNothing)
{
    struct Case
    {
        const char *name;
        QByteArray raw;
        int width;
        XStruct::RoiDataList rois;
    };
    XStruct::RoiData circle = colourRoi();
    circle.shape = int(XEnum::RoiShape::Circle);
    circle.shapeParams = { 30, 20, 10, 0, 0, 0, 0, 0, 0, 0 };
    XStruct::RoiData search = colourRoi();
    search.isSearchArea = true;
    XStruct::RoiData exclude = colourRoi();
    exclude.isExclude = true;
    // Each row spoils one thing. The short picture lacks a single byte, 153599 instead of 153600.
    // The odd-width picture has the full 321 * 240 * 2 bytes, so its length gives no reason to
    // reject it and the width alone must.
    const Case cases[] = {
        { "short picture", uniformYuyv(320, 240).left(320 * 240 * 2 - 1), 320, { colourRoi() } },
        { "odd width", uniformYuyv(321, 240), 321, { colourRoi() } },
        { "no picture", QByteArray(), 320, { colourRoi() } },
        { "a circle tool ROI", uniformYuyv(320, 240), 320, { circle } },
        { "only search and exclude areas", uniformYuyv(320, 240), 320, { search, exclude } },
        { "no ROI", uniformYuyv(320, 240), 320, {} },
    };
    // Six different values, so an overwritten or swapped end shows up. The page is on a preset
    // here, so a training that did run would replace them.
    const std::vector<int> before { 1, 2, 3, 4, 5, 6 };
    for (const Case &c : cases) {
        // Device size and picture are both set again for each case, before the page opens, so
        // nothing of the previous case remains.
        setDevice(c.width, 240);
        setTemplateRaw(c.raw);
        ColorRecognition *page = openNew();
        imagePage.setRois(c.rois);
        setSliderRange(page, before);
        // Swatches and editors are noted before the first click, because opening a sub-page is
        // what would trigger the training.
        const QString rangeSwatch = swatch(page, "label_color_sensitivity_pix");
        const QString referenceSwatch = swatch(page, "label_reference_color_pix");
        const std::vector<int> typed = editors(page);
        child<QPushButton>(page, "pushButton_color_range")->click();
        EXPECT_EQ(sliderRange(page), before) << c.name;
        EXPECT_EQ(swatch(page, "label_color_sensitivity_pix"), rangeSwatch) << c.name;
        // Leaves the range sub-page before the reference one is opened from the main page.
        child<QPushButton>(page, "pushButton_areaSet_confirm")->click();
        child<QPushButton>(page, "pushButton_reference_color")->click();
        EXPECT_EQ(editors(page), typed) << c.name;
        EXPECT_EQ(swatch(page, "label_reference_color_pix"), referenceSwatch) << c.name;
        child<QPushButton>(page, "pushButton_referance_color_setting_comfirm")->click();
    }
}

// A stored custom range and typed reference colour must survive loading, a ROI change and the
// commit, without being replaced by values trained on the picture.
TEST_F(ColorRecognitionTest, loadingKeepsTheRecordAndARoiEditKeepsTypedValues)
{
    XStruct::ToolData record;
    record.Sensitivity = 3;
    record.HLow = 10;
    record.HHigh = 20;
    record.SLow = 30;
    record.SHigh = 40;
    record.VLow = 50;
    record.VHigh = 60;
    // With this off the reference is the typed H, S and V rather than the picture's mean.
    record.UseMainImage = false;
    record.H = 100;
    record.S = 253;
    record.V = 253;
    record.Similarity = 70;
    ColorRecognition *page = openRecord(record);
    const std::vector<int> stored { 10, 20, 30, 40, 50, 60 };
    EXPECT_EQ(sensitivity(page)->currentIndex(), 3);
    EXPECT_TRUE(slider(page, "widget_doubleslider_h")->isEnabled());
    EXPECT_EQ(sliderRange(page), stored);
    EXPECT_EQ(editors(page), std::vector<int>({ 100, 253, 253 }));

    // Stands in for the user moving a ROI. With custom sensitivity and a typed reference there is
    // nothing to take from the picture, so sliders and editors must not move.
    page->slotRoiDataChanged();
    EXPECT_EQ(sliderRange(page), stored);
    EXPECT_EQ(editors(page), std::vector<int>({ 100, 253, 253 }));
    EXPECT_NE(swatch(page, "label_reference_color_pix"), "background-color:rgb(255, 255, 255);");

    page->confirm();
    // Looked up again after the commit, so the checks read the project's record and not the local
    // one.
    const XStruct::ToolData *committed = workingTool(page->tool_uuid);
    ASSERT_NE(committed, nullptr);
    EXPECT_EQ(std::vector<int>({ committed->H, committed->S, committed->V }), std::vector<int>({ 100, 253, 253 }));
    EXPECT_EQ(committed->HLow, 10);
    EXPECT_EQ(committed->Sensitivity, 3);
    EXPECT_FALSE(committed->UseMainImage);
    EXPECT_EQ(committed->Type, ColourType);
    // Shows that the call was made, not at which step.
    EXPECT_TRUE(imagePage.calls.contains("refRgb(-1,-1,-1)"));

    // The record default sensitivity (80) shows "低".
    record.Sensitivity = 80;
    page = openRecord(record);
    EXPECT_EQ(sensitivity(page)->currentIndex(), 2);
    EXPECT_FALSE(slider(page, "widget_doubleslider_h")->isEnabled());
}

// Covers which request each handler sends, the offline guard during a cycle, the score colour and
// the locked sub-pages.
TEST_F(ColorRecognitionTest, requestsScoresAndTheCycleGuard)
{
    XStruct::ToolData record;
    record.Similarity = 70;
    ColorRecognition *page = openRecord(record);
    // A live re-test still pending from loading would add a request and upset the count of two, so
    // the timer is stopped before the received list is cleared.
    page->stopLiveTestTimer();
    side->sensor.clearReceived();

    page->onceTestHandler();
    page->cycleTestHandler();
    QList<QJsonObject> sent = waitFor("AlgorColorRecognition", 2);
    ASSERT_EQ(sent.size(), 2);
    // Single and cycle tests share one order here and differ in TestMethods, 0 and 1. The fallback
    // of -1 keeps a missing field from passing as 0.
    EXPECT_EQ(sent[0].value("TestMethods").toInt(-1), 0);
    EXPECT_EQ(sent[1].value("TestMethods").toInt(-1), 1);
    for (const QJsonObject &request : sent) {
        const QJsonObject tool = sentTool(request);
        EXPECT_EQ(tool.value("Type").toInt(), ColourType);
        EXPECT_EQ(tool.value("Level").toInt(), 1);
    }

    // In offline mode the repeat during a running cycle only updates the record; the cycle stays on the sensor.
    page->offline_test_mode = true;
    side->config->setIsCycleRunning(true);
    side->sensor.clearReceived();
    child<EditableNumberWidget>(page, "widget_algorithm_timeout")->setValue(4321);
    page->updateOnceTestHandler();
    EXPECT_EQ(workingTool(page->tool_uuid)->Timeout, 4321);
    // The cycle request also serves as a marker. Had the update before it sent something under
    // this order, that request would be first in the list and TestMethods would not be 1.
    page->cycleTestHandler();
    sent = waitFor("AlgorColorRecognition");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("TestMethods").toInt(-1), 1);
    EXPECT_EQ(side->sensor.receivedWithOrder("AlgorOfflineOnceTestRun").size(), 0);
    side->config->setIsCycleRunning(false);
    page->offline_test_mode = false;

    // A score at the similarity threshold is green, below it red.
    auto *score = child<QLabel>(page, "label_score");
    // The threshold is the record's Similarity of 70, and it is inclusive: 70 passes and 69 fails.
    page->showJudgeResult(70);
    EXPECT_EQ(score->styleSheet(), "QLabel{color:#00ff00;}");
    EXPECT_EQ(score->text(), "70");
    page->showJudgeResult(69);
    EXPECT_EQ(score->styleSheet(), "QLabel{color:#ff0000;}");

    // While the sensor runs, the sub-pages stay shut and say why.
    side->config->setRunningState(int(XEnum::RunState::Cycle));
    QSignalSpy toasts(page, &ToolWidget::signalToast);
    child<QPushButton>(page, "pushButton_color_range")->click();
    child<QPushButton>(page, "pushButton_reference_color")->click();
    EXPECT_FALSE(child<QScrollArea>(page, "scrollArea")->isHidden());
    // Stops the test on a wrong count, because the two entries are read by index next. Each
    // refused click gives one toast, in click order.
    ASSERT_EQ(toasts.count(), 2);
    EXPECT_EQ(toasts.at(0).at(0).value<ToastText>().text(), "需要停止运行才能设置颜色范围。");
    EXPECT_EQ(toasts.at(1).at(0).value<ToastText>().text(), "需要停止运行才能设置参考色。");
    side->config->setRunningState(int(XEnum::RunState::Stop));
}

} // namespace kavrin::test
