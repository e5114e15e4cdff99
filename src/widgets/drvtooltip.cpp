// Balloon-shaped tool tip that attaches itself to a target widget and points at the cursor.
#include "widgets/drvtooltip.h"

#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimerEvent>

namespace {
// Draws a tool tip as a rounded balloon with an optional arrow, and shows or hides it by watching
// the mouse events of a target object. The event filter only starts timers; the timer handler then
// decides whether the tip appears at the cursor or disappears. Each appearance goes through
// placeAt, which derives the outline, window position, mask and background pixmap from one size,
// so that painting merely copies the pixmap. These delays are shared by all tips.
int g_showDelayMs = 500;
int g_hideDelayMs = 50;
constexpr int kArrow = 18;
} // namespace

// A timer that is already running keeps its old interval; the new delays count from the next
// start.
void DrvToolTip::setDelaysForTesting(int showDelayMs, int hideDelayMs)
{
    g_showDelayMs = showDelayMs;
    g_hideDelayMs = hideDelayMs;
}

// A value outside 1 to 12 gives NoSide, which placeAt turns into a plain balloon without an arrow.
DrvToolTip::Side DrvToolTip::arrowSide(int arrow)
{
    switch (arrow) {
    case 1:
    case 11:
    case 12:
        return TopSide;
    case 2:
    case 3:
    case 4:
        return RightSide;
    case 5:
    case 6:
    case 7:
        return BottomSide;
    case 8:
    case 9:
    case 10:
        return LeftSide;
    default:
        return NoSide;
    }
}

DrvToolTip::DrvToolTip(QObject *target, QWidget *parent, int icon, const QString &title, const QString &text,
                       const QPoint &position, int autoHideMs, bool keep, int arrow)
    : QWidget(parent, Qt::ToolTip)
    , m_target(target)
    , m_titleLabel(new QLabel(title, this))
    , m_textLabel(new QLabel(text, this))
{
    setAttribute(Qt::WA_DeleteOnClose);

    QFont bold = m_titleLabel->font();
    bold.setWeight(75);
    m_titleLabel->setFont(bold);
    // As plain text, characters that look like markup are shown literally.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_titleLabel->installEventFilter(this);
    m_textLabel->installEventFilter(this);
    fitTextWidth();

    QLabel *iconLabel = nullptr;
    // SP_CustomBase serves as the mark for "no icon": any icon value other than 1, 2 or 3 leaves
    // it in place and no icon label is created.
    QStyle::StandardPixmap standard = QStyle::SP_CustomBase;
    if (icon == 1)
        standard = QStyle::SP_MessageBoxInformation;
    else if (icon == 2)
        standard = QStyle::SP_MessageBoxWarning;
    else if (icon == 3)
        standard = QStyle::SP_MessageBoxCritical;
    if (standard != QStyle::SP_CustomBase) {
        iconLabel = new QLabel(this);
        iconLabel->setPixmap(style()->standardIcon(standard).pixmap(18, 18, QIcon::Normal, QIcon::Off));
        iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        iconLabel->setMargin(2);
    }

    auto *grid = new QGridLayout(this);
    grid->setMargin(3);
    // The window keeps to the layout's size hint, the same size from which placeAt builds the mask
    // and pixmap.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const bool hasTitle = !title.isEmpty();
    if (iconLabel && hasTitle) {
        grid->addWidget(iconLabel, 0, 0);
        grid->addWidget(m_titleLabel, 0, 1);
        grid->addWidget(m_textLabel, 1, 0, 1, 3);
    } else if (iconLabel) {
        grid->addWidget(iconLabel, 0, 0);
        grid->addWidget(m_textLabel, 1, 0, 1, 3);
    } else if (hasTitle) {
        grid->addWidget(m_titleLabel, 0, 0, 1, 2);
        grid->addWidget(m_textLabel, 1, 0, 1, 3);
    } else {
        grid->addWidget(m_textLabel, 0, 0, 1, 2);
    }
    if (!hasTitle)
        m_titleLabel->hide(); // not in the grid: it would sit over the text
    setStyleSheet(QStringLiteral("background-color:#ffffff; color:#000000; font: bold 13px;"));

    placeAt(position, keep, arrow);

    if (target) {
        target->installEventFilter(this);
        if (auto *widget = qobject_cast<QWidget *>(target))
            widget->setMouseTracking(true);
        // m_target is a raw pointer, so the tip goes away together with its target.
        connect(target, &QObject::destroyed, this, &QObject::deleteLater);
    }
    m_autoHideTimer.start(autoHideMs, this);
}

