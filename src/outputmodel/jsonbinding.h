// JSON binding of the output records: one ordered key/member list per record drives writer, reader and equality.
#pragma once

#include <QVector>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace dravel::om {

using Json = nlohmann::json;

// One (key, member) pair of a record's binding list.
template<class Record, class Member> struct Field
{
    const char *key;
    Member Record::*member;
};

template<class Record, class Member> constexpr Field<Record, Member> field(const char *key, Member Record::*member)
{
    return { key, member };
}

// A bound record declares `static auto binding()` returning a tuple of fields in reading order.
template<class T, class = void> struct HasBinding : std::false_type
{
};
template<class T> struct HasBinding<T, std::void_t<decltype(T::binding())>> : std::true_type
{
};
template<class T> constexpr bool hasBinding = HasBinding<T>::value;

// Longest compact text of a value that an error line shows; a longer one is cut and ends in "...".
constexpr std::size_t ErrorPreviewLength = 300;

// The compact text of value (as dump() writes it) up to ErrorPreviewLength characters; walks only what it
// shows, so any value's preview costs little and a deep one cannot exhaust the stack.
std::string errorPreview(const Json &value);

// Writes the two standard-error lines of a missing key (the value shown as errorPreview) and throws
// std::runtime_error("no field ").
[[noreturn]] void failMissingField(const Json &value, const char *key);

// The version probe every reader runs first: a "formatViewVersion" present must hold a string.
void probeFormatViewVersion(const Json &value);

// A fraction beyond the 32-bit range would make the library's cast undefined: such a value is refused.
void checkIntegerRange(const Json &value);

template<class T> void readValue(const Json &value, T &member)
{
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>))
        checkIntegerRange(value);
    value.get_to(member);
}

template<class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
void readValue(const Json &value, std::vector<T> &member)
{
    if (value.is_array())
        for (const Json &element : value)
            checkIntegerRange(element);
    value.get_to(member);
}

template<class V> void readValue(const Json &value, std::map<int, V> &member)
{
    if (value.is_array())
        for (const Json &entry : value)
            if (entry.is_array() && !entry.empty())
                checkIntegerRange(entry[0]);
    value.get_to(member);
}

template<class T> void readValue(const Json &value, QVector<T> &member)
{
    const auto elements = value.get<std::vector<T>>();
    member = QVector<T>(elements.begin(), elements.end());
}

// The typed field reader: demands the key, then converts by the member kind's rule.
template<class T> void readField(const Json &value, const char *key, T &member)
{
    if (!value.is_object())
        failMissingField(value, key);
    const auto it = value.find(key);
    if (it == value.end())
        failMissingField(value, key);
    readValue(*it, member);
}

template<class T> Json writeValue(const T &member)
{
    return Json(member);
}

template<class T> Json writeValue(const QVector<T> &member)
{
    Json array = Json::array();
    for (const T &element : member)
        array.push_back(writeValue(element));
    return array;
}

template<class T, std::enable_if_t<hasBinding<T>, int> = 0> void to_json(Json &json, const T &record)
{
    json = Json();
    std::apply([&](const auto &...fields) { ((json[fields.key] = writeValue(record.*(fields.member))), ...); },
               T::binding());
}

template<class T, std::enable_if_t<hasBinding<T>, int> = 0> void from_json(const Json &json, T &record)
{
    probeFormatViewVersion(json);
    std::apply([&](const auto &...fields) { (readField(json, fields.key, record.*(fields.member)), ...); },
               T::binding());
}

// Records compare equal when every bound member does; unbound members take no part.
template<class T, std::enable_if_t<hasBinding<T>, int> = 0> bool operator==(const T &a, const T &b)
{
    return std::apply([&](const auto &...fields) { return ((a.*(fields.member) == b.*(fields.member)) && ...); },
                      T::binding());
}

template<class T, std::enable_if_t<hasBinding<T>, int> = 0> bool operator!=(const T &a, const T &b)
{
    return !(a == b);
}

} // namespace dravel::om
