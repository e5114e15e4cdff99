// Character results handed to the view as OCR items: the records sent to the scene, counts, mode, picture and labels.
#include "viewfixture.h"

#include "imageview/roigraphicsscene.h"
#include "model/showntext.h"
#include "model/xenum.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPainter>

#include <vector>

namespace {

using kavrin::test::ViewFixture;

// Feeds algorithm results to the view and follows them from the signals it emits, through the
// event loop, to the boxes its scene holds and draws. This helper makes one character record whose
// width grows with x (10 gives 21, 70 gives 27), so a size tells which character it came from.
// Without the angle the record is incomplete and must be skipped. The tests set a picture and wait
// for it to be rendered before handing over results, except the one that checks a view without a
// picture.
QJsonObject character(double x, const QString &label, bool withAngle = true)
{
    QJsonObject c { { "RoiLeftTopX", x },
                    { "RoiLeftTopY", 12 },
                    { "RoiWidth", 20 + x / 10 },
                    { "RoiHeight", 30 },
                    { "Label", label } };
    if (withAngle)
        c["AngleDegree"] = 5;
    return c;
}

// Three tools in one result: a counter with a count of 5, character recognition with two complete
// records (A and C) and two incomplete ones, and a classification whose record is complete but of
// the wrong algorithm.
QJsonObject ocrResult()
{
    const QJsonObject counter { { "ToolType", "FigureCounter" }, { "ResultNum", 5 } };
    const QJsonObject chars { { "ToolType", "CharIdentify" },
                              { "AlgType", "CharIdentify" },
                              { "ResultNum", 9 },
                              { "ResultList",
                                QJsonArray { character(10, "A"), character(40, "B", false), character(70, "C"),
                                             QJsonObject { { "RoiLeftTopX", 1 } } } } };
    // Characters of any other algorithm are not OCR items.
    const QJsonObject other { { "ToolType", "MultiClassification" },
                              { "AlgType", "MultiClassification" },
                              { "ResultList", QJsonArray { character(100, "X") } } };
    return { { "ResultList", QJsonArray { counter, chars, other } } };
}

// Logs three of the view's signals in one list, so that their order relative to each other can be
// checked, and keeps the full records beside it.
class OcrResultTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        makeView(QSize(160, 120));
        // View and receiver live in the same thread, so the handlers run during setOcrResult()
        // itself. That is why some checks below read the logs without processing events first.
        QObject::connect(view.get(), &RoiGraphicsView::signalClearRoi, view.get(), [this] { events << "clear"; });
        QObject::connect(view.get(), &RoiGraphicsView::signalShowResultNumber, view.get(),
                         [this](int n) { events << QStringLiteral("number %1").arg(n); });
        QObject::connect(view.get(), &RoiGraphicsView::signalSetRoiInformation, view.get(),
                         [this](const XStruct::RoiData &roi) {
                             events << QStringLiteral("item %1").arg(roi.text);
                             records.append(roi);
                         });
    }

    QStringList events;
    QVector<XStruct::RoiData> records;
};

TEST_F(OcrResultTest, withoutPictureKeepsResultAndModeOnly)
{
    view->setOcrResult(ocrResult(), false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->ocrResultMode());
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(view->ocrSamples().itemSize().isEmpty());
}

