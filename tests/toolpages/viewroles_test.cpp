// The pages' calls of the image view that a real view does not show back, seen on the recording view: the search and
// exclude areas they ask the view to draw or delete, and the measured edge pair they mark.
#include "support/toolpage/pagehostfixture.h"

#include <QJsonArray>
#include <QRadioButton>
#include <QRegularExpression>

#include <functional>

namespace kavrin::test {

namespace {

QJsonObject vertical(double x)
{
    return QJsonObject { { "Point0X", x }, { "Point0Y", 0.0 }, { "Point1X", x }, { "Point1Y", 100.0 } };
}

} // namespace

class ViewRolesTest : public PageHostTest
{
protected:
    // The pages draw on the recording view.
    void prepareImagePage() override { imagePage.setPictureSize(pictureSize); }

    RecordingRoiView &view() { return imagePage.view; }
    QPushButton *pageButton(const char *name) { return child<QPushButton>(host->toolPage(m_type), name); }
    ToolWidget *open(int type)
    {
        m_type = type;
        return openExisting(type);
    }
    // The view's drawing calls (prepareDrawRoi, deleteSearchRoi, deleteExcludeRoi) while act runs.
    QStringList drawCalls(const std::function<void()> &act)
    {
        view().calls.clear();
        act();
        return view().calls.filter(QRegularExpression("^(prepareDrawRoi|delete)"));
    }

private:
    int m_type = 0;
};

TEST_F(ViewRolesTest, theAreaButtonsAskTheViewToDrawOrDeleteTheirArea)
{
    const int rect = int(XEnum::RoiShape::Rect);
    const int circle = int(XEnum::RoiShape::Circle);
    struct Case
    {
        const char *name;
        int type;
        const char *opens; // the button of the sub-page holding the area buttons; null when on the main page
        const char *draw;
        const char *remove;
        bool search; // a search area, else an exclude area
        int shape;
        int drawMode;
    };
    const Case cases[] = {
        { "pattern locate search area", int(XEnum::ToolType::FigureLocate), nullptr, "pushButton_specified_range",
          "pushButton_all_range", true, rect, 0 },
        { "circle locate search area", int(XEnum::ToolType::CircleLocate), nullptr, "pushButton_specified_range",
          "pushButton_all_range", true, rect, 0 },
        { "circle presence exclude circle", int(XEnum::ToolType::CircleHasOrNot), "pushButton_excludeEdit",
          "pushButton_addExclude", "pushButton_deleteExclude", false, circle, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ToolWidget *page = open(c.type);
        ASSERT_NE(page, nullptr);
        if (c.opens)
            pageButton(c.opens)->click();
        ASSERT_TRUE(pageButton(c.draw)->isEnabled());
        const QString drawn = QStringLiteral("prepareDrawRoi(%1,%2,%3,%4)")
                                  .arg(c.drawMode)
                                  .arg(c.shape)
                                  .arg(int(c.search))
                                  .arg(int(!c.search));
        EXPECT_EQ(drawCalls([&] { pageButton(c.draw)->click(); }), QStringList { drawn });

        // The user drew the area; the button that deletes it deletes it in the view.
        XStruct::RoiData area = toolRoi(XEnum::toQString(XEnum::ToolType(c.type)));
        area.shape = c.shape;
        area.isSearchArea = c.search;
        area.isExclude = !c.search;
        area.shapeParams = { 20, 20, 100, 80, 0, 0, 0, 0, 0, 0 };
        imagePage.setRois({ toolRoi(), area });
        view().searchNotFullImage = true;
        page->syncWithRoiList();
        ASSERT_TRUE(pageButton(c.remove)->isEnabled());
        EXPECT_EQ(drawCalls([&] { pageButton(c.remove)->click(); }),
                  QStringList { c.search ? "deleteSearchRoi" : "deleteExcludeRoi" });
        EXPECT_EQ(imagePage.rois().size(), 1);
        view().searchNotFullImage = false;
    }
}

TEST_F(ViewRolesTest, aSearchAreaOverTheWholePictureOffersOnlyTheSpecifiedRange)
{
    // The view tells whether the search area covers the picture; the page does not measure it.
    for (bool notFull : { true, false }) {
        SCOPED_TRACE(notFull ? "a search area inside the picture" : "a search area over the whole picture");
        ToolWidget *page = open(int(XEnum::ToolType::FigureLocate));
        XStruct::RoiData search = toolRoi(QStringLiteral("FigureLocate"));
        search.shape = int(XEnum::RoiShape::Rect);
        search.isSearchArea = true;
        imagePage.setRois({ toolRoi(), search });
        view().searchNotFullImage = notFull;
        page->syncWithRoiList();
        EXPECT_EQ(pageButton("pushButton_all_range")->isEnabled(), notFull);
        EXPECT_EQ(pageButton("pushButton_specified_range")->isEnabled(), !notFull);
    }
}

TEST_F(ViewRolesTest, theMeasuredEdgePairIsMarkedInTheViewAsItMoves)
{
    ToolWidget *page = open(int(XEnum::ToolType::WidthDetection));
    const QJsonObject e0 = vertical(10), e1 = vertical(20), e2 = vertical(30), e3 = vertical(40);
    XStruct::AlgorithmTestResult result;
    // Four edges found, then the measured pair (the second and the fourth).
    result.ResultList = QJsonArray { e0, e1, e2, e3, e1, e3 };
    host->updateTestResult(result);
    EXPECT_EQ(view().widthTargets, qMakePair(1, 3));

    child<QRadioButton>(page, "radioButton_edge1")->setChecked(true);
    pageButton("pushButton_width_more")->click();
    EXPECT_EQ(view().widthTargets, qMakePair(0, 3));
    // At the last edge nothing moves and the mark stays.
    view().calls.clear();
    pageButton("pushButton_width_more")->click();
    EXPECT_TRUE(view().calls.filter("setWidthTargetIndex").isEmpty()) << view().calls.join(' ').toStdString();
    EXPECT_EQ(view().widthTargets, qMakePair(0, 3));

    // Entering and leaving the edge setting draws the result again in its picking state.
    view().calls.clear();
    pageButton("pushButton_enter_edge_setting")->click();
    EXPECT_TRUE(view().calls.contains("repaintResult")) << view().calls.join(' ').toStdString();
    view().calls.clear();
    pageButton("pushButton_confirm_edge_setting")->click();
    EXPECT_TRUE(view().calls.contains("repaintResult")) << view().calls.join(' ').toStdString();
}

} // namespace kavrin::test
