// The output format page's table set-ups and number editor limits, made once by the page's constructor.
#pragma once

#include <QRegExp>

class QWidget;

namespace Ui {
class FormatWidget;
}

namespace dravel::om {

// The state list's four columns (the state's name column as wide as its caption and names).
void setupStateTable(Ui::FormatWidget &form);
// The tool pair's table, on a tab that is never shown.
void setupToolTable(Ui::FormatWidget &form);
// The output string's table: its captions and names wrap, and the page keeps the room its choices need (ColumnRoom).
void setupOutputFormatTable(Ui::FormatWidget &form, QWidget *page);
void setupExtensionToolTable(Ui::FormatWidget &form);
// The three tables' captions in the current language.
void setTableHeaders(Ui::FormatWidget &form);
void setupNumberEditors(Ui::FormatWidget &form);
// The characters a trigger text on the communication link may hold.
QRegExp triggerStringRule();

} // namespace dravel::om
