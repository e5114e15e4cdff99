// The catalogue of tool types: display name, icon, picture, description and group of each.
#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

struct ToolResource
{
    QString name;
    QString iconPath;
    QString picturePath;
    QString description;
    int group = 0;
};

// Process-wide, created on first use under a mutex; read-only afterwards, so any thread may read it.
class ToolResourceManager
{
public:
    static ToolResourceManager *instance();
    // A copy; a tool type missing from it has no entry.
    QMap<int, ToolResource> getToolResourceMap() const { return m_resources; }

private:
    ToolResourceManager();

    QMap<int, ToolResource> m_resources;
};
