// Character boxes of the OCR and multi-class pages: boxes from view records, their result JSON and template list.
#pragma once

#include "model/ocrdata.h"
#include "model/roidata.h"
#include "toolpages/charroi.h"

#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// A box from a view record read as a rectangle: centre, size, rotation in radians (0 for an upright rectangle),
// the given label and score 0.
OCRROI ocrBoxFromRecord(const XStruct::RoiData &roi, const QString &label);

// The boxes of records in order, box i labelled with labels[i] while there is one, else "".
std::vector<OCRROI> ocrBoxesFromRecords(const XStruct::RoiDataList &records, const QStringList &labels);

// {"ResultList": [one tool object]}: "AlgType" and "ToolType" typeName, "Success" "", "ToolUuid", and one entry per
// box with "Score", "Label", the top-left corner, the size and "AngleDegree" in degrees.
QJsonObject ocrResultJson(const std::vector<OCRROI> &boxes, const QString &typeName, const QString &toolUuid);

// The "Label" texts of the entries of the tool objects of toolUuid in a result, in order; other tools are skipped.
QStringList ocrResultLabels(const QJsonObject &result, const QString &toolUuid);

// One entry per box: label, top-left corner, size and the angle in radians (the sensor reads radians under this key).
QVector<XStruct::OcrTemplateInfo> ocrTemplateInfoList(const std::vector<OCRROI> &boxes);

// The default tool ROI of the sample-trained pages: an upright rotated rectangle of a quarter of the picture's width
// and height in its middle (integer arithmetic), neither a search area nor an exclusion, owned by typeName.
XStruct::RoiData centredQuarterToolRoi(const QSize &picture, const QString &typeName);
