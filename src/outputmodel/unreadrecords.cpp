// The records of the working project that were not read whole: the project reader's refusals and the output one.
#include "outputmodel/unreadrecords.h"

#include "model/configdata.h"
#include "outputmodel/storedconfigs.h"

namespace dravel::om {

QStringList unreadRecords(const ConfigData &config)
{
    QStringList records = config.unreadLists();
    const QString output = storedFormatViewDataRefusal(config.currentProjectConfig().ViewData.toStdString());
    if (!output.isEmpty())
        records << QStringLiteral("ViewData: %1").arg(output);
    return records;
}

} // namespace dravel::om
