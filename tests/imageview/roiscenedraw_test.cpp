// Drawing polygons by mouse on the ROI scene, clicks in colour-pick mode, and the OCR reading order.
#include "roiviewfixture.h"

#include "imageview/polygonroi.h"
#include "model/roidata_json.h"

#include <algorithm>
#include <random>

using kavrin::test::RoiViewFixture;

namespace {

class RoiSceneDraw : public RoiViewFixture
{
protected:
    void SetUp() override { makeShownView(); }

    // Mode 0 with shape 3 and neither the search nor the exclude flag, so the finished polygon
    // becomes the tool ROI and replaces the old one.
    void armPolygon() { view->prepareDrawRoi(drawParam(0, 3, false, false)); }

    // The record has the same shape code as a rectangular tool ROI; isOcrResult is what marks it
    // as an OCR item. The text serves as a label for reading the order back.
    static XStruct::RoiData ocrBox(double x, double y, double w, double h, const QString &text)
    {
        XStruct::RoiData r = record(4, { x, y, w, h }, QStringLiteral("CharIdentify"));
        r.isOcrResult = true;
        r.text = text;
        return r;
    }
};

// Joining the texts in list order lets one string comparison catch a wrong order as well as a lost
// or doubled box.
QString textsOf(const QVector<XStruct::RoiData> &records)
{
    QString texts;
    for (const XStruct::RoiData &r : records)
        texts += r.text;
    return texts;
}

} // namespace

TEST_F(RoiSceneDraw, leftClicksAddVerticesAndARightClickFinishesTheToolPolygon)
{
    view->setRoiInformationList({ record(4, { 20, 20, 60, 60 }) });
    QSignalSpy changed(scene(), &RoiGraphicsScene::signalRoiChanged);
    armPolygon();
    for (const QPointF &p : { QPointF(200, 100), QPointF(300, 100), QPointF(300, 200), QPointF(200, 200) })
        click(p);
    // The right click ends the drawing without adding its own position: (250, 250) is not among
    // the vertices expected below.
    click(QPointF(250, 250), Qt::RightButton);
    EXPECT_FALSE(view->isPrepareDrawRoi());

    QVector<XStruct::RoiData> records;
    view->getRoiDataList(records);
    ASSERT_EQ(records.size(), 1) << "the old tool ROI went, the unfinished polygon was replaced";
    EXPECT_EQ(records[0].shape, 3);
    EXPECT_EQ(records[0].polygon,
              QVector<QPointF>({ QPointF(200, 100), QPointF(300, 100), QPointF(300, 200), QPointF(200, 200) }));
    ASSERT_NE(scene()->currentRoiGraph(), nullptr) << "the drawn polygon is the tool ROI";
    EXPECT_EQ(scene()->currentRoiGraph()->style().mainColor, QColor(QStringLiteral("#FA7F14")));
    // A lower bound, because the unfinished polygon can announce changes of its own before the
    // final one.
    EXPECT_GE(changed.count(), 1);
}

TEST_F(RoiSceneDraw, thePolygonStopsGrowingAtOneHundredVertices)
{
    armPolygon();
    // The clicks run along two rows, y = 100 and y = 300, with x from 10 to 598, so the first
    // hundred points all differ and stay inside the picture. The last click, i = 100, is the one
    // that must be ignored.
    for (int i = 0; i < 101; ++i)
        click(QPointF(10 + (i % 50) * 12, i < 50 ? 100 : 300));
    // No list was set in this test, so the unfinished polygon is the first item. value(0) gives a
    // null pointer for an empty list instead of failing, and the check below reports it.
    auto *drawing = dynamic_cast<PolygonRoi *>(scene()->roiItems().value(0));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->vertices().size(), RoiGraphicsScene::MaxPolygonVertices);
    click(QPointF(320, 400), Qt::RightButton);
    QVector<XStruct::RoiData> records;
    view->getRoiDataList(records);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].polygon.size(), 100);
    // The saved polygon is read back whole.
    bool changed = false;
    const XStruct::RoiDataList read = XStruct::roiDataListFromJson(XStruct::roiDataListToJson(records), changed);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].polygon, records[0].polygon);
}

TEST_F(RoiSceneDraw, aRightClickAfterTooFewVerticesCancelsAndRemovesNothing)
{
    // None of these counts is enough for a polygon, so the right click has to cancel in all three
    // rounds.
    for (int clicks : { 0, 1, 2 }) {
        SCOPED_TRACE(clicks);
        view->setRoiInformationList({ record(4, { 20, 20, 60, 60 }) });
        BaseRoi *tool = scene()->currentRoiGraph();
        QSignalSpy changed(scene(), &RoiGraphicsScene::signalRoiChanged);
        armPolygon();
        for (int i = 0; i < clicks; ++i)
            click(QPointF(200 + 100 * i, 100));
        // Counted just before the right click, so that signals sent while vertices were added are
        // not mixed up with those of the cancellation.
        const int unfinishedSignals = changed.count();
        click(QPointF(250, 250), Qt::RightButton);
        EXPECT_FALSE(view->isPrepareDrawRoi());
        QVector<XStruct::RoiData> records;
        view->getRoiDataList(records);
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(records[0].shape, 4);
        // Compares pointers: the old tool ROI has to be the same item still, not one rebuilt from
        // its record.
        EXPECT_EQ(scene()->currentRoiGraph(), tool);
        // Only the removal of an unfinished polygon (two vertices show one) is announced.
        EXPECT_EQ(changed.count() - unfinishedSignals, clicks == 2 ? 1 : 0);
    }
}

