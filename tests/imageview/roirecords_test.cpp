// The view's ROI records as regions of the imaging layer, the full-picture search check, the match-point mask
// through the tool ROI's erase image, and the edge brush on the match points.
#include "roiviewfixture.h"

#include "support/collecting_destination.h"

#include <QMutexLocker>

#include <cmath>

using kavrin::test::RoiViewFixture;

namespace {

const double kPi = 3.14159265358979323846;

class RoiRecords : public RoiViewFixture
{
protected:
    void SetUp() override
    {
        QsLogging::Logger::destroyInstance();
        QsLogging::Logger::instance().setLoggingLevel(QsLogging::DebugLevel);
        QsLogging::Logger::instance().addDestination(m_log);
        makeShownView();
    }
    void TearDown() override
    {
        RoiViewFixture::TearDown();
        QsLogging::Logger::destroyInstance();
    }

    std::shared_ptr<kavrin::test::CollectingDestination> m_log
        = std::make_shared<kavrin::test::CollectingDestination>();
};

PaintItem points(std::vector<cv::Point2f> list, bool visible = true)
{
    PaintItem item;
    item.points = std::move(list);
    item.visible = visible;
    return item;
}

} // namespace

TEST_F(RoiRecords, recordsBecomeRegionsByShape)
{
    kbase::Roi region;
    RoiGraphicsView::roiDataToRoi(record(4, { 10.9, 20.7, 100.9, 50.2 }), region);
    ASSERT_EQ(region.getType(), 0);
    const auto &rect = std::get<kbase::rectParams>(region.getRoiParams());
    EXPECT_EQ(rect.origin, cv::Point(10, 20));
    EXPECT_EQ(rect.size, cv::Point(100, 50));

    RoiGraphicsView::roiDataToRoi(record(0, { 0, 0, 100, 50, 90 }), region);
    ASSERT_EQ(region.getType(), 1);
    const auto &turned = std::get<kbase::rotatedRectParams>(region.getRoiParams());
    EXPECT_EQ(turned.center, cv::Point2d(50, 25));
    EXPECT_EQ(turned.size, cv::Point2d(100, 50));
    EXPECT_DOUBLE_EQ(turned.angle, kPi / 2);

    RoiGraphicsView::roiDataToRoi(record(1, { 60, 70, 15 }), region);
    ASSERT_EQ(region.getType(), 2);
    EXPECT_EQ(std::get<kbase::circleParams>(region.getRoiParams()).center, cv::Point2d(60, 70));
    EXPECT_DOUBLE_EQ(std::get<kbase::circleParams>(region.getRoiParams()).radius, 15);

    // Unsupported shapes leave the region as it was, with two warnings.
    for (int shape : { 5, 6, 7 }) {
        kbase::Roi empty;
        RoiGraphicsView::roiDataToRoi(record(shape, { 60, 70, 15, 20 }), empty);
        EXPECT_TRUE(empty.IsEmpty()) << shape;
        RoiGraphicsView::roiDataToRoi(record(shape, { 60, 70, 15, 20 }), region);
        EXPECT_EQ(region.getType(), 2) << shape;
    }
    QsLogging::Logger::destroyInstance();
    EXPECT_FALSE(m_log->lines.filter(QStringLiteral("WARN")).filter(QStringLiteral("Unsupported shape.")).isEmpty());
    EXPECT_FALSE(m_log->lines.filter(QStringLiteral("roiData.shape: 5")).isEmpty());
}

TEST_F(RoiRecords, toolRegionIsThatOfTheToolRecordNotSearchOrExclude)
{
    EXPECT_TRUE(view->toolKbaseRoi().IsEmpty());
    XStruct::RoiData exclude = record(1, { 200, 200, 20 });
    exclude.isExclude = true;
    view->setRoiInformationList({ search({ 50, 50, 400, 300 }), record(4, { 150, 150, 100, 80 }), exclude });
    const kbase::Roi tool = view->toolKbaseRoi();
    ASSERT_EQ(tool.getType(), 0);
    EXPECT_EQ(std::get<kbase::rectParams>(tool.getRoiParams()).origin, cv::Point(150, 150));
    EXPECT_EQ(view->toolRoiBoundingRect(), QRectF(150, 150, 100, 80));
}

