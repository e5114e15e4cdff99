// The catalogue of tool types: display name, icon, picture, description and group of each.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// How one tool type is presented. Paths are Qt resource paths; category is the add-tool
// dialog's group (0 presence, 1 detection, 2 counting, 3 recognition, 4 geometry, 5 correction).
struct ToolResourceInfo
{
    QString name;
    QString icon;
    QString picture;
    QString description;
    int category = 0;
};

// Process-wide, created on first use and never changed afterwards; the names and descriptions
// are translated when it is built. The first call is safe from any thread.
class ToolResourceManager : public QObject
{
    Q_OBJECT
public:
    static ToolResourceManager *instance();
    // A copy; the subscript of a type without an entry adds an empty entry to the copy only.
    QMap<int, ToolResourceInfo> getToolResourceMap() const { return m_resources; }

private:
    ToolResourceManager();

    QMap<int, ToolResourceInfo> m_resources;
};
