// The registry of tool output operations.
#include "outputmodel/algop.h"

#include "core/logger.h"
#include "model/tooltyperecord.h"

#include <QDebug>
#include <QString>

#include <unordered_map>
#include <utility>

// Builds, on the first lookup, one shared operation for each tool type record that has an output
// source name, and answers later lookups from that unchanging map. An unregistered name logs the
// registered ones and yields an empty pointer.
ToolAlgOp::ToolAlgOp(std::string typeName, std::string displayName)
    : m_typeName(std::move(typeName))
    , m_displayName(std::move(displayName))
{ }

std::shared_ptr<BaseAlgOp> getAlgOp(const std::string &typeName)
{
    static const std::unordered_map<std::string, std::shared_ptr<BaseAlgOp>> g_algPtrMap = [] {
        std::unordered_map<std::string, std::shared_ptr<BaseAlgOp>> map;
        for (const ToolTypes::ToolTypeRecord &record : ToolTypes::allRecords()) {
            if (!record.outputSourceName)
                continue;
            std::string name = XEnum::toQString(record.type).toStdString();
            // The operation copies name before the next line moves it into the map's key; the
            // other way round it would be built from a moved-from string.
            auto op = std::make_shared<ToolAlgOp>(name, record.outputSourceName);
            map.emplace(std::move(name), std::move(op));
        }
        return map;
    }();
    const auto it = g_algPtrMap.find(typeName);
    if (it != g_algPtrMap.end())
        return it->second;
    QLOG_DEBUG() << "current type id is : " << QString::fromStdString(typeName) << " : g_algPtrMap :";
    for (const auto &entry : g_algPtrMap)
        qDebug().noquote() << QString::fromStdString(entry.first) + " ";
    return nullptr;
}
