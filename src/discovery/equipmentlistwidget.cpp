// The table of the discovered-device list.
#include "discovery/equipmentlistwidget.h"

#include "model/commondata.h"

#include <QHeaderView>

EquipmentListWidget::EquipmentListWidget(QWidget *parent)
    : QTableWidget(parent)
{
    if (CommonData::instance().isSmallScreen())
        setStyleSheet(smallScreenStyleSheet());
}

QString EquipmentListWidget::smallScreenStyleSheet()
{
    return QStringLiteral(
        "QScrollBar:vertical{width:20px;background-color:#060D15;}QScrollBar:horizontal{height:20px;background-color:"
        "#060D15;}QScrollBar::handle:vertical{width:20px;min-height:30px;background:#FFFFFF;border-radius:3px;}"
        "QScrollBar::handle:horizontal{width:20px;background:#FFFFFF;border-radius:3px;}QScrollBar::handle:vertical:"
        "hover,QScrollBar::handle:vertical:pressed,QScrollBar::handle:horizontal:hover,QScrollBar::handle:"
        "horizontal:pressed{background:#2C89FF;}QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal,"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background-color:#060D15;}");
}

int EquipmentListWidget::naturalColumnWidth(int column) const
{
    return qMax(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
}
