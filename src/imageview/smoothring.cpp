// Smoothed rings laid straight into a 32-bit picture. Row by row, each circle's part of a pixel is the area of the
// pixel's column within the row that lies inside the circle's edge, the edge taken straight between its points at
// the row's top and bottom (and at most a pixel apart where it runs flat). What a ring covers is kept, per thread,
// as runs of its rows, for the next fill of the same ring.
#include "imageview/smoothring.h"

#include "imageview/smoothfill.h"

#include <QImage>
#include <QSize>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The area below clamp(v, 0, 1) from minus infinity to u.
inline double rampArea(double u)
{
    const double within = std::clamp(u, 0.0, 1.0);
    return within * within * 0.5 + std::max(u - 1, 0.0);
}

// Half the width of a circle of radius r at height y from its centre; 0 beyond it.
inline double halfWidth(double r, double y)
{
    return std::sqrt(std::max(0.0, r * r - y * y));
}

// A disc's right-hand edge within one row of pixels, in coordinates about the disc's centre: chords from the top of
// the row's part of the disc to its bottom.
class RowEdge
{
public:
    // The edge of the disc of radius r in the rows [top, top + 1).
    void take(double r, double top)
    {
        m_count = 0;
        m_height = 0;
        const double from = std::max(top, -r);
        const double to = std::min(top + 1, r);
        if (!(to > from))
            return;
        m_height = to - from;
        m_nearest = std::numeric_limits<double>::max();
        m_farthest = 0;
        // The widest point, on the centre's height, splits the edge into two parts that each run one way.
        if (from < 0 && to > 0) {
            piece(r, from, 0);
            piece(r, 0, to);
        } else {
            piece(r, from, to);
        }
    }

    double height() const { return m_height; }
    // Columns that end at or before this x lie inside the edge over the whole height.
    double nearest() const { return m_nearest; }
    // Columns that start at or after this x lie outside it.
    double farthest() const { return m_farthest; }

    // The part of the pixel [t, t + 1) of this row inside the disc.
    double columnPart(double t) const { return leftOfEdge(t) + leftOfEdge(-t - 1) - m_height; }

private:
    static constexpr int MaxChordsPerPiece = 128;

    struct Chord
    {
        double low; // the least x of the chord's two ends
        double high; // the most
        double heightPerWidth;
    };

    void addChord(double from, double to, double height)
    {
        // A chord that runs straight down is taken a 1024th of a pixel wide, which changes a pixel's part by less
        // than a millionth, so that every chord has a slope.
        constexpr double Narrowest = 1.0 / 1024;
        const double middle = (from + to) / 2;
        const double half = std::max(std::abs(to - from), Narrowest) / 2;
        m_chords[size_t(m_count++)] = { middle - half, middle + half, height / (2 * half) };
    }

    // The edge between the heights from and to, both on one side of the centre's height, in chords at most a pixel
    // long along either axis, and shorter on a small circle, so that none strays more than a 64th of a pixel from it.
    void piece(double r, double from, double to)
    {
        const double x0 = halfWidth(r, from);
        const double x1 = halfWidth(r, to);
        m_nearest = std::min({ m_nearest, x0, x1 });
        m_farthest = std::max({ m_farthest, x0, x1 });
        const double step = std::min(1.0, std::sqrt(r / 8));
        const bool flat = std::abs(x1 - x0) > to - from;
        const int n = std::clamp(int(std::ceil(std::max(std::abs(x1 - x0), to - from) / step)), 1, MaxChordsPerPiece);
        const bool above = from + to < 0;
        double x = x0;
        double y = from;
        for (int k = 1; k < n; ++k) {
            // Points spread along the axis the edge runs farther on.
            double nextX;
            double nextY;
            if (flat) {
                nextX = x0 + (x1 - x0) * k / n;
                nextY = above ? -halfWidth(r, nextX) : halfWidth(r, nextX);
            } else {
                nextY = from + (to - from) * k / n;
                nextX = halfWidth(r, nextY);
            }
            addChord(x, nextX, nextY - y);
            x = nextX;
            y = nextY;
        }
        addChord(x, x1, to - y);
    }

