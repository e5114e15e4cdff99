// Smoothed fills of outlines written into the picture's pixels. The painter's smoothing rasterizer walks
// the whole outline again for every band of a few dozen rows it fills; this one walks it once. Both
// keep, for each pixel an edge crosses, the area left of the edge and the height it spans, with
// coordinates in 256ths of a pixel rounded from 64ths, and split an edge between pixels by the same
// integer steps, so every pixel gets the same coverage and so the same blend.
#include "imageview/smoothfill.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int PixelBits = 8;
constexpr int64_t OnePixel = 1 << PixelBits;

struct Cell
{
    int y;
    int x;
    int64_t area;
    int64_t cover;
};

// The same cell in each of the rows [top, bottom): the part of a vertical edge that crosses them whole.
struct Run
{
    int top;
    int bottom;
    int x;
    int64_t area;
    int64_t cover;
};

int64_t floorDiv(int64_t p, int64_t d, int64_t &mod)
{
    int64_t q = p / d;
    mod = p % d;
    if (mod < 0) {
        --q;
        mod += d;
    }
    return q;
}

struct Span
{
    int x;
    int length;
    int cover;
};

// The lists a fill works in, kept by each thread from fill to fill: a result's overlays fill hundreds
// of outlines one after another.
struct Scratch
{
    std::vector<Cell> cells;
    std::vector<Run> runs;
    std::vector<size_t> rowStart;
    std::vector<size_t> next;
    std::vector<Cell> byRow;
    std::vector<const Run *> active;
    std::vector<Cell> row;
    std::vector<Span> spans;
};

// The area and height each edge leaves in the pixels it crosses, in 256ths of a pixel.
class Cells
{
public:
    Cells(std::vector<Cell> &cells, std::vector<Run> &runs)
        : m_cells(cells)
        , m_runs(runs)
    {
        m_cells.clear();
        m_runs.clear();
    }

    void moveTo(int64_t x, int64_t y)
    {
        setCell(int(x >> PixelBits), int(y >> PixelBits));
        m_x = x;
        m_y = y;
    }

    void lineTo(int64_t toX, int64_t toY)
    {
        int ey1 = int(m_y >> PixelBits);
        const int ey2 = int(toY >> PixelBits);
        const int64_t fy1 = m_y - int64_t(ey1) * OnePixel;
        const int64_t fy2 = toY - int64_t(ey2) * OnePixel;
        int64_t dx = toX - m_x;
        int64_t dy = toY - m_y;
        if (ey1 == ey2) {
            scanline(ey1, m_x, fy1, toX, fy2);
        } else if (dx == 0) {
            const int ex = int(m_x >> PixelBits);
            const int64_t twoFx = (m_x - int64_t(ex) * OnePixel) * 2;
            const int64_t first = dy < 0 ? 0 : OnePixel;
            int64_t delta = first - fy1;
            m_area += twoFx * delta;
            m_cover += delta;
            // The rows between the two ends are crossed whole, each alike: kept as one run.
            const int between = std::abs(ey2 - ey1) - 1;
            if (between > 0) {
                delta = first + first - OnePixel;
                m_runs.push_back({ std::min(ey1, ey2) + 1, std::max(ey1, ey2), ex, twoFx * delta, delta });
            }
            setCell(ex, ey2);
            delta = fy2 - OnePixel + first;
            m_area += twoFx * delta;
            m_cover += delta;
        } else {
            int64_t p = (OnePixel - fy1) * dx;
            int64_t first = OnePixel;
            int incr = 1;
            if (dy < 0) {
                p = fy1 * dx;
                first = 0;
                incr = -1;
                dy = -dy;
            }
            int64_t mod = 0;
            const int64_t delta = floorDiv(p, dy, mod);
            int64_t x = m_x + delta;
            scanline(ey1, m_x, fy1, x, first);
            ey1 += incr;
            setCell(int(x >> PixelBits), ey1);
            if (ey1 != ey2) {
                int64_t rem = 0;
                const int64_t lift = floorDiv(OnePixel * dx, dy, rem);
                mod -= dy;
                while (ey1 != ey2) {
                    int64_t step = lift;
                    mod += rem;
                    if (mod >= 0) {
                        mod -= dy;
                        ++step;
                    }
                    const int64_t x2 = x + step;
                    scanline(ey1, x, OnePixel - first, x2, first);
                    x = x2;
                    ey1 += incr;
                    setCell(int(x >> PixelBits), ey1);
                }
            }
            scanline(ey1, x, OnePixel - first, toX, fy2);
        }
        m_x = toX;
        m_y = toY;
    }

