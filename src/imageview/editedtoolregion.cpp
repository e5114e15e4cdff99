// The regions of the edited tool's own ROIs as search areas.
#include "imageview/editedtoolregion.h"

#include "model/roidata_json.h"
#include "model/xenum.h"

namespace {

// A rectangle's or a circle's record keys are those of its search area; other shapes give none.
QJsonObject regionShape(const XStruct::RoiData &record)
{
    using S = XEnum::RoiShape;
    const auto shape = static_cast<S>(record.shape);
    if (shape != S::RotatedRect && shape != S::Rect && shape != S::Circle)
        return QJsonObject();
    QJsonObject roi = XStruct::roiDataToJson(record);
    roi.insert(XEnum::toQString(XEnum::RoiKey::Shape), XEnum::toQString(shape));
    return roi;
}

} // namespace

QVector<QJsonObject> editedToolRegions(const XStruct::RoiDataList &records)
{
    QVector<QJsonObject> regions;
    for (const XStruct::RoiData &record : records) {
        if (record.isExclude || record.isOcrResult || record.drawnAsSearchArea)
            continue;
        const QJsonObject roi = regionShape(record);
        if (!roi.isEmpty())
            regions.append(QJsonObject { { XEnum::toQString(XEnum::BlobResultKey::Roi), roi } });
    }
    return regions;
}
