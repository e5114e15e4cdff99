// Radio buttons drawn as what they do: a round mark where they exclude each other, a switch where one stands alone.
#pragma once

class QApplication;
class QRadioButton;

namespace controllook {

// True when checking button unchecks another: it shares an exclusive group, or auto-exclusion with a sibling.
bool isChoice(const QRadioButton *button);

// From now on every radio button of the application carries the dynamic property "choice" ("true" for one of
// several choices, "false" for a lone on/off) before it is first shown, and a lone one without a text of its own
// is named after the label beside it or its table cell. Installing twice does nothing more. GUI thread.
void install(QApplication &application);

} // namespace controllook
