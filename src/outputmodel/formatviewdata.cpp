// Document text of the output configuration.
#include "outputmodel/formatviewdata.h"

#include "core/jsonparse.h"

#include <stdexcept>

namespace dravel::om {

std::string formatViewDataToText(const FormatViewData &data)
{
    return Json(data).dump();
}

FormatViewData formatViewDataFromText(const std::string &text)
{
    // Writing, comparing or dumping a value walks it recursively: a deep one is refused before it is built.
    const QString tooDeep = core::jsonDepthError(text.data(), text.size());
    if (!tooDeep.isEmpty())
        throw std::runtime_error("output configuration refused: " + tooDeep.toStdString());
    return Json::parse(text).get<FormatViewData>();
}

} // namespace dravel::om
