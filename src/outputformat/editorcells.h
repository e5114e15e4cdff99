// Cells, style hooks and menu pop-ups shared by the custom logic, number sorting and image naming editors.
#pragma once

#include <QList>
#include <QString>

class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace dravel::om {

constexpr int cellRowHeight = 32;

QString editIconPath();
QString deleteIconPath();

// A radio button without text, centred in a plain container that becomes the cell widget. It is not auto-exclusive:
// alone in its container it must work as an on/off switch.
QWidget *makeCellSwitch(bool checked, QRadioButton **radio);

// Sets the style sheet's "type" hook on a widget created in code and re-polishes it.
void setStyleHook(QWidget *widget, const char *type);

// Pops the menu up modally under the button's lower left corner; nothing happens without a menu or at (0, 0).
void popUpUnder(QPushButton *button, QMenu *menu);

// Names and choices in a table's cells are as long as the language makes them: every column becomes as wide as its
// caption and cells, no text is elided, and the table scrolls sideways when its page is narrower than its columns.
void fitColumnsToContents(QTableWidget *table);

// As fitColumnsToContents, but the table never scrolls sideways: the wrapped column takes the room the others leave
// and breaks its texts into lines, each row as high as its lines need and at least minimumRowHeight.
void fitColumnsWrappingOne(QTableWidget *table, int wrapped, int minimumRowHeight);

// As fitColumnsWrappingOne for several wrapped columns, which share the room the others leave; with a header that
// wraps its captions (WrappingHeader) the other columns are only as wide as their cells and two-line captions need.
void fitColumnsWrapping(QTableWidget *table, const QList<int> &wrapped, int minimumRowHeight);

// Empties a menu that is built again: its actions, and its submenus, which QMenu::clear() leaves behind as children.
void clearMenu(QMenu *menu);

// A menu title that shows the text as it is: "&" would otherwise mark a shortcut.
QString literalMenuTitle(const QString &text);

} // namespace dravel::om