    // The cells left, in the order the edges left them.
    const std::vector<Cell> &cells()
    {
        record();
        return m_cells;
    }

    std::vector<Run> &runs() { return m_runs; }

private:
    // One edge's run within row ey, from x1 at height y1 to x2 at height y2 in the row.
    void scanline(int ey, int64_t x1, int64_t y1, int64_t x2, int64_t y2)
    {
        int64_t dx = x2 - x1;
        int ex1 = int(x1 >> PixelBits);
        const int ex2 = int(x2 >> PixelBits);
        const int64_t fx1 = x1 - int64_t(ex1) * OnePixel;
        const int64_t fx2 = x2 - int64_t(ex2) * OnePixel;
        if (y1 == y2) {
            setCell(ex2, ey);
            return;
        }
        if (ex1 == ex2) {
            m_area += (fx1 + fx2) * (y2 - y1);
            m_cover += y2 - y1;
            return;
        }
        int64_t p = (OnePixel - fx1) * (y2 - y1);
        int64_t first = OnePixel;
        int incr = 1;
        if (dx < 0) {
            p = fx1 * (y2 - y1);
            first = 0;
            incr = -1;
            dx = -dx;
        }
        int64_t mod = 0;
        int64_t delta = floorDiv(p, dx, mod);
        m_area += (fx1 + first) * delta;
        m_cover += delta;
        ex1 += incr;
        setCell(ex1, ey);
        y1 += delta;
        if (ex1 != ex2) {
            int64_t rem = 0;
            const int64_t lift = floorDiv(OnePixel * (y2 - y1 + delta), dx, rem);
            mod -= dx;
            while (ex1 != ex2) {
                delta = lift;
                mod += rem;
                if (mod >= 0) {
                    mod -= dx;
                    ++delta;
                }
                m_area += OnePixel * delta;
                m_cover += delta;
                y1 += delta;
                ex1 += incr;
                setCell(ex1, ey);
            }
        }
        delta = y2 - y1;
        m_area += (fx2 + OnePixel - first) * delta;
        m_cover += delta;
    }

    void setCell(int ex, int ey)
    {
        if (ex == m_ex && ey == m_ey)
            return;
        record();
        m_ex = ex;
        m_ey = ey;
    }

    void record()
    {
        if (m_area != 0 || m_cover != 0)
            m_cells.push_back({ m_ey, m_ex, m_area, m_cover });
        m_area = 0;
        m_cover = 0;
    }

    std::vector<Cell> &m_cells;
    std::vector<Run> &m_runs;
    int m_ex = 0;
    int m_ey = 0;
    int64_t m_area = 0;
    int64_t m_cover = 0;
    int64_t m_x = 0;
    int64_t m_y = 0;
};

// A pixel's coverage from its area in 256ths squared, twice over, by the non-zero rule: 0 to 255.
int coverage(int64_t area)
{
    int64_t c = area >> (PixelBits * 2 + 1 - 8);
    if (c < 0)
        c = -c;
    return int(std::min<int64_t>(c, 255));
}

// Each channel times a/255, rounded as the painter rounds.
uint byteMul(uint x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

} // namespace

