// The accessible interface of the program's radio buttons and checkable buttons: each is said to be what it does.
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// Qt says a radio button is a radio button and a checkable push button in a button group a check box, whatever they
// do. Here a radio button standing alone is drawn as an on/off switch and a push button of an exclusive group is one
// of several choices (the tabs of a dialog, "OK" and "NG"), so a screen reader is told so: a choice is a radio button,
// a switch or toggle a check box, a fold bar a button that expands its section, any other a push button, decided each
// time it is asked (a form may make a button checkable, or group it, after it is first asked for). Name, states and
// actions are those of Qt's buttons.
class ButtonAccessible : public QAccessibleWidget
{
public:
    // A button with this dynamic property true is checkable only to mark something else (the pager's arrow that
    // leads somewhere): a plain button with no on or off.
    static constexpr const char *CheckableAsMark = "checkableAsMark";

    explicit ButtonAccessible(QAbstractButton *button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // The factory controllook::install adds: push, tool and radio buttons get this interface, check boxes keep Qt's.
    // Qt asks it with each class name of an object, the most derived first.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

private:
    QAbstractButton *button() const;
    // Whether the button says on or off: it is checkable for that, not to mark something else or to fold.
    bool togglesState() const;
};
