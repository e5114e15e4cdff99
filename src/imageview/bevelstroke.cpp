// The outline QPainter fills when it strokes a closed outline with a wide solid pen and bevelled joins.
// The stroker works with QLineF's own arithmetic, so the same calls here give the same corners to
// the last bit; a fill of them then sets the pixels the stroke sets.
#include "imageview/bevelstroke.h"

#include <QLineF>

namespace {

class Rings
{
public:
    // Each corner gives a ring at most three corners.
    Rings(double width, int corners)
        : m_offset(width / 2)
        , m_reserve(3 * corners + 2)
    {
        m_rings.reserve(2);
    }

    // One side: from the first corner round to it again, edges pushed out to the left of the way.
    void side(const QPolygonF &polygon, bool backward)
    {
        const int n = polygon.size();
        // The corners in order, the first again at the end, as the stroker closes the outline.
        const auto corner = [&polygon, n, backward](int i) { return polygon.at((backward ? n - i : i) % n); };
        const QPointF start = corner(0);
        QPointF previous = start;
        QLineF first;
        bool begun = false;
        for (int i = 1; i <= n; ++i) {
            const QPointF to = corner(i);
            QLineF edge(previous, to);
            if (edge.p1() == edge.p2())
                continue;
            QLineF normal = edge.normalVector();
            normal.setLength(m_offset);
            edge.translate(normal.dx(), normal.dy());
            if (begun) {
                join(previous, edge);
            } else {
                moveTo(edge.p1());
                first = edge;
                begun = true;
            }
            lineTo(edge.p2());
            previous = to;
        }
        if (begun && qFuzzyCompare(start.x(), previous.x()) && qFuzzyCompare(start.y(), previous.y()))
            join(previous, first);
    }

    QVector<QPolygonF> take() { return std::move(m_rings); }

private:
    // From the end of the last edge to the start of the next: straight across the corner, or back
    // through it where the two edges cross or the way across would turn back on the last edge.
    void join(const QPointF &corner, const QLineF &next)
    {
        if (qFuzzyCompare(m_last.x(), next.x1()) && qFuzzyCompare(m_last.y(), next.y1()))
            return;
        const QLineF previous(m_beforeLast, m_last);
        QPointF crossing;
        const auto turnsBack = [&previous, &next] {
            const double turn = QLineF(previous.p2(), next.p1()).angleTo(previous);
            return turn > 90 && !qFuzzyCompare(turn, 90.0);
        };
        if (previous.intersects(next, &crossing) == QLineF::BoundedIntersection || turnsBack())
            lineTo(corner);
        lineTo(next.p1());
    }

    void moveTo(const QPointF &point)
    {
        m_rings.append(QPolygonF());
        m_rings.last().reserve(m_reserve);
        m_rings.last() << point;
        remember(point);
    }

    void lineTo(const QPointF &point)
    {
        m_rings.last() << point;
        remember(point);
    }

    void remember(const QPointF &point)
    {
        m_beforeLast = m_last;
        m_last = point;
    }

    const double m_offset;
    const int m_reserve;
    QVector<QPolygonF> m_rings;
    QPointF m_beforeLast;
    QPointF m_last;
};

} // namespace

QVector<QPolygonF> BevelStroke::closedOutline(const QPolygonF &polygon, double width)
{
    if (polygon.size() < 2)
        return {};
    Rings rings(width, polygon.size());
    rings.side(polygon, false);
    rings.side(polygon, true);
    return rings.take();
}
