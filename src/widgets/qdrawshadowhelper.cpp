// Soft drop shadow painted around a frameless window, drawn from a nine-slice tile.
#include "widgets/qdrawshadowhelper.h"

#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Paints a soft black shadow round a window from one small tile built at construction.
// buildShadowImage() gives the tile's border its alpha through shadowAlpha(), and nineSlices()
// cuts tile and window alike, so paint() can keep the corners at their size and stretch the edges.
// show() and hide() switch between shadow and plain background and set the layout margins to
// match, which keeps the contents out of the shadow band.
QDrawShadowHelper::QDrawShadowHelper(QWidget *window, int shadowWidth, QObject *parent)
    : QObject(parent)
    , m_shadowWidth(shadowWidth)
    , m_window(window)
{
    m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_backgroundColor = m_window->palette().color(QPalette::Window);
    buildShadowImage();
    m_sourceSlices = nineSlices(m_shadowImage.rect(), m_shadowWidth);
}

int QDrawShadowHelper::shadowAlpha(int distance, int width)
{
    // The curve is flat at the outer edge and steep near the window, and the innermost step is
    // raised by 1.2. With width 10, distance 5 gives (1 - cos 0.785) * 5 * 4 = 5, and distance 10
    // gives 47.
    double k = 4.0;
    if (distance == width)
        k *= 1.2;
    const double value = (1.0 - std::cos(double(distance) / width * 3.14 * 0.5)) * distance * k;
    return int(std::fabs(value)) & 0xff;
}

void QDrawShadowHelper::buildShadowImage()
{
    const int w = m_shadowWidth;
    const int side = 2 * w + 10;
    m_shadowImage = QImage(side, side, QImage::Format_ARGB32);
    m_shadowImage.fill(QColor(0, 0, 0, 255));
    // Without a border there is nothing to shade, and a zero width would be a divisor in
    // shadowAlpha().
    if (w <= 0)
        return;
    auto put
        = [this](int x, int y, int d) { m_shadowImage.setPixel(x, y, qRgba(0, 0, 0, shadowAlpha(d, m_shadowWidth))); };
    const int s = side;
    for (int y = w; y < s - w; ++y) {
        for (int x = 0; x < w; ++x)
            put(x, y, x + 1);
        for (int x = s - w - 1; x < s; ++x)
            put(x, y, s - x);
    }
    for (int x = w; x < s - w; ++x) {
        for (int y = 0; y < w; ++y)
            put(x, y, y + 1);
        for (int y = s - w - 1; y < s; ++y)
            put(x, y, s - y);
    }
    auto corner = [&](int x, int y, int cx, int cy) {
        // Measuring from the inner corner rounds the shadow: with w = 10, pixel (0, 0) is 14 away,
        // capped to 10, so it gets distance 0 and is transparent.
        const int dist = int(std::sqrt(double((cx - x) * (cx - x) + (cy - y) * (cy - y))));
        put(x, y, w - std::min(w, dist));
    };
    for (int y = 0; y < w; ++y) {
        for (int x = 0; x < w; ++x)
            corner(x, y, w, w);
        for (int x = s - w; x < s; ++x)
            corner(x, y, s - w, w);
    }
    for (int y = s - w; y < s; ++y) {
        for (int x = 0; x < w; ++x)
            corner(x, y, w, s - w);
        for (int x = s - w; x < s; ++x)
            corner(x, y, s - w, s - w);
    }
}

QVector<QRect> QDrawShadowHelper::nineSlices(const QRect &r, int w)
{
    const int x = r.x(), y = r.y(), W = r.width(), H = r.height();
    return { QRect(x, y, w, w),
             QRect(x + w, y, W - 2 * w, w),
             QRect(x + W - w, y, w, w),
             QRect(x, y + w, w, H - 2 * w),
             QRect(x + w, y + w, W - 2 * w, H - 2 * w),
             QRect(x + W - w, y + w, w, H - 2 * w),
             QRect(x, y + H - w, w, w),
             QRect(x + w, y + H - w, W - 2 * w, w),
             QRect(x + W - w, y + H - w, w, w) };
}

void QDrawShadowHelper::paint(QPainter *painter)
{
    painter->save();
    if (m_shadowWidth > 0 && m_shown) {
        const QVector<QRect> target = nineSlices(m_window->rect(), m_shadowWidth);
        for (int i = 0; i < 9; ++i) {
            // Slice 4 is the inside of the window, which the shadow leaves unpainted.
            if (i != 4)
                painter->drawImage(target[i], m_shadowImage, m_sourceSlices[i]);
        }
    } else {
        painter->setPen(Qt::NoPen);
        painter->fillRect(m_window->rect(), m_backgroundColor);
    }
    painter->restore();
}

QWidget *QDrawShadowHelper::marginTarget() const
{
    // A main window's own layout arranges its bars and docks, so the margins go to the central
    // widget, which is null until one is set.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(m_window))
        return mainWindow->centralWidget();
    return m_window;
}

void QDrawShadowHelper::show()
{
    m_shown = true;
    QWidget *target = marginTarget();
    if (target && target->layout())
        target->layout()->setContentsMargins(m_shadowWidth, m_shadowWidth, m_shadowWidth, m_shadowWidth);
}

void QDrawShadowHelper::hide()
{
    m_shown = false;
    QWidget *target = marginTarget();
    if (target && target->layout())
        target->layout()->setContentsMargins(0, 0, 0, 0);
}
