// Sliders: value mapping under the mouse, handle overlap, range setters, painting of odd ranges and values whose text
// is wider than the value box or lies past the range.
#include "support/picturedifference.h"
#include "support/textfit.h"
#include "widgets/doubleslider.h"
#include "widgets/singleslider.h"
#include "widgets/singlesliderex.h"
#include "widgets/sliderpainter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

namespace {

const QColor kFill(0, 145, 228);

// Sends the event straight to the widget and returns once it is handled, so values and signals can
// be checked on the next line and the widget need not be shown. As in Qt, button is the one that
// caused the event and buttons are those held after it.
void sendMouse(QWidget *widget, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget *widget, QPointF pos)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

// No button causes a move, so the held left button appears only in the second argument. That is
// what marks the move as a drag.
void moveHeld(QWidget *widget, QPointF pos)
{
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

// The released button is named as the cause and is no longer among the held ones.
void release(QWidget *widget, QPointF pos)
{
    sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// Paints once so that the handle rectangles used by the next press exist.
QImage paint(QWidget &widget)
{
    // grab() renders a hidden widget too. The picture is returned for the tests that look at
    // colours.
    return widget.grab().toImage();
}

// The look the tool pages give their sliders.
template<typename Slider> void pageLook(Slider &slider, QSize size)
{
    // The 12 and the 5 return in the row computation of
    // aValuePastTheRangeIsPaintedWholeAtTheRightEnd, so a change here has to be made there as
    // well.
    slider.setHandleHeight(12);
    slider.setHandleWidth(8);
    slider.setBarHeight(5);
    slider.resize(size);
}

// Up to 15 steps of difference in each channel pass, so slight blending does not matter while the
// fill, red and the dark blue stay apart.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 && qAbs(a.blue() - b.blue()) < 16;
}

} // namespace

// At a width of 100 the values 30 and 31 lie less than a pixel apart, so a press cannot tell the
// handles from each other. The first move decides: to the right it takes the high handle, to the
// left the low one. The press need not hit either handle, unlike in
// pressOffBothHandlesMovesNothingButFinishes, where they stand apart.
TEST(DoubleSlider, overlappingHandlesFollowTheDragDirection)
{
    for (const bool toRight : { true, false }) {
        SCOPED_TRACE(toRight ? "right" : "left");
        DoubleSlider slider(kFill);
        slider.resize(100, 90);
        slider.setMinValue(30);
        slider.setMaxValue(31);
        paint(slider);
        QSignalSpy low(&slider, &DoubleSlider::minValueChanged);
        QSignalSpy high(&slider, &DoubleSlider::maxValueChanged);

        press(&slider, QPointF(50, 80)); // far from both handles
        // The pointer maps over the full width of 100, so x = 70 gives the value 70 and x = 10
        // gives 10. The other handle must stay where it was and send nothing.
        moveHeld(&slider, QPointF(toRight ? 70 : 10, 80));
        if (toRight) {
            EXPECT_EQ(slider.maxValue(), 70);
            EXPECT_EQ(slider.minValue(), 30);
            EXPECT_EQ(high.count(), 1);
            EXPECT_EQ(low.count(), 0);
        } else {
            EXPECT_EQ(slider.minValue(), 10);
            EXPECT_EQ(slider.maxValue(), 31);
            EXPECT_EQ(low.count(), 1);
            EXPECT_EQ(high.count(), 0);
        }
    }
}

TEST(DoubleSlider, lowHandleStopsAtTheHighValueAndReleaseAlwaysFinishes)
{
    DoubleSlider slider(kFill);
    // Handles are placed along the groove, but the pointer is read over the full width of 416: x =
    // 350 gives 350 * 100 / 416 = 84. The numbers beside the moves below are found this way.
    slider.resize(416, 90); // groove 400 wide: value v sits at x = 4 v
    slider.setMinValue(20);
    slider.setMaxValue(60);
    paint(slider);
    QSignalSpy low(&slider, &DoubleSlider::minValueChanged);
    QSignalSpy finished(&slider, &DoubleSlider::signalValueFinished);

    press(&slider, QPointF(84, 45)); // on the low handle at x = 80
    moveHeld(&slider, QPointF(350, 45)); // 84
    // 84 lies past the high value, so the low one stops at 60 and the high one is not pushed.
    EXPECT_EQ(slider.minValue(), 60);
    moveHeld(&slider, QPointF(250, 45)); // 60: reported again although unchanged
    ASSERT_EQ(low.count(), 2);
    EXPECT_EQ(low.at(1).at(0).toInt(), 60);
    // With both values equal, a drag beyond them takes the high handle along.
    QSignalSpy high(&slider, &DoubleSlider::maxValueChanged);
    // 380 * 100 / 416 = 91. Both handles stand at 60, so the drag changes over from the low handle
    // to the high one without a new press.
    moveHeld(&slider, QPointF(380, 45)); // 91
    EXPECT_EQ(slider.minValue(), 60);
    EXPECT_EQ(slider.maxValue(), 91);
    EXPECT_EQ(high.count(), 1);
    release(&slider, QPointF(380, 45));
    ASSERT_EQ(finished.count(), 1);
    // The finishing signal carries the low value first and then the high one, and comes once for
    // the whole drag although both handles moved in it.
    EXPECT_EQ(finished.at(0), QVariantList({ 60, 91 }));
}

// With the handles at 20 and 60 well apart, a press that hits neither takes hold of nothing. The
// release still sends the finishing signal with the unchanged values, so a listener must expect it
// without any change before it.
TEST(DoubleSlider, pressOffBothHandlesMovesNothingButFinishes)
{
    DoubleSlider slider(kFill);
    slider.resize(416, 90);
    slider.setMinValue(20);
    slider.setMaxValue(60);
    paint(slider);
    QSignalSpy finished(&slider, &DoubleSlider::signalValueFinished);
    press(&slider, QPointF(2, 2));
    moveHeld(&slider, QPointF(300, 2));
    release(&slider, QPointF(300, 2));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0), QVariantList({ 20, 60 }));
}

