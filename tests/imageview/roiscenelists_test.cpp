// The ROI scene fed with records: one change signal per list and per drag, same-kind removal, the search/tool
// relation, hand-over from worker threads, the automatic search rectangle and exclude circle, deletions.
#include "roiviewfixture.h"

#include <QThread>

#include <thread>

using kavrin::test::RoiViewFixture;

namespace {

class RoiSceneLists : public RoiViewFixture
{
protected:
    void SetUp() override { makeShownView(); }
};

} // namespace

TEST_F(RoiSceneLists, aListAnnouncesItselfOnceAfterItsLastItem)
{
    QSignalSpy changed(view.get(), &RoiGraphicsView::signalRoiDataChanged);
    int itemsAtSignal = -1;
    // Notes how many items exist when the signal arrives. A signal sent before the last item was
    // made would give fewer than three.
    QObject::connect(scene(), &RoiGraphicsScene::signalRoiChanged, view.get(),
                     [&] { itemsAtSignal = scene()->roiItems().size(); });
    XStruct::RoiData exclude = record(1, { 200, 200, 20 });
    exclude.isExclude = true;
    view->setRoiInformationList({ search({ 50, 50, 400, 300 }), record(4, { 150, 150, 100, 80 }), exclude });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(itemsAtSignal, 3);

    // Ring, Point and None records make nothing and say nothing; neither does a list of them.
    changed.clear();
    for (int shape : { 5, 6, 9 })
        view->setRoiInformation(record(shape, { 10, 10, 50, 50 }));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(scene()->roiItems().size(), 3);

    // Starts with a record that is not in the scene; it must be gone after the call, which would
    // otherwise leave four.
    QVector<XStruct::RoiData> records { record(4, { 1, 1, 30, 30 }) };
    view->getRoiDataList(records);
    EXPECT_EQ(records.size(), 3) << "replaced, not appended";
    // An empty list is not ignored: it removes all the items made before.
    view->setRoiInformationList({});
    view->getRoiDataList(records);
    EXPECT_TRUE(records.isEmpty());
}

