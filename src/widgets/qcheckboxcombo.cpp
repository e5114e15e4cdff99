// Multi-select combo box: the popup toggles check marks, the closed box shows how many are chosen.
#include "widgets/qcheckboxcombo.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

QCheckboxCombo::QCheckboxCombo(QWidget *parent)
    : QComboBox(parent)
{
    // The plain item delegate draws the check-state role as a check box in the popup.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->viewport()->installEventFilter(this);
}

void QCheckboxCombo::setCheckedItems(const QStringList &items)
{
    m_checkedItems = items;
    // Marking first: a changed mark on the current item rewrites an editable box's text.
    markItems();
    showCount(items.size());
}

void QCheckboxCombo::showPopup()
{
    Q_EMIT beforeOpen();
    markItems();
    QComboBox::showPopup();
}

void QCheckboxCombo::hidePopup()
{
    m_checkedItems.clear();
    for (int row = 0; row < count(); ++row) {
        if (itemData(row, Qt::CheckStateRole).toBool())
            m_checkedItems.append(itemText(row));
    }
    showCount(m_checkedItems.size());
    QComboBox::hidePopup();
}

bool QCheckboxCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = view()->indexAt(mouse->pos());
        if (index.isValid()) {
            const bool checked = index.data(Qt::CheckStateRole).toBool();
            view()->model()->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void QCheckboxCombo::showCount(int count)
{
    setCurrentText(tr("属性输出 ") + QString::number(count));
}

void QCheckboxCombo::markItems()
{
    for (int row = 0; row < count(); ++row)
        setItemData(row, m_checkedItems.contains(itemText(row)) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}
