// The picture's OK/NG badge, painted by itself. Restyling it through the style sheet on every flip of the verdict
// cost more than drawing the result's read-outs.
#include "results/verdictbadge.h"

#include <QPainter>
#include <QPixmap>
#include <QVariant>

namespace {

// Shows a verdict from a status word kept in a dynamic property. setStatus stores the word and
// asks for a repaint, paintEvent takes a pixmap from face(), and face() draws it on first need and
// keeps it by status until the badge's size in device pixels changes.
constexpr char StatusKey[] = "status";

struct Face
{
    const char *picture;
    QColor edge;
};

Face faceOf(const QString &status)
{
    if (status == QLatin1String("ok"))
        return { ":/image/resources/image/SettingPages/result_ok.png", QColor(0x00, 0xB4, 0x3C) };
    if (status == QLatin1String("ng"))
        return { ":/image/resources/image/SettingPages/result_ng.png", QColor(0xE6, 0x28, 0x28) };
    if (status == QLatin1String("ngKeep"))
        return { ":/image/resources/image/SettingPages/ng_keep.png", QColor(0xE6, 0x28, 0x28) };
    // A null picture marks a status without a look; face() answers it with a null pixmap and
    // paintEvent then draws nothing.
    return { nullptr, QColor() };
}

} // namespace

VerdictBadge::VerdictBadge(QWidget *parent)
    : QLabel(parent)
{ }

bool VerdictBadge::setStatus(const QString &status)
{
    // A property that was never set also reads as an empty string. The isValid() test makes the
    // first call count as a change even when its status is empty.
    if (property(StatusKey).toString() == status && property(StatusKey).isValid())
        return false;
    setProperty(StatusKey, status);
    update();
    return true;
}

bool VerdictBadge::hasVerdict() const
{
    return !property(StatusKey).toString().isEmpty();
}

void VerdictBadge::paintEvent(QPaintEvent *)
{
    const QPixmap shown = face();
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown);
}

QPixmap VerdictBadge::face() const
{
    const QString status = property(StatusKey).toString();
    const qreal ratio = devicePixelRatioF();
    // Measured in device pixels: 100 by 40 at a ratio of 1.5 gives 150 by 60. A move to a screen
    // with another ratio therefore drops the kept faces as a resize does.
    const QSize pixels = size() * ratio;
    if (m_facesSize != pixels) {
        m_faces.clear();
        m_facesSize = pixels;
    }
    if (const auto kept = m_faces.constFind(status); kept != m_faces.constEnd())
        return kept.value();
    const Face look = faceOf(status);
    if (!look.picture || size().isEmpty())
        return QPixmap();
    QPixmap drawn(pixels);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    // A one-pixel edge, and the picture inside it scaled down to fit whole, centred.
    painter.setPen(look.edge);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so the rectangle is
    // made smaller by one to keep the right and bottom lines inside the pixmap.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QPixmap picture(QString::fromLatin1(look.picture));
    if (!picture.isNull()) {
        const QRect inside = rect().adjusted(1, 1, -1, -1);
        // Shrinks but does not enlarge: a 200 by 100 picture in a room of 98 by 38 becomes 76 by
        // 38, while a 30 by 30 one keeps its size.
        const QSize shown = picture.width() > inside.width() || picture.height() > inside.height()
            ? picture.size().scaled(inside.size(), Qt::KeepAspectRatio)
            : picture.size();
        QRect target(QPoint(0, 0), shown);
        target.moveCenter(inside.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture);
    }
    // Painting ends before the pixmap is copied into the cache and handed to the caller.
    painter.end();
    m_faces.insert(status, drawn);
    return drawn;
}
