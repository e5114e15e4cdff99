// The accessible interface of the program's combo boxes, named by their caption as every other field.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

// On Linux Qt names a combo box by its current choice, whatever name it was given, and leaves its caption to a label
// that names it as its buddy, which the program's forms do not set: a screen reader says "RS232, combo box" and never
// which setting that is. This interface says the name the combo box was given (its caption, see controllook), else its
// choice as Qt does; its value, children (the list and, when editable, the text field), states and actions are those
// of Qt's combo boxes.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QComboBox *combo);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // The factory controllook::install adds: every combo box gets this interface.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

private:
    QComboBox *combo() const;
    // The combo box's children, as Qt gives them: its list, then its text field when editable.
    QList<QObject *> parts() const;
};
