// Tool result overlays: per-entry style, the dispatch's search areas, signals, correction and code tools.
#include "imageview/baseroi.h"
#include "imageview/overlayshapes.h"
#include "imageview/resultsignals.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/toolresultpainter.h"
#include "viewfixture.h"

#include "../support/queuedspy.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <QThread>

#include <atomic>
#include <cmath>

namespace {

using kavrin::test::QueuedSpy;
using kavrin::test::ViewFixture;

// The canvas paintOne draws on is 200 by 150, smaller than the 1024 by 768 picture of push. Probe
// points and shape coordinates for paintOne have to stay within it, because a pixel outside the
// canvas can never count as ink.
const QSize Size(200, 150);
// An entry whose uuid is the current one takes the Edited pair, other entries take the Other pair.
// The four values differ, so an exact pixel match tells which style was used as well as whether
// the status was OK.
const QColor EditedOk(0, 255, 51);
const QColor EditedNg(255, 0, 0);
const QColor OtherOk(0, 153, 51);
const QColor OtherNg(255, 35, 35);
// Expected for the arrowheads of line tools and width measurements, and for the smaller blobs of
// BlobHasOrNot. Tests count this colour to tell arrowheads apart from the outline they sit on.
const QColor Accent(250, 173, 20);

// True when a pixel within radius 2 of (x, y) has exactly this colour (or, invalid colour, any ink).
bool colourNear(const QImage &image, int x, int y, QColor colour = QColor())
{
    // The 5 by 5 window absorbs pen width and rounding, so a probe may name the ideal edge. It
    // also means that a blank probe must lie at least 3 pixels from the nearest ink, or a correct
    // drawing fails the check.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(x + dx, y + dy);
            // Points off the image are skipped. A probe at (0, 0) still looks at the 3 by 3 pixels
            // that exist, while one at (-9, -9) finds nothing.
            if (!image.valid(p))
                continue;
            const QColor c = image.pixelColor(p);
            // Without a colour, whatever is not pure black counts, blended edge pixels included,
            // so the canvas must have been filled black first. With a colour the match is exact
            // and blended pixels do not count.
            if (colour.isValid() ? c == colour : c != QColor(Qt::black))
                return true;
        }
    }
    return false;
}

