// What the benchmarks of shown pictures count and draw: paint events of a widget, and the baselines'
// plain widget that draws the newest picture scaled into itself.
#pragma once

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QWidget>

namespace kavrin::bench {

// Counts the paint events of the widgets it watches: what the user sees change.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The baselines' screen: the newest picture drawn scaled into the widget.
class PlainPictureWidget : public QWidget
{
public:
    QImage picture; // GUI thread only
    int received = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), picture);
    }
};

} // namespace kavrin::bench