// Run under AddressSanitizer: the replaced tool ROI and the unfinished polygon must not be used again.
TEST_F(RoiSceneDraw, erasingOverAToolPolygonDrawnOverTheOldToolRoi)
{
    view->setRoiInformationList({ record(4, { 100, 100, 200, 150 }) });
    config->setIsToolEditing(true);
    armPolygon();
    // The polygon overlaps the old rectangle, so the strokes below pass over ground where both the
    // replaced item and the new one have been.
    for (const QPointF &p : { QPointF(120, 120), QPointF(320, 120), QPointF(320, 300), QPointF(120, 300) })
        click(p);
    click(QPointF(200, 200), Qt::RightButton);
    ASSERT_NE(scene()->currentRoiGraph(), nullptr);
    view->setRoiEditStatus(RoiEditErase);
    EXPECT_TRUE(scene()->isErasing());
    // Hovering starts at x = 90, left of the polygon's edge at 120, and the stroke after it ends
    // at x = 330, beyond the right edge at 320, so the brush is used both inside and outside the
    // tool ROI.
    move(QPointF(90, 210));
    drag(QPointF(130, 210), QPointF(330, 210), 12);
    move(QPointF(200, 250));
    // Painting at once makes the scene draw its items now, within the test, instead of at some
    // later event.
    view->viewport()->repaint();
    QVector<XStruct::RoiData> records;
    view->getRoiDataList(records);
    EXPECT_EQ(records.size(), 1);
}

TEST_F(RoiSceneDraw, inColourPickModeClicksNeitherSelectNorMoveItems)
{
    XStruct::RoiData ocr = ocrBox(300, 100, 40, 40, QStringLiteral("A"));
    view->setRoiInformationList({ record(4, { 100, 100, 100, 100 }), ocr });
    BaseRoi *tool = scene()->currentRoiGraph();
    view->setColorPickEnabled(true);
    const QRectF before = sceneBox(tool);
    // The drag starts inside the tool ROI and the click after it lands inside the OCR box, so
    // either would act on an item if picking did not take the mouse.
    drag(QPointF(150, 150), QPointF(180, 170));
    click(QPointF(320, 120));
    EXPECT_EQ(sceneBox(tool), before);
    EXPECT_TRUE(scene()->selectedItems().isEmpty());

    // With picking off again the same click selects the OCR item.
    view->setColorPickEnabled(false);
    QSignalSpy selected(scene(), &RoiGraphicsScene::signalOcrSelectedItemChanged);
    click(QPointF(320, 120));
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toInt(), 1);
}

TEST_F(RoiSceneDraw, ocrBoxesComeBackLineByLineLeftToRight)
{
    // Two printed lines of four characters; the second line's boxes sit a little lower and higher.
    XStruct::RoiDataList boxes {
        ocrBox(10, 10, 20, 30, "A"),  ocrBox(40, 12, 20, 30, "B"),  ocrBox(70, 8, 20, 30, "C"),
        ocrBox(100, 10, 20, 30, "D"), ocrBox(10, 60, 20, 30, "E"),  ocrBox(40, 58, 20, 30, "F"),
        ocrBox(70, 62, 20, 30, "G"),  ocrBox(100, 60, 20, 30, "H"),
    };
    // A fixed seed makes the shuffled orders the same on every run of a build, so a failure can be
    // repeated.
    std::mt19937 shuffle(7);
    for (int round = 0; round < 3; ++round) {
        std::shuffle(boxes.begin(), boxes.end(), shuffle);
        view->setRoiInformationList(boxes);
        QVector<XStruct::RoiData> ordered;
        view->getOcrRoiDataList(ordered);
        // Boxes of one line overlap almost fully in height: A spans [10, 40] and C [8, 38], which
        // is 28 of 32. Boxes of different lines do not overlap, as the first line ends at 42 and
        // the second starts at 58.
        EXPECT_EQ(textsOf(ordered), QStringLiteral("ABCDEFGH"));
    }

    // Overlap of exactly half the union is not enough: spans [0, 30] and [10, 40] overlap by 20 of 40.
    view->setRoiInformationList({ ocrBox(10, 10, 20, 30, "R"), ocrBox(50, 0, 20, 30, "L") });
    QVector<XStruct::RoiData> ordered;
    view->getOcrRoiDataList(ordered);
    // As two rows the upper box comes first, so L at y = 0 precedes R although R is further left.
    EXPECT_EQ(textsOf(ordered), QStringLiteral("LR"));
    // Spans [0, 30] and [9, 39] overlap by 21 of 39, about 0.54, so both boxes are in one row and
    // x decides: R at 10 comes before L at 50. The list is filled anew on each call, otherwise the
    // texts would read LRRL.
    view->setRoiInformationList({ ocrBox(10, 9, 20, 30, "R"), ocrBox(50, 0, 20, 30, "L") });
    view->getOcrRoiDataList(ordered);
    EXPECT_EQ(textsOf(ordered), QStringLiteral("RL")) << "a little more than half shares the row";
}