int countColour(const QImage &image, QColor colour)
{
    // Counts exact matches, so the soft edges of text or smoothed shapes are left out. The number
    // depends on the font and the rasteriser, which is why callers compare it with zero and not
    // with a fixed amount.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

QJsonObject rectArea(double x, double y, double w, double h)
{
    // An area with x 20, y 20, width 60 and height 40 spans 20 to 80 across and 20 to 60 down.
    // Hence (20, 40) is on its left edge, (50, 20) on its top edge and (50, 40) inside. The type
    // key here is roi_shape_type, whereas shapes nested in results use Shape.
    return {
        { "roi_shape_type", "Rect" }, { "RoiLeftTopX", x }, { "RoiLeftTopY", y }, { "RoiWidth", w }, { "RoiHeight", h }
    };
}

QJsonObject entry(const QString &type, const QString &uuid, const QString &success = "OK")
{
    // Each entry carries the same search area, which draws ink around (20..80, 20..60). Tests that
    // probe results in that region, or count colours, remove SearchRoiInfo first so that the area
    // cannot answer for the result.
    return { { "ToolType", type },
             { "ToolUuid", uuid },
             { "Success", success },
             { "SearchRoiInfo", rectArea(20, 20, 60, 40) } };
}

// Gives the tests two ways to draw. render sends a whole result through the view and its
// scheduler, so it covers what happens per result. paintOne calls the painter directly on a small
// canvas, so the state and read-outs of a single entry can be inspected.
class ToolOverlayTest : public ViewFixture
{
protected:
    // A base render scale of 1 gives pens of whole pixels at zoom 1.
    void SetUp() override { makeView(QSize(1024, 768)); }

    void push(const QJsonArray &list)
    {
        // The picture is pure black so that whatever else shows up in a rendered image comes from
        // the overlays, which is what colourNear relies on.
        QPixmap black(QSize(1024, 768));
        black.fill(Qt::black);
        view->setParsedData({}, {}, black, QJsonObject { { "HasImage", "Yes" }, { "ResultList", list } }, {});
    }

    // Draws the entries as the edited tool "e1" being the current one, at once on this thread.
    QImage render(const QJsonArray &list, bool forSave = false)
    {
        // The current uuid is set before the result is pushed, so the scheduled render and the one
        // made below agree on which entry is the edited one.
        view->setCurUuid("e1");
        push(list);
        // The scheduled render of the push has to finish first, because it also leaves paint items
        // and sends signals. The check is EXPECT since ASSERT can only be used in functions
        // returning void.
        EXPECT_TRUE(waitForRenders());
        RenderState state = view->takeRenderState();
        // This flag affects just the extra render made here. The push above has already caused a
        // live render, so even render(list, true) sends what a live result sends.
        state.forSave = forSave;
        return view->paintResult(state);
    }

    // Draws one entry straight with paintToolResult, sends its read-outs as a job does at the end of its result and
    // hands back the job state it left.
    RenderState paintOne(const QJsonObject &e, QImage *image = nullptr)
    {
        // A fresh state is taken for each call, so pen width, colours and read-outs left by one
        // paintOne do not reach the next. The current uuid and the paint items belong to the view
        // and do carry over.
        RenderState state = view->takeRenderState();
        QImage canvas(Size, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        view->toolResults().paintToolResult(&painter, e, state);
        // The painter is ended before the canvas is copied out, so the image handed back is
        // finished and no longer being painted on.
        painter.end();
        // paintToolResult collects its read-outs in the state, and nothing arrives at a spy until
        // they are emitted here. Tests then run processEvents before they count.
        view->resultSignals().emitReadouts(state.readouts);
        if (image)
            *image = canvas;
        return state;
    }

    static void grab(const QImage &image, const char *name)
    {
        // The picture is for looking at by eye. No check reads it back, so its name matters just
        // for telling the files apart.
        image.save(QStringLiteral("/tmp/kavrin-overlay-%1.png").arg(name));
    }
};

TEST_F(ToolOverlayTest, styleFollowsEditedToolSuccessAndZoom)
{
    view->setCurUuid("e1");
    for (const double zoom : { 1.0, 2.0 }) {
        view->setZoomFactor(zoom);
        // The expected widths are derived from the view's own factor, so the test holds for both
        // zooms. With a factor of 1 the edited tool's pen would be 3 * 0.8 = 2.4 wide and another
        // tool's 3 * 0.5 = 1.5.
        const double factor = double(view->getRenderFactor());
        QImage image;
        RenderState edited = paintOne(entry("StatusTool", "e1", "OK"), &image);
        EXPECT_NEAR(edited.resultPenWidth, factor * 3 * 0.8, 1e-5) << zoom;
        EXPECT_EQ(edited.okColor, EditedOk);
        EXPECT_EQ(edited.ngColor, EditedNg);
        // (20, 40) is the middle of the left edge of the default area. The pixel probe runs at
        // zoom 1; at zoom 2 the test checks the width and colours left in the state.
        if (zoom == 1.0) {
            EXPECT_TRUE(colourNear(image, 20, 40, EditedOk));
        }

        // Two things differ from the entry before: the uuid is not the current one, and the
        // success text is lower case. The colour pair follows the uuid, so okColor is OtherOk,
        // while the outline itself takes the NG colour because the status comparison respects
        // case.
        RenderState other = paintOne(entry("StatusTool", "x", "ok"), &image);
        EXPECT_NEAR(other.resultPenWidth, factor * 3 * 0.5, 1e-5) << "lower-case ok still counts as NG";
        EXPECT_EQ(other.okColor, OtherOk);
        if (zoom == 1.0) {
            EXPECT_TRUE(colourNear(image, 20, 40, OtherNg));
        }
    }
    view->setZoomFactor(1.0);
    // The bold state the entry found is restored, whichever it was.
    for (const bool bold : { false, true }) {
        RenderState state = view->takeRenderState();
        state.resultFont.setBold(bold);
        QImage canvas(Size, QImage::Format_RGB32);
        QPainter painter(&canvas);
        // Both entries are painted with the same state, edited tool first. Whatever boldness the
        // first entry failed to put back would be the starting point of the second and show in its
        // check.
        view->toolResults().paintToolResult(&painter, entry("StatusTool", "e1"), state);
        EXPECT_EQ(state.resultFont.bold(), bold);
        view->toolResults().paintToolResult(&painter, entry("StatusTool", "x"), state);
        EXPECT_EQ(state.resultFont.bold(), bold);
    }
}

struct DispatchCase
{
    const char *type;
    // Tells whether the left edge of the default search area is expected to appear for this type
    // and these keys.
    bool searchArea;
    // Keys laid over the default entry before painting. A key that the entry already has is
    // replaced.
    QJsonObject extra;
};

TEST_F(ToolOverlayTest, everyToolTypeDrawsItsSearchAreaOrNot)
{
    // For three types the area depends on more than the name: FigureHasOrNot draws it once a
    // ResultList exists, even an empty one, ScanCode needs needRun, and MeasureTool draws none. A
    // type the dispatch does not know still gets its area, and as names respect case, "scancode"
    // is such a type and needs no needRun.
    const DispatchCase cases[] = {
        { "FigureHasOrNot", false, {} },
        { "FigureHasOrNot", true, { { "ResultList", QJsonArray() } } },
        { "FigureCounter", true, { { "ResultList", QJsonArray() } } },
        { "PositionCorrection", true, {} },
        { "FigureDetect", true, {} },
        { "CircleHasOrNot", true, {} },
        { "BlobClassification", true, {} },
        { "ShapeFindCircle", true, {} },
        { "ShapeFindLine", true, {} },
        { "ShapeFindBlob", true, {} },
        { "BlobCounter", true, {} },
        { "BlobHasOrNot", true, {} },
        { "BlobGrayArea", true, {} },
        { "ColorShapeAreaBlob", true, {} },
        { "WidthDetection", true, {} },
        { "MeasureTool", false, {} },
        { "FigureLocate", true, {} },
        { "CircleLocate", true, {} },
        { "GrayClassification", true, {} },
        { "CircleCorrect", true, {} },
        { "OffsetCompensation", true, {} },
        { "EdgeHasOrNot", true, {} },
        { "EdgeCounter", true, {} },
        { "CharIdentify", true, {} },
        { "ScanCode", false, {} },
        { "ScanCode", true, { { "needRun", true } } },
        { "MultiClassification", true, {} },
        { "LineCorrect", true, {} },
        { "StatusTool", true, {} },
        { "NoSuchTool", true, {} },
        { "scancode", true, {} },
    };
    for (const DispatchCase &c : cases) {
        // Uuid "x" and "NG" lead to the OtherNg colour, so the probe below accepts the search area
        // in precisely that style and not some other ink near (20, 40).
        QJsonObject e = entry(c.type, "x", "NG");
        for (auto it = c.extra.begin(); it != c.extra.end(); ++it)
            e.insert(it.key(), it.value());
        QImage image;
        paintOne(e, &image);
        EXPECT_EQ(colourNear(image, 20, 40, OtherNg), c.searchArea) << c.type;
    }
}

TEST_F(ToolOverlayTest, searchAreaShapes)
{
    // The top edge is given point by point, from x 20 to x 167, which makes 148 points. The two
    // bottom corners bring the list to 150 and come last, so a list cut short would lose the lower
    // part of the outline.
    QJsonArray top;
    for (int x = 20; x < 168; ++x)
        top.append(QJsonObject { { "pointX", x }, { "pointY", 20 } });
    QJsonArray polygon = top;
    polygon.append(QJsonObject { { "pointX", 167 }, { "pointY", 120 } });
    polygon.append(QJsonObject { { "pointX", 20 }, { "pointY", 120 } });
    ASSERT_EQ(polygon.size(), 150);
    QJsonArray broken = polygon;
    // The third point keeps its x but loses its y. The expected outcome is that the whole polygon
    // disappears: (50, 20), far along the otherwise intact top edge, must stay blank.
    broken[2] = QJsonObject { { "pointX", 30 } };

    struct Case
    {
        const char *name;
        QJsonObject area;
        // A negative x means that nothing should be drawn, so there is no ink to probe and just
        // the blank point is checked.
        QPoint ink;
        // Chosen where a wrong reading of the area would leave ink, for example inside a shape
        // that must not be filled or on the edge of the form that should lose.
        QPoint blank;
    };
    // Some points follow from geometry. A 100 by 20 box around (100, 75) turned by 90 degrees
    // covers x 90 to 110, so its side passes (90, 75) and its unturned corner (50, 65) is blank.
    // The band runs from y 40 to 100 at x 100 with width 20, so its sides are at x 90 and 110.
    // When both corner and centre are given, the corner form draws 20 to 80 and the top edge of
    // the centre form, at (150, 80), stays blank.
    const Case cases[] = {
        { "rect", rectArea(20, 20, 60, 40), { 50, 20 }, { 50, 40 } },
        { "rectOfHeightZero", rectArea(20, 20, 60, 0), { -9, -9 }, { 50, 20 } },
        { "innerRoiWins",
          { { "roi_shape_type", "Circle" },
            { "Roi",
              QJsonObject { { "Shape", "Rect" },
                            { "RoiLeftTopX", 20 },
                            { "RoiLeftTopY", 20 },
                            { "RoiWidth", 60 },
                            { "RoiHeight", 40 } } } },
          { 50, 20 },
          { 50, 40 } },
        { "rotatedCornerFormWins",
          { { "roi_shape_type", "RotatedRect" },
            { "RoiLeftTopX", 20 },
            { "RoiLeftTopY", 20 },
            { "CenterX", 150 },
            { "CenterY", 100 },
            { "RoiWidth", 60 },
            { "RoiHeight", 40 },
            { "AngleDegree", 0 } },
          { 50, 20 },
          { 150, 80 } },
        { "rotatedCentreForm",
          { { "roi_shape_type", "RotatedRect" },
            { "CenterX", 100 },
            { "CenterY", 75 },
            { "RoiWidth", 100 },
            { "RoiHeight", 20 },
            { "AngleRad", M_PI / 2 } },
          { 90, 75 },
          { 50, 65 } },
        { "circle",
          { { "roi_shape_type", "Circle" }, { "CenterX", 100 }, { "CenterY", 75 }, { "Radius", 30 } },
          { 130, 75 },
          { 100, 75 } },
        { "band",
          { { "roi_shape_type", "LineSegment" },
            { "StartX", 100 },
            { "StartY", 40 },
            { "EndX", 100 },
            { "EndY", 100 },
            { "RoiWidth", 20 },
            { "RoiHeight", 60 } },
          { 90, 70 },
          { 100, 70 } },
        { "bandOfOnePoint",
          { { "roi_shape_type", "LineSegment" },
            { "StartX", 100 },
            { "StartY", 40 },
            { "EndX", 100 },
            { "EndY", 40 },
            { "RoiWidth", 20 },
            { "RoiHeight", 60 } },
          { -9, -9 },
          { 90, 40 } },
        { "polygonOf150Points", { { "roi_shape_type", "Polygon" }, { "PointList", polygon } }, { 20, 70 }, { 93, 70 } },
        { "polygonPointWithoutY",
          { { "roi_shape_type", "Polygon" }, { "PointList", broken } },
          { -9, -9 },
          { 50, 20 } },
    };
    for (const Case &c : cases) {
        QJsonObject e = entry("StatusTool", "x");
        e["SearchRoiInfo"] = c.area;
        QImage image;
        paintOne(e, &image);
        if (c.ink.x() >= 0) {
            EXPECT_TRUE(colourNear(image, c.ink.x(), c.ink.y())) << c.name;
        }
        EXPECT_FALSE(colourNear(image, c.blank.x(), c.blank.y())) << c.name;
        // The bottom edge joins the last two points, (167, 120) and (20, 120), and (93, 120) is
        // about its middle. The ink probe in the table, (20, 70), lies on the edge that closes the
        // polygon.
        if (QByteArray(c.name) == "polygonOf150Points") {
            EXPECT_TRUE(colourNear(image, 93, 120)) << "the last points are drawn";
            grab(image, "searcharea-polygon");
        }
    }

    // While a tool is edited, search areas show only during cyclic running.
    config->setIsToolEditing(true);
    QImage image;
    paintOne(entry("StatusTool", "x"), &image);
    EXPECT_FALSE(colourNear(image, 50, 20));
    config->setRunningState(int(XEnum::RunState::Cycle));
    paintOne(entry("StatusTool", "x"), &image);
    EXPECT_TRUE(colourNear(image, 50, 20));
}

TEST_F(ToolOverlayTest, arrowheadsOnlyAfterLineToolsInTheSameEntry)
{
    // Centred on (100, 75) with 80 by 60 and no turn, the area covers 60 to 140 across and 45 to
    // 105 down, which leaves room on the canvas for arrowheads at its border.
    const QJsonObject rotated { { "roi_shape_type", "RotatedRect" },
                                { "CenterX", 100 },
                                { "CenterY", 75 },
                                { "RoiWidth", 80 },
                                { "RoiHeight", 60 },
                                { "AngleDegree", 0 } };
    for (const char *type : { "ShapeFindLine", "LineCorrect", "PositionCorrection", "CircleCorrect" }) {
        QJsonObject e = entry(type, "x");
        e["SearchRoiInfo"] = rotated;
        // An empty list lets the tool run without results to draw, so accent pixels can come from
        // nothing but the search area.
        e["ResultList"] = QJsonArray();
        QImage image;
        const RenderState state = paintOne(e, &image);
        // Matches ShapeFindLine and LineCorrect. The two other types serve as the counter-check
        // with the very same area.
        const bool arrows = QByteArray(type).contains("Line");
        EXPECT_EQ(countColour(image, Accent) > 0, arrows) << type;
        if (arrows)
            grab(image, "searcharea-arrows");
        // The next entry starts with the flag cleared.
        RenderState next = state;
        // The copied state holds whatever the first entry left in it, and the new canvas holds
        // none of its ink. Accent pixels counted here would therefore mean that the arrow flag
        // survived into the second entry.
        QImage canvas(Size, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        QJsonObject after = entry("PositionCorrection", "x");
        after["SearchRoiInfo"] = rotated;
        view->toolResults().paintToolResult(&painter, after, next);
        painter.end();
        EXPECT_EQ(countColour(canvas, Accent), 0) << type;
    }
}

TEST_F(ToolOverlayTest, rotatePointAndArrowHead)
{
    // The first argument is the pivot. The point (20, 10) lies 10 to its right, and as y grows
    // downwards, a turn of 90 degrees puts it 10 below, at (10, 20).
    const QPointF turned = OverlayShapes::rotatePoint({ 10, 10 }, { 20, 10 }, 90);
    EXPECT_NEAR(turned.x(), 10, 1e-9);
    EXPECT_NEAR(turned.y(), 20, 1e-9) << "positive angles turn clockwise on screen";

    RenderState state = view->takeRenderState();
    state.resultPenWidth = 2.0; // arrowhead 20 long
    QImage canvas(Size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setPen(Qt::NoPen);
    // The tip is the second point, (100, 50), and a length of 20 puts the base at x 80. So x 90 is
    // inside the head, x 110 is beyond the tip and x 70 is behind the base.
    OverlayShapes::paintArrowHead({ 0, 50 }, { 100, 50 }, &painter, state);
    painter.end();
    EXPECT_EQ(canvas.pixelColor(90, 50), Accent);
    EXPECT_NE(canvas.pixelColor(110, 50), Accent);
    EXPECT_NE(canvas.pixelColor(70, 50), Accent);
}

// --- Signals --------------------------------------------------------------------------------------

struct SignalCase
{
    const char *name;
    QJsonObject entry;
    // How often the OK/NG label signal is sent: once for ordinary entries, not at all for the
    // crop, Extend2 and camera entries.
    int okNgLabels;
    // The number signal is expected exactly once in each case, and -1 is its value when the entry
    // counts nothing.
    int resultNumber;
    QVariantList area; // empty: no area signal
    // One inner list per expected signal. An empty outer list means that no signal is sent, which
    // is different from one signal carrying three times -1.
    QList<QVariantList> rgb;
    QList<QVariantList> refRgb;
};

TEST_F(ToolOverlayTest, perEntrySignals)
{
    // The area signal has two values and -1 marks the one not given. An entry with UseMainImage
    // true fills the first from RelativeArea, here 0.25, while one with false fills the second
    // from Area, here 120.5.
    const QVariantList noArea { -1.0, -1.0 };
    const QVariantList noRgb { -1, -1, -1 };
    // The pairs show where a rule ends. ResultNum is reported for FigureCounter and ignored for
    // FigureHasOrNot. A gray area without UseMainImage sends no area signal at all, whereas
    // BlobHasOrNot needs no such key. An empty colour list sends no RGB signal, and a colour list
    // whose first item is empty sends just the values of the second.
    const SignalCase cases[] = {
        { "empty", {}, 1, -1, noArea, { noRgb }, {} },
        { "counter", { { "ToolType", "FigureCounter" }, { "ResultNum", 5 } }, 1, 5, noArea, { noRgb }, {} },
        { "presence", { { "ToolType", "FigureHasOrNot" }, { "ResultNum", 5 } }, 1, -1, noArea, { noRgb }, {} },
        { "cropWithoutObject", { { "needCrop", true } }, 0, -1, noArea, { noRgb }, {} },
        { "extend", { { "Extend2", true } }, 0, -1, noArea, { noRgb }, {} },
        { "camera", { { "Exposure", 10 }, { "Gain", 1 } }, 0, -1, noArea, { noRgb }, {} },
        { "grayAreaWithoutKey", { { "ToolType", "BlobGrayArea" }, { "Area", 120.5 } }, 1, -1, {}, { noRgb }, {} },
        { "grayAreaMain",
          { { "ToolType", "BlobGrayArea" }, { "UseMainImage", true }, { "RelativeArea", 0.25 } },
          1,
          -1,
          { 0.25, -1.0 },
          { noRgb },
          {} },
        { "colourAreaOther",
          { { "ToolType", "ColorShapeAreaBlob" }, { "UseMainImage", false }, { "Area", 120.5 } },
          1,
          -1,
          { -1.0, 120.5 },
          { noRgb },
          {} },
        { "blobPresence", { { "ToolType", "BlobHasOrNot" }, { "Area", 7.0 } }, 1, -1, { -1.0, 7.0 }, { noRgb }, {} },
        { "colourEmptyList",
          { { "ToolType", "ColorRecognition" }, { "ResultList", QJsonArray() } },
          1,
          -1,
          noArea,
          {},
          {} },
        { "colour",
          { { "ToolType", "ColorRecognition" },
            { "ResultList",
              QJsonArray {
                  QJsonObject {},
                  QJsonObject { { "R", 1 }, { "G", 2 }, { "B", 3 }, { "RefR", 4 }, { "RefG", 5 }, { "RefB", 6 } } } } },
          1,
          -1,
          noArea,
          { { 1, 2, 3 } },
          { { 4, 5, 6 } } },
    };
    for (const SignalCase &c : cases) {
        // New spies for each case start their counts at zero although the view is shared. They
        // must exist before paintOne, which emits the read-outs.
        QueuedSpy labels(view.get(), &RoiGraphicsView::signalShowOkNgLable);
        QueuedSpy numbers(view.get(), &RoiGraphicsView::signalShowResultNumber);
        QueuedSpy areas(view.get(), &RoiGraphicsView::signalShowArea);
        QueuedSpy rgb(view.get(), &RoiGraphicsView::signalShowRGBLabel);
        QueuedSpy refRgb(view.get(), &RoiGraphicsView::signalShowRefRGBLabel);
        paintOne(c.entry);
        // Delivers the queued signals to the spies. Counting before this line would miss them.
        QCoreApplication::processEvents();
        EXPECT_EQ(labels.count(), c.okNgLabels) << c.name;
        // Fatal on purpose, like the size checks below: the lines after them read elements that
        // exist only if the count is right.
        ASSERT_EQ(numbers.count(), 1) << c.name;
        EXPECT_EQ(numbers.first().at(0).toInt(), c.resultNumber) << c.name;
        if (c.area.isEmpty()) {
            EXPECT_EQ(areas.count(), 0) << c.name;
        } else {
            ASSERT_EQ(areas.count(), 1) << c.name;
            EXPECT_EQ(areas.first(), c.area) << c.name;
        }
        ASSERT_EQ(rgb.count(), c.rgb.size()) << c.name;
        for (int i = 0; i < rgb.count(); ++i)
            EXPECT_EQ(rgb.at(i), c.rgb.at(i)) << c.name;
        ASSERT_EQ(refRgb.count(), c.refRgb.size()) << c.name;
        for (int i = 0; i < refRgb.count(); ++i)
            EXPECT_EQ(refRgb.at(i), c.refRgb.at(i)) << c.name;
    }
}

TEST_F(ToolOverlayTest, aResultOfManyEntriesSendsEachReadoutOnceAsItsLastEntriesLeftIt)
{
    QJsonArray list;
    // The counters report 0 to 17, so the two ways of going wrong can be told apart. One signal
    // per entry would give 20 numbers, and keeping the last counter's value would give 17 where -1
    // is expected.
    for (int i = 0; i < 18; ++i) {
        QJsonObject counter = entry("FigureCounter", QStringLiteral("c%1").arg(i));
        counter["ResultNum"] = i;
        list.append(counter);
    }
    QJsonObject presence = entry("BlobHasOrNot", "p");
    presence["Area"] = 7.0;
    list.append(presence);
    // The last entry gives no area of its own: the one before it stands.
    QJsonObject grey = entry("BlobGrayArea", "g");
    // Without UseMainImage this entry yields no area, so its 120.5 must not appear in the signal
    // and must not wipe the 7.0 left by the entry before it either.
    grey["Area"] = 120.5;
    list.append(grey);

    QueuedSpy labels(view.get(), &RoiGraphicsView::signalShowOkNgLable);
    QueuedSpy numbers(view.get(), &RoiGraphicsView::signalShowResultNumber);
    QueuedSpy areas(view.get(), &RoiGraphicsView::signalShowArea);
    QueuedSpy rgb(view.get(), &RoiGraphicsView::signalShowRGBLabel);
    // Goes through the scheduler and not through paintOne, because the point is what one whole
    // result of 20 entries sends, not what a single entry sends.
    push(list);
    ASSERT_TRUE(waitForRenders());
    QCoreApplication::processEvents();
    ASSERT_EQ(numbers.count(), 1);
    EXPECT_EQ(numbers.first().at(0).toInt(), -1) << "the last entry counts nothing";
    ASSERT_EQ(areas.count(), 1);
    EXPECT_EQ(areas.first(), (QVariantList { -1.0, 7.0 }));
    EXPECT_EQ(labels.count(), 1);
    ASSERT_EQ(rgb.count(), 1);
    EXPECT_EQ(rgb.first(), (QVariantList { -1, -1, -1 }));

    // A save render of the same result sends none of them.
    numbers.clear();
    // Painted directly on this thread from a copied state, so the flag has no influence on later
    // live renders of the view.
    RenderState save = view->takeRenderState();
    save.forSave = true;
    view->paintResult(save);
    QCoreApplication::processEvents();
    EXPECT_EQ(numbers.count(), 0);
}

TEST_F(ToolOverlayTest, cropSignalOncePerResultAndToolNoneFromSaves)
{
    QueuedSpy crops(view.get(), &RoiGraphicsView::signalCropImage);
    QueuedSpy labels(view.get(), &RoiGraphicsView::signalShowOkNgLable);
    const QJsonObject crop { { "ToolType", "MultiClassification" },
                             { "ToolUuid", "e1" },
                             { "NeedCrop", true },
                             { "CropJsonObject", QJsonObject { { "Index", 7 } } } };
    // The push inside render causes one live render, which sends the crop. The second render is
    // for a save and must add nothing.
    render({ crop }, true);
    // Each zoom step renders the same result for the same tool again. With the first live render
    // that makes six chances to send the crop, and one signal is expected.
    for (const double zoom : { 1.2, 1.4, 1.6, 1.8, 2.0 }) {
        view->setZoomFactor(zoom);
        view->repaintResult();
        ASSERT_TRUE(waitForRenders());
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(crops.count(), 1);
    EXPECT_EQ(crops.first().at(0).toJsonObject().value("Index").toInt(), 7);

    // A save render of the next result sends nothing; the next live render sends the crop again.
    labels.clear();
    // Holds the live render of the next result back until the save render has been checked.
    // Without it the live render could send its crop first, and the counts below would depend on
    // timing.
    std::atomic<bool> release { false };
    // The hook refers to a local variable, so it must be released before the test returns. Checks
    // between here and the release should stay EXPECT: an ASSERT that left early would keep the
    // render waiting on a variable that is gone.
    view->renderScheduler().setHook([&release](quint64) {
        while (!release)
            QThread::msleep(1);
    });
    push({ crop, entry("StatusTool", "x") });
    RenderState save = view->takeRenderState();
    save.forSave = true;
    view->paintResult(save);
    QCoreApplication::processEvents();
    // Still the crop of the first result: the live render of the second is held and the save
    // render sends none.
    EXPECT_EQ(crops.count(), 1);
    EXPECT_EQ(labels.count(), 0);
    release = true;
    ASSERT_TRUE(waitForRenders());
    QCoreApplication::processEvents();
    // A new push counts as a new result, even though its crop entry is the same as before, so the
    // live render sends it once more.
    EXPECT_EQ(crops.count(), 2);

    // Another edited tool is a new pair.
    view->setCurUuid("e2");
    ASSERT_TRUE(waitForRenders());
    // Whether the change of tool or this repaint sends the crop, the pair of result and tool gives
    // one signal, which takes the count from 2 to 3. The entry's own uuid is still "e1", so it
    // need not be the current tool's.
    view->repaintResult();
    ASSERT_TRUE(waitForRenders());
    QCoreApplication::processEvents();
    EXPECT_EQ(crops.count(), 3);
}

// --- Position correction ----------------------------------------------------------------------------

QJsonObject correctionItem(bool status, bool withScore)
{
    // The three rectangles lie apart from each other and from the default search area, so each can
    // be probed alone: the benchmark's left edge at (10, 115), the fixed benchmark's at (120, 115)
    // and the found ROI's at (100, 45).
    QJsonObject record { { "Status", status },
                         { "Benchmark",
                           QJsonObject { { "Shape", "Rect" },
                                         { "RoiLeftTopX", 10 },
                                         { "RoiLeftTopY", 100 },
                                         { "RoiWidth", 40 },
                                         { "RoiHeight", 30 } } },
                         { "FixBenchmark",
                           QJsonObject { { "Shape", "Rect" },
                                         { "RoiLeftTopX", 120 },
                                         { "RoiLeftTopY", 100 },
                                         { "RoiWidth", 40 },
                                         { "RoiHeight", 30 } } },
                         { "Roi",
                           QJsonObject { { "Shape", "Rect" },
                                         { "RoiLeftTopX", 100 },
                                         { "RoiLeftTopY", 20 },
                                         { "RoiWidth", 60 },
                                         { "RoiHeight", 50 } } } };
    // Items with a score leave a tooltip item in the store, and 0.876 is shown as 0.88. The status
    // does not decide this, the presence of the score does.
    if (withScore)
        record["Score"] = 0.876;
    return { { "RenderInfo", record } };
}

TEST_F(ToolOverlayTest, positionCorrectionLeavesScoredResultItems)
{
    // Both items are planted before the entry is painted. Names are uuid, "-result-" and the
    // index, so "u1" is also the beginning of "u10" and clearing by the uuid alone would take the
    // wrong tool's item as well.
    view->setPaintItem("u1-result-9", PaintItem(), false);
    view->setPaintItem("u10-result-0", PaintItem(), false);
    QJsonObject e = entry("PositionCorrection", "u1");
    // Index 0 has a score, index 1 has none and index 2 is an empty object, which must be passed
    // over without harm to the others.
    e["ResultList"] = QJsonArray { correctionItem(true, true), correctionItem(false, false), QJsonObject {} };
    e["ResultInfo"] = QJsonObject { { "TotalNum", 4 } };
    const QImage image = render({ e });
    grab(image, "correction");

    const PaintItemMap items = view->paintItemStore().live();
    EXPECT_FALSE(items.contains("u1-result-9")) << "older items of the tool go";
    EXPECT_TRUE(items.contains("u10-result-0")) << "the prefix ends with the dash";
    ASSERT_TRUE(items.contains("u1-result-0"));
    EXPECT_FALSE(items.contains("u1-result-1")) << "no score, no item";
    EXPECT_EQ(items.value("u1-result-0").text, "得分: 0.88");
    EXPECT_FALSE(items.value("u1-result-0").path.isEmpty());
    EXPECT_EQ(items.value("u1-result-0").pen.color(), OtherOk) << "drawn before the current tool was set";

    EXPECT_TRUE(colourNear(image, 100, 45, OtherOk)) << "found ROI through its paint item, this very render";
    EXPECT_TRUE(colourNear(image, 10, 115)) << "benchmark";
    EXPECT_TRUE(colourNear(image, 120, 115)) << "fix benchmark";

    QueuedSpy numbers(view.get(), &RoiGraphicsView::signalShowResultNumber);
    // The entry belongs to "u1" while "e1" is current. A number signal is still sent, once per
    // painted result; the total of 4 is taken over only after the uuid is changed to the current
    // one below.
    paintOne(e);
    QCoreApplication::processEvents();
    EXPECT_EQ(numbers.count(), 1) << "no total for a tool not being edited";
    e["ToolUuid"] = "e1";
    paintOne(e);
    QCoreApplication::processEvents();
    ASSERT_EQ(numbers.count(), 2) << "one number per result";
    EXPECT_EQ(numbers.last().at(0).toInt(), 4) << "the edited tool's total";

    // Without a uuid nothing of the entry is drawn and the items stay; the search area still is.
    e.remove("ToolUuid");
    // Separate image, so that the blank probe at (10, 115) is not answered by the earlier drawing
    // of the same entry.
    QImage bare;
    paintOne(e, &bare);
    EXPECT_FALSE(colourNear(bare, 10, 115));
    EXPECT_TRUE(colourNear(bare, 50, 20));
    EXPECT_TRUE(view->paintItemStore().live().contains("u1-result-0"));
}

TEST_F(ToolOverlayTest, circleLineAndOffsetCorrection)
{
    const QJsonObject roi { { "Shape", "Circle" }, { "CenterX", 150 }, { "CenterY", 100 }, { "Radius", 20 } };
    // Both items hold the same circle, whose right side is at 150 + 20 = 170. The second has no
    // Status and would cover the first if it were drawn as OK, so NG ink at (170, 100) shows that
    // a missing status is not taken for a good one.
    QJsonObject circle = entry("CircleCorrect", "x");
    circle["ResultList"]
        = QJsonArray { QJsonObject { { "RenderInfo", QJsonObject { { "Status", false }, { "Roi", roi } } } },
                       QJsonObject { { "RenderInfo", QJsonObject { { "Roi", roi } } } } };
    QImage image;
    paintOne(circle, &image);
    EXPECT_TRUE(colourNear(image, 170, 100, OtherNg));

    QJsonObject offset = entry("OffsetCompensation", "x", "NG");
    // Here the shape is the list item itself, with no RenderInfo around it, and so there is no
    // status per item. The entry's NG does not change the colour either.
    offset["ResultList"] = QJsonArray { roi };
    paintOne(offset, &image);
    EXPECT_TRUE(colourNear(image, 170, 100, OtherOk)) << "offset shapes are always in the OK colour";
}

// --- Code reading and character identification ----------------------------------------------------

QJsonObject code(const QString &text, const QJsonArray &xs, const QJsonArray &ys, bool grading)
{
    // The corner numbers come as two parallel arrays, x and y. They may be shorter or longer than
    // four, which the tests use to see what happens to the outline and to the table row
    // separately.
    QJsonObject item { { "StrCode", text }, { "DPointX", xs }, { "DPointY", ys } };
    if (grading)
        item["ISO15416"]
            = QJsonObject { { "StrCode", text }, { "ICodeType", "QR" }, { "StrCodeLevel", "A" }, { "Str1Dsc", 12 } };
    return item;
}

TEST_F(ToolOverlayTest, scanCodeOutlinesTextsAndRows)
{
    QueuedSpy rows(view.get(), &RoiGraphicsView::signalUpdateCodeData);
    QJsonObject e = entry("ScanCode", "x", "ok");
    // Corners clockwise 0..3; drawn 0, 3, 2, 1 this is the same square, and extra numbers are ignored.
    e["ResultList"] = QJsonArray { code("ABC", { 100, 160, 160, 100, 0, 0 }, { 60, 60, 120, 120, 0, 0 }, true),
                                   code("DEF", { 10, 20 }, { 10, 20 }, false), code("GHI", {}, {}, true) };
    QImage image;
    paintOne(e, &image);
    grab(image, "scancode");
    QCoreApplication::processEvents();
    // The corners make a square from (100, 60) to (160, 120), so (160, 90) is on its right side.
    // Joining them in a wrong order would draw a diagonal through the centre, (130, 90). The
    // lower-case "ok" gives the OK colour here, unlike for a StatusTool entry.
    EXPECT_TRUE(colourNear(image, 160, 90, OtherOk));
    EXPECT_FALSE(colourNear(image, 130, 90)) << "no diagonal";
    EXPECT_FALSE(colourNear(image, 0, 0, OtherOk)) << "extra corner numbers are ignored";
    EXPECT_FALSE(colourNear(image, 50, 20)) << "no search area without needRun";
    EXPECT_GT(countColour(image, QColor("#50BB92")), 0) << "ok in any case is green text";
    // One signal carries the table of the whole entry. ABC and GHI are graded and give two rows;
    // DEF has no grading and gives none.
    ASSERT_EQ(rows.count(), 1);
    const auto list = rows.first().at(0).value<XStruct::CodeDataInfoList>();
    ASSERT_EQ(list.size(), 2) << "short corner arrays keep their row; items without grading add none";
    EXPECT_EQ(list.at(0).StrCode, "ABC");
    EXPECT_EQ(list.at(0).ICodeType, "QR");
    EXPECT_EQ(list.at(0).Str1Dsc, "") << "not a string";
    EXPECT_EQ(list.at(1).StrCode, "GHI");

    e["Success"] = "NG";
    // Without corners there is no outline, yet the text is still written, now in red. This paint
    // also sends a table, the second one, which matters for the count of 3 below.
    e["ResultList"] = QJsonArray { code("ABC", {}, {}, false) };
    paintOne(e, &image);
    EXPECT_GT(countColour(image, QColor("#ff0000")), 0);
    EXPECT_EQ(countColour(image, QColor("#50BB92")), 0);

    e["ResultList"] = QJsonArray();
    paintOne(e, &image);
    e.remove("ResultList");
    paintOne(e, &image);
    QCoreApplication::processEvents();
    ASSERT_EQ(rows.count(), 3) << "an empty list empties the table; no list sends nothing";
    EXPECT_TRUE(rows.last().at(0).value<XStruct::CodeDataInfoList>().isEmpty());
}

TEST_F(ToolOverlayTest, aCodeResultWithoutItsAreaShowsTheEditedToolsOwnRegionDuringItsCycleOnly)
{
    // The edited code tool's ROI as the user set it, and an exclude area beside it that the tool does not search.
    XStruct::RoiData region;
    region.algType = "ScanCode";
    region.shape = int(XEnum::RoiShape::RotatedRect);
    // The values act as left, top, width, height and angle, so the region covers 100 to 160 across
    // and 50 to 90 down. The probes (100, 70) and (160, 70) lie on its two sides, clear of the
    // default area.
    region.shapeParams = { 100, 50, 60, 40, 0 };
    XStruct::RoiData exclude = region;
    exclude.isExclude = true;
    // Covers 10 to 40 across and 100 to 130 down, so its left edge would show at (10, 115).
    // Everything but the shape and the exclude flag is copied from the searched region.
    exclude.shapeParams = { 10, 100, 30, 30, 0 };
    view->setRoiInformationList({ region, exclude });
    view->setCurUuid("e1");
    config->setIsToolEditing(true);

    struct Case
    {
        const char *name;
        const char *uuid;
        bool needRun; // the sensor gives its own area (20, 20, 60, 40)
        int runningState;
        bool ownRegion;
        bool sensorsArea;
    };
    const int cycle = int(XEnum::RunState::Cycle);
    // The first case is the one where the region is drawn, and each of the others changes a single
    // condition: whose entry it is, whether the sensor gave an area, or whether the device is
    // running.
    const Case cases[] = {
        { "edited tool in its cycle test", "e1", false, cycle, true, false },
        { "another tool's entry", "x", false, cycle, false, false },
        { "the sensor's area given", "e1", true, cycle, false, true },
        { "stopped: the ROI items show", "e1", false, int(XEnum::RunState::Stop), false, false },
    };
    for (const Case &c : cases) {
        config->setRunningState(c.runningState);
        QJsonObject e = entry("ScanCode", c.uuid, "NG");
        // SearchRoiInfo is present in each case, so it is this flag and not the presence of the
        // key that decides whether the sensor's area is drawn.
        e["needRun"] = c.needRun;
        QImage image;
        paintOne(e, &image);
        EXPECT_EQ(colourNear(image, 100, 70), c.ownRegion) << c.name;
        EXPECT_EQ(colourNear(image, 160, 70), c.ownRegion) << c.name;
        EXPECT_EQ(colourNear(image, 20, 40), c.sensorsArea) << c.name;
        EXPECT_FALSE(colourNear(image, 10, 115)) << c.name << ": no exclude area";
    }
}

QJsonArray characters(int n)
{
    QJsonArray list;
    // The boxes start at x 20, 70 and 120 and are 30 wide, which leaves gaps of 20 between them.
    // The left edge later serves as the name of a record in the order test.
    for (int i = 0; i < n; ++i)
        list.append(QJsonObject { { "RoiLeftTopX", 20 + 50 * i },
                                  { "RoiLeftTopY", 40 },
                                  { "RoiWidth", 30 },
                                  { "RoiHeight", 40 },
                                  { "AngleDegree", 0 },
                                  { "Label", QString::number(i) } });
    // One more box without AngleDegree, placed exactly over the first. It must be skipped, and as
    // its ink would hide under the first box, a skipped or kept record shows in the counts:
    // characters(3) has to give 3 records, not 4.
    list.append(QJsonObject { { "RoiLeftTopX", 20 }, { "RoiLeftTopY", 40 }, { "RoiWidth", 30 }, { "RoiHeight", 40 } });
    return list;
}

// Dashed outlines reaching far beyond any picture are left out: Qt would lay their dashes without end.
TEST_F(ToolOverlayTest, dashedShapesFarBeyondAnyPictureAreLeftOut)
{
    QJsonObject codes = entry("ScanCode", "x", "ok");
    // A single corner at 8.4e54 is enough to leave the FAR outline out, and the code after it must
    // still be drawn, so the loop carries on past the dropped shape.
    codes["ResultList"] = QJsonArray { code("FAR", { 8, 24, 24, 8.4e54 }, { 12, 12, 19, 19 }, false),
                                       code("ABC", { 100, 160, 160, 100 }, { 60, 60, 120, 120 }, false) };
    QImage image;
    paintOne(codes, &image);
    EXPECT_TRUE(colourNear(image, 160, 90, OtherOk)) << "the code within the picture is drawn";
    EXPECT_FALSE(colourNear(image, 16, 19, OtherOk)) << "the far one is not";

    QJsonObject boxes = entry("CharIdentify", "e1");
    QJsonArray list = characters(1);
    // The origin is within the picture and just the width is extreme. If it were drawn, the top
    // edge would run along y 100 and show at (60, 100).
    list.append(QJsonObject { { "RoiLeftTopX", 20 },
                              { "RoiLeftTopY", 100 },
                              { "RoiWidth", 1e300 },
                              { "RoiHeight", 40 },
                              { "AngleDegree", 0 } });
    boxes["ResultList"] = list;
    // The entry belongs to the edited tool because characters of other tools are not drawn at all,
    // which would make the blank probe meaningless.
    image = render({ boxes });
    EXPECT_TRUE(colourNear(image, 35, 40, EditedOk)) << "the box within the picture is drawn";
    EXPECT_FALSE(colourNear(image, 60, 100, EditedOk)) << "the far one is not";
}

TEST_F(ToolOverlayTest, charIdentifyBoxesOrOcrRecordsOncePerResult)
{
    QJsonObject e = entry("CharIdentify", "e1");
    e["ResultList"] = characters(3);
    QImage image = render({ e });
    grab(image, "charidentify");
    EXPECT_TRUE(colourNear(image, 35, 40, EditedOk)) << "dashed box top";
    EXPECT_TRUE(colourNear(image, 50, 20, EditedOk)) << "search area";

    // The search area is removed since it would be drawn in the OtherOk colour as well and spoil
    // the count of zero.
    QJsonObject other = e;
    other["ToolUuid"] = "x";
    other["Extend1"] = true;
    other.remove("SearchRoiInfo");
    paintOne(other, &image);
    EXPECT_EQ(countColour(image, OtherOk), 0) << "only the edited tool's characters";

    // One list for three signals keeps their order relative to each other, which separate spies
    // could not show. The view has to be cleared before the records come, and the end is announced
    // after the last of them.
    QList<QString> order;
    QObject::connect(
        view.get(), &RoiGraphicsView::signalClearRoi, view.get(), [&] { order << "clear"; }, Qt::QueuedConnection);
    QObject::connect(
        view.get(), &RoiGraphicsView::signalSetRoiInformation, view.get(),
        [&](const XStruct::RoiData &roi) { order << QString::number(roi.shapeParams[0]); }, Qt::QueuedConnection);
    QObject::connect(
        view.get(), &RoiGraphicsView::signalDetectFinished, view.get(), [&] { order << "done"; }, Qt::QueuedConnection);
    e["Extend1"] = true;
    // render draws the result twice, once through the scheduler and once directly, and the zoom
    // loop adds two more renders. The records are expected a single time for the lot.
    image = render({ e });
    for (const double zoom : { 1.5, 2.0 }) {
        view->setZoomFactor(zoom);
        view->repaintResult();
        ASSERT_TRUE(waitForRenders());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (QList<QString> { "clear", "20", "70", "120", "done" })) << "once, whatever the zoom";
    EXPECT_FALSE(colourNear(image, 35, 40, EditedOk)) << "no boxes drawn with Extend1";
}

TEST_F(ToolOverlayTest, ocrItemMovedByTheUserStaysPutAfterAZoom)
{
    QJsonObject e = entry("CharIdentify", "e1");
    e["ResultList"] = characters(3);
    e["Extend1"] = true;
    view->resize(800, 600);
    view->show();
    render({ e });
    // The records reach the scene through queued signals, so the boxes exist only after the event
    // loop has run. Waiting for three of them also confirms that the box without an angle was left
    // out.
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->roiScene()->getOcrRoiDataList().size() == 3; }, 5000));

    BaseRoi *first = nullptr;
    // The scene can hold items of other kinds, hence the cast and the flag. The leftmost box is
    // taken because the order in which the scene lists its items says nothing about their
    // position.
    for (QGraphicsItem *item : view->roiScene()->items()) {
        auto *roi = dynamic_cast<BaseRoi *>(item);
        if (roi && roi->drawParam().isOcrResult
            && (!first || roi->sceneBoundingRect().left() < first->sceneBoundingRect().left()))
            first = roi;
    }
    ASSERT_NE(first, nullptr);
    const double before = first->sceneBoundingRect().left();
    // The user drags the first character box 40 picture pixels to the right.
    const QPoint from = view->mapFromScene(first->sceneBoundingRect().center());
    // Mouse events use whole viewport pixels, so the 40 picture pixels are converted and rounded.
    // The tolerance of 2 in the check after the drag allows for that.
    const QPoint to = view->mapFromScene(first->sceneBoundingRect().center() + QPointF(40, 0));
    QWidget *viewport = view->viewport();
    // The events are sent to the viewport, where a graphics view receives its mouse input, and
    // sendEvent handles each one before it returns. The drag is therefore finished when the
    // position is read.
    QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    for (int step = 1; step <= 4; ++step) {
        // Four equal steps, the last of which lands exactly on the target: from + (to - from) * 4
        // / 4. Move events carry no button of their own, just the one still held.
        const QPoint at = from + (to - from) * step / 4;
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    const double moved = first->sceneBoundingRect().left();
    ASSERT_NEAR(moved - before, 40, 2) << "the drag moved the box";

    // Becomes null if the box is deleted. The check on it must come before the next use of first,
    // which would otherwise point to a box that a rebuild had replaced.
    QPointer<BaseRoi> guard(first);
    for (const double zoom : { 1.5, 2.0, 1.0 }) {
        view->setZoomFactor(zoom);
        view->repaintResult();
        ASSERT_TRUE(waitForRenders());
    }
    QCoreApplication::processEvents();
    ASSERT_FALSE(guard.isNull()) << "zooming does not rebuild the boxes";
    // No tolerance here: if the box keeps its place, the value is the same one read after the
    // drag, not a newly computed position.
    EXPECT_DOUBLE_EQ(first->sceneBoundingRect().left(), moved);
    EXPECT_EQ(view->roiScene()->getOcrRoiDataList().size(), 3);
}

} // namespace

namespace {

// --- Presence, counting and width tools ------------------------------------------------------------

QJsonObject circleAt(double x, double r)
{
    // The centre height is fixed at 75, half the canvas, so the right side of a circle is at (x +
    // r, 75): (55, 75) for a circle at 40 with radius 15, and (170, 75) for one at 150 with radius
    // 20.
    return { { "pointX", x }, { "pointY", 75 }, { "radius", r } };
}

TEST_F(ToolOverlayTest, presenceAndCountingTools)
{
    // FigureCounter: found ROI in the OK colour whatever the status; without a list nothing at all.
    QJsonObject figure = entry("FigureCounter", "x", "NG");
    QImage image;
    paintOne(figure, &image);
    EXPECT_FALSE(colourNear(image, 50, 20));
    // The item's status is false and the entry is NG, so OK ink at (100, 45) can be explained by
    // neither. The search area of the same entry does follow the entry's Success.
    figure["ResultList"] = QJsonArray { correctionItem(false, false) };
    paintOne(figure, &image);
    EXPECT_TRUE(colourNear(image, 100, 45, OtherOk));
    EXPECT_TRUE(colourNear(image, 50, 20, OtherNg)) << "search area";

    // CircleHasOrNot outside selection: only the last circle, by the entry's Success.
    QJsonObject circles = entry("CircleHasOrNot", "x", "NG");
    circles.remove("SearchRoiInfo");
    // The empty object in the middle must be passed over, and the last circle must still be found
    // after it.
    circles["ResultInfoList"] = QJsonArray { circleAt(40, 15), QJsonObject {}, circleAt(150, 20) };
    paintOne(circles, &image);
    grab(image, "presence-circle");
    EXPECT_FALSE(colourNear(image, 55, 75));
    EXPECT_TRUE(colourNear(image, 170, 75, OtherNg));
    // Selection with an index out of range: every circle yellow, no pick.
    config->m_targetSelecting = true;
    // The list has three items, so index 5 picks none. The picked circle has a colour of its own,
    // and its absence from the whole image is what shows that nothing was picked.
    view->setCircleSelectIndex(5);
    paintOne(circles, &image);
    EXPECT_TRUE(colourNear(image, 55, 75, QColor(255, 255, 0)));
    EXPECT_EQ(countColour(image, OtherOk), 0);
    // The pick is drawn in the OK colour although the entry is NG, so it marks the choice and not
    // the result.
    view->setCircleSelectIndex(0);
    paintOne(circles, &image);
    EXPECT_TRUE(colourNear(image, 55, 75, OtherOk)) << "the picked circle over the yellow ones";
    // The setting outlives the paint, so it is put back before the next tool is tested. The
    // editing flag below is handled the same way.
    config->m_targetSelecting = false;

    // BlobHasOrNot: the largest blob; the others only while editing a stopped device.
    QJsonObject blobs = entry("BlobHasOrNot", "x");
    blobs.remove("SearchRoiInfo");
    // Equal to the area of the middle blob, the largest of the three. Its box is 30 wide around x
    // 100, so its left side is at 85, and those of the other two are at 25 and 145.
    blobs["Area"] = 300;
    const auto blob = [](double cx, int area) {
        return QJsonObject { { "Area", area },
                             { "BoundingBox",
                               QJsonObject {
                                   { "CenterX", cx }, { "CenterY", 75 }, { "RoiWidth", 30 }, { "RoiHeight", 30 } } } };
    };
    blobs["ResultList"] = QJsonArray { blob(40, 120), blob(100, 300), blob(160, 80) };
    paintOne(blobs, &image);
    EXPECT_TRUE(colourNear(image, 85, 75, QColor(50, 200, 30)));
    EXPECT_EQ(countColour(image, Accent), 0);
    config->setIsToolEditing(true);
    paintOne(blobs, &image);
    grab(image, "presence-blobs");
    EXPECT_TRUE(colourNear(image, 25, 75, Accent));
    EXPECT_TRUE(colourNear(image, 145, 75, Accent));
    config->setIsToolEditing(false);

    // Edges: a broken edge is skipped, the others drawn.
    QJsonObject edges = entry("EdgeCounter", "x");
    edges.remove("SearchRoiInfo");
    // The first edge lacks EndY and must not appear at y 100, where its other numbers would put
    // it. The second edge is complete and has to survive its neighbour.
    edges["EdgeList"]
        = QJsonArray { QJsonObject { { "StartX", 10 }, { "StartY", 100 }, { "EndX", 60 } },
                       QJsonObject { { "StartX", 100 }, { "StartY", 100 }, { "EndX", 190 }, { "EndY", 100 } } };
    paintOne(edges, &image);
    EXPECT_FALSE(colourNear(image, 30, 100));
    EXPECT_TRUE(colourNear(image, 150, 100, OtherOk));
}

TEST_F(ToolOverlayTest, widthDetectionMeasuresBetweenTheLastTwoEdges)
{
    const auto edge = [](double x) {
        return QJsonObject { { "Point0X", x }, { "Point0Y", 30 }, { "Point1X", x }, { "Point1Y", 120 } };
    };
    QJsonObject width = entry("WidthDetection", "x");
    width.remove("SearchRoiInfo");
    // The last two edges stand at x 60 and x 160 and run from y 30 to 120. The measuring line
    // joins them at half height, so its middle is (110, 75).
    width["ResultList"] = QJsonArray { edge(20), edge(60), edge(160) };
    QImage image;
    paintOne(width, &image);
    grab(image, "presence-width");
    EXPECT_FALSE(colourNear(image, 20, 50)) << "only the last two edges";
    EXPECT_TRUE(colourNear(image, 60, 50, OtherOk));
    EXPECT_TRUE(colourNear(image, 110, 75, OtherOk)) << "measuring line";
    EXPECT_GT(countColour(image, Accent), 0) << "arrowheads";

    // The image is replaced by each paintOne, so the line from the previous result cannot answer
    // for this one.
    width["ResultList"] = QJsonArray { edge(60) };
    paintOne(width, &image);
    EXPECT_FALSE(colourNear(image, 110, 75)) << "one edge, no measuring line";
}

} // namespace

namespace {

// --- Blob and classification tools -------------------------------------------------------------------

QJsonObject foundBlob(bool status, double x, double w, double h)
{
    // The cross sits in the middle of the box: x 10, width 60 and height 40 give (10 + 30, 20 +
    // 20) = (40, 40). The key is spelt Centriod in these records and has to stay that way for the
    // cross to be found.
    return {
        { "RenderInfo",
          QJsonObject {
              { "Status", status },
              { "BoundingRect",
                QJsonObject { { "Shape", "Rect" },
                              { "RoiLeftTopX", x },
                              { "RoiLeftTopY", 20 },
                              { "RoiWidth", w },
                              { "RoiHeight", h } } },
              { "Centriod", QJsonObject { { "Shape", "Cross" }, { "CenterX", x + w / 2 }, { "CenterY", 20 + h / 2 } } },
              { "Area", 123.45 },
              { "AngleDegree", 12.34 } } }
    };
}

TEST_F(ToolOverlayTest, shapeFindBlobCountsAndLeavesTooltips)
{
    view->setCurUuid("e1");
    QJsonObject e = entry("ShapeFindBlob", "e1");
    e.remove("SearchRoiInfo");
    // Two of the four items have a true status, which is the number expected in the signal. The
    // failed one still leaves a tooltip, while the empty object leaves none.
    e["ResultList"] = QJsonArray { foundBlob(true, 10, 60, 40), foundBlob(false, 100, 80, 60),
                                   foundBlob(true, 10, 60, 40), QJsonObject {} };
    QueuedSpy numbers(view.get(), &RoiGraphicsView::signalShowResultNumber);
    QImage image;
    paintOne(e, &image);
    grab(image, "blobs-find");
    QCoreApplication::processEvents();
    ASSERT_EQ(numbers.count(), 1) << "one number per result";
    EXPECT_EQ(numbers.last().at(0).toInt(), 2);
    const PaintItemMap items = view->paintItemStore().live();
    ASSERT_TRUE(items.contains("e1-result-1"));
    // Both values are rounded to one decimal. Position correction, by contrast, shows its score
    // with two.
    EXPECT_EQ(items.value("e1-result-1").text, "面积: 123.5 角度: 12.3");
    EXPECT_EQ(items.value("e1-result-1").pen.color(), EditedNg);
    EXPECT_FALSE(items.contains("e1-result-3"));
    // Cross length: half the shorter side, 20 for a 60 by 40 box.
    EXPECT_TRUE(colourNear(image, 40, 40, EditedOk));
    // Half of the shorter side, 40, is 20, so the arms reach 10 from the centre, from y 30 to 50.
    // (40, 32) is on the upper arm and (40, 26), with its margin of 2, is past its end.
    EXPECT_TRUE(colourNear(image, 40, 32, EditedOk));
    EXPECT_FALSE(colourNear(image, 40, 26, EditedOk));

    // An object in place of the array cannot be counted, which is reported as -1 and not as 0. The
    // tooltips of the previous result must go all the same.
    e["ResultList"] = QJsonObject {};
    paintOne(e, &image);
    QCoreApplication::processEvents();
    ASSERT_EQ(numbers.count(), 2);
    EXPECT_EQ(numbers.last().at(0).toInt(), -1) << "a list that is no array: no count";
    EXPECT_TRUE(view->paintItemStore().live().isEmpty());
}

TEST_F(ToolOverlayTest, classificationAndCounterTools)
{
    view->setCurUuid("e1");
    const QJsonObject roi {
        { "Shape", "Rect" }, { "RoiLeftTopX", 100 }, { "RoiLeftTopY", 20 }, { "RoiWidth", 60 }, { "RoiHeight", 50 }
    };
    QJsonObject e = entry("BlobClassification", "e1");
    e.remove("SearchRoiInfo");
    // The flag is a number here and sits in ResultInfo. A value of 0 puts the area in the second
    // place of the signal, as false does for entries that carry the flag themselves.
    e["ResultInfo"] = QJsonObject { { "UseMainImage", 0 } };
    // Both items have a status and a ROI, and only the first has an area. The tooltip and the area
    // signal hang on that key; the tooltip rounds 88.125 to 88.13 while the signal keeps the full
    // value.
    e["ResultList"] = QJsonArray {
        QJsonObject { { "RenderInfo", QJsonObject { { "Status", true }, { "Roi", roi }, { "Area", 88.125 } } } },
        QJsonObject { { "RenderInfo", QJsonObject { { "Status", true }, { "Roi", roi } } } }
    };
    QueuedSpy areas(view.get(), &RoiGraphicsView::signalShowArea);
    paintOne(e);
    QCoreApplication::processEvents();
    ASSERT_EQ(areas.count(), 1) << "one area per result";
    EXPECT_EQ(areas.last(), (QVariantList { -1.0, 88.125 }));
    EXPECT_EQ(view->paintItemStore().live().value("e1-result-0").text, "面积: 88.13");
    EXPECT_FALSE(view->paintItemStore().live().contains("e1-result-1"));

    // BlobCounter: a box lacking its height draws nothing, the others in the status colour.
    QJsonObject counter = entry("BlobCounter", "x");
    counter.remove("SearchRoiInfo");
    // These boxes carry no Shape key and are read as rectangles. The first spans 10 to 50 across
    // and 10 to 40 down, so its left side passes (10, 25).
    counter["ResultList"] = QJsonArray {
        QJsonObject {
            { "RenderInfo",
              QJsonObject {
                  { "Status", false },
                  { "BoundingRect",
                    QJsonObject {
                        { "RoiLeftTopX", 10 }, { "RoiLeftTopY", 10 }, { "RoiWidth", 40 }, { "RoiHeight", 30 } } } } } },
        QJsonObject {
            { "RenderInfo",
              QJsonObject { { "BoundingRect",
                              QJsonObject { { "RoiLeftTopX", 100 }, { "RoiLeftTopY", 10 }, { "RoiWidth", 40 } } } } } }
    };
    QImage image;
    paintOne(counter, &image);
    EXPECT_TRUE(colourNear(image, 10, 25, OtherNg));
    EXPECT_FALSE(colourNear(image, 100, 12));

    // MultiClassification: boxes only for the edited tool, coloured by IsOK.
    QJsonObject multi = entry("MultiClassification", "e1");
    // The first box is NG by its own IsOK although the entry is OK. The second has no IsOK and is
    // expected in the OK colour. It is a square turned by 90 degrees about its centre, so it
    // covers itself and its top edge stays at (40, 80); turned about its corner it would miss that
    // point.
    multi["ResultList"] = QJsonArray { QJsonObject { { "RoiLeftTopX", 100 },
                                                     { "RoiLeftTopY", 80 },
                                                     { "RoiWidth", 40 },
                                                     { "RoiHeight", 40 },
                                                     { "AngleDegree", 0 },
                                                     { "IsOK", false },
                                                     { "Label", "B" } },
                                       QJsonObject { { "RoiLeftTopX", 20 },
                                                     { "RoiLeftTopY", 80 },
                                                     { "RoiWidth", 40 },
                                                     { "RoiHeight", 40 },
                                                     { "AngleDegree", 90 },
                                                     { "Label", "A" } } };
    paintOne(multi, &image);
    grab(image, "blobs-multiclass");
    EXPECT_TRUE(colourNear(image, 50, 20, EditedOk)) << "search area first";
    EXPECT_TRUE(colourNear(image, 100, 100, EditedNg));
    EXPECT_TRUE(colourNear(image, 40, 80, EditedOk)) << "turned box";
    multi["ToolUuid"] = "x";
    paintOne(multi, &image);
    EXPECT_FALSE(colourNear(image, 100, 100));
}

} // namespace

namespace {

// --- Locating, geometry and measurement tools --------------------------------------------------------

TEST_F(ToolOverlayTest, figureLocateLeavesAreaOrScoreTooltips)
{
    view->setCurUuid("e1");
    const QJsonObject roi {
        { "Shape", "Rect" }, { "RoiLeftTopX", 100 }, { "RoiLeftTopY", 20 }, { "RoiWidth", 60 }, { "RoiHeight", 50 }
    };
    QJsonObject e = entry("FigureLocate", "e1");
    e.remove("SearchRoiInfo");
    // The total is larger than the number of listed items, which makes clear that the signal takes
    // SuccessNum and does not count the list.
    e["ResultInfo"] = QJsonObject { { "SuccessNum", 3 } };
    e["ResultList"] = QJsonArray {
        QJsonObject {
            { "RenderInfo", QJsonObject { { "Status", true }, { "Roi", roi }, { "Area", 10.04 }, { "Score", 0.5 } } } },
        QJsonObject { { "RenderInfo", QJsonObject { { "Status", false }, { "Roi", roi }, { "Score", 0.87 } } } }
    };
    QueuedSpy numbers(view.get(), &RoiGraphicsView::signalShowResultNumber);
    QImage image;
    paintOne(e, &image);
    QCoreApplication::processEvents();
    const PaintItemMap items = view->paintItemStore().live();
    // Area and score are both rounded to one decimal here, 10.04 to 10.0 and 0.87 to 0.9. The
    // second item has no area, so its score takes the tooltip.
    EXPECT_EQ(items.value("e1-result-0").text, "面积: 10.0") << "area wins over score";
    EXPECT_EQ(items.value("e1-result-1").text, "得分: 0.9");
    EXPECT_EQ(items.value("e1-result-1").pen.color(), EditedNg);
    ASSERT_EQ(numbers.count(), 1) << "one number per result";
    EXPECT_EQ(numbers.last().at(0).toInt(), 3);
    EXPECT_TRUE(colourNear(image, 100, 45)) << "drawn thin at once";
}

TEST_F(ToolOverlayTest, circleLineAndMeasureTools)
{
    QJsonObject circles = entry("CircleLocate", "x", "NG");
    circles.remove("SearchRoiInfo");
    // The circle is the list item itself and has no status. It is drawn in the OK colour although
    // the entry is NG.
    circles["ResultList"] = QJsonArray { QJsonObject {
        { "Shape", "Circle" }, { "CenterX", 100 }, { "CenterY", 75 }, { "Radius", 30 }, { "Score", 0.876 } } };
    QImage image;
    paintOne(circles, &image);
    grab(image, "locate-circle");
    EXPECT_TRUE(colourNear(image, 130, 75, OtherOk));

    QJsonObject lines = entry("ShapeFindLine", "x");
    lines["SearchRoiInfo"] = QJsonObject { { "roi_shape_type", "RotatedRect" },
                                           { "CenterX", 100 },
                                           { "CenterY", 75 },
                                           { "RoiWidth", 80 },
                                           { "RoiHeight", 60 },
                                           { "AngleDegree", 0 } };
    // The line lies inside the search area, at y 75, and the cross below it at y 120, outside the
    // area's 45 to 105. Each probe can then be answered by one shape alone, and their colours
    // differ too.
    lines["ResultList"] = QJsonArray { QJsonObject {
        { "RenderInfo",
          QJsonObject {
              { "Status", false },
              { "RoiList",
                QJsonArray { QJsonObject { { "Shape", "LineSegment" },
                                           { "StartX", 70 },
                                           { "StartY", 75 },
                                           { "EndX", 130 },
                                           { "EndY", 75 } } } },
              { "RenderPoint",
                QJsonArray { QJsonObject {
                    { "Shape", "Cross" }, { "CenterX", 90 }, { "CenterY", 120 }, { "Success", true } } } } } } } };
    paintOne(lines, &image);
    grab(image, "locate-line");
    EXPECT_TRUE(colourNear(image, 100, 75, OtherNg));
    EXPECT_TRUE(colourNear(image, 90, 120, QColor(255, 140, 0)));
    EXPECT_GT(countColour(image, Accent), 0) << "search area arrowheads";

    QJsonObject measure = entry("MeasureTool", "x");
    // The first source has two points and gives a line along y 100, probed at (60, 100). The
    // second has just one point, which must still be marked, at (100, 40).
    measure["ResultList"] = QJsonArray { QJsonObject { { "Source1Point1X", 20 },
                                                       { "Source1Point1Y", 100 },
                                                       { "Source1Point2X", 180 },
                                                       { "Source1Point2Y", 100 },
                                                       { "Source2Point1X", 100 },
                                                       { "Source2Point1Y", 40 } } };
    paintOne(measure, &image);
    EXPECT_EQ(countColour(image, QColor(255, 140, 0)), 0) << "without ResultRendering nothing at all";
    // Adding this one key is the single difference between the two paints, so the ink that follows
    // is due to it. The search area stays away in both.
    measure["ResultRendering"] = true;
    paintOne(measure, &image);
    grab(image, "locate-measure");
    EXPECT_TRUE(colourNear(image, 60, 100, QColor(255, 140, 0)));
    EXPECT_TRUE(colourNear(image, 100, 40, QColor(255, 140, 0)));
    EXPECT_FALSE(colourNear(image, 50, 20)) << "no search area";
}

} // namespace
