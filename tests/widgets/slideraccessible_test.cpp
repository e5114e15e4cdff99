// What a screen reader is told of the kit's painted sliders: a slider with its value and range, and a range slider as
// its two ends, each set as a drag of its handle would set it.
#include "widgets/controllook.h"
#include "widgets/doubleslider.h"
#include "widgets/singleslider.h"
#include "widgets/singlesliderex.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QColor Fill(0, 145, 228);

class SliderAccessibleTest : public ::testing::Test
{
protected:
    void SetUp() override { controllook::install(*qApp); }

    static QAccessibleInterface *said(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
};

TEST_F(SliderAccessibleTest, aSliderSaysItsTitleValueAndRange)
{
    SingleSlider slider(Fill);
    slider.setLabel(QStringLiteral("相似度"));
    slider.setRange(0, 100);
    slider.setValue(60);
    QAccessibleInterface *interface = said(&slider);
    EXPECT_EQ(interface->role(), QAccessible::Slider);
    EXPECT_EQ(interface->text(QAccessible::Name), QStringLiteral("相似度"));
    EXPECT_EQ(interface->text(QAccessible::Value), QStringLiteral("60"));
    QAccessibleValueInterface *value = interface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);

    // Set from outside as a drag ends: kept in the range, and the page hears the change finished.
    QSignalSpy finished(&slider, &SingleSlider::signalValueFinished);
    value->setCurrentValue(250);
    EXPECT_EQ(slider.value(), 100);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toInt(), 100);

    // Without a title of its own it is read out by the name its caption gave it.
    SingleSliderEx real(Fill);
    real.setRange(0, 1);
    real.setValue(0.35);
    real.setAccessibleName(QStringLiteral("伽马"));
    EXPECT_EQ(said(&real)->text(QAccessible::Name), QStringLiteral("伽马"));
    EXPECT_EQ(said(&real)->text(QAccessible::Value), QStringLiteral("0.35"));
}

TEST_F(SliderAccessibleTest, aRangeSliderIsAGroupOfItsTwoEnds)
{
    DoubleSlider range(Fill);
    range.setLabel(QStringLiteral("灰度范围"));
    range.setRange(0, 255);
    range.setMinValue(60);
    range.setMaxValue(200);
    QAccessibleInterface *group = said(&range);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("灰度范围"));
    ASSERT_EQ(group->childCount(), 2);
    EXPECT_EQ(group->child(2), nullptr);
    QAccessibleInterface *low = group->child(0);
    QAccessibleInterface *high = group->child(1);
    EXPECT_EQ(group->indexOfChild(high), 1);
    EXPECT_EQ(high->parent(), group);
    EXPECT_EQ(low->role(), QAccessible::Slider);
    EXPECT_EQ(low->text(QAccessible::Name), QStringLiteral("下限"));
    EXPECT_EQ(high->text(QAccessible::Name), QStringLiteral("上限"));
    EXPECT_EQ(high->text(QAccessible::Value), QStringLiteral("200"));

    // An end stops at the other, as its handle does, and the change ends as a release of the handle.
    QSignalSpy finished(&range, &DoubleSlider::signalValueFinished);
    low->valueInterface()->setCurrentValue(230);
    EXPECT_EQ(range.minValue(), 200);
    high->valueInterface()->setCurrentValue(-5);
    EXPECT_EQ(range.maxValue(), 200);
    high->valueInterface()->setCurrentValue(300);
    EXPECT_EQ(range.maxValue(), 255);
    ASSERT_EQ(finished.count(), 3);
    EXPECT_EQ(finished.last().at(0).toInt(), 200);
    EXPECT_EQ(finished.last().at(1).toInt(), 255);

    range.setEnabled(false);
    low->valueInterface()->setCurrentValue(0);
    EXPECT_EQ(range.minValue(), 200) << "a disabled slider takes no value";
}

} // namespace
