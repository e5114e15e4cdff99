// Constants and process-wide tables shared by several modules, built at start-up.
#pragma once

#include <QHash>
#include <QMap>
#include <QString>

// Scroll bars 20 px thick on #060D15, white handle turning #2C89FF; pages set it on
// their lists and tables only on small screens.
inline const QString ScrollBarStyleSheet
    = QStringLiteral("QScrollBar:vertical{width:20px;background-color:#060D15;}"
                     "QScrollBar:horizontal{height:20px;background-color:#060D15;}"
                     "QScrollBar::handle:vertical{width:20px;min-height:30px;background:#FFFFFF;border-radius:3px;}"
                     "QScrollBar::handle:horizontal{width:20px;background:#FFFFFF;border-radius:3px;}"
                     "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed,"
                     "QScrollBar::handle:horizontal:hover,QScrollBar::handle:horizontal:pressed{background:#2C89FF;}"
                     "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal,"
                     "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background-color:#060D15;}");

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