    // The integral over the row's height of clamp(edge - t, 0, 1): the part of the column [t, t + 1) left of the edge.
    double leftOfEdge(double t) const
    {
        if (t + 1 <= m_nearest)
            return m_height;
        if (t >= m_farthest)
            return 0;
        double sum = 0;
        // Over the chord, the mean of clamp(edge - t, 0, 1) is the ramp's area between its two ends over its width.
        for (int i = 0; i < m_count; ++i) {
            const Chord &chord = m_chords[size_t(i)];
            sum += chord.heightPerWidth * (rampArea(chord.high - t) - rampArea(chord.low - t));
        }
        return sum;
    }

    std::array<Chord, 2 * MaxChordsPerPiece> m_chords {};
    int m_count = 0;
    double m_height = 0;
    double m_nearest = 0;
    double m_farthest = 0;
};

// The pixels of one row of the ring from x on, each in its own cover, from offset on in the covers.
struct Segment
{
    int y;
    int x;
    int length;
    quint32 offset;
};

// What one ring covers in a picture of one size.
struct Coverage
{
    double x = 0; // the centre
    double y = 0;
    double outer = 0;
    double inner = 0;
    QSize picture;
    std::vector<Segment> segments;
    std::vector<uchar> covers;
    quint64 lastUse = 0;

    size_t bytes() const { return segments.size() * sizeof(Segment) + covers.size(); }
    bool isOf(const QPointF &centre, double o, double i, const QSize &size) const
    {
        return x == centre.x() && y == centre.y() && outer == o && inner == i && picture == size;
    }
};

// The painter's cover of a part of a pixel: the part in 256ths, at most 255.
inline uchar coverOf(double part)
{
    return uchar(part <= 0 ? 0 : std::min(255, int(part * 256)));
}

// The covers of the ring's rows within the picture.
void measure(Coverage &coverage)
{
    const double cx = coverage.x;
    const double cy = coverage.y;
    const int width = coverage.picture.width();
    const int top = std::max(0, int(std::floor(cy - coverage.outer)));
    const int bottom = std::min(coverage.picture.height(), int(std::ceil(cy + coverage.outer)));
    RowEdge outerEdge;
    RowEdge innerEdge;
    for (int y = top; y < bottom; ++y) {
        outerEdge.take(coverage.outer, y - cy);
        if (outerEdge.height() <= 0)
            continue;
        innerEdge.take(coverage.inner, y - cy);
        const bool inner = innerEdge.height() > 0;
        // Columns the outer disc reaches and those it covers over the row's whole part of it; the same of the inner
        // disc, whose whole columns are the hole.
        const int first = std::max(0, int(std::floor(cx - outerEdge.farthest())));
        const int last = std::min(width, int(std::ceil(cx + outerEdge.farthest())));
        const int fullFrom = int(std::ceil(cx - outerEdge.nearest()));
        const int fullTo = int(std::floor(cx + outerEdge.nearest()));
        const int innerFirst = inner ? int(std::floor(cx - innerEdge.farthest())) : last;
        const int innerLast = inner ? int(std::ceil(cx + innerEdge.farthest())) : last;
        const int holeFrom = inner ? std::max(fullFrom, int(std::ceil(cx - innerEdge.nearest()))) : last;
        const int holeTo = inner ? std::min(fullTo, int(std::floor(cx + innerEdge.nearest()))) : last;
        const double holePart = outerEdge.height() - innerEdge.height();
        // Where a column of the hole lies inside both discs over the same height, the ring covers none of it: the
        // row's pixels are the two parts on either side.
        const bool gap = holeFrom < holeTo && holePart <= 0;
        const auto part = [&](int x) {
            const double t = x - cx;
            double covered = outerEdge.columnPart(t);
            if (x >= innerFirst && x < innerLast)
                covered -= innerEdge.columnPart(t);
            return covered;
        };
        const auto measureRow = [&](int from, int to) {
            if (from >= to)
                return;
            const size_t offset = coverage.covers.size();
            coverage.covers.resize(offset + size_t(to - from));
            uchar *out = coverage.covers.data() + offset;
            for (int x = from; x < to;) {
                // Inside the outer disc's whole columns, where the inner disc covers a column wholly or not at all,
                // every pixel up to the next change has the same cover.
                if (x >= fullFrom && x < fullTo
                    && (x < innerFirst || x >= innerLast || (x >= holeFrom && x < holeTo))) {
                    int end = std::min(fullTo, to);
                    double covered = outerEdge.height();
                    if (x >= holeFrom && x < holeTo) {
                        end = std::min(end, holeTo);
                        covered = holePart;
                    } else if (x < innerFirst) {
                        end = std::min(end, innerFirst);
                    }
                    std::fill(out + (x - from), out + (end - from), coverOf(covered));
                    x = end;
                    continue;
                }
                out[x - from] = coverOf(part(x));
                ++x;
            }
            // Whole fours of pixels where the row has room: the blend takes them four at a time, and a pixel of no
            // cover is left as it is.
            const int length = std::min(width - from, (to - from + 3) / 4 * 4);
            coverage.covers.resize(offset + size_t(length), 0);
            coverage.segments.push_back({ y, from, length, quint32(offset) });
        };
        if (gap) {
            measureRow(first, std::min(last, holeFrom));
            measureRow(std::max(first, holeTo), last);
        } else {
            measureRow(first, last);
        }
    }
}