void SmoothFill::blendSpan(QRgb *pixels, int length, QRgb colour, int cover)
{
    if (cover == 255) {
        std::fill_n(pixels, length, colour);
        return;
    }
    const uint laid = byteMul(colour, uint(cover));
    const uint rest = uint(255 - cover);
    if (length == 1) {
        *pixels = laid + byteMul(*pixels, rest);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in 16 bits: the same products and the same rounding.
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(short(rest));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i added = _mm_set1_epi32(int(laid));
    const auto times = [&](__m128i channels) {
        const __m128i t = _mm_mullo_epi16(channels, factor);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
    };
    for (; i + 4 <= length; i += 4) {
        auto *at = reinterpret_cast<__m128i *>(pixels + i);
        const __m128i p = _mm_loadu_si128(at);
        const __m128i scaled = _mm_packus_epi16(times(_mm_unpacklo_epi8(p, zero)), times(_mm_unpackhi_epi8(p, zero)));
        _mm_storeu_si128(at, _mm_add_epi32(scaled, added));
    }
#endif
    for (; i < length; ++i)
        pixels[i] = laid + byteMul(pixels[i], rest);
}

void SmoothFill::blendPixels(QRgb *pixels, const uchar *covers, int length, QRgb colour)
{
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, as blendSpan does, each channel by its own pixel's cover.
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i ink = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
    const __m128i solid = _mm_set1_epi32(int(colour));
    const auto times = [&](__m128i channels, __m128i factors) {
        const __m128i t = _mm_mullo_epi16(channels, factors);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
    };
    for (; i + 4 <= length; i += 4) {
        quint32 four;
        std::memcpy(&four, covers + i, sizeof four);
        if (four == 0)
            continue;
        auto *at = reinterpret_cast<__m128i *>(pixels + i);
        if (four == 0xFFFFFFFFu) {
            _mm_storeu_si128(at, solid);
            continue;
        }
        // Each pixel's cover in the four 16-bit lanes of its channels.
        const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
        const __m128i pairs = _mm_unpacklo_epi16(words, words);
        const __m128i low = _mm_unpacklo_epi32(pairs, pairs);
        const __m128i high = _mm_unpackhi_epi32(pairs, pairs);
        const __m128i p = _mm_loadu_si128(at);
        const __m128i lowSum
            = _mm_add_epi16(times(ink, low), times(_mm_unpacklo_epi8(p, zero), _mm_sub_epi16(full, low)));
        const __m128i highSum
            = _mm_add_epi16(times(ink, high), times(_mm_unpackhi_epi8(p, zero), _mm_sub_epi16(full, high)));
        _mm_storeu_si128(at, _mm_packus_epi16(lowSum, highSum));
    }
#endif
    for (; i < length; ++i) {
        const uint cover = covers[i];
        if (cover == 255)
            pixels[i] = colour;
        else if (cover != 0)
            pixels[i] = byteMul(colour, cover) + byteMul(pixels[i], 255 - cover);
    }
}

namespace {

// Lays the colour on every row the cells and runs reach, from the left of each row summing the heights
// its edges span: a row where nothing but the same runs lie is blended as the row above it.
void sweep(QImage &image, const std::vector<Cell> &cells, std::vector<Run> &runs, QRgb colour, Scratch &scratch)
{
    if (cells.empty() && runs.empty())
        return;
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    for (const Cell &cell : cells) {
        top = std::min(top, cell.y);
        bottom = std::max(bottom, cell.y + 1);
    }
    for (const Run &run : runs) {
        top = std::min(top, run.top);
        bottom = std::max(bottom, run.bottom);
    }
    std::vector<size_t> &rowStart = scratch.rowStart;
    rowStart.assign(size_t(bottom - top + 1), 0);
    for (const Cell &cell : cells)
        ++rowStart[size_t(cell.y - top + 1)];
    for (size_t row = 1; row < rowStart.size(); ++row)
        rowStart[row] += rowStart[row - 1];
    std::vector<size_t> &next = scratch.next;
    next.assign(rowStart.begin(), rowStart.end() - 1);
    std::vector<Cell> &byRow = scratch.byRow;
    byRow.resize(cells.size());
    for (const Cell &cell : cells)
        byRow[next[size_t(cell.y - top)]++] = cell;
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.top < b.top; });

    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<const Run *> &active = scratch.active;
    std::vector<Cell> &row = scratch.row;
    std::vector<Span> &spans = scratch.spans;
    active.clear();
    spans.clear();
    size_t nextRun = 0;
    bool spansValid = false;
    // As the painter clips to the picture: rows beyond it are left out, the cells left of it count in
    // one column just left of it, which lays no colour but its height, and those right of it are left
    // out, the height left over filling the row to the picture's edge.
    const int width = image.width();
    const auto clipped = [](int x) { return x < 0 ? -1 : x; };
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
        bool changed = false;
        for (auto it = active.begin(); it != active.end();) {
            if ((*it)->bottom == y) {
                it = active.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
        for (; nextRun < runs.size() && runs[nextRun].top <= y; ++nextRun) {
            if (runs[nextRun].bottom > y) {
                active.push_back(&runs[nextRun]);
                changed = true;
            }
        }
        const size_t first = rowStart[size_t(y - top)];
        const size_t last = rowStart[size_t(y - top + 1)];
        if (first != last || changed || !spansValid) {
            row.clear();
            for (size_t i = first; i < last; ++i) {
                if (byRow[i].x < width)
                    row.push_back(Cell { 0, clipped(byRow[i].x), byRow[i].area, byRow[i].cover });
            }
            for (const Run *run : active) {
                if (run->x < width)
                    row.push_back(Cell { 0, clipped(run->x), run->area, run->cover });
            }
            std::sort(row.begin(), row.end(), [](const Cell &a, const Cell &b) { return a.x < b.x; });
            spans.clear();
            int64_t cover = 0;
            int x = 0;
            for (size_t i = 0; i < row.size();) {
                // The cells of one pixel, from every edge that crosses it, count as one.
                const int cellX = row[i].x;
                int64_t area = 0;
                int64_t height = 0;
                for (; i < row.size() && row[i].x == cellX; ++i) {
                    area += row[i].area;
                    height += row[i].cover;
                }
                if (cellX > x && cover != 0) {
                    if (const int c = coverage(cover * (OnePixel * 2)))
                        spans.push_back({ x, cellX - x, c });
                }
                cover += height;
                if (const int c = coverage(cover * (OnePixel * 2) - area); c && cellX >= 0)
                    spans.push_back({ cellX, 1, c });
                x = cellX + 1;
            }
            if (cover != 0 && x < width) {
                if (const int c = coverage(cover * (OnePixel * 2)))
                    spans.push_back({ x, width - x, c });
            }
            spansValid = first == last;
        }
        auto *pixels = reinterpret_cast<QRgb *>(bits + y * stride);
        // An outline's rows lie one picture row apart, each in other cache lines: the pixels the next
        // rows' spans will likely blend are asked for while this row is blended.
        if (y + SmoothFill::PrefetchRows < image.height()) {
            const QRgb *ahead = pixels + SmoothFill::PrefetchRows * stride / qsizetype(sizeof(QRgb));
            for (const Span &span : spans) {
                SmoothFill::prefetchForWrite(ahead + span.x);
                SmoothFill::prefetchForWrite(ahead + span.x + span.length - 1);
            }
        }
        for (const Span &span : spans)
            SmoothFill::blendSpan(pixels + span.x, span.length, colour, span.cover);
    }
}

} // namespace

