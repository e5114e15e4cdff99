// One tool test result that the sensor pushes, as the tool edit host hands it to the pages.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace XStruct {

// Members the message does not carry keep 0 or empty.
struct AlgorithmTestResult
{
    int Success = 0;
    int TotalCost = 0;
    int AlgorCost = 0;
    int AlgorAllCost = 0;
    int CaptureCost = 0;
    int BaseImgCost = 0;
    int Score = 0;
    QJsonObject OriginResult;
    double WidthEdgeValue = 0.0;
    QString SettingResponse;
    QJsonArray ResultList;
    QJsonObject ToolExtend;
};

} // namespace XStruct
