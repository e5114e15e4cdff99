// The offline image strip: adding tiles, selection gestures, the badge, deleting and the template request.
#include "results/clearselectwidget.h"
#include "results/imagewidget.h"
#include "results/thumbnailwidget.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

// Drives a shown ThumbnailWidget with small generated pictures and checks each step from two
// sides: the state of the tiles and the list carried by signalImageChanged. images() gives entries
// ids that follow their position, and the two selected...() helpers turn either side into 1-based
// positions, the numbering that StripTest::click() takes as well. The signal's second argument is
// followed too: true for what the user does, false when a run or the page changes the selection.
QVector<OfflineImageInfo> images(int count)
{
    QVector<OfflineImageInfo> list;
    for (int i = 1; i <= count; ++i) {
        QPixmap pixmap(8, 8);
        // The red value tells the pictures apart: the first has 20, the eighth 160. A count above
        // 12 would leave the 0 to 255 range.
        pixmap.fill(QColor(i * 20, 0, 0));
        // Each call starts again at /pictures/1.png, so a second call on the same strip adds
        // repeated ids.
        list.append({ QStringLiteral("/pictures/%1.png").arg(i), pixmap, false });
    }
    return list;
}

// Selected tiles as 1-based positions.
QVector<int> selectedTiles(const ThumbnailWidget &strip)
{
    QVector<int> selected;
    const QVector<ImageWidget *> tiles = strip.tiles();
    for (int i = 0; i < tiles.size(); ++i) {
        if (tiles[i]->isSelected())
            selected.append(i + 1);
    }
    return selected;
}

// The same positions taken from a reported list, so that it compares directly with
// selectedTiles().
QVector<int> selectedFlags(const QVector<OfflineImageInfo> &list)
{
    QVector<int> selected;
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].isSelected)
            selected.append(i + 1);
    }
    return selected;
}

// gtest builds a new fixture for each test, so each test starts with an empty strip.
class StripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        strip.resize(900, 130);
        strip.show();
        // The badge checks use isVisible(), which is true only while the window around the badge
        // is shown as well.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    }
    // The provider outlives the test that sets it, and the one set below refers to that test's
    // local variables, so it has to go here.
    void TearDown() override { ModalExec::setAnswerProviderForTesting({}); }

public:
    // Public because the gesture lambdas call it through a StripTest reference; a test class
    // derived from the fixture may not reach a protected member that way.
    void click(int tile, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The point is in the tile's own coordinates, near its top left corner; without it QTest
        // would click the centre.
        QTest::mouseClick(strip.tiles().at(tile - 1), Qt::LeftButton, modifiers, QPoint(20, 20));
    }

protected:
    ThumbnailWidget strip;
};

} // namespace

