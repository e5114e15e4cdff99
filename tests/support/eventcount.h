// Counts the events of one type that the objects it watches receive: the paints of a widget, the layout passes asked
// of it.
#pragma once

#include <QEvent>
#include <QObject>

namespace kavrin::test {

class EventCount : public QObject
{
public:
    explicit EventCount(QEvent::Type type)
        : m_type(type)
    { }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == m_type ? 1 : 0;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace kavrin::test
