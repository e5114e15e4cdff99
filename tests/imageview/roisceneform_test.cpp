// What the ROI scene tells the image page that owns its view: the read-out bubble where the item is on screen,
// records forwarded when items are made or moved, and the tool ROI's outline after a drag.
#include "roiviewfixture.h"

#include "imageview/roiformhooks.h"

using kavrin::test::RoiViewFixture;

namespace {

// Takes the place of the page and keeps what the scene reports, so the tests can compare the last
// record, the last rectangle and each forwarded record.
class FakeForm : public QObject, public RoiFormHooks
{
public:
    void updateItemInfo(bool show, const XStruct::RoiData &record, const QRectF &rect) override
    {
        shown = show;
        // Hiding leaves lastRecord and lastRect as they were; after a hide only shown has a new
        // meaning.
        if (show) {
            lastRecord = record;
            lastRect = rect;
        }
    }
    void refreshItemInfo(const XStruct::RoiData &record, const QRectF &rect) override
    {
        lastRecord = record;
        lastRect = rect;
        ++refreshes;
    }
    void forwardRoiToEquipment(const XStruct::RoiData &record) override { forwarded.append(record); }
    // Has to agree with the zoom factor that SetUp() gives the view, since the scene takes its
    // item scale from the page.
    double scaleFactor() const override { return 2.0; }
    RoiGraphicsView *roiGraphicsView() const override { return view; }

    RoiGraphicsView *view = nullptr;
    bool shown = false;
    XStruct::RoiData lastRecord;
    QRectF lastRect;
    int refreshes = 0;
    QVector<XStruct::RoiData> forwarded;
};

class RoiSceneForm : public RoiViewFixture
{
protected:
    void SetUp() override
    {
        makeShownView();
        // The same view again, now owned by a page.
        view = std::make_unique<RoiGraphicsView>(&form, QSize(640, 480), config);
        // The form holds a plain pointer that it does not own, so it must be set again whenever
        // the view is replaced.
        form.view = view.get();
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFrameShape(QFrame::NoFrame);
        // At zoom 2 the 640 x 480 picture takes 1280 x 960, which fits without scrolling. With the
        // top-left alignment and no frame, a viewport position is then just twice the scene
        // position.
        view->resize(1300, 980);
        view->show();
        view->setImage(filled(QSize(640, 480), QColor(90, 90, 90)));
        view->setZoomFactor(2.0);
        // Tells the new scene that its window is active, without relying on the window system to
        // do so.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(scene(), &activate);
    }

    FakeForm form;
};

} // namespace

TEST_F(RoiSceneForm, readOutBubbleGetsTheItemsOutlineAsDrawnOnScreen)
{
    XStruct::RoiData ocr = record(4, { 300, 100, 40, 40 }, QStringLiteral("CharIdentify"));
    ocr.isOcrResult = true;
    ocr.text = QStringLiteral("A");
    view->setRoiInformationList({ record(4, { 100, 100, 100, 100 }, QStringLiteral("CharIdentify")), ocr });
    EXPECT_DOUBLE_EQ(scene()->currentRoiGraph()->scaleFactor(), 1.0) << "zoom from the page: max(1, 1 / 2)";

    click(QPointF(320, 120));
    ASSERT_TRUE(form.shown);
    EXPECT_EQ(form.lastRecord.text, QStringLiteral("A"));
    // mapFromScene() gives whole viewport pixels, so the expected rectangle takes the same
    // rounding as the view's own mapping.
    EXPECT_EQ(form.lastRect, QRectF(view->mapFromScene(QRectF(300, 100, 40, 40)).boundingRect()));
    EXPECT_EQ(form.lastRect.topLeft(), QPointF(600, 200)) << "twice the scene position at zoom 2";

    // A press elsewhere deselects the OCR item and hides the bubble.
    click(QPointF(500, 400));
    EXPECT_FALSE(form.shown);
}

TEST_F(RoiSceneForm, itemsMadeAndMovedAreForwardedAndTheToolOutlineFollowsADrag)
{
    view->setRoiInformationList({ record(4, { 100, 100, 100, 100 }) });
    // Making the item already forwards its record, before any mouse input.
    ASSERT_EQ(form.forwarded.size(), 1);
    EXPECT_EQ(form.forwarded[0].shapeParams[0], 100);
    EXPECT_EQ(view->toolRoiBoundingRect(), QRectF(100, 100, 100, 100));

    drag(QPointF(150, 150), QPointF(170, 160));
    // Runs whatever the drag left queued before the forwarded records and the outline are read.
    QCoreApplication::processEvents();
    EXPECT_GT(form.forwarded.size(), 1);
    // The drag moves by (20, 10), so the corner goes from (100, 100) to (120, 110) and the size
    // stays.
    EXPECT_EQ(view->toolRoiBoundingRect(), QRectF(120, 110, 100, 100)) << "in scene coordinates, after the drag";
    EXPECT_DOUBLE_EQ(form.forwarded.last().shapeParams[0], 120);
}
