// The sliders the tool pages share: a threshold range mirrored by two number editors, and single-value sliders.
#pragma once

#include <QObject>

class DoubleSlider;
class SingleSlider;
class EditableNumberWidget;
class ToolWidget;
class QWidget;

// The slider is the first item of the placeholder's layout; it is made (and wired) on the first load. Moving a
// handle shows its value in its editor; a finished edit moves its handle, and an edit that crosses the other end
// sets both ends to the typed value. Every change emits changed().
class ThresholdRange : public QObject
{
    Q_OBJECT

public:
    ThresholdRange(ToolWidget *page, QWidget *placeholder, EditableNumberWidget *low, EditableNumberWidget *high,
                   int minimum, int maximum);

    // Null before the first load.
    DoubleSlider *slider() const;
    // Sets the handles as given (they keep values outside the range) and the editors clamped to it.
    void load(int low, int high);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

Q_SIGNALS:
    void changed();

private:
    void editFinished(bool lowEdited, int value);

    ToolWidget *m_page;
    QWidget *m_placeholder;
    EditableNumberWidget *m_low;
    EditableNumberWidget *m_high;
    int m_minimum;
    int m_maximum;
};

// The edge sensitivity a detection level preset puts on the slider: low 60, high 90, any other 80.
int levelPresetSensitivity(int level);

// Makes a slider in its placeholder on the first call, wired to restart the page's live re-test, and sets its look,
// range and value on every call.
void setUpPageSlider(ToolWidget *page, SingleSlider *&slider, QWidget *placeholder, int minimum, int maximum,
                     int value);

// Makes a range slider in its placeholder on the first call and sets its look and range on every call; the handles
// keep their values. The page wires it.
void setUpPageRangeSlider(ToolWidget *page, DoubleSlider *&slider, QWidget *placeholder, int minimum, int maximum,
                          int step);
