// Fuzz target of the ROI shape factory: a ROI record as the sensor or an archive stores it becomes an item.
//
// Input: one JSON object of a "RoiDataList" entry. The item made from it must report finite
// geometry, before and after a zoom change and an arrow-key move inside a 640 x 480 picture.
#include "core/jsonparse.h"
#include "imageview/baseroi.h"
#include "imageview/roishapefactory.h"
#include "model/roidata_json.h"

#include <QGraphicsScene>
#include <QJsonDocument>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void requireFinite(const XStruct::RoiData &record)
{
    for (double n : record.shapeParams) {
        if (!std::isfinite(n))
            std::abort();
    }
    for (const QPointF &p : record.polygon) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document
        = core::parseJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    bool changed = false;
    const XStruct::RoiData record = XStruct::roiDataFromJson(document.object(), changed);

    RoiShapeFactory factory;
    std::unique_ptr<BaseRoi> item(factory.createRoi(record.shape, record));
    if (!item)
        return 0;
    QGraphicsScene scene(0, 0, 640, 480);
    scene.addItem(item.get());
    requireFinite(item->getRoiData());
    item->setZoomFactor(0.25);
    item->moveBy(1, 1);
    for (int i = 1; i < item->controlItems().size(); ++i)
        item->updateByControlItem(i);
    requireFinite(item->getRoiData());
    scene.removeItem(item.get());
    return 0;
}
