// The settings page base: the wheel guard of combo boxes and double spin boxes, and the default hooks.
#include "workspace/isettingpage.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace kavrin::test {
namespace {

// Sends one downward notch to the middle of the control. sendEvent() delivers at once and runs the
// event filters, so the value can be checked as soon as this returns.
void turnWheel(QWidget *target)
{
    const QPointF centre(target->width() / 2.0, target->height() / 2.0);
    // Turning down lowers an index or value by one step when the event reaches the control.
    QWheelEvent event(centre, target->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The controls are held by plain pointers because the layouts hand them over to page, which
// deletes them.
struct GuardedPage
{
    ISettingPage page;
    QComboBox *combo = new QComboBox;
    QDoubleSpinBox *doubleSpin = new QDoubleSpinBox;
    QSpinBox *intSpin = new QSpinBox;

    GuardedPage()
    {
        // Puts the combo box one level down, so the filter has to reach nested controls too.
        auto *inner = new QWidget;
        auto *innerLayout = new QVBoxLayout(inner);
        innerLayout->addWidget(combo);
        auto *layout = new QVBoxLayout(&page);
        layout->addWidget(inner);
        layout->addWidget(doubleSpin);
        layout->addWidget(intSpin);
        combo->addItems({ "a", "b", "c" });
        // The middle entry leaves room for a step, so a wheel turn that gets through shows as a
        // changed index.
        combo->setCurrentIndex(1);
        doubleSpin->setValue(5.0);
        intSpin->setValue(5);
        // Comes after the controls are in place, as it guards only those that exist at the time of
        // the call.
        ISettingPage::installWheelFilter(&page, &page);
        page.resize(200, 200);
        page.show();
    }
};

TEST(SettingPageTest, wheelLeavesGuardedControlsButNotIntegerSpinBoxes)
{
    GuardedPage guarded;
    turnWheel(guarded.combo);
    turnWheel(guarded.doubleSpin);
    turnWheel(guarded.intSpin);
    EXPECT_EQ(guarded.combo->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(guarded.doubleSpin->value(), 5.0);
    // The unguarded spin box is the counter-check: its change shows that the event works, so the
    // unchanged values above are due to the guard.
    EXPECT_NE(guarded.intSpin->value(), 5);
}

TEST(SettingPageTest, comboAddedAfterTheFilterIsNotGuarded)
{
    GuardedPage guarded;
    auto *late = new QComboBox(&guarded.page);
    late->addItems({ "a", "b", "c" });
    late->setCurrentIndex(1);
    late->show();
    turnWheel(late);
    EXPECT_NE(late->currentIndex(), 1);
}

TEST(SettingPageTest, defaultHooksDoNothingAndContentIsThePage)
{
    ISettingPage page;
    // The base versions only have to return on a bare page, with no controls and no set-up.
    page.refreshView(2);
    page.refreshPage();
    page.saveSettings();
    EXPECT_EQ(page.contentWidget(), &page);
}

} // namespace
} // namespace kavrin::test
