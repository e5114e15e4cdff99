// The registry of tool output operations.
#include "outputmodel/algop.h"

#include "core/logger.h"

#include <QDebug>
#include <QString>

#include <unordered_map>

namespace {

template<class Op> void registerOp(std::unordered_map<std::string, std::shared_ptr<BaseAlgOp>> &map)
{
    auto op = std::make_shared<Op>();
    map.emplace(op->getTypeName(), std::move(op));
}

} // namespace

std::shared_ptr<BaseAlgOp> getAlgOp(const std::string &typeName)
{
    static const std::unordered_map<std::string, std::shared_ptr<BaseAlgOp>> g_algPtrMap = [] {
        std::unordered_map<std::string, std::shared_ptr<BaseAlgOp>> map;
        registerOp<PositionCorrectionAlgOp>(map);
        registerOp<FigureDetectAlgOp>(map);
        registerOp<FigureHasOrNotAlgOp>(map);
        registerOp<FigureCounterAlgOp>(map);
        registerOp<FigureLocateAlgOp>(map);
        registerOp<ShapeFindCircleAlgOp>(map);
        registerOp<ShapeFindLineAlgOp>(map);
        registerOp<ShapeFindBlobAlgOp>(map);
        registerOp<GrayClassificationAlgOp>(map);
        registerOp<BlobClassificationAlgOp>(map);
        registerOp<CircleCorrectAlgOp>(map);
        registerOp<LineCorrectAlgOp>(map);
        registerOp<OffsetCompensationAlgOp>(map);
        registerOp<EdgeHasOrNotAlgOp>(map);
        registerOp<BlobHasOrNotAlgOp>(map);
        registerOp<BlobCounterAlgOp>(map);
        registerOp<BlobGrayAreaAlgOp>(map);
        registerOp<WidthDetectionAlgOp>(map);
        registerOp<EdgeCounterAlgOp>(map);
        registerOp<CircleHasOrNotAlgOp>(map);
        registerOp<CharIdentifyAlgOp>(map);
        registerOp<ScanCodeAlgOp>(map);
        registerOp<ColorShapAreaBlobAlgOp>(map);
        registerOp<ColorRecognitionAlgOp>(map);
        return map;
    }();
    const auto it = g_algPtrMap.find(typeName);
    if (it != g_algPtrMap.end())
        return it->second;
    QLOG_DEBUG() << "current type id is : " << QString::fromStdString(typeName) << " : g_algPtrMap :";
    for (const auto &entry : g_algPtrMap)
        qDebug().noquote() << QString::fromStdString(entry.first) + " ";
    return nullptr;
}
