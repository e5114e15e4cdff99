// Removes a window's system frame and lets the user drag, maximise and resize it.
#include "widgets/qframelesshelper.h"

#include "widgets/qdrawshadowhelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <windowsx.h>
#endif

namespace {
// Gives a frameless window its moving, resizing and maximising in one of two ways. In Qt mode an
// event filter notes on a mouse press which edge or title bar was hit, and later hover moves
// change the geometry until the release clears those flags. In native mode on Windows the window
// keeps its system style bits, and handleNativeEvent() answers hit tests so that Windows does the
// moving and sizing itself. Window state changes pass through the same filter in both modes and
// decide whether moving, resizing and the shadow are active.
constexpr int kShadowWidth = 10;
constexpr int kShadowEdgeExtra = 5;
} // namespace

QFramelessHelper::QFramelessHelper(QWidget *window, bool resizable, bool shadow, bool native, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_resizable(resizable)
    , m_shadowWanted(shadow)
    , m_resizeActive(resizable)
#ifdef Q_OS_WIN
    , m_nativeMode(native)
#else
    , m_nativeMode(false) // only Windows has a native frame to keep
#endif
{
    Q_UNUSED(native)
    for (int i = 0; i < EdgeCount; ++i) {
        // Both lists need their EdgeCount entries before the filter is installed, because the
        // event handlers index them without a size check.
        m_edgePressed.append(false);
        m_edgeAreas.append(QRect());
    }
#ifdef Q_OS_WIN
    if (m_nativeMode) {
        // These two attributes belong to the application, so one native-mode window sets them for
        // all widgets.
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
        QCoreApplication::setAttribute(Qt::AA_NativeWindows, false);
    }
#endif
    m_window->setWindowFlags(m_window->windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_window->installEventFilter(this);
#ifdef Q_OS_WIN
    if (m_nativeMode) {
        applyNativeFrame(shadow);
        // Native mode stops here: it gets neither hover tracking nor a painted shadow, and its
        // edge width stays 8.
        return;
    }
#endif
    // Dragging and resizing run from HoverMove events, which Qt sends only to widgets with this
    // attribute.
    m_window->setAttribute(Qt::WA_Hover);
    if (m_shadowWanted) {
        m_shadowPainter = new QDrawShadowHelper(m_window, kShadowWidth, this);
        // The grip has to reach past the 10 pixel shadow band to the visible border: 8 + 5 = 13
        // pixels.
        m_edgeWidth += kShadowEdgeExtra;
    }
}

#ifdef Q_OS_WIN
void QFramelessHelper::applyNativeFrame(bool shadow)
{
    // This must come before winId(), which creates the native handle and would otherwise make the
    // ancestors native too.
    m_window->setAttribute(Qt::WA_DontCreateNativeAncestors);
    HWND hwnd = reinterpret_cast<HWND>(m_window->winId());
    LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    // The bits are added to the style Qt has set. They make Windows treat the window as a normal
    // sizable one, while WM_NCCALCSIZE keeps the frame from taking any space.
    style |= WS_CAPTION | WS_THICKFRAME;
    if (m_resizable)
        style |= WS_MAXIMIZEBOX;
    SetWindowLongW(hwnd, GWL_STYLE, style);
    if (!shadow)
        return;
    struct Margins
    {
        // The order left, right, top, bottom is the memory layout the system function expects, so
        // it must not change.
        int left, right, top, bottom;
    };
    using ExtendFrame = HRESULT(WINAPI *)(HWND, const Margins *);
    // The library is looked up at run time; if it or the function is not found, the window just
    // goes without the system shadow.
    HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
    if (!dwm)
        return;
    auto extend
        = reinterpret_cast<ExtendFrame>(reinterpret_cast<void *>(GetProcAddress(dwm, "DwmExtendFrameIntoClientArea")));
    if (!extend)
        return;
    // Extending the frame by one pixel is enough for the desktop compositor to draw its shadow.
    const Margins margins { 1, 1, 1, 1 };
    extend(hwnd, &margins);
}
#endif

void QFramelessHelper::setTitleBar(QWidget *bar)
{
    // A bar set earlier keeps the filter, but eventFilter() compares with m_titleBar and so
    // ignores it. Null leaves the window without a drag area.
    m_titleBar = bar;
    if (bar)
        bar->installEventFilter(this);
}

void QFramelessHelper::showMinimized()
{
    m_window->showMinimized();
}
void QFramelessHelper::showMaximized()
{
    m_window->showMaximized();
}
void QFramelessHelper::showNormal()
{
    m_window->showNormal();
}

void QFramelessHelper::switchMaximizedNormal()
{
    if (m_window->isMaximized()) {
        m_window->showNormal();
        // The state change has already made eventFilter() emit this signal, so receivers must cope
        // with getting the same value twice.
        Q_EMIT maximizedChanged(false);
    } else {
        m_window->showMaximized();
        Q_EMIT maximizedChanged(true);
    }
}

void QFramelessHelper::updateShadowVisibility()
{
    if (!m_shadowPainter)
        return;
    // A maximised or full-screen window reaches the screen edges, so the shadow and its layout
    // margins are dropped there.
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        m_shadowPainter->hide();
    else
        m_shadowPainter->show();
}

bool QFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowStateChange: {
            // Anything but the plain state counts as not normal here, including minimised and full
            // screen, and switches off both moving and resizing.
            const bool normal = m_window->windowState() == Qt::WindowNoState;
            m_movable = normal;
            m_resizeActive = normal;
            updateShadowVisibility();
            Q_EMIT maximizedChanged(!m_movable);
            break;
        }
        case QEvent::Show:
            m_window->setAttribute(Qt::WA_Mapped);
            // The layout may have been set after the constructor ran, so the shadow margins are
            // applied when the window is shown.
            updateShadowVisibility();
            break;
        default:
            if (!m_nativeMode)
                handleQtModeEvent(event);
            break;
        }
    } else if (watched == m_titleBar && m_resizable && !m_nativeMode) {
        if (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::NonClientAreaMouseButtonDblClick)
            switchMaximizedNormal();
    }
    // The filter only observes: returning false lets the window and the title bar still handle
    // their events.
    return false;
}

