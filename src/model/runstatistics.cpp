// Reader of the run statistics array.
#include "model/runstatistics.h"

#include "core/utils_json.h"
#include "model/xenum.h"

#include <QJsonObject>

namespace {

using Key = XEnum::StatisticsKey;

// Takes the enumerator as k because the function itself is named key; the readers below use it for
// each lookup.
QString key(Key k)
{
    return XEnum::toQString(k);
}

// Each reader fills a fresh record; the changed flag of the update helpers is not needed here.
void readText(const QJsonObject &o, Key k, QString &field)
{
    bool changed = false;
    Utils::updateStringFromJson(o, key(k), field, changed);
}

void readInt(const QJsonObject &o, Key k, int &field)
{
    bool changed = false;
    Utils::updateIntFromJson(o, key(k), field, changed);
}

void readBool(const QJsonObject &o, Key k, bool &field)
{
    bool changed = false;
    Utils::updateBoolFromJson(o, key(k), field, changed);
}

// For counts that travel as decimal text. A JSON number read as a double is exact only up to 2^53,
// so a count such as 9007199254740993 would be rounded; text keeps it whole.
void readCount(const QJsonObject &o, Key k, quint64 &field)
{
    bool changed = false;
    Utils::updateInt64FromJson(o, key(k), field, changed);
}

// A missing key or a value that is not an array gives an empty array, so the loops over it simply
// do not run.
QJsonArray arrayOf(const QJsonObject &o, Key k)
{
    return o.value(key(k)).toArray();
}

// Serves both the single current pair and the entries of the list in parseToolRes. An empty object
// gives score 0 and times 0.
ScoreTimes parseScoreTimes(const QJsonObject &o)
{
    ScoreTimes st;
    readInt(o, Key::Score, st.score);
    readCount(o, Key::Times, st.times);
    return st;
}

ToolRes parseToolRes(const QJsonObject &o)
{
    ToolRes tool;
    readText(o, Key::Uuid, tool.uuid);
    readCount(o, Key::NgCount, tool.ngCount);
    readCount(o, Key::TotalCount, tool.totalCount);
    readBool(o, Key::OK, tool.ok);
    // The costs sit one level deeper, in their own object. Without it, cost is an empty object and
    // the five values stay 0.
    const QJsonObject cost = o.value(key(Key::Cost)).toObject();
    readInt(cost, Key::TotalCost, tool.cost.totalCost);
    readInt(cost, Key::AlgorCost, tool.cost.algorCost);
    readInt(cost, Key::AlgorAllCost, tool.cost.algorAllCost);
    readInt(cost, Key::BaseImgCost, tool.cost.baseImgCost);
    readInt(cost, Key::CaptureCost, tool.cost.captureCost);
    tool.currentScoreTimes = parseScoreTimes(o.value(key(Key::CurrentScoreTimes)).toObject());
    for (const QJsonValue &v : arrayOf(o, Key::ScoreTimesList))
        tool.scoreTimesList.append(parseScoreTimes(v.toObject()));
    return tool;
}

MeaRes parseMeaRes(const QJsonObject &o)
{
    MeaRes mea;
    readText(o, Key::Uuid, mea.uuid);
    readInt(o, Key::MeasureType, mea.measureType);
    readText(o, Key::MeasureName, mea.measureName);
    readBool(o, Key::Success, mea.success);
    return mea;
}

// Middle level of the walk: parseRunStatistics calls it for each template, and it calls
// parseToolRes and parseMeaRes for the two lists below.
TemplateRes parseTemplateRes(const QJsonObject &o)
{
    TemplateRes tpl;
    readText(o, Key::Uuid, tpl.uuid);
    readBool(o, Key::OK, tpl.ok);
    readCount(o, Key::NgCount, tpl.ngCount);
    readCount(o, Key::TotalCount, tpl.totalCount);
    for (const QJsonValue &v : arrayOf(o, Key::ToolResList))
        tpl.toolResList.append(parseToolRes(v.toObject()));
    for (const QJsonValue &v : arrayOf(o, Key::MeaResList))
        tpl.measureResultList.append(parseMeaRes(v.toObject()));
    return tpl;
}

} // namespace

void parseRunStatistics(QVector<ProjectRes> &out, const QJsonArray &statistics)
{
    // Drops the records of the previous call, so repeated pushes into the same vector do not pile
    // up.
    out.clear();
    out.reserve(statistics.size());
    for (const QJsonValue &element : statistics) {
        // An element that is not an object still yields a default project, so out[i] belongs to
        // statistics[i] and both have the same size.
        const QJsonObject o = element.toObject();
        ProjectRes project;
        readText(o, Key::Uuid, project.uuid);
        readCount(o, Key::NgCount, project.ngCount);
        readCount(o, Key::TotalCount, project.totalCount);
        for (const QJsonValue &v : arrayOf(o, Key::TemplateResList))
            project.templateResList.append(parseTemplateRes(v.toObject()));
        out.append(project);
    }
}
