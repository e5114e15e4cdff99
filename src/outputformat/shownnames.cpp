// Stored default tool names shown in the interface language.
#include "outputformat/shownnames.h"

#include "outputmodel/defaultnames.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace dravel::om {

QString shownToolName(const std::string &stored)
{
    const QString name = QString::fromStdString(stored);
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

} // namespace dravel::om
