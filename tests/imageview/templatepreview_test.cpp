// Template previews on a synthetic step template: the picture read from the project, blob and colour previews,
// the template match points with and without the erase mask, and colour picking on the tool ROI.
#include "roiviewfixture.h"

#include "colorrender/color_render.h"
#include "core/utils_image.h"
#include "imageview/renderscheduler.h"
#include "model/xenum.h"
#include "platform/ztblob/blob_count.h"
#include "platform/ztblob/blob_exist.h"
#include "platform/ztblob/find_blob_area.h"

#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QToolTip>

#include <opencv2/imgproc.hpp>

using kavrin::test::RoiViewFixture;

namespace {

// 640 x 480 grey: 40 left of column 320, 200 from it on.
cv::Mat stepPicture(QSize size = QSize(640, 480))
{
    cv::Mat grey(size.height(), size.width(), CV_8UC1, cv::Scalar(40));
    grey.colRange(size.width() / 2, size.width()).setTo(200);
    return grey;
}

// Puts a template into the project configuration in its stored form, base64 text, and reads back
// the points that a preview left in the view's paint items. The tests thus go through the same
// decoding as a loaded project.
class TemplatePreview : public RoiViewFixture
{
protected:
    void setTemplateBytes(const QByteArray &bytes)
    {
        XStruct::ElementData element;
        element.SrcRawData = QString::fromLatin1(bytes.toBase64());
        XStruct::TemplateData templ;
        templ.ElementList.append(element);
        config->currentProjectConfig().TemplateList = { templ };
    }

    void setGreyTemplate(const cv::Mat &grey)
    {
        // Copies total() bytes from the first pixel on, so the matrix must be single-channel and
        // continuous, without gaps between its rows.
        setTemplateBytes(QByteArray(reinterpret_cast<const char *>(grey.data), int(grey.total())));
    }

    // A colour sensor's template: the grey step as YUYV with neutral chroma, except a red square.
    void setColourTemplate()
    {
        cv::Mat bgr;
        cv::cvtColor(stepPicture(), bgr, cv::COLOR_GRAY2BGR);
        // OpenCV's order here is blue, green, red, so this is pure red. The swap to RGB below is
        // needed before rgbToYuyv, or the square would turn blue.
        bgr(cv::Rect(100, 100, 40, 40)).setTo(cv::Scalar(0, 0, 255));
        cv::Mat rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        const cv::Mat yuyv = Utils::rgbToYuyv(rgb);
        // YUYV takes two bytes a pixel, so 640 x 480 gives 614400 bytes, while total() counts
        // pixels.
        setTemplateBytes(QByteArray(reinterpret_cast<const char *>(yuyv.data), int(yuyv.total() * 2)));
    }

    std::vector<cv::Point2f> item(const QString &name) const
    {
        // A name that is not in the map gives an empty list too, so tests that care whether the
        // item exists ask contains() instead.
        return view->paintItemStore().live().value(name).points;
    }
};

// Both ends are included: rows 100 to 129 make 30 points. They run top to bottom, and the
// comparisons with a preview's points depend on that order.
std::vector<cv::Point2f> column(int x, int firstRow, int lastRow)
{
    std::vector<cv::Point2f> points;
    for (int r = firstRow; r <= lastRow; ++r)
        points.emplace_back(float(x), float(r));
    return points;
}

} // namespace