// Excluding and tool ROI are parent and child here, so moving one can move the other. Each
// finished drag must still give a single signal, whichever of the two was grabbed.
TEST_F(RoiSceneLists, aDragIsAnnouncedOnceWhateverItTookAlong)
{
    struct Case
    {
        const char *what;
        XStruct::RoiData tool;
        XStruct::RoiData exclude;
        QPointF grab;
        QPointF by;
    };
    const auto excludeCircle = [](std::initializer_list<double> numbers, const QString &algType) {
        XStruct::RoiData r = record(1, numbers, algType);
        r.isExclude = true;
        return r;
    };
    const QString circleFind = QStringLiteral("ShapeFindCircle");
    // The grab points decide which item is hit. (470, 240) is 150 from the common centre, outside
    // the exclude circle of 100 but inside the tool circle of 200; (360, 240) is 40 from it,
    // inside the exclude circle; (120, 120) is in the rectangle and well away from the circle at
    // (250, 200).
    const Case cases[] = {
        { "a circle find's tool circle, its exclude circle along",
          record(1, { 320, 240, 200 }, circleFind),
          excludeCircle({ 320, 240, 100 }, circleFind),
          { 470, 240 },
          { -30, 10 } },
        { "a circle find's exclude circle, the tool circle along",
          record(1, { 320, 240, 200 }, circleFind),
          excludeCircle({ 320, 240, 100 }, circleFind),
          { 360, 240 },
          { 20, 20 } },
        { "a rectangle tool with an exclude circle inside",
          record(4, { 100, 100, 300, 200 }),
          excludeCircle({ 250, 200, 30 }, QStringLiteral("FigureDetect")),
          { 120, 120 },
          { 40, 30 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        view->setRoiInformationList({ c.tool, c.exclude });
        ASSERT_NE(scene()->excludeRoi(), nullptr);
        // A precondition of the drags below: as a child item the exclude circle is carried along
        // when the tool ROI moves.
        ASSERT_EQ(scene()->excludeRoi()->parentItem(), scene()->currentRoiGraph());
        QSignalSpy changed(view.get(), &RoiGraphicsView::signalRoiDataChanged);
        for (int drags = 1; drags <= 2; ++drags) {
            const QPointF before = scene()->excludeRoi()->scenePos();
            // The second drag starts where the first ended, so it grabs the same spot of the moved
            // item. In the first case it goes from (470, 240) to (440, 250), then on to (410,
            // 260).
            drag(c.grab + c.by * (drags - 1), c.grab + c.by * drags);
            EXPECT_NE(scene()->excludeRoi()->scenePos(), before) << "drag " << drags;
            // The spy is not cleared between drags, so the total has to equal the number of drags
            // done.
            EXPECT_EQ(changed.count(), drags);
        }
    }
}

TEST_F(RoiSceneLists, aNewItemReplacesTheItemsOfItsKindOnly)
{
    view->setRoiInformationList({ search({ 50, 50, 400, 300 }), record(4, { 150, 150, 100, 80 }) });
    XStruct::RoiData ocr = record(4, { 300, 100, 30, 40 }, QStringLiteral("CharIdentify"));
    ocr.isOcrResult = true;
    ocr.text = QStringLiteral("A");
    QSignalSpy ocrCount(scene(), &RoiGraphicsScene::signalOcrItemCountChanged);
    view->setRoiInformation(ocr);
    ASSERT_EQ(ocrCount.count(), 1);
    EXPECT_EQ(ocrCount.last().at(0).toInt(), 1);
    // Search ROI, tool ROI and OCR item: adding an OCR record does not push out the tool ROI.
    EXPECT_EQ(scene()->roiItems().size(), 3);

    // A tool record removes the old tool ROI and the OCR item (both have no kind flag), not the search ROI.
    view->setRoiInformation(record(1, { 250, 200, 30 }));
    QVector<XStruct::RoiData> records;
    view->getRoiDataList(records);
    ASSERT_EQ(records.size(), 2);
    int circles = 0;
    int searches = 0;
    for (const XStruct::RoiData &r : qAsConst(records)) {
        // Search areas are left out of the circle count, so it covers just the new tool record.
        circles += r.shape == 1 && !r.isSearchArea ? 1 : 0;
        searches += r.isSearchArea ? 1 : 0;
    }
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(searches, 1);
    ASSERT_NE(scene()->currentRoiGraph(), nullptr);
    EXPECT_EQ(scene()->currentRoiGraph()->shapeCode(), 1);

    // The OCR list keeps a stale entry; later walks over it must skip it.
    scene()->setOcrRoiMovable(true);
    scene()->setSelectableOcr(true, true);
    scene()->removeOcrRoi();
    EXPECT_EQ(scene()->roiItems().size(), 2) << "the tool ROI is never removed as an OCR entry";
}

// The tool name in the records decides the relation: with FigureHasOrNot the two ROIs stay
// independent, with FigureDetect the tool ROI becomes a child of the search ROI.
TEST_F(RoiSceneLists, searchAndToolAreSiblingsOnlyForFigurePresence)
{
    struct Case
    {
        const char *tool;
        bool child;
    };
    for (const Case &c : { Case { "FigureHasOrNot", false }, Case { "FigureDetect", true } }) {
        SCOPED_TRACE(c.tool);
        const QString tool = QLatin1String(c.tool);
        view->setRoiInformationList({ search({ 50, 50, 400, 300 }, tool), record(4, { 150, 150, 100, 80 }, tool) });
        BaseRoi *toolRoi = scene()->currentRoiGraph();
        BaseRoi *searchRoi = scene()->searchRoi();
        ASSERT_TRUE(toolRoi && searchRoi);
        EXPECT_EQ(toolRoi->parentItem() == searchRoi, c.child);
        if (!c.child) {
            // A child is drawn above its parent by default, but siblings need the higher z value
            // to keep the tool ROI on top, where the mouse can reach it.
            EXPECT_GT(toolRoi->zValue(), searchRoi->zValue());
            continue;
        }
        // A child tool ROI keeps its place when the search ROI is dragged.
        const QRectF before = sceneBox(toolRoi);
        // (80, 80) lies inside the search ROI but outside the tool ROI, which starts at 150, so
        // the search ROI is the one dragged. The tool ROI's position relative to its parent has to
        // be corrected for it to stay put in the scene.
        drag(QPointF(80, 80), QPointF(100, 90));
        EXPECT_NE(sceneBox(searchRoi).topLeft(), QPointF(50, 50));
        EXPECT_EQ(sceneBox(toolRoi), before);

        // Deleting the search ROI leaves the tool ROI in place at the top level.
        view->deleteSearchRoi();
        EXPECT_EQ(scene()->searchRoi(), nullptr);
        // Qt deletes child items along with their parent, so the tool ROI must be detached before
        // the search ROI goes. The same pointer and an unchanged box show that it was kept and not
        // made again.
        ASSERT_EQ(scene()->currentRoiGraph(), toolRoi);
        EXPECT_EQ(toolRoi->parentItem(), nullptr);
        EXPECT_EQ(sceneBox(toolRoi), before);
    }
}

TEST_F(RoiSceneLists, listsFromWorkerThreadsArriveInTheGuiThreadAsCopies)
{
    // The tool record comes before the search record, so the scene must also cope with the parent
    // being made after its child.
    XStruct::RoiDataList list { record(4, { 150, 150, 100, 80 }), search({ 50, 50, 400, 300 }) };
    std::thread worker([&] {
        XStruct::RoiDataList mine = list;
        view->setRoiInformationList(mine);
        mine[0].shapeParams[0] = 0; // the caller moves on and changes its own copy
    });
    // Joining first means the worker is done, and since this thread has not run its event loop
    // yet, the scene must still be empty.
    worker.join();
    EXPECT_TRUE(scene()->roiItems().isEmpty()) << "the worker only hands the list over";
    // Waiting runs the event loop, which is what delivers the list to the scene.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene()->roiItems().size() == 2; }, 2000));
    ASSERT_NE(scene()->currentRoiGraph(), nullptr);
    // 150 and not 0: the worker's later write to its own list has not reached the scene.
    EXPECT_EQ(sceneBox(scene()->currentRoiGraph()).topLeft(), QPointF(150, 150));

    XStruct::RoiData ocr = record(4, { 300, 100, 30, 40 }, QStringLiteral("CharIdentify"));
    ocr.isOcrResult = true;
    std::thread single([&] { view->setRoiInformation(ocr); });
    // The lambda uses ocr by reference, so the join also ends the worker's use of it before this
    // thread goes on.
    single.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene()->roiItems().size() == 3; }, 2000));
    EXPECT_EQ(view->ocrSamples().itemSize(), QSizeF(30, 40));
}

