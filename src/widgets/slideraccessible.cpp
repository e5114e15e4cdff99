// The accessible interface of the kit's sliders, which paint their bars and handles themselves.
#include "widgets/slideraccessible.h"

#include "widgets/doubleslider.h"
#include "widgets/singleslider.h"
#include "widgets/singlesliderex.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// One end of a two-handle slider, as a slider of its own.
class SliderEndAccessible : public QAccessibleInterface, public QAccessibleValueInterface
{
public:
    // The slider is held by a QPointer because the accessibility cache owns this object and it may
    // outlive the widget; the methods that read the slider check the pointer first.
    SliderEndAccessible(DoubleSlider *slider, bool high)
        : m_slider(slider)
        , m_high(high)
    { }

    bool isValid() const override { return !m_slider.isNull(); }
    // An end has no QObject of its own. It is therefore registered by id in
    // SliderAccessible::child(), and that class's destructor has to remove it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        // The handle is null while the top-level widget has no native window yet.
        return m_slider && m_slider->window() ? m_slider->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_slider.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        if (!m_slider)
            return QString();
        if (type == QAccessible::Name)
            return m_high ? QCoreApplication::translate("DoubleSlider", "上限")
                          : QCoreApplication::translate("DoubleSlider", "下限");
        if (type == QAccessible::Value)
            return QString::number(m_high ? m_slider->maxValue() : m_slider->minValue());
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        // Both ends report the whole slider's rectangle, in screen coordinates.
        return m_slider ? QRect(m_slider->mapToGlobal(QPoint(0, 0)), m_slider->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Slider; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_slider) {
            // Once the slider is gone the end reports itself invalid, and the widget is not asked
            // for anything more.
            state.invalid = true;
            return state;
        }
        state.disabled = !m_slider->isEnabled();
        state.invisible = !m_slider->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The value interface is the second base and lies at another address than this object's
        // start, so the cast has to happen before the pointer becomes void *.
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
    }

    QVariant currentValue() const override
    {
        return m_slider ? (m_high ? m_slider->maxValue() : m_slider->minValue()) : 0;
    }
    // As a drag of the handle to the value: kept between the range's end and the other handle, then released.
    void setCurrentValue(const QVariant &value) override
    {
        if (!m_slider || !m_slider->isEnabled())
            return;
        // The limits are this end's own. In a slider from 0 to 100 with its handles at 20 and 60,
        // asking 75 of the lower end sets 60, and asking 10 of the upper end sets 20.
        const int wanted = qBound(minimumValue().toInt(), value.toInt(), maximumValue().toInt());
        if (m_high)
            m_slider->setMaxValue(wanted);
        else
            m_slider->setMinValue(wanted);
        // Sent after the new value is stored, and with both ends, so listeners that act on a
        // finished change see the final pair.
        Q_EMIT m_slider->signalValueFinished(m_slider->minValue(), m_slider->maxValue());
    }
    QVariant maximumValue() const override
    {
        // The upper end may go to the range's maximum, the lower one only as far as the other
        // handle. The limit thus moves with that handle and is read anew on each call.
        return m_slider ? (m_high ? m_slider->maximum() : m_slider->maxValue()) : 0;
    }
    QVariant minimumValue() const override
    {
        return m_slider ? (m_high ? m_slider->minValue() : m_slider->minimum()) : 0;
    }
    QVariant minimumStepSize() const override { return 1; }

private:
    QPointer<DoubleSlider> m_slider;
    bool m_high;
};

// An empty result, from an untitled slider or an object of another kind, makes text() fall back to
// Qt's name for the widget.
QString titleOf(const QObject *slider)
{
    if (const auto *twin = qobject_cast<const DoubleSlider *>(slider))
        return twin->label();
    if (const auto *single = qobject_cast<const SingleSlider *>(slider))
        return single->label();
    if (const auto *real = qobject_cast<const SingleSliderEx *>(slider))
        return real->label();
    return QString();
}

} // namespace

SliderAccessible::SliderAccessible(QWidget *slider)
    : QAccessibleWidget(slider, QAccessible::Slider)
{ }