void QFramelessHelper::updateEdgeAreas()
{
    // The corners are cut out of the sides, so the areas do not overlap in a window at least 2 * p
    // wide and high. For 400 x 300 and p = 8, Left is (0, 8, 8, 284) and BottomRight is (392, 292,
    // 8, 8).
    const int w = m_window->width();
    const int h = m_window->height();
    const int p = m_edgeWidth;
    m_edgeAreas[Left] = QRect(0, p, p, h - 2 * p);
    m_edgeAreas[Right] = QRect(w - p, p, p, h - 2 * p);
    m_edgeAreas[Top] = QRect(p, 0, w - 2 * p, p);
    m_edgeAreas[Bottom] = QRect(p, h - p, w - 2 * p, p);
    m_edgeAreas[TopLeft] = QRect(0, 0, p, p);
    m_edgeAreas[TopRight] = QRect(w - p, 0, p, p);
    m_edgeAreas[BottomLeft] = QRect(0, h - p, p, p);
    m_edgeAreas[BottomRight] = QRect(w - p, h - p, p, p);
}

int QFramelessHelper::edgeAt(const QPoint &pos) const
{
    // Before the first Resize event the areas are null rectangles, which contain no point, so the
    // result is -1.
    for (int i = 0; i < EdgeCount; ++i) {
        if (m_edgeAreas[i].contains(pos))
            return i;
    }
    return -1;
}

void QFramelessHelper::handleQtModeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        updateEdgeAreas();
        break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressPos = mouse->pos();
        // Position and geometry at the press are the base from which the later moves are computed.
        m_pressGeometry = m_window->geometry();
        const int edge = edgeAt(m_pressPos);
        // Edges are tested first, so a press where the title bar overlaps an edge area does not
        // start a drag.
        if (edge >= 0) {
            m_edgePressed[edge] = true;
            break;
        }
        if (m_titleBar) {
            // The bar can be nested in other widgets, so its rectangle is mapped into window
            // coordinates, in which the press position is given.
            const QRect barRect(m_titleBar->mapTo(m_window, QPoint(0, 0)), m_titleBar->size());
            if (barRect.contains(m_pressPos))
                m_dragging = true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_window->setCursor(Qt::ArrowCursor);
        m_dragging = false;
        for (int i = 0; i < EdgeCount; ++i)
            m_edgePressed[i] = false;
        break;
    case QEvent::HoverMove:
        onHoverMove(static_cast<QHoverEvent *>(event)->pos());
        break;
    default:
        break;
    }
}

