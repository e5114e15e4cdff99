// Colour picking on the picture and its loupe.
#include "imageview/colorpicker.h"

#include "imageview/roiitemsresources.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

// Shows a pick cursor over the view and an enlarged piece of the screen beside the pointer while
// picking is on. Each call of showMagnifier does the whole job: it grabs a square around the
// global position, enlarges it, marks the middle and moves the window along. setEnabled only
// stores the state and, when switching off, restores the arrow; a visible loupe goes away with the
// next showMagnifier or hideMagnifier call.
constexpr int GrabHalf = 20; // the magnifier shows 40 x 40 screen pixels
constexpr int MagnifierSide = 100;

} // namespace

ColorPicker::ColorPicker(QAbstractScrollArea &area)
    : m_area(area)
    , m_magnifier(new QLabel())
{
    m_magnifier->setFixedSize(MagnifierSide, MagnifierSide);
    m_magnifier->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    m_magnifier->setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgb(7, 173, 234); }"));
    m_magnifier->hide();
}

ColorPicker::~ColorPicker()
{
    delete m_magnifier;
}

void ColorPicker::setEnabled(bool enable)
{
    m_enabled = enable;
    if (!enable)
        m_area.viewport()->setCursor(Qt::ArrowCursor);
}

void ColorPicker::hideMagnifier()
{
    m_magnifier->hide();
}

void ColorPicker::showMagnifier(QPointF globalPosition)
{
    if (!m_enabled) {
        m_magnifier->hide();
        return;
    }
    initRoiItemResources();
    const QPixmap cursor(m_add ? QStringLiteral(":/image/resources/image/SettingPages/btn_icon_draw.png")
                               : QStringLiteral(":/image/resources/image/SettingPages/btn_icon_wipe.png"));
    // The hot spot is the lower left corner of the picture, so that corner marks the picked point.
    m_area.viewport()->setCursor(QCursor(cursor, 0, cursor.height()));

    const int x = int(globalPosition.x());
    const int y = int(globalPosition.y());
    QPixmap grabbed;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && QGuiApplication::platformName() != QLatin1String("offscreen"))
        grabbed = screen->grabWindow(0, x - GrabHalf, y - GrabHalf, 2 * GrabHalf, 2 * GrabHalf);
    if (grabbed.isNull()) {
        // Without a desktop to grab, the viewport shows what lies under the cursor.
        const QPoint topLeft = m_area.viewport()->mapFromGlobal(QPoint(x - GrabHalf, y - GrabHalf));
        grabbed = m_area.viewport()->grab(QRect(topLeft, QSize(2 * GrabHalf, 2 * GrabHalf)));
    }
    // Fast scaling repeats pixels instead of blending them, so the loupe shows only colours that
    // are really in the grab. 40 pixels become 100, a factor of 2.5.
    QPixmap enlarged = grabbed.scaled(MagnifierSide, MagnifierSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter painter(&enlarged);
        painter.setPen(QPen(QColor(7, 173, 234), 1, Qt::SolidLine));
        painter.drawLine(0, MagnifierSide / 2, MagnifierSide, MagnifierSide / 2);
        painter.drawLine(MagnifierSide / 2, 0, MagnifierSide / 2, MagnifierSide);
    }
    m_magnifier->setPixmap(enlarged);
    // The window starts where the grabbed square ends, so it doesn't cover what it enlarges. For a
    // pointer at (500, 300) the grab begins at (480, 280) and the window at (520, 320).
    m_magnifier->move(x + GrabHalf, y + GrabHalf);
    m_magnifier->raise();
    m_magnifier->show();
}
