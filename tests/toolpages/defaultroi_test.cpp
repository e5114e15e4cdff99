// The ROIs a new tool of every registered page opens with, as the view draws them: their colour, whether a rectangle
// can be resized and turned, and that they look as they will once the tool is stored and opened again.
#include "support/toolpage/pagehostfixture.h"

#include "imageview/baseroi.h"
#include "imageview/rectangleroi.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/roigraphicsview.h"

#include <QMap>

namespace kavrin::test {
namespace {

const QString Blue = QStringLiteral("#006db2"); // a stored tool's ROIs, search and exclude areas
const QString Orange = QStringLiteral("#fa7f14"); // a plain tool ROI

// How the view draws one ROI: its colour, and for a rotated rectangle whether it has handles ("handles" or
// "fixed"); other shapes read "-".
struct DrawnRoi
{
    QString colour;
    QString handles;

    bool operator==(const DrawnRoi &other) const { return colour == other.colour && handles == other.handles; }
};

void PrintTo(const DrawnRoi &roi, std::ostream *os)
{
    *os << roi.colour.toStdString() << " " << roi.handles.toStdString();
}

class DefaultRoiTest : public PageHostTest
{
protected:
    // The tool ROIs in the view (neither search nor exclude area), with their records.
    QList<QPair<DrawnRoi, XStruct::RoiData>> drawnToolRois() const
    {
        QList<QPair<DrawnRoi, XStruct::RoiData>> found;
        for (QGraphicsItem *item : imagePage.realView()->roiScene()->items()) {
            auto *roi = dynamic_cast<BaseRoi *>(item);
            if (!roi)
                continue;
            const XStruct::RoiData record = roi->getRoiData();
            if (record.isSearchArea || record.isExclude)
                continue;
            QString handles = QStringLiteral("-");
            if (auto *rectangle = dynamic_cast<RectangleRoi *>(roi); rectangle && rectangle->isRotatable())
                handles = rectangle->hasHandles() ? QStringLiteral("handles") : QStringLiteral("fixed");
            found.append({ DrawnRoi { roi->style().mainColor.name(), handles }, record });
        }
        return found;
    }
};

TEST_F(DefaultRoiTest, everyPagesNewToolRoiIsDrawnAsItIsOnceStored)
{
    const DrawnRoi blueRectangle { Blue, "handles" };
    const DrawnRoi blueShape { Blue, "-" };
    const DrawnRoi orangeRectangle { Orange, "handles" };
    const DrawnRoi orangeShape { Orange, "-" };
    using T = XEnum::ToolType;
    const QMap<int, DrawnRoi> expected {
        { int(T::EdgeCounter), blueRectangle },        { int(T::EdgeHasOrNot), blueRectangle },
        { int(T::WidthDetection), blueRectangle },     { int(T::FigureCounter), orangeRectangle },
        { int(T::FigureHasOrNot), orangeRectangle },   { int(T::CircleHasOrNot), blueShape },
        { int(T::CircleLocate), blueShape },           { int(T::PositionCorrection), orangeRectangle },
        { int(T::FigureDetect), orangeRectangle },     { int(T::FigureLocate), blueRectangle },
        { int(T::OffsetCompensation), orangeShape },   { int(T::BlobHasOrNot), blueRectangle },
        { int(T::ColorShapeAreaBlob), blueRectangle }, { int(T::ShapeFindCircle), blueShape },
        { int(T::CircleCorrect), blueShape },          { int(T::ShapeFindLine), blueRectangle },
        { int(T::LineCorrect), blueRectangle },        { int(T::BlobCounter), blueRectangle },
        { int(T::ShapeFindBlob), blueRectangle },      { int(T::BlobGrayArea), blueRectangle },
        { int(T::BlobClassification), blueRectangle }, { int(T::GrayClassification), blueRectangle },
        { int(T::ColorRecognition), blueRectangle },   { int(T::MultiClassification), blueRectangle },
        { int(T::ScanCode), blueRectangle },           { int(T::CharIdentify), blueRectangle },
    };
    ASSERT_FALSE(realTypes.isEmpty());
    for (int type : qAsConst(realTypes)) {
        SCOPED_TRACE(XEnum::toQString(XEnum::ToolType(type)).toStdString());
        ASSERT_TRUE(expected.contains(type)) << "every registered page has a row";
        XStruct::ToolData fresh;
        fresh.Type = type;
        host->updateWindows(type, fresh);
        const auto drawn = drawnToolRois();
        ASSERT_FALSE(drawn.isEmpty());
        XStruct::ToolData stored = *workingTool("tool-22");
        stored.Type = type;
        stored.RoiDataList.clear();
        for (const auto &roi : drawn) {
            EXPECT_EQ(roi.first, expected.value(type));
            stored.RoiDataList.append(roi.second);
        }

        // Stored and opened again, the tool's ROIs look the same.
        host->updateWindows(type, stored);
        const auto reopened = drawnToolRois();
        ASSERT_EQ(reopened.size(), drawn.size());
        for (const auto &roi : reopened)
            EXPECT_EQ(roi.first, expected.value(type));
    }
}

// The grey classification page's shape buttons draw a plain tool ROI in place of the tool's: a rectangle that can
// still be resized and turned, and a circle.
TEST_F(DefaultRoiTest, greyClassificationsShapeButtonsDrawAPlainToolRoi)
{
    const int type = int(XEnum::ToolType::GrayClassification);
    XStruct::ToolData fresh;
    fresh.Type = type;
    host->updateWindows(type, fresh);
    ToolWidget *page = host->toolPage(type);
    struct Case
    {
        const char *button;
        DrawnRoi drawn;
    };
    for (const Case &c :
         { Case { "pushButton_roi_rect", { Orange, "handles" } }, Case { "pushButton_roi_circle", { Orange, "-" } },
           Case { "pushButton_roi_rect", { Orange, "handles" } } }) {
        SCOPED_TRACE(c.button);
        child<QPushButton>(page, c.button)->click();
        const auto drawn = drawnToolRois();
        ASSERT_EQ(drawn.size(), 1);
        EXPECT_EQ(drawn.first().first, c.drawn);
    }
}

} // namespace
} // namespace kavrin::test
