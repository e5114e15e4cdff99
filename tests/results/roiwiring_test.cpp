// The image page and the ROI scene of its view together: the read-out bubble, the OCR and multi-class
// switches and buttons, the edge-erase settings, the display reset and the workspace's view adapter.
#include "pagefixture.h"

#include "imageview/baseroi.h"
#include "imageview/iteminfo.h"
#include "imageview/roigraphicsscene.h"
#include "workspace/roiview.h"

#include <QApplication>
#include <QMouseEvent>

#include <initializer_list>

using kavrin::test::PageFixture;

namespace {

// Tool types as setViewToolType() takes them. The tests pair each with the matching algType text
// in the records.
constexpr int CharIdentify = 25;
constexpr int MultiClassification = 31;

// Fills shapeParams from the front and leaves the rest at their defaults, so there must not be
// more numbers than it has places. For shape 4 they are x, y, width and height: { 300, 100, 40, 40
// } spans 300 to 340 across and 100 to 140 down.
XStruct::RoiData record(int shape, std::initializer_list<double> numbers, const QString &algType)
{
    XStruct::RoiData r;
    r.algType = algType;
    r.shape = shape;
    int i = 0;
    for (double n : numbers)
        r.shapeParams[i++] = n;
    return r;
}

// Drives the view with mouse events given in scene coordinates, so the tests can aim at regions by
// the numbers in their records, whatever the scale of the view.
class RoiWiringTest : public PageFixture
{
protected:
    void SetUp() override
    {
        makePage();
        view()->setImage(picture(90));
        // The window system need not activate a test window, so the scene is told directly that it
        // is active.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(scene(), &activate);
    }

    RoiGraphicsView *view() const { return page->view(); }
    RoiGraphicsScene *scene() const { return page->view()->roiScene(); }

    void mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // Mouse events of a graphics view arrive at its viewport, in whole viewport pixels, so a
        // scene point may be rounded a little. sendEvent() delivers at once, and the effect can be
        // checked on the next line.
        const QPoint at = view()->mapFromScene(scenePoint);
        QMouseEvent event(type, at, view()->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &event);
    }

