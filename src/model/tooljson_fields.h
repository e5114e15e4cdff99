// Table-driven JSON writing and reading of plain record members, one entry per key.
#pragma once

#include "core/utils_json.h"

#include <QJsonObject>
#include <QString>

#include <type_traits>
#include <variant>

namespace ToolJson {

// Moves plain record members to and from JSON by one table, so a key and its member are paired
// once for both ways. writeFields and readFields walk a list of Field entries in its order, skip
// those whose direction rules them out, and let std::visit hand the member pointer to a branch
// chosen by its type at compile time. Nothing is kept between calls: the list, record and JSON
// object belong to the caller.
enum class Direction { Both, WriteOnly, ReadOnly };

// One keyed member of record R. An unsigned member travels as decimal text.
template<typename R> struct Field
{
    using Member = std::variant<qint32 R::*, quint32 R::*, double R::*, bool R::*, QString R::*, QJsonObject R::*>;
    QString key;
    Member member;
    Direction direction = Direction::Both;
};

template<typename R, typename List> void writeFields(const List &fields, const R &record, QJsonObject &object)
{
    for (const Field<R> &f : fields) {
        if (f.direction == Direction::ReadOnly)
            continue;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(record.*member)>;
                // QJsonValue has no constructor for an unsigned 32-bit number, so the value goes
                // out as text: 4294967295 becomes the string "4294967295".
                if constexpr (std::is_same_v<T, quint32>)
                    object.insert(f.key, QString::number(record.*member));
                else
                    object.insert(f.key, record.*member);
            },
            f.member);
    }
}

template<typename R, typename List>
void readFields(const List &fields, const QJsonObject &object, R &record, bool &changed)
{
    // The changed flag is handed to each update and never cleared here, so one flag can gather
    // several calls.
    for (const Field<R> &f : fields) {
        if (f.direction == Direction::WriteOnly)
            continue;
        std::visit(
            [&](auto member) {
                // A reference into the record, so the update calls below write the member itself.
                auto &target = record.*member;
                using T = std::decay_t<decltype(target)>;
                // The closing else serves QJsonObject alone; a further type in Member needs its
                // own branch.
                if constexpr (std::is_same_v<T, qint32>)
                    Utils::updateIntFromJson(object, f.key, target, changed);
                else if constexpr (std::is_same_v<T, quint32>)
                    Utils::updateUIntFromJson(object, f.key, target, changed);
                else if constexpr (std::is_same_v<T, double>)
                    Utils::updateDoubleFromJson(object, f.key, target, changed);
                else if constexpr (std::is_same_v<T, bool>)
                    Utils::updateBoolFromJson(object, f.key, target, changed);
                else if constexpr (std::is_same_v<T, QString>)
                    Utils::updateStringFromJson(object, f.key, target, changed);
                else
                    Utils::updateObjectFromJson(object, f.key, target, changed);
            },
            f.member);
    }
}

} // namespace ToolJson