QImage *SmoothFill::writableTarget(QPainter *painter, const QColor &colour, bool blended)
{
    // Not into a picture shared with a copy, which the painter goes on drawing into while a write
    // would detach.
    QPaintDevice *device = painter->device();
    auto *image = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    if (!image || !image->isDetached() || colour.alpha() != 255 || painter->hasClipping() || painter->opacity() != 1.0
        || (painter->compositionMode() != QPainter::CompositionMode_SourceOver
            && painter->compositionMode() != QPainter::CompositionMode_Source))
        return nullptr;
    const QImage::Format format = image->format();
    const bool written = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
        || (!blended && format == QImage::Format_ARGB32);
    return written ? image : nullptr;
}

bool SmoothFill::fillOutlines(QImage &image, const QVector<QPolygonF> &outlines, QRgb colour)
{
    // Far beyond the picture the painter cuts outlines down before it fills them, its own way.
    constexpr double Reach = 1 << 14;
    for (const QPolygonF &outline : outlines) {
        for (const QPointF &corner : outline) {
            if (!(std::abs(corner.x()) < Reach && std::abs(corner.y()) < Reach))
                return false;
        }
    }
    thread_local Scratch scratch;
    Cells cells(scratch.cells, scratch.runs);
    for (const QPolygonF &outline : outlines) {
        if (outline.size() < 2)
            continue;
        // Corners in 64ths of a pixel, as the painter rounds them, then in 256ths.
        const auto fixed = [](double value) { return int64_t(qRound(value * 64)) * (OnePixel / 64); };
        const int64_t startX = fixed(outline.first().x());
        const int64_t startY = fixed(outline.first().y());
        cells.moveTo(startX, startY);
        for (int i = 1; i < outline.size(); ++i)
            cells.lineTo(fixed(outline.at(i).x()), fixed(outline.at(i).y()));
        cells.lineTo(startX, startY);
    }
    sweep(image, cells.cells(), cells.runs(), colour, scratch);
    // The lists of an outline far larger than overlays have are not kept.
    constexpr size_t KeptCells = 1 << 16;
    if (scratch.cells.capacity() > KeptCells || scratch.rowStart.capacity() > KeptCells)
        scratch = Scratch();
    return true;
}
