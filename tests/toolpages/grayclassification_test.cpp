// The grey classification page on a real tool edit host and image view: the mask preview, its default ROIs and its
// test requests to the emulated sensor.
#include "support/toolpage/pagehostfixture.h"

#include "toolpages/grayclassification.h"
#include "widgets/doubleslider.h"
#include "widgets/singleslider.h"

#include <QRadioButton>

#include <array>

namespace kavrin::test {

namespace {

// The patch of the template picture inside the tool ROI (10, 10, 40 x 20): 10 x 5 pixels of grey 87 on grey 200.
constexpr int PatchLeft = 20;
constexpr int PatchTop = 15;
constexpr int PatchWidth = 10;
// With the left and top edges above, the patch covers columns 20 to 29 and rows 15 to 19.
constexpr int PatchHeight = 5;
// The ROI holds 800 pixels. The patch takes 50 of them, which leaves 750 of the background grey.
constexpr int RoiPixels = 40 * 20;

// The right and bottom edges are exclusive: x = 29 is inside the patch, x = 30 is not.
bool inPatch(const cv::Point2f &p)
{
    return p.x >= PatchLeft && p.x < PatchLeft + PatchWidth && p.y >= PatchTop && p.y < PatchTop + PatchHeight;
}

const int GrayType = int(XEnum::ToolType::GrayClassification);

} // namespace

class GrayClassificationTest : public PageHostTest
{
protected:
    // The base class goes first because it provides the config and project changed here. The
    // device is then set to one channel, to match a template picture of one byte per pixel.
    void SetUp() override
    {
        PageHostTest::SetUp();
        DeviceInfo info = side->config->deviceInfo();
        info.channels = 1;
        side->config->setDeviceInfo(info);
        // Rows follow each other without padding, so pixel (x, y) is at y * width + x.
        QByteArray raw(pictureSize.width() * pictureSize.height(), char(200));
        for (int y = PatchTop; y < PatchTop + PatchHeight; ++y)
            for (int x = PatchLeft; x < PatchLeft + PatchWidth; ++x)
                raw[y * pictureSize.width() + x] = char(87);
        // The picture is stored as Base64 text in the first element of the first template, so the
        // base project must already have both.
        side->config->currentProjectConfig().TemplateList[0].ElementList[0].SrcRawData
            = QString::fromLatin1(raw.toBase64());
    }

    // With a ROI, the view ends up holding exactly one, marked as belonging to this tool. Without
    // one, the caller starts from what the base class opened.
    GrayClassification *open(bool withRoi = true)
    {
        auto *page = static_cast<GrayClassification *>(openExisting(GrayType, withRoi));
        if (withRoi)
            imagePage.setRois({ toolRoi(QStringLiteral("GrayClassification")) });
        return page;
    }

    DoubleSlider *greySlider(GrayClassification *page)
    {
        return child<QWidget>(page, "widget_grey_level")->findChild<DoubleSlider *>();
    }

