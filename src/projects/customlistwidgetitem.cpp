// List item of the project list: carries a row's serial number and time and decides the row order.
#include "projects/customlistwidgetitem.h"

CustomListWidgetItem::CustomListWidgetItem(const QString &text)
    : QListWidgetItem(text)
{ }

void CustomListWidgetItem::setSortRule(int role, int order)
{
    m_sortRole = role;
    m_sortOrder = order;
}

bool CustomListWidgetItem::operator<(const QListWidgetItem &other) const
{
    const int serialA = data(SerialRole).toInt();
    const int serialB = other.data(SerialRole).toInt();
    if (m_sortRole == SerialRole)
        return serialA < serialB;

    const quint32 timeA = quint32(data(TimeRole).toInt());
    const quint32 timeB = quint32(other.data(TimeRole).toInt());
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // Rows without a time go last in both directions, in ascending serial order among themselves:
    // the list compares the other item against this one when it sorts in descending order.
    if (timeA == 0 && timeB == 0)
        return ascending ? serialA < serialB : serialA > serialB;
    if (timeA == 0)
        return !ascending;
    if (timeB == 0)
        return ascending;
    return timeA < timeB;
}
