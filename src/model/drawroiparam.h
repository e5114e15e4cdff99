// Draw record: what a tool page asks the ROI scene to draw, kept by every ROI item as its item data 0.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace XStruct {

// Aggregate in field order, so pages can write DrawRoiParam{1, "CircleHasOrNot", 1, true}.
struct DrawRoiParam
{
    qint16 drawMode = 0; // 0 draw by mouse, 1 create at once, 2 (with isSearchArea) delete the search ROIs
    QString algType; // XEnum::ToolType name of the owning tool
    quint16 shape = 0; // XEnum::RoiShape code
    bool isExclude = false;
    bool isSearchArea = false;
    bool isOcrResult = false;
    QString text = QStringLiteral(""); // for OCR items the recognised characters
    bool showText = true; // first display flag, carried along
    bool hasHandles = true; // carried along into the records of the ROIs drawn
    bool isMultiClsRoi = false;
};

// The draw record held by a QVariant; a variant without one reads as the default record.
DrawRoiParam drawRoiParamFromVariant(const QVariant &value);

// Registers the record under "XStruct::DrawRoiParam" for queued signals. Safe to call more than once.
void registerDrawRoiParamMetaType();

} // namespace XStruct

Q_DECLARE_METATYPE(XStruct::DrawRoiParam)