    // The points come back by value from the view's paint store, so a test compares a snapshot
    // that later redraws don't change.
    std::vector<cv::Point2f> maskPoints()
    {
        return imagePage.realView()->paintItemStore().edit().value(GrayClassification::MaskItemName).points;
    }
};

// Each case checks the number of points and also where every point lies, since a mask of the right
// size could still cover the wrong pixels.
TEST_F(GrayClassificationTest, previewMarksExactlyTheSelectedPixelsOfTheToolRoi)
{
    GrayClassification *page = open();
    struct Case
    {
        const char *name;
        int low, high;
        bool reverse;
        int points;
        // Tells whether the points must lie on the patch or off it. It has no effect when no
        // points are expected.
        bool onPatch;
    };
    // The range 50 to 100 holds grey 87 but not 200, which gives 10 x 5 = 50 points, and reversing
    // it gives the other 750. The range 150 to 255 holds only 200, again 750, and 0 to 10 holds
    // neither.
    const Case cases[] = {
        { "the dark patch", 50, 100, false, PatchWidth * PatchHeight, true },
        { "reversed: the rest of the ROI", 50, 100, true, RoiPixels - PatchWidth * PatchHeight, false },
        { "the bright background", 150, 255, false, RoiPixels - PatchWidth * PatchHeight, false },
        { "nothing in range", 0, 10, false, 0, false },
    };
    for (const Case &c : cases) {
        greySlider(page)->setMinValue(c.low);
        greySlider(page)->setMaxValue(c.high);
        child<QRadioButton>(page, "radioButton_reverse_flag")->setChecked(c.reverse);
        // The result passed in is empty, so the mask must come from the template picture, the
        // sliders and the ROI.
        page->updateToolResult({});
        const std::vector<cv::Point2f> points = maskPoints();
        EXPECT_EQ(int(points.size()), c.points) << c.name;
        for (const cv::Point2f &p : points) {
            ASSERT_EQ(inPatch(p), c.onPatch) << c.name << " " << p.x << "," << p.y;
            // The ROI starts at (10, 10) and is 40 x 20, so its last column is 49 and its last row
            // is 29.
            ASSERT_TRUE(p.x >= 10 && p.x < 50 && p.y >= 10 && p.y < 30) << c.name;
        }
    }
}

// The mask is drawn once with 50 points. Each later step then sets up a state in which an update
// must leave it as it is.
TEST_F(GrayClassificationTest, previewKeepsItsPointsInACycleAndWithoutAToolRoi)
{
    GrayClassification *page = open();
    greySlider(page)->setMinValue(50);
    greySlider(page)->setMaxValue(100);
    page->updateToolResult({});
    ASSERT_EQ(maskPoints().size(), size_t(PatchWidth * PatchHeight));

    // This range would select the 750 background pixels, so a count that stays at 50 shows that
    // the mask was not computed again during the cycle.
    greySlider(page)->setMinValue(150);
    greySlider(page)->setMaxValue(255);
    side->config->setRunningState(int(XEnum::RunState::Cycle));
    page->updateToolResult({});
    EXPECT_EQ(maskPoints().size(), size_t(PatchWidth * PatchHeight));
    // The cycle is ended so that the next check depends on the ROIs alone.
    side->config->setRunningState(int(XEnum::RunState::Stop));

    // Neither a search area nor an excluded region counts as a tool ROI. The sliders still select
    // the background, so a recomputed mask would not have 50 points.
    XStruct::RoiData search = toolRoi(QStringLiteral("GrayClassification"));
    search.isSearchArea = true;
    XStruct::RoiData exclude = toolRoi(QStringLiteral("GrayClassification"));
    exclude.isExclude = true;
    imagePage.setRois({ search, exclude });
    page->updateToolResult({});
    EXPECT_EQ(maskPoints().size(), size_t(PatchWidth * PatchHeight));
}

TEST_F(GrayClassificationTest, defaultRoisAreCentredOnThePicture)
{
    GrayClassification *page = open(false);
    struct Case
    {
        QSize picture;
        std::array<double, 4> rect;
        std::array<double, 3> circle;
    };
    // The rectangle takes a quarter of each side and is centred, with fractions dropped. For 2590
    // x 1942 that gives 2590 / 4 = 647 and 1942 / 4 = 485, then (2590 - 647) / 2 = 971 and (1942 -
    // 485) / 2 = 728. The circle sits at half of each side with a radius of 200 for both pictures.
    const Case cases[] = {
        { { 1280, 1024 }, { 480, 384, 320, 256 }, { 640, 512, 200 } },
        { { 2590, 1942 }, { 971, 728, 647, 485 }, { 1295, 971, 200 } },
    };
    for (const Case &c : cases) {
        imagePage.setPictureSize(c.picture);
        XStruct::RoiData roi;
        ASSERT_TRUE(page->getDefaultToolRoi(roi, 1));
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::RotatedRect));
        EXPECT_EQ(roi.algType, "GrayClassification");
        EXPECT_TRUE(roi.drawnAsSearchArea);
        EXPECT_EQ((std::array<double, 5> { roi.shapeParams[0], roi.shapeParams[1], roi.shapeParams[2],
                                           roi.shapeParams[3], roi.shapeParams[4] }),
                  (std::array<double, 5> { c.rect[0], c.rect[1], c.rect[2], c.rect[3], 0 }));

