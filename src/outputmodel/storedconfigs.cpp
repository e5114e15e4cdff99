// Reads the output configurations a project stores and a group host reports for its members.
#include "outputmodel/storedconfigs.h"

#include "outputmodel/repair.h"

#include "core/logger.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cstring>
#include <exception>

namespace dravel::om {
namespace {

// The start of a reader's error text: a parser's may quote a whole string of the document.
QString reasonOf(const std::exception &error)
{
    const char *what = error.what();
    return QString::fromUtf8(what, int(std::min(std::strlen(what), ErrorPreviewLength)));
}

} // namespace

FormatViewData readStoredFormatViewData(const std::string &text)
{
    if (text.empty())
        return FormatViewData();
    try {
        FormatViewData data = formatViewDataFromText(text);
        repairFormatViewData(data);
        return data;
    } catch (const std::exception &error) {
        QLOG_WARN() << "stored output configuration unreadable, the default is used:" << reasonOf(error);
        return FormatViewData();
    }
}

QString storedFormatViewDataRefusal(const std::string &text)
{
    if (text.empty())
        return QString();
    try {
        formatViewDataFromText(text);
    } catch (const ListTooLongError &error) {
        return reasonOf(error);
    } catch (const std::exception &) {
        // A damaged text is no record to keep: the output step replaces it.
    }
    return QString();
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
        } catch (const std::exception &error) {
            QLOG_WARN() << "output configuration of group member" << QString::fromStdString(ip).left(64)
                        << "unreadable:" << reasonOf(error);
        }
    }
    return views;
}

} // namespace dravel::om