TEST_F(TemplatePreview, greyTemplateIsReadOnlyAtTheViewsSize)
{
    makeView(QSize(640, 480));
    setGreyTemplate(stepPicture());
    cv::Mat picture;
    view->getTemplateImageMat(picture);
    // The sizes must agree before the pixel comparison below, which OpenCV refuses for matrices of
    // different sizes.
    ASSERT_EQ(picture.size(), cv::Size(640, 480));
    EXPECT_EQ(picture.type(), CV_8UC1);
    EXPECT_EQ(cv::countNonZero(picture != stepPicture()), 0);
    EXPECT_EQ(view->currentImage().size(), QSize(640, 480)) << "a view without a picture shows the template";

    // One byte more (or less) is no template at all.
    const cv::Mat grey = stepPicture();
    for (int extra : { 1, -1 }) {
        // The picture still holds the good read when the first wrong length, 307201 bytes, comes
        // in, so finding it empty shows that a failed read clears the caller's matrix.
        setTemplateBytes(QByteArray(reinterpret_cast<const char *>(grey.data), int(grey.total()) + extra));
        view->getTemplateImageMat(picture);
        EXPECT_TRUE(picture.empty()) << extra;
    }
    config->currentProjectConfig().TemplateList.clear();
    view->getTemplateImageMat(picture);
    EXPECT_TRUE(picture.empty());
}

TEST_F(TemplatePreview, aSmallerViewThanTheDeviceReadsNoFurtherThanItChecked)
{
    makeView(QSize(640, 480));
    DeviceInfo info = config->deviceInfo();
    // The device now claims 1280 x 800, which would need 1024000 bytes, while the template holds
    // 307200. The read has to follow the view's size to stay within them.
    info.img_width = 1280;
    info.img_height = 800;
    config->setDeviceInfo(info);
    setGreyTemplate(stepPicture());
    cv::Mat picture;
    view->getTemplateImageMat(picture);
    EXPECT_EQ(picture.rows, 480);
    EXPECT_EQ(picture.cols, 640);
}

TEST_F(TemplatePreview, colourTemplateGivesBgrAndRawYuyv)
{
    makeView(QSize(640, 480), 3);
    setColourTemplate();
    cv::Mat picture;
    view->getTemplateImageMat(picture);
    ASSERT_EQ(picture.type(), CV_8UC3);
    // Index 2 is the red channel in BGR. The bound is 150 and not 255 because the trip through
    // YUYV rounds the colours.
    EXPECT_GT(picture.at<cv::Vec3b>(120, 120)[2], 150) << "red stays red";
    // The two flags choose the form of the same template: (false, true) hands out the raw
    // two-channel YUYV, (true, false) a single grey channel.
    EXPECT_EQ(view->templatePreviews().templateImageMat(false, true).type(), CV_8UC2);
    EXPECT_EQ(view->templatePreviews().templateImageMat(true, false).type(), CV_8UC1);
}

TEST_F(TemplatePreview, blobPreviewsShowTheRangePixelsOfTheToolRoiClippedToThePicture)
{
    makeShownView();
    setGreyTemplate(stepPicture());
    zt_tools::blob_exist::TrainParams exist;
    // The range takes in the bright side's 200 and leaves out the dark side's 40.
    exist.SetBinaryThresholdRange(150, 255);
    EXPECT_FALSE(view->renderCurrentTemplBlobPoints(exist, false)) << "no tool ROI";

    // Half of the tool ROI lies on the bright side: 20 columns of 30 rows.
    view->setRoiInformationList({ record(4, { 300, 100, 40, 30 }) });
    EXPECT_TRUE(view->renderCurrentTemplBlobPoints(exist, false));
    const std::vector<cv::Point2f> blob = item(QStringLiteral("templ-blob-points"));
    ASSERT_EQ(blob.size(), 600u);
    // Points are in picture coordinates, not relative to the ROI. The ROI covers columns 300 to
    // 339 and rows 100 to 129, and the bright part starts at 320, so the last point is (339, 129).
    EXPECT_EQ(blob.front(), cv::Point2f(320, 100)) << "row-major from the top-left";
    EXPECT_EQ(blob[1], cv::Point2f(321, 100));
    EXPECT_EQ(blob.back(), cv::Point2f(339, 129));
    EXPECT_EQ(view->paintItemStore().live().value(QStringLiteral("templ-blob-points")).pen.width(), 1);

    // A tool ROI hanging over the picture's edge counts only the pixels on the picture.
    view->setRoiInformationList({ record(4, { 600, 460, 100, 100 }) });
    zt_tools::blob_count::TrainParams count;
    count.SetBinaryThresholdRange(150, 255);
    EXPECT_TRUE(view->renderBlobCountPoints(count));
    EXPECT_EQ(item(QStringLiteral("templ-blob-points")).size(), 40u * 20u);

    // Nothing in range: no points, false.
    zt_tools::find_blob_area::TrainParams area;
    // The ROI still lies on pixels of 200, below this range. The 800 points of the preview before
    // must go, not stay on show beside the false result.
    area.SetBinaryThresholdRange(250, 255);
    EXPECT_FALSE(view->renderCurrentTemplBlobPoints(area, false));
    EXPECT_TRUE(item(QStringLiteral("templ-blob-points")).empty());
    EXPECT_TRUE(waitForRenders());
}

