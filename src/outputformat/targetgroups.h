// The targets a multi-target tool offers in the number sorting and image naming menus.
#pragma once

#include "model/tooltyperecord.h"
#include "outputmodel/outputitemlist.h"

#include <QString>

#include <optional>

namespace dravel::om {

// One submenu per target, titled label + number, offering the items.
struct TargetGroup
{
    QString label;
    QString ownLabel; // the label in the program's own words
    OutputItemList items;
};

// The name a target of a tool is stored under, the target's label in the program's own words: "定位1(图案1)".
QString storedTargetName(const QString &toolName, const QString &ownLabel, int number);

// A target's name in the program's own words: "图案", "圆" and so on.
const char *targetLabelSource(ToolTypes::TargetLabel label);
// A target's name in the menus that offer it, translated, before its number.
QString targetLabelText(ToolTypes::TargetLabel label);

// The number sorting's targets: those of the locating, correcting, status and classifying tools, blobs and
// pattern counts; none for a single-target tool.
std::optional<TargetGroup> sortingTargetGroup(const QString &toolType);

// The image naming's targets: the number sorting's without blobs and pattern counts.
std::optional<TargetGroup> renameTargetGroup(const QString &toolType);

} // namespace dravel::om
