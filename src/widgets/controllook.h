// Controls drawn and said as what they do: a round mark where radio buttons exclude each other, a switch where one
// stands alone, and a name a screen reader says for every control whose caption is a label beside it.
#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QApplication;
class QLabel;
class QWidget;

namespace controllook {

// True when checking button unchecks another: it shares an exclusive group, or auto-exclusion with a checkable
// sibling.
bool isChoice(const QAbstractButton *button);

// The caption a field is read out by: the name the code gave the composite it is part of (a number editor), its table
// cell's column caption and row name, or else the nearest label with a word before it in its row (a range's dash or a
// unit after it is no caption), looked for up to two levels up, with a trailing colon left out. Empty when it has
// none.
QString captionOf(QWidget *field);

// A label's text as a screen reader reads it: its markup left out, its white space simplified.
QString readText(const QLabel *label);

// Names widget for a screen reader with what name gives, now and again after each language change: for a control whose
// caption is no label beside it, built in code where no form retranslates it. GUI thread.
void keepName(QWidget *widget, std::function<QString()> name);

// From now on every radio button of the application carries the dynamic property "choice" ("true" for one of
// several choices, "false" for a lone on/off) before it is first shown, and a lone one without a text of its own
// is named after the label beside it or its table cell; every field (line edit, spin box, combo box, slider) and
// text-less check box without a name of its own is named by its caption, again after each language change; radio
// buttons, checkable buttons and fold bars tell a screen reader what they do, combo boxes say the name they were
// given, the kit's sliders their title and value, and the rows and cells of tables and lists hold the widgets shown in
// them. Installing twice does nothing more. GUI thread.
void install(QApplication &application);

} // namespace controllook
