// Test stand-ins for the ROI scene and view: a plain scene with the items' hooks, a view at zoom 1, mouse helpers.
#pragma once

#include "imageview/baseroi.h"
#include "imageview/roiitemhost.h"
#include "model/drawroiparam.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPointF>
#include <QVector>

#include <initializer_list>

#include <memory>

class TestViewHooks : public RoiViewHooks
{
public:
    void hoverEnterRoi() override { ++hoverEnters; }
    void hoverLevelRoi() override { ++hoverLeaves; }
    int fontSize() const override { return 16; }
    void eraseMatchPoints(QPointF scenePosition, int radius, bool erase) override
    {
        erasePoints.append(scenePosition);
        eraseRadius = radius;
        lastErase = erase;
    }

    int hoverEnters = 0;
    int hoverLeaves = 0;
    QVector<QPointF> erasePoints;
    int eraseRadius = 0;
    bool lastErase = false;
};

class RoiTestScene : public QGraphicsScene, public RoiSceneHooks
{
public:
    explicit RoiTestScene(const QRectF &rect) { setSceneRect(rect); }
    int eraseToolRadius() const override { return 15; }
    void reportRoi(BaseRoi *) override { ++reports; }
    RoiViewHooks *roiViewHooks() const override { return const_cast<TestViewHooks *>(&view); }

    TestViewHooks view;
    int reports = 0;
};

// A ROI record of a shape with its geometry numbers in record order.
inline XStruct::RoiData roiRecord(int shape, std::initializer_list<double> numbers,
                                  const QString &algType = QStringLiteral("FigureDetect"))
{
    XStruct::RoiData r;
    r.algType = algType;
    r.shape = shape;
    int i = 0;
    for (double n : numbers)
        r.shapeParams[i++] = n;
    return r;
}

inline XStruct::DrawRoiParam drawParamOf(const XStruct::RoiData &record)
{
    XStruct::DrawRoiParam param;
    param.algType = record.algType;
    param.shape = quint16(record.shape);
    param.isExclude = record.isExclude;
    param.isSearchArea = record.isSearchArea;
    param.isOcrResult = record.isOcrResult;
    param.text = record.text;
    param.isMultiClsRoi = record.isMultiClsRoi;
    return param;
}

// A 640 x 480 picture shown at zoom 1 with its top-left corner at the viewport's.
class RoiViewFixture
{
public:
    RoiViewFixture()
        : scene(QRectF(0, 0, 640, 480))
    {
        view.setScene(&scene);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(660, 500);
        view.show();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&scene, &activate);
    }

    // Adds an item with the draw record taken from its ROI record, as the scene does.
    template<class Item> Item *add(Item *item, const XStruct::RoiData &record)
    {
        item->setData(0, QVariant::fromValue(drawParamOf(record)));
        scene.addItem(item);
        return item;
    }

    void mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButtons buttons,
               Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = view.mapFromScene(scenePoint);
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }

    // Press at from, move in steps to to, release there.
    void drag(const QPointF &from, const QPointF &to, int steps = 4)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * (double(i) / steps), Qt::LeftButton, Qt::NoButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    void key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&scene, &event);
    }

    RoiTestScene scene;
    QGraphicsView view;
};
