// A shown image view with its real ROI scene, and helpers to send it mouse input and ROI records.
#pragma once

#include "imageview/baseroi.h"
#include "imageview/roigraphicsscene.h"
#include "viewfixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <initializer_list>

namespace kavrin::test {

// Sends mouse input to an image view and its ROI scene, and builds the records that such tests
// need. A test calls makeShownView() first; it fixes the layout so that scene and viewport
// coordinates agree at zoom 1. click(), move() and drag() all go through mouse(), which delivers
// each event straight to the viewport and returns once it is handled. The static builders only
// fill in records and do not touch the view.
class RoiViewFixture : public ViewFixture
{
protected:
    // A view of size at zoom 1, its picture's top-left at the viewport's, with a grey picture.
    void makeShownView(QSize size = QSize(640, 480), int channels = 1)
    {
        makeView(size, channels);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFrameShape(QFrame::NoFrame);
        // The spare 20 pixels each way keep the whole picture visible without scrolling: 640 by
        // 480 gives a 660 by 500 view.
        view->resize(size + QSize(20, 20));
        view->show();
        view->setImage(filled(size, QColor(90, 90, 90)));
        // Activates the scene directly, so that item focus does not depend on the window system
        // activating the window.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(scene(), &activate);
    }

    RoiGraphicsScene *scene() const { return view->roiScene(); }

    void mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Viewport positions are whole pixels, so a fractional scene point is rounded.
        const QPoint at = view->mapFromScene(scenePoint);
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }

    void click(const QPointF &scenePoint, Qt::MouseButton button = Qt::LeftButton)
    {
        // The last argument is the button state after the event: held on press, none on release.
        mouse(QEvent::MouseButtonPress, scenePoint, button, button);
        mouse(QEvent::MouseButtonRelease, scenePoint, button, Qt::NoButton);
    }

    void move(const QPointF &scenePoint, Qt::MouseButtons buttons = Qt::NoButton)
    {
        mouse(QEvent::MouseMove, scenePoint, Qt::NoButton, buttons);
    }

    void drag(const QPointF &from, const QPointF &to, int steps = 4)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The last move lands exactly on the target. Without double(i) the division would truncate
        // to 0; four steps give 0.25, 0.5, 0.75 and 1.
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * (double(i) / steps), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // A record of a shape with its geometry numbers in record order.
    static XStruct::RoiData record(int shape, std::initializer_list<double> numbers,
                                   const QString &algType = QStringLiteral("FigureDetect"))
    {
        XStruct::RoiData r;
        r.algType = algType;
        r.shape = shape;
        int i = 0;
        // Fills the slots from the front and leaves the rest at their defaults. Pass at most
        // ShapeParamCount numbers.
        for (double n : numbers)
            r.shapeParams[i++] = n;
        return r;
    }

    static XStruct::RoiData search(std::initializer_list<double> numbers,
                                   const QString &algType = QStringLiteral("FigureDetect"))
    {
        XStruct::RoiData r = record(0, numbers, algType);
        r.isSearchArea = true;
        return r;
    }

    static XStruct::DrawRoiParam drawParam(int mode, int shape, bool search, bool exclude,
                                           const QString &algType = QStringLiteral("FigureDetect"))
    {
        XStruct::DrawRoiParam p;
        p.drawMode = qint16(mode);
        p.algType = algType;
        p.shape = quint16(shape);
        p.isSearchArea = search;
        p.isExclude = exclude;
        return p;
    }

    // The result is aligned to the scene's axes, so for a turned item it encloses the turned box.
    QRectF sceneBox(BaseRoi *item) const { return item->mapRectToScene(item->boundingRect()); }
};

} // namespace kavrin::test
