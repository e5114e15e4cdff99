// Failure path and version probe shared by every output record reader.
#include "outputmodel/jsonbinding.h"

#include <iostream>
#include <stdexcept>

namespace dravel::om {

void failMissingField(const Json &value, const char *key)
{
    std::cerr << "json : " << value.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
              << "Not contains name " << key << std::endl;
    throw std::runtime_error("no field ");
}

void probeFormatViewVersion(const Json &value)
{
    if (!value.is_object())
        return;
    const auto it = value.find("formatViewVersion");
    if (it != value.end())
        (void)it->get<std::string>();
}

} // namespace dravel::om
