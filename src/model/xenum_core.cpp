// Parser of reflective-enum declaration texts.
#include "model/xenum_core.h"

#include <utility>

namespace XEnum {
namespace {

// Walks "Name [= value], ..." and hands each (value, name) to record, in order.
template<typename Record> void walkDeclaration(std::string text, Record record)
{
    int32_t running = 0;
    while (!text.empty()) {
        std::string token = takeToken(text);
        const std::string::size_type equals = token.find('=');
        if (equals != std::string::npos) {
            running = std::stoi(token.substr(equals + 1));
            token.erase(equals);
        }
        record(running, trimBlanks(std::move(token)));
        ++running;
    }
}

} // namespace

std::string trimBlanks(std::string text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::string::size_type end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    std::string::size_type begin = 0;
    while (begin < end && isBlank(text[begin]))
        ++begin;
    return text.substr(begin, end - begin);
}

std::string takeToken(std::string &text)
{
    const std::string::size_type comma = text.find(',');
    if (comma == std::string::npos) {
        std::string token = trimBlanks(std::move(text));
        text.clear();
        return token;
    }
    std::string token = trimBlanks(text.substr(0, comma));
    text.erase(0, comma + 1);
    return token;
}

ValueList parseValueList(std::string text)
{
    ValueList values;
    walkDeclaration(std::move(text), [&values](int32_t value, std::string &&) { values.push_back(value); });
    return values;
}

ValueToNameTable parseValueToName(std::string text)
{
    ValueToNameTable table;
    walkDeclaration(std::move(text), [&table](int32_t value, std::string &&name) { table[value] = std::move(name); });
    return table;
}

NameToValueTable parseNameToValue(std::string text)
{
    NameToValueTable table;
    walkDeclaration(std::move(text), [&table](int32_t value, std::string &&name) { table[std::move(name)] = value; });
    return table;
}

EnumTables::EnumTables(const char *declarationText)
    : values(parseValueList(declarationText))
    , valueToName(parseValueToName(declarationText))
    , nameToValue(parseNameToValue(declarationText))
{ }

} // namespace XEnum
