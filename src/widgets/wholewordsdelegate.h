// An item delegate whose wrapped cells break their lines only between words, never inside one.
#pragma once

#include <QString>
#include <QStyledItemDelegate>

// The text with its words kept whole when it wraps: a word joiner inside every word the line breaking would part (a
// katakana word, a run of up to five ideographs, read as one compound, a name with the number or Latin letters it
// carries, kana endings after their word; Latin words stay whole by themselves), and a place to break before an
// opening bracket that follows a word ("定位1" and "(图案1)"). A longer run of ideographs breaks only every third of
// them, keeping three at least on each line.
QString withWordsKeptWhole(const QString &text);

class WholeWordsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit WholeWordsDelegate(QObject *parent = nullptr);

    // The text as withWordsKeptWhole marks it, for painting and for the cell's size alike.
    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
