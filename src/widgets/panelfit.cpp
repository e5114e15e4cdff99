// Lets a designer form fit a panel narrower than the one it was drawn for, in every language.
#include "widgets/panelfit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVariant>

namespace {

constexpr char BuiltMinimum[] = "panelFitBuiltMinimumWidth";
constexpr char BuiltMaximum[] = "panelFitBuiltMaximumWidth";

// The widths the form gave the widget, read before the first fit changes them.
std::pair<int, int> builtWidths(QWidget *widget)
{
    if (!widget->property(BuiltMinimum).isValid()) {
        widget->setProperty(BuiltMinimum, widget->minimumWidth());
        widget->setProperty(BuiltMaximum, widget->maximumWidth());
    }
    return { widget->property(BuiltMinimum).toInt(), widget->property(BuiltMaximum).toInt() };
}

// The width a one-line label needs for its text. Its size hint is no guide: it never falls below the minimum width
// the form gave it.
int labelTextWidth(const QLabel *label)
{
    const QString text = label->text();
    if (Qt::mightBeRichText(text))
        return label->sizeHint().width();
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
    const QMargins margins = label->contentsMargins();
    const int indent = label->indent() > 0 ? label->indent() : 0;
    return widest + margins.left() + margins.right() + 2 * (label->frameWidth() + label->margin()) + indent;
}

// floor: the width the widget keeps even where its text needs less.
void fitToText(QWidget *widget, int needed, int floor = 0)
{
    const auto [minimum, maximum] = builtWidths(widget);
    if (minimum <= 0 && maximum >= QWIDGETSIZE_MAX)
        return; // the layout alone sizes it
    // A minimum below the text would let a crowded row cut it; one above gives way to the panel.
    widget->setMinimumWidth(qMax(needed, qMin(floor, minimum)));
    widget->setMaximumWidth(qMax(maximum, needed));
}

} // namespace

void PanelFit::install(QWidget *form)
{
    form->installEventFilter(new PanelFit(form));
    apply(form);
}

void PanelFit::apply(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->wordWrap())
            continue;
        fitToText(label, labelTextWidth(label));
    }
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        if (button->text().isEmpty())
            continue;
        // A button drawn square, such as a "+" of 24 x 24, stays square however short its text.
        fitToText(button, button->sizeHint().width(), button->minimumHeight());
    }
}

bool PanelFit::eventFilter(QObject *watched, QEvent *event)
{
    auto *form = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Show) {
        apply(form);
    } else if (event->type() == QEvent::LanguageChange) {
        // The form sets its new texts while it handles the change: fit them after.
        QTimer::singleShot(0, form, [form] { apply(form); });
    }
    return QObject::eventFilter(watched, event);
}
