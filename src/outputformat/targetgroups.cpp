// The targets a multi-target tool offers in the number sorting and image naming menus.
#include "outputformat/targetgroups.h"

#include "outputmodel/catalogues.h"

#include "model/tooltyperecord.h"

#include <QCoreApplication>

namespace dravel::om {

namespace {

// The member pointer names the flag of the tool's record that decides, so the sorting and naming
// menus share this lookup and differ only in the flag they pass.
std::optional<TargetGroup> offeredGroup(const QString &toolType, bool ToolTypes::OutputTargetGroup::*offered)
{
    const std::optional<ToolTypes::OutputTargetGroup> &group = ToolTypes::record(toolType).targetGroup;
    // The group is tested before its flag, because an empty optional must not be dereferenced. A
    // tool type without a group and one whose flag is off both give no group.
    if (!group || !((*group).*offered))
        return std::nullopt;
    return TargetGroup { targetLabelText(group->label), QString::fromUtf8(targetLabelSource(group->label)),
                         CoordinateOutputField::instance()->targetItemsByToolType.value(toolType) };
}

} // namespace

QString storedTargetName(const QString &toolName, const QString &ownLabel, int number)
{
    // The tool name and label go in together, then the number: "T2", "圆" and 3 give "T2(圆3)".
    return QStringLiteral("%1(%2%3)").arg(toolName, ownLabel).arg(number);
}

// The macro only marks each literal for the translation tools and yields it unchanged. Its context
// must stay the one targetLabelText looks up, or the lookup finds nothing and shows the source
// text.
const char *targetLabelSource(ToolTypes::TargetLabel label)
{
    using Label = ToolTypes::TargetLabel;
    switch (label) {
    case Label::Patterns:
        return QT_TRANSLATE_NOOP("dravel::om::TargetGroup", "图案");
    case Label::Circles:
        return QT_TRANSLATE_NOOP("dravel::om::TargetGroup", "圆");
    case Label::Lines:
        return QT_TRANSLATE_NOOP("dravel::om::TargetGroup", "直线");
    case Label::Targets:
        return QT_TRANSLATE_NOOP("dravel::om::TargetGroup", "目标");
    case Label::Results:
        return QT_TRANSLATE_NOOP("dravel::om::TargetGroup", "结果");
    case Label::Blobs:
        return QT_TRANSLATE_NOOP("dravel::om::TargetGroup", "斑点");
    }
    // Reached only by a value outside the cases above.
    return "";
}

QString targetLabelText(ToolTypes::TargetLabel label)
{
    return QCoreApplication::translate("dravel::om::TargetGroup", targetLabelSource(label));
}

std::optional<TargetGroup> sortingTargetGroup(const QString &toolType)
{
    return offeredGroup(toolType, &ToolTypes::OutputTargetGroup::sorted);
}

std::optional<TargetGroup> renameTargetGroup(const QString &toolType)
{
    return offeredGroup(toolType, &ToolTypes::OutputTargetGroup::named);
}

} // namespace dravel::om
