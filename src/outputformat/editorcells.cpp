// Cells, style hooks and menu pop-ups shared by the custom logic, number sorting and image naming editors.
#include "outputformat/editorcells.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

namespace dravel::om {

QString editIconPath()
{
    return QStringLiteral(":/image/resources/image/icon_edit_default.png");
}

QString deleteIconPath()
{
    return QStringLiteral(":/image/resources/image/SettingPages/icon_delete_default.png");
}

QWidget *makeCellSwitch(bool checked, QRadioButton **radio)
{
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    auto *button = new QRadioButton(container);
    button->setAutoExclusive(false);
    button->setChecked(checked);
    layout->addWidget(button);
    layout->setAlignment(button, Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    if (radio)
        *radio = button;
    return container;
}

void setStyleHook(QWidget *widget, const char *type)
{
    widget->setProperty("type", QString::fromLatin1(type));
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void popUpUnder(QPushButton *button, QMenu *menu)
{
    if (!button || !menu)
        return;
    const QPoint position = button->mapToGlobal(QPoint(0, button->height()));
    if (position.isNull())
        return;
    menu->exec(position);
}

void clearMenu(QMenu *menu)
{
    qDeleteAll(menu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
    menu->clear();
}

QString literalMenuTitle(const QString &text)
{
    QString title = text;
    return title.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void fitColumnsToContents(QTableWidget *table)
{
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The tables' own sheets take every padding off; a caption keeps a little room on each side.
    header->setStyleSheet(QStringLiteral("QHeaderView::section{padding-left:4px;padding-right:4px;}"));
    table->setTextElideMode(Qt::ElideNone);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A table that sizes itself to its contents keeps that for its height: its width is the page's.
    QSizePolicy policy = table->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    table->setSizePolicy(policy);
}

void fitColumnsWrappingOne(QTableWidget *table, int wrapped, int minimumRowHeight)
{
    fitColumnsWrapping(table, { wrapped }, minimumRowHeight);
}

void fitColumnsWrapping(QTableWidget *table, const QList<int> &wrapped, int minimumRowHeight)
{
    fitColumnsToContents(table);
    for (const int column : wrapped)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    table->setWordWrap(true);
    QHeaderView *rows = table->verticalHeader();
    rows->setMinimumSectionSize(minimumRowHeight);
    rows->setSectionResizeMode(QHeaderView::ResizeToContents);
}

} // namespace dravel::om