void lay(QImage &image, const Coverage &coverage, QRgb colour)
{
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto at = [bits, stride](const Segment &segment) {
        return reinterpret_cast<QRgb *>(bits + segment.y * stride) + segment.x;
    };
    const std::vector<Segment> &segments = coverage.segments;
    // Each row lies in pages of its own: the pixels of the rows ahead are asked for while these are blended.
    constexpr size_t Ahead = 2 * SmoothFill::PrefetchRows;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i + Ahead < segments.size()) {
            const Segment &next = segments[i + Ahead];
            SmoothFill::prefetchForWrite(at(next));
            SmoothFill::prefetchForWrite(at(next) + next.length - 1);
        }
        SmoothFill::blendPixels(at(segments[i]), coverage.covers.data() + segments[i].offset, segments[i].length,
                                colour);
    }
}

// The rings a thread filled lately; the least lately used goes first.
class KeptCoverages
{
public:
    // The kept coverage of the ring, or nullptr.
    Coverage *find(const QPointF &centre, double outer, double inner, const QSize &picture)
    {
        ++m_uses;
        for (Coverage &kept : m_kept) {
            if (kept.isOf(centre, outer, inner, picture)) {
                kept.lastUse = m_uses;
                return &kept;
            }
        }
        return nullptr;
    }

    void keep(Coverage &&made)
    {
        if (made.bytes() > MaxBytes)
            return;
        made.lastUse = m_uses;
        size_t kept = 0;
        for (const Coverage &coverage : m_kept)
            kept += coverage.bytes();
        while (!m_kept.empty() && (m_kept.size() >= MaxKept || kept + made.bytes() > MaxBytes)) {
            const auto oldest
                = std::min_element(m_kept.begin(), m_kept.end(),
                                   [](const Coverage &a, const Coverage &b) { return a.lastUse < b.lastUse; });
            kept -= oldest->bytes();
            m_kept.erase(oldest);
        }
        m_kept.push_back(std::move(made));
    }

private:
    // A live result draws a few dozen circles; a ring of a 500-pixel radius takes about 50 KiB.
    static constexpr size_t MaxKept = 64;
    static constexpr size_t MaxBytes = size_t(2) << 20;

    std::vector<Coverage> m_kept;
    quint64 m_uses = 0;
};

} // namespace

bool SmoothRing::fill(QImage &image, const QPointF &centre, double outer, double inner, QRgb colour)
{
    constexpr double Reach = 1 << 14;
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || !std::isfinite(outer) || !std::isfinite(inner)
        || std::abs(centre.x()) + std::abs(outer) >= Reach || std::abs(centre.y()) + std::abs(outer) >= Reach)
        return false;
    if (!(outer > 0) || inner >= outer)
        return true;
    inner = std::max(inner, 0.0);
    thread_local KeptCoverages kept;
    if (const Coverage *coverage = kept.find(centre, outer, inner, image.size())) {
        lay(image, *coverage, colour);
        return true;
    }
    Coverage made;
    made.x = centre.x();
    made.y = centre.y();
    made.outer = outer;
    made.inner = inner;
    made.picture = image.size();
    measure(made);
    lay(image, made, colour);
    kept.keep(std::move(made));
    return true;
}
