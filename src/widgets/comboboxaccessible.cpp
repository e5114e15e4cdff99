// The accessible interface of the program's combo boxes, named by their caption as every other field.
#include "widgets/comboboxaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

// Answers a screen reader's questions about one combo box by asking the live widget each time, so
// no state is cached here. The methods that use combo() allow for it being null. childCount, child
// and indexOfChild share the list that parts() builds, which keeps their indexes in agreement.
// Other texts and actions are left to QAccessibleWidget.
ComboBoxAccessible::ComboBoxAccessible(QComboBox *combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{ }

QComboBox *ComboBoxAccessible::combo() const
{
    return qobject_cast<QComboBox *>(object());
}

QList<QObject *> ComboBoxAccessible::parts() const
{
    QList<QObject *> found;
    if (const QComboBox *box = combo()) {
        // The order sets the child indexes: an editable box has its list at 0 and its text field
        // at 1.
        if (box->view())
            found.append(box->view());
        if (box->isEditable() && box->lineEdit())
            found.append(box->lineEdit());
    }
    return found;
}

QAccessible::Role ComboBoxAccessible::role() const
{
    return QAccessible::ComboBox;
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (const QComboBox *box = combo()) {
        const bool open = box->view() && box->view()->isVisible();
        state.expandable = true;
        state.expanded = open;
        state.collapsed = !open;
        state.hasPopup = true;
        state.editable = box->isEditable();
    }
    return state;
}

QString ComboBoxAccessible::text(QAccessible::Text type) const
{
    const QComboBox *box = combo();
    if (!box)
        return QString();
    // A box named "Port" that shows "RS232" answers Port for Name and RS232 for Value; unnamed, it
    // answers RS232 for both.
    if (type == QAccessible::Value || (type == QAccessible::Name && box->accessibleName().isEmpty()))
        return box->isEditable() && box->lineEdit() ? box->lineEdit()->text() : box->currentText();
    return QAccessibleWidget::text(type);
}

int ComboBoxAccessible::childCount() const
{
    return parts().size();
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    const QList<QObject *> children = parts();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compared by object, so any interface to the same widget finds its index; a null or foreign
    // one gives -1.
    return child ? parts().indexOf(child->object()) : -1;
}

QAccessibleInterface *ComboBoxAccessible::childAt(int x, int y) const
{
    const QComboBox *box = combo();
    QLineEdit *edit = box && box->isEditable() ? box->lineEdit() : nullptr;
    // The point is in screen coordinates, so the field's corner is mapped to global first.
    if (edit && edit->isVisible() && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
        return QAccessible::queryAccessibleInterface(edit);
    return nullptr;
}

QStringList ComboBoxAccessible::actionNames() const
{
    const QComboBox *box = combo();
    QStringList names;
    if (box && box->isEnabled())
        names << showMenuAction() << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    QComboBox *box = combo();
    if (box && box->isEnabled() && (actionName == showMenuAction() || actionName == pressAction())) {
        // Either action toggles: it closes a list that is open and opens one that is not.
        if (box->view() && box->view()->isVisible())
            box->hidePopup();
        else
            box->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString &actionName) const
{
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QAccessibleInterface *ComboBoxAccessible::factory(const QString &className, QObject *object)
{
    Q_UNUSED(className)
    auto *box = qobject_cast<QComboBox *>(object);
    // Null lets Qt try the next factory for objects that are not combo boxes.
    return box ? new ComboBoxAccessible(box) : nullptr;
}
