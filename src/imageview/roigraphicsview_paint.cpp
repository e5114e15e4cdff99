// The overlay painting frame of the image view: layer order, paint items, shapes in ROI keys.
#include "imageview/roigraphicsview.h"

#include "core/logger.h"
#include "core/utils_drawing.h"
#include "imageview/resultoverlay.h"
#include "model/xenum.h"

#include <QImage>
#include <QMutexLocker>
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

namespace {

constexpr int BlobHasOrNot = int(XEnum::ToolType::BlobHasOrNot);
constexpr int CycleRunning = int(XEnum::RunState::Cycle);
constexpr double HoverBand = 20.0;

// Truncates toward zero. Numbers come from the sensor: NaN gives 0 and values beyond int the nearest
// int, where a plain conversion would be undefined.
int truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

const QString &key(XEnum::RoiKey k)
{
    return ResultOverlay::key(k);
}

bool hasAll(const QJsonObject &object, std::initializer_list<XEnum::RoiKey> keys)
{
    for (const XEnum::RoiKey k : keys) {
        if (!object.contains(key(k)))
            return false;
    }
    return true;
}

double number(const QJsonObject &object, XEnum::RoiKey k)
{
    return object.value(key(k)).toDouble();
}

// AngleDegree when present, else AngleRad in degrees; false when neither is there.
bool readAngle(const QJsonObject &object, double &degrees)
{
    if (object.contains(key(XEnum::RoiKey::AngleDegree))) {
        degrees = number(object, XEnum::RoiKey::AngleDegree);
        return true;
    }
    if (object.contains(key(XEnum::RoiKey::AngleRad))) {
        degrees = number(object, XEnum::RoiKey::AngleRad) * 180.0 / M_PI;
        return true;
    }
    return false;
}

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

// An opaque pen of one pixel or less draws each point as exactly its own pixel at integer positions, antialiased
// or not: one layer of those pixels, drawn once, looks the same and costs a pass over the points instead of a paint
// call each. Wider, patterned or translucent pens (where a repeated point darkens), and a scaled or rotated painter,
// draw point by point.
bool drawsPointsAsPixels(const QPainter *painter)
{
    const QPen pen = painter->pen();
    return pen.widthF() <= 1 && pen.brush().style() == Qt::SolidPattern && pen.style() != Qt::NoPen
        && pen.color().alpha() == 255 && painter->transform().type() <= QTransform::TxTranslate && painter->device();
}

} // namespace

void RoiGraphicsView::setPaintItem(const QString &name, const PaintItem &item, bool repaint)
{
    storeItem(name, item);
    if (repaint)
        asyncPaintResult();
}

PaintItemMap RoiGraphicsView::liveItems() const
{
    QMutexLocker locker(&m_paintItemMutex);
    return m_liveItems;
}

PaintItemMap RoiGraphicsView::editItems() const
{
    QMutexLocker locker(&m_paintItemMutex);
    return m_editItems;
}

PaintItemMap RoiGraphicsView::spareItems() const
{
    QMutexLocker locker(&m_paintItemMutex);
    return m_spareItems;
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
    if (state.editingToolType == BlobHasOrNot) {
        paintItems(&painter, state);
        paintDeviceResult(&painter, state);
    } else {
        paintDeviceResult(&painter, state);
        paintItems(&painter, state);
    }
    paintCommunicationResult(&painter, state);
    painter.end();
    return image;
}

QVector<QJsonObject> RoiGraphicsView::resultEntriesInDrawingOrder(const QJsonArray &list, const QString &toolUuid)
{
    const QString uuidKey = ResultOverlay::key(XEnum::RequestParamKey::ToolUuid);
    QVector<QJsonObject> entries;
    entries.reserve(list.size());
    int edited = -1;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject entry = list.at(i).toObject();
        // Entries without a uuid are never the edited tool's, also while no tool is edited.
        if (!toolUuid.isEmpty() && entry.value(uuidKey).toString() == toolUuid)
            edited = i;
        else
            entries.append(entry);
    }
    if (edited >= 0)
        entries.append(list.at(edited).toObject());
    return entries;
}