TEST(DoubleSlider, arrowKeysMoveTheActiveHandleWithinItsLimits)
{
    DoubleSlider slider(kFill);
    slider.resize(416, 90);
    slider.setMinValue(20);
    slider.setMaxValue(60);
    slider.setSingleStep(5);
    paint(slider);
    // A press on a handle makes it the active one for the keys, and it stays so after the release.
    // No move comes between, so the value is still 60 when the first key arrives.
    press(&slider, QPointF(244, 45)); // high handle at x = 240
    release(&slider, QPointF(244, 45));
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.maxValue(), 65);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&slider, Qt::Key_Left);
    // From 65, nine steps of 5 reach the low value of 20. The other eleven key presses must change
    // nothing: the high handle neither passes the low one nor pushes it.
    EXPECT_EQ(slider.maxValue(), 20);
    EXPECT_EQ(slider.minValue(), 20);
}

TEST(DoubleSlider, rangeSettersPullValuesOnlyWhenNeededOrForced)
{
    DoubleSlider slider(kFill);
    slider.setMinValue(30);
    slider.setMaxValue(70);
    QSignalSpy low(&slider, &DoubleSlider::minValueChanged);
    QSignalSpy high(&slider, &DoubleSlider::maxValueChanged);

    // The last argument forces the values to the new ends. Without it, 10 to 90 still holds 30 and
    // 70, so nothing moves and nothing is sent.
    slider.setMinimum(10, false);
    slider.setMaximum(90, false);
    EXPECT_EQ(slider.minValue(), 30);
    EXPECT_EQ(slider.maxValue(), 70);
    EXPECT_EQ(low.count() + high.count(), 0);

    // 30 now lies below the minimum, so it is pulled up to 40 even without force.
    slider.setMinimum(40, false);
    EXPECT_EQ(slider.minValue(), 40);
    EXPECT_EQ(low.count(), 1);

    // Forced, both values go to the ends of the range: 40 drops to 0 although it lies within 0 to
    // 50, and 70 comes down to 50. Each sends one signal.
    slider.setRange(0, 50, true);
    EXPECT_EQ(slider.minValue(), 0);
    EXPECT_EQ(slider.maxValue(), 50);
    EXPECT_EQ(low.count(), 2);
    EXPECT_EQ(high.count(), 1);

    // The value slots store what they get.
    slider.setMaxValue(500);
    EXPECT_EQ(slider.maxValue(), 500);
}

