// Fuzz target: a device's configuration reply, project list included, loaded into a
// device's configuration, and the project records written back from it.
#include "core/jsonparse.h"
#include "model/configdata.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool registered = (registerProjectMetaTypes(), true);
    (void)registered;
    const QJsonObject reply = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    ConfigData config(QStringLiteral("192.0.2.11"));
    config.loadData(reply);
    for (const ProjectIndex &entry : config.getProjectIndexList())
        config.projectIndexToJson(entry);
    ProjectConfig project;
    config.parseProjectConfig(reply, project);
    config.setProjectFilePaths(project);
    return 0;
}
