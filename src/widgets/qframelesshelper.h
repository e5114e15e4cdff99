// Removes a window's system frame and lets the user drag, maximise and resize it.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

// Declares the helper that a frameless window creates for itself and feeds with its paint and
// native events through the two static functions. The rest reaches it through its event filter,
// and the getters expose the resulting state. Code that shows window buttons can call the slots
// and follow maximizedChanged().
class QDrawShadowHelper;
class QWidget;

class QFramelessHelper : public QObject
{
    Q_OBJECT
public:
    // The values index m_edgePressed, m_edgeAreas and the cursor table, so a new edge goes before
    // EdgeCount and needs an entry in each.
    enum Edge { Left = 0, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, EdgeCount };

    QFramelessHelper(QWidget *window, bool resizable, bool shadow, bool native, QObject *parent = nullptr);

    void setTitleBar(QWidget *bar);
    QWidget *titleBar() const { return m_titleBar; }

    // Holds until the next window state change, which sets the flag from the new state.
    void setMovable(bool movable) { m_movable = movable; }
    bool isMovable() const { return m_movable; }
    bool isResizable() const { return m_resizable; }
    bool isResizeActive() const { return m_resizeActive; }
    bool isNativeMode() const { return m_nativeMode; }
    bool isDragging() const { return m_dragging; }
    int edgeWidth() const { return m_edgeWidth; }
    // An edge number out of range gives a null rectangle.
    QRect edgeArea(int edge) const { return m_edgeAreas.value(edge); }
    QDrawShadowHelper *shadowPainter() const { return m_shadowPainter; }

    // Windows frame messages; unhandled (false) everywhere but in native mode on Windows.
    bool handleNativeEvent(const QByteArray &eventType, void *message, long *result);

    // What a frameless window's paintEvent and nativeEvent do; a null helper does nothing.
    static void paintWindow(QFramelessHelper *helper, QWidget *window);
    static bool nativeWindowEvent(QFramelessHelper *helper, const QByteArray &eventType, void *message, long *result);

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void showMinimized();
    void showMaximized();
    void showNormal();
    void switchMaximizedNormal();

Q_SIGNALS:
    void maximizedChanged(bool max);

private:
    void handleQtModeEvent(QEvent *event);
    void updateEdgeAreas();
    void updateShadowVisibility();
    void onHoverMove(const QPoint &pos);
    void resizeByPressedEdge(int dx, int dy);
    int edgeAt(const QPoint &pos) const;
#ifdef Q_OS_WIN
    void applyNativeFrame(bool shadow);
#endif

    QWidget *m_window;
    int m_edgeWidth = 8;
    bool m_movable = true;
    bool m_resizable;
    bool m_shadowWanted;
    // Follows the window state, while m_resizable is fixed at construction; Qt-mode resizing needs
    // both.
    bool m_resizeActive;
    // Not owned; it has to stay alive while it is set.
    QWidget *m_titleBar = nullptr;
    bool m_dragging = false;
    QPoint m_pressPos;
    QRect m_pressGeometry;
    QList<bool> m_edgePressed;
    QList<QRect> m_edgeAreas;
    bool m_nativeMode;
    // Stays null in native mode or when no shadow was asked for; otherwise a child of this object.
    QDrawShadowHelper *m_shadowPainter = nullptr;
};
