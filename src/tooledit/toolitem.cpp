// A tile of the add-tool dialog: a tool type's icon and name; a click is a press and release at one pixel.
#include "tooledit/toolitem.h"

#include "core/logger.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

ToolItem::ToolItem(const QString &imagePath, const QString &text, int toolType, QWidget *parent)
    : QWidget(parent)
    , m_imagePath(imagePath)
    , m_text(text)
    , m_toolType(toolType)
{
    QLOG_DEBUG() << "strText:" << text;
    setObjectName(QStringLiteral("tool_item_"));
    // Wide enough for the longest name's longest word ("パターンカウント"), tall enough for two lines of it.
    setFixedSize(TileWidth, 88);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("tool_item_image"));
    image->setFixedSize(60, 40);
    image->setAlignment(Qt::AlignCenter);
    const QPixmap pixmap(m_imagePath);
    if (!pixmap.isNull())
        image->setPixmap(pixmap.scaled(image->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("tool_item_text"));
    label->setTextFormat(Qt::PlainText);
    label->setText(m_text);
    label->setFixedWidth(TileWidth);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setMargin(0);
    layout->addWidget(image, 0, Qt::AlignCenter);
    layout->addWidget(label);
}

void ToolItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    Q_EMIT signalMouseEnter();
    m_hovered = true;
    update();
}

void ToolItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    Q_EMIT signalMouseLeave();
    m_hovered = false;
    update();
}

void ToolItem::mousePressEvent(QMouseEvent *event)
{
    m_pressX = event->pos().x();
    m_pressY = event->pos().y();
}

void ToolItem::mouseReleaseEvent(QMouseEvent *event)
{
    // A press and release at different pixels is a drag, not a choice.
    if (event->pos().x() == m_pressX && event->pos().y() == m_pressY)
        Q_EMIT signalMouseClicked(m_toolType);
}

void ToolItem::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), QColor(m_hovered ? QStringLiteral("#2e3d52") : QStringLiteral("#18202D")));
    QWidget::paintEvent(event);
}
