// Which text columns of the discovered-device list give way when the window is too narrow.
#include "discovery/equipmentlistcolumns.h"

#include "discovery/equipmentlistwidget.h"
#include "discovery/formequipmentlist.h"

#include <QTimer>

EquipmentListColumns::EquipmentListColumns(EquipmentListWidget &table, const int &availableWidth)
    : m_table(table)
    , m_availableWidth(availableWidth)
{ }

QSet<int> EquipmentListColumns::thatDoNotFit() const
{
    // Text columns count with the width their header and cells need, not the width they have now:
    // a hidden column has width 0 and a stretched one only what is left, and fitting by either
    // flips columns on and off from one resize to the next.
    int sum = m_table.naturalColumnWidth(FormEquipmentlist::OperationsColumn)
        + m_table.columnWidth(FormEquipmentlist::ConnectColumn);
    for (int k = 0; k < FormEquipmentlist::ConnectColumn; ++k)
        sum += m_table.naturalColumnWidth(k);
    // The order in which text columns give way: the interface, the same for every sensor, first; the
    // serial number, which tells twin sensors apart, late; the name never.
    static constexpr int givingWay[] = { 5, 4, 1, 6, 7, FormEquipmentlist::StateColumn, 2 };
    QSet<int> hidden;
    for (const int column : givingWay) {
        if (sum < m_availableWidth)
            break;
        hidden.insert(column);
        sum -= m_table.naturalColumnWidth(column);
    }
    return hidden;
}

void EquipmentListColumns::hideLater(QObject *context)
{
    if (m_hidePending)
        return;
    m_hidePending = true;
    QTimer::singleShot(0, context, [this] {
        m_hidePending = false;
        for (const int column : thatDoNotFit())
            m_table.hideColumn(column);
    });
}
