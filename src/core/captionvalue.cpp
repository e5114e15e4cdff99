// A caption and its value on one line, joined as the language of the moment joins them.
#include "core/captionvalue.h"

#include <QCoreApplication>

namespace CaptionValue {

QString joined(const QString &caption, const QString &value)
{
    return QCoreApplication::translate("CaptionValue", "%1: %2").arg(caption, value);
}

QString joinedTightly(const QString &caption, const QString &value)
{
    return QCoreApplication::translate("CaptionValue", "%1:%2").arg(caption, value);
}

QString separator()
{
    return joined(QString(), QString());
}

} // namespace CaptionValue
