// Default names the output configuration stores, in the same words whatever the interface language.
#include "outputmodel/defaultnames.h"

namespace dravel::om {

std::string storedLogicName(int index)
{
    return QStringLiteral("逻辑%1").arg(index).toStdString();
}

std::string storedSortingName(int index)
{
    return QStringLiteral("排名%1").arg(index).toStdString();
}

QString statusToolNamePrefix()
{
    return QStringLiteral("状态统计");
}

QStringList statusToolNamePrefixes()
{
    return { statusToolNamePrefix(), QStringLiteral("Status statistics"), QStringLiteral("状態統計") };
}

} // namespace dravel::om
