// A word-wrapped read-out line across its column whose text changes with every result, kept at a steady size.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// A label of a layout that gets a new text asks its parents, up to the window, to lay themselves out again, which
// repaints the whole window. This holder takes the label's place in its layout and keeps the label at its own fixed
// size: the column's width, and the height the widest text of the line's format needs there (more lines where the
// column is narrow), never less than the label's form gave it. The height is measured again when the width, the
// label's font or that widest text changes, and grows for a text that needs more lines still; while they stay, a new
// text repaints only the label. The label's own show and hide show and hide the holder. GUI thread.
class SteadyTextLine : public QWidget
{
public:
    // Moves label, which must lie in a box layout of its parent, into a new holder in its place.
    explicit SteadyTextLine(QLabel *label);

    void setText(const QString &text);
    // The widest text the line's format gives in a usual run; each digit stands for the font's widest digit.
    void setReserve(const QString &reserve);
    QLabel *label() const { return m_label; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The height the label needs for text at the holder's width.
    int heightFor(const QString &text) const;
    void measure();

    QLabel *m_label;
    int m_formHeight;
    QString m_reserve;
    QString m_shape; // the last text checked, its digits as zeros
};
