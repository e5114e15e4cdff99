// The image view's character and class boxes as the reading and classifying tool pages train on them.
#pragma once

#include "model/roidata.h"

#include <QJsonObject>

class IToolOcrSamples
{
public:
    virtual ~IToolOcrSamples() = default;
    // Keeps the result the boxes of the sample being edited were read from.
    virtual void setSampleInfo(const QJsonObject &info) = 0;
    // The mode of the last setOcrResult: true when the character boxes shown carry their labels.
    virtual bool ocrResultMode() const = 0;
    // Replaces records by the character boxes now in the scene.
    virtual void getOcrRoiDataList(XStruct::RoiDataList &records) const = 0;
    // Replaces records by the class boxes now in the scene.
    virtual void getMultiClsRoiDataList(XStruct::RoiDataList &records) const = 0;
};