// The decoded template is kept between previews: a new template (the same size, or the same text made anew) must be
// previewed from its own pixels, and what a caller does to the picture it was handed must not reach the next preview.
TEST_F(TemplatePreview, previewsFollowTheTemplateAndCallersCannotChangeTheKeptPicture)
{
    makeShownView();
    view->setRoiInformationList({ record(4, { 300, 100, 40, 30 }) });
    zt_tools::blob_exist::TrainParams exist;
    exist.SetBinaryThresholdRange(150, 255);
    const auto previewed = [&] {
        view->renderCurrentTemplBlobPoints(exist, false);
        return item(QStringLiteral("templ-blob-points")).size();
    };
    setGreyTemplate(stepPicture());
    EXPECT_EQ(previewed(), 600u);

    // Copies of a cv::Mat share their pixels, so handing out the kept matrix itself would let
    // setTo() reach it. All 40 x 30 = 1200 ROI pixels would then be in range instead of 600. Both
    // ways of reading the template are tried.
    cv::Mat picture = view->templatePreviews().templateImageMat(true, false);
    picture.setTo(255);
    cv::Mat read;
    view->getTemplateImageMat(read);
    read.setTo(255);
    EXPECT_EQ(previewed(), 600u) << "the callers' pictures are their own";

    cv::Mat brighter = stepPicture();
    // Columns 310 to 319 rise to 160 and come into range, so 30 columns of 30 rows make 900
    // points. The byte count stays the same, so a check of the size alone would miss the change.
    brighter.colRange(310, 320).setTo(160);
    setGreyTemplate(brighter);
    EXPECT_EQ(previewed(), 900u) << "a new template of the same size";
    // The text equals the first template's but is a new string, and the picture decoded last is
    // the brighter one, so that one must not be used again.
    setGreyTemplate(stepPicture());
    EXPECT_EQ(previewed(), 600u) << "the first template's text, made anew";
    EXPECT_TRUE(waitForRenders());
}

TEST_F(TemplatePreview, blobPresenceBeingEditedRepaintsOnlyWhenForced)
{
    makeShownView();
    setGreyTemplate(stepPicture());
    view->setRoiInformationList({ record(4, { 300, 100, 40, 30 }) });
    config->setEditingToolType(int(XEnum::ToolType::BlobHasOrNot));
    zt_tools::blob_exist::TrainParams exist;
    exist.SetBinaryThresholdRange(150, 255);
    EXPECT_TRUE(waitForRenders());
    // The job number tells whether a render was scheduled: it stays the same without one and grows
    // with one. Renders from the setup are waited for first.
    const quint64 before = view->renderScheduler().lastScheduledJob();
    EXPECT_TRUE(view->renderCurrentTemplBlobPoints(exist, false));
    EXPECT_EQ(view->renderScheduler().lastScheduledJob(), before);
    // The points reach the edit map even though no repaint was asked for, so a later render can
    // draw them.
    EXPECT_EQ(view->paintItemStore().edit().value(QStringLiteral("templ-blob-points")).points.size(), 600u);
    EXPECT_TRUE(view->renderCurrentTemplBlobPoints(exist, true));
    EXPECT_GT(view->renderScheduler().lastScheduledJob(), before);
    EXPECT_TRUE(waitForRenders());
}

