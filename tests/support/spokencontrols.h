// Walks a window's accessible tree as a screen reader does and finds what it cannot say right: a control with no
// name, a name holding invisible marks, a control said to be another kind, a control the tree never reaches, a window
// named by a form's placeholder or its object name.
#pragma once

#include "widgets/doubleslider.h"
#include "widgets/singleslider.h"
#include "widgets/singlesliderex.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>

namespace kavrin::test {

namespace spoken {

// A mark the screen reader would read or stumble over and the eye never sees: format characters (word joiners,
// zero-width spaces, direction marks, soft hyphens) and control characters other than a line's end or a tab.
inline bool invisibleMark(QChar c)
{
    if (c == QLatin1Char('\n') || c == QLatin1Char('\t'))
        return false;
    return c.category() == QChar::Other_Format || c.category() == QChar::Other_Control;
}

inline QString codesOfInvisibleMarks(const QString &text)
{
    QStringList codes;
    for (const QChar c : text) {
        const QString code = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        if (invisibleMark(c) && !codes.contains(code))
            codes.append(code);
    }
    return codes.join(QLatin1Char(' '));
}

// Checking button unchecks another: an exclusive group of several, or auto-exclusive checkable siblings.
inline bool excludesAnother(const QAbstractButton *button)
{
    if (QButtonGroup *group = button->group())
        return group->exclusive() && group->buttons().size() > 1;
    if (!button->autoExclusive() || !button->isCheckable() || !button->parentWidget())
        return false;
    const auto siblings
        = button->parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QAbstractButton *sibling : siblings) {
        if (sibling != button && sibling->isCheckable() && sibling->autoExclusive() && !sibling->group())
            return true;
    }
    return false;
}

// Whether the button looks different checked and unchecked: a state the eye sees, which a screen reader may then
// say. Its state is put back, and no signal tells anyone.
inline bool showsItsState(QAbstractButton *button)
{
    const QSignalBlocker blocker(button);
    const bool checked = button->isChecked();
    const QImage before = button->grab().toImage();
    button->setChecked(!checked);
    const QImage after = button->grab().toImage();
    button->setChecked(checked);
    return before != after;
}

// The kinds of control a user reaches, each with the roles a screen reader may say for it.
struct Kind
{
    const char *what = nullptr; // null: not a control
    QList<QAccessible::Role> roles;
};

inline Kind kindOf(QObject *object)
{
    if (auto *radio = qobject_cast<QRadioButton *>(object)) {
        if (excludesAnother(radio))
            return { "choice", { QAccessible::RadioButton } };
        return { "switch", { QAccessible::CheckBox } };
    }
    if (qobject_cast<QCheckBox *>(object))
        return { "check box", { QAccessible::CheckBox } };
    if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        const auto *push = qobject_cast<QPushButton *>(button);
        const auto *tool = qobject_cast<QToolButton *>(button);
        if ((push && push->menu()) || (tool && tool->menu()))
            return { "menu button", { QAccessible::ButtonMenu, QAccessible::ButtonDropDown } };
        if (excludesAnother(button))
            return { "choice", { QAccessible::RadioButton, QAccessible::PageTab } };
        if (button->isCheckable())
            return { "toggle", { QAccessible::CheckBox, QAccessible::Button } };
        return { "button", { QAccessible::Button } };
    }
    if (qobject_cast<QComboBox *>(object))
        return { "combo box", { QAccessible::ComboBox } };
    if (qobject_cast<QAbstractSpinBox *>(object))
        return { "spin box", { QAccessible::SpinBox } };
    if (qobject_cast<QLineEdit *>(object))
        return { "field", { QAccessible::EditableText } };
    if (qobject_cast<QAbstractSlider *>(object) && !qobject_cast<QScrollBar *>(object))
        return { "slider", { QAccessible::Slider, QAccessible::Dial } };
    // The kit's sliders paint themselves; a two-handle one holds its two ends.
    if (qobject_cast<SingleSlider *>(object) || qobject_cast<SingleSliderEx *>(object))
        return { "slider", { QAccessible::Slider } };
    if (qobject_cast<DoubleSlider *>(object))
        return { "range slider", { QAccessible::Grouping } };
    return {};
}

// Parts of another control that its own interface speaks for: a spin box's or combo box's text field, a tab bar's
// scroll arrows, a combo box's list, a table's corner.
inline bool partOfAnother(const QWidget *widget)
{
    if (widget->inherits("QTableCornerButton"))
        return true;
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up)
            || qobject_cast<const QTabBar *>(up))
            return true;
    }
    return false;
}

inline QString describe(QObject *object, const QString &name)
{
    QString text = QStringLiteral("%1 %2").arg(QLatin1String(object->metaObject()->className()), object->objectName());
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        // The nearest ancestor with a name of its own, else the class of the one that holds it.
        QString holder = widget->parentWidget() && !widget->parentWidget()->isWindow()
            ? QLatin1String(widget->parentWidget()->metaObject()->className())
            : QString();
        for (QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
            if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
                holder = up->objectName();
                break;
            }
        }
        if (!holder.isEmpty())
            text += QStringLiteral(" in %1").arg(holder);
    }
    if (!name.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(name);
    return text;
}

// Names a form gives a window until someone names it.
inline bool placeholderName(const QString &name, const QWidget *window)
{
    static const QStringList placeholders { QStringLiteral("Form"), QStringLiteral("Dialog"),
                                            QStringLiteral("MainWindow"), QStringLiteral("Widget") };
    return placeholders.contains(name.trimmed()) || name == window->objectName()
        || name == QLatin1String(window->metaObject()->className());
}

