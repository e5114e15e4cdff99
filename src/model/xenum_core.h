// Reflective enums: one declaration text gives an enumeration and its name tables.
//
// Declaring (inside namespace XEnum):
//     KAVRIN_XENUM(OkNg, OK = 1, NG = 0)
// declares the enumeration XEnum::OkNg in a scope of its own, so its names are
// written XEnum::OkNg::OK and the same name may appear in many enums. The very
// same text is handed to the parser that builds the three tables (value list,
// value -> name, name -> value), so values and names cannot disagree. The
// enumerators still convert to int, as the JSON writers need.
//
// Using:
//     XEnum::toQString(XEnum::OkNg::OK)                  "OK"; undeclared value throws std::out_of_range
//     XEnum::nameToValue<XEnum::OkNg>("NG")               OkNg::NG; undeclared name throws std::out_of_range
//     XEnum::findValue<XEnum::ToolType>(nameFromDevice)  std::optional<ToolType>, empty when undeclared
//     XEnum::findName(value)                             std::optional<QString>, empty when undeclared
//     XEnum::isDeclared(value), XEnum::valueList<XEnum::OkNg>() (values in declaration order)
// Names or values that come from outside (a sensor, a file) go through the checked
// forms findValue / findName; the throwing forms are for the code's own constants.
//
// The tables are built during start-up, before main, and are read-only afterwards,
// so every thread may read them without a lock.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace XEnum {

using ValueList = std::vector<int32_t>;
using ValueToNameTable = std::unordered_map<int32_t, std::string>;
using NameToValueTable = std::unordered_map<std::string, int32_t>;

// Text without leading and trailing blanks (space) and tabs; nothing else is a blank.
std::string trimBlanks(std::string text);
// Removes the text up to and including the first comma and returns the part before
// it, trimmed; without a comma returns the whole text, trimmed, and empties it.
std::string takeToken(std::string &text);

// The three builders walk a declaration text such as "OK = 1, NG = 0". An explicit
// value that is not a number fails with std::invalid_argument or std::out_of_range.
ValueList parseValueList(std::string text);
ValueToNameTable parseValueToName(std::string text);
NameToValueTable parseNameToValue(std::string text);

// The three tables of one enum, all built from its declaration text.
struct EnumTables
{
    explicit EnumTables(const char *declarationText);

    ValueList values;
    ValueToNameTable valueToName;
    NameToValueTable nameToValue;
};

// Specialised by KAVRIN_XENUM for each enum; no other type has one.
template<typename E> struct EnumInfo;

template<typename E> const EnumTables &tables()
{
    return EnumInfo<E>::tables();
}

template<typename E> const ValueList &valueList()
{
    return EnumInfo<E>::tables().values;
}

template<typename E> QString toQString(E value)
{
    return QString::fromStdString(EnumInfo<E>::tables().valueToName.at(static_cast<int32_t>(value)));
}

template<typename E> E nameToValue(const std::string &name)
{
    return static_cast<E>(EnumInfo<E>::tables().nameToValue.at(name));
}

template<typename E> bool isDeclared(E value)
{
    return EnumInfo<E>::tables().valueToName.count(static_cast<int32_t>(value)) != 0;
}

template<typename E> std::optional<QString> findName(E value)
{
    const auto &table = EnumInfo<E>::tables().valueToName;
    const auto it = table.find(static_cast<int32_t>(value));
    if (it == table.end())
        return std::nullopt;
    return QString::fromStdString(it->second);
}

template<typename E> std::optional<E> findValue(const std::string &name)
{
    const auto &table = EnumInfo<E>::tables().nameToValue;
    const auto it = table.find(name);
    if (it == table.end())
        return std::nullopt;
    return static_cast<E>(it->second);
}

template<typename E> std::optional<E> findValue(const QString &name)
{
    return findValue<E>(name.toStdString());
}

template<typename E> std::optional<E> findValue(const char *name)
{
    return findValue<E>(std::string(name ? name : ""));
}

} // namespace XEnum

// Declares enum XEnum::Name from the enumerator list and ties its tables to the
// same text. Use inside namespace XEnum.
#define KAVRIN_XENUM(Name, ...)                                                                                        \
    namespace Name##Scope                                                                                              \
    {                                                                                                                  \
        enum Name : int32_t { __VA_ARGS__ };                                                                           \
    }                                                                                                                  \
    using Name = Name##Scope::Name;                                                                                    \
    template<> struct EnumInfo<Name>                                                                                   \
    {                                                                                                                  \
        static constexpr const char *typeName = #Name;                                                                 \
        static constexpr const char *declaration = #__VA_ARGS__;                                                       \
        static const EnumTables &tables()                                                                              \
        {                                                                                                              \
            static const EnumTables built(declaration);                                                                \
            return built;                                                                                              \
        }                                                                                                              \
    };                                                                                                                 \
    namespace StartUp {                                                                                                \
    inline const EnumTables &Name##Tables = EnumInfo<Name>::tables();                                                  \
    }