TEST_F(TemplatePreview, colourPreviewNeedsAColourSensor)
{
    zt_tools::color_render::TrainParams colour;
    zt_tools::color_render::threshold_hsv red;
    red.h_min = 170;
    // Red lies at both ends of the hue circle, so the lower bound 170 is above the upper bound 10,
    // and the range is marked as reversed below.
    red.h_max = 10;
    red.s_min = 100;
    red.s_max = 255;
    red.v_min = 100;
    red.v_max = 255;
    colour.SetHSVRange(red);
    colour.SetH_Reverse(true);

    makeShownView(QSize(640, 480), 1);
    setGreyTemplate(stepPicture());
    view->setRoiInformationList({ record(4, { 80, 80, 100, 100 }) });
    // The ROI and the template are in place and the repaint is forced, so the grey view is what
    // makes this fail.
    EXPECT_FALSE(view->renderCurrentTemplBlobPoints(colour, true));
    view.reset();

    makeShownView(QSize(640, 480), 3);
    setColourTemplate();
    view->setRoiInformationList({ record(4, { 80, 80, 100, 100 }) });
    EXPECT_TRUE(view->renderCurrentTemplBlobPoints(colour, true));
    const std::vector<cv::Point2f> blob = item(QStringLiteral("templ-blob-points"));
    ASSERT_FALSE(blob.empty());
    // The ROI reaches from 80 to 179 both ways, well past the red square at 100 to 139, so points
    // kept within the square show that the grey around it was rejected.
    for (const cv::Point2f &p : blob) {
        ASSERT_GE(p.x, 100);
        ASSERT_LT(p.x, 140);
        ASSERT_GE(p.y, 100);
        ASSERT_LT(p.y, 140);
    }
    EXPECT_TRUE(waitForRenders());
}

TEST_F(TemplatePreview, matchPointsFollowTheStepAndTheEraseMask)
{
    makeShownView();
    setGreyTemplate(stepPicture());
    view->renderTemplateMatchPoints();
    EXPECT_FALSE(view->paintItemStore().live().contains(QStringLiteral("templ-match-points"))) << "no tool ROI";
    view->setRoiInformationList({ search({ 0, 0, 640, 480 }) });
    view->renderTemplateMatchPoints();
    EXPECT_FALSE(view->paintItemStore().live().contains(QStringLiteral("templ-match-points"))) << "a search ROI only";

    view->setRoiInformationList({ record(4, { 300, 100, 40, 30 }) });
    view->renderTemplateMatchPoints();
    // The edge is placed on the first bright column, 320, and runs over the ROI's own rows. The
    // ROI's borders add no points.
    EXPECT_EQ(item(QStringLiteral("templ-match-points")), column(320, 100, 129));
    // The full set is a second, hidden item with the same points. It stays whole when points are
    // erased, so the brush can bring them back from it.
    const PaintItem full = view->paintItemStore().live().value(QStringLiteral("templ-full-match-points"));
    EXPECT_EQ(full.points, column(320, 100, 129));
    EXPECT_FALSE(full.visible);
    EXPECT_EQ(view->paintItemStore().live().value(QStringLiteral("templ-match-points")).pen.width(), 2);

    // The upper half of the edge erased in the mask is left out of the match points, not of the full set.
    cv::Mat mask(30, 40, CV_8UC1, cv::Scalar(1));
    // The mask has the ROI's size and counts from its corner: column 20 is picture column 320, and
    // rows 0 to 14 are picture rows 100 to 114. Zero means erased.
    mask(cv::Rect(20, 0, 1, 15)).setTo(0);
    view->setMatchPointMask(mask);
    view->renderTemplateMatchPoints();
    EXPECT_EQ(item(QStringLiteral("templ-match-points")), column(320, 115, 129));
    EXPECT_EQ(item(QStringLiteral("templ-full-match-points")), column(320, 100, 129));

    // The brush restores them from the full set.
    view->eraseMatchPoints(QPointF(320, 105), 6, false);
    // Rows 115 to 129 are the 15 points left. A radius of 6 around row 105 reaches rows 99 to 111,
    // and the full set begins at 100, so 12 come back. Row 111, at exactly the radius, is
    // included.
    EXPECT_EQ(item(QStringLiteral("templ-match-points")).size(), 15u + 12u);
    EXPECT_TRUE(waitForRenders());
}

