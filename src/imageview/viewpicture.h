// The image view's picture and the last render of it shown, each behind a mutex held only to copy or replace it.
#pragma once

#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QSize>

// GUI thread, except current, which render and save jobs call from the pool.
class ViewPicture
{
public:
    explicit ViewPicture(QSize imageSize);

    // Replaces the picture, unless a replacement runs already.
    void replace(const QImage &image);
    QImage current() const;
    QPixmap currentPixmap() const;
    // A finished render becomes the picture drawn; without a picture now, nothing is drawn.
    void showRender(const QImage &image);
    // Draws image at once, whatever the picture is.
    void setRendered(const QImage &image);
    QImage rendered() const;
    QPixmap renderedPixmap() const;

    // The scale that the render factor follows the zoom from: the picture against a 1024 × 768 screen.
    float renderBaseScale() const { return m_renderBaseScale; }
    // What the viewport shows around the picture.
    const QPixmap &backgroundTile() const { return m_backgroundTile; }

private:
    mutable QMutex m_sourceMutex; // guards m_source
    QImage m_source;
    bool m_busy = false;
    mutable QMutex m_renderedMutex; // guards m_rendered
    QImage m_rendered;
    QPixmap m_backgroundTile;
    float m_renderBaseScale = 1.0f;
};
