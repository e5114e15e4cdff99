// Finds texts their widgets cut (a button, switch or one-line label narrower or lower than its text, a wrapped label
// lower than its lines or broken inside a word, a slider's value sticking out of its box or its widget) and controls
// laid over each other, for the look tests that run in every language.
#pragma once

#include "widgets/doubleslider.h"
#include "widgets/singleslider.h"
#include "widgets/singlesliderex.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

#include <algorithm>

namespace kavrin::test {

// The widest line of a text in the widget's font.
inline int textWidth(const QWidget *widget, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The room a button's style leaves for its text and icon, padding and indicator taken off.
inline QRect buttonContents(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (!qobject_cast<QPushButton *>(button))
        return button->contentsRect();
    return button->style()->subElementRect(element, &option, button);
}

// Whether a character belongs to a run that reads as one word: a katakana word (the middle dot, which parts its
// words, excepted) or a Latin word or number.
inline bool wordCharacter(QChar c, bool *katakana)
{
    const ushort code = c.unicode();
    *katakana = (code >= 0x30a1 && code <= 0x30ff && code != 0x30fb) || (code >= 0xff66 && code <= 0xff9f);
    return *katakana || (code < 0x250 && c.isLetterOrNumber());
}

// The places where a word-wrapped label, laid out at its width, breaks a line inside a word ("キャン|セル"), each
// shown with its two halves; empty when every line ends at a word's end.
inline QStringList wordsBrokenIn(QLabel *label)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label->font());
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(label->text());
    const int indent = label->indent() > 0 ? label->indent() : 0;
    document.setTextWidth(label->contentsRect().width() - 2 * label->margin() - indent);
    document.size(); // lays the text out: the blocks have no lines before
    QStringList broken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart();
            if (at <= 0 || at >= text.size())
                continue;
            bool katakanaBefore = false;
            bool katakanaAfter = false;
            if (wordCharacter(text.at(at - 1), &katakanaBefore) && wordCharacter(text.at(at), &katakanaAfter)
                && katakanaBefore == katakanaAfter)
                broken.append(text.left(at) + QLatin1Char('|') + text.mid(at));
        }
    }
    return broken;
}

// Why a shown button cuts its text at its sides ("ャンセル" for "キャンセル"), or an empty string when its text and
// icon fit its width.
inline QString buttonCutSideways(QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty() || !button->isVisible() || button->width() <= 0)
        return QString();
    const QRect room = buttonContents(button);
    const int needed = textWidth(button, text) + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
    if (needed <= room.width() + 1)
        return QString();
    return QStringLiteral("%1 %2 \"%3\": %4 px wide for %5 px of text")
        .arg(QLatin1String(button->metaObject()->className()), button->objectName(), text)
        .arg(room.width())
        .arg(needed);
}

// Why the widget cuts its text, or an empty string when it shows it whole (or shows no plain text).
// The text a label shows: with a buddy, a single "&" marks the shortcut and is not drawn, "&&" is drawn as "&".
inline QString shownLabelText(const QLabel *label)
{
    const QString text = label->text();
    if (!label->buddy())
        return text;
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}

inline QString cutText(QWidget *widget)
{
    if (!widget->isVisible() || widget->width() <= 0)
        return QString();
    const auto describe = [widget](const QString &text, const QString &why) {
        return QStringLiteral("%1 %2 \"%3\": %4")
            .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text, why);
    };
    const int lineHeight = widget->fontMetrics().height();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QString text = label->text();
        if (text.isEmpty() || Qt::mightBeRichText(text))
            return QString();
        if (label->wordWrap()) {
            // As for one line below: a line box two pixels short of the font's height still shows its glyphs whole.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + 2)
                return describe(text, QStringLiteral("%1 px tall for %2 px of lines").arg(label->height()).arg(needed));
            const QStringList broken = wordsBrokenIn(label);
            return broken.isEmpty() ? QString()
                                    : describe(text, QStringLiteral("broken inside a word: %1").arg(broken.join(", ")));
        }
        const QRect room = label->contentsRect();
        const int indent = label->indent() > 0 ? label->indent() : 0;
        const int needed = textWidth(label, shownLabelText(label)) + indent + 2 * label->margin();
        if (needed > room.width() + 1)
            return describe(text, QStringLiteral("%1 px wide for %2 px of text").arg(room.width()).arg(needed));
        // The margin is taken off: the last lines would be drawn outside it and never seen (a per cent sign set three
        // lines below a rate in a small ring).
        const int height = room.height() - 2 * label->margin();
        if (height + 2 < lineHeight * (text.count(QLatin1Char('\n')) + 1))
            return describe(text, QStringLiteral("%1 px tall for lines of %2 px").arg(height).arg(lineHeight));
        return QString();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QString text = button->text();
        if (text.isEmpty())
            return QString();
        const QString sideways = buttonCutSideways(button);
        if (!sideways.isEmpty())
            return sideways;
        const QRect room = buttonContents(button);
        if (room.height() + 2 < lineHeight)
            return describe(text, QStringLiteral("%1 px tall for a line of %2 px").arg(room.height()).arg(lineHeight));
    }
    return QString();
}

