// Which text columns of the discovered-device list give way when the window is too narrow for all.
#pragma once

#include <QSet>

class EquipmentListWidget;
class QObject;

class EquipmentListColumns
{
public:
    static constexpr int SideMargin = 44; // the list's margins, taken from the window width
    static constexpr int WideScreenWidth = 1920; // narrower screens get the narrow-screen set-up

    // `availableWidth` is the width the table may take, owned by the list.
    EquipmentListColumns(EquipmentListWidget &table, const int &availableWidth);

    // The text columns that do not fit into the available width.
    QSet<int> thatDoNotFit() const;
    // Hides them once the current event-loop turn is over: once for a burst of new rows.
    void hideLater(QObject *context);

private:
    EquipmentListWidget &m_table;
    const int &m_availableWidth;
    bool m_hidePending = false;
};
