// The accessible interface of the program's radio buttons and checkable buttons: each is said to be what it does.
#include "widgets/buttonaccessible.h"

#include "widgets/controllook.h"
#include "widgets/foldpushbutton.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace {

// The button's text as a screen reader says it: a mnemonic's ampersand left out, a doubled one kept once.
QString withoutMnemonic(const QString &text)
{
    QString said;
    said.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                said.append(text.at(++i));
            continue;
        }
        said.append(text.at(i));
    }
    return said;
}

bool opensMenu(const QAbstractButton *button)
{
    if (const auto *push = qobject_cast<const QPushButton *>(button))
        return push->menu() != nullptr;
    if (const auto *tool = qobject_cast<const QToolButton *>(button))
        return tool->menu() != nullptr;
    return false;
}

} // namespace

ButtonAccessible::ButtonAccessible(QAbstractButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{ }

QAbstractButton *ButtonAccessible::button() const
{
    return qobject_cast<QAbstractButton *>(object());
}

bool ButtonAccessible::togglesState() const
{
    const QAbstractButton *shown = button();
    return shown && shown->isCheckable() && !qobject_cast<const FoldPushButton *>(shown)
        && !shown->property(CheckableAsMark).toBool();
}

QAccessible::Role ButtonAccessible::role() const
{
    const QAbstractButton *shown = button();
    if (!shown)
        return QAccessible::Button;
    if (opensMenu(shown))
        return QAccessible::ButtonMenu;
    if (!togglesState())
        return QAccessible::Button;
    if (controllook::isChoice(shown))
        return QAccessible::RadioButton;
    // A radio button alone is an on/off switch, a checkable push button a toggle: both say on or off.
    return QAccessible::CheckBox;
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QAbstractButton *shown = button();
    if (!shown)
        return state;
    if (const auto *fold = qobject_cast<const FoldPushButton *>(shown)) {
        state.expandable = true;
        state.expanded = !fold->isFolded();
        state.collapsed = fold->isFolded();
        return state;
    }
    if (togglesState()) {
        state.checkable = true;
        state.checked = shown->isChecked();
    }
    state.pressed = shown->isDown();
    if (const auto *push = qobject_cast<const QPushButton *>(shown))
        state.defaultButton = push->isDefault();
    state.hasPopup = opensMenu(shown);
    return state;
}

QString ButtonAccessible::text(QAccessible::Text type) const
{
    const QAbstractButton *shown = button();
    if (type != QAccessible::Name || !shown)
        return QAccessibleWidget::text(type);
    if (!shown->accessibleName().isEmpty())
        return shown->accessibleName();
    const QString said = withoutMnemonic(shown->text());
    if (!said.isEmpty())
        return said;
    // An icon with a tool tip is read out by what the tip tells the eye.
    const QString tip = QTextDocumentFragment::fromHtml(shown->toolTip()).toPlainText().simplified();
    return tip.isEmpty() ? QAccessibleWidget::text(type) : tip;
}

QStringList ButtonAccessible::actionNames() const
{
    QStringList names;
    const QAbstractButton *shown = button();
    if (shown && shown->isEnabled())
        names.append(togglesState() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString &actionName)
{
    QAbstractButton *shown = button();
    if (shown && shown->isEnabled() && (actionName == pressAction() || actionName == toggleAction())) {
        // As a click of the user's: the button's own handlers run.
        shown->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    const QAbstractButton *shown = button();
    if (shown && (actionName == pressAction() || actionName == toggleAction()) && !shown->shortcut().isEmpty())
        return { shown->shortcut().toString(QKeySequence::NativeText) };
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QAccessibleInterface *ButtonAccessible::factory(const QString &className, QObject *object)
{
    Q_UNUSED(className)
    // Every push, tool and radio button: a form may make one checkable, or group it, after it is first asked for.
    if (qobject_cast<QRadioButton *>(object) || qobject_cast<QPushButton *>(object)
        || qobject_cast<QToolButton *>(object))
        return new ButtonAccessible(static_cast<QAbstractButton *>(object));
    return nullptr;
}
