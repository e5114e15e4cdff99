// The catalogue of tool types: display name, icon, picture, description and group of each.
#include "toolcards/toolresourcemanager.h"

#include "model/tooltyperecord.h"

#include <QCoreApplication>

// Builds a catalogue from the tool type records when the single instance is created, after
// registering its resource, and keeps the texts in their source words. Reading it returns a copy
// translated at that moment, so the stored map stays the same.
static void registerCatalogueResources()
{
    Q_INIT_RESOURCE(catalogue);
}

ToolResourceManager *ToolResourceManager::instance()
{
    // Initialised once, thread-safely, on the first call; never deleted.
    static ToolResourceManager *const manager = new ToolResourceManager();
    return manager;
}

ToolResourceManager::ToolResourceManager()
{
    registerCatalogueResources();
    const QString folder = QStringLiteral(":/image/resources/image/SettingPages/");
    for (const ToolTypes::ToolTypeRecord &record : ToolTypes::allRecords()) {
        const ToolTypes::ToolCard &card = record.card;
        // A type whose card has no name gets no entry in the catalogue.
        if (!card.name)
            continue;
        ToolResourceInfo info;
        info.name = QString::fromUtf8(card.name);
        info.icon = folder + QLatin1String(card.icon);
        info.picture = folder + QLatin1String(card.picture);
        if (card.description)
            info.description = QString::fromUtf8(card.description);
        info.category = card.category;
        m_resources.insert(int(record.type), info);
    }
}

QMap<int, ToolResourceInfo> ToolResourceManager::getToolResourceMap() const
{
    // Translating the copy keeps the source words as lookup keys; translated in place, a later
    // change of language would find nothing to look up.
    QMap<int, ToolResourceInfo> shown = m_resources;
    for (ToolResourceInfo &info : shown) {
        // A text without a translation comes back as its source words.
        info.name = QCoreApplication::translate("ToolResourceManager", info.name.toUtf8().constData());
        if (!info.description.isEmpty())
            info.description
                = QCoreApplication::translate("ToolResourceManager", info.description.toUtf8().constData());
    }
    return shown;
}
