// Small helpers the output pages share to fill combo boxes and table cells.
#pragma once

#include "outputmodel/shareditems.h"

#include <QString>

#include <functional>

class QComboBox;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace dravel::om {

// Appends the entries' texts (signals blocked) and makes the checked entry current (signals not blocked; the last
// checked entry wins), else entry 0. Never clears the box first. With shown, an entry shows shown(its stored name)
// and keeps the stored name as its item data (storedChoice).
void installCheckedCombo(QComboBox *combo, const CheckedList &list,
                         const std::function<QString(const QString &)> &shown = {});

// The stored name of the combo's entry at index: its item data when it has one, else its text.
QString storedChoice(const QComboBox *combo, int index);

// Shows every entry of the combo as shown(its stored name) again, as after a change of language.
void renameChoices(QComboBox *combo, const std::function<QString(const QString &)> &shown);

// The push button a cell widget holds as the first item of its layout; null when it holds none.
QPushButton *cellButton(const QTableWidget *table, int row, int column);

// The first row whose cell widget in the column holds the button as the first item of its layout; -1 when none.
int rowOfCellButton(const QTableWidget *table, const QWidget *button, int column);

// A read-only cell: the text centred, and the same text as tool tip, never read as markup.
QTableWidgetItem *makeCenteredItem(const QString &text);

// A 16×16 icon button without text, centred in a plain container that becomes the cell widget.
QWidget *makeCellButton(const QString &iconPath, QPushButton **button);

} // namespace dravel::om
