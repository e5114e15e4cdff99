// Lets a designer form fit a panel narrower than the one it was drawn for, in every language.
#pragma once

#include <QObject>

class QWidget;

// A label's minimum width gives way down to its text and a push button's minimum width shrinks to its text; a label
// or button narrower than its text grows to it. Applied when installed, each time the form is shown and after a
// language change, always from the widths the form was built with.
class PanelFit : public QObject
{
    Q_OBJECT

public:
    // The fit lives as long as the form.
    static void install(QWidget *form);
    static void apply(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
