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

// Process-wide, created on first use and never changed afterwards; the names and descriptions are translated
// into the language of the moment whenever the catalogue is read. The first call is safe from any thread.
class ToolResourceManager : public QObject
{
    Q_OBJECT
public:
    static ToolResourceManager *instance();
    // A copy in the current language; the subscript of a type without an entry adds an empty entry to the copy
    // only.
    QMap<int, ToolResourceInfo> getToolResourceMap() const;

private:
    ToolResourceManager();

    // Names and descriptions in their source words.
    QMap<int, ToolResourceInfo> m_resources;
};
