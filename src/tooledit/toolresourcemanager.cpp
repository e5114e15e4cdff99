// The catalogue of tool types: display name, icon, picture, description and group of each.
#include "tooledit/toolresourcemanager.h"

#include "tooledit/tooleditresources.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

// A constant table gives tool type numbers a translatable name and a group, and the constructor
// turns its rows into the map that getToolResourceMap copies out. The first call of instance()
// builds the one manager under a lock, and later calls return the same pointer. No method changes
// the map after construction, so a tool type enters the catalogue through a row here.
struct Entry
{
    int type;
    const char *name;
    int group;
};

// Groups: 0 presence, 1 measurement, 2 counting, 3 identification, 4 finding, 5 correction.
const Entry entries[] = {
    { 3, QT_TRANSLATE_NOOP("ToolResourceManager", "图案有无"), 0 },
    { 19, QT_TRANSLATE_NOOP("ToolResourceManager", "斑点有无"), 0 },
    { 18, QT_TRANSLATE_NOOP("ToolResourceManager", "边缘有无"), 0 },
    { 24, QT_TRANSLATE_NOOP("ToolResourceManager", "圆有无"), 0 },
    { 4, QT_TRANSLATE_NOOP("ToolResourceManager", "图案计数"), 2 },
    { 20, QT_TRANSLATE_NOOP("ToolResourceManager", "斑点计数"), 2 },
    { 23, QT_TRANSLATE_NOOP("ToolResourceManager", "边缘计数"), 2 },
    { 22, QT_TRANSLATE_NOOP("ToolResourceManager", "宽度检测"), 1 },
    { 9, QT_TRANSLATE_NOOP("ToolResourceManager", "斑点检测"), 1 },
    { 21, QT_TRANSLATE_NOOP("ToolResourceManager", "灰度面积"), 1 },
    { 29, QT_TRANSLATE_NOOP("ToolResourceManager", "颜色面积"), 1 },
    { 2, QT_TRANSLATE_NOOP("ToolResourceManager", "图案检测"), 1 },
    { 26, QT_TRANSLATE_NOOP("ToolResourceManager", "读码"), 3 },
    { 25, QT_TRANSLATE_NOOP("ToolResourceManager", "字符识别"), 3 },
    { 31, QT_TRANSLATE_NOOP("ToolResourceManager", "异常识别"), 3 },
    { 30, QT_TRANSLATE_NOOP("ToolResourceManager", "颜色识别"), 3 },
    { 7, QT_TRANSLATE_NOOP("ToolResourceManager", "圆查找"), 4 },
    { 8, QT_TRANSLATE_NOOP("ToolResourceManager", "直线查找"), 4 },
    { 14, QT_TRANSLATE_NOOP("ToolResourceManager", "圆修正"), 5 },
    { 15, QT_TRANSLATE_NOOP("ToolResourceManager", "直线修正"), 5 },
    { 1, QT_TRANSLATE_NOOP("ToolResourceManager", "位置修正"), 5 },
};

} // namespace

ToolResourceManager *ToolResourceManager::instance()
{
    static QMutex mutex;
    static ToolResourceManager *manager = nullptr;
    QMutexLocker lock(&mutex);
    // Tested with the lock held, so two threads making the first call cannot both create a
    // manager.
    if (!manager)
        manager = new ToolResourceManager();
    return manager;
}

ToolResourceManager::ToolResourceManager()
{
    initToolEditResources();
    for (const Entry &entry : entries) {
        ToolResource resource;
        // Translated once, at construction: the names stay in the language installed at the first
        // instance() call. The context must match the one in the table's QT_TRANSLATE_NOOP, or the
        // lookup falls back to the source text.
        resource.name = QCoreApplication::translate("ToolResourceManager", entry.name);
        // Tools of one group share an icon: type 22 is in group 1 and gets group1.svg.
        resource.iconPath = QStringLiteral(":/tooledit/icons/group%1.svg").arg(entry.group);
        resource.picturePath = QStringLiteral(":/tooledit/pictures/group%1.svg").arg(entry.group);
        resource.group = entry.group;
        // Keyed by type, so a second row with the same type would replace the first.
        m_resources.insert(entry.type, resource);
    }
}