// Every widget shown inside root (root included) that cuts its text.
inline QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        const QString why = cutText(widget);
        if (!why.isEmpty())
            cut.append(why);
    }
    return cut;
}

// Every button shown inside root that cuts its text sideways and every word-wrapped label that breaks a word, for a
// look at a panel whose labels are checked for their room elsewhere.
inline QStringList cutButtonsAndBrokenWords(QWidget *root)
{
    QStringList faults;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            const QString why = buttonCutSideways(button);
            if (!why.isEmpty())
                faults.append(why);
        } else if (label && label->wordWrap() && !Qt::mightBeRichText(label->text())) {
            const QStringList broken = wordsBrokenIn(label);
            if (!broken.isEmpty())
                faults.append(QStringLiteral("QLabel %1 \"%2\": broken inside a word: %3")
                                  .arg(label->objectName(), label->text(), broken.join(", ")));
        }
    }
    return faults;
}

// Every shown button inside root that shows no text and has no accessible name: an icon a screen reader cannot say.
inline QStringList unnamedIconButtons(QWidget *root)
{
    QStringList unnamed;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text().trimmed().isEmpty() && button->accessibleName().trimmed().isEmpty())
            unnamed.append(QStringLiteral("%1 %2: no text and no accessible name")
                               .arg(QLatin1String(button->metaObject()->className()), button->objectName()));
    }
    return unnamed;
}

// Why a slider cuts a text it paints: the text's ink (its glyphs' bounding box, where a cut shows) is not inside the
// widget, or a value's ink is not inside its box. Empty when every text shows whole.
inline QStringList cutSliderTexts(QWidget *slider)
{
    QVector<SliderPainter::SliderText> texts;
    if (auto *doubleSlider = qobject_cast<DoubleSlider *>(slider))
        texts = doubleSlider->texts();
    else if (auto *singleSlider = qobject_cast<SingleSlider *>(slider))
        texts = singleSlider->texts();
    else if (auto *sliderEx = qobject_cast<SingleSliderEx *>(slider))
        texts = sliderEx->texts();
    QStringList cut;
    const QRectF room = QRectF(slider->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const SliderPainter::SliderText &text : texts) {
        const QFontMetricsF metrics(text.font);
        const QRectF ink
            = metrics.tightBoundingRect(text.text).translated(text.rect.left(), text.rect.top() + metrics.ascent());
        const auto describe = [&](const QString &why) {
            return QStringLiteral("%1 %2 \"%3\": %4")
                .arg(QLatin1String(slider->metaObject()->className()), slider->objectName(), text.text, why);
        };
        const auto show = [](const QRectF &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        if (!text.box.isEmpty() && !room.contains(text.box))
            cut.append(describe(QStringLiteral("its box %1 outside %2 x %3")
                                    .arg(show(text.box))
                                    .arg(slider->width())
                                    .arg(slider->height())));
        else if (!room.contains(ink))
            cut.append(describe(
                QStringLiteral("ink %1 outside %2 x %3").arg(show(ink)).arg(slider->width()).arg(slider->height())));
        else if (!text.box.isEmpty() && !text.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
            cut.append(describe(QStringLiteral("ink %1 outside its box %2").arg(show(ink), show(text.box))));
    }
    return cut;
}

// Every slider shown inside root that cuts a text it paints.
inline QStringList cutSliderTextsIn(QWidget *root)
{
    QStringList cut;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (widget->isVisible())
            cut += cutSliderTexts(widget);
    }
    return cut;
}

// Every pair of shown widgets of one parent inside root whose rectangles overlap, as when a layout is given less
// room than its contents need. Only for parts without overlays (tool bars, forms).
inline QStringList overlappingWidgets(QWidget *root)
{
    QStringList overlaps;
    QList<QWidget *> parents = root->findChildren<QWidget *>();
    parents.prepend(root);
    for (QWidget *parent : parents) {
        if (!parent->isVisible())
            continue;
        QList<QWidget *> shown;
        for (QWidget *child : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow() && child->width() > 0 && child->height() > 0)
                shown.append(child);
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    overlaps.append(QStringLiteral("%1 over %2").arg(shown[i]->objectName(), shown[j]->objectName()));
            }
        }
    }
    return overlaps;
}