TEST_F(TemplatePreview, maskHelpersStorePointsInBothMapsAndClearingEmptiesOnlyTheEditMap)
{
    makeShownView();
    cv::Mat mask(3, 4, CV_8UC1, cv::Scalar(0));
    // Any non-zero value marks a pixel, here 1 and 255. at() takes row before column while a point
    // is x before y, so (0, 3) becomes the point (3, 0).
    mask.at<uchar>(0, 3) = 1;
    mask.at<uchar>(2, 1) = 255;
    EXPECT_EQ(view->setTemplBlobPoints(mask, false), 2);
    EXPECT_EQ(item(QStringLiteral("templ-blob-points")), std::vector<cv::Point2f>({ { 3, 0 }, { 1, 2 } }));
    const QPen pen(Qt::red, 3);
    view->setMaskPoints(QStringLiteral("own-mask"), pen, mask);
    EXPECT_EQ(view->paintItemStore().edit().value(QStringLiteral("own-mask")).pen, pen);
    view->clearTemplPaintItems();
    EXPECT_TRUE(view->paintItemStore().edit().isEmpty());
    // The two items left are the blob points and own-mask, which were stored in the live map as
    // well as in the edit map.
    EXPECT_EQ(view->paintItemStore().live().size(), 2);
    EXPECT_TRUE(waitForRenders());
}

TEST_F(TemplatePreview, colourPickEmitsOnlyInsideTheToolRoi)
{
    makeShownView();
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    picture.setPixelColor(150, 150, QColor(200, 100, 50));
    view->setImage(picture);
    view->setColorPickEnabled(true);
    // This choice travels with each pick as the signal's second argument, which is checked as
    // false below.
    view->setColorPickAdd(false);
    QVector<QPair<QRgb, bool>> picked;
    QObject::connect(view.get(), &RoiGraphicsView::signalColorPicked, view.get(), [&picked](QRgb rgb, bool add) {
        picked.append({ rgb, add });
    });

    click(QPointF(150, 150)); // no tool ROI: swallowed
    EXPECT_EQ(picked.count(), 0);

    view->setRoiInformationList({ record(4, { 100, 100, 100, 100 }) });
    click(QPointF(300, 300)); // outside the tool ROI
    // The last picture column is 639, so this click is just past the picture as well as outside
    // the ROI.
    click(QPointF(640, 200)); // right of the picture
    EXPECT_EQ(picked.count(), 0);
    click(QPointF(150, 150));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).first, qRgba(200, 100, 50, 255));
    EXPECT_FALSE(picked.at(0).second);

    // Over the tool ROI the magnifier follows the mouse, 20 pixels right of and below it; leaving hides it.
    move(QPointF(150, 150));
    ASSERT_TRUE(view->colorPicker().magnifier()->isVisible());
    const QPoint global = view->viewport()->mapToGlobal(view->mapFromScene(QPointF(150, 150)));
    EXPECT_EQ(view->colorPicker().magnifier()->pos(), global + QPoint(20, 20));
    EXPECT_EQ(view->colorPicker().magnifier()->pixmap(Qt::ReturnByValue).size(), QSize(100, 100));
    move(QPointF(300, 300));
    EXPECT_FALSE(view->colorPicker().magnifier()->isVisible());
    // The magnifier is brought back first, so that it is the leave event that hides it and not the
    // move out of the ROI.
    move(QPointF(150, 150));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.get(), &leave);
    EXPECT_FALSE(view->colorPicker().magnifier()->isVisible());
}