TEST_F(OcrResultTest, sendsOneRecordPerCompleteCharacterInOrder)
{
    view->setImage(filled(QSize(160, 120), QColor(20, 40, 200)));
    ASSERT_TRUE(waitForRenders());
    // Setting the picture may emit signals of its own; the log has to start with the result.
    events.clear();

    view->setOcrResult(ocrResult(), true);
    QCoreApplication::processEvents();
    // One number is sent for each tool: 5 for the counter, then -1 for the characters in spite of
    // their ResultNum of 9, followed by their items, and -1 for the classification, whose X is
    // never sent.
    EXPECT_EQ(events, (QStringList { "clear", "number 5", "number -1", "item A", "item C", "number -1" }))
        << "counting tools report their count; characters lacking a box key are skipped";
    ASSERT_EQ(records.size(), 2);
    const XStruct::RoiData &c = records.at(1);
    EXPECT_EQ(c.algType, "CharIdentify");
    EXPECT_TRUE(c.isOcrResult);
    EXPECT_FALSE(c.isSearchArea || c.isExclude || c.hasHandles);
    EXPECT_TRUE(c.showText);
    EXPECT_EQ(c.shape, int(XEnum::RoiShape::RotatedRect));
    // Left, top, width, height and angle of C, with the width from 20 + 70 / 10 = 27. Only the
    // first five parameters are compared.
    EXPECT_EQ((std::vector<double>(c.shapeParams.begin(), c.shapeParams.begin() + 5)),
              (std::vector<double> { 70, 12, 27, 30, 5 }));
    // Neither the incomplete record after C nor the X of the other tool, which would be 30 wide,
    // may replace this size.
    EXPECT_EQ(view->ocrSamples().itemSize(), QSizeF(27, 30)) << "the last complete character's size";

    const QImage rendered = view->renderedPixmap().toImage();
    EXPECT_EQ(rendered.size(), QSize(160, 120));
    // The point lies below the character boxes, which start at y 12 and are 30 high, so it shows
    // the picture itself.
    EXPECT_EQ(rendered.pixelColor(80, 60), QColor(20, 40, 200)) << "the rebuilt picture";

    // The edit mode hides the labels of the rebuilt items.
    records.clear();
    view->setOcrResult(ocrResult(), false);
    ASSERT_EQ(records.size(), 2);
    EXPECT_FALSE(records.at(0).showText);
    EXPECT_FALSE(view->ocrResultMode());

    // A result without a list only clears.
    events.clear();
    // The count stands outside any tool's entry and must not be reported.
    view->setOcrResult(QJsonObject { { "ResultNum", 3 } }, true);
    EXPECT_EQ(events, QStringList { "clear" });
}

TEST_F(OcrResultTest, aResultShownBeforeTheItemsOfTheLastOneArrivedLeavesOnlyItsOwnItems)
{
    view->setImage(filled(QSize(160, 120), QColor(20, 40, 200)));
    ASSERT_TRUE(waitForRenders());
    const QJsonObject single { { "ResultList",
                                 QJsonArray { QJsonObject { { "AlgType", "CharIdentify" },
                                                            { "ResultList", QJsonArray { character(90, "Z") } } } } } };
    // Reads the boxes the scene holds at this moment, not the records signalled, since the two
    // differ until the event loop has run.
    auto shown = [this] {
        QStringList labels;
        for (const XStruct::RoiData &box : view->roiScene()->getOcrRoiDataList())
            labels << box.text;
        return labels;
    };

    // Both results are handed over before any event is processed. If the first one's queued items
    // were still accepted, the scene would show A and C beside Z.
    view->setOcrResult(ocrResult(), true);
    view->setOcrResult(single, true); // before the event loop handed the first result's items to the scene
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QStringList { "Z" });

    // Shown items go at once, so a caller reading the boxes next sees none of the old result.
    view->setOcrResult(ocrResult(), true);
    // Z is gone at once while A and C are still queued, so the list is empty for a moment.
    EXPECT_TRUE(shown().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QStringList({ "A", "C" }));
}

} // namespace

// A character label of a megabyte: the picture shows it cut under its box, the item keeps it whole for the sample a
// user adds from it.
TEST_F(OcrResultTest, aLongCharacterLabelIsDrawnCutAndKeptWholeForTheSamples)
{
    view->setImage(filled(QSize(160, 120), QColor(20, 40, 200)));
    ASSERT_TRUE(waitForRenders());
    const auto resultWith = [](const QString &label) {
        const QJsonObject chars { { "ToolType", "CharIdentify" },
                                  { "AlgType", "CharIdentify" },
                                  { "ResultList", QJsonArray { character(10, label) } } };
        return QJsonObject { { "ResultList", QJsonArray { chars } } };
    };
    // Draws the scene one to one onto a black ground, without the view, so two labels can be
    // compared pixel by pixel. Each call replaces the result of the one before.
    const auto drawnWith = [&](const QString &label) {
        view->setOcrResult(resultWith(label), true);
        QCoreApplication::processEvents(); // the view makes its items from the queued records
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        view->roiScene()->render(&painter, QRectF(0, 0, 160, 120), QRectF(0, 0, 160, 120));
        return image;
    };
    const QString huge = QString(1 << 20, QLatin1Char('W'));
    const QImage drawn = drawnWith(huge);
    QVector<XStruct::RoiData> boxes;
    // The box has to be read before the next drawnWith() call, which replaces it with the
    // shortened label.
    view->getOcrRoiDataList(boxes);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, huge);
    EXPECT_EQ(drawn, drawnWith(XStruct::shownText(huge, XStruct::MaxReadoutTextLength)));
    // If no label were drawn, the comparison above would hold for any text.
    EXPECT_NE(drawn, drawnWith(QStringLiteral("W"))) << "the label is drawn at all";
}
