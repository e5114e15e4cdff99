// Fuzz target of the ROI scene and the template previews: a tool's stored ROI list and template picture.
//
// Input: one JSON object {"RoiDataList": [...], "SrcRawData": "<Base64>", "Channels": 1 or 3} as an
// archive or the sensor stores them. The view (96 x 64) takes the list, hands the records back, turns
// them into regions and runs the match-point and blob previews on the template; nothing may read
// past the template's bytes or leave non-finite records.
#include "core/jsonparse.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/roidata_json.h"
#include "platform/ztblob/blob_exist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject input
        = core::parseJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size))).object();
    bool changed = false;
    const XStruct::RoiDataList records
        = XStruct::roiDataListFromJson(input.value(QStringLiteral("RoiDataList")), changed);

    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.channels = input.value(QStringLiteral("Channels")).toInt(1);
    info.img_width = 1280; // larger than the view: the template is read at the view's size only
    info.img_height = 800;
    config->setDeviceInfo(info);
    XStruct::ElementData element;
    element.SrcRawData = input.value(QStringLiteral("SrcRawData")).toString();
    XStruct::TemplateData templ;
    templ.ElementList.append(element);
    config->currentProjectConfig().TemplateList = { templ };

    RoiGraphicsView view(nullptr, QSize(96, 64), config);
    view.setRoiInformationList(records);
    QVector<XStruct::RoiData> back;
    view.getRoiDataList(back);
    for (const XStruct::RoiData &record : qAsConst(back)) {
        for (double n : record.shapeParams) {
            if (!std::isfinite(n))
                std::abort();
        }
    }
    view.getOcrRoiDataList(back);
    view.searchRoiNotFullImage();
    (void)view.toolKbaseRoi();
    (void)view.getMatchPointMask();
    view.renderTemplateMatchPoints();
    zt_tools::blob_exist::TrainParams params;
    params.SetBinaryThresholdRange(100, 255);
    view.renderCurrentTemplBlobPoints(params, false);
    view.clearScene();
    return 0;
}
