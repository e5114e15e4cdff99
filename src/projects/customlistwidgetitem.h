// List item of the project list: carries a row's serial number and time and decides the row order.
#pragma once

#include <QListWidgetItem>

class CustomListWidgetItem : public QListWidgetItem
{
public:
    static constexpr int SerialRole = Qt::UserRole; // the project's SerialNumber
    static constexpr int TimeRole = Qt::UserRole + 1; // its Time, seconds since 1970; 0 for none

    explicit CustomListWidgetItem(const QString &text);

    // The list must be given the very order that is stored here: rows without a time are placed
    // differently by direction.
    void setSortRule(int role, int order);
    int sortRole() const { return m_sortRole; }
    int sortOrder() const { return m_sortOrder; }

    bool operator<(const QListWidgetItem &other) const override;

private:
    int m_sortRole = SerialRole;
    int m_sortOrder = Qt::AscendingOrder;
};
