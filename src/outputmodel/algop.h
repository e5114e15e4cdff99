// Which tool types can be output sources: one operation per such type, with its type and display names.
#pragma once

#include "model/xenum_tools.h"

#include <memory>
#include <string>

class BaseAlgOp
{
public:
    virtual ~BaseAlgOp() = default;
    // The tool type's name, in UTF-8.
    virtual std::string getTypeName() const = 0;
    // The tool type's display name, in UTF-8; stored and compared as the sensor names the type.
    virtual std::string getDisplayName() const = 0;
};

// The operation of one tool type; the display name is the tool type's own, untranslated.
template<XEnum::ToolType Type> class ToolAlgOp : public BaseAlgOp
{
public:
    std::string getTypeName() const override { return XEnum::toQString(Type).toStdString(); }
};

class PositionCorrectionAlgOp : public ToolAlgOp<XEnum::ToolType::PositionCorrection>
{
public:
    std::string getDisplayName() const override { return "位置修正"; }
};

class FigureDetectAlgOp : public ToolAlgOp<XEnum::ToolType::FigureDetect>
{
public:
    std::string getDisplayName() const override { return "图案检测"; }
};

class FigureHasOrNotAlgOp : public ToolAlgOp<XEnum::ToolType::FigureHasOrNot>
{
public:
    std::string getDisplayName() const override { return "图案有无"; }
};

class FigureCounterAlgOp : public ToolAlgOp<XEnum::ToolType::FigureCounter>
{
public:
    std::string getDisplayName() const override { return "图案计数"; }
};

class FigureLocateAlgOp : public ToolAlgOp<XEnum::ToolType::FigureLocate>
{
public:
    std::string getDisplayName() const override { return "图案定位"; }
};

class ShapeFindCircleAlgOp : public ToolAlgOp<XEnum::ToolType::ShapeFindCircle>
{
public:
    std::string getDisplayName() const override { return "圆查找"; }
};

class ShapeFindLineAlgOp : public ToolAlgOp<XEnum::ToolType::ShapeFindLine>
{
public:
    std::string getDisplayName() const override { return "直线查找"; }
};

class ShapeFindBlobAlgOp : public ToolAlgOp<XEnum::ToolType::ShapeFindBlob>
{
public:
    std::string getDisplayName() const override { return "斑点检测"; }
};

class GrayClassificationAlgOp : public ToolAlgOp<XEnum::ToolType::GrayClassification>
{
public:
    std::string getDisplayName() const override { return "灰度分类"; }
};

class BlobClassificationAlgOp : public ToolAlgOp<XEnum::ToolType::BlobClassification>
{
public:
    std::string getDisplayName() const override { return "斑点有无"; }
};

class CircleCorrectAlgOp : public ToolAlgOp<XEnum::ToolType::CircleCorrect>
{
public:
    std::string getDisplayName() const override { return "圆修正"; }
};

class LineCorrectAlgOp : public ToolAlgOp<XEnum::ToolType::LineCorrect>
{
public:
    std::string getDisplayName() const override { return "直线定位"; }
};

class OffsetCompensationAlgOp : public ToolAlgOp<XEnum::ToolType::OffsetCompensation>
{
public:
    std::string getDisplayName() const override { return "补偿纠偏"; }
};

class EdgeHasOrNotAlgOp : public ToolAlgOp<XEnum::ToolType::EdgeHasOrNot>
{
public:
    std::string getDisplayName() const override { return "边缘有无"; }
};

class BlobHasOrNotAlgOp : public ToolAlgOp<XEnum::ToolType::BlobHasOrNot>
{
public:
    std::string getDisplayName() const override { return "斑点有无"; }
};

class BlobCounterAlgOp : public ToolAlgOp<XEnum::ToolType::BlobCounter>
{
public:
    std::string getDisplayName() const override { return "斑点计数"; }
};

class BlobGrayAreaAlgOp : public ToolAlgOp<XEnum::ToolType::BlobGrayArea>
{
public:
    std::string getDisplayName() const override { return "灰度面积"; }
};

class WidthDetectionAlgOp : public ToolAlgOp<XEnum::ToolType::WidthDetection>
{
public:
    std::string getDisplayName() const override { return "宽度检测"; }
};

class EdgeCounterAlgOp : public ToolAlgOp<XEnum::ToolType::EdgeCounter>
{
public:
    std::string getDisplayName() const override { return "边缘计数"; }
};

class CircleHasOrNotAlgOp : public ToolAlgOp<XEnum::ToolType::CircleHasOrNot>
{
public:
    std::string getDisplayName() const override { return "圆有无"; }
};

class CharIdentifyAlgOp : public ToolAlgOp<XEnum::ToolType::CharIdentify>
{
public:
    std::string getDisplayName() const override { return "字符识别"; }
};

class ScanCodeAlgOp : public ToolAlgOp<XEnum::ToolType::ScanCode>
{
public:
    std::string getDisplayName() const override { return "读码识别"; }
};

class ColorShapAreaBlobAlgOp : public ToolAlgOp<XEnum::ToolType::ColorShapeAreaBlob>
{
public:
    std::string getDisplayName() const override { return "颜色面积"; }
};

class ColorRecognitionAlgOp : public ToolAlgOp<XEnum::ToolType::ColorRecognition>
{
public:
    std::string getDisplayName() const override { return "颜色识别"; }
};

// The registered operation of the tool type name (exact bytes), or an empty pointer when the type
// is no output source; every call for one name returns the same object.
std::shared_ptr<BaseAlgOp> getAlgOp(const std::string &typeName);
