// Widgets that show an OK/NG verdict in their own paint.
#include "widgets/verdictlook.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVariant>

namespace {

constexpr char VerdictKey[] = "ok";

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
    if (widget->property(VerdictKey) == value)
        return false;
    widget->setProperty(VerdictKey, value);
    widget->update();
    return true;
}

std::optional<bool> verdictProperty(const QWidget *widget)
{
    const QVariant value = widget->property(VerdictKey);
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

void VerdictPanel::paintEvent(QPaintEvent *)
{
    const std::optional<bool> ok = verdictProperty(this);
    if (!ok)
        return;
    constexpr double Edge = 2;
    constexpr double Radius = 12;
    const PanelColours colours = panelColours(*ok);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.edge, Edge));
    painter.setBrush(colours.fill);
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
    if (!ok || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(colour(*ok));
    painter.setFont(font());
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    painter.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()), flags, text());
}
