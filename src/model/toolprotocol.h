// Tool conditions of an output state and the protocol object that converts them.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

// One tool condition of an output state.
struct ToolAttrData
{
    QString toolName;
    QString toolUuid;
    int type = 0; // an XEnum::ToolType value
    int exceptStatus = 0;
    double range0 = 0.0;
    double range1 = 0.0;
    int mode = 0;
    bool useAttr = false;
    QStringList attrItems; // display texts only; never part of the JSON
    bool enable = false;

    bool operator==(const ToolAttrData &other) const;
    bool operator!=(const ToolAttrData &other) const { return !(*this == other); }
};

// Converts tool conditions to and from their lower-case JSON form.
// The one instance is a static object that toolProtocolMap points to for the whole run.
class BaseToolProtocol
{
public:
    virtual QJsonObject toProtocol(ToolAttrData data);
    // The entry the output state writer calls.
    virtual QJsonObject toJson(ToolAttrData data);
    virtual ToolAttrData fromProtocol(const QJsonObject &object);

protected:
    BaseToolProtocol() = default;
    ~BaseToolProtocol() = default;
};

// Tool type (an XEnum::ToolType value) -> the protocol object, for every type an output state can hold a
// condition on. Complete before main
// runs and read-only afterwards, so any thread may read it without a lock.
extern const QMap<int, BaseToolProtocol *> toolProtocolMap;
