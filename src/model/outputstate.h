// An output state of an element's output configuration, its JSON form and its display text.
#pragma once

#include "model/toolprotocol.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// One post entry of an output state.
struct OutputStatePost
{
    QStringList toolsList; // tool names, each a key of OutputStateData::toolAttrs
    int pstType = 0;
    double range0 = 0.0;
    double range1 = 0.0;
    int okng = 0;
    QVector<int> measureAttrs;

    bool operator==(const OutputStatePost &other) const;
    bool operator!=(const OutputStatePost &other) const { return !(*this == other); }
};

// One named output state: its tool conditions, optionally grouped into post entries.
struct OutputStateData
{
    QString stName;
    QString stateDefs;
    QMap<QString, ToolAttrData> toolAttrs; // keyed by ToolAttrData::toolName
    QString spe; // separator of the display text
    QVector<OutputStatePost> postList;
    bool pstEnable = false;
    bool outputEn = true;
    int combinType = 0;

    QJsonObject toProtocol() const;
    // Fills this (freshly constructed) record from a state object and returns a copy of it.
    OutputStateData fromProtocol(const QJsonObject &object);
    QString toString() const;

    bool operator==(const OutputStateData &other) const;
    bool operator!=(const OutputStateData &other) const { return !(*this == other); }
};
