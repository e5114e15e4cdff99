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
};
