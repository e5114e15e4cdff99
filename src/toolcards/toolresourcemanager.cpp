// The catalogue of tool types: display name, icon, picture, description and group of each.
#include "toolcards/toolresourcemanager.h"

#include "model/xenum.h"

#include <QCoreApplication>

static void registerCatalogueResources()
{
    Q_INIT_RESOURCE(catalogue);
}

namespace {

using Type = XEnum::ToolType;

struct Entry
{
    Type type;
    const char *name;
    const char *icon;
    const char *picture;
    const char *description;
    int category;
};

// In the order the add-tool dialog lists them within a group.
const Entry entries[] = {
    { Type::FigureHasOrNot, QT_TRANSLATE_NOOP("ToolResourceManager", "图案有无"), "icon_pic_exist.png",
      "image_figure_hasornot.png", QT_TRANSLATE_NOOP("ToolResourceManager", "图案有无：通过图案匹配判断目标是否存在。"),
      0 },
    { Type::BlobHasOrNot, QT_TRANSLATE_NOOP("ToolResourceManager", "斑点有无"), "icon_dot_exist.png",
      "image_blob_hasornot.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "斑点有无：通过检测满足灰度/颜色范围的最大斑点面积判断目标是否存在。"),
      0 },
    { Type::EdgeHasOrNot, QT_TRANSLATE_NOOP("ToolResourceManager", "边缘有无"), "icon_edge_exist.png",
      "image_edge_hasornot.png", QT_TRANSLATE_NOOP("ToolResourceManager", "边缘有无：通过对比度设置检测是否存在边缘。"),
      0 },
    { Type::CircleHasOrNot, QT_TRANSLATE_NOOP("ToolResourceManager", "圆有无"), "icon_circle_exist.png",
      "image_circle_hasornot.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "圆有无：通过对比度设置检测是否存在满足直径范围的圆。"), 0 },
    { Type::FigureCounter, QT_TRANSLATE_NOOP("ToolResourceManager", "图案计数"), "icon_pic_count.png",
      "image_figure_counter.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "图案计数：通过图案匹配检测目标并进行统计。"), 2 },
    { Type::BlobCounter, QT_TRANSLATE_NOOP("ToolResourceManager", "斑点计数"), "icon_dot_count.png",
      "image_blob_counter.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "斑点计数：检测满足面积范围的所有斑点并进行统计。"), 2 },
    { Type::EdgeCounter, QT_TRANSLATE_NOOP("ToolResourceManager", "边缘计数"), "icon_edg_count.png",
      "image_edge_counter.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "边缘计数：通过对比度设置检测边缘并进行统计。"), 2 },
    { Type::WidthDetection, QT_TRANSLATE_NOOP("ToolResourceManager", "宽度检测"), "width_detect_icon.png",
      "width_detect_frame.png", QT_TRANSLATE_NOOP("ToolResourceManager", "宽度检测: 通过边缘对比度设置检测目标宽度。"),
      1 },
    { Type::ShapeFindBlob, QT_TRANSLATE_NOOP("ToolResourceManager", "斑点检测"), "tool_shape_find_blob.png",
      "image_shape_find_blob.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "斑点检测：检测满足面积范围的所有斑点，并返回它们的位置和角度。"), 1 },
    { Type::BlobGrayArea, QT_TRANSLATE_NOOP("ToolResourceManager", "灰度面积"), "gray_area.png", "gray_area_frame.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "灰度面积：通过统计满足灰度范围的像素检测目标面积。"), 1 },
    { Type::ColorShapeAreaBlob, QT_TRANSLATE_NOOP("ToolResourceManager", "颜色面积"), "icon_color_find_blob_new.png",
      "image_color_find_blob_new.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "颜色面积：通过统计满足颜色范围的像素检测目标面积。"), 1 },
    { Type::FigureDetect, QT_TRANSLATE_NOOP("ToolResourceManager", "图案检测"), "tool_figure_detect.png",
      "image_figure_detect.png", QT_TRANSLATE_NOOP("ToolResourceManager", "图案检测：通过图案匹配检测目标位置、角度。"),
      1 },
    { Type::ScanCode, QT_TRANSLATE_NOOP("ToolResourceManager", "读码"), "icon_scan_code.png", "image_scan_code.png",
      QT_TRANSLATE_NOOP("ToolResourceManager",
                        "读码支持读取画面中一个或者多个一维码或二维码。支持读取包括CODE128、CODE39、EAN等常见类型的一维"
                        "码；支持读取QR、DM等常见类型的二维码。"),
      3 },
    { Type::CharIdentify, QT_TRANSLATE_NOOP("ToolResourceManager", "字符识别"), "icon_char_identify.png",
      "image_char_identify.png",
      QT_TRANSLATE_NOOP("ToolResourceManager",
                        "字符识别：通过注册字符样本进行学习，对字符内容进行识别读取和正确性校验。"),
      3 },
    { Type::MultiClassification, QT_TRANSLATE_NOOP("ToolResourceManager", "异常识别"), "icon_char_identify.png",
      "image_char_identify.png",
      QT_TRANSLATE_NOOP("ToolResourceManager",
                        "异常识别：通过注册正常、异常样本进行学习，对指定区域目标进行不良识别。"),
      3 },
    { Type::ColorRecognition, QT_TRANSLATE_NOOP("ToolResourceManager", "颜色识别"), "icon_color_recognition.png",
      "frame_color_recognition.png",
      QT_TRANSLATE_NOOP("ToolResourceManager",
                        "颜色识别：通过对比参考色，统计颜色容错范围内的像素平均颜色ID，并计算与参考目标的相似度。"),
      3 },
    { Type::ShapeFindCircle, QT_TRANSLATE_NOOP("ToolResourceManager", "圆查找"), "tool_shape_find_circle.png",
      "image_shape_find_circle.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "圆查找：通过边缘卡尺定位圆心，并输出直径等参数。"), 4 },
    { Type::ShapeFindLine, QT_TRANSLATE_NOOP("ToolResourceManager", "直线查找"), "tool_shape_find_line.png",
      "image_shape_find_line.png",
      QT_TRANSLATE_NOOP("ToolResourceManager", "直线查找：通过边缘卡尺定位直线，并输出直线角度等参数。"), 4 },
    { Type::CircleCorrect, QT_TRANSLATE_NOOP("ToolResourceManager", "圆修正"), "tool_circle_correct.png",
      "image_circle_correct.png", QT_TRANSLATE_NOOP("ToolResourceManager", "圆修正: 通过圆心位置对目标定位进行修正。"),
      5 },
    { Type::LineCorrect, QT_TRANSLATE_NOOP("ToolResourceManager", "直线修正"), "tool_line_correct.png",
      "image_line_correct.png", QT_TRANSLATE_NOOP("ToolResourceManager", "直线修正:通过直线角度对目标定位进行修正。"),
      5 },
    { Type::PositionCorrection, QT_TRANSLATE_NOOP("ToolResourceManager", "位置修正"), "tool_position_correction.png",
      "image_position_correction.png", nullptr, 5 },
};

} // namespace

ToolResourceManager *ToolResourceManager::instance()
{
    // Initialised once, thread-safely, on the first call; never deleted.
    static ToolResourceManager *const manager = new ToolResourceManager();
    return manager;
}

ToolResourceManager::ToolResourceManager()
{
    registerCatalogueResources();
    const QString folder = QStringLiteral(":/image/resources/image/SettingPages/");
    for (const Entry &entry : entries) {
        ToolResourceInfo info;
        info.name = QCoreApplication::translate("ToolResourceManager", entry.name);
        info.icon = folder + QLatin1String(entry.icon);
        info.picture = folder + QLatin1String(entry.picture);
        if (entry.description)
            info.description = QCoreApplication::translate("ToolResourceManager", entry.description);
        info.category = entry.category;
        m_resources.insert(int(entry.type), info);
    }
}
