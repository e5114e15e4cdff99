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

void checkIntegerRange(const Json &value)
{
    if (!value.is_number_float())
        return;
    const double number = value.get<double>();
    // Cutting toward zero keeps every value above INT32_MIN - 1 and below INT32_MAX + 1.
    if (!(number > -2147483649.0 && number < 2147483648.0))
        throw Json::out_of_range::create(406, "number overflow reading an integer: " + value.dump(), &value);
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
