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

} // namespace dravel::om
