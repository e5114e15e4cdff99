// Lets a designer form fit a panel narrower than the one it was drawn for, in every language.
#pragma once

#include <QObject>

class QWidget;

// A label's minimum width gives way down to its text (and the gap a caption keeps before the control after it in its
// row) and a push button's or combo box's minimum width shrinks to its text (a combo box's: its widest item); a label,
// button or combo box narrower than its text grows to it. Applied when installed, each time the form is shown and after
// a language change, always from the widths the form was built with. Then a row of a scroll area that still needs more
// than the area's width, its label first, shows its controls under the label.
class PanelFit : public QObject
{
    Q_OBJECT

public:
    // The fit lives as long as the form.
    static void install(QWidget *form);
    static void apply(QWidget *form);
    // For a form whose fields keep the widths they were drawn with: every combo box of form narrower than its widest
    // item grows to it, and one that needs less keeps its width. From the built widths each time, so that a language
    // of shorter texts gives the room back.
    static void growCombosToItems(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