TEST(SingleSlider, dragMovesInWholeStepsUpToTheBounds)
{
    SingleSlider slider(kFill);
    slider.resize(200, 90); // pointer x maps to x / 2
    slider.setSingleStep(2);
    slider.setValue(10);
    paint(slider);
    QSignalSpy changed(&slider, &SingleSlider::valueChanged);
    QSignalSpy finished(&slider, &SingleSlider::signalValueFinished);

    press(&slider, QPointF(22, 45)); // handle at x = 18
    // 22 / 2 = 11 is only 1 away from the value 10, and the step is 2, so nothing is sent yet.
    moveHeld(&slider, QPointF(22, 45)); // 11: less than a step
    EXPECT_EQ(changed.count(), 0);
    // 30 / 2 = 15 is 5 away from 10. Two whole steps fit, which gives 10 + 2 * 2 = 14 and not the
    // pointer's 15.
    moveHeld(&slider, QPointF(30, 45)); // 15: two whole steps
    EXPECT_EQ(slider.value(), 14);
    moveHeld(&slider, QPointF(260, 45)); // beyond the maximum
    EXPECT_EQ(slider.value(), 100);
    // The pointer may leave the widget while the button is held. x = -40 would map to -20, and the
    // value stops at the minimum.
    moveHeld(&slider, QPointF(-40, 45));
    EXPECT_EQ(slider.value(), 0);
    release(&slider, QPointF(-40, 45));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), 0);
}

TEST(SingleSlider, pressOffTheHandleNeverMovesTheValue)
{
    SingleSlider slider(kFill);
    slider.resize(200, 90);
    slider.setValue(50);
    paint(slider);
    QSignalSpy finished(&slider, &SingleSlider::signalValueFinished);
    // At 50 the handle is near the middle of the 200 pixels, so x = 150 hits only the bar. The
    // value does not jump to the pointer, yet the release is still reported.
    press(&slider, QPointF(150, 45));
    moveHeld(&slider, QPointF(180, 45));
    release(&slider, QPointF(180, 45));
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(finished.count(), 1);
}

TEST(SingleSlider, barColourShowsTheFillOrTheMeasuredValue)
{
    SingleSlider slider(kFill);
    slider.resize(200, 90);
    slider.setValue(50);
    // Near the left end at half the height: on the bar and well left of the handle at 50, so the
    // filled part is what gets sampled.
    const QPoint barPixel(14, 45);
    EXPECT_TRUE(near(paint(slider).pixelColor(barPixel), kFill));

    // A measured value of 20 that differs from the set 50 turns the bar red. Once it equals the
    // set value, the bar becomes dark blue and does not go back to the plain fill.
    slider.setMeasuredValue(20);
    EXPECT_TRUE(near(paint(slider).pixelColor(barPixel), Qt::red));
    slider.setMeasuredValue(50);
    EXPECT_TRUE(near(paint(slider).pixelColor(barPixel), QColor(QStringLiteral("#006DB2"))));
}

TEST(SingleSliderEx, dragPicksTheNextHundredth)
{
    SingleSliderEx slider(kFill);
    slider.resize(500, 60);
    slider.setRange(0, 1);
    paint(slider);
    QSignalSpy changed(&slider, &SingleSliderEx::valueChanged);
    press(&slider, QPointF(12, 30)); // handle at the left end
    // 176 / 500 = 0.352 goes up to the next hundredth, 0.36, where rounding to the nearest would
    // give 0.35.
    moveHeld(&slider, QPointF(176, 30)); // 35.2 %
    ASSERT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(changed.at(0).at(0).toDouble(), 0.36);
    EXPECT_DOUBLE_EQ(slider.value(), 0.36);
    // 175 / 500 is a whole hundredth already and must stay. A tiny floating point excess before
    // rounding up would make it 0.36.
    moveHeld(&slider, QPointF(175, 30)); // exactly 35 %
    EXPECT_DOUBLE_EQ(slider.value(), 0.35);
    moveHeld(&slider, QPointF(900, 30));
    EXPECT_DOUBLE_EQ(slider.value(), 1.0);
}