void QFramelessHelper::onHoverMove(const QPoint &pos)
{
    // The entries follow the order of the Edge enum, because the edge number is the index.
    static const Qt::CursorShape cursors[EdgeCount]
        = { Qt::SizeHorCursor,   Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeVerCursor,
            Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor };
    if (m_resizable && m_resizeActive) {
        const int edge = edgeAt(pos);
        m_window->setCursor(edge >= 0 ? cursors[edge] : Qt::ArrowCursor);
    }

    // Positions are relative to the window. After a move the pressed point is under the cursor
    // again, so while dragging these are the steps since the last move, not the whole way.
    const int dx = pos.x() - m_pressPos.x();
    const int dy = pos.y() - m_pressPos.y();

    if (m_movable && m_dragging)
        m_window->move(m_window->x() + dx, m_window->y() + dy);

    if ((m_edgePressed[Top] || m_dragging) && m_window->windowState() == Qt::WindowMaximized) {
        // Leave the maximised state under the cursor, keeping its relative horizontal place.
        const QRect normal = m_window->normalGeometry();
        // The width and the normal geometry are read before the switch changes them. At x = 960 of
        // 1920 the ratio is 0.5, so a normal width of 800 puts the left side at 960 - 400 = 560.
        const float ratio = float(pos.x()) / float(m_window->width());
        const bool topPressed = m_edgePressed[Top];
        switchMaximizedNormal();
        int y = 0;
        if (topPressed)
            y -= 8 + (m_shadowPainter ? m_shadowPainter->shadowWidth() : 0);
        m_window->move(pos.x() - int(normal.width() * ratio), y);
        // The press state is taken anew from the restored window, so the following hover moves
        // continue as an ordinary drag.
        m_pressPos = m_window->mapFromGlobal(pos);
        m_pressGeometry = m_window->geometry();
        m_dragging = true;
        // With the edge still marked, the resize call below would apply the old dy to the restored
        // window.
        m_edgePressed[Top] = false;
    }

    if (m_resizable && m_resizeActive)
        resizeByPressedEdge(dx, dy);
}

void QFramelessHelper::resizeByPressedEdge(int dx, int dy)
{
    // Left and top edges move the window's origin, so dx and dy are steps since the last event and
    // are added to the current geometry C. Right and bottom edges leave the origin alone, so there
    // they are totals since the press and are added to R. Pressed at x = 395 of a 400 wide window,
    // the right edge gives 410 at x = 405 and 420 at x = 415.
    const QRect R = m_pressGeometry;
    const QRect C = m_window->geometry();
    const int minW = m_window->minimumWidth();
    const int minH = m_window->minimumHeight();

    if (m_edgePressed[Left]) {
        const int w = C.width() - dx;
        // Below the minimum, Qt would hold the width but still shift x, and the window would slide
        // away instead of stopping.
        if (w >= minW)
            m_window->setGeometry(C.x() + dx, R.y(), w, R.height());
    } else if (m_edgePressed[Right]) {
        m_window->setGeometry(R.x(), R.y(), R.width() + dx, R.height());
    } else if (m_edgePressed[Top]) {
        const int h = C.height() - dy;
        if (h >= minH)
            m_window->setGeometry(R.x(), C.y() + dy, R.width(), h);
    } else if (m_edgePressed[Bottom]) {
        m_window->setGeometry(R.x(), R.y(), R.width(), R.height() + dy);
    } else if (m_edgePressed[TopLeft]) {
        const int w = C.width() - dx;
        const int h = C.height() - dy;
        if (w >= minW)
            m_window->setGeometry(C.x() + dx, C.y(), w, h);
        // Width and height are limited separately, so the geometry is read again to keep the x
        // that the first step may have set.
        const QRect C2 = m_window->geometry();
        if (h >= minH)
            m_window->setGeometry(C2.x(), C2.y() + dy, w, h);
    } else if (m_edgePressed[TopRight]) {
        const int h = C.height() - dy;
        if (h >= minH)
            m_window->setGeometry(C.x(), C.y() + dy, R.width() + dx, h);
    } else if (m_edgePressed[BottomLeft]) {
        const int w = C.width() - dx;
        const int h = R.height() + dy;
        if (w >= minW)
            m_window->setGeometry(C.x() + dx, C.y(), w, h);
        const QRect C2 = m_window->geometry();
        if (h >= minH)
            m_window->setGeometry(C2.x(), C2.y(), w, h);
    } else if (m_edgePressed[BottomRight]) {
        m_window->setGeometry(C.x(), C.y(), R.width() + dx, R.height() + dy);
    }
}

