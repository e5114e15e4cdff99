// The catalogue of every item an output string can carry, with its number forms and separators.
#include "outputmodel/outputitemcatalogue.h"

#include "outputmodel/languagefollower.h"

#include "model/xenum_tools.h"

namespace dravel::om {

namespace {

using Item = XEnum::OutputItem;
using Tool = XEnum::ToolType;

} // namespace

OriginalToolOutputField *OriginalToolOutputField::instance()
{
    static OriginalToolOutputField field;
    return &field;
}

OriginalToolOutputField::OriginalToolOutputField()
    : QObject(nullptr)
{
    translateTexts();
    new LanguageFollower([this] { translateTexts(); }, this);
}

void OriginalToolOutputField::translateTexts()
{
    systemItems
        = { outputItem(tr("系统时间(年月日)"), Item::SystemYearMonthDay),
            outputItem(tr("系统时间(时分秒)"), Item::SystemHourMinuteSecond),
            outputItem(tr("系统时间(毫秒)"), Item::SystemMillisecond), outputItem(tr("图像序号"), Item::ImageNumber),
            outputItem(tr("方案运行结果(OK&NG)"), Item::ProjectOKNG) };
    lineEndItems = { outputItem(tr("回车(\\r)"), Item::CarriageReturn), outputItem(tr("换行(\\n)"), Item::LineFeed) };
    formatNames = QStringList { tr("1和0"),    tr("默认长度"), tr("定长4位"), tr("1位小数"),
                                tr("2位小数"), tr("3位小数"),  tr("4位小数") };
    separators = QStringList { "  _", "  ,", "  ;", "  &", "  @" };

    const OutputItemList result { outputItem(tr("运行结果"), Item::Status) };
    const OutputItemList detectArea { outputItem(tr("检测区域中心点X"), Item::DetectAreaCenterX),
                                      outputItem(tr("检测区域中心点Y"), Item::DetectAreaCenterY),
                                      outputItem(tr("检测区域宽度"), Item::DetectAreaWidth),
                                      outputItem(tr("检测区域高度"), Item::DetectAreaHeight),
                                      outputItem(tr("检测区域角度"), Item::DetectAreaAngle) };
    const OutputItemList pattern { outputItem(tr("图案中心坐标X"), Item::CenterX),
                                   outputItem(tr("图案中心坐标Y"), Item::CenterY),
                                   outputItem(tr("图案角度"), Item::AngleDegree),
                                   outputItem(tr("图案中心坐标偏移X"), Item::OffsetPointX),
                                   outputItem(tr("图案中心坐标偏移Y"), Item::OffsetPointY),
                                   outputItem(tr("图案角度偏移"), Item::AngleDegreeOffset) };

    shapeFindCircleItems
        = OutputItemList { outputItem(tr("圆心X"), Item::CenterX), outputItem(tr("圆心Y"), Item::CenterY),
                           outputItem(tr("直径"), Item::Diameter) }
        + result;
    positionCorrectionItems = { outputItem(tr("中心点X"), Item::CenterX),
                                outputItem(tr("中心点Y"), Item::CenterY),
                                outputItem(tr("角度"), Item::AngleDegree),
                                outputItem(tr("中心偏移X"), Item::OffsetPointX),
                                outputItem(tr("中心偏移Y"), Item::OffsetPointY),
                                outputItem(tr("角度偏移"), Item::AngleDegreeOffset),
                                outputItem(tr("基准X"), Item::FixBenchmarkPointX),
                                outputItem(tr("基准Y"), Item::FixBenchmarkPointY),
                                outputItem(tr("基准偏移X"), Item::BenchmarkOffsetX),
                                outputItem(tr("基准偏移Y"), Item::BenchmarkOffsetY) };
    shapeFindLineItems = OutputItemList { outputItem(tr("起点X"), Item::StartPointX),
                                          outputItem(tr("起点Y"), Item::StartPointY),
                                          outputItem(tr("终点X"), Item::EndPointX),
                                          outputItem(tr("终点Y"), Item::EndPointY),
                                          outputItem(tr("中点X"), Item::MidPointX),
                                          outputItem(tr("中点Y"), Item::MidPointY),
                                          outputItem(tr("角度"), Item::AngleDegree),
                                          outputItem(tr("角度偏移"), Item::AngleDegreeOffset) }
        + result + OutputItemList { outputItem(tr("个数"), Item::ResultNum) };
    measureToolItems = { outputItem(tr("测量结果"), Item::MeasureDistance) };
    statusToolItems = result + OutputItemList { outputItem(tr("个数"), Item::ResultNum) };
    shapeFindBlobItems = result + detectArea + OutputItemList { outputItem(tr("斑点个数"), Item::ResultNum) };
    circleCorrectItems = result;
    figureLocateItems = result
        + OutputItemList { outputItem(tr("目标个数(全部)"), Item::TotalNum),
                           outputItem(tr("目标个数(叠料过滤)"), Item::SuccessNum) };
    blobClassificationItems = result;
    lineCorrectItems = result;
    grayClassificationItems = { outputItem(tr("结果总数"), Item::ResultNum) };
    offsetCompensationItems = result
        + OutputItemList { outputItem(tr("参考X"), Item::CenterX), outputItem(tr("参考Y"), Item::CenterY),
                           outputItem(tr("角度"), Item::AngleDegree),
                           outputItem(tr("定位点X"), Item::FixBenchmarkPointX),
                           outputItem(tr("定位点Y"), Item::FixBenchmarkPointY) };
    customLogicToolItems = result;
    numberSortingToolItems = result + OutputItemList { outputItem(tr("排名结果"), Item::RankResult) };
    figureHasOrNotItems = result + pattern;
    figureDetectItems = result + pattern;
    figureCounterItems = result + OutputItemList { outputItem(tr("图案个数"), Item::ResultNum) };
    blobCounterItems = shapeFindBlobItems;
    blobHasOrNotItems = result
        + OutputItemList { outputItem(tr("斑点矩形中心点X"), Item::BlobBoundingBoxCenterX),
                           outputItem(tr("斑点矩形中心点Y"), Item::BlobBoundingBoxCenterY),
                           outputItem(tr("斑点矩形宽度"), Item::BlobBoundingWidth),
                           outputItem(tr("斑点矩形高度"), Item::BlobBoundingBoxHeight),
                           outputItem(tr("面积"), Item::Area),
                           outputItem(tr("面积最大斑点结果的最上方Y"), Item::MaxAreaBlobBoundingBoxTopY),
                           outputItem(tr("面积最大斑点结果的最下方Y"), Item::MaxAreaBlobBoundingBoxBottomY),
                           outputItem(tr("面积最大斑点结果的最左边X"), Item::MaxAreaBlobBoundingLeftX),
                           outputItem(tr("面积最大斑点结果的最右边X"), Item::MaxAreaBlobBoundingRightX) };
    edgeHasOrNotItems = result;
    charIdentifyItems = result + OutputItemList { outputItem(tr("识别结果"), Item::CharIdentifyResult) };
    scanCodeItems = result + OutputItemList { outputItem(tr("解码内容"), Item::ScanCodeContent),
                                              outputItem(tr("码类型"), Item::ScanCodeType),
                                              outputItem(tr("码内容长度"), Item::ScanCodeLength),
                                              outputItem(tr("码定位中心点坐标X"), Item::ScanCodeCenterX),
                                              outputItem(tr("码定位中心点坐标Y"), Item::ScanCodeCenterY),
                                              outputItem(tr("码定位角度"), Item::ScanCodeAngle) };
    circleHasOrNotItems = result
        + OutputItemList { outputItem(tr("圆心X"), Item::CenterX), outputItem(tr("圆心Y"), Item::CenterY),
                           outputItem(tr("圆直径"), Item::Diameter) };
    widthDetectionItems = result + OutputItemList { outputItem(tr("宽度"), Item::Width) };
    const OutputItemList areas { outputItem(tr("面积"), Item::Area), outputItem(tr("相对面积"), Item::RelativeArea) };
    blobGrayAreaItems = result + detectArea + areas;
    edgeCounterItems = result + detectArea + OutputItemList { outputItem(tr("边缘个数"), Item::ResultNum) };
    colorShapeAreaBlobItems = result + detectArea + areas;
    colorRecognitionItems = result;

    const std::pair<Tool, const OutputItemList *> lists[] = {
        { Tool::ShapeFindCircle, &shapeFindCircleItems },
        { Tool::PositionCorrection, &positionCorrectionItems },
        { Tool::ShapeFindLine, &shapeFindLineItems },
        { Tool::MeasureTool, &measureToolItems },
        { Tool::StatusTool, &statusToolItems },
        { Tool::ShapeFindBlob, &shapeFindBlobItems },
        { Tool::CircleCorrect, &circleCorrectItems },
        { Tool::FigureLocate, &figureLocateItems },
        { Tool::BlobClassification, &blobClassificationItems },
        { Tool::LineCorrect, &lineCorrectItems },
        { Tool::GrayClassification, &grayClassificationItems },
        { Tool::OffsetCompensation, &offsetCompensationItems },
        { Tool::CustomLogicTool, &customLogicToolItems },
        { Tool::NumberSortingTool, &numberSortingToolItems },
        { Tool::FigureHasOrNot, &figureHasOrNotItems },
        { Tool::FigureDetect, &figureDetectItems },
        { Tool::FigureCounter, &figureCounterItems },
        { Tool::BlobCounter, &blobCounterItems },
        { Tool::BlobHasOrNot, &blobHasOrNotItems },
        { Tool::EdgeHasOrNot, &edgeHasOrNotItems },
        { Tool::CharIdentify, &charIdentifyItems },
        { Tool::ScanCode, &scanCodeItems },
        { Tool::CircleHasOrNot, &circleHasOrNotItems },
        { Tool::WidthDetection, &widthDetectionItems },
        { Tool::BlobGrayArea, &blobGrayAreaItems },
        { Tool::EdgeCounter, &edgeCounterItems },
        { Tool::ColorShapeAreaBlob, &colorShapeAreaBlobItems },
        { Tool::ColorRecognition, &colorRecognitionItems },
    };
    for (const auto &[tool, list] : lists)
        itemsByToolType.insert(XEnum::toQString(tool), *list);
    m_names.remember(allNames());
}

QStringList OriginalToolOutputField::allNames() const
{
    QStringList names = formatNames;
    appendNames(systemItems, names);
    appendNames(lineEndItems, names);
    for (const OutputItemList &items : itemsByToolType)
        appendNames(items, names);
    return names;
}

} // namespace dravel::om