        child<QPushButton>(page, "pushButton_roi_circle")->click();
        // Only the last ROI is looked at, so the check does not depend on how many the view holds.
        const XStruct::RoiDataList shown = imagePage.rois();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last().shape, int(XEnum::RoiShape::Circle));
        EXPECT_EQ((std::array<double, 3> { shown.last().shapeParams[0], shown.last().shapeParams[1],
                                           shown.last().shapeParams[2] }),
                  c.circle);
    }
}

TEST_F(GrayClassificationTest, requestsCarryTheWidgetsUnderTheirOrders)
{
    // The record has a type but no identifier, and the test later finds the tool by the one the
    // page holds.
    XStruct::ToolData fresh;
    fresh.Type = GrayType;
    host->updateWindows(GrayType, fresh);
    auto *page = static_cast<GrayClassification *>(host->toolPage(GrayType));
    imagePage.setRois({ toolRoi(QStringLiteral("GrayClassification")) });
    greySlider(page)->setMinValue(60);
    greySlider(page)->setMaxValue(90);
    // Counts the records with the page's identifier in the second template. It reads the project
    // at each call, so it sees what the tests have stored by then.
    const auto recordsOfTool = [&] {
        int count = 0;
        for (const XStruct::ToolData &tool :
             side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList)
            count += tool.Uuid == page->tool_uuid ? 1 : 0;
        return count;
    };

    // A new tool is appended by its first single test and replaced by the next.
    page->onceTestHandler();
    // Two requests must reach the sensor, yet the project must hold one record: the second test
    // finds the first one's record and replaces it.
    page->onceTestHandler();
    const QList<QJsonObject> once = waitFor("AlgorTemplateSourceOnce", 2);
    ASSERT_EQ(once.size(), 2);
    EXPECT_EQ(recordsOfTool(), 1);
    const QJsonObject tool = sentTool(once.last());
    EXPECT_EQ(tool.value("Type").toInt(), GrayType);
    EXPECT_EQ(tool.value("Level").toInt(), 1);
    EXPECT_EQ(tool.value("GrayLow").toInt(), 60);
    EXPECT_EQ(tool.value("GrayHigh").toInt(), 90);
    EXPECT_EQ(tool.value("RoiDataList").toArray().size(), 1);
    EXPECT_FALSE(once.last().contains("TestMethods"));

    // Both handlers run before either wait, and each request is found by its own order name.
    page->displayOnceTestHandler();
    page->cycleTestHandler();
    EXPECT_EQ(waitFor("AlgorTemplateDisplayOnce").size(), 1);
    EXPECT_EQ(waitFor("AlgorTemplateSourceCycle").size(), 1);

    page->offline_test_mode = true;
    page->offlineOnceTestRequest(greyImage(10));
    // The sensor's answer may already be back once the request is seen there: the flag is read before waiting.
    EXPECT_FALSE(page->offline_ready);
    const QList<QJsonObject> offline = waitFor("AlgorOfflineOnceTestRun");
    ASSERT_EQ(offline.size(), 1);
    EXPECT_TRUE(offline.first().value("PosCorrectConfig").isObject());
    EXPECT_TRUE(offline.first().value("PosCorrectToolUuid").isString());
    EXPECT_FALSE(offline.first().value("OfflineImageData").toString().isEmpty());
    // Sending the request cleared the ready flag, and showing a result sets it again.
    page->showJudgeResult(0);
    EXPECT_TRUE(page->offline_ready);

    // While an offline cycle runs, an edit only updates the project record; without a ROI nothing is sent.
    side->config->setIsCycleRunning(true);
    // The requests so far are dropped, so the count at the end covers only what follows, including
    // the edit made during the cycle.
    side->sensor.clearReceived();
    greySlider(page)->setMinValue(70);
    page->updateOnceTestHandler();
    EXPECT_EQ(workingTool(page->tool_uuid)->GrayLow, 70);
    // Cycle and offline mode are both switched off, which leaves the missing ROI as the reason why
    // nothing is sent.
    side->config->setIsCycleRunning(false);
    page->offline_test_mode = false;
    imagePage.setRois({});
    page->displayOnceTestHandler();
    page->cycleTestHandler();
    page->updateOnceTestHandler();
    // Sending has to settle before the count is read, or a late request would go unnoticed.
    ASSERT_TRUE(sendingSettled(page));
    EXPECT_EQ(testRequests(), 0);
}

} // namespace kavrin::test
