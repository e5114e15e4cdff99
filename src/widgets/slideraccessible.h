// The accessible interface of the kit's sliders, which paint their bars and handles themselves.
#pragma once

#include <QAccessibleWidget>

// A slider of the kit is a plain widget to Qt, with no role, value or name a screen reader can say. This interface
// makes a one-handle slider a slider with its value and range, and a two-handle slider a group named by its title
// that holds its two ends as sliders of their own ("下限", "上限"); a value a client sets is kept inside the range
// and behind the other end, and ends the change as a release of the handle does. The name is the slider's title, else
// the name it was given or its caption.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SliderAccessible(QWidget *slider);
    ~SliderAccessible() override;
    SliderAccessible(const SliderAccessible &) = delete;
    SliderAccessible &operator=(const SliderAccessible &) = delete;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // The factory controllook::install adds: the kit's one- and two-handle sliders get this interface.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

private:
    bool hasTwoEnds() const;

    // The two ends of a two-handle slider, made when first asked for; the accessibility cache owns them.
    mutable QAccessible::Id m_ends[2] = { 0, 0 };
};
