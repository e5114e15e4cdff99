// Fuzz target: a group host's reply to the output configuration query ("OutputReq"), read into its members'
// configurations; every member read must write and read back.
#include "core/jsonparse.h"
#include "outputmodel/storedconfigs.h"
#include "support/fuzz_support.h"

#include <QJsonObject>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonObject content = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    for (const auto &[ip, view] : dravel::om::readGroupFormatViews(content)) {
        (void)ip;
        const std::string written = dravel::om::formatViewDataToText(view);
        if (dravel::om::formatViewDataToText(dravel::om::formatViewDataFromText(written)) != written)
            std::abort();
    }
    return 0;
}
