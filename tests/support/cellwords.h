// Finds table and tree cells, and wrapped header captions, whose text is broken onto a new line inside a word.
#pragma once

#include "support/textfit.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QTableView>
#include <QTransform>
#include <QTreeView>
#include <QVector>

#include <algorithm>

namespace kavrin::test {

namespace cellwords {

inline bool latinLetterOrNumber(QChar c)
{
    return c.unicode() < 0x250 && c.isLetterOrNumber();
}

inline bool han(QChar c)
{
    return c.script() == QChar::Script_Han;
}

inline bool cjkLetter(QChar c)
{
    return c.isLetter() && (han(c) || c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana);
}

// Whether a line break between shown[at - 1] and shown[at] (the text as drawn, invisible marks taken out) cuts a
// word. A Latin word or number, a katakana word (the middle dot parts its words) and a name with the number or Latin
// letters it carries ("定位1", "座標X", "ROI幅") read as one word. A run of ideographs reads as one compound
// (実行結果, 检测结果): only a run that leaves three of them on each side of the break may break there. A break at a
// space, at punctuation or between kana and ideographs parts words.
inline bool breaksWord(const QString &shown, int at)
{
    const QChar before = shown.at(at - 1);
    const QChar after = shown.at(at);
    bool katakanaBefore = false;
    bool katakanaAfter = false;
    if (wordCharacter(before, &katakanaBefore) && wordCharacter(after, &katakanaAfter)
        && katakanaBefore == katakanaAfter)
        return true;
    if ((latinLetterOrNumber(before) && cjkLetter(after)) || (cjkLetter(before) && latinLetterOrNumber(after)))
        return true;
    if (!han(before) || !han(after))
        return false;
    int head = 0;
    while (at - head - 1 >= 0 && han(shown.at(at - head - 1)))
        ++head;
    int tail = 0;
    while (at + tail < shown.size() && han(shown.at(at + tail)))
        ++tail;
    return head < 3 || tail < 3;
}

// A paint engine that keeps every text a widget draws, one entry a run of glyphs, at its baseline's start in the
// device's coordinates; everything else it draws is dropped.
class TextRecorder : public QPaintDevice
{
public:
    struct Run
    {
        QPointF at;
        QString text;
        qreal width; // the run's advance, in the device's coordinates
    };

    QVector<Run> runs;

    explicit TextRecorder(const QSize &size)
        : m_size(size)
        , m_engine(this)
    { }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
        case PdmNumColors:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        default:
            return 96;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder *recorder)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_recorder(recorder)
        { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
        }
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            const QLineF advance(at, at + QPointF(QFontMetricsF(item.font()).horizontalAdvance(item.text()), 0));
            const QLineF mapped = m_transform.map(advance);
            m_recorder->runs.append({ mapped.p1(), item.text(), mapped.dx() });
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
        void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }
        void drawPath(const QPainterPath &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
        void drawRects(const QRectF *, int) override { }
        void drawRects(const QRect *, int) override { }
        void drawLines(const QLineF *, int) override { }
        void drawLines(const QLine *, int) override { }
        void drawEllipse(const QRectF &) override { }
        void drawPoints(const QPointF *, int) override { }
        Type type() const override { return QPaintEngine::User; }

    private:
        TextRecorder *m_recorder;
        QTransform m_transform;
    };

    QSize m_size;
    mutable Engine m_engine;
};

// The runs of text the widget itself paints (not its children), in its own coordinates.
inline QVector<TextRecorder::Run> paintedRuns(QWidget *widget)
{
    TextRecorder recorder(widget->size());
    widget->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    return recorder.runs;
}

// The text without the invisible marks (word joiners, zero-width spaces) that steer where its lines may break.
inline QString withoutMarks(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Format)
            shown.append(c);
    }
    return shown;
}