// The least room between a label's text and the control after it in its row: less reads as one word with the
// control ("Region operationNone").
constexpr int LabelGap = 4;

// Where a one-line label's text ends and starts, in its own coordinates, as its alignment places it.
inline int textEnd(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const int width = textWidth(label, shownLabelText(label));
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (alignment & Qt::AlignRight)
        return room.right() + 1 - label->margin();
    if (alignment & Qt::AlignHCenter)
        return room.center().x() + width / 2;
    return room.left() + label->margin() + (label->indent() > 0 ? label->indent() : 0) + width;
}

// Where a widget's contents start in its parent: a label's text where its alignment puts it, another widget's edge.
inline int textStart(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label)
        return widget->x();
    return widget->x() + textEnd(label) - textWidth(label, shownLabelText(label));
}

// Every shown one-line label inside root whose text runs up to the control laid out after it in its row, closer than
// LabelGap.
inline QStringList labelsTouchingTheirControl(QWidget *root)
{
    QStringList touching;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QString text = shownLabelText(label);
        if (!label->isVisible() || text.trimmed().isEmpty() || label->wordWrap() || Qt::mightBeRichText(text)
            || !label->parentWidget() || !label->parentWidget()->layout())
            continue;
        // The row that lays the label out, and the widget after it there.
        QList<QLayout *> pending { label->parentWidget()->layout() };
        QWidget *next = nullptr;
        while (!pending.isEmpty() && !next) {
            QLayout *layout = pending.takeFirst();
            auto *row = qobject_cast<QBoxLayout *>(layout);
            const int at = layout->indexOf(label);
            if (row && at >= 0 && row->direction() == QBoxLayout::LeftToRight) {
                for (int i = at + 1; i < row->count() && !next; ++i) {
                    QLayoutItem *item = row->itemAt(i);
                    if (item->spacerItem() && item->geometry().width() > 0)
                        break; // a stretch stands between them
                    if (item->widget() && item->widget()->isVisible())
                        next = item->widget();
                }
                break;
            }
            for (int i = 0; i < layout->count(); ++i) {
                if (QLayout *inner = layout->itemAt(i)->layout())
                    pending.append(inner);
            }
        }
        // A caption followed by its value ("NG：3") reads as one on purpose, and a lone mark between two number
        // editors ("–") stands for no word.
        const bool mark = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
        const bool caption = text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xff1a));
        auto *nextLabel = qobject_cast<QLabel *>(next);
        if (!next || mark || (nextLabel && (caption || shownLabelText(nextLabel).trimmed().isEmpty())))
            continue;
        const int gap = textStart(next) - label->mapTo(next->parentWidget(), QPoint(textEnd(label), 0)).x();
        if (gap < LabelGap)
            touching.append(QStringLiteral("QLabel %1 \"%2\": %3 px from %4 %5")
                                .arg(label->objectName(), text)
                                .arg(gap)
                                .arg(QLatin1String(next->metaObject()->className()), next->objectName()));
    }
    return touching;
}

