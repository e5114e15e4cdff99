// Region-of-interest record of a tool and its list type.
#pragma once

#include <QMetaType>
#include <QPointF>
#include <QString>
#include <QVector>

#include <array>

namespace XStruct {

// One region of interest. shapeParams holds the shape's geometry; which slot
// means what depends on shape (see roidata_json.h).
struct RoiData
{
    static constexpr int ShapeParamCount = 10;

    QString algType = QString(QChar(0xFFFF)); // tool type name of the owning tool; "unset" marker by default
    bool isSearchArea = false;
    bool isExclude = false;
    bool isOcrResult = false;
    QString text; // label drawn under an OCR character box; never serialised
    bool showText = true; // never serialised
    bool hasHandles = true; // a rotated rectangle can be resized and turned; never serialised
    qint32 shape = 0; // XEnum::RoiShape code; 0 is RotatedRect
    bool isMultiClsRoi = false;
    // A tool ROI drawn in the search areas' colour and label, as a stored tool's ROIs are shown; never serialised.
    bool drawnAsSearchArea = false;
    QVector<QPointF> polygon;
    std::array<double, ShapeParamCount> shapeParams {};
};

using RoiDataList = QVector<RoiData>;

// Registers both types for queued signals under "XStruct::RoiData" and
// "XStruct::RoiDataList". Safe to call more than once, from any thread.
void registerRoiDataMetaTypes();

} // namespace XStruct

Q_DECLARE_METATYPE(XStruct::RoiData)
