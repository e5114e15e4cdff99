// The table of the discovered-device list.
#pragma once

#include <QTableWidget>

class EquipmentListWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit EquipmentListWidget(QWidget *parent = nullptr);

    // The scroll-bar style of tables on small screens.
    static QString smallScreenStyleSheet();

    // The width a column needs for its header and cells, whether it is shown or not.
    int naturalColumnWidth(int column) const;
};