void RoiGraphicsView::paintDeviceResult(QPainter *painter, RenderState &state) const
{
    const QJsonObject &result = state.result;
    if (state.deviceModel == ResultOverlay::key(XEnum::DeviceModel::MZA)) {
        const bool isPreview = result.value(ResultOverlay::key(XEnum::ImagePreviewKey::IsPreview)).toBool(false);
        const bool hasImage
            = result.value(ResultOverlay::key(XEnum::RunResultKey::HasImage)).toString() == QLatin1String("Yes");
        if (!isPreview && !hasImage)
            return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setFont(state.resultFont);
    const QJsonValue list = result.value(ResultOverlay::key(XEnum::ToolResultKey::ResultList));
    if (!list.isArray())
        return;
    // The whole result is not logged: at a few hundred entries its text alone outweighs the drawing.
    QLOG_DEBUG() << "result entries drawn:" << list.toArray().size();
    for (const QJsonObject &entry : resultEntriesInDrawingOrder(list.toArray(), state.curUuid))
        paintToolResult(painter, entry, state);
}

void RoiGraphicsView::paintToolResult(QPainter *painter, const QJsonObject &entry, RenderState &state) const
{
    using T = XEnum::ToolType;
    const auto str = [&entry](auto k) { return entry.value(ResultOverlay::key(k)).toString(); };
    const auto flag = [&entry](auto k) { return entry.value(ResultOverlay::key(k)).toBool(false); };

    state.searchRoiArrows = false;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    const QString toolType = str(XEnum::AlgKey::ToolType);
    const QString uuid = str(XEnum::RequestParamKey::ToolUuid);
    const bool ok = str(XEnum::RunResultKey::Success) == QLatin1String("OK");
    const int resultNum = entry.value(ResultOverlay::key(XEnum::ToolResultKey::ResultNum)).toInt(0);
    const double area = entry.value(ResultOverlay::key(XEnum::ToolResultKey::Area)).toDouble(0);
    const double relativeArea = entry.value(ResultOverlay::key(XEnum::ToolResultKey::RelativeArea)).toDouble(0);
    const bool edited = uuid == state.curUuid;

    const bool wasBold = state.resultFont.weight() > 57;
    state.resultFont.setWeight(edited ? QFont::Bold : QFont::Normal);
    painter->setFont(state.resultFont);

    const int roiWidth = ok ? state.roiOkWidth : state.roiNgWidth;
    state.resultPenWidth = double(state.renderFactor * float(roiWidth)) * (edited ? 0.8 : 0.5);
    state.okColor = edited ? QColor(0, 255, 51) : QColor(0, 153, 51);
    state.ngColor = edited ? QColor(255, 0, 0) : QColor(255, 35, 35);

    if (!state.forSave) {
        const bool extend = flag(XEnum::AlgKey::Extend1) || flag(XEnum::AlgKey::Extend2);
        const bool crop = flag(XEnum::AlgKey::needCrop) || flag(XEnum::SampleClassifierKey::NeedCrop);
        const bool autoParam = entry.contains(ResultOverlay::key(XEnum::CameraKey::Exposure))
            && entry.contains(ResultOverlay::key(XEnum::CameraKey::Gain));
        static const QString cropKey = QStringLiteral("CropJsonObject");
        if (crop) {
            if (entry.contains(cropKey) && claimOnceSignals(state)) {
                QLOG_DEBUG() << "Received crop image result";
                Q_EMIT const_cast<RoiGraphicsView *>(this)->signalCropImage(entry.value(cropKey).toObject());
            }
        } else if (!extend && !autoParam) {
            Q_EMIT const_cast<RoiGraphicsView *>(this)->signalShowOkNgLable();
        }
        emitEntrySignals(entry, toolType, resultNum, area, relativeArea);
    }

    // Tool types this view has no overlay for draw only their search area.
    bool searchRoi = true;
    switch (XEnum::findValue<T>(toolType).value_or(T::None)) {
    case T::FigureHasOrNot:
    case T::FigureCounter:
        paintPresenceResult(painter, entry, state);
        searchRoi = false;
        break;
    case T::CircleHasOrNot:
    case T::BlobHasOrNot:
    case T::BlobGrayArea:
    case T::ColorShapeAreaBlob:
    case T::WidthDetection:
    case T::EdgeHasOrNot:
    case T::EdgeCounter:
        paintPresenceResult(painter, entry, state);
        break;
    case T::PositionCorrection:
    case T::FigureDetect:
    case T::CircleCorrect:
    case T::OffsetCompensation:
    case T::LineCorrect:
        paintCorrectionResult(painter, entry, state, edited);
        break;
    case T::ShapeFindCircle:
    case T::ShapeFindLine:
    case T::FigureLocate:
    case T::CircleLocate:
        paintLocateResult(painter, entry, state, edited);
        break;
    case T::MeasureTool:
        paintMeasureResult(painter, entry, state);
        searchRoi = false;
        break;
    case T::CharIdentify:
        paintCharIdentifyResult(painter, entry, state, edited);
        searchRoi = false;
        break;
    case T::ScanCode:
        paintScanCodeResult(painter, entry, state);
        searchRoi = false;
        break;
    case T::MultiClassification:
        paintBlobResult(painter, entry, state, edited);
        searchRoi = false;
        break;
    case T::BlobCounter:
    case T::ShapeFindBlob:
    case T::GrayClassification:
    case T::BlobClassification:
        paintBlobResult(painter, entry, state, edited);
        break;
    default:
        break;
    }
    if (searchRoi)
        SearchRoiPaint(painter, entry, state);

    state.resultFont.setBold(wasBold);
}

void RoiGraphicsView::paintItems(QPainter *painter, RenderState &state) const
{
    const bool editMap = state.editingToolType == BlobHasOrNot && state.runningState != CycleRunning;
    if (editMap) {
        for (const PaintItem &item : qAsConst(state.editItems)) {
            if (!item.visible)
                continue;
            painter->setPen(item.pen);
            if (!item.shape.isEmpty())
                paintShapeJson(painter, item.shape, false);
            if (!item.points.empty())
                paintPointItem(painter, item);
        }
        return;
    }
    static const QString toolRoiSuffix = QStringLiteral("-tool-roi");
    for (auto it = state.liveItems.cbegin(); it != state.liveItems.cend(); ++it) {
        const PaintItem &item = it.value();
        if (!item.visible)
            continue;
        QPen pen = item.pen;
        if (it.key().endsWith(toolRoiSuffix, Qt::CaseSensitive))
            pen.setWidth(pen.width() * state.roiOkWidth);
        painter->setPen(pen);
        painter->setFont(state.resultFont);
        if (!item.shape.isEmpty())
            paintShapeJson(painter, item.shape, false);
        if (!item.points.empty())
            paintPointItem(painter, item);
    }
}

void RoiGraphicsView::paintPointItem(QPainter *painter, const PaintItem &item)
{
    if (!item.layer.isNull() && item.layerColour == painter->pen().color().rgba() && drawsPointsAsPixels(painter)) {
        painter->drawImage(item.layerOffset, item.layer);
        return;
    }
    paintPoints(painter, item.points);
}

QImage RoiGraphicsView::maskLayer(const cv::Mat &mask, QRgb colour, QPoint &offset)
{
    if (mask.empty() || mask.type() != CV_8UC1 || qAlpha(colour) != 255)
        return QImage();
    const cv::Rect bounds = cv::boundingRect(mask);
    if (bounds.empty())
        return QImage();
    QImage layer(bounds.width, bounds.height, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return QImage();
    for (int y = 0; y < bounds.height; ++y) {
        const uchar *from = mask.ptr<uchar>(bounds.y + y) + bounds.x;
        auto *to = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < bounds.width; ++x)
            to[x] = from[x] ? colour : 0;
    }
    offset = QPoint(bounds.x, bounds.y);
    return layer;
}

void RoiGraphicsView::paintPoints(QPainter *painter, const std::vector<cv::Point2f> &points)
{
    const QPen pen = painter->pen();
    if (!drawsPointsAsPixels(painter)) {
        const QPainter::RenderHints hints = painter->renderHints();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        for (const cv::Point2f &point : points)
            painter->drawPoint(QPoint(truncated(point.x), truncated(point.y)));
        painter->setRenderHints(hints, true);
        return;
    }
    const QPointF shift = painter->transform().map(QPointF(0, 0));
    const QRect device(0, 0, painter->device()->width(), painter->device()->height());
    // The points' bounds, within what the device shows (points outside it draw nothing).
    const QRect target = device.translated(-truncated(shift.x()), -truncated(shift.y()));
    int left = std::numeric_limits<int>::max();
    int top = left;
    int right = std::numeric_limits<int>::min();
    int bottom = right;
    for (const cv::Point2f &point : points) {
        const int x = truncated(point.x);
        const int y = truncated(point.y);
        if (!target.contains(x, y))
            continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (left > right)
        return;
    QImage layer(right - left + 1, bottom - top + 1, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QRgb colour = pen.color().rgba();
    auto *bits = reinterpret_cast<QRgb *>(layer.bits());
    const qsizetype stride = layer.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (const cv::Point2f &point : points) {
        const int x = truncated(point.x);
        const int y = truncated(point.y);
        if (x >= left && x <= right && y >= top && y <= bottom)
            bits[qsizetype(y - top) * stride + (x - left)] = colour;
    }
    painter->drawImage(QPoint(left, top), layer);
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
    const int lines = std::max(1, truncated(bounds.width() / (sceneWidth - 20) + 1));
    const int h = truncated(double(lines) * bounds.height());
    painter->drawText(QRect(10, truncated(sceneHeight - h), truncated(sceneWidth - 10), h), Qt::TextWordWrap, text);
}

void RoiGraphicsView::paintShapeJson(QPainter *painter, const QJsonObject &shape, bool mirror) const
{
    using K = XEnum::RoiKey;
    const QString name = shape.value(key(K::Shape)).toString();
    const bool hasText = shape.contains(key(K::Text));
    const QString text = shape.value(key(K::Text)).toString();
    double angle = 0;
    const bool hasAngle = readAngle(shape, angle);
    if (mirror)
        angle = -angle;

    if (name == ResultOverlay::key(XEnum::RoiShape::RotatedRect)) {
        if (!hasAll(shape, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight }) || !hasAngle)
            return;
        const QRectF rect(number(shape, K::RoiLeftTopX), number(shape, K::RoiLeftTopY), number(shape, K::RoiWidth),
                          number(shape, K::RoiHeight));
        const QPointF centre = rect.center();
        painter->translate(centre);
        painter->rotate(angle);
        const QRectF drawn(QPointF(truncated(-rect.width() / 2), truncated(-rect.height() / 2)), rect.size());
        if (drawn.isValid())
            painter->drawRect(drawn);
        painter->setTransform(QTransform());
        if (hasText) {
            const QLineF line(Utils::rotatePoint(rect.topLeft(), centre, angle),
                              Utils::rotatePoint(rect.topRight(), centre, angle));
            Utils::drawTextAlongLine(painter, line, text, true);
        }
    } else if (name == ResultOverlay::key(XEnum::RoiShape::Rect)) {
        if (!hasAll(shape, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight }))
            return;
        const QRectF rect(number(shape, K::RoiLeftTopX), number(shape, K::RoiLeftTopY), number(shape, K::RoiWidth),
                          number(shape, K::RoiHeight));
        ResultOverlay::strokeRect(painter, rect);
        if (hasText)
            Utils::drawTextAlongLine(painter, QLineF(rect.topLeft(), rect.topRight()), text, true);
    } else if (name == ResultOverlay::key(XEnum::RoiShape::Circle)) {
        if (!hasAll(shape, { K::CenterX, K::CenterY, K::Radius }))
            return;
        const double cx = number(shape, K::CenterX);
        const double cy = number(shape, K::CenterY);
        const double r = number(shape, K::Radius);
        painter->drawEllipse(QRect(truncated(cx - r), truncated(cy - r), truncated(2 * r), truncated(2 * r)));
        if (hasText)
            Utils::drawTextAlongLine(painter, QLineF(cx - r, cy - r, cx + r, cy - r), text, true);
    } else if (name == ResultOverlay::key(XEnum::RoiShape::LineSegment)) {
        if (!hasAll(shape, { K::StartX, K::StartY, K::EndX, K::EndY }))
            return;
        const QLineF line(number(shape, K::StartX), number(shape, K::StartY), number(shape, K::EndX),
                          number(shape, K::EndY));
        painter->drawLine(
            QLine(truncated(line.x1()), truncated(line.y1()), truncated(line.x2()), truncated(line.y2())));
        if (hasText)
            Utils::drawTextAlongLine(painter, line, text, true);
    } else if (name == ResultOverlay::key(XEnum::RoiShape::RotatedCross)
               || name == ResultOverlay::key(XEnum::RoiShape::Cross)) {
        const bool rotated = name == ResultOverlay::key(XEnum::RoiShape::RotatedCross);
        if (!hasAll(shape, { K::CenterX, K::CenterY }) || (rotated && !hasAngle))
            return;
        const QPointF centre(number(shape, K::CenterX), number(shape, K::CenterY));
        const double length = shape.contains(key(K::CrossLen)) ? number(shape, K::CrossLen) : m_defaultCrossLen;
        const double turn = rotated ? angle : 0.0;
        painter->translate(centre);
        painter->rotate(turn);
        painter->drawLine(QLineF(-length / 2, 0, length / 2, 0));
        painter->drawLine(QLineF(0, -length / 2, 0, length / 2));
        painter->setTransform(QTransform());
        if (rotated && hasText) {
            const QPointF left(centre.x() - length / 2, centre.y() - length / 2);
            const QPointF right(centre.x() + length / 2, centre.y() - length / 2);
            Utils::drawTextAlongLine(
                painter, QLineF(Utils::rotatePoint(left, centre, turn), Utils::rotatePoint(right, centre, turn)), text,
                true);
        }
    } else if (name == ResultOverlay::key(XEnum::RoiShape::Point)) {
        if (!hasAll(shape, { K::CenterX, K::CenterY }))
            return;
        painter->drawPoint(QPoint(truncated(number(shape, K::CenterX)), truncated(number(shape, K::CenterY))));
    }
}

void RoiGraphicsView::getRoiPainterPath(const QJsonObject &roi, QPainterPath &path)
{
    using K = XEnum::RoiKey;
    const QString name = roi.value(key(K::Shape)).toString();
    const bool rotated = name == ResultOverlay::key(XEnum::RoiShape::RotatedRect);
    if (rotated || name == ResultOverlay::key(XEnum::RoiShape::Rect)) {
        double angle = 0;
        if (!hasAll(roi, { K::RoiLeftTopX, K::RoiLeftTopY, K::RoiWidth, K::RoiHeight })
            || (rotated && !readAngle(roi, angle)))
            return;
        const QRectF rect(number(roi, K::RoiLeftTopX), number(roi, K::RoiLeftTopY), number(roi, K::RoiWidth),
                          number(roi, K::RoiHeight));
        path.addRect(rect);
        path.addRect(rect.adjusted(HoverBand, HoverBand, -HoverBand, -HoverBand));
        if (rotated) {
            const QPointF centre = rect.center();
            QTransform turn;
            turn.translate(centre.x(), centre.y());
            turn.rotate(angle);
            turn.translate(-centre.x(), -centre.y());
            path = turn.map(path);
        }
    } else if (name == ResultOverlay::key(XEnum::RoiShape::Circle)) {
        if (!hasAll(roi, { K::CenterX, K::CenterY, K::Radius }))
            return;
        const QPointF centre(number(roi, K::CenterX), number(roi, K::CenterY));
        const double r = number(roi, K::Radius);
        path.addEllipse(centre, r, r);
        path.addEllipse(centre, r - HoverBand, r - HoverBand);
    } else {
        QLOG_WARN() << "getRoiPainterPath unsupport type: " << name;
    }
}

bool RoiGraphicsView::readCircle(const QJsonObject &object, std::array<double, 3> &circle)
{
    const QString pointX = ResultOverlay::key(XEnum::PointKey::pointX);
    const QString pointY = ResultOverlay::key(XEnum::PointKey::pointY);
    const QString radius = ResultOverlay::key(XEnum::ToolResultKey::radius);
    if (object.contains(pointX) && object.contains(pointY) && object.contains(radius)) {
        circle = { object.value(pointX).toDouble(), object.value(pointY).toDouble(), object.value(radius).toDouble() };
        return true;
    }
    using K = XEnum::RoiKey;
    if (hasAll(object, { K::CenterX, K::CenterY, K::Radius })) {
        circle = { number(object, K::CenterX), number(object, K::CenterY), number(object, K::Radius) };
        return true;
    }
    return false;
}

void RoiGraphicsView::paintCrossMark(QPainter *painter, double x, double y, const QString &text) const
{
    using K = XEnum::RoiKey;
    const QJsonObject shape { { key(K::CenterX), x },
                              { key(K::CenterY), y },
                              { key(K::Shape), ResultOverlay::key(XEnum::RoiShape::RotatedCross) },
                              { key(K::AngleDegree), 45 },
                              { key(K::Text), text } };
    painter->setPen(QPen(QColor(255, 140, 0), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    paintShapeJson(painter, shape, false);
}
