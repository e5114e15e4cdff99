// Tool conditions of an output state and the per-tool-type protocol objects that convert them.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

// One tool condition of an output state.
struct ToolAttrData
{
    QString toolName;
    QString toolUuid;
    int type = 0; // an XEnum::ToolType value
    int exceptStatus = 0;
    double range0 = 0.0;
    double range1 = 0.0;
    int mode = 0;
    bool useAttr = false;
    QStringList attrItems; // display texts only; never part of the JSON
    bool enable = false;

    bool operator==(const ToolAttrData &other) const;
    bool operator!=(const ToolAttrData &other) const { return !(*this == other); }
};

// Converts tool conditions to and from their lower-case JSON form.
// Instances are static objects that toolProtocolMap points to for the whole run.
class BaseToolProtocol
{
public:
    virtual QJsonObject toProtocol(ToolAttrData data);
    // The entry the output state writer calls.
    virtual QJsonObject toJson(ToolAttrData data);
    virtual ToolAttrData fromProtocol(const QJsonObject &object);

protected:
    BaseToolProtocol() = default;
    ~BaseToolProtocol() = default;
};

class PositionToolProtocol : public BaseToolProtocol
{
};
class FigureDetectProtocol : public BaseToolProtocol
{
};
class FigureHasOrNotProtocol : public BaseToolProtocol
{
};
class FigureCounterProtocol : public BaseToolProtocol
{
};
class FigureLocateProtocol : public BaseToolProtocol
{
};
class CirCleToolProtocol : public BaseToolProtocol
{
};
class LineToolProtocol : public BaseToolProtocol
{
};
class ShapeFindBlobProtocol : public BaseToolProtocol
{
};
class MeasureToolProtocol : public BaseToolProtocol
{
};
class StatusToolProtocol : public BaseToolProtocol
{
};
class GrayClassificationProtocol : public BaseToolProtocol
{
};
class BlobClassificationProtocol : public BaseToolProtocol
{
};
class CircleCorrectProtocol : public BaseToolProtocol
{
};
class LineCorrectLocateProtocol : public BaseToolProtocol
{
};
class OffsetCompensationProtocol : public BaseToolProtocol
{
};
class EdgeHasOrNotProtocol : public BaseToolProtocol
{
};
class BlobHasOrNotProtocol : public BaseToolProtocol
{
};
class BlobCounterProtocol : public BaseToolProtocol
{
};
class BlobGrayAreaProtocol : public BaseToolProtocol
{
};
class WidthDetectionProtocol : public BaseToolProtocol
{
};
class EdgeCounterProtocol : public BaseToolProtocol
{
};
class CircleHasOrNotProtocol : public BaseToolProtocol
{
};
class CharIdentifyProtocol : public BaseToolProtocol
{
};
class ScanCodeProtocol : public BaseToolProtocol
{
};
class CustomLogicProtocol : public BaseToolProtocol
{
};
class NumberSortingProtocol : public BaseToolProtocol
{
};
class ColorShapeAreaBlobProtocol : public BaseToolProtocol
{
};
class ColorRecognitionProtocol : public BaseToolProtocol
{
};

// Tool type (an XEnum::ToolType value) -> its protocol object. Complete before main
// runs and read-only afterwards, so any thread may read it without a lock.
extern const QMap<int, BaseToolProtocol *> toolProtocolMap;
