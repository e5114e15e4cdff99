// The device-group record of an element: group devices, further device lists and status tools.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// One device of the group.
struct GroupDevice
{
    bool isHost = false;
    QString devID;
    QVector<QPair<QString, QString>> devTools; // (tool name, tool uuid)

    bool operator==(const GroupDevice &other) const;
    bool operator!=(const GroupDevice &other) const { return !(*this == other); }
};

// A further device list under a type code.
struct GroupPostDevs
{
    int type = 0;
    QVector<GroupDevice> devs;

    QJsonObject toProtocol() const;
    GroupPostDevs fromProtocol(const QJsonObject &object);

    bool operator==(const GroupPostDevs &other) const;
    bool operator!=(const GroupPostDevs &other) const { return !(*this == other); }
};

// One tool item of a group status tool.
struct GroupToolItem
{
    QString name;
    bool left = false;
    QStringList algText;
    bool used = false;
    QString meaIndex;
    double range0 = 0.0;
    double range1 = 0.0;
    QVector<int> measureAttrs;
    bool useAttr = false;

    bool operator==(const GroupToolItem &other) const;
    bool operator!=(const GroupToolItem &other) const { return !(*this == other); }
};

// One status tool of the group.
struct StatusToolGroup
{
    QString name;
    QVector<GroupToolItem> groupTools;
    int combin = 0;

    QJsonObject toProtocol() const;
    StatusToolGroup fromProtocol(const QJsonObject &object);

    bool operator==(const StatusToolGroup &other) const;
    bool operator!=(const StatusToolGroup &other) const { return !(*this == other); }
};

// The device-group record that every element carries under "GroupInfo".
struct GroupInfoData
{
    QMap<QString, StatusToolGroup> statusToolMap; // keyed by StatusToolGroup::name
    bool valid = false;
    QString spe;
    QVector<GroupDevice> devs;
    QVector<GroupPostDevs> pstDevs;

    QJsonObject toProtocol() const;
    // Replaces this record's content with what the object holds and returns a copy.
    GroupInfoData fromProtocol(const QJsonObject &object);

    bool operator==(const GroupInfoData &other) const;
    bool operator!=(const GroupInfoData &other) const { return !(*this == other); }
};
