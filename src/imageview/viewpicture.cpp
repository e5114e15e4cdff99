// The image view's picture and the last render of it shown.
#include "imageview/viewpicture.h"

#include <QMutexLocker>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

// Keeps the picture and its last render under two separate mutexes, so copying one never waits for
// the other. A new render pushes the one before it into a spare slot, which takeSpareRender
// empties as it hands the image out. The pixmap getters convert their copy after the lock is
// released.
ViewPicture::ViewPicture(QSize imageSize)
    : m_backgroundTile(QStringLiteral(":/image/resources/image/default-image.png"))
    , m_renderBaseScale(float(std::max(imageSize.height() / 768.0, imageSize.width() / 1024.0)))
{ }

void ViewPicture::replace(const QImage &image)
{
    if (m_busy)
        return;
    QScopedValueRollback<bool> busy(m_busy, true);
    QMutexLocker locker(&m_sourceMutex);
    m_source = image;
}

QImage ViewPicture::current() const
{
    QMutexLocker locker(&m_sourceMutex);
    return m_source;
}

QPixmap ViewPicture::currentPixmap() const
{
    const QImage image = current();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void ViewPicture::showRender(const QImage &image)
{
    // The source lock is released again before setRendered takes the other one, so the two are
    // never held together.
    const bool noPicture = current().isNull();
    setRendered(noPicture ? QImage() : image);
}

void ViewPicture::setRendered(const QImage &image)
{
    QMutexLocker locker(&m_renderedMutex);
    // A spare that was not taken is dropped here.
    m_spareRender = std::exchange(m_rendered, image);
}

QImage ViewPicture::takeSpareRender()
{
    QMutexLocker locker(&m_renderedMutex);
    return std::exchange(m_spareRender, QImage());
}

QImage ViewPicture::rendered() const
{
    QMutexLocker locker(&m_renderedMutex);
    return m_rendered;
}

QPixmap ViewPicture::renderedPixmap() const
{
    const QImage image = rendered();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
