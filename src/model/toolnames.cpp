// Display names of the tool types, with which new tools are named.
#include "model/toolnames.h"

#include <QCoreApplication>

namespace XEnum {

QString toolTypeName(ToolType type)
{
    const char *source = nullptr;
    switch (type) {
    case ToolType::PositionCorrection:
        source = QT_TRANSLATE_NOOP("ConfigData", "位置修正");
        break;
    case ToolType::FigureDetect:
        source = QT_TRANSLATE_NOOP("ConfigData", "图案检测");
        break;
    case ToolType::FigureHasOrNot:
        source = QT_TRANSLATE_NOOP("ConfigData", "图案有无");
        break;
    case ToolType::FigureCounter:
        source = QT_TRANSLATE_NOOP("ConfigData", "图案计数");
        break;
    case ToolType::FigureLocate:
        source = QT_TRANSLATE_NOOP("ConfigData", "图案定位");
        break;
    case ToolType::CircleLocate:
        source = QT_TRANSLATE_NOOP("ConfigData", "圆定位");
        break;
    case ToolType::ShapeFindCircle:
        source = QT_TRANSLATE_NOOP("ConfigData", "圆查找");
        break;
    case ToolType::ShapeFindLine:
        source = QT_TRANSLATE_NOOP("ConfigData", "直线查找");
        break;
    case ToolType::ShapeFindBlob:
        source = QT_TRANSLATE_NOOP("ConfigData", "斑点检测");
        break;
    case ToolType::GrayClassification:
        source = QT_TRANSLATE_NOOP("ConfigData", "灰度分类");
        break;
    case ToolType::BlobClassification:
    case ToolType::BlobGrayArea:
        source = QT_TRANSLATE_NOOP("ConfigData", "灰度面积");
        break;
    case ToolType::CircleCorrect:
        source = QT_TRANSLATE_NOOP("ConfigData", "圆修正");
        break;
    case ToolType::LineCorrect:
        source = QT_TRANSLATE_NOOP("ConfigData", "直线修正");
        break;
    case ToolType::OffsetCompensation:
        source = QT_TRANSLATE_NOOP("ConfigData", "补偿纠偏");
        break;
    case ToolType::EdgeHasOrNot:
        source = QT_TRANSLATE_NOOP("ConfigData", "边缘有无");
        break;
    case ToolType::BlobHasOrNot:
        source = QT_TRANSLATE_NOOP("ConfigData", "斑点有无");
        break;
    case ToolType::BlobCounter:
        source = QT_TRANSLATE_NOOP("ConfigData", "斑点计数");
        break;
    case ToolType::WidthDetection:
        source = QT_TRANSLATE_NOOP("ConfigData", "宽度检测");
        break;
    case ToolType::EdgeCounter:
        source = QT_TRANSLATE_NOOP("ConfigData", "边缘计数");
        break;
    case ToolType::CircleHasOrNot:
        source = QT_TRANSLATE_NOOP("ConfigData", "圆有无");
        break;
    case ToolType::CharIdentify:
        source = QT_TRANSLATE_NOOP("ConfigData", "字符识别");
        break;
    case ToolType::ScanCode:
        source = QT_TRANSLATE_NOOP("ConfigData", "读码");
        break;
    case ToolType::ColorShapeAreaBlob:
        source = QT_TRANSLATE_NOOP("ConfigData", "颜色面积");
        break;
    case ToolType::ColorRecognition:
        source = QT_TRANSLATE_NOOP("ConfigData", "颜色识别");
        break;
    case ToolType::MultiClassification:
        source = QT_TRANSLATE_NOOP("ConfigData", "异常识别");
        break;
    case ToolType::MeasureTool:
    case ToolType::StatusTool:
    case ToolType::AutoParam:
    case ToolType::CustomLogicTool:
    case ToolType::NumberSortingTool:
    case ToolType::None:
        break;
    }
    return source ? QCoreApplication::translate("ConfigData", source) : QString();
}

QString numberedToolName(ToolType type, int number)
{
    //: A new tool's default name: %1 the tool type's name, %2 its number.
    return QCoreApplication::translate("ConfigData", "%1%2").arg(toolTypeName(type), QString::number(number));
}

} // namespace XEnum
