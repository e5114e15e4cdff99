// Finds texts their widgets cut (a button, switch or one-line label narrower or lower than its text, a wrapped label
// lower than its lines) and controls laid over each other, for the look tests that run in every language.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace kavrin::test {

// The widest line of a text in the widget's font.
inline int textWidth(const QWidget *widget, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The room a button's style leaves for its text and icon, padding and indicator taken off.
inline QRect buttonContents(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (!qobject_cast<QPushButton *>(button))
        return button->contentsRect();
    return button->style()->subElementRect(element, &option, button);
}

// Why the widget cuts its text, or an empty string when it shows it whole (or shows no plain text).
inline QString cutText(QWidget *widget)
{
    if (!widget->isVisible() || widget->width() <= 0)
        return QString();
    const auto describe = [widget](const QString &text, const QString &why) {
        return QStringLiteral("%1 %2 \"%3\": %4")
            .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text, why);
    };
    const int lineHeight = widget->fontMetrics().height();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QString text = label->text();
        if (text.isEmpty() || Qt::mightBeRichText(text))
            return QString();
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed > label->height() + 1
                ? describe(text, QStringLiteral("%1 px tall for %2 px of lines").arg(label->height()).arg(needed))
                : QString();
        }
        const QRect room = label->contentsRect();
        const int indent = label->indent() > 0 ? label->indent() : 0;
        const int needed = textWidth(label, text) + indent + 2 * label->margin();
        if (needed > room.width() + 1)
            return describe(text, QStringLiteral("%1 px wide for %2 px of text").arg(room.width()).arg(needed));
        if (room.height() + 2 < lineHeight * (text.count(QLatin1Char('\n')) + 1))
            return describe(text, QStringLiteral("%1 px tall for lines of %2 px").arg(room.height()).arg(lineHeight));
        return QString();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QString text = button->text();
        if (text.isEmpty())
            return QString();
        const QRect room = buttonContents(button);
        const int needed = textWidth(button, text) + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        if (needed > room.width() + 1)
            return describe(text, QStringLiteral("%1 px wide for %2 px of text").arg(room.width()).arg(needed));
        if (room.height() + 2 < lineHeight)
            return describe(text, QStringLiteral("%1 px tall for a line of %2 px").arg(room.height()).arg(lineHeight));
    }
    return QString();
}

// Every widget shown inside root (root included) that cuts its text.
inline QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        const QString why = cutText(widget);
        if (!why.isEmpty())
            cut.append(why);
    }
    return cut;
}

// Every pair of shown widgets of one parent inside root whose rectangles overlap, as when a layout is given less
// room than its contents need. Only for parts without overlays (tool bars, forms).
inline QStringList overlappingWidgets(QWidget *root)
{
    QStringList overlaps;
    QList<QWidget *> parents = root->findChildren<QWidget *>();
    parents.prepend(root);
    for (QWidget *parent : parents) {
        if (!parent->isVisible())
            continue;
        QList<QWidget *> shown;
        for (QWidget *child : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow() && child->width() > 0 && child->height() > 0)
                shown.append(child);
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    overlaps.append(QStringLiteral("%1 over %2").arg(shown[i]->objectName(), shown[j]->objectName()));
            }
        }
    }
    return overlaps;
}

} // namespace kavrin::test
