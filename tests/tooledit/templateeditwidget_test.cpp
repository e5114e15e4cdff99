// Template edit panel on a recording view: entering, cancelling, edge erasing and the tool-ROI change test.
#include "support/toolpage/recordingimagepage.h"
#include "support/toolpage/testtoolpage.h"

#include "tooledit/templateeditwidget.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <opencv2/core.hpp>

using namespace kavrin::test;

namespace {

// Shape 0 is the rectangle, 1 the circle and 4 the Rect tool ROI. Just x varies between calls, so
// two ROIs of equal shape and kind differ by their x alone.
XStruct::RoiData roi(int shape, double x, bool search = false)
{
    XStruct::RoiData r;
    r.algType = QStringLiteral("FigureCounter");
    r.shape = shape;
    r.isSearchArea = search;
    r.shapeParams = { x, 20, 30, 40, 0, 0, 0, 0, 0, 0 };
    return r;
}

cv::Mat markedMask()
{
    // All 4 × 4 pixels are set, so countNonZero gives 16 for as long as this mask is in place.
    return cv::Mat(4, 4, CV_8UC1, cv::Scalar(255));
}

// The members are built in the order they stand: the panel takes the address of imagePage and
// calls its view while it is constructed, so both must exist before it. The view's log therefore
// already holds entries when a test body starts.
class TemplateEditTest : public ::testing::Test
{
protected:
    QPushButton *button(const char *name) { return panel.findChild<QPushButton *>(QString::fromLatin1(name)); }
    QString currentPage() { return panel.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Records every panel signal by name, in order, into names.
    void recordSignals()
    {
        // A lambda that makes lambdas: each one keeps its own name pointer by value, which stays
        // valid because the names passed in are string literals.
        const auto record = [this](const char *name) { return [this, name] { names << name; }; };
        QObject::connect(&panel, &TemplateEditWidget::signalTemplateEditConfirm, record("confirm"));
        QObject::connect(&panel, &TemplateEditWidget::signalTemplateEditCancel, record("cancel"));
        QObject::connect(&panel, &TemplateEditWidget::signalEraseEditEnter, record("eraseEnter"));
        QObject::connect(&panel, &TemplateEditWidget::signalEraseEditConfirm, record("eraseConfirm"));
        QObject::connect(&panel, &TemplateEditWidget::signalEraseEditCancel, record("eraseCancel"));
        QObject::connect(&panel, &TemplateEditWidget::signalEraseEditReset, record("eraseReset"));
    }

    QStringList names;
    RecordingImagePage imagePage;
    RecordingRoiView &view = imagePage.view;
    TemplateEditWidget panel { &imagePage };
};

} // namespace

TEST_F(TemplateEditTest, startsIdleWithTheBrushAtFifteen)
{
    EXPECT_EQ(currentPage(), "page_none");
    EXPECT_TRUE(view.calls.contains("setEraseToolRadius(15)"));
    // The last three calls are compared as a block, so their order counts too: show, editable,
    // then edit status, each switched off.
    EXPECT_EQ(view.calls.mid(view.calls.size() - 3),
              (QStringList { "showRoi(0,0,0)", "setRoiEditable(0,0,0)", "setRoiEditStatus(0)" }));
    EXPECT_TRUE(button("pushButton_template_shape_rect")->isChecked());
    EXPECT_TRUE(button("pb_erase")->isChecked());
}

TEST_F(TemplateEditTest, cancelPutsBackTheRoisAndMaskOfTheStart)
{
    // The search area stands first and the tool ROI second, so code that simply took the first ROI
    // would see shape 0 instead of 4.
    view.rois = { roi(0, 5, true), roi(4, 10) };
    view.mask = markedMask();
    QStringList names;
    QObject::connect(&panel, &TemplateEditWidget::signalTemplateEditCancel, [&] { names << "cancel"; });
    QObject::connect(&panel, &TemplateEditWidget::signalTemplateEditConfirm, [&] { names << "confirm"; });
    // Moves the check away from the rectangle, so finding the rectangle checked after the cancel
    // shows that the cancel set it.
    button("pushButton_template_shape_circle")->setChecked(true);

    // The panel handles its own enter signal, so emitting it from outside starts the edit just as
    // a host would.
    Q_EMIT panel.signalTemplateEditEnter();
    EXPECT_EQ(currentPage(), "page_template_edit");
    EXPECT_TRUE(view.calls.contains("showRoi(1,1,0)"));
    // Stands for an edit that changes both the ROI list and the mask; the cancel has to bring back
    // two ROIs and 16 marked pixels.
    view.rois = { roi(1, 99) };
    view.mask = cv::Mat();
    click("pushButton_template_edit_cancel");

    EXPECT_EQ(currentPage(), "page_none");
    EXPECT_EQ(names, QStringList { "cancel" });
    ASSERT_EQ(view.rois.size(), 2);
    EXPECT_EQ(view.rois[1].shape, 4);
    ASSERT_FALSE(view.mask.empty());
    EXPECT_EQ(cv::countNonZero(view.mask), 16);
    // A saved Rect tool ROI checks the rectangle button.
    EXPECT_TRUE(button("pushButton_template_shape_rect")->isChecked());
    // A Rect tool ROI never counts as unchanged; reported again it checks no button.
    button("pushButton_template_shape_circle")->setChecked(true);
    view.calls.clear();
    panel.slotRoiDataChanged();
    EXPECT_TRUE(view.calls.contains("renderTemplateMatchPoints"));
    EXPECT_TRUE(button("pushButton_template_shape_circle")->isChecked());
}

TEST_F(TemplateEditTest, toolRoiMovesBelowTheToleranceKeepTheEraseMarks)
{
    struct Case
    {
        const char *name;
        XStruct::RoiDataList next;
        bool cleared;
    };
    // Each case is a step away from a rectangle at x = 10. A move of 0.005 must count as no change
    // and one of 0.02 as a change, so the tolerance lies between them. A search area at x = 50 is
    // ignored even though it now leads the list.
    const Case cases[] = {
        { "moved by 0.005", { roi(0, 10.005) }, false },
        { "moved by 0.02", { roi(0, 10.02) }, true },
        { "only the search area moved", { roi(0, 50, true), roi(0, 10) }, false },
        { "became a circle", { roi(1, 10) }, true },
        { "became a Rect", { roi(4, 10) }, true },
        { "no tool ROI left", { roi(0, 10, true) }, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The panel compares with the tool ROI it saw last, so the baseline is reported anew for
        // each case. Otherwise the 10.02 of the second case would be what the third is measured
        // against.
        view.rois = { roi(0, 10) };
        panel.slotRoiDataChanged(); // the panel has now seen this tool ROI
        view.calls.clear();
        view.rois = c.next;
        panel.slotRoiDataChanged();
        const QStringList clearing { "setMatchPointMask(empty)", "clearEdgeEraseInfoList",
                                     "renderTemplateMatchPoints" };
        // The whole log is compared: a change must make these three calls in this order and no
        // others, and a move within the tolerance must make no call at all.
        EXPECT_EQ(view.calls, c.cleared ? clearing : QStringList());
    }
    // A changed circle checks the circle button; a second report of the same list renders nothing.
    view.rois = { roi(1, 70) };
    panel.slotRoiDataChanged();
    EXPECT_TRUE(button("pushButton_template_shape_circle")->isChecked());
    view.calls.clear();
    panel.slotRoiDataChanged();
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(TemplateEditTest, edgeErasingConfirmsCancelsAndResetsOnItsOwnPage)
{
    recordSignals();
    view.rois = { roi(0, 10) };
    view.mask = markedMask();
    Q_EMIT panel.signalTemplateEditEnter();

    click("pushButton_edge_erase_enter");
    EXPECT_EQ(currentPage(), "page_edge_erase");
    // Edit status 3 goes with the erase brush and 4 with the restore brush, while the ROIs stay
    // visible but can no longer be edited.
    EXPECT_EQ(view.calls.mid(view.calls.size() - 3),
              (QStringList { "showRoi(1,1,0)", "setRoiEditable(0,0,0)", "setRoiEditStatus(3)" }));
    click("pb_restore");
    EXPECT_EQ(view.calls.last(), "setRoiEditStatus(4)");

    // A reset empties the mask but neither leaves the page nor changes the chosen brush, so
    // restore is still checked afterwards.
    click("pushButton_edge_reset");
    EXPECT_EQ(currentPage(), "page_edge_erase");
    EXPECT_TRUE(view.mask.empty());
    EXPECT_TRUE(button("pb_restore")->isChecked());

    click("pushButton_edge_cancel"); // back to the mask of the erase start
    EXPECT_EQ(currentPage(), "page_template_edit");
    EXPECT_EQ(cv::countNonZero(view.mask), 16);

    click("pushButton_edge_erase_enter");
    // A mask of zeros has no marks but is not empty(), so it can be told apart from the empty mask
    // expected after the template cancel.
    view.mask = cv::Mat(4, 4, CV_8UC1, cv::Scalar(0));
    click("pushButton_edge_confirm");
    EXPECT_EQ(currentPage(), "page_template_edit");
    // The restore brush chosen in the first pass is not carried over: by the end of the second
    // pass the erase brush is checked again.
    EXPECT_TRUE(button("pb_erase")->isChecked());

    // After an erase pass the template cancel restores the empty saved mask.
    click("pushButton_template_edit_cancel");
    EXPECT_TRUE(view.mask.empty());
    // The complete order of signals. The reset shows up between enter and cancel of the first
    // pass, and the brush buttons add no entry.
    EXPECT_EQ(names,
              (QStringList { "eraseEnter", "eraseReset", "eraseCancel", "eraseEnter", "eraseConfirm", "cancel" }));
}

TEST_F(TemplateEditTest, confirmKeepsTheEditedMaskAndShapeButtonsAskForTheRoiType)
{
    QList<int> types;
    QObject::connect(&panel, &TemplateEditWidget::signalSwitchRoiType, [&](int t) { types << t; });
    Q_EMIT panel.signalTemplateEditEnter();
    click("pushButton_template_shape_circle");
    click("pushButton_template_shape_rect");
    EXPECT_EQ(types, (QList<int> { 1, 0 }));
    // Cleared right before the click, so that the first entry below is the first thing the confirm
    // does: the mask is updated before the result is cleared.
    view.calls.clear();
    click("pushButton_template_edit_confirm");
    EXPECT_EQ(view.calls.first(), "updateMatchPointMask");
    EXPECT_TRUE(view.calls.contains("clearResult(1)"));
    EXPECT_EQ(currentPage(), "page_none");
}

TEST(TemplateEditWithoutView, everyButtonAndTheSlotDoNothing)
{
    // The page reports no view, but its recording view object still exists. That lets the end of
    // the test prove that nothing was called on it.
    RecordingImagePage noView(false);
    TemplateEditWidget panel(&noView);
    TemplateEditWidget noPage(nullptr);
    int emitted = 0;
    // Covers both ways of having no view: a page without one and no page at all. The buttons exist
    // in either case, so findChild is used without a check.
    for (TemplateEditWidget *p : { &panel, &noPage }) {
        QObject::connect(p, &TemplateEditWidget::signalTemplateEditCancel, [&] { ++emitted; });
        QObject::connect(p, &TemplateEditWidget::signalEraseEditEnter, [&] { ++emitted; });
        Q_EMIT p->signalTemplateEditEnter();
        for (const char *name : { "pushButton_edge_erase_enter", "pushButton_edge_reset", "pushButton_edge_confirm",
                                  "pushButton_template_edit_cancel", "pushButton_template_edit_confirm" })
            p->findChild<QPushButton *>(QString::fromLatin1(name))->click();
        p->slotRoiDataChanged();
    }
    EXPECT_EQ(emitted, 0);
    EXPECT_TRUE(noView.view.calls.isEmpty());
}