SliderAccessible::~SliderAccessible()
{
    // The cache may have dropped an end already, so each id is looked up before deletion; an id of
    // 0 marks an end that was never asked for.
    for (const QAccessible::Id id : m_ends) {
        if (id && QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    }
}

bool SliderAccessible::hasTwoEnds() const
{
    return qobject_cast<const DoubleSlider *>(object()) != nullptr;
}

QAccessible::Role SliderAccessible::role() const
{
    return hasTwoEnds() ? QAccessible::Grouping : QAccessible::Slider;
}

QString SliderAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name) {
        const QString title = titleOf(object());
        return title.isEmpty() ? QAccessibleWidget::text(type) : title;
    }
    // A two-handle slider has no single value, so that request goes on to the base class and the
    // ends give their own.
    if (type == QAccessible::Value && !hasTwoEnds()) {
        // Written with two decimals, as the slider paints it, instead of the full digits of the
        // double.
        if (const auto *real = qobject_cast<const SingleSliderEx *>(object()))
            return QString::number(real->value(), 'f', 2);
        return currentValue().toString();
    }
    return QAccessibleWidget::text(type);
}

int SliderAccessible::childCount() const
{
    return hasTwoEnds() ? 2 : 0;
}

QAccessibleInterface *SliderAccessible::child(int index) const
{
    auto *twin = qobject_cast<DoubleSlider *>(object());
    if (!twin || index < 0 || index > 1)
        return nullptr;
    // Ids are kept rather than pointers because the cache can delete an interface on its own; a
    // lookup that finds nothing leads to a new end. While an end lives, repeated calls return the
    // same object.
    QAccessibleInterface *end = m_ends[index] ? QAccessible::accessibleInterface(m_ends[index]) : nullptr;
    if (!end) {
        // Index 0 is the lower end and 1 the upper; indexOfChild() relies on the same order in
        // m_ends.
        end = new SliderEndAccessible(twin, index == 1);
        m_ends[index] = QAccessible::registerAccessibleInterface(end);
    }
    return end;
}

int SliderAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compares only with ends already made and creates none; a null child skips the loop and gives
    // -1.
    for (int index = 0; child && index < 2; ++index) {
        if (m_ends[index] && QAccessible::accessibleInterface(m_ends[index]) == child)
            return index;
    }
    return -1;
}

void *SliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Withheld from a two-handle slider, so a client has to set the values through the two
    // children.
    if (type == QAccessible::ValueInterface && !hasTwoEnds())
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant SliderAccessible::currentValue() const
{
    if (const auto *single = qobject_cast<const SingleSlider *>(object()))
        return single->value();
    if (const auto *real = qobject_cast<const SingleSliderEx *>(object()))
        return real->value();
    return QVariant();
}

void SliderAccessible::setCurrentValue(const QVariant &value)
{
    auto *widget = qobject_cast<QWidget *>(object());
    // A disabled slider refuses the change, as it would not react to the mouse either.
    if (!widget || !widget->isEnabled())
        return;
    // As a drag of the handle to the value: kept inside the range, then released.
    if (auto *single = qobject_cast<SingleSlider *>(widget)) {
        // With a range of 0 to 100, a request for 140 sets 100. setValue() emits valueChanged
        // first, and the finished signal then carries the stored value.
        single->setValue(qBound(single->minimum(), value.toInt(), single->maximum()));
        Q_EMIT single->signalValueFinished(single->value());
    } else if (auto *real = qobject_cast<SingleSliderEx *>(widget)) {
        // This slider has no finished signal; valueChanged from setValue() is all its listeners
        // get.
        real->setValue(qBound(real->minimum(), value.toDouble(), real->maximum()));
    }
}

QVariant SliderAccessible::maximumValue() const
{
    if (const auto *single = qobject_cast<const SingleSlider *>(object()))
        return single->maximum();
    if (const auto *real = qobject_cast<const SingleSliderEx *>(object()))
        return real->maximum();
    return QVariant();
}

QVariant SliderAccessible::minimumValue() const
{
    if (const auto *single = qobject_cast<const SingleSlider *>(object()))
        return single->minimum();
    if (const auto *real = qobject_cast<const SingleSliderEx *>(object()))
        return real->minimum();
    return QVariant();
}

QVariant SliderAccessible::minimumStepSize() const
{
    // Hundredths are what a drag of the real slider yields. Both branches are wrapped in QVariant,
    // else the 1 would turn into a double.
    return qobject_cast<const SingleSliderEx *>(object()) ? QVariant(0.01) : QVariant(1);
}

QAccessibleInterface *SliderAccessible::factory(const QString &className, QObject *object)
{
    // The object's type decides instead of the name, so classes derived from the sliders are
    // covered too. A null answer lets Qt go on to other factories.
    Q_UNUSED(className)
    if (qobject_cast<DoubleSlider *>(object) || qobject_cast<SingleSlider *>(object)
        || qobject_cast<SingleSliderEx *>(object))
        return new SliderAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