void QFramelessHelper::paintWindow(QFramelessHelper *helper, QWidget *window)
{
    QPainter painter(window);
    painter.save();
    // Without a shadow painter nothing is drawn here.
    if (helper && helper->shadowPainter())
        helper->shadowPainter()->paint(&painter);
    painter.restore();
}

bool QFramelessHelper::nativeWindowEvent(QFramelessHelper *helper, const QByteArray &eventType, void *message,
                                         long *result)
{
    return helper && helper->handleNativeEvent(eventType, message, result);
}

bool QFramelessHelper::handleNativeEvent(const QByteArray &eventType, void *message, long *result)
{
#ifdef Q_OS_WIN
    if (!m_nativeMode || eventType != "windows_generic_MSG")
        return false;
    MSG *msg = static_cast<MSG *>(message);
    switch (msg->message) {
    // Answering 0 makes the whole window client area, which hides the caption and border that the
    // style bits ask for.
    case WM_NCCALCSIZE:
        *result = 0;
        return true;
    case WM_NCHITTEST: {
        // These macros keep the sign; coordinates are negative on a screen left of or above the
        // primary one.
        const QPoint global(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
        const QPoint pos = m_window->mapFromGlobal(global);
        const int p = m_edgeWidth;
        const bool left = pos.x() < p;
        const bool right = pos.x() > m_window->width() - p;
        const bool top = pos.y() < p;
        const bool bottom = pos.y() > m_window->height() - p;
        if (m_resizable) {
            // Corners must be tested before the sides, since a point in a corner also satisfies
            // both side tests.
            if (left && top) {
                *result = HTTOPLEFT;
                return true;
            }
            if (left && bottom) {
                *result = HTBOTTOMLEFT;
                return true;
            }
            if (right && top) {
                *result = HTTOPRIGHT;
                return true;
            }
            if (right && bottom) {
                *result = HTBOTTOMRIGHT;
                return true;
            }
            if (left) {
                *result = HTLEFT;
                return true;
            }
            if (right) {
                *result = HTRIGHT;
                return true;
            }
            if (top) {
                *result = HTTOP;
                return true;
            }
            if (bottom) {
                *result = HTBOTTOM;
                return true;
            }
        }
        if (m_titleBar) {
            const QRect mapped(m_titleBar->mapTo(m_window, QPoint(0, 0)), m_titleBar->size());
            if (m_titleBar->rect().contains(pos) && mapped.contains(pos)) {
                QWidget *child = m_titleBar->childAt(m_titleBar->mapFrom(m_window, pos));
                // Reporting the caption lets Windows drag the window. Buttons are left as client
                // area, or they would get no clicks.
                if (!child || !qobject_cast<QAbstractButton *>(child)) {
                    *result = HTCAPTION;
                    return true;
                }
            }
        }
        *result = HTCLIENT;
        return true;
    }
    case WM_GETMINMAXINFO:
        if (IsZoomed(msg->hwnd)) {
            RECT frame = { 0, 0, 0, 0 };
            AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
            // A maximised window with a sizing frame hangs over the screen by the frame's
            // thickness, so the contents are moved in by that much. The top uses frame.bottom
            // because frame.top includes the caption height.
            m_window->setContentsMargins(qAbs(frame.left), qAbs(frame.bottom), frame.right, frame.bottom);
        } else {
            m_window->setContentsMargins(0, 0, 0, 0);
        }
        // Returning false lets Qt go on to handle the size limits of this message.
        return false;
    case WM_POWERBROADCAST:
        if (msg->wParam == PBT_APMSUSPEND)
            m_window->showMinimized();
        return false;
    default:
        return false;
    }
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    Q_UNUSED(result)
    return false;
#endif
}