TEST_F(TemplatePreview, readOutTooltipAndWheel)
{
    makeShownView();
    QSignalSpy readOut(view.get(), &RoiGraphicsView::signalSenPosAndColor);
    move(QPointF(10, 20));
    ASSERT_GE(readOut.count(), 1);
    EXPECT_EQ(readOut.last().at(0).toPoint(), QPoint(10, 20));
    EXPECT_EQ(readOut.last().at(1).value<QColor>(), QColor(90, 90, 90));
    EXPECT_TRUE(readOut.last().at(2).toBool());

    // Two paint items under the mouse: the tooltip is the one whose name sorts last.
    PaintItem first;
    first.text = QStringLiteral("first");
    first.path.addRect(0, 0, 100, 100);
    PaintItem second = first;
    second.text = QStringLiteral("second");
    // Item b goes in before a, so picking the item added last would show "first". The expected
    // "second" comes from the order of the names.
    view->setPaintItem(QStringLiteral("b"), second, false);
    view->setPaintItem(QStringLiteral("a"), first, false);
    move(QPointF(30, 30));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("second"));

    const QPointF scroll(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPoint(50, 50)), QPoint(0, 120), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    // The view leaves the event unaccepted, so a parent widget can still handle it, and neither
    // scrolls nor zooms itself.
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(QPointF(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()), scroll);
    EXPECT_DOUBLE_EQ(view->renderSettings().zoomFactor, 1.0);
}

// The whole road: a tool polygon drawn by mouse over a template shows its edge points, and the brush erases
// those under it. Set KAVRIN_GALLERY_DIR to keep the two pictures for a look by eye.
TEST_F(TemplatePreview, aToolPolygonDrawnByMouseShowsEdgePointsThatTheBrushErases)
{
    makeShownView();
    config->setIsToolEditing(true);
    cv::Mat grey(480, 640, CV_8UC1, cv::Scalar(50));
    cv::circle(grey, cv::Point(320, 240), 80, cv::Scalar(210), cv::FILLED);
    setGreyTemplate(grey);
    // The view shows the same pixels as the template, so the edge points lie on the disc seen on
    // screen.
    view->setImage(Utils::matToQImage(grey));

    view->prepareDrawRoi(drawParam(0, 3, false, false));
    for (const QPointF &p : { QPointF(200, 130), QPointF(450, 140), QPointF(440, 360), QPointF(210, 350) })
        click(p);
    // The right click ends the polygon after its four corners. The disc, columns 240 to 400 and
    // rows 160 to 320, lies wholly inside it.
    click(QPointF(300, 300), Qt::RightButton);
    ASSERT_NE(scene()->currentRoiGraph(), nullptr);
    view->clearEdgeEraseInfoList();
    view->renderTemplateMatchPoints();
    const size_t shown = item(QStringLiteral("templ-match-points")).size();
    // The outline of a disc of radius 80 is about 2 * 3.14 * 80 = 503 pixels long, so 300 leaves
    // room for how the edge points are thinned.
    ASSERT_GT(shown, 300u) << "the disc's outline";
    ASSERT_TRUE(waitForRenders());
    const QString gallery = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
    if (!gallery.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(gallery));
        EXPECT_TRUE(view->grab().save(gallery + QStringLiteral("/template-edges.png")));
    }

    // The brush runs across the disc's left edge and erases the points under it, and only those.
    view->setRoiEditStatus(RoiEditErase);
    view->setEraseToolRadius(12);
    drag(QPointF(240, 200), QPointF(240, 280), 8);
    const std::vector<cv::Point2f> left = item(QStringLiteral("templ-match-points"));
    EXPECT_LT(left.size(), shown);
    // The stroke runs down column 240 from row 200 to 280. A radius of 12 widens that to column
    // 252 and rows 188 to 292. The outline comes left of column 252 only from about row 198 to
    // 282, so the box's corners, which a round brush misses, hold no points.
    for (const cv::Point2f &p : left)
        ASSERT_FALSE(p.x < 252 && p.y > 188 && p.y < 292) << p.x << "," << p.y;
    ASSERT_TRUE(waitForRenders());
    if (!gallery.isEmpty()) {
        move(QPointF(240, 280));
        EXPECT_TRUE(view->grab().save(gallery + QStringLiteral("/template-edges-erased.png")));
    }
}
