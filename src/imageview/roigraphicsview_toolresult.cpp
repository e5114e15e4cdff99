// Shared operations of the tool result overlays: result paint items, turned points, arrowheads, boxes.
#include "imageview/resultoverlay.h"
#include "imageview/roigraphicsview.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

using std::trunc;

// Provides the steps that tool overlays share: keeping named paint items, deciding which render
// may send one-time signals, and drawing rotated boxes, arrowheads and shapes from JSON records.
// Named items live twice, in the view's live map under its mutex and in the job's own RenderState,
// and both removing and storing update the two together. The one-time claim works the same way:
// the view remembers the last claimed result under the result mutex, and the job's state keeps the
// answer. The geometry helpers work only from their arguments and the painter.
void RoiGraphicsView::removeResultPaintItems(const QString &prefix, RenderState *state) const
{
    // Render jobs leave their result items in the view's live map; the map itself is guarded by the lock.
    auto *self = const_cast<RoiGraphicsView *>(this);
    {
        QMutexLocker locker(&m_paintItemMutex);
        // The names are copied out first because removing entries while walking the map itself
        // would invalidate the iterator.
        const QStringList names = self->m_liveItems.keys();
        for (const QString &name : names) {
            if (name.startsWith(prefix, Qt::CaseSensitive))
                self->m_liveItems.remove(name);
        }
    }
    if (!state)
        return;
    // This map belongs to the job's state, so it is changed outside the lock. With a null state
    // only the live map is cleaned.
    const QStringList names = state->liveItems.keys();
    for (const QString &name : names) {
        if (name.startsWith(prefix, Qt::CaseSensitive))
            state->liveItems.remove(name);
    }
}

void RoiGraphicsView::storeResultPaintItem(const QString &name, const PaintItem &item, RenderState &state) const
{
    const_cast<RoiGraphicsView *>(this)->setPaintItem(name, item, false);
    // This job draws its own items too: its copy of the map was taken before they existed.
    state.liveItems[name] = item;
}

// Answers true to the render that first draws a result. A negative onceSignals means undecided;
// the first call settles it as 0 or 1, and later calls with the same state repeat that answer.
bool RoiGraphicsView::claimOnceSignals(RenderState &state) const
{
    if (state.forSave)
        return false;
    if (state.onceSignals < 0) {
        QMutexLocker locker(&m_resultMutex);
        // The result must still be the newest one and differ from the last claim in serial or
        // uuid. After a claim by serial 7 with uuid A, another render of 7 and A gets false, 7
        // with uuid B gets true, and 7 gets false once the view has moved to 8. Testing and
        // recording under one lock keeps two jobs from both claiming.
        const bool first = state.resultSerial > 0 && state.resultSerial == m_resultSerial
            && (state.resultSerial != m_onceSerial || state.curUuid != m_onceUuid);
        if (first) {
            m_onceSerial = state.resultSerial;
            m_onceUuid = state.curUuid;
        }
        state.onceSignals = first ? 1 : 0;
    }
    return state.onceSignals == 1;
}

// Positive angles turn clockwise on screen, as y grows downwards. Around (10, 10), the point (20,
// 10) turned by 90 degrees lands on (10, 20), up to rounding.
QPointF RoiGraphicsView::rotatePoint(const QPointF &centre, const QPointF &point, double degrees)
{
    const double r = degrees * M_PI / 180.0;
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return QPointF(centre.x() + dx * std::cos(r) - dy * std::sin(r), centre.y() + dy * std::cos(r) + dx * std::sin(r));
}

void RoiGraphicsView::paintArrowHead(const QPointF &from, const QPointF &to, QPainter *painter,
                                     const RenderState &state)
{
    // The head grows with the pen. Size 5 and pen width 2 give length 10 and half width 5, so an
    // arrow from (0, 0) to (100, 0) gets the corners (100, 0), (90, 5) and (90, -5). If both
    // points coincide, the angle is 0 and the head points right.
    const double length = state.arrowSize * state.resultPenWidth;
    const double half = length / 2;
    const double theta = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    QPolygonF triangle;
    triangle << to
             << QPointF(trunc(to.x() + trunc(-length * c - half * s)), trunc(to.y() + trunc(half * c - length * s)))
             << QPointF(trunc(to.x() + trunc(half * s - length * c)), trunc(to.y() - trunc(half * c + length * s)));
    // The brush is put back because callers go on with the same painter; the outline uses whatever
    // pen they set.
    const QBrush previous = painter->brush();
    painter->setBrush(QBrush(state.arrowColor, Qt::SolidPattern));
    painter->drawPolygon(triangle, Qt::OddEvenFill);
    painter->setBrush(previous);
}

// Turns the box about its own centre, with the angle in degrees. The outline has eight points, the
// corners and the edge midpoints; the midpoints lie on the edges and leave the shape a rectangle.
// The painter keeps the new font afterwards, even without a label.
void RoiGraphicsView::paintRotatedBox(QPainter *painter, double x, double y, double width, double height,
                                      double degrees, const QString &label, int fontSize)
{
    const QPointF c(x + width / 2, y + height / 2);
    const QPointF corners[] = { { x, y },
                                { c.x(), y },
                                { x + width, y },
                                { x + width, c.y() },
                                { x + width, y + height },
                                { c.x(), y + height },
                                { x, y + height },
                                { x, c.y() } };
    QPolygonF polygon;
    for (const QPointF &corner : corners)
        polygon << rotatePoint(c, corner, degrees);
    painter->drawPolygon(polygon, Qt::OddEvenFill);
    QFont font;
    font.setPointSize(fontSize);
    painter->setFont(font);
    if (label.isNull())
        return;
    painter->save();
    // The origin moves to the turned middle of the bottom edge, so the label follows the box. For
    // x 10, y 20, width 100, height 40 and no angle it is (60, 60), and the text is centred in the
    // strip from (10, 60) to (110, 120).
    painter->translate(rotatePoint(c, QPointF(c.x(), y + height), degrees));
    painter->rotate(degrees);
    painter->drawText(QRectF(-width / 2, 0, width, 60), Qt::AlignCenter, label);
    painter->restore();
}

void RoiGraphicsView::paintBenchmarks(QPainter *painter, const QJsonObject &record, bool status,
                                      const RenderState &state) const
{
    using B = XEnum::BlobResultKey;
    using namespace ResultOverlay;
    if (has(record, B::Benchmark)) {
        painter->setPen(pen(statusColour(state, status), 1.0));
        paintShapeJson(painter, record.value(key(B::Benchmark)).toObject(), false);
    }
    // Drawn second, so the fixed benchmark lies on top where the two overlap; its colour does not
    // depend on the status.
    if (has(record, B::FixBenchmark)) {
        painter->setPen(pen(state.fixedBenchmarkColor, 1.0));
        paintShapeJson(painter, record.value(key(B::FixBenchmark)).toObject(), false);
    }
}

void RoiGraphicsView::paintStatusRois(QPainter *painter, const QJsonArray &items, const RenderState &state) const
{
    using namespace ResultOverlay;
    for (const QJsonValue &value : items) {
        QJsonObject record;
        bool status = false;
        // The order matters: renderRecord fills record and status, and only then can the key be
        // looked up. Entries that fail either test are skipped and the rest still drawn.
        if (!renderRecord(value, record, status) || !has(record, XEnum::BlobResultKey::Roi))
            continue;
        painter->setPen(pen(statusColour(state, status), wide(state)));
        paintShapeJson(painter, record.value(key(XEnum::BlobResultKey::Roi)).toObject(), false);
    }
}
