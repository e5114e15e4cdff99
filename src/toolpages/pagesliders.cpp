// The sliders the tool pages share: a threshold range whose editors never cross, and single-value sliders.
#include "toolpages/pagesliders.h"

#include "tooledit/toolwidget.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QLayout>
#include <QSignalBlocker>

// Keeps a slider with two handles and two number editors on the same pair of thresholds, and sets
// up the plain sliders of the pages. A moved handle writes its editor; a finished edit goes
// through editFinished, which moves the handle and, if the thresholds crossed, pulls the other one
// along. Both ways end in changed(). The slider exists only after the first load, and the set-up
// functions likewise create theirs once and reconfigure it on later calls.
ThresholdRange::ThresholdRange(ToolWidget *page, QWidget *placeholder, EditableNumberWidget *low,
                               EditableNumberWidget *high, int minimum, int maximum)
    : QObject(page)
    , m_page(page)
    , m_placeholder(placeholder)
    , m_low(low)
    , m_high(high)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    for (EditableNumberWidget *edit : { m_low, m_high }) {
        edit->setMinimum(m_minimum);
        edit->setMaximum(m_maximum);
    }
}

// The slider is looked up as the first item of the placeholder's layout and not kept in a member,
// so nothing may be inserted before it: load would then take it as missing and create a second
// one.
DoubleSlider *ThresholdRange::slider() const
{
    QLayout *layout = m_placeholder->layout();
    if (!layout || layout->count() == 0)
        return nullptr;
    return qobject_cast<DoubleSlider *>(layout->itemAt(0)->widget());
}

void ThresholdRange::load(int low, int high)
{
    DoubleSlider *handles = slider();
    if (!handles) {
        QWidget *container = m_placeholder;
        m_page->createDoubleSlider(handles, container);
        // Connected only when the slider is created; doing so on each load would run every slot
        // several times per change.
        connect(handles, &DoubleSlider::minValueChanged, this, [this](int value) {
            m_low->setValue(value);
            Q_EMIT changed();
        });
        connect(handles, &DoubleSlider::maxValueChanged, this, [this](int value) {
            m_high->setValue(value);
            Q_EMIT changed();
        });
        connect(m_low, &EditableNumberWidget::signalValueFinished, this,
                [this](int value) { editFinished(true, value); });
        connect(m_high, &EditableNumberWidget::signalValueFinished, this,
                [this](int value) { editFinished(false, value); });
    }
    handles->setHandleHeight(12);
    handles->setHandleWidth(8);
    handles->setSingleStep(1);
    handles->setRange(m_minimum, m_maximum, true);
    handles->setBarHeight(5);
    // The handles keep out-of-range thresholds (only the editors clamp), so a confirm stores them unchanged.
    handles->setMaxValue(high);
    handles->setMinValue(low);
    m_low->setValue(low);
    m_high->setValue(high);
}

void ThresholdRange::editFinished(bool lowEdited, int value)
{
    DoubleSlider *handles = slider();
    if (!handles)
        return;
    if (lowEdited)
        handles->setMinValue(value);
    else
        handles->setMaxValue(value);
    handles->update();
    // The comparison is strict, so equal thresholds are allowed. With 80 and 120, a low of 150 has
    // crossed and both become 150; a low of 120 has not.
    const bool crossed = lowEdited ? m_high->value() < value : value < m_low->value();
    if (crossed) {
        // The blockers keep the alignment from re-entering the slots above. As the slider is
        // silent too, both editors have to be set by hand here.
        const QSignalBlocker blockSlider(handles);
        const QSignalBlocker blockLow(m_low);
        const QSignalBlocker blockHigh(m_high);
        m_low->setValue(value);
        m_high->setValue(value);
        if (lowEdited)
            handles->setMaxValue(value);
        else
            handles->setMinValue(value);
    }
    Q_EMIT changed();
}

int levelPresetSensitivity(int level)
{
    // Level 0 gives 60 and level 2 gives 90; 1 and every other value, negative ones included, give
    // 80.
    return level == 0 ? 60 : level == 2 ? 90 : 80;
}

void setUpPageSlider(ToolWidget *page, SingleSlider *&slider, QWidget *placeholder, int minimum, int maximum, int value)
{
    // The caller's pointer is filled on the first call and must start as null. Later calls skip
    // this branch, so the live test stays connected once.
    if (!slider) {
        page->createSingleSlider(slider, placeholder);
        QObject::connect(slider, &SingleSlider::valueChanged, page, &ToolWidget::restartLiveTest);
    }
    slider->setHandleHeight(12);
    slider->setHandleWidth(8);
    slider->setSingleStep(1);
    slider->setBarHeight(5);
    // The range goes first so that the value meets the new bounds, not those of an earlier call.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
}

void setUpPageRangeSlider(ToolWidget *page, DoubleSlider *&slider, QWidget *placeholder, int minimum, int maximum,
                          int step)
{
    // No signal is connected and no handle value set here; both are left to the caller.
    if (!slider)
        page->createDoubleSlider(slider, placeholder);
    slider->setHandleHeight(12);
    slider->setHandleWidth(8);
    slider->setSingleStep(step);
    slider->setBarHeight(5);
    slider->setRange(minimum, maximum);
}
