// What the benchmarks of shown pictures count and draw: paint events of a widget, layout passes asked in a window, and
// the baselines' plain widgets that draw the newest picture scaled into themselves.
#pragma once

#include <QCoreApplication>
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

// Counts the layout passes asked of any widget of a window (QEvent::LayoutRequest, which a widget whose size may
// change sends to its parent, and each parent's layout on to its own): what a text that keeps its size never asks.
class LayoutRequestCounter : public QObject
{
public:
    explicit LayoutRequestCounter(QWidget *window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~LayoutRequestCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    LayoutRequestCounter(const LayoutRequestCounter &) = delete;
    LayoutRequestCounter &operator=(const LayoutRequestCounter &) = delete;

    int requests = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window)
            ++requests;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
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

// The whole program's baseline: a plain child widget, as large as the program's picture view, that draws the newest
// picture scaled to fit it, its aspect kept, over black, as a plain Qt program would: each picture is converted to
// 32 bits once, where it is made, and drawn with the painter's defaults.
class FittedPictureWidget : public QWidget
{
public:
    using QWidget::QWidget;

    QImage picture; // GUI thread only
    int received = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (picture.isNull())
            return;
        const QSize shown = picture.size().scaled(size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown),
                          picture);
    }
};

} // namespace kavrin::bench