TEST_F(RoiSceneLists, automaticSearchRectangleAndExcludeCircleFollowTheToolRoi)
{
    struct Case
    {
        const char *name;
        bool withTool;
        XStruct::RoiData tool;
        QRectF search; // expected, scene coordinates
    };
    // The search rectangle reaches 200 beyond the 40 x 40 tool ROI on each side and is then cut at
    // the 640 x 480 picture. In the middle that gives x = 250 - 200 = 50 and a width of 440; at
    // the far corner x = 600 - 200 = 400, and the right edge of 840 is cut to 640, leaving 240.
    const Case cases[] = {
        { "middle of the picture", true, record(4, { 250, 220, 40, 40 }), QRectF(50, 20, 440, 440) },
        { "at the corner: clipped to the picture", true, record(4, { 0, 0, 40, 40 }), QRectF(0, 0, 240, 240) },
        { "at the far corner", true, record(4, { 600, 440, 40, 40 }), QRectF(400, 240, 240, 240) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        view->setRoiInformationList({ c.tool });
        // Created after the list was set, so that the one signal counted below belongs to the
        // search rectangle alone.
        QSignalSpy changed(scene(), &RoiGraphicsScene::signalRoiChanged);
        view->prepareDrawRoi(drawParam(1, 0, true, false));
        ASSERT_NE(scene()->searchRoi(), nullptr);
        EXPECT_FALSE(scene()->isDrawing()) << "a mode-1 search request is done at once";
        EXPECT_EQ(scene()->pendingShape(), RoiGraphicsScene::NoShape);
        EXPECT_EQ(changed.count(), 1);
        QVector<XStruct::RoiData> records;
        view->getRoiDataList(records);
        bool found = false;
        for (const XStruct::RoiData &r : qAsConst(records)) {
            if (!r.isSearchArea)
                continue;
            found = true;
            // A rectangular search record holds x, y, width and height in scene coordinates, so it
            // compares directly with the expected rectangle.
            const QRectF made(r.shapeParams[0], r.shapeParams[1], r.shapeParams[2], r.shapeParams[3]);
            EXPECT_NEAR(made.x(), c.search.x(), 1e-9);
            EXPECT_NEAR(made.y(), c.search.y(), 1e-9);
            EXPECT_NEAR(made.width(), c.search.width(), 1e-9);
            EXPECT_NEAR(made.height(), c.search.height(), 1e-9);
        }
        EXPECT_TRUE(found);
    }

    // A 20 x 20 tool ROI: a quarter diagonal of about 7.07 is raised to 10.
    view->setRoiInformationList({ record(4, { 100, 100, 20, 20 }) });
    view->prepareDrawRoi(drawParam(0, 1, false, true));
    ASSERT_NE(scene()->excludeRoi(), nullptr);
    // The circle sits on the middle of the tool ROI: 100 + 20 / 2 = 110 in both directions.
    EXPECT_EQ(sceneBox(scene()->excludeRoi()).center(), QPointF(110, 110));
    EXPECT_EQ(scene()->excludeRoi()->parentItem(), scene()->currentRoiGraph());
    EXPECT_EQ(scene()->excludeRoi()->style().fillColor, QColor(0, 100, 250, 70));
}

TEST_F(RoiSceneLists, requestsWithoutAToolRoi)
{
    // Search: the empty rectangle, which the factory refuses as too small.
    view->prepareDrawRoi(drawParam(1, 0, true, false));
    EXPECT_EQ(scene()->searchRoi(), nullptr);

    // Exclude: a circle of radius 10 at the picture's corner.
    view->prepareDrawRoi(drawParam(0, 1, false, true));
    ASSERT_NE(scene()->excludeRoi(), nullptr);
    QVector<XStruct::RoiData> records;
    view->getRoiDataList(records);
    // The refused search request has left nothing behind; the circle is the only record, with its
    // centre in the first two numbers and the radius in the third.
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].shape, 1);
    EXPECT_DOUBLE_EQ(records[0].shapeParams[0], 0);
    EXPECT_DOUBLE_EQ(records[0].shapeParams[1], 0);
    EXPECT_DOUBLE_EQ(records[0].shapeParams[2], 10);
}

