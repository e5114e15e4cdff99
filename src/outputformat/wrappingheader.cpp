// A table's column header whose captions wrap onto a second line, the header growing taller, instead of being elided.
#include "outputformat/wrappingheader.h"

#include "widgets/wholewordsdelegate.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionHeader>

namespace dravel::om {

namespace {

constexpr int unbounded = 1000000;
constexpr int captionLines = 2;
constexpr int fewestIdeographs = 3;

// Word wrap does not break inside a word, so the result can be wider than the width asked for;
// widthForLines relies on this to reject such widths. A zero or negative width is measured as 1.
QRect wrappedLines(const QFontMetrics &metrics, const QString &text, int width)
{
    return metrics.boundingRect(QRect(0, 0, qMax(1, width), unbounded), int(Qt::TextWordWrap) | int(Qt::AlignLeft),
                                text);
}

} // namespace

// Halves the range between 1 and the one-line width. With a range of 1 to 101 the middle is 51: if
// the text fits, the range becomes 1 to 51, otherwise 52 to 101. The starting upper end is never
// tested itself, so it is the answer when nothing narrower fits.
int widthForLines(const QFontMetrics &metrics, const QString &text, int lines)
{
    int narrow = 1;
    int wide = metrics.horizontalAdvance(text) + 1;
    QStringList stacked;
    for (int line = 0; line < lines; ++line)
        stacked.append(QStringLiteral("X"));
    // The height limit is measured from stacked sample lines in the same way as the text, so line
    // spacing counts equally on both sides of the comparison.
    const int allowed = wrappedLines(metrics, stacked.join(QLatin1Char('\n')), unbounded).height();
    // The narrowest width whose wrapped text is no wider than itself and no taller than the lines allowed.
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        const QRect wrapped = wrappedLines(metrics, text, middle);
        if (wrapped.width() <= middle && wrapped.height() <= allowed)
            wide = middle;
        else
            narrow = middle + 1;
    }
    return wide;
}

int readableWidthForLines(const QFontMetrics &metrics, const QString &text, int lines)
{
    // Widths as the wrapping lays the text out: a rounded advance can be a fraction short of one line.
    const int ideographs = widthForLines(metrics, QString(fewestIdeographs, QChar(0x5B57)), 1);
    // If two lines need 20, three ideographs 42 and the whole text 28, the result is 28; were the
    // whole text 80 wide, it would be 42.
    return qMax(widthForLines(metrics, text, lines), qMin(ideographs, widthForLines(metrics, text, 1)));
}

WrappingHeader::WrappingHeader(int minimumHeight, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_minimumHeight(minimumHeight)
{
    // The wrap flag travels inside the alignment, which paintSection hands to the style as the
    // caption's text flags.
    setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    setTextElideMode(Qt::ElideNone);
    setSectionsClickable(true);
    setHighlightSections(true);
    // A column of small buttons needs no more than its two-line caption.
    setMinimumSectionSize(minimumHeight);
    // A narrower section can need more lines and a wider one fewer, so each resize may change the
    // height needed.
    connect(this, &QHeaderView::sectionResized, this, &WrappingHeader::refitHeightLater);
}

void WrappingHeader::setModel(QAbstractItemModel *model)
{
    // This comes before the base call, while model() still returns the old model; otherwise its
    // header changes would go on queuing refits here.
    if (this->model())
        disconnect(this->model(), &QAbstractItemModel::headerDataChanged, this, nullptr);
    QHeaderView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::headerDataChanged, this, &WrappingHeader::refitHeightLater);
}

QString WrappingHeader::caption(int logicalIndex) const
{
    return model() ? withWordsKeptWhole(model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString())
                   : QString();
}

// Walks the visual order, as sections can be moved or hidden. With four sections and the first
// hidden, the second counts as the beginning and the fourth as the end.
QStyleOptionHeader::SectionPosition WrappingHeader::position(int section) const
{
    int first = -1;
    int last = -1;
    for (int visual = 0; visual < count(); ++visual) {
        if (isSectionHidden(logicalIndex(visual)))
            continue;
        if (first < 0)
            first = visual;
        last = visual;
    }
    const int visual = visualIndex(section);
    if (first == last)
        return QStyleOptionHeader::OnlyOneSection;
    if (visual == first)
        return QStyleOptionHeader::Beginning;
    return visual == last ? QStyleOptionHeader::End : QStyleOptionHeader::Middle;
}

void WrappingHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The text drawn below comes from caption(), which the sizing methods also measure. The two
    // must stay the same, or lines would break elsewhere than the height allows for.
    if (!rect.isValid() || !model())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.position = position(logicalIndex);
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    // A section of a selected row or column is highlighted, as the plain header does it.
    if (highlightSections() && selectionModel()) {
        const bool horizontal = orientation() == Qt::Horizontal;
        // One selected cell in the section is enough for the On state, while Sunken below needs
        // the whole column or row selected.
        if (horizontal ? selectionModel()->columnIntersectsSelection(logicalIndex, rootIndex())
                       : selectionModel()->rowIntersectsSelection(logicalIndex, rootIndex()))
            option.state |= QStyle::State_On;
        if (horizontal ? selectionModel()->isColumnSelected(logicalIndex, rootIndex())
                       : selectionModel()->isRowSelected(logicalIndex, rootIndex()))
            option.state |= QStyle::State_Sunken;
    }
    const QVariant alignment = model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
    // An alignment from the model replaces the default whole, its wrap flag included.
    option.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment();
    option.iconAlignment = Qt::AlignVCenter;
    option.text = caption(logicalIndex);
    const QVariant font = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    const QFont oldFont = painter->font();
    if (font.isValid()) {
        painter->setFont(font.value<QFont>());
        option.fontMetrics = QFontMetrics(font.value<QFont>());
    }
    const QVariant foreground = model()->headerData(logicalIndex, orientation(), Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        option.palette.setBrush(QPalette::ButtonText, foreground.value<QBrush>());
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    // The painter goes on to other sections, so a font set for this one must not stay on it.
    painter->setFont(oldFont);
}

QFontMetrics WrappingHeader::captionMetrics(int logicalIndex) const
{
    const QVariant font = model() ? model()->headerData(logicalIndex, orientation(), Qt::FontRole) : QVariant();
    QFont bold = font.isValid() ? font.value<QFont>() : this->font();
    // Bold is forced on a font supplied by the model too.
    bold.setBold(true);
    return QFontMetrics(bold);
}

// Lays out a sample section and subtracts the label area the style leaves: a 100 by 30 section
// with a 92 by 26 label gives a frame of 8 by 4.
QSize WrappingHeader::frameAround(int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, qMax(sectionSize(logicalIndex), 100), qMax(height(), m_minimumHeight));
    option.section = logicalIndex;
    option.text = caption(logicalIndex);
    const QRect room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    return option.rect.size() - room.size();
}

QSize WrappingHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QString text = caption(logicalIndex);
    // An empty caption has nothing to wrap, so the base class sizes it; sizeHint still applies the
    // minimum height.
    if (text.isEmpty())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QFontMetrics metrics = captionMetrics(logicalIndex);
    const QSize frame = frameAround(logicalIndex);
    const int width = readableWidthForLines(metrics, text, captionLines) + frame.width();
    // Before the first layout a section has no size yet: it will get at least its width.
    const int room = (sectionSize(logicalIndex) > 0 ? sectionSize(logicalIndex) : width) - frame.width();
    // The two-line limit shapes only the width returned, not this height. With a frame 8 wide, a
    // caption wanting 60 returns a width of 68, but in a section now 40 wide it is wrapped at 32
    // and may take more lines.
    const int height = wrappedLines(metrics, text, room).height() + frame.height();
    return { width, qMax(height, m_minimumHeight) };
}

QSize WrappingHeader::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    int height = m_minimumHeight;
    for (int section = 0; section < count(); ++section) {
        // Hidden sections are left out, so a long caption in a hidden column does not make the
        // header taller.
        if (!isSectionHidden(section))
            height = qMax(height, sectionSizeFromContents(section).height());
    }
    hint.setHeight(height);
    return hint;
}

void WrappingHeader::refitHeightLater()
{
    // Resizing several columns emits one signal for each; the first queues a refit and the rest
    // return here, so the captions are measured once for all of them.
    if (m_refitQueued)
        return;
    m_refitQueued = true;
    // Queued, so the height is measured after the resize in progress has finished. With the header
    // as context object, the call is dropped if the header is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the measuring and the signal, so a resize that the new layout causes
            // can queue another refit.
            m_refitQueued = false;
            // This ends the cycle: once the height matches the captions, no further layout is
            // asked for.
            if (sizeHint().height() == height())
                return;
            updateGeometry();
            // The table view lays its headers out again on this signal and so takes up the new
            // size hint.
            emit geometriesChanged();
        },
        Qt::QueuedConnection);
}

} // namespace dravel::om
