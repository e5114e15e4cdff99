// The character and class boxes the reading and classifying pages train on: an OCR result sent to the scene as
// boxes, the mode it was shown in, the size of its boxes, and the sample being edited.
#pragma once

#include "model/roidata.h"

#include <QJsonObject>
#include <QList>
#include <QSizeF>

class BaseRoi;
class QFont;
class QPainter;
class ResultSignals;
class RoiGraphicsScene;

class OcrSamples
{
public:
    explicit OcrSamples(RoiGraphicsScene &scene)
        : m_scene(scene)
    { }

    // Keeps the result and the mode; mode true: the character boxes carry their labels.
    void setResult(const QJsonObject &result, bool mode);
    bool resultMode() const { return m_resultMode; }
    // Replaces the scene's character boxes by those of the kept result, sent through signals, and sets the
    // painter up for the texts drawn after them.
    void paintResult(QPainter *painter, const QFont &font, ResultSignals &relay);
    // The size of the last character box sent to the scene.
    QSizeF itemSize() const { return m_itemSize; }
    void noteItem(const XStruct::RoiData &record);

    void setSampleInfo(const QJsonObject &info) { m_sampleInfo = info; }
    QJsonObject sampleInfo() const { return m_sampleInfo; }

    // The character boxes now in the scene, in reading order.
    XStruct::RoiDataList ocrRoiDataList() const;
    QList<BaseRoi *> multiClsRoiItems() const;

private:
    RoiGraphicsScene &m_scene;
    QJsonObject m_result;
    bool m_resultMode = true;
    QSizeF m_itemSize { 0, 0 };
    QJsonObject m_sampleInfo;
};
