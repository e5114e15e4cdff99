// The title a project list entry is shown with.
#include "model/projecttitle.h"

QString projectTitle(const ProjectIndex &index)
{
    const int number = index.SerialNumber;
    // Pad the digits, not the sign: -1 gives "-001", not "0-1".
    const QString digits = QString::number(qAbs(qint64(number))).rightJustified(3, QLatin1Char('0'));
    const QString serial = number < 0 ? QLatin1Char('-') + digits : digits;
    const QString name = index.Name.isEmpty() ? QStringLiteral("-") : index.Name;
    return QStringLiteral("P%1:%2").arg(serial, name);
}
