// The targets each tool type offers in the number sorting's and the image naming's menus.
#include "outputformat/targetgroups.h"

#include "model/xenum_tools.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

namespace om = dravel::om;

namespace {

// The group's label and its items' display names; empty for none.
QString shown(const std::optional<om::TargetGroup> &group)
{
    if (!group)
        return QString();
    QStringList names;
    for (const auto &entry : group->items)
        names << entry.first;
    return QStringLiteral("%1[%2]").arg(group->label, names.join(','));
}

TEST(TargetGroups, sortingAndNamingOfferTheTargetsOfEachToolType)
{
    const QString pose = QStringLiteral("[运行结果,坐标X,坐标Y,角度]");
    const QMap<QString, QString> sorted {
        { "FigureLocate", "图案" + pose },
        { "CircleCorrect", QStringLiteral("圆[运行结果,坐标X,坐标Y]") },
        { "LineCorrect", QStringLiteral("直线[运行结果,起点X,起点Y,终点X,终点Y,中点X,中点Y,角度,角度偏移]") },
        { "StatusTool", "目标" + pose },
        { "OffsetCompensation", "目标" + pose },
        { "GrayClassification", "结果" + pose },
        { "ShapeFindBlob", QStringLiteral("斑点[斑点中心X,斑点中心Y,斑点宽度,斑点高度,斑点面积,斑点角度]") },
        { "BlobCounter", QStringLiteral("斑点[斑点中心X,斑点中心Y,斑点宽度,斑点高度,斑点面积]") },
        { "FigureCounter", QStringLiteral("图案[图案中心X,图案中心Y,图案角度]") },
    };
    // Blobs and pattern counts are sorted, but images are not named after them.
    const QStringList notNamed { "ShapeFindBlob", "BlobCounter", "FigureCounter" };
    for (const int32_t value : XEnum::valueList<XEnum::ToolType>()) {
        const QString type = XEnum::toQString(XEnum::ToolType(value));
        SCOPED_TRACE(type.toStdString());
        EXPECT_EQ(shown(om::sortingTargetGroup(type)), sorted.value(type));
        EXPECT_EQ(shown(om::renameTargetGroup(type)), notNamed.contains(type) ? QString() : sorted.value(type));
    }
    for (const char *unknown : { "", "figureLocate", "FutureTool" }) {
        EXPECT_FALSE(om::sortingTargetGroup(unknown)) << unknown;
        EXPECT_FALSE(om::renameTargetGroup(unknown)) << unknown;
    }
}

} // namespace
