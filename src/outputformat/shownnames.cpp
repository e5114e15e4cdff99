// Stored default tool names shown in the interface language.
#include "outputformat/shownnames.h"

#include "outputformat/targetgroups.h"

#include "outputmodel/cataloguenames.h"
#include "outputmodel/defaultnames.h"

#include "model/xenum_output.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace dravel::om {

namespace {

// A stored default name of a custom logic, a number sorting or a status tool in the interface language.
QString shownDefaultName(const QString &name)
{
    // The anchors demand a known word followed by digits and nothing else: "逻辑3" splits into "逻辑"
    // and "3", while "逻辑A" is returned unchanged. The expression is built once, on the first call.
    static const QRegularExpression defaultName(QStringLiteral("^(逻辑|排名|%1)(\\d+)$").arg(statusToolNamePrefix()));
    const QRegularExpressionMatch match = defaultName.match(name);
    if (!match.hasMatch())
        return name;
    const QString words = match.captured(1);
    const QString shown = words == statusToolNamePrefix()
        ? QCoreApplication::translate("dravel::om::FormatWidget", "状态统计")
        : words == QStringLiteral("逻辑") ? QCoreApplication::translate("dravel::om::CustomWidget", "逻辑")
                                          : QCoreApplication::translate("dravel::om::CustomWidget", "排名");
    return shown + match.captured(2);
}

// The macro only marks the text for translation and leaves the source words, so the same constant
// serves for storing and, through translate, for showing.
const char *const rankChecksWords = QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "名次校验");
const char *const rankCheckWords = QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "第%1项校验结果");

} // namespace

// Uses the source words whatever the interface language, so stored names stay comparable: check 2
// gives "第2项校验结果".
QString storedRankCheckName(int check)
{
    return QString::fromUtf8(rankCheckWords).arg(check);
}

QString shownRankCheckName(int check)
{
    // Translated before the number goes in, because the lookup needs the text with its %1.
    return QCoreApplication::translate("dravel::om::FormatWidget", rankCheckWords).arg(check);
}

QString storedRankChecksName(const QString &toolName)
{
    return QStringLiteral("%1(%2)").arg(toolName, QString::fromUtf8(rankChecksWords));
}

// Tries the rank check suffix first, then a numbered target, then a plain default name. The tool
// name in front of the brackets is translated separately.
QString shownToolName(const std::string &stored)
{
    const QString name = QString::fromStdString(stored);
    const QString rankChecks = QStringLiteral("(%1)").arg(QString::fromUtf8(rankChecksWords));
    // The size check requires a tool name before the suffix.
    if (name.size() > rankChecks.size() && name.endsWith(rankChecks))
        return QStringLiteral("%1(%2)").arg(shownDefaultName(name.chopped(rankChecks.size())),
                                            QCoreApplication::translate("dravel::om::FormatWidget", rankChecksWords));
    // A target of a tool is stored as the tool's name and the target's in brackets: "定位1(图案1)".
    static const QRegularExpression target(QStringLiteral("^(.+)\\((\\D+)(\\d+)\\)$"));
    // For "定位1(图案12)" the captures are "定位1", "图案" and "12".
    const QRegularExpressionMatch match = target.match(name);
    if (match.hasMatch()) {
        using Label = ToolTypes::TargetLabel;
        for (const Label label :
             { Label::Patterns, Label::Circles, Label::Lines, Label::Targets, Label::Results, Label::Blobs }) {
            // An unknown target word falls through to the end, where a name closing with a bracket
            // matches no default and stays as stored.
            if (match.captured(2) == targetLabelSource(label))
                return QStringLiteral("%1(%2%3)")
                    .arg(shownDefaultName(match.captured(1)), targetLabelText(label), match.captured(3));
        }
    }
    return shownDefaultName(name);
}

QString shownFormatToolName(const FormatDataItem &item)
{
    using Item = XEnum::OutputItem;
    const QString kind = QString::fromStdString(item.tool_type);
    const QString stored = QString::fromStdString(item.toolName);
    for (const Item fixed : { Item::ProjectResultOutput, Item::CustomString }) {
        // The stored name itself is the translation key; without a translation it is shown as it
        // is.
        if (kind == XEnum::toQString(fixed))
            return QCoreApplication::translate("dravel::om::FormatWidget", stored.toUtf8().constData());
    }
    for (const Item lineEnd : { Item::CarriageReturn, Item::LineFeed }) {
        if (kind == XEnum::toQString(lineEnd))
            return shownOutputItemName(stored);
    }
    return shownToolName(item.toolName);
}

QString shownFormatItemName(const FormatDataItem &item)
{
    // Rank check names are rebuilt from the item's index, so attrName is not read for them.
    if (item.formatItemType == static_cast<int>(XEnum::OutputItem::ResultOrder))
        return shownRankCheckName(item.formatSubitemIndex);
    return shownOutputItemName(QString::fromStdString(item.attrName));
}

} // namespace dravel::om
