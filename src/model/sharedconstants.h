// Constants and process-wide tables shared by several modules, built at start-up.
#pragma once

#include <QHash>
#include <QMap>
#include <QString>

// The application's scroll bars (10 px, a dark handle turning #2C89FF, no arrows) set again on the lists and
// tables that pages give a style sheet of their own on small screens, so that those look as on large ones.
inline const QString ScrollBarStyleSheet
    = QStringLiteral("QScrollBar:vertical{width:10px;background:transparent;}"
                     "QScrollBar:horizontal{height:10px;background:transparent;}"
                     "QScrollBar::handle:vertical,QScrollBar::handle:horizontal{background:#2A3B50;border-radius:5px;"
                     "min-height:30px;min-width:30px;}"
                     "QScrollBar::handle:hover,QScrollBar::handle:pressed{background:#2C89FF;}"
                     "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;}"
                     "QScrollBar::add-page,QScrollBar::sub-page{background:transparent;}");

// Time stamp of each log line.
inline const QString LogTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz");

// Firmware upgrade package types by number; another number gives an empty text.
inline const QMap<int, QString> UpgradePackageTypeNames = {
    { 0, QStringLiteral("T0") }, { 1, QStringLiteral("T1") }, { 2, QStringLiteral("T2") },
    { 3, QStringLiteral("T3") }, { 4, QStringLiteral("T4") },
};
inline const QMap<int, QString> &UpgradeTypeNames = UpgradePackageTypeNames;

// Edge index -> data-source flag of the output configuration's state view; empty at
// start, filled by the output controller. Runs in the GUI thread only.
QHash<int, bool> &outputEdgeIndexTable();
