// Fuzz target: what the home page reads of sensor messages: parsed results (tool cards), pushed statistics
// and the refusal test of replies. The input is one JSON object: its "Content" goes to the page as a parsed
// result, its "StatisticsUpdate" array as a statistics push, and the whole object to the refusal test.
#include "core/jsonparse.h"
#include "home/mainpage.h"
#include "model/configdata.h"
#include "workspace/replycheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {

// One tool of each kind the page treats apart: a character reader, a code reader and a counter.
QJsonObject project()
{
    QJsonArray tools;
    const char *const uuids[] = { "t-char", "t-code", "t-count" };
    const int types[] = { 25, 26, 20 };
    for (int i = 0; i < 3; ++i)
        tools.append(QJsonObject { { "Uuid", uuids[i] }, { "Name", uuids[i] }, { "Type", types[i] }, { "Level", 0 } });
    const QJsonObject element { { "ToolDataList", tools } };
    const QJsonObject templ { { "Uuid", "tpl" }, { "Name", "T" }, { "ElementList", QJsonArray { element } } };
    return QJsonObject {
        { "Uuid", "prj" }, { "Name", "P" }, { "CurrentTemplateId", "tpl" }, { "TemplateList", QJsonArray { templ } }
    };
}

MainPage *page()
{
    static MainPage *mainPage = [] {
        auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        ProjectConfig parsed;
        config->parseProjectConfig(project(), parsed);
        config->setCurrentProjectConfig(parsed);
        return new MainPage(config, nullptr, nullptr);
    }();
    return mainPage;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document
        = core::parseJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    if (!document.isObject())
        return 0;
    const QJsonObject message = document.object();
    sensorRefusalText(message);
    page()->slotGetParsedData(QImage(), QByteArray(), message.value("Content").toObject(), QJsonArray(), true);
    QVector<ProjectRes> statistics;
    parseRunStatistics(statistics, message.value("StatisticsUpdate").toArray());
    page()->updateStatistics(statistics);
    return 0;
}