// With equal ends, the span a position is divided by is zero. Painting and dragging have to cope
// with that, and the handle is still there to be pressed.
TEST(Sliders, emptyRangePaintsTheHandleAtTheLeftEnd)
{
    DoubleSlider twin(kFill);
    twin.setRange(5, 5);
    twin.resize(200, 90);
    EXPECT_FALSE(paint(twin).isNull());

    SingleSliderEx real(kFill);
    real.setRange(0.5, 0.5);
    real.resize(200, 60);
    EXPECT_FALSE(paint(real).isNull());

    SingleSlider single(kFill);
    single.setRange(5, 5);
    single.resize(200, 90);
    paint(single);
    QSignalSpy changed(&single, &SingleSlider::valueChanged);
    press(&single, QPointF(12, 45)); // the handle sits at the left end
    // Wherever the pointer goes, the only value the range allows is 5.
    moveHeld(&single, QPointF(150, 45));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(single.value(), 5);
}

TEST(Sliders, nameAndSizeComeFromTheirForms)
{
    DoubleSlider twin(kFill);
    SingleSlider single(kFill);
    SingleSliderEx real(kFill);
    EXPECT_EQ(twin.objectName(), QStringLiteral("DoubleSlider"));
    EXPECT_EQ(single.objectName(), QStringLiteral("SingleSlider"));
    EXPECT_EQ(real.objectName(), QStringLiteral("SingleSliderEx"));
    EXPECT_EQ(twin.size(), QSize(400, 90));
    EXPECT_EQ(single.size(), QSize(469, 90));
    EXPECT_EQ(real.size(), QSize(400, 35));
}

TEST(Sliders, valuesShowWholeInsideTheirBoxesAndTheWidget)
{
    // A record may hold values far past the slider's range, and the handles at the ends or over each other must not
    // push their boxes out of the widget.
    const struct
    {
        const char *name;
        int minimum, maximum, low, high;
        int width;
    } doubles[] = {
        { "high past the range", 0, 200, 80, 1000000, 300 },
        { "low far below the range", 0, 200, -1000000, 120, 300 },
        { "wide values over each other near the maximum", 0, 1000000, 999999, 1000000, 300 },
        { "wide values over each other near the minimum", 0, 1000000, 0, 1, 300 },
        { "both wide values at the right end", 0, 200, 1000000, 2000000, 300 },
        { "negative values over each other on a short groove", -90, 90, -90, -89, 120 },
    };
    for (const auto &c : doubles) {
        SCOPED_TRACE(c.name);
        DoubleSlider slider(kFill);
        pageLook(slider, QSize(c.width, 50));
        // The range comes before the values: a value outside a new range is pulled into it, as
        // rangeSettersPullValuesOnlyWhenNeededOrForced shows, while the value setters keep what
        // they are given. The other way round, 1000000 would not survive.
        slider.setRange(c.minimum, c.maximum);
        slider.setMaxValue(c.high);
        slider.setMinValue(c.low);
        // Joined into one string, so a failure prints the texts that were cut and not just their
        // number.
        EXPECT_EQ(kavrin::test::cutSliderTexts(&slider).join('\n').toStdString(), "");
        const QVector<SliderPainter::SliderText> texts = slider.texts();
        ASSERT_EQ(texts.size(), 4);
        // Entries 2 and 3 are the boxes of the low and the high value. They may touch but not
        // overlap, and 0.01 allows for rounding in their fractional edges.
        EXPECT_LE(texts[2].box.right(), texts[3].box.left() + 0.01) << "the two value boxes overlap";
    }
    SingleSlider single(kFill);
    pageLook(single, QSize(300, 50));
    single.setRange(1, 255);
    single.setValue(1000000);
    EXPECT_EQ(kavrin::test::cutSliderTexts(&single).join('\n').toStdString(), "");
    SingleSliderEx real(kFill);
    pageLook(real, QSize(300, 60));
    real.setRange(0, 1);
    real.setValue(123.45);
    EXPECT_EQ(kavrin::test::cutSliderTexts(&real).join('\n').toStdString(), "");
}

