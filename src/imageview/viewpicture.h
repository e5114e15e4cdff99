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
    // The render shown before the last one, for the next render to draw into when nothing else holds it: a new
    // picture's pages cost more to fault in than to draw. Any thread.
    QImage takeSpareRender();

    // The scale that the render factor follows the zoom from: the picture against a 1024 × 768 screen.
    float renderBaseScale() const { return m_renderBaseScale; }
    // What the viewport shows around the picture.
    const QPixmap &backgroundTile() const { return m_backgroundTile; }

private:
    mutable QMutex m_sourceMutex; // guards m_source
    QImage m_source;
    bool m_busy = false;
    mutable QMutex m_renderedMutex; // guards m_rendered and m_spareRender
    QImage m_rendered;
    QImage m_spareRender;
    QPixmap m_backgroundTile;
    float m_renderBaseScale = 1.0f;
};