TEST_F(RoiSceneLists, deleteSearchModeRemovesSearchRoisAndStaysArmedForOnePress)
{
    view->setRoiInformationList({ search({ 50, 50, 400, 300 }), record(4, { 150, 150, 100, 80 }) });
    BaseRoi *tool = scene()->currentRoiGraph();
    QSignalSpy changed(scene(), &RoiGraphicsScene::signalRoiChanged);
    view->prepareDrawRoi(drawParam(2, 0, true, false));
    EXPECT_EQ(scene()->searchRoi(), nullptr);
    // The tool ROI outlives the search ROI, and the pointer check below shows that it is still the
    // same item.
    EXPECT_EQ(scene()->roiItems().size(), 1);
    EXPECT_EQ(scene()->currentRoiGraph(), tool);
    // This way of removing search ROIs is silent: no change signal goes out for it.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(view->isPrepareDrawRoi());

    // The next press on the tool ROI is the scene's: it neither selects nor moves the tool ROI.
    const QRectF before = sceneBox(tool);
    // The press is at the centre of the tool ROI, which spans 150 to 250 by 150 to 230, so an
    // unarmed scene would have dragged it by (30, 20).
    drag(QPointF(200, 190), QPointF(230, 210));
    EXPECT_EQ(sceneBox(tool), before);
    EXPECT_FALSE(view->isPrepareDrawRoi()) << "the release disarms";
}