TEST(Sliders, aValuePastTheRangeIsPaintedWholeAtTheRightEnd)
{
    DoubleSlider slider(kFill);
    pageLook(slider, QSize(300, 50));
    // A black background lets the text be found by brightness alone. Without the automatic fill
    // the palette's window colour would not be painted by the widget.
    slider.setAutoFillBackground(true);
    QPalette dark = slider.palette();
    dark.setColor(QPalette::Window, Qt::black);
    slider.setPalette(dark);
    slider.setRange(0, 200);
    slider.setMaxValue(1000000);
    slider.setMinValue(80);
    const QImage image = paint(slider);
    // The light text pixels in the rows of the value boxes (below the handles), right of the middle: the high value.
    const int boxTop = (50 - 5) / 2 + (12 + 5) / 2 + 6;
    // boxTop is 22 + 8 + 6 = 36 in whole-number division, so rows 36 to 49 are searched. left and
    // right start outside the picture in opposite directions, so the first light pixel sets both.
    // If there is none, right stays -1 and the ASSERT below stops the test.
    int left = image.width();
    int right = -1;
    for (int y = boxTop; y < image.height(); ++y) {
        // The low value 80 sits at 40 % of the range. Starting at the middle leaves its text out
        // of the measured width.
        for (int x = image.width() / 2; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 150) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    const int advance
        = QFontMetrics(SliderPainter::valueFont(slider.font())).horizontalAdvance(QStringLiteral("1000000"));
    ASSERT_GE(right, 0);
    EXPECT_LT(right, image.width() - 1) << "the text reaches the right edge";
    // The advance includes the blank space at the sides of the glyphs, which lights no pixel, so
    // the painted width may fall up to 4 pixels short of it.
    EXPECT_GE(right - left + 1, advance - 4) << "the text is cut";
}

// The handle may be painted from a picture kept from an earlier call. Going from 8 by 12 to 16 by
// 24 and back shows that a picture kept for one size is not used for the other.
TEST(Sliders, theHandleIsItsDrawingAtTheSizeItIsDrawnEachTime)
{
    // Drawn twice at each size, and at two sizes in turn, against the drawing rendered straight into the picture.
    for (const QSizeF size : { QSizeF(8, 12), QSizeF(16, 24), QSizeF(8, 12) }) {
        const QRectF rect(QPointF(3, 2), size);
        QImage straight(40, 40, QImage::Format_ARGB32_Premultiplied);
        straight.fill(Qt::black);
        {
            // The inner scope ends the painter before the image is compared. A painter must be
            // finished with an image before the image is read.
            QPainter painter(&straight);
            QSvgRenderer drawing(QStringLiteral(":/image/resources/image/sliderHandle.svg"));
            // Stops here if the drawing cannot be loaded. Otherwise an empty reference picture
            // would be taken as the measure.
            ASSERT_TRUE(drawing.isValid());
            // Stretches the drawing to fill the rectangle. With its own proportions kept, it could
            // leave a margin and differ from the handle at the edges.
            drawing.setAspectRatioMode(Qt::IgnoreAspectRatio);
            drawing.render(&painter, rect);
        }
        // The first round may have to render the drawing at this size, and the second can use what
        // the first one kept. Both must match the reference.
        for (int time = 0; time < 2; ++time) {
            QImage drawn(40, 40, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::black);
            {
                QPainter painter(&drawn);
                SliderPainter::drawHandle(painter, rect);
            }
            // Edge pixels may round apart by a step or two when laid over the black through the kept picture.
            EXPECT_LE(kavrin::test::largestDifference(drawn, straight), 3)
                << size.width() << "x" << size.height() << ", time " << time;
            EXPECT_NE(drawn, QImage(40, 40, QImage::Format_ARGB32_Premultiplied)) << "nothing drawn";
        }
    }
}
