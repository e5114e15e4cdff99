// Stored default tool names shown in the interface language.
#include "outputformat/shownnames.h"

#include "outputformat/targetgroups.h"

#include "outputmodel/defaultnames.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace dravel::om {

namespace {

// A stored default name of a custom logic, a number sorting or a status tool in the interface language.
QString shownDefaultName(const QString &name)
{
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

} // namespace

QString shownToolName(const std::string &stored)
{
    const QString name = QString::fromStdString(stored);
    // A target of a tool is stored as the tool's name and the target's in brackets: "定位1(图案1)".
    static const QRegularExpression target(QStringLiteral("^(.+)\\((\\D+)(\\d+)\\)$"));
    const QRegularExpressionMatch match = target.match(name);
    if (match.hasMatch()) {
        using Label = ToolTypes::TargetLabel;
        for (const Label label :
             { Label::Patterns, Label::Circles, Label::Lines, Label::Targets, Label::Results, Label::Blobs }) {
            if (match.captured(2) == targetLabelSource(label))
                return QStringLiteral("%1(%2%3)")
                    .arg(shownDefaultName(match.captured(1)), targetLabelText(label), match.captured(3));
        }
    }
    return shownDefaultName(name);
}

} // namespace dravel::om
