// Document text of the output configuration.
#include "outputmodel/formatviewdata.h"

namespace dravel::om {

std::string formatViewDataToText(const FormatViewData &data)
{
    return Json(data).dump();
}

FormatViewData formatViewDataFromText(const std::string &text)
{
    return Json::parse(text).get<FormatViewData>();
}

} // namespace dravel::om