struct Walk
{
    QSet<QObject *> reached;
    QStringList faults;

    void visit(QAccessibleInterface *node, int depth)
    {
        if (!node || !node->isValid() || depth > 64 || node->state().invisible)
            return;
        QObject *object = node->object();
        if (object)
            reached.insert(object);
        const QString name = node->text(QAccessible::Name);
        const QString value = node->text(QAccessible::Value);
        const QAccessible::Role role = node->role();
        const QString who = object
            ? describe(object, name)
            : QStringLiteral("%1 \"%2\" of %3")
                  .arg(role == QAccessible::PageTab ? QStringLiteral("tab") : QStringLiteral("item"), name,
                       node->parent() && node->parent()->object() ? node->parent()->object()->objectName() : QString());
        if (!codesOfInvisibleMarks(name).isEmpty())
            faults.append(
                QStringLiteral("%1: its name holds invisible marks %2").arg(who, codesOfInvisibleMarks(name)));
        if (!codesOfInvisibleMarks(node->text(QAccessible::Description)).isEmpty())
            faults.append(QStringLiteral("%1: its description holds invisible marks").arg(who));
        auto *widget = qobject_cast<QWidget *>(object);
        const Kind kind = object && !(widget && partOfAnother(widget)) ? kindOf(object) : Kind {};
        if (kind.what) {
            if (!kind.roles.contains(role))
                faults.append(
                    QStringLiteral("%1: a %2 said to be of role %3").arg(who, QLatin1String(kind.what)).arg(int(role)));
            if (name.trimmed().isEmpty())
                faults.append(QStringLiteral("%1: a %2 without a name").arg(who, QLatin1String(kind.what)));
            else if (qobject_cast<QComboBox *>(object) && node->relations(QAccessible::Label).isEmpty()
                     && (static_cast<QWidget *>(object)->accessibleName().isEmpty()
                         || name != static_cast<QWidget *>(object)->accessibleName()))
                // What a screen reader on Linux hears of Qt's own combo box, whatever name it was given.
                faults.append(QStringLiteral("%1: a combo box named only by its choice").arg(who));
            if (QLatin1String(kind.what) == QLatin1String("toggle") && role == QAccessible::CheckBox
                && !showsItsState(static_cast<QAbstractButton *>(object)))
                faults.append(
                    QStringLiteral("%1: said to be a check box, but it looks the same checked and not").arg(who));
        } else if (!object
                   && (role == QAccessible::PageTab || role == QAccessible::ListItem || role == QAccessible::TreeItem
                       || role == QAccessible::Slider)
                   && !node->state().disabled && name.trimmed().isEmpty()) {
            faults.append(QStringLiteral("%1: a %2 without a name")
                              .arg(who,
                                   role == QAccessible::PageTab      ? QStringLiteral("tab")
                                       : role == QAccessible::Slider ? QStringLiteral("slider end")
                                                                     : QStringLiteral("row")));
        }
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i), depth + 1);
    }
};

} // namespace spoken

// Everything a screen reader finds wrong in window's accessible tree, walked from the window through the children of
// every shown interface: a control (button, switch, check box, choice, combo box, field, spin box, slider, tab, list
// row) without a name or said to be another kind, a toggle that looks the same either way, a combo box named only by
// its choice, a name holding invisible marks, a shown control the walk never reaches, and, when window is a dialog or
// a window of the program's own class, a window named as a form names it ("Form", "Dialog"), by its object name, or not
// at all.
inline QStringList unspokenControls(QWidget *window)
{
    spoken::Walk walk;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (!root)
        return { QStringLiteral("%1: no accessible interface").arg(window->objectName()) };
    // A page a test shows alone in a plain widget is no window of the program's.
    const bool programWindow = qobject_cast<QDialog *>(window)
        || (window->isWindow() && QLatin1String(window->metaObject()->className()) != QLatin1String("QWidget"));
    if (programWindow) {
        const QString name = root->text(QAccessible::Name);
        if (name.trimmed().isEmpty())
            walk.faults.append(QStringLiteral("window %1: no name").arg(window->objectName()));
        else if (spoken::placeholderName(name, window))
            walk.faults.append(QStringLiteral("window %1: named \"%2\"").arg(window->objectName(), name));
    }
    walk.visit(root, 0);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != window->window() || !spoken::kindOf(widget).what
            || spoken::partOfAnother(widget) || walk.reached.contains(widget))
            continue;
        walk.faults.append(QStringLiteral("%1: a %2 the accessible tree does not reach")
                               .arg(spoken::describe(widget, QString()), QLatin1String(spoken::kindOf(widget).what)));
    }
    return walk.faults;
}

// The interface through which a screen reader walking window's tree from the window meets object; null when the walk
// does not reach it.
inline QAccessibleInterface *reachedInterface(QWidget *window, const QObject *object)
{
    QList<QAccessibleInterface *> pending { QAccessible::queryAccessibleInterface(window) };
    for (int steps = 0; !pending.isEmpty() && steps < 100000; ++steps) {
        QAccessibleInterface *node = pending.takeFirst();
        if (!node || !node->isValid() || node->state().invisible)
            continue;
        if (node->object() == object)
            return node;
        for (int i = 0; i < node->childCount(); ++i)
            pending.append(node->child(i));
    }
    return nullptr;
}

} // namespace kavrin::test
