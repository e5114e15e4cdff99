// Failure path and version probe shared by every output record reader.
#include "outputmodel/jsonbinding.h"

#include <iostream>
#include <stdexcept>
#include <string>

namespace dravel::om {
namespace {

// Past this depth a preview shows "..." in place of the nested values.
constexpr int PreviewDepth = 16;

std::string compactScalar(const Json &value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends value's compact text to out until out is longer than the preview length.
void appendPreview(const Json &value, std::string &out, int depth)
{
    const auto full = [&out] { return out.size() > ErrorPreviewLength; };
    if (full())
        return;
    if (value.is_structured() && !value.empty() && depth >= PreviewDepth) {
        out += "...";
        return;
    }
    if (value.is_object()) {
        out += '{';
        for (auto it = value.begin(); it != value.end() && !full(); ++it) {
            if (it != value.begin())
                out += ',';
            out += compactScalar(Json(it.key().substr(0, ErrorPreviewLength + 1)));
            out += ':';
            appendPreview(it.value(), out, depth + 1);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (auto it = value.begin(); it != value.end() && !full(); ++it) {
            if (it != value.begin())
                out += ',';
            appendPreview(*it, out, depth + 1);
        }
        out += ']';
    } else if (value.is_string()) {
        out += compactScalar(Json(value.get_ref<const std::string &>().substr(0, ErrorPreviewLength + 1)));
    } else {
        out += compactScalar(value);
    }
}

} // namespace

std::string errorPreview(const Json &value)
{
    std::string out;
    appendPreview(value, out, 0);
    if (out.size() <= ErrorPreviewLength)
        return out;
    std::size_t cut = ErrorPreviewLength;
    // never inside a UTF-8 sequence
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
        --cut;
    out.resize(cut);
    return out + "...";
}

void failMissingField(const Json &value, const char *key)
{
    std::cerr << "json : " << errorPreview(value) << '\n' << "Not contains name " << key << std::endl;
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