// Whether frame is the viewport of a table or list that scrolls sideways: its cells' widgets lie beyond it as its
// columns do, and are held to their columns (cutTableTexts), not to a panel.
inline bool sidewaysScrollingView(const QWidget *frame)
{
    const auto *view = frame->parentWidget() ? qobject_cast<const QAbstractItemView *>(frame->parentWidget()) : nullptr;
    return view && view->viewport() == frame && view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

// Whether area shows a horizontal scroll bar that brings what lies beyond its right edge into sight.
inline bool scrollsSideways(const QScrollArea *area)
{
    return area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && area->horizontalScrollBar()->isVisible();
}

// Every shown widget inside root that ends beyond root's right edge or beyond the viewport of a scroll area it lies
// in: a page wider than the panel that shows it, its right column cut off (the pages have no horizontal scroll bar).
// A scroll area that shows its horizontal bar keeps what lies beyond in reach.
inline QStringList beyondPanel(QWidget *root)
{
    QStringList beyond;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        for (QWidget *frame = widget->parentWidget(); frame; frame = frame->parentWidget()) {
            if (sidewaysScrollingView(frame))
                break;
            auto *area = frame->parentWidget() ? qobject_cast<QScrollArea *>(frame->parentWidget()) : nullptr;
            const bool viewport = area && area->viewport() == frame;
            if (viewport && scrollsSideways(area))
                break;
            if (frame == root || viewport) {
                const int right = widget->mapTo(frame, QPoint(widget->width(), 0)).x();
                if (right > frame->width()) {
                    beyond.append(QStringLiteral("%1 %2 ends at %3 in %4 of %5 px")
                                      .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                                      .arg(right)
                                      .arg(frame == root ? QStringLiteral("the panel") : area->objectName())
                                      .arg(frame->width()));
                    break;
                }
            }
            if (frame == root)
                break;
        }
    }
    return beyond;
}

// Why a combo box cuts its current text: the room its style leaves for it is narrower than the text. Empty when it
// shows the text whole.
inline QString cutComboText(QComboBox *box)
{
    if (!box->isVisible() || box->currentText().isEmpty())
        return QString();
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int needed = box->fontMetrics().horizontalAdvance(box->currentText());
    if (needed <= room.width() + 1)
        return QString();
    return QStringLiteral("QComboBox %1 \"%2\": %3 px wide for %4 px of text")
        .arg(box->objectName(), box->currentText())
        .arg(room.width())
        .arg(needed);
}

// Every combo box shown inside root that cuts its current text.
inline QStringList cutComboTexts(QWidget *root)
{
    QStringList cut;
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        const QString why = cutComboText(box);
        if (!why.isEmpty())
            cut.append(why);
    }
    return cut;
}

// Why a shown table scrolls sideways: its columns are wider together than its view, which hides its last ones.
// Empty when they fit.
inline QString sidewaysScroll(const QTableView *table)
{
    const int columns = table->horizontalHeader()->length();
    if (!table->isVisible() || columns <= table->viewport()->width() + 1)
        return QString();
    return QStringLiteral("%1: %2 px of columns in a view of %3 px")
        .arg(table->objectName())
        .arg(columns)
        .arg(table->viewport()->width());
}

