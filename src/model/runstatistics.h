// Run statistics the sensor pushes while a project runs: per project, template and tool.
#pragma once

#include <QJsonArray>
#include <QString>
#include <QVector>

// Counts travel as decimal text and hold any unsigned 64-bit value.
struct ScoreTimes
{
    int score = 0;
    quint64 times = 0;
};

struct ToolCost
{
    int totalCost = 0;
    int algorCost = 0;
    int algorAllCost = 0;
    int captureCost = 0;
    int baseImgCost = 0;
};

struct ToolRes
{
    QString uuid;
    ToolCost cost;
    quint64 ngCount = 0;
    quint64 totalCount = 0;
    bool ok = false;
    ScoreTimes currentScoreTimes;
    QVector<ScoreTimes> scoreTimesList;
};

struct MeaRes
{
    QString uuid;
    int measureType = 0;
    QString measureName;
    bool success = false;
};

struct TemplateRes
{
    QString uuid;
    bool ok = false;
    quint64 ngCount = 0;
    quint64 totalCount = 0;
    QVector<ToolRes> toolResList;
    QVector<MeaRes> measureResultList;
};

struct ProjectRes
{
    QString uuid;
    quint64 ngCount = 0;
    quint64 totalCount = 0;
    QVector<TemplateRes> templateResList;
};

// Replaces out with one record per element of the "StatisticsUpdate" array. Malformed parts
// give start values; never fails. Any thread.
void parseRunStatistics(QVector<ProjectRes> &out, const QJsonArray &statistics);
