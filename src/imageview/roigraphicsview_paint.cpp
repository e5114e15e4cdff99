// The overlay painting frame of the image view: layer order, the picture made paintable, the render jobs' result
// paint items and their once-only claim.
#include "imageview/roigraphicsview.h"

#include "imageview/resultintake.h"
#include "imageview/toolresultpainter.h"

#include "core/logger.h"
#include "core/utils_drawing.h"
#include "imageview/paintitemdrawing.h"
#include "imageview/resultoverlay.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using ResultOverlay::truncatedToInt;

namespace {

// One row of grey levels as opaque 32-bit pixels of that grey.
void greyRowToRgb32(const uchar *from, QRgb *to, int width)
{
    int x = 0;
#if defined(__SSE2__)
    // Each byte doubled, then each pair doubled again, gives a pixel's three colour bytes and one more
    // that the alpha mask sets.
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    for (; x + 16 <= width; x += 16) {
        const __m128i grey = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + x));
        const __m128i low = _mm_unpacklo_epi8(grey, grey);
        const __m128i high = _mm_unpackhi_epi8(grey, grey);
        auto *out = reinterpret_cast<__m128i *>(to + x);
        _mm_storeu_si128(out, _mm_or_si128(_mm_unpacklo_epi16(low, low), alpha));
        _mm_storeu_si128(out + 1, _mm_or_si128(_mm_unpackhi_epi16(low, low), alpha));
        _mm_storeu_si128(out + 2, _mm_or_si128(_mm_unpacklo_epi16(high, high), alpha));
        _mm_storeu_si128(out + 3, _mm_or_si128(_mm_unpackhi_epi16(high, high), alpha));
    }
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

// An 8-bit picture in 32 bits, each pixel its colour-table entry made opaque, as QImage's own
// conversion gives it (indices past the table black) but by table lookup alone, and for the greys of
// a grey sensor by widening each byte: the general conversion takes several times as long, and every
// render of a grey picture starts with it.
QImage eightBitToRgb32(const QImage &image)
{
    QImage converted(image.size(), QImage::Format_RGB32);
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
    converted.setDotsPerMeterX(image.dotsPerMeterX());
    converted.setDotsPerMeterY(image.dotsPerMeterY());
    converted.setDevicePixelRatio(image.devicePixelRatio());
    converted.setOffset(image.offset());
    for (const QString &key : image.textKeys())
        converted.setText(key, image.text(key));
    return converted;
}

QImage paintableCopy(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
        return eightBitToRgb32(image);
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Grayscale16:
    case QImage::Format_Alpha8:
        return image.convertToFormat(QImage::Format_RGB32);
    default:
        return image;
    }
}

} // namespace

void RoiGraphicsView::setPaintItem(const QString &name, const PaintItem &item, bool repaint)
{
    m_paintItems.store(name, item);
    if (repaint)
        asyncPaintResult();
}

QImage RoiGraphicsView::paintResult() const
{
    return paintResult(takeRenderState());
}

QImage RoiGraphicsView::paintResult(RenderState state) const
{
    if (state.source.isNull())
        return QImage();
    QImage image = paintableCopy(state.source.scaled(state.imageSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPainter painter(&image);
    if (ToolTypes::record(state.editingToolType).editsBlobMap) {
        PaintItemDrawing::paintItems(&painter, state);
        m_toolResults->paintDeviceResult(&painter, state);
    } else {
        m_toolResults->paintDeviceResult(&painter, state);
        PaintItemDrawing::paintItems(&painter, state);
    }
    paintCommunicationResult(&painter, state);
    painter.end();
    return image;
}

void RoiGraphicsView::paintCommunicationResult(QPainter *painter, const RenderState &state) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setFont(state.resultFont);
    if (state.outputString.isEmpty())
        return;
    const QString text = QStringLiteral("%1:%2").arg(tr("通讯结果"), state.outputString);
    const QRect bounds = painter->fontMetrics().boundingRect(text);
    const double sceneWidth = state.sceneSize.width();
    const double sceneHeight = state.sceneSize.height();
    const int lines = std::max(1, truncatedToInt(bounds.width() / (sceneWidth - 20) + 1));
    const int h = truncatedToInt(double(lines) * bounds.height());
    painter->drawText(QRect(10, truncatedToInt(sceneHeight - h), truncatedToInt(sceneWidth - 10), h), Qt::TextWordWrap,
                      text);
}

void RoiGraphicsView::removeResultPaintItems(const QString &prefix, RenderState *state) const
{
    // Render jobs leave their result items in the view's live map.
    m_paintItems.removeLive(prefix);
    if (state)
        PaintItemStore::removePrefixed(state->liveItems, prefix);
}

void RoiGraphicsView::storeResultPaintItem(const QString &name, const PaintItem &item, RenderState &state) const
{
    m_paintItems.store(name, item);
    // This job draws its own items too: its copy of the map was taken before they existed.
    state.liveItems[name] = item;
}

bool RoiGraphicsView::claimOnceSignals(RenderState &state) const
{
    return m_results->claimOnceSignals(state);
}