TEST_F(StripTest, addsTilesInOrderAndReportsTheWholeListOnce)
{
    // Created before the call, so the signal that the adding itself sends is counted.
    QSignalSpy changed(&strip, &ThumbnailWidget::signalImageChanged);
    strip.slotAddImages(images(3));
    ASSERT_EQ(changed.count(), 1);
    const auto reported = changed.at(0).at(0).value<QVector<OfflineImageInfo>>();
    ASSERT_EQ(reported.size(), 3);
    EXPECT_TRUE(changed.at(0).at(1).toBool());
    ASSERT_EQ(strip.tiles().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(strip.tiles()[i]->imageId(), reported[i].imageId);
    EXPECT_TRUE(selectedTiles(strip).isEmpty());
    EXPECT_TRUE(strip.tiles()[0]->resultText().isEmpty());

    strip.slotAddImages(images(1));
    EXPECT_EQ(strip.tiles().size(), 4) << "the strip itself does not drop a repeated id";
}

TEST_F(StripTest, clickGesturesSelectAsTheModifiersAsk)
{
    const struct
    {
        const char *name;
        std::function<void(StripTest &)> gestures;
        QVector<int> selected;
    } cases[] = {
        { "click then Ctrl+click", [](StripTest &t) { t.click(2), t.click(4, Qt::ControlModifier); }, { 2, 4 } },
        { "Ctrl+click toggles off", [](StripTest &t) { t.click(2), t.click(2, Qt::ControlModifier); }, {} },
        { "Ctrl+Shift+click toggles",
          [](StripTest &t) { t.click(2), t.click(3, Qt::ControlModifier | Qt::ShiftModifier); },
          { 2, 3 } },
        { "Shift+click without a selection starts at the first tile",
          [](StripTest &t) { t.click(3, Qt::ShiftModifier); },
          { 1, 2, 3 } },
        { "Shift+click spans from the first other selected tile",
          [](StripTest &t) {
              // Tiles 2 and 5 are selected before the Shift+click on 8. The span starts at 2, the
              // first of them, and takes in 3, 4, 6 and 7, which nobody clicked.
              t.click(2);
              t.click(5, Qt::ControlModifier);
              t.click(8, Qt::ShiftModifier);
          },
          { 2, 3, 4, 5, 6, 7, 8 } },
        { "a plain click selects only that tile",
          [](StripTest &t) { t.click(2), t.click(5, Qt::ControlModifier), t.click(7); },
          { 7 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ThumbnailWidget *fresh = &strip;
        fresh->slotAddImages(images(8));
        // Created after the tiles are added, so a signal in it can only come from the gestures.
        QSignalSpy changed(fresh, &ThumbnailWidget::signalImageChanged);
        c.gestures(*this);
        EXPECT_EQ(selectedTiles(strip), c.selected);
        ASSERT_FALSE(changed.isEmpty());
        // A case may click several times and report after each click; only the last report has to
        // match the final selection.
        const auto last = changed.last().at(0).value<QVector<OfflineImageInfo>>();
        EXPECT_EQ(selectedFlags(last), c.selected);
        EXPECT_TRUE(changed.last().at(1).toBool());
        // The badge shows exactly while something is selected. The case that toggles tile 2 off
        // again covers the hidden side.
        EXPECT_EQ(strip.badge()->isVisible(), !c.selected.isEmpty());
        if (!c.selected.isEmpty()) {
            EXPECT_EQ(strip.badge()->text(), QStringLiteral("已选%1项").arg(c.selected.size()));
        }
        // Start the next case from an empty strip.
        for (ImageWidget *tile : strip.tiles())
            tile->setSelected(true);
        // All tiles were just selected, so the key empties the strip and the next case counts from
        // tile 1 again.
        QTest::keyClick(&strip, Qt::Key_Delete);
        // Objects given to deleteLater() wait for the event loop, which does not run between the
        // cases, so their deletion is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StripTest, ctrlASelectsAllButCtrlShiftADoesNothing)
{
    strip.slotAddImages(images(3));
    ImageWidget *tile = strip.tiles()[1];
    // The combination that must do nothing comes first; after Ctrl+A everything would be selected
    // and its effect could not be seen.
    QTest::keyClick(tile, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(selectedTiles(strip).isEmpty());
    QTest::keyClick(tile, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectedTiles(strip), QVector<int>({ 1, 2, 3 }));
}

TEST_F(StripTest, deletingRemovesTilesAndEntriesAndKeepsTheBadgeCounting)
{
    strip.slotAddImages(images(4));
    click(1);
    click(3, Qt::ControlModifier);
    click(4, Qt::ControlModifier);

    // The delete button of tile 2 (not selected) removes only it; the badge still counts three.
    QSignalSpy changed(&strip, &ThumbnailWidget::signalImageChanged);
    // Stands for a press on the tile's delete button. The former tiles 1, 3 and 4 remain, all
    // selected, hence three entries and a badge of three.
    Q_EMIT strip.tiles()[1]->signalDeleteRequest();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).value<QVector<OfflineImageInfo>>().size(), 3);
    EXPECT_EQ(strip.badge()->text(), QStringLiteral("已选%1项").arg(3));

    // The Delete key removes the selected tiles 3 and 4 and hides the badge.
    click(1, Qt::ControlModifier); // deselect tile 1
    // Positions have moved up by now: the former tiles 3 and 4 stand at 2 and 3, and tile 1 is the
    // only one not selected.
    QTest::keyClick(&strip, Qt::Key_Delete);
    const auto left = changed.last().at(0).value<QVector<OfflineImageInfo>>();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].imageId, QStringLiteral("/pictures/1.png"));
    EXPECT_FALSE(strip.badge()->isVisible());
    EXPECT_EQ(strip.tiles().size(), 1);
}

TEST_F(StripTest, badgeButtonAndPageRequestsClearTheSelection)
{
    strip.slotAddImages(images(3));
    click(1);
    click(2, Qt::ControlModifier);
    QSignalSpy changed(&strip, &ThumbnailWidget::signalImageChanged);
    Q_EMIT strip.badge()->signalClear();
    EXPECT_TRUE(selectedTiles(strip).isEmpty());
    EXPECT_FALSE(strip.badge()->isVisible());
    EXPECT_TRUE(changed.last().at(1).toBool());

    // A run selects its picture by id and replaces the earlier selection.
    strip.slotCurrentRunImageID(QStringLiteral("/pictures/3.png"));
    EXPECT_EQ(selectedTiles(strip), QVector<int>({ 3 }));
    EXPECT_FALSE(changed.last().at(1).toBool()) << "a run's selection is not the user's";
    // An id that no tile has leaves nothing selected, and this is reported too: the report before
    // it still had tile 3 flagged.
    strip.slotCurrentRunImageID(QStringLiteral("/elsewhere.png"));
    EXPECT_TRUE(selectedFlags(changed.last().at(0).value<QVector<OfflineImageInfo>>()).isEmpty());

    click(2);
    strip.clearSelection();
    EXPECT_FALSE(strip.hasSelection());
    // Clearing through the page reports false, while the badge button above reported true for the
    // same result.
    EXPECT_FALSE(changed.last().at(1).toBool());
}

TEST_F(StripTest, resultMarksAndTheTemplateQuestion)
{
    strip.slotAddImages(images(2));
    strip.setImageResult(QStringLiteral("/pictures/2.png"), false);
    EXPECT_EQ(strip.tiles()[1]->resultText(), QStringLiteral("NG"));
    EXPECT_TRUE(strip.tiles()[0]->resultText().isEmpty());

    QSignalSpy switched(&strip, &ThumbnailWidget::signalSwitchTemplateImageRequest);
    QString asked;
    // The provider reads this variable by reference, so changing it later changes the reply
    // without a new provider.
    int answer = -1; // declined
    ModalExec::setAnswerProviderForTesting([&](const ModalRequest &request) {
        asked = request.text;
        return answer;
    });
    Q_EMIT strip.tiles()[0]->signalSwitchTemplateImageRequest();
    // Shows that the question was really put; without this check a request that was simply ignored
    // would also leave the count at 0.
    EXPECT_EQ(asked, QStringLiteral("是否替换当前图像为主控图?"));
    EXPECT_EQ(switched.count(), 0);
    answer = 1; // confirmed
    Q_EMIT strip.tiles()[0]->signalSwitchTemplateImageRequest();
    ASSERT_EQ(switched.count(), 1);
    // Red 20 is the fill of the first picture, so the request carries the picture of the tile that
    // asked.
    EXPECT_EQ(switched[0][0].value<QPixmap>().toImage().pixelColor(0, 0), QColor(20, 0, 0));
}