TEST_F(RoiRecords, searchCoveringThePictureExactlyIsTheFullPicture)
{
    struct Case
    {
        int shape;
        double x;
        bool notFull;
    };
    for (const Case &c : { Case { 0, 0, false }, Case { 0, 1, true }, Case { 4, 0, true } }) {
        XStruct::RoiData s = search({ c.x, 0, 640, 480 });
        s.shape = c.shape;
        view->setRoiInformationList({ s, record(4, { 150, 150, 100, 80 }) });
        EXPECT_EQ(view->searchRoiNotFullImage(), c.notFull) << c.shape << " at " << c.x;
    }
    view->setRoiInformationList({ record(4, { 150, 150, 100, 80 }) });
    EXPECT_TRUE(view->searchRoiNotFullImage());
}

TEST_F(RoiRecords, matchPointMaskTravelsThroughTheEraseImage)
{
    // No tool ROI: the stored mask comes back unchanged.
    cv::Mat mask(80, 100, CV_8UC1, cv::Scalar(1));
    mask(cv::Rect(10, 20, 30, 5)).setTo(0);
    view->setMatchPointMask(mask);
    EXPECT_EQ(cv::countNonZero(view->getMatchPointMask() != mask), 0);

    // A tool ROI of the mask's size: the mask is painted into its erase image and read back from it.
    view->setRoiInformationList({ record(4, { 150, 150, 100, 80 }) });
    view->setMatchPointMask(mask);
    const cv::Mat back = view->getMatchPointMask();
    ASSERT_EQ(back.size(), mask.size());
    EXPECT_EQ(cv::countNonZero(back != mask), 0);

    // Clearing the erase marks gives a mask of ones of the tool ROI's size.
    view->clearEdgeEraseInfoList();
    const cv::Mat cleared = view->getMatchPointMask();
    ASSERT_EQ(cleared.size(), cv::Size(100, 80));
    EXPECT_EQ(cv::countNonZero(cleared), 100 * 80);

    // Brush strokes in erase mode show up as zeros under the stroke.
    view->setRoiEditStatus(RoiEditErase);
    view->setEraseToolRadius(5);
    drag(QPointF(170, 190), QPointF(230, 190), 6);
    const cv::Mat stroked = view->getMatchPointMask();
    ASSERT_EQ(stroked.size(), cv::Size(100, 80));
    EXPECT_EQ(stroked.at<uchar>(40, 50), 0);
    EXPECT_EQ(stroked.at<uchar>(5, 5), 1);
}

TEST_F(RoiRecords, theBrushErasesAndRestoresMatchPointsWithinItsRadius)
{
    view->eraseMatchPoints(QPointF(100, 100), 10, true); // nothing to erase: no item, no crash
    view->setPaintItem(QStringLiteral("templ-match-points"), points({ { 105, 105 }, { 108, 108 }, { 300, 300 } }),
                       false);
    view->setPaintItem(QStringLiteral("templ-full-match-points"),
                       points({ { 105, 105 }, { 108, 108 }, { 100, 93 }, { 300, 300 }, { 100, 111 } }, false), false);

    view->eraseMatchPoints(QPointF(100, 100), 10, true);
    EXPECT_EQ(view->paintItemStore().live().value(QStringLiteral("templ-match-points")).points,
              std::vector<cv::Point2f>({ { 108, 108 }, { 300, 300 } }));
    EXPECT_EQ(view->paintItemStore().edit().value(QStringLiteral("templ-match-points")).points.size(), 2u);

    // Restoring brings back exactly the missing full points within the radius, once.
    view->eraseMatchPoints(QPointF(100, 100), 10, false);
    view->eraseMatchPoints(QPointF(100, 100), 10, false);
    EXPECT_EQ(view->paintItemStore().live().value(QStringLiteral("templ-match-points")).points,
              std::vector<cv::Point2f>({ { 108, 108 }, { 300, 300 }, { 105, 105 }, { 100, 93 } }));
    EXPECT_TRUE(waitForRenders());
}
