// Lets a designer form fit a panel narrower than the one it was drawn for, in every language.
#include "widgets/panelfit.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionComboBox>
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

// The room a caption keeps before the control right after it in its row, as a row's spacing gives it: a row laid out
// without spacing, so that a group of option buttons joins up, would run "Region operation" into its first button.
constexpr int CaptionGap = 8;

QLayout *holderOf(QLayout *layout, QWidget *widget);

// Whether the label is a caption with a control (not a value label) right after it in its row.
bool leadsAControl(QLabel *label)
{
    QWidget *parent = label->parentWidget();
    auto *row = parent && parent->layout() ? qobject_cast<QBoxLayout *>(holderOf(parent->layout(), label)) : nullptr;
    if (!row || row->direction() != QBoxLayout::LeftToRight)
        return false;
    const int at = row->indexOf(label);
    QWidget *next = at + 1 < row->count() ? row->itemAt(at + 1)->widget() : nullptr;
    return next && !qobject_cast<QLabel *>(next);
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

// The width a combo box needs to show its widest item whole: the text and what its style draws around it.
int comboTextWidth(QComboBox *box)
{
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    constexpr int probe = 400;
    option.rect = QRect(0, 0, probe, qMax(box->height(), 24));
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return widest + probe - field.width() + 2;
}

// A row "label ... controls" that cannot fit the scroll area's width beside its label: its controls move to a line
// of their own under the label. A row once stacked stays so.
bool stackRow(QBoxLayout *row)
{
    if (row->direction() != QBoxLayout::LeftToRight || row->count() < 2)
        return false;
    auto *label = qobject_cast<QLabel *>(row->itemAt(0)->widget());
    if (!label || label->text().isEmpty() || label->wordWrap())
        return false;
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(row->spacing());
    while (row->count() > 1)
        controls->addItem(row->takeAt(1));
    row->setDirection(QBoxLayout::TopToBottom);
    row->setSpacing(6);
    row->addLayout(controls);
    return true;
}

// The layout of parent's tree that holds widget itself, or null.
QLayout *holderOf(QLayout *layout, QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return layout;
        if (QLayout *inner = item->layout()) {
            if (QLayout *found = holderOf(inner, widget))
                return found;
        }
    }
    return nullptr;
}

// The margins the layouts and widgets round a layout add to its width, up to content.
int marginsAround(QLayout *layout, QWidget *content)
{
    int total = 0;
    for (QLayout *inner = layout; inner;) {
        if (auto *outer = qobject_cast<QLayout *>(inner->parent())) {
            total += outer->contentsMargins().left() + outer->contentsMargins().right();
            inner = outer;
            continue;
        }
        auto *owner = qobject_cast<QWidget *>(inner->parent());
        if (!owner || owner == content || !owner->parentWidget() || !owner->parentWidget()->layout())
            break;
        total += owner->contentsMargins().left() + owner->contentsMargins().right();
        inner = holderOf(owner->parentWidget()->layout(), owner);
        if (inner)
            total += inner->contentsMargins().left() + inner->contentsMargins().right();
    }
    return total;
}

// Stacks the rows of the scroll area's form that need more than its width, widest first, until the form fits.
void stackCrowdedRows(QScrollArea *area)
{
    QWidget *content = area->widget();
    if (!content || !content->layout() || !area->isVisible())
        return;
    const int room = area->viewport()->width();
    for (int pass = 0; pass < 8 && content->minimumSizeHint().width() > room; ++pass) {
        QBoxLayout *widest = nullptr;
        int widestNeed = room;
        for (QBoxLayout *row : content->findChildren<QBoxLayout *>()) {
            if (row->direction() != QBoxLayout::LeftToRight || !row->parentWidget()
                || !row->parentWidget()->isVisibleTo(content))
                continue;
            const int need = row->minimumSize().width() + marginsAround(row, content);
            if (need > widestNeed && qobject_cast<QLabel *>(row->itemAt(0) ? row->itemAt(0)->widget() : nullptr)) {
                widest = row;
                widestNeed = need;
            }
        }
        if (!widest || !stackRow(widest))
            return;
    }
}

void stackCrowdedRowsLater(QScrollArea *area)
{
    QTimer::singleShot(0, area, [area] { stackCrowdedRows(area); });
}

constexpr char FitPending[] = "panelFitPending";

// One fit after the changes of this turn of the event loop, however many asked for it.
void applyLater(QWidget *form)
{
    if (form->property(FitPending).toBool())
        return;
    form->setProperty(FitPending, true);
    QTimer::singleShot(0, form, [form] {
        form->setProperty(FitPending, false);
        PanelFit::apply(form);
    });
}

} // namespace

void PanelFit::install(QWidget *form)
{
    auto *fit = new PanelFit(form);
    form->installEventFilter(fit);
    for (QScrollArea *area : form->findChildren<QScrollArea *>()) {
        if (area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && area->widgetResizable() && area->widget()) {
            area->viewport()->installEventFilter(fit);
            area->widget()->installEventFilter(fit);
        }
    }
    apply(form);
}

void PanelFit::apply(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->wordWrap())
            continue;
        fitToText(label, labelTextWidth(label) + (leadsAControl(label) ? CaptionGap : 0));
    }
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        if (button->text().isEmpty())
            continue;
        // A button drawn square, such as a "+" of 24 x 24, stays square however short its text.
        fitToText(button, button->sizeHint().width(), button->minimumHeight());
    }
    for (QComboBox *box : form->findChildren<QComboBox *>()) {
        if (box->count() > 0 && !box->isEditable())
            fitToText(box, comboTextWidth(box));
    }
    for (QScrollArea *area : form->findChildren<QScrollArea *>())
        stackCrowdedRowsLater(area);
}

void PanelFit::growCombosToItems(QWidget *form)
{
    for (QComboBox *box : form->findChildren<QComboBox *>()) {
        if (box->count() == 0 || box->isEditable())
            continue;
        box->ensurePolished(); // measured in the font and frame the style sheet gives it
        const auto [minimum, maximum] = builtWidths(box);
        const int needed = comboTextWidth(box);
        box->setMinimumWidth(qMax(minimum, needed));
        box->setMaximumWidth(qMax(maximum, needed));
    }
}

bool PanelFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parent()) {
        auto *area = qobject_cast<QScrollArea *>(watched->parent());
        if (area && area->viewport() == watched && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            // A scroll area's viewport, shown or resized: its form may now be wider than it.
            stackCrowdedRowsLater(area);
        } else if (event->type() == QEvent::LayoutRequest) {
            // A scroll area's form changed its texts or rows (some pages set texts after a language change or
            // when a record loads): fit them.
            applyLater(static_cast<QWidget *>(parent()));
        }
        return QObject::eventFilter(watched, event);
    }
    auto *form = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Show) {
        apply(form);
    } else if (event->type() == QEvent::LanguageChange) {
        // The form sets its new texts while it handles the change: fit them after.
        QTimer::singleShot(0, form, [form] { apply(form); });
    }
    return QObject::eventFilter(watched, event);
}
