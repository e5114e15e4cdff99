// Key-by-key JSON writer and reader that let one field list serve both directions.
//
// A record's field list is a template over the record's constness, e.g.
//     template<class R, class V> void visitTrigger(R &t, V &v) { v(XEnum::TriggerKey::Type, t.Type); ... }
// called with a FieldWriter (on a const record) or a FieldReader. Key names come from the
// reflective enums, so a misspelt key does not compile.
#pragma once

#include "core/utils_json.h"
#include "model/xenum_core.h"

#include <QJsonObject>
#include <QString>

namespace ConfigFields {

// Inserts every visited field into an object in its JSON type; quint32 as decimal text.
class FieldWriter
{
public:
    explicit FieldWriter(QJsonObject &object)
        : m_object(object)
    { }

    template<typename K> void operator()(K key, const int &value) { m_object.insert(XEnum::toQString(key), value); }
    template<typename K> void operator()(K key, const bool &value) { m_object.insert(XEnum::toQString(key), value); }
    template<typename K> void operator()(K key, const double &value) { m_object.insert(XEnum::toQString(key), value); }
    template<typename K> void operator()(K key, const QString &value) { m_object.insert(XEnum::toQString(key), value); }
    template<typename K> void operator()(K key, const quint32 &value)
    {
        m_object.insert(XEnum::toQString(key), QString::number(value));
    }

private:
    QJsonObject &m_object;
};

// Updates every visited field by the reading rule: an absent key keeps the field, a present
// one is converted to the field's type and raises changed when it differs.
class FieldReader
{
public:
    FieldReader(const QJsonObject &object, bool &changed)
        : m_object(object)
        , m_changed(changed)
    { }

    template<typename K> void operator()(K key, int &field)
    {
        Utils::updateIntFromJson(m_object, XEnum::toQString(key), field, m_changed);
    }
    template<typename K> void operator()(K key, bool &field)
    {
        Utils::updateBoolFromJson(m_object, XEnum::toQString(key), field, m_changed);
    }
    template<typename K> void operator()(K key, double &field)
    {
        Utils::updateDoubleFromJson(m_object, XEnum::toQString(key), field, m_changed);
    }
    template<typename K> void operator()(K key, QString &field)
    {
        Utils::updateStringFromJson(m_object, XEnum::toQString(key), field, m_changed);
    }
    template<typename K> void operator()(K key, quint32 &field)
    {
        Utils::updateUIntFromJson(m_object, XEnum::toQString(key), field, m_changed);
    }

private:
    const QJsonObject &m_object;
    bool &m_changed;
};

// The value of key in holder as an object; a missing key or a non-object gives an empty object.
inline QJsonObject subObject(const QJsonObject &holder, const QString &key)
{
    return holder.value(key).toObject();
}

template<typename E> QString keyName(E key)
{
    return XEnum::toQString(key);
}

} // namespace ConfigFields
