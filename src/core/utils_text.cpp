// Text conventions of the user interface.
#include "core/utils_text.h"

#include <QCoreApplication>

QString Utils::stringConflictText(const QString &a, const QString &b, const QString &nameA, const QString &nameB)
{
    if (a == b)
        return QCoreApplication::translate("Utils", "%1与%2冲突").arg(nameA, nameB);
    if (a.contains(b, Qt::CaseSensitive))
        return QCoreApplication::translate("Utils", "%1不能包含%2").arg(nameA, nameB);
    if (b.contains(a, Qt::CaseSensitive))
        return QCoreApplication::translate("Utils", "%1不能被%2包含").arg(nameA, nameB);
    return QString();
}

QString Utils::plainUuid(const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    return plain;
}

bool Utils::isPathSafeUuid(const QString &text)
{
    const QString plain = plainUuid(text);
    if (plain.isEmpty() || plain == QLatin1String(".") || plain == QLatin1String(".."))
        return false;
    for (const QChar c : plain) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

int Utils::extractNumber(const QString &text)
{
    int start = 0;
    while (start < text.size() && !(text.at(start) >= QLatin1Char('0') && text.at(start) <= QLatin1Char('9')))
        ++start;
    int end = start;
    while (end < text.size() && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('9'))
        ++end;
    if (end == start)
        return 0;
    bool ok = false;
    const int value = text.mid(start, end - start).toInt(&ok, 10);
    return ok ? value : 0;
}

int Utils::totalListSize(const QMap<QString, QStringList> &map)
{
    int total = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        total += it.value().size();
    return total;
}
