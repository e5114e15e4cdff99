// The coordinate, measurement-point and robot-teaching catalogues of the output pages' menus.
#include "outputmodel/catalogues.h"

#include "outputmodel/languagefollower.h"

#include "model/xenum_tools.h"

namespace dravel::om {

namespace {

using Item = XEnum::OutputItem;
using Point = XEnum::MeasurePointType;
using Tool = XEnum::ToolType;

QString toolName(Tool type)
{
    return XEnum::toQString(type);
}

} // namespace

CoordinateOutputField *CoordinateOutputField::instance()
{
    static CoordinateOutputField field;
    return &field;
}

CoordinateOutputField::CoordinateOutputField()
    : QObject(nullptr)
{
    translateTexts();
    new LanguageFollower([this] { translateTexts(); }, this);
}

void CoordinateOutputField::translateTexts()
{
    // Stored with the configuration as shown, so these two lists stay untranslated.
    coordinateTypes = QStringList { "图像坐标", "手眼坐标", "物理坐标" };
    lengthCoordinateTypes = QStringList { "图像坐标", "物理坐标" };

    for (const Item item : { Item::Status,
                             Item::ResultNum,
                             Item::TotalNum,
                             Item::SuccessNum,
                             Item::ResultNum,
                             Item::DetectAreaCenterX,
                             Item::DetectAreaCenterY,
                             Item::DetectAreaWidth,
                             Item::DetectAreaHeight,
                             Item::DetectAreaAngle,
                             Item::MaxAreaBlobBoundingBoxTopY,
                             Item::MaxAreaBlobBoundingBoxBottomY,
                             Item::MaxAreaBlobBoundingLeftX,
                             Item::MaxAreaBlobBoundingRightX,
                             Item::CharIdentifyResult,
                             Item::ScanCodeContent,
                             Item::ScanCodeType,
                             Item::ScanCodeLength,
                             Item::ScanCodeCenterX,
                             Item::ScanCodeCenterY,
                             Item::ScanCodeAngle })
        nonCoordinateItems.insert(XEnum::toQString(item));
    for (const Tool tool : { Tool::FigureLocate, Tool::GrayClassification, Tool::BlobClassification,
                             Tool::CircleCorrect, Tool::LineCorrect, Tool::OffsetCompensation, Tool::ShapeFindLine,
                             Tool::ShapeFindCircle, Tool::StatusTool, Tool::ShapeFindBlob, Tool::MeasureTool })
        coordinateToolTypes.insert(toolName(tool));

    grayClassificationItems = { outputItem(tr("运行结果"), Item::SubStatus), outputItem(tr("坐标X"), Item::CenterX),
                                outputItem(tr("坐标Y"), Item::CenterY), outputItem(tr("角度"), Item::AngleDegree) };
    blobClassificationItems = grayClassificationItems;
    circleCorrectItems = { outputItem(tr("运行结果"), Item::SubStatus), outputItem(tr("坐标X"), Item::CenterX),
                           outputItem(tr("坐标Y"), Item::CenterY) };
    lineCorrectItems = { outputItem(tr("运行结果"), Item::SubStatus),        outputItem(tr("起点X"), Item::StartPointX),
                         outputItem(tr("起点Y"), Item::StartPointY),         outputItem(tr("终点X"), Item::EndPointX),
                         outputItem(tr("终点Y"), Item::EndPointY),           outputItem(tr("中点X"), Item::MidPointX),
                         outputItem(tr("中点Y"), Item::MidPointY),           outputItem(tr("角度"), Item::AngleDegree),
                         outputItem(tr("角度偏移"), Item::AngleDegreeOffset) };
    figureLocateItems = grayClassificationItems;
    offsetCompensationItems = grayClassificationItems;
    statusToolItems = grayClassificationItems;
    shapeFindBlobItems = { outputItem(tr("斑点中心X"), Item::CenterX), outputItem(tr("斑点中心Y"), Item::CenterY),
                           outputItem(tr("斑点宽度"), Item::Width),    outputItem(tr("斑点高度"), Item::Height),
                           outputItem(tr("斑点面积"), Item::Area),     outputItem(tr("斑点角度"), Item::AngleDegree) };
    blobCounterItems = shapeFindBlobItems.mid(0, 5);
    figureCounterItems = { outputItem(tr("图案中心X"), Item::CenterX), outputItem(tr("图案中心Y"), Item::CenterY),
                           outputItem(tr("图案角度"), Item::AngleDegree) };

    const QString typeNames[] = { tr("图像坐标"), tr("手眼坐标"), tr("物理坐标") };
    coordinateTypeIndex.clear();
    for (int type = 0; type < 3; ++type) {
        coordinateTypeIndex.insert(typeNames[type], type);
        coordinateTypeNames.insert(type, typeNames[type]);
    }
    m_names.remember(allNames());
}

QStringList CoordinateOutputField::allNames() const
{
    QStringList names;
    for (const OutputItemList *items :
         { &grayClassificationItems, &blobClassificationItems, &circleCorrectItems, &lineCorrectItems,
           &figureLocateItems, &offsetCompensationItems, &statusToolItems, &shapeFindBlobItems, &blobCounterItems,
           &figureCounterItems })
        appendNames(*items, names);
    names += coordinateTypeNames.values();
    return names;
}

MeasureOutputField *MeasureOutputField::instance()
{
    static MeasureOutputField field;
    return &field;
}

MeasureOutputField::MeasureOutputField()
    : QObject(nullptr)
{
    translateTexts();
    new LanguageFollower([this] { translateTexts(); }, this);
}

void MeasureOutputField::translateTexts()
{
    circlePoints = { outputItem(tr("圆心"), Point::CenterPoint) };
    linePoints = { outputItem(tr("起点"), Point::LineStartPoint), outputItem(tr("中点"), Point::LineMidPoint),
                   outputItem(tr("终点"), Point::LineEndPoint) };
    blobPoints = { outputItem(tr("质心"), Point::BlobPoint) };
    figurePoints = { outputItem(tr("图案中心"), Point::FigureCenter) };
    itemsByToolType.insert(toolName(Tool::ShapeFindCircle), circlePoints);
    itemsByToolType.insert(toolName(Tool::ShapeFindLine), linePoints);
    itemsByToolType.insert(toolName(Tool::ShapeFindBlob), blobPoints);
    itemsByToolType.insert(toolName(Tool::FigureDetect), figurePoints);
    m_names.remember(allNames());
}

QStringList MeasureOutputField::allNames() const
{
    QStringList names;
    for (const OutputItemList &items : itemsByToolType)
        appendNames(items, names);
    return names;
}

TeachingOutputField *TeachingOutputField::instance()
{
    static TeachingOutputField field;
    return &field;
}

TeachingOutputField::TeachingOutputField()
    : QObject(nullptr)
{
    translateTexts();
    new LanguageFollower([this] { translateTexts(); }, this);
}

void TeachingOutputField::translateTexts()
{
    circleLocateItems = { outputItem(tr("目标1坐标X"), Item::CenterX), outputItem(tr("目标1坐标Y"), Item::CenterY),
                          outputItem(tr("角度"), Item::AngleDegree) };
    figureLocateItems = circleLocateItems;
    positionCorrectionItems = { outputItem(tr("中心点X"), Item::CenterX), outputItem(tr("中心点Y"), Item::CenterY),
                                outputItem(tr("角度"), Item::AngleDegree) };
    shapeFindCircleItems = { outputItem(tr("圆心X"), Item::CenterX), outputItem(tr("圆心Y"), Item::CenterY) };
    itemsByToolType.insert(toolName(Tool::ShapeFindCircle), shapeFindCircleItems);
    itemsByToolType.insert(toolName(Tool::PositionCorrection), positionCorrectionItems);
    itemsByToolType.insert(toolName(Tool::FigureLocate), figureLocateItems);
    itemsByToolType.insert(toolName(Tool::CircleLocate), circleLocateItems);
    m_names.remember(allNames());
}

QStringList TeachingOutputField::allNames() const
{
    QStringList names;
    for (const OutputItemList &items : itemsByToolType)
        appendNames(items, names);
    return names;
}

} // namespace dravel::om
