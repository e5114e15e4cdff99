// One step indicator of the setting wizard.
#include "wizard/graphicaloption.h"

#include <QBitmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QVBoxLayout>

// Builds and paints a wizard step button with two pictures side by side above a caption. Its width
// follows the caption, and its rounded shape comes from a mask made at each paint. The enter and
// leave events keep a hover flag that the mouse handlers rely on: a release while hovered emits
// signalClicked with the index given here.
GraphicalOption::GraphicalOption(QString text, QString iconPath, QString imagePath, int index, QWidget *parent)
    : QPushButton(parent)
    , m_index(index)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // 70 px wide, or as wide as its caption in a language whose words are longer.
    setMinimumSize(MinimumWidth, Height);
    setMaximumHeight(Height);
    // With a fixed policy a layout does not stretch the button beyond sizeHint(), so the caption
    // decides the width.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *icon = new QLabel(this);
    icon->setFixedSize(32, 32);
    icon->setStyleSheet(QStringLiteral("background-color:transparent;border-image:url(%1);").arg(iconPath));
    auto *image = new QLabel(this);
    image->setFixedSize(24, 24);
    image->setStyleSheet(
        QStringLiteral("padding-top:3px;padding-right:2px;background-color:transparent;border-image:url(%1);")
            .arg(imagePath));
    auto *row = new QHBoxLayout;
    row->setMargin(0);
    row->setSpacing(0);
    row->addWidget(icon);
    row->addWidget(image);

    m_textLabel = new QLabel(text, this);
    m_textLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_textLabel->setStyleSheet(QStringLiteral("color:white;background-color:transparent;"));
    m_textLabel->setProperty("myFont", QStringLiteral("supportText"));
    // The caption is a label inside the button: a screen reader says it as the button's name.
    setAccessibleName(text);

    auto *column = new QVBoxLayout(this);
    column->setMargin(0);
    column->setSpacing(0);
    column->addLayout(row);
    column->addWidget(m_textLabel);
}

void GraphicalOption::setCaption(const QString &text)
{
    m_textLabel->setText(text);
    setAccessibleName(text);
    // The size hint depends on the caption, so the layout has to be told to ask for it again;
    // otherwise a longer text would keep the old width.
    updateGeometry();
}

QSize GraphicalOption::sizeHint() const
{
    // The wider of the minimum and the caption with a margin on both sides: a caption of 90 with a
    // margin of 5 would give 100, while a caption of 30 stays at the minimum.
    return QSize(qMax(MinimumWidth, m_textLabel->sizeHint().width() + 2 * CaptionMargin), Height);
}

QSize GraphicalOption::minimumSizeHint() const
{
    return sizeHint();
}

QString GraphicalOption::caption() const
{
    return m_textLabel->text();
}

void GraphicalOption::mousePressEvent(QMouseEvent *event)
{
    if (m_isHover)
        m_isPressed = true;
    QPushButton::mousePressEvent(event);
}

void GraphicalOption::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_isHover) {
        m_isPressed = false;
        // Emitted before the base class handles the release, so receivers run ahead of those
        // connected to the button's own clicked().
        Q_EMIT signalClicked(m_index);
    }
    QPushButton::mouseReleaseEvent(event);
}

void GraphicalOption::enterEvent(QEvent *event)
{
    m_isHover = true;
    QPushButton::enterEvent(event);
}

void GraphicalOption::leaveEvent(QEvent *event)
{
    m_isHover = false;
    QPushButton::leaveEvent(event);
}

void GraphicalOption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    QBitmap mask(size());
    // A new bitmap has undefined content; clearing it makes each pixel transparent before the
    // shape is drawn.
    mask.clear();
    {
        // The inner scope ends this painter before setMask() reads the bitmap.
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        // In a mask, color1 pixels stay visible and color0 pixels are cut away, so only the
        // rounded rectangle remains.
        maskPainter.setBrush(Qt::color1);
        maskPainter.drawRoundedRect(mask.rect(), 4, 4);
    }
    setMask(mask);
    // Fills the full rectangle; the mask takes off the corners.
    painter.fillRect(rect(), QColor(m_isSelected ? QStringLiteral("#006DB5") : QStringLiteral("#1E2936")));
}