    void press(const QPointF &at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    // The last argument holds the buttons still down, which on a release no longer include the one
    // let go.
    void release(const QPointF &at) { mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void click(const QPointF &at)
    {
        press(at);
        release(at);
    }
    void drag(const QPointF &from, const QPointF &to)
    {
        press(from);
        // Moves in four equal steps: from (320, 120) to (360, 160) they go to (330, 130), (340,
        // 140), (350, 150) and (360, 160). No button causes a move, but the left one is passed as
        // held.
        for (int i = 1; i <= 4; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * (i / 4.0), Qt::NoButton, Qt::LeftButton);
        release(to);
    }

    // The tool region and, beside it, one OCR box of a character-reading tool being edited.
    BaseRoi *showOcrTool()
    {
        config->setViewToolType(CharIdentify);
        XStruct::RoiData ocr = record(4, { 300, 100, 40, 40 }, QStringLiteral("CharIdentify"));
        ocr.isOcrResult = true;
        view()->setRoiInformationList({ record(4, { 100, 100, 150, 100 }, QStringLiteral("CharIdentify")), ocr });
        // The box is found by its flag and not by its place in the list. The result is null if the
        // scene holds no such item, which the callers check.
        for (BaseRoi *item : scene()->roiItems()) {
            if (item->drawParam().isOcrResult)
                return item;
        }
        return nullptr;
    }

    // Returns a copy of the regions as the view has them now, so a list taken earlier keeps its
    // numbers when an item is moved.
    QVector<XStruct::RoiData> records() const
    {
        QVector<XStruct::RoiData> list;
        view()->getRoiDataList(list);
        return list;
    }

    ItemInfo *bubble() const { return page->findChild<ItemInfo *>(QStringLiteral("rectInfoWidget")); }
};

} // namespace

TEST_F(RoiWiringTest, readOutBubbleHangsUnderAnOcrBoxAndFollowsItsDrag)
{
    BaseRoi *box = showOcrTool();
    ASSERT_NE(box, nullptr);
    page->slotIsSelectableOcr(true, true);
    page->slotIsMovableOcr(true);

    // The middle of the OCR box, which spans (300, 100) to (340, 140).
    press(QPointF(320, 120));
    ASSERT_TRUE(bubble()->isVisible()) << "the scene reaches the page's read-out";
    // The box is mapped from its own coordinates to the scene and then to the view; the bubble's
    // top left corner belongs at its bottom left.
    const QPoint under = view()->mapFromScene(box->mapRectToScene(box->boundingRect())).boundingRect().bottomLeft();
    EXPECT_EQ(bubble()->pos(), under);

    // The button is already down, so the moves are sent here and not through drag(), which would
    // press again. They end 40 to the right and 20 down.
    for (int i = 1; i <= 4; ++i)
        mouse(QEvent::MouseMove, QPointF(320 + 10 * i, 120 + 5 * i), Qt::NoButton, Qt::LeftButton);
    release(QPointF(360, 140));
    EXPECT_TRUE(bubble()->isVisible());
    // At this point the bubble may trail the box by a step, so the direction is checked and not
    // the exact place.
    EXPECT_GT(bubble()->x(), under.x()) << "refreshed while dragged";
    EXPECT_GT(bubble()->y(), under.y());
    // Each refresh comes before its step is applied; the next move over the box catches up.
    mouse(QEvent::MouseMove, QPointF(360, 140), Qt::NoButton, Qt::NoButton);
    // The difference of two mapped points turns the scene offset (40, 20) into view pixels. At
    // half scale it would be (20, 10).
    EXPECT_EQ(bubble()->pos(), under + view()->mapFromScene(QPointF(40, 20)) - view()->mapFromScene(QPointF(0, 0)));

    page->setShowItemInfo(false);
    EXPECT_FALSE(bubble()->isVisible());
    click(QPointF(340, 130));
    EXPECT_FALSE(bubble()->isVisible()) << "the page may forbid the read-out";
}

TEST_F(RoiWiringTest, ocrSwitchesReachTheScenesItems)
{
    BaseRoi *box = showOcrTool();
    ASSERT_NE(box, nullptr);
    BaseRoi *tool = scene()->currentRoiGraph();

    // The first argument is for the tool region and the second for the OCR boxes: here the tool
    // can be selected and the box cannot.
    page->slotIsSelectableOcr(true, false);
    EXPECT_FALSE(box->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(tool->flags() & QGraphicsItem::ItemIsSelectable);
    // This switch has one value for both, so the tool region is locked along with the box.
    page->slotIsMovableOcr(false);
    EXPECT_FALSE(box->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_FALSE(tool->flags() & QGraphicsItem::ItemIsMovable);

    // Compared in scene coordinates, which show a move whether the item's position or its own
    // rectangle changes.
    const QPointF before = box->mapRectToScene(box->boundingRect()).topLeft();
    drag(QPointF(320, 120), QPointF(360, 160));
    EXPECT_EQ(box->mapRectToScene(box->boundingRect()).topLeft(), before) << "a locked box stays";
    EXPECT_FALSE(box->isSelected());

    // The opposite pair of values, to show that the two arguments are not mixed up and that a lock
    // can be lifted.
    page->slotIsSelectableOcr(false, true);
    page->slotIsMovableOcr(true);
    EXPECT_TRUE(box->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(box->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_FALSE(tool->flags() & QGraphicsItem::ItemIsSelectable);
}

TEST_F(RoiWiringTest, addedItemsSitInsideTheMovedToolRegionAndDeleteThroughTheScene)
{
    // The size is what a newly added box must have. The 30x50 comes from the OCR record sent
    // below, while the multi-class box is 100x100 in spite of that record.
    const struct
    {
        int toolType;
        const char *algType;
        QSizeF size;
    } cases[] = {
        { MultiClassification, "MultiClassification", QSizeF(100, 100) },
        { CharIdentify, "CharIdentify", QSizeF(30, 50) },
    };
    auto *add = child<QPushButton>("pushButton_add");
    auto *remove = child<QPushButton>("pushButton_delete");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.algType);
        config->setViewToolType(c.toolType);
        XStruct::RoiData ocrSize = record(4, { 0, 0, 30, 50 }, c.algType);
        ocrSize.isOcrResult = true;
        Q_EMIT view()->signalSetRoiInformation(ocrSize); // how recognised characters set the size of new boxes
        // Lets work queued by the signal run before the regions are set.
        QCoreApplication::processEvents();
        view()->setRoiInformationList({ record(4, { 100, 100, 150, 120 }, c.algType) });
        ASSERT_EQ(records().size(), 1);
        // Moves the tool region by (20, 30), from (100, 100) to (120, 130). It now reaches to 270
        // and 250, and a new box has to be placed by these edges and not by the old ones.
        drag(QPointF(175, 160), QPointF(195, 190));
        ASSERT_EQ(view()->toolRoiBoundingRect().topLeft(), QPointF(120, 130));

        // The area-edit mode: the tool region and the added boxes can be selected and moved.
        if (c.toolType == CharIdentify) {
            page->slotIsSelectableOcr(true, true);
            page->slotIsMovableOcr(true);
        } else {
            page->slotIsSelectableMultiCls(true, true);
            page->slotIsMovableMultiCls(true);
        }
        ASSERT_TRUE(add->isVisible());
        // The spies are created after the setup, so they count from the first added item.
        QSignalSpy counted(page.get(), &FormImage::signalOcrCountChanged);
        QSignalSpy multiClsCounted(page.get(), &FormImage::signalMultiClsCountChanged);
        add->click();
        const QVector<XStruct::RoiData> made = records();
        ASSERT_EQ(made.size(), 2);
        // The order of the two records is not relied on: if the first is not the added item, the
        // last one is.
        const XStruct::RoiData &item
            = made.first().isOcrResult || made.first().isMultiClsRoi ? made.first() : made.last();
        // The box sits 10 inside the top right corner of the moved region. Its top is 130 + 10 =
        // 140, and its left edge is 270 - 100 - 10 = 160 for the multi-class box and 270 - 30 - 10
        // = 230 for the OCR box.
        EXPECT_EQ(QRectF(item.shapeParams[0], item.shapeParams[1], item.shapeParams[2], item.shapeParams[3]),
                  QRectF(QPointF(270 - c.size.width() - 10, 140), c.size));
        // The multi-class list and its signal belong to one tool and the OCR signal to the other,
        // so the tool that is not in use must stay at 0.
        EXPECT_EQ(page->multiClsRois().size(), c.toolType == MultiClassification ? 1 : 0);
        EXPECT_EQ(counted.count(), c.toolType == CharIdentify ? 1 : 0);
        EXPECT_EQ(multiClsCounted.count(), c.toolType == MultiClassification ? 1 : 0);

        // The new item lies inside the tool region, which stacks above it: a press inside the item takes the item.
        const QRectF toolRegion = view()->toolRoiBoundingRect();
        const QPointF inside(item.shapeParams[0] + 5, item.shapeParams[1] + 5);
        click(inside);
        EXPECT_TRUE(remove->isVisible()) << "the scene's selection reaches the page";
        // Left by 20 and down by 10 keeps the item within the tool region: the 100x100 box then
        // reaches down to 250, the region's bottom edge.
        drag(inside, inside + QPointF(-20, 10));
        EXPECT_EQ(view()->toolRoiBoundingRect(), toolRegion) << "the tool region stays where it was";
        // Read again from the view. The item from before still refers to the earlier copy, so the
        // two positions can be compared.
        const QVector<XStruct::RoiData> moved = records();
        ASSERT_EQ(moved.size(), 2);
        const XStruct::RoiData &movedItem
            = moved.first().isOcrResult || moved.first().isMultiClsRoi ? moved.first() : moved.last();
        EXPECT_LT(movedItem.shapeParams[0], item.shapeParams[0]) << "the item went left with the drag";
        EXPECT_GT(movedItem.shapeParams[1], item.shapeParams[1]) << "and down";
        EXPECT_TRUE(remove->isVisible()) << "the dragged item stays selected";
        // The button removes the selected item, so this step relies on the drag having left the
        // item selected.
        remove->click();
        ASSERT_EQ(records().size(), 1);
        EXPECT_FALSE(records().first().isOcrResult || records().first().isMultiClsRoi);
        EXPECT_TRUE(page->multiClsRois().isEmpty());
        // The same spy goes on counting: one signal for adding and a second for deleting.
        EXPECT_EQ(counted.count(), c.toolType == CharIdentify ? 2 : 0);
        EXPECT_EQ(multiClsCounted.count(), c.toolType == MultiClassification ? 2 : 0);
    }
}

TEST_F(RoiWiringTest, edgeEraseSettingsReachTheToolRegion)
{
    // The tool region comes first, followed by a search region over the whole 640x480 picture. The
    // lambda is called on the spot because the flag has to be set after record() has built the
    // entry.
    view()->setRoiInformationList({ record(4, { 100, 100, 300, 200 }, QStringLiteral("FigureDetect")), [] {
                                       XStruct::RoiData s = record(0, { 0, 0, 640, 480 }, "FigureDetect");
                                       s.isSearchArea = true;
                                       return s;
                                   }() });
    BaseRoi *tool = scene()->currentRoiGraph();
    ASSERT_NE(tool, nullptr);

    page->slotEraseToolRadiusChanged(40);
    EXPECT_EQ(tool->eraseBrushRadius(), 40);
    // The erase status goes to the tool region, while the search region is locked for as long as
    // erasing lasts.
    page->slotCanEditEdgeErase(RoiEditErase);
    EXPECT_EQ(tool->editStatus(), int(RoiEditErase));
    EXPECT_EQ(scene()->searchRoi()->editStatus(), int(RoiEditLocked));
    page->slotCanEditEdgeErase(RoiEditNormal);
    EXPECT_EQ(tool->editStatus(), int(RoiEditNormal));
}

TEST_F(RoiWiringTest, pageReadsItsRegionsFromTheView)
{
    XStruct::RoiData searchOnly = record(0, { 0, 0, 640, 480 }, QStringLiteral("FigureDetect"));
    searchOnly.isSearchArea = true;
    // A search region alone does not make the page runnable; a tool region has to be there as
    // well.
    const struct
    {
        const char *name;
        XStruct::RoiDataList rois;
        bool runnable;
    } cases[] = {
        { "no region", {}, false },
        { "a search region only", { searchOnly }, false },
        { "a tool region", { searchOnly, record(4, { 10, 10, 50, 50 }, QStringLiteral("FigureDetect")) }, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each call replaces the previous regions. The last case leaves a tool region behind, so
        // the reset below has something to remove.
        view()->setRoiInformationList(c.rois);
        EXPECT_EQ(page->checkRoiInfo(), c.runnable);
    }

    // Leaving editing hands the view an empty tool record: no region survives.
    page->resetDisplay();
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(scene()->currentRoiGraph(), nullptr);
    EXPECT_FALSE(page->checkRoiInfo());
}

TEST_F(RoiWiringTest, workspaceAdapterDrivesTheView)
{
    IRoiView *adapter = page->imageView();
    XStruct::RoiData search = record(0, { 0, 0, 640, 480 }, QStringLiteral("FigureDetect"));
    search.isSearchArea = true;
    XStruct::RoiData exclude = record(1, { 250, 200, 20 }, QStringLiteral("FigureDetect"));
    exclude.isExclude = true;
    view()->setRoiInformationList(
        { search, record(4, { 100, 100, 300, 200 }, QStringLiteral("FigureDetect")), exclude });
    ASSERT_NE(scene()->excludeRoi(), nullptr);

    // The order here is search, tool, exclude, unlike that of showRoi() below: the false in the
    // middle locks the tool region.
    adapter->setRoiEditable(true, false, true);
    EXPECT_EQ(scene()->searchRoi()->editStatus(), int(RoiEditNormal));
    EXPECT_EQ(scene()->currentRoiGraph()->editStatus(), int(RoiEditLocked));
    EXPECT_EQ(scene()->excludeRoi()->editStatus(), int(RoiEditNormal));

    // The adapter's order is search, exclude, tool.
    adapter->showRoi(true, false, true);
    EXPECT_TRUE(scene()->searchRoi()->isVisible());
    EXPECT_FALSE(scene()->excludeRoi()->isVisible());
    EXPECT_TRUE(scene()->currentRoiGraph()->isVisible());

    XStruct::DrawRoiParam polygon;
    polygon.shape = 3;
    polygon.algType = QStringLiteral("FigureDetect");
    // Puts the scene into drawing mode before a point is set, so the cancel has an unfinished
    // region to drop.
    view()->prepareDrawRoi(polygon);
    ASSERT_TRUE(scene()->isDrawing());
    adapter->cancelDrawRoi();
    EXPECT_FALSE(scene()->isDrawing());

    // Clearing has to remove the records as well as the items, so both are checked.
    adapter->clearScene();
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(scene()->currentRoiGraph(), nullptr);
}
