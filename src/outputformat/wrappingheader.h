// A table's column header whose captions wrap onto a second line between words, the header growing taller, instead of
// being elided.
#pragma once

#include <QHeaderView>
#include <QStyleOptionHeader>

namespace dravel::om {

class WrappingHeader : public QHeaderView
{
    Q_OBJECT

public:
    // Never lower than minimumHeight, however short its captions.
    WrappingHeader(int minimumHeight, QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    QSize sizeHint() const override;

protected:
    // As wide as the caption needs on at most two lines, as high as it needs at the section's present width.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    // Paints the caption with its words kept whole (withWordsKeptWhole), the lines breaking only between them.
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    // The caption as painted: its words kept whole.
    QString caption(int logicalIndex) const;
    // Where the section stands among the shown ones, for the style.
    QStyleOptionHeader::SectionPosition position(int section) const;
    // The captions are painted bold (the program's style, and a highlighted section).
    QFontMetrics captionMetrics(int logicalIndex) const;
    // The room the style takes around a caption: its margins and padding.
    QSize frameAround(int logicalIndex) const;
    // Asks the table to lay the header out again once its height no longer matches its captions.
    void refitHeightLater();

    int m_minimumHeight;
    bool m_refitQueued = false;
};

// The narrowest width at which the text, wrapped at word ends (or between ideographs), takes at most the given number
// of lines; never narrower than its widest word.
int widthForLines(const QFontMetrics &metrics, const QString &text, int lines);

// As widthForLines, but a line keeps at least three ideographs (or the whole text when it is shorter): a column of
// one or two characters reads as debris.
int readableWidthForLines(const QFontMetrics &metrics, const QString &text, int lines);

} // namespace dravel::om
