// The picture a render draws its overlays on: the device picture in 32 bits, at full size or at the size shown.
#include "imageview/renderpicture.h"

#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// Sixteen grey levels as sixteen opaque 32-bit pixels of those greys: each byte doubled, then each pair doubled
// again, gives a pixel's three colour bytes and one more that the alpha mask sets.
void storeGreysAsRgb32(__m128i grey, QRgb *to)
{
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    const __m128i low = _mm_unpacklo_epi8(grey, grey);
    const __m128i high = _mm_unpackhi_epi8(grey, grey);
    auto *out = reinterpret_cast<__m128i *>(to);
    _mm_storeu_si128(out, _mm_or_si128(_mm_unpacklo_epi16(low, low), alpha));
    _mm_storeu_si128(out + 1, _mm_or_si128(_mm_unpackhi_epi16(low, low), alpha));
    _mm_storeu_si128(out + 2, _mm_or_si128(_mm_unpacklo_epi16(high, high), alpha));
    _mm_storeu_si128(out + 3, _mm_or_si128(_mm_unpackhi_epi16(high, high), alpha));
}
#endif

// One row of grey levels as opaque 32-bit pixels of that grey.
void greyRowToRgb32(const uchar *from, QRgb *to, int width)
{
    int x = 0;
#if defined(__SSE2__)
    for (; x + 16 <= width; x += 16)
        storeGreysAsRgb32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(from + x)), to + x);
#endif
    for (; x < width; ++x)
        to[x] = qRgb(from[x], from[x], from[x]);
}

// Whether an 8-bit picture's colours are the 256 greys in order, as a grey sensor's picture has them.
bool isGreyRamp(const QImage &image)
{
    if (image.format() == QImage::Format_Grayscale8)
        return true;
    const QVector<QRgb> colours = image.colorTable();
    if (colours.size() != 256)
        return false;
    for (int i = 0; i < 256; ++i) {
        if (colours.at(i) != qRgb(i, i, i))
            return false;
    }
    return true;
}

// Whether a spare picture can be written over whole: nothing else holds its pixels.
bool reusable(const QImage &spare, QSize size)
{
    return !spare.isNull() && spare.size() == size && spare.format() == QImage::Format_RGB32 && spare.isDetached()
        && spare.devicePixelRatio() == 1.0;
}

void keepMetadata(const QImage &from, QImage &to)
{
    to.setDotsPerMeterX(from.dotsPerMeterX());
    to.setDotsPerMeterY(from.dotsPerMeterY());
    to.setDevicePixelRatio(from.devicePixelRatio());
    to.setOffset(from.offset());
    for (const QString &key : from.textKeys())
        to.setText(key, from.text(key));
}

// An 8-bit picture in 32 bits, each pixel its colour-table entry made opaque, as QImage's own
// conversion gives it (indices past the table black) but by table lookup alone, and for the greys of
// a grey sensor by widening each byte: the general conversion takes several times as long, and every
// render of a grey picture starts with it.
QImage eightBitToRgb32(const QImage &image, QImage spare)
{
    QImage converted = reusable(spare, image.size()) ? std::move(spare) : QImage(image.size(), QImage::Format_RGB32);
    if (converted.isNull())
        return image.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    if (isGreyRamp(image)) {
        for (int y = 0; y < image.height(); ++y)
            greyRowToRgb32(image.constScanLine(y), reinterpret_cast<QRgb *>(converted.scanLine(y)), width);
    } else {
        const QVector<QRgb> colours = image.colorTable();
        std::array<QRgb, 256> table;
        for (int i = 0; i < 256; ++i)
            table[size_t(i)] = colours.isEmpty() ? qRgb(i, i, i)
                : i < colours.size()             ? colours.at(i) | 0xff000000
                                                 : 0xff000000;
        for (int y = 0; y < image.height(); ++y) {
            const uchar *from = image.constScanLine(y);
            auto *to = reinterpret_cast<QRgb *>(converted.scanLine(y));
            for (int x = 0; x < width; ++x)
                to[x] = table[from[x]];
        }
    }
    keepMetadata(image, converted);
    return converted;
}

// Where the output pixels' centres fall between two neighbouring picture pixels along one axis: the first of the two
// and the second's weight in 256ths. At the far edge both are the edge pixel: the rows and columns the blends read
// hold one pixel more, a copy of the last.
struct Taps
{
    std::vector<int> first;
    std::vector<int> weight;
};

