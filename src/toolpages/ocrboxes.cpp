// Character boxes of the OCR and multi-class pages: boxes from view records, their result JSON and template list.
#include "toolpages/ocrboxes.h"

#include "model/xenum.h"

#include <QJsonArray>

namespace {

// Converts character boxes between three shapes: view records with a top-left corner and degrees,
// OCRROI boxes with a centre and radians, and the JSON or template entries sent on. Boxes come in
// through ocrBoxesFromRecords and leave through ocrResultJson or ocrTemplateInfoList, while
// ocrResultLabels reads the labels back out of such JSON. The functions keep no state, so the
// thing to watch is the unit of the angle at each step.
const double Pi = 3.141592653589793;

} // namespace

// The record must hold at least four shape values (left, top, width, height) and a fifth, the
// angle in degrees, for a rotated rectangle. The size is read first because the centre depends on
// it: 10, 20, 40, 30 gives the centre 30, 35, and an angle of 90 becomes about 1.571.
OCRROI ocrBoxFromRecord(const XStruct::RoiData &roi, const QString &label)
{
    OCRROI box;
    box.width = roi.shapeParams[2];
    box.height = roi.shapeParams[3];
    box.centerX = float(roi.shapeParams[0] + box.width * 0.5);
    box.centerY = float(roi.shapeParams[1] + box.height * 0.5);
    const bool rotated = roi.shape == int(XEnum::RoiShape::RotatedRect);
    box.angle = rotated ? roi.shapeParams[4] * Pi / 180.0 : 0.0;
    box.label = label.toStdString();
    box.score = 0.0;
    return box;
}

std::vector<OCRROI> ocrBoxesFromRecords(const XStruct::RoiDataList &records, const QStringList &labels)
{
    std::vector<OCRROI> boxes;
    boxes.reserve(size_t(records.size()));
    for (int i = 0; i < records.size(); ++i)
        boxes.push_back(ocrBoxFromRecord(records.at(i), i < labels.size() ? labels.at(i) : QString()));
    return boxes;
}

QJsonObject ocrResultJson(const std::vector<OCRROI> &boxes, const QString &typeName, const QString &toolUuid)
{
    QJsonArray entries;
    for (const OCRROI &box : boxes) {
        // Undoes the centre conversion: centre 30, 35 with size 40 by 30 gives the corner 10, 20
        // again. The angle does not enter into it, so for a turned box this is the corner before
        // rotation.
        entries.append(QJsonObject { { QStringLiteral("Score"), box.score },
                                     { QStringLiteral("Label"), QString::fromStdString(box.label) },
                                     { QStringLiteral("RoiLeftTopX"), box.centerX - box.width * 0.5 },
                                     { QStringLiteral("RoiLeftTopY"), box.centerY - box.height * 0.5 },
                                     { QStringLiteral("RoiWidth"), box.width },
                                     { QStringLiteral("RoiHeight"), box.height },
                                     { QStringLiteral("AngleDegree"), box.angle * 180.0 / Pi } });
    }
    const QJsonObject tool { { QStringLiteral("AlgType"), typeName },
                             { QStringLiteral("ToolType"), typeName },
                             { QStringLiteral("Success"), QString() },
                             { QStringLiteral("ResultList"), entries },
                             { QStringLiteral("ToolUuid"), toolUuid } };
    // The key "ResultList" occurs on two levels, outside for the tools and inside each tool for
    // its boxes; ocrResultLabels walks both.
    return QJsonObject { { QStringLiteral("ResultList"), QJsonArray { tool } } };
}

QStringList ocrResultLabels(const QJsonObject &result, const QString &toolUuid)
{
    QStringList labels;
    for (const QJsonValue &toolValue : result.value(QStringLiteral("ResultList")).toArray()) {
        const QJsonObject tool = toolValue.toObject();
        if (tool.value(QStringLiteral("ToolUuid")).toString() != toolUuid
            || !tool.contains(QStringLiteral("ResultList")))
            continue;
        for (const QJsonValue &entry : tool.value(QStringLiteral("ResultList")).toArray()) {
            const QJsonObject object = entry.toObject();
            // An entry without the key adds nothing, so the returned list can be shorter than the
            // entries and its indexes need not match theirs.
            if (object.contains(QStringLiteral("Label")))
                labels.append(object.value(QStringLiteral("Label")).toString());
        }
    }
    return labels;
}

QVector<XStruct::OcrTemplateInfo> ocrTemplateInfoList(const std::vector<OCRROI> &boxes)
{
    QVector<XStruct::OcrTemplateInfo> list;
    for (const OCRROI &box : boxes) {
        XStruct::OcrTemplateInfo info;
        info.Label = QString::fromStdString(box.label);
        info.RoiLeftTopX = box.centerX - box.width * 0.5;
        info.RoiLeftTopY = box.centerY - box.height * 0.5;
        info.RoiWidth = box.width;
        info.RoiHeight = box.height;
        // Stays in radians, whereas ocrResultJson writes degrees under the same key, so values
        // cannot be copied from one to the other unconverted.
        info.AngleDegree = box.angle;
        list.append(info);
    }
    return list;
}

XStruct::RoiData centredQuarterToolRoi(const QSize &picture, const QString &typeName)
{
    // Integer division drops the remainder. A picture of 1281 by 960 gives a size of 320 by 240,
    // with the left edge at (1281 - 320) / 2 = 480 and the top at 360.
    const int width = picture.width() / 4;
    const int height = picture.height() / 4;
    XStruct::RoiData roi;
    roi.algType = typeName;
    roi.shape = int(XEnum::RoiShape::RotatedRect);
    roi.isSearchArea = false;
    roi.isExclude = false;
    roi.shapeParams = { double((picture.width() - width) / 2),
                        double((picture.height() - height) / 2),
                        double(width),
                        double(height),
                        0,
                        0,
                        0,
                        0,
                        0,
                        0 };
    return roi;
}