// Every shown table or tree view inside root (root included) that hides part of itself: its columns are wider
// together than its view, so that it scrolls sideways, or a column's caption does not fit its section. A caption fits
// when its text, on one line or wrapped at word ends where the header wraps, lies inside the room the style leaves for
// it; a header that elides or clips it, or a word wider than its column, fails.
inline QStringList hiddenColumnsAndCaptions(QWidget *root)
{
    QStringList hidden;
    QList<QAbstractItemView *> views = root->findChildren<QAbstractItemView *>();
    if (auto *self = qobject_cast<QAbstractItemView *>(root))
        views.prepend(self);
    for (QAbstractItemView *view : views) {
        QHeaderView *header = nullptr;
        if (auto *table = qobject_cast<QTableView *>(view))
            header = table->horizontalHeader();
        else if (auto *tree = qobject_cast<QTreeView *>(view))
            header = tree->header();
        if (!header || !view->isVisible() || !view->model())
            continue;
        const QString name
            = QStringLiteral("%1 %2").arg(QLatin1String(view->metaObject()->className()), view->objectName());
        if (header->length() > view->viewport()->width())
            hidden.append(QStringLiteral("%1: %2 px of columns in a view of %3 px, it scrolls sideways")
                              .arg(name)
                              .arg(header->length())
                              .arg(view->viewport()->width()));
        if (!header->isVisible())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            QAbstractItemModel *model = view->model();
            const QString text = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant alignment = model->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole);
            const QVariant font = model->headerData(section, Qt::Horizontal, Qt::FontRole);
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect
                = QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
            option.section = section;
            option.orientation = Qt::Horizontal;
            option.text = text;
            option.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
            // Measured bold: the program's style paints captions bold, and so does a highlighted section.
            QFont captionFont = font.isValid() ? font.value<QFont>() : header->font();
            captionFont.setBold(true);
            option.fontMetrics = QFontMetrics(captionFont);
            const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            const int wrap = option.textAlignment & Qt::TextWordWrap ? int(Qt::TextWordWrap) : 0;
            const QRect lines = option.fontMetrics.boundingRect(QRect(0, 0, qMax(1, room.width()), 100000), wrap, text);
            if (lines.width() > room.width() + 1 || lines.height() > room.height() + 1)
                hidden.append(QStringLiteral("%1 caption %2 \"%3\": %4 x %5 px of room for %6 x %7 px of text")
                                  .arg(name)
                                  .arg(section)
                                  .arg(text)
                                  .arg(room.width())
                                  .arg(room.height())
                                  .arg(lines.width())
                                  .arg(lines.height()));
        }
    }
    return hidden;
}

// Every header caption of a shown table narrower than its text, every item text its column elides, and every text a
// cell's widgets cut (labels, buttons, combo boxes).
inline QStringList cutTableTexts(QTableWidget *table)
{
    QStringList cut;
    if (!table->isVisible())
        return cut;
    const QHeaderView *header = table->horizontalHeader();
    // The room a caption or an item leaves around its text: the style's margins of an item view cell.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        const int width = header->sectionSize(column);
        if (QTableWidgetItem *caption = table->horizontalHeaderItem(column)) {
            const int needed = header->fontMetrics().horizontalAdvance(caption->text()) + margin;
            // A header that wraps its captions is held to its sections by hiddenColumnsAndCaptions.
            const bool wraps = header->defaultAlignment() & Qt::TextWordWrap;
            if (header->isVisible() && !wraps && needed > width)
                cut.append(QStringLiteral("%1 header %2 \"%3\": %4 px wide for %5 px of text")
                               .arg(table->objectName())
                               .arg(column)
                               .arg(caption->text())
                               .arg(width)
                               .arg(needed));
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QWidget *cell = table->cellWidget(row, column)) {
                cut += cutTexts(cell);
                cut += cutComboTexts(cell);
                if (auto *box = qobject_cast<QComboBox *>(cell)) {
                    const QString why = cutComboText(box);
                    if (!why.isEmpty() && !cut.contains(why))
                        cut.append(why);
                }
                continue;
            }
            const QTableWidgetItem *item = table->item(row, column);
            if (!item || item->text().isEmpty())
                continue;
            if (table->wordWrap() && header->sectionResizeMode(column) != QHeaderView::ResizeToContents) {
                // A column that wraps its texts (one not sized to them) cuts a word wider than itself (its lines
                // then stand out of it) or lines taller than their row.
                const int room = qMax(1, width - margin);
                const QRect lines = table->fontMetrics().boundingRect(
                    QRect(0, 0, room, 100000), Qt::TextWordWrap | Qt::AlignHCenter, item->text());
                if (lines.width() > room || lines.height() > table->rowHeight(row))
                    cut.append(QStringLiteral("%1 row %2 column %3 \"%4\": %5 x %6 px for its wrapped text")
                                   .arg(table->objectName())
                                   .arg(row)
                                   .arg(column)
                                   .arg(item->text())
                                   .arg(width)
                                   .arg(table->rowHeight(row)));
                continue;
            }
            const int needed = table->fontMetrics().horizontalAdvance(item->text()) + margin;
            if (needed > width)
                cut.append(QStringLiteral("%1 row %2 column %3 \"%4\": %5 px wide for %6 px of text")
                               .arg(table->objectName())
                               .arg(row)
                               .arg(column)
                               .arg(item->text())
                               .arg(width)
                               .arg(needed));
        }
    }
    return cut;
}

} // namespace kavrin::test