Taps tapsFor(int from, int to, double step)
{
    Taps taps;
    taps.first.resize(size_t(to));
    taps.weight.resize(size_t(to));
    for (int i = 0; i < to; ++i) {
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, double(from - 1));
        const int first = std::min(int(at), from - 1);
        taps.first[size_t(i)] = first;
        taps.weight[size_t(i)] = first == from - 1 ? 0 : int(std::lround((at - first) * 256));
    }
    return taps;
}

// The blend of two rows of bytes, the second weighing weight / 256.
void blendRows(const uchar *top, const uchar *bottom, int weight, uchar *to, int bytes)
{
    if (weight == 0 || top == bottom) {
        std::copy(top, top + bytes, to);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i lower = _mm_set1_epi16(short(256 - weight));
    const __m128i upper = _mm_set1_epi16(short(weight));
    const __m128i half = _mm_set1_epi16(128);
    const auto mix = [&](__m128i x, __m128i y) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(x, lower), _mm_mullo_epi16(y, upper));
        return _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    };
    for (; i + 16 <= bytes; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(top + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bottom + i));
        const __m128i low = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < bytes; ++i)
        to[i] = uchar((top[i] * (256 - weight) + bottom[i] * weight + 128) >> 8);
}

#if defined(__SSE2__)
// Eight output pixels at a time of one row of grey levels blended at the taps, as opaque 32-bit pixels; the number
// of pixels done. Each tap's two neighbouring levels are read as one 16-bit word.
int greyRowAt(const uchar *levels, const int *first, const int *weight, QRgb *to, int width)
{
    const __m128i low = _mm_set1_epi16(0x00ff);
    const __m128i full = _mm_set1_epi16(256);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    const auto pair = [levels, first](int x) {
        quint16 word;
        std::memcpy(&word, levels + first[x], sizeof word);
        return int(word);
    };
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        __m128i pairs = _mm_cvtsi32_si128(pair(x));
        pairs = _mm_insert_epi16(pairs, pair(x + 1), 1);
        pairs = _mm_insert_epi16(pairs, pair(x + 2), 2);
        pairs = _mm_insert_epi16(pairs, pair(x + 3), 3);
        pairs = _mm_insert_epi16(pairs, pair(x + 4), 4);
        pairs = _mm_insert_epi16(pairs, pair(x + 5), 5);
        pairs = _mm_insert_epi16(pairs, pair(x + 6), 6);
        pairs = _mm_insert_epi16(pairs, pair(x + 7), 7);
        const __m128i weights = _mm_packs_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(weight + x)),
                                                _mm_loadu_si128(reinterpret_cast<const __m128i *>(weight + x + 4)));
        const __m128i left = _mm_and_si128(pairs, low);
        const __m128i right = _mm_srli_epi16(pairs, 8);
        const __m128i sum
            = _mm_add_epi16(_mm_mullo_epi16(left, _mm_sub_epi16(full, weights)), _mm_mullo_epi16(right, weights));
        const __m128i grey = _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(sum, half), 8), _mm_setzero_si128());
        const __m128i doubled = _mm_unpacklo_epi8(grey, grey);
        auto *out = reinterpret_cast<__m128i *>(to + x);
        _mm_storeu_si128(out, _mm_or_si128(_mm_unpacklo_epi16(doubled, doubled), alpha));
        _mm_storeu_si128(out + 1, _mm_or_si128(_mm_unpackhi_epi16(doubled, doubled), alpha));
    }
    return x;
}
#endif

#if defined(__SSE2__)
// Sixteen output pixels at a time of a row of grey levels at half its width, each the rounded mean of a pair, as
// opaque 32-bit pixels; the number of pixels done.
int greyRowHalved(const uchar *levels, QRgb *to, int width)
{
    const __m128i low = _mm_set1_epi16(0x00ff);
    const __m128i one = _mm_set1_epi16(1);
    const auto means = [&](const uchar *from) {
        const __m128i pairs = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const __m128i sum = _mm_add_epi16(_mm_and_si128(pairs, low), _mm_srli_epi16(pairs, 8));
        return _mm_srli_epi16(_mm_add_epi16(sum, one), 1);
    };
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        storeGreysAsRgb32(_mm_packus_epi16(means(levels + 2 * x), means(levels + 2 * x + 16)), to + x);
    }
    return x;
}
#endif

