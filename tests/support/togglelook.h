// Finds radio buttons drawn as the wrong kind of control: a switch where checking it unchecks another, a round
// mark where it stands alone, a mark cut by a button narrower than it, and a switch with no name a screen reader can
// say; and the switches of a list that do not stand in one column.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace kavrin::test {

// Checking button unchecks another: Qt's own rule, an exclusive group of several or auto-exclusive siblings.
inline bool excludesAnother(QRadioButton *button)
{
    if (QButtonGroup *group = button->group())
        return group->exclusive() && group->buttons().size() > 1;
    if (!button->autoExclusive() || !button->parentWidget())
        return false;
    for (QAbstractButton *other :
         button->parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != button && other->isCheckable() && other->autoExclusive() && !other->group())
            return true;
    }
    return false;
}

// Every visible radio button of root whose mark, as the style draws it, says the other kind (a switch is clearly
// wider than high, a choice's round mark is not) or does not fit the button, which cuts it.
inline QStringList misdrawnToggles(QWidget *root)
{
    QStringList faults;
    for (QRadioButton *button : root->findChildren<QRadioButton *>()) {
        if (!button->isVisibleTo(root->window()) || !button->isVisible())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect mark = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        const bool drawnAsSwitch = mark.width() * 2 >= mark.height() * 3;
        const bool choice = excludesAnother(button);
        const QString name = QStringLiteral("%1 \"%2\"").arg(button->objectName(), button->text());
        if (!button->rect().contains(mark))
            faults.append(name
                          + QStringLiteral(": its mark of %1 x %2 px is cut by the button's %3 x %4")
                                .arg(mark.width())
                                .arg(mark.height())
                                .arg(button->width())
                                .arg(button->height()));
        if (choice && drawnAsSwitch)
            faults.append(name + QStringLiteral(": one of several choices drawn as an on/off switch"));
        else if (!choice && !drawnAsSwitch)
            faults.append(name + QStringLiteral(": a lone on/off drawn as a choice mark"));
        else if (!choice && button->text().isEmpty() && button->accessibleName().isEmpty())
            faults.append(name + QStringLiteral(": a switch without an accessible name"));
    }
    return faults;
}

// Every shown list inside root whose rows each hold one lone on/off switch, with those switches not in one column:
// the mark of each row's switch starts at another x.
inline QStringList misalignedListSwitches(QWidget *root)
{
    QStringList faults;
    for (QListWidget *list : root->findChildren<QListWidget *>()) {
        if (!list->isVisible())
            continue;
        QMap<int, QStringList> rowsByX;
        bool oneSwitchEach = true;
        for (int row = 0; row < list->count() && oneSwitchEach; ++row) {
            QWidget *cell = list->itemWidget(list->item(row));
            if (!cell || !cell->isVisible())
                continue;
            QList<QRadioButton *> switches;
            for (QRadioButton *button : cell->findChildren<QRadioButton *>()) {
                if (button->isVisible() && !excludesAnother(button))
                    switches.append(button);
            }
            if (switches.size() != 1) {
                oneSwitchEach = false;
                break;
            }
            QRadioButton *button = switches.first();
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect mark = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
            rowsByX[button->mapTo(list, mark.topLeft()).x()].append(QString::number(row + 1));
        }
        if (!oneSwitchEach || rowsByX.size() < 2)
            continue;
        QStringList columns;
        for (auto it = rowsByX.cbegin(); it != rowsByX.cend(); ++it)
            columns.append(QStringLiteral("x %1: row %2").arg(it.key()).arg(it.value().join(QStringLiteral(", "))));
        faults.append(list->objectName() + QStringLiteral(": the rows' switches stand at different x (")
                      + columns.join(QStringLiteral("; ")) + QLatin1Char(')'));
    }
    return faults;
}

} // namespace kavrin::test
