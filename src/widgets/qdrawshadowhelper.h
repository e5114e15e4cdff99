// Soft drop shadow painted around a frameless window, drawn from a nine-slice tile.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QVector>

class QPainter;
class QWidget;

class QDrawShadowHelper : public QObject
{
    Q_OBJECT
public:
    QDrawShadowHelper(QWidget *window, int shadowWidth, QObject *parent = nullptr);

    int shadowWidth() const { return m_shadowWidth; }
    bool isShown() const { return m_shown; }
    const QImage &shadowImage() const { return m_shadowImage; }

    // Paints the shadow band (or the plain background when hidden) over the window's rectangle.
    void paint(QPainter *painter);

    // The nine slices of a rectangle with the given border, corners and edges around the centre (4).
    static QVector<QRect> nineSlices(const QRect &rect, int border);
    // Alpha of a shadow pixel at distance d (1 … width) from the outer edge.
    static int shadowAlpha(int distance, int width);

public Q_SLOTS:
    void show();
    void hide();

private:
    void buildShadowImage();
    QWidget *marginTarget() const;

    int m_shadowWidth;
    QImage m_shadowImage;
    QVector<QRect> m_sourceSlices;
    QColor m_backgroundColor;
    QWidget *m_window;
    bool m_shown = true;
};