// The breaks that cut a word where the runs inside area draw text on several lines, each shown with its two halves
// ("実行結|果"). The lines are matched to the text (spaces a line drops at its end skipped); a drawing that is not the
// text (an elided one) gives none.
inline QStringList wordsBrokenInLines(const QVector<TextRecorder::Run> &runs, const QRectF &area, const QString &text)
{
    QVector<TextRecorder::Run> inside;
    for (const TextRecorder::Run &run : runs) {
        if (area.contains(run.at))
            inside.append(run);
    }
    std::sort(inside.begin(), inside.end(), [](const TextRecorder::Run &a, const TextRecorder::Run &b) {
        return qAbs(a.at.y() - b.at.y()) > 0.5 ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    QStringList lines;
    qreal baseline = -1e9;
    for (const TextRecorder::Run &run : qAsConst(inside)) {
        if (lines.isEmpty() || qAbs(run.at.y() - baseline) > 0.5)
            lines.append(QString());
        baseline = run.at.y();
        lines.last().append(withoutMarks(run.text));
    }
    const QString shown = withoutMarks(text);
    QStringList broken;
    int at = 0;
    for (int line = 0; line < lines.size(); ++line) {
        while (at < shown.size() && shown.at(at).isSpace())
            ++at;
        const int start = at;
        for (const QChar c : lines.at(line)) {
            while (at < shown.size() && shown.at(at) != c && shown.at(at).isSpace())
                ++at;
            if (at >= shown.size() || shown.at(at) != c)
                return QStringList();
            ++at;
        }
        if (line > 0 && start > 0 && start < shown.size() && shown.at(start - 1) != QLatin1Char('\n')
            && breaksWord(shown, start))
            broken.append(shown.left(start) + QLatin1Char('|') + shown.mid(start));
    }
    return broken;
}

// The shown cells of the view, in rows from the top (a tree's children only under an open parent).
inline QModelIndexList shownCells(const QAbstractItemView *view)
{
    QModelIndexList cells;
    const QAbstractItemModel *model = view->model();
    const auto *tree = qobject_cast<const QTreeView *>(view);
    const auto *table = qobject_cast<const QTableView *>(view);
    const auto addRow = [&](const QModelIndex &first) {
        for (int column = 0; column < model->columnCount(first.parent()); ++column) {
            if ((tree && tree->isColumnHidden(column)) || (table && table->isColumnHidden(column)))
                continue;
            cells.append(first.siblingAtColumn(column));
        }
    };
    if (tree) {
        for (QModelIndex row = model->index(0, 0, view->rootIndex()); row.isValid(); row = tree->indexBelow(row))
            addRow(row);
    } else {
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            if (!(table && table->isRowHidden(row)))
                addRow(model->index(row, 0, view->rootIndex()));
        }
    }
    return cells;
}

} // namespace cellwords

// Every shown cell of the table whose text is drawn on more than one line, with the number of its lines.
inline QStringList cellsOnSeveralLines(QTableView *table)
{
    QStringList wrapped;
    const QVector<cellwords::TextRecorder::Run> runs = cellwords::paintedRuns(table->viewport());
    for (const QModelIndex &index : cellwords::shownCells(table)) {
        const QRect cell = table->visualRect(index);
        if (table->indexWidget(index) || !table->viewport()->rect().intersects(cell))
            continue;
        QVector<qreal> baselines;
        for (const cellwords::TextRecorder::Run &run : runs) {
            const bool known
                = std::any_of(baselines.begin(), baselines.end(), [&](qreal y) { return qAbs(y - run.at.y()) <= 0.5; });
            if (cell.contains(run.at.toPoint()) && !run.text.trimmed().isEmpty() && !known)
                baselines.append(run.at.y());
        }
        if (baselines.size() > 1)
            wrapped.append(QStringLiteral("%1 row %2 column %3 \"%4\": %5 px wide, on %6 lines")
                               .arg(table->objectName())
                               .arg(index.row())
                               .arg(index.column())
                               .arg(index.data(Qt::DisplayRole).toString())
                               .arg(cell.width())
                               .arg(baselines.size()));
    }
    return wrapped;
}

// Every shown cell of a table or tree inside root (root included), and every caption of their headers, whose text is
// drawn on several lines broken inside a word (cellwords::breaksWord tells which breaks do). What is read is the text
// as painted, whatever a delegate or header made of the model's.
inline QStringList wordsBrokenInCells(QWidget *root)
{
    QStringList broken;
    QList<QAbstractItemView *> views = root->findChildren<QAbstractItemView *>();
    if (auto *self = qobject_cast<QAbstractItemView *>(root))
        views.prepend(self);
    for (QAbstractItemView *view : views) {
        auto *table = qobject_cast<QTableView *>(view);
        auto *tree = qobject_cast<QTreeView *>(view);
        if (!view->isVisible() || !view->model() || !(table || tree))
            continue;
        const QString name
            = QStringLiteral("%1 %2").arg(QLatin1String(view->metaObject()->className()), view->objectName());
        const QVector<cellwords::TextRecorder::Run> cellRuns = cellwords::paintedRuns(view->viewport());
        for (const QModelIndex &index : cellwords::shownCells(view)) {
            const QRect cell = view->visualRect(index);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || view->indexWidget(index) || !view->viewport()->rect().intersects(cell))
                continue;
            for (const QString &at : cellwords::wordsBrokenInLines(cellRuns, cell, text))
                broken.append(QStringLiteral("%1 row %2 column %3 \"%4\": %5 px wide, broken inside a word: %6")
                                  .arg(name)
                                  .arg(index.row())
                                  .arg(index.column())
                                  .arg(text)
                                  .arg(cell.width())
                                  .arg(at));
        }
        QHeaderView *header = table ? table->horizontalHeader() : tree->header();
        if (!header->isVisible() || !header->model())
            continue;
        const QVector<cellwords::TextRecorder::Run> captionRuns = cellwords::paintedRuns(header->viewport());
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0 || text.isEmpty())
                continue;
            const QRect area(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                             header->height());
            for (const QString &at : cellwords::wordsBrokenInLines(captionRuns, area, text))
                broken.append(QStringLiteral("%1 caption %2 \"%3\": %4 px wide, broken inside a word: %5")
                                  .arg(name)
                                  .arg(section)
                                  .arg(text)
                                  .arg(area.width())
                                  .arg(at));
        }
    }
    return broken;
}

} // namespace kavrin::test
