// Widgets that show an OK/NG verdict in their own paint.
#include "widgets/verdictlook.h"

#include <QLineF>
#include <QPaintEvent>
#include <QPainter>
#include <QVariant>

namespace {

// The verdict lives in this dynamic property and not in a member: setVerdictProperty() writes it
// and asks for a repaint, and the paint code of the panel and the text reads it back. While it is
// unset there is no verdict: the panel paints nothing and the text paints as an ordinary label.
constexpr char VerdictKey[] = "ok";
// The panel's edge and the radius of its rounded corners.
constexpr double PanelEdge = 2;
constexpr double PanelRadius = 12;

struct PanelColours
{
    QColor fill;
    QColor edge;
};

PanelColours panelColours(bool ok)
{
    return ok ? PanelColours { QColor(0x0E, 0x8B, 0x69), QColor(0x12, 0xB3, 0x87) }
              : PanelColours { QColor(0xB3, 0x24, 0x24), QColor(0xFF, 0x33, 0x33) };
}

} // namespace

bool setVerdictProperty(QWidget *widget, std::optional<bool> ok)
{
    const QVariant value = ok ? QVariant(*ok) : QVariant();
    // A property never set reads as an invalid variant, so clearing a fresh widget counts as no
    // change and repaints nothing.
    if (widget->property(VerdictKey) == value)
        return false;
    // Setting an invalid variant removes the dynamic property.
    widget->setProperty(VerdictKey, value);
    widget->update();
    return true;
}

std::optional<bool> verdictProperty(const QWidget *widget)
{
    const QVariant value = widget->property(VerdictKey);
    // Keeps "no verdict" apart from false, which toBool() alone would merge.
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

VerdictPanel::VerdictPanel(QWidget *parent)
    : QWidget(parent)
{ }

void VerdictPanel::setVerdict(std::optional<bool> ok)
{
    setVerdictProperty(this, ok);
}

// Tells which single colour lies behind area, given in the panel's own coordinates: below without
// a verdict, the fill when area lies wholly inside it, and nothing when area touches the edge or a
// rounded corner.
std::optional<QColor> VerdictPanel::plainColourOver(const QRect &area, const QColor &below) const
{
    const std::optional<bool> ok = verdictProperty(this);
    if (!ok)
        return below;
    // The fill inside the edge and the pixel the painter blends at its inner side.
    const double inset = PanelEdge + 1;
    // With an edge of 2 and a radius of 12 the inset is 3 and the inner radius 9, so a panel of
    // 100 by 60 has its fill from 3 to 97 across and 3 to 57 down.
    const double radius = PanelRadius - PanelEdge - 1;
    const QRectF fill = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const QRectF inside(area);
    if (!fill.contains(inside))
        return std::nullopt;
    // A rounded rectangle is convex, so area lies inside it when its four corners do.
    const QPointF corners[4] = { inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight() };
    for (const QPointF &corner : corners) {
        // A corner within a rounded corner's square lies inside the fill only within its arc.
        const double x = qBound(fill.left() + radius, corner.x(), fill.right() - radius);
        const double y = qBound(fill.top() + radius, corner.y(), fill.bottom() - radius);
        // The clamped point is the arc's centre near a rounded corner. With that centre at (12,
        // 12), a corner at (6, 6) is about 8.5 away and passes, while one at (4, 4) is about 11.3
        // away and fails.
        if (QLineF(QPointF(x, y), corner).length() > radius)
            return std::nullopt;
    }
    return panelColours(*ok).fill;
}

void VerdictPanel::paintEvent(QPaintEvent *)
{
    const std::optional<bool> ok = verdictProperty(this);
    if (!ok)
        return;
    constexpr double Edge = PanelEdge;
    constexpr double Radius = PanelRadius;
    const PanelColours colours = panelColours(*ok);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.edge, Edge));
    painter.setBrush(colours.fill);
    // The pen is centred on the outline, so the box moves in by half the edge to keep the whole
    // stroke within the widget. The radius drops from 12 to 11 to match, which leaves 12 at the
    // outer side.
    const QRectF box = QRectF(rect()).adjusted(Edge / 2, Edge / 2, -Edge / 2, -Edge / 2);
    painter.drawRoundedRect(box, Radius - Edge / 2, Radius - Edge / 2);
}

VerdictText::VerdictText(QWidget *parent)
    : QLabel(parent)
{ }

VerdictText::VerdictText(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{ }

void VerdictText::setVerdict(std::optional<bool> ok)
{
    setVerdictProperty(this, ok);
}

QColor VerdictText::colour(bool ok)
{
    return ok ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x5A, 0x5F);
}

void VerdictText::paintEvent(QPaintEvent *event)
{
    const std::optional<bool> ok = verdictProperty(this);
    // Rich text is left to QLabel, because drawText() below would show its tags as plain
    // characters.
    if (!ok || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The colour is set for this paint alone and the palette stays untouched, so clearing the
    // verdict brings the label's own colour back.
    painter.setPen(colour(*ok));
    painter.setFont(font());
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    painter.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()), flags, text());
}
