// Reads the output configurations a project stores and a group host reports for its members.
#include "outputmodel/storedconfigs.h"

#include "outputmodel/repair.h"

#include "core/logger.h"

#include <QJsonArray>
#include <QJsonValue>

#include <exception>

namespace dravel::om {

FormatViewData readStoredFormatViewData(const std::string &text)
{
    if (text.empty())
        return FormatViewData();
    try {
        FormatViewData data = formatViewDataFromText(text);
        repairFormatViewData(data);
        return data;
    } catch (const std::exception &error) {
        QLOG_DEBUG() << "stored output configuration unreadable:" << error.what();
        return FormatViewData();
    }
}

std::unordered_map<std::string, FormatViewData> readGroupFormatViews(const QJsonObject &replyContent)
{
    std::unordered_map<std::string, FormatViewData> views;
    const QJsonArray list = replyContent.value("Content").toObject().value("OutputString").toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject entry = value.toObject();
        const std::string ip = entry.value("ip").toString().toStdString();
        const std::string text = entry.value("string").toString().toStdString();
        QLOG_DEBUG() << "IP: " << QString::fromStdString(ip);
        QLOG_DEBUG() << "stdViewDataStr: " << QString::fromStdString(text);
        if (text.empty())
            continue;
        try {
            views[ip] = formatViewDataFromText(text);
        } catch (const std::exception &) {
            continue;
        }
    }
    return views;
}

} // namespace dravel::om
