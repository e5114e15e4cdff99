// Finds texts shown in a language that joins a caption and its value with a full-width colon (「スコア：0.93」) that
// still join a caption in that script with a half-width one ("スコア: 0.93"): labels, buttons, combo boxes, table and
// tree cells and their captions, and the texts the image views draw.
#pragma once

#include "support/cellwords.h"

#include "core/captionvalue.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableView>
#include <QTextDocument>
#include <QTreeView>

#include <algorithm>

namespace kavrin::test {

namespace captioncolons {

inline bool cjk(QChar c)
{
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
        || c.unicode() == 0x30fc;
}

// The places in text where a half-width colon ends a caption (what stands before it since the last space) that holds
// a character of that script, each shown as the caption and its colon. A caption that holds "/" or "\" is a file
// path ("C:/データ/a.png: 読めません"): data, whatever stands after it.
inline QStringList halfWidthColonsIn(const QString &text)
{
    QStringList found;
    for (int at = 0; at < text.size(); ++at) {
        // Between two digits it parts a time or a ratio ("時刻12:30").
        const bool betweenDigits
            = at > 0 && at + 1 < text.size() && text.at(at - 1).isDigit() && text.at(at + 1).isDigit();
        if (text.at(at) != QLatin1Char(':') || betweenDigits)
            continue;
        int start = at;
        while (start > 0 && !text.at(start - 1).isSpace())
            --start;
        const QString caption = text.mid(start, at - start);
        if (caption.contains(QLatin1Char('/')) || caption.contains(QLatin1Char('\\')))
            continue;
        if (std::any_of(caption.begin(), caption.end(), cjk))
            found.append(caption + QLatin1Char(':'));
    }
    return found;
}

inline QString plainText(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// The texts a shown widget puts in words, as a user reads them.
inline QStringList shownWords(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return { plainText(label->text(), label->textFormat()) };
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return { button->text() };
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return { combo->currentText() };
    QStringList words;
    // A picture that draws its texts names them.
    const QVariant drawn = widget->property("drawnTexts");
    if (drawn.isValid())
        return drawn.toStringList();
    auto *itemView = qobject_cast<QAbstractItemView *>(widget);
    if (!itemView || !itemView->model() || qobject_cast<QHeaderView *>(itemView))
        return words;
    const QAbstractItemModel *model = itemView->model();
    for (const QModelIndex &index : cellwords::shownCells(itemView))
        words.append(index.data(Qt::DisplayRole).toString());
    QHeaderView *header = nullptr;
    if (auto *table = qobject_cast<QTableView *>(itemView))
        header = table->horizontalHeader();
    else if (auto *tree = qobject_cast<QTreeView *>(itemView))
        header = tree->header();
    if (header && header->isVisible()) {
        for (int section = 0; section < header->count(); ++section) {
            if (!header->isSectionHidden(section))
                words.append(model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString());
        }
    }
    return words;
}

} // namespace captioncolons

// In a language whose captions end with a full-width colon, every text shown in window that ends a caption in CJK
// script with a half-width one; in another language none.
inline QStringList halfWidthCaptionColons(QWidget *window)
{
    QStringList faults;
    if (!CaptionValue::separator().contains(QChar(0xff1a)))
        return faults;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || widget->window() != window->window())
            continue;
        for (const QString &text : captioncolons::shownWords(widget)) {
            const QStringList found = captioncolons::halfWidthColonsIn(text);
            if (!found.isEmpty())
                faults.append(QStringLiteral("%1 %2 \"%3\": a half-width colon after %4")
                                  .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text,
                                       found.join(QStringLiteral(", "))));
        }
    }
    return faults;
}

} // namespace kavrin::test