// A grey or a 32-bit picture bilinearly at size, in 32 bits: each output row blends its two picture rows, then
// the pairs of pixels along that row.
QImage bilinearAt(const QImage &image, double scale, bool grey, QImage spare)
{
    const QSize size = RenderPicture::shownSize(image.size(), scale);
    QImage scaled
        = grey && reusable(spare, size) ? std::move(spare) : QImage(size, grey ? QImage::Format_RGB32 : image.format());
    if (scaled.isNull())
        return QImage();
    // The scale itself, not the whole pixels it comes to: the overlays drawn over the picture are scaled by it.
    const Taps columns = tapsFor(image.width(), size.width(), 1.0 / scale);
    const Taps rows = tapsFor(image.height(), size.height(), 1.0 / scale);
    const int pixelBytes = grey ? 1 : 4;
    const int rowBytes = image.width() * pixelBytes;
    std::vector<uchar> blended(size_t(rowBytes + pixelBytes));
    // At half size each output pixel is the mean of two picture pixels side by side: no tap to look up.
    const bool halved = scale == 0.5 && grey;
    const int *first = columns.first.data();
    const int *weight = columns.weight.data();
    const int width = size.width();
    for (int y = 0; y < size.height(); ++y) {
        const int top = rows.first[size_t(y)];
        const int bottom = std::min(top + 1, image.height() - 1);
        blendRows(image.constScanLine(top), image.constScanLine(bottom), rows.weight[size_t(y)], blended.data(),
                  rowBytes);
        std::copy_n(blended.data() + rowBytes - pixelBytes, pixelBytes, blended.data() + rowBytes);
        auto *to = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        if (grey) {
            const uchar *levels = blended.data();
            int x = 0;
#if defined(__SSE2__)
            x = halved ? greyRowHalved(levels, to, width) : greyRowAt(levels, first, weight, to, width);
#endif
            for (; x < width; ++x) {
                const int a = levels[first[x]];
                const int b = levels[first[x] + 1];
                const int level = a + (((b - a) * weight[x] + 128) >> 8);
                to[x] = 0xff000000u | QRgb(level) * 0x010101u;
            }
        } else {
            const auto *pixels = reinterpret_cast<const QRgb *>(blended.data());
            for (int x = 0; x < width; ++x) {
                const QRgb a = pixels[first[x]];
                const QRgb b = pixels[first[x] + 1];
                const quint32 w = quint32(weight[x]);
                // Two channels at a time, each in its own 16 bits.
                const auto mix
                    = [w](quint32 p, quint32 q) { return ((p * (256 - w) + q * w + 0x00800080u) >> 8) & 0x00ff00ffu; };
                to[x] = mix(a & 0x00ff00ffu, b & 0x00ff00ffu)
                    | (mix((a >> 8) & 0x00ff00ffu, (b >> 8) & 0x00ff00ffu) << 8);
            }
        }
    }
    keepMetadata(image, scaled);
    return scaled;
}

} // namespace

QSize RenderPicture::shownSize(QSize imageSize, double scale)
{
    return QSize(std::max(1, int(std::lround(imageSize.width() * scale))),
                 std::max(1, int(std::lround(imageSize.height() * scale))));
}

QImage RenderPicture::paintableCopy(const QImage &image, QImage spare)
{
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
        return eightBitToRgb32(image, std::move(spare));
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Grayscale16:
    case QImage::Format_Alpha8:
        return image.convertToFormat(QImage::Format_RGB32);
    default:
        return image;
    }
}

QImage RenderPicture::paintableAt(const QImage &image, double scale, QImage spare)
{
    if (image.isNull() || !(scale > 0 && scale < 1))
        return paintableCopy(image, std::move(spare));
    const bool eightBit = image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Grayscale8;
    if (eightBit && isGreyRamp(image))
        return bilinearAt(image, scale, true, std::move(spare));
    // Translucent pixels blend premultiplied, as the painter blends them.
    const QImage paintable = paintableCopy(image);
    const QImage::Format format = paintable.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied)
        return bilinearAt(paintable, scale, false, QImage());
    return bilinearAt(paintable.convertToFormat(paintable.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                            : QImage::Format_RGB32),
                      scale, false, QImage());
}
