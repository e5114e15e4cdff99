// The refusal of an over-long list in a sensor's record.
#include "model/listlimits.h"

#include "core/logger.h"
#include "model/commondata.h"

#include <algorithm>

namespace XStruct {

namespace {

thread_local RefusalCollector *innermostCollector = nullptr;

} // namespace

RefusalCollector::RefusalCollector()
    : m_outer(innermostCollector)
{
    innermostCollector = this;
}

RefusalCollector::~RefusalCollector()
{
    innermostCollector = m_outer;
}

void RefusalCollector::note(const QString &refusal)
{
    if (innermostCollector)
        innermostCollector->m_refusals.append(refusal);
}

int maxToolsPerProject()
{
    return std::max(MaxToolsPerProject, CommonData::instance().getToolMaxNumber());
}

int maxLogicTools()
{
    return maxToolsPerProject() + std::max(MaxMeasures, MaxStatusTools) + (CustomLogics - 1)
        + NumberSortings * (1 + MaxSortSources);
}

bool listWithinLimit(const QJsonArray &list, int limit, const char *what)
{
    return listWithinLimit(qint64(list.size()), limit, what);
}

bool listWithinLimit(qint64 count, int limit, const char *what)
{
    if (count <= limit)
        return true;
    QLOG_WARN() << what << "list of" << count << "entries refused, more than" << limit << "; its default is kept";
    RefusalCollector::note(QStringLiteral("%1 (%2 > %3)").arg(QLatin1String(what)).arg(count).arg(limit));
    return false;
}

} // namespace XStruct
