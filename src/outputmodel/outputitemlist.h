// The form shared by the output catalogues: ordered (display name, item name) pairs.
#pragma once

#include "model/xenum_output.h"

#include <QPair>
#include <QString>
#include <QVector>

namespace dravel::om {

// First the display name shown in menus, then the enum value's name that identifies the item.
using OutputItemList = QVector<QPair<QString, QString>>;

template<class Enum> QPair<QString, QString> outputItem(const QString &displayName, Enum value)
{
    return { displayName, XEnum::toQString(value) };
}

} // namespace dravel::om