// Measures the text unwrapped first and wraps it only when it exceeds a twelfth of the available
// screen width. On a screen 1920 pixels wide the limit is 160: a text of 120 stays on one line,
// one of 400 is fixed at 160 wide.
void DrvToolTip::fitTextWidth()
{
    // Undoes the fixed size of an earlier long text, which would otherwise also be forced on a
    // short one.
    m_textLabel->setMinimumSize(0, 0);
    m_textLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_textLabel->setWordWrap(false);
    QScreen *screen = m_textLabel->screen();
    if (!screen)
        return;
    const int limit = screen->availableGeometry().width() / 12;
    if (m_textLabel->sizeHint().width() > limit) {
        // Wrapping must be on before the height is asked for, or the height would be that of the
        // unwrapped text.
        m_textLabel->setWordWrap(true);
        m_textLabel->setFixedSize(limit, m_textLabel->heightForWidth(limit));
    }
}

void DrvToolTip::setText(const QString &text)
{
    m_textLabel->setText(text);
    // A long text set later wraps like one given at construction.
    fitTextWidth();
}

QString DrvToolTip::text() const
{
    return m_textLabel->text();
}

// Works in window coordinates: the body's edges are a (left), b (top), c (right) and e (bottom),
// and the arrow takes a strip of 18 pixels outside one of them. The arrow and side are stored so
// that the show timer can repeat the placement at a new cursor position.
void DrvToolTip::placeAt(const QPoint &position, bool keep, int arrow)
{
    m_keep = keep;
    m_arrow = arrow;
    const Side side = arrowSide(arrow);
    // The arrow's side gets 18 pixels on top of its usual 1 or 2, which keeps the labels out of
    // the arrow strip.
    setContentsMargins(side == LeftSide ? 19 : 1, side == TopSide ? 19 : 1, side == RightSide ? 20 : 2,
                       side == BottomSide ? 20 : 2);
    // The new margins have to reach the layout before the size hint is read, or W and H would
    // belong to the previous arrow side.
    if (layout())
        layout()->activate();
    updateGeometry();
    const QSize hint = sizeHint();
    const int W = hint.width();
    const int H = hint.height();

    // The half pixel centres the one-pixel pen on whole pixels. With W = 200, H = 60 and a top
    // arrow, a = 0.5, b = 18.5, c = 199.5 and e = 59.5, while m = 91 and n = 21 are the offsets of
    // a centred arrow.
    const double a = kArrow * (side == LeftSide) + 0.5;
    const double b = kArrow * (side == TopSide) + 0.5;
    const double c = W - kArrow * (side == RightSide) - 0.5;
    const double e = H - kArrow * (side == BottomSide) - 0.5;
    const int m = (W - kArrow) / 2;
    const int n = (H - kArrow) / 2;

    // The outline runs clockwise from the top left, and arcTo itself draws the straight line up to
    // each corner. An arrow's points must therefore come before the corner that ends its side, and
    // in the direction of travel, or the outline would cross itself.
    QPainterPath path;
    // Without an arrow the window's top left corner goes to the position.
    QPoint target = position;
    path.moveTo(a + 7, b);
    if (side == TopSide) {
        if (arrow == 1) {
            path.lineTo(a + 18, b);
            path.lineTo(a + 18, b - 18);
            path.lineTo(a + 36, b);
            // The tip lies at (18.5, 0.5) in the window, so for position (500, 300) the window
            // moves to (482, 300) and the tip falls on that pixel.
            target = QPoint(position.x() - 18, position.y());
        } else if (arrow == 11) {
            path.lineTo(c - 36, b);
            path.lineTo(c - 18, b - 18);
            path.lineTo(c - 18, b);
            target = QPoint(position.x() - W + 18, position.y());
        } else {
            path.lineTo(m + a, b);
            path.lineTo(m + a + 9, b - 18);
            path.lineTo(m + a + 18, b);
            target = QPoint(position.x() - m - 7, position.y());
        }
    }
    path.arcTo(QRectF(c - 14, b, 14, 14), 90, -90);
    if (side == RightSide) {
        if (arrow == 2) {
            path.lineTo(c, b + 18);
            path.lineTo(c + 18, b + 18);
            path.lineTo(c, b + 36);
            target = QPoint(position.x() - W, position.y() - 18);
        } else if (arrow == 4) {
            path.lineTo(c, e - 36);
            path.lineTo(c + 18, e - 18);
            path.lineTo(c, e - 18);
            target = QPoint(position.x() - W, position.y() - H + 18);
        } else {
            path.lineTo(c, n + b);
            path.lineTo(c + 18, n + b + 9);
            path.lineTo(c, n + b + 18);
            target = QPoint(position.x() - W, position.y() - n - 7);
        }
    }
    path.arcTo(QRectF(c - 14, e - 14, 14, 14), 0, -90);
    if (side == BottomSide) {
        if (arrow == 5) {
            path.lineTo(c - 18, e);
            path.lineTo(c - 18, e + 18);
            path.lineTo(c - 36, e);
            target = QPoint(position.x() - W + 18, position.y() - H);
        } else if (arrow == 7) {
            path.lineTo(36, e);
            path.lineTo(18, e + 18);
            path.lineTo(18, e);
            target = QPoint(position.x() - 18, position.y() - H);
        } else {
            path.lineTo(c - m, e);
            path.lineTo(c - m - 9, e + 18);
            path.lineTo(c - m - 18, e);
            target = QPoint(position.x() - m - 7, position.y() - H);
        }
    }
    path.arcTo(QRectF(a, e - 14, 14, 14), 270, -90);
    if (side == LeftSide) {
        if (arrow == 8) {
            path.lineTo(a, e - 18);
            path.lineTo(a - 18, e - 18);
            path.lineTo(a, e - 36);
            target = QPoint(position.x(), position.y() - H + 18);
        } else if (arrow == 10) {
            path.lineTo(a, b + 36);
            path.lineTo(a - 18, b + 18);
            path.lineTo(a, b + 18);
            target = QPoint(position.x(), position.y() - 18);
        } else {
            path.lineTo(a, e - n);
            path.lineTo(a - 18, e - n - 9);
            path.lineTo(a, e - n - 18);
            target = QPoint(position.x(), position.y() - n - 7);
        }
    }
    path.arcTo(QRectF(a, b, 14, 14), 180, -90);
    path.closeSubpath();
    m_outline = path;
    move(target);

    // Only pixels set in the mask belong to the window's shape. The painter's own scope ends the
    // drawing before the bitmap is used.
    QBitmap mask(W, H);
    mask.clear();
    {
        QPainter painter(&mask);
        painter.setPen(QPen(Qt::color1, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::color1);
        painter.drawPath(path);
    }
    setMask(mask);

    const QColor window = palette().color(QPalette::Window);
    const QColor border = window.darker(160);
    m_balloon = QPixmap(W, H);
    // A new pixmap has undefined contents; filling it with the border colour also gives the
    // smoothed edge pixels that colour to blend with.
    m_balloon.fill(border);
    QPainter painter(&m_balloon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(window);
    painter.drawPath(path);
}

// Events are only observed: the base class's answer is returned, so the target still handles them
// itself.
bool DrvToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Enter:
            if (!m_textLabel->text().isEmpty() && !m_showTimer.isActive())
                m_showTimer.start(g_showDelayMs, this);
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
            if (!m_hideTimer.isActive())
                m_hideTimer.start(g_hideDelayMs, this);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrvToolTip::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_showTimer.timerId()) {
        m_showTimer.stop();
        // A pending hide wins. With the default delays, entering at 0 ms and leaving at 480 ms
        // makes the show due at 500 while the hide waits until 530, so nothing flashes up.
        if (!m_hideTimer.isActive() && isHidden()) {
            placeAt(QCursor::pos(), m_keep, m_arrow);
            show();
        }
    } else if (event->timerId() == m_hideTimer.timerId() || event->timerId() == m_autoHideTimer.timerId()) {
        // Also cancels a show still waiting: after leaving at 200 ms the hide fires at about 250,
        // before the show due at 500.
        m_showTimer.stop();
        m_hideTimer.stop();
        if (isVisible())
            hide();
    } else {
        QWidget::timerEvent(event);
    }
}

void DrvToolTip::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.drawPixmap(rect(), m_balloon);
}

void DrvToolTip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
