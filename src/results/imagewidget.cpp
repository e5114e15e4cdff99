// One tile of the offline image strip.
#include "results/imagewidget.h"

#include "results/operatewidget.h"
#include "widgets/repolish.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Builds a fixed-width picture tile whose look follows one dynamic property holding normal, hover
// or selected. The tile filters its own events: hovering moves the status between normal and hover
// and toggles the bar, while clicks and Ctrl+A just emit signalSelected and leave the status
// alone, so a tile becomes selected when its owner calls setSelected. A changed status shows once
// updateStyle has rewritten the style sheets, which is why setStatus is followed by it. The bar,
// indicator, mark and text are children of the picture label and so lie over the picture.
const char StatusProperty[] = "status";
const QString Normal = QStringLiteral("normal");
const QString Hover = QStringLiteral("hover");
const QString Selected = QStringLiteral("selected");
constexpr int TileWidth = 128;
constexpr int TileHeight = 124;
constexpr int IndicatorSize = 16;
constexpr int ResultSize = 45;
constexpr int TextWidth = 41;
constexpr int TextHeight = 15;

QString resultStyle(bool ok)
{
    return ok ? QStringLiteral("border-width: 0px;color: green;font-size: 30px;font-weight: bold;")
              : QStringLiteral("border-width: 0px;color: red;font-size: 30px;font-weight: bold;");
}

} // namespace

ImageWidget::ImageWidget(QWidget *parent, const QString &label, bool operable)
    : QWidget(parent)
    , m_label(label)
    , m_operable(operable)
{
    setObjectName(QStringLiteral("ImageWidget"));
    setProperty(StatusProperty, Normal);
    setFixedWidth(TileWidth);
    // Makes Qt send the HoverEnter and HoverLeave events that eventFilter relies on.
    setAttribute(Qt::WA_Hover);
    // Without focus from a click the tile would get no key presses, and Ctrl+A would not reach
    // eventFilter.
    setFocusPolicy(Qt::ClickFocus);
    installEventFilter(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pictureLabel = new QLabel(this);
    // The picture is stretched to 128 x 124 whatever its proportions; the label keeps the unscaled
    // pixmap, which pixmap() hands back.
    m_pictureLabel->setScaledContents(true);
    m_pictureLabel->setFixedSize(TileWidth, TileHeight);
    layout->addWidget(m_pictureLabel);

    if (m_operable) {
        m_operateWidget = new OperateWidget(m_pictureLabel);
        // Covers the bottom strip of the picture: 93 + 31 = 124, the tile height.
        m_operateWidget->setGeometry(0, 93, TileWidth, 31);
        m_operateWidget->hide();
        connect(m_operateWidget, &OperateWidget::signalDeleteRequest, this, &ImageWidget::signalDeleteRequest);
        connect(m_operateWidget, &OperateWidget::signalSwitchTemplateImageRequest, this,
                &ImageWidget::signalSwitchTemplateImageRequest);
    }

    m_selectIndicator = new QLabel(m_pictureLabel);
    m_selectIndicator->setObjectName(QStringLiteral("SelectIndicator"));
    // Leaves 3 pixels at the right edge: x = 125 - 16 = 109, so the indicator ends at 125 of 128.
    m_selectIndicator->setGeometry(125 - IndicatorSize, 3, IndicatorSize, IndicatorSize);
    m_selectIndicator->hide();

    m_resultLabel = new QLabel(m_pictureLabel);
    m_resultLabel->setGeometry(3, 3, ResultSize, ResultSize);

    // With an empty label m_textLabel stays null, which setLabel and updateStyle test for.
    if (!m_label.isEmpty()) {
        m_textLabel = new QLabel(m_label, m_pictureLabel);
        m_textLabel->setFixedSize(TextWidth, TextHeight);
        m_textLabel->setStyleSheet(QStringLiteral("border-width: 0px;color: green;"));
        // Placed at (84, 106), 3 pixels from the right and bottom edges. This overlaps the bar's
        // strip, but the later sibling is stacked on top.
        m_textLabel->move(125 - TextWidth, 121 - TextHeight);
        setToolTip(m_label);
    }
}

void ImageWidget::setLabel(const QString &label)
{
    m_label = label;
    // A tile built without a label stores the new text but never gains a text label.
    if (!m_textLabel)
        return;
    m_textLabel->setText(label);
    // The tooltip is shared with setImage, so the later of the two calls decides what it shows.
    setToolTip(label);
}

void ImageWidget::setImage(const QPixmap &pixmap, const QString &imageId)
{
    m_pictureLabel->setPixmap(pixmap);
    m_imageId = imageId;
    if (!imageId.isEmpty())
        setToolTip(tr("图像路径:%1").arg(imageId));
}

QPixmap ImageWidget::pixmap() const
{
    return m_pictureLabel->pixmap(Qt::ReturnByValue);
}

void ImageWidget::setStatus(const QString &status)
{
    setProperty(StatusProperty, status);
}

QString ImageWidget::status() const
{
    return property(StatusProperty).toString();
}

void ImageWidget::setSelected(bool selected)
{
    // Deselecting goes to normal even under the pointer; the hover look returns with the next
    // HoverEnter.
    m_selectIndicator->setVisible(selected);
    setStatus(selected ? Selected : Normal);
    updateStyle();
}

bool ImageWidget::isSelected() const
{
    return status() == Selected;
}

void ImageWidget::setResult(bool ok)
{
    m_resultOk = ok;
    // Tells updateStyle that there is a mark whose colour has to be set again.
    m_hasResult = true;
    m_resultLabel->setText(ok ? QStringLiteral("OK") : QStringLiteral("NG"));
    m_resultLabel->setStyleSheet(resultStyle(ok));
}

QString ImageWidget::resultText() const
{
    return m_resultLabel->text();
}

void ImageWidget::updateStyle()
{
    const QString current = status();
    QString tileStyle = QStringLiteral("border: 0px;");
    QString barStyle = QStringLiteral("border-width: 0px;");
    if (current == Hover) {
        tileStyle = QStringLiteral("border: 2px solid #238AC1;");
        barStyle = QStringLiteral("border-width: 0px 2px 0px 2px solid #238AC1;");
    } else if (current == Selected) {
        tileStyle = QStringLiteral("border: 2px solid #005999;");
        barStyle = QStringLiteral("border-width: 0px 2px 0px 2px solid #005999;");
    }
    // A sheet without a selector also reaches the child widgets, which is how the picture label
    // gets the border. The text and the mark carry sheets of their own with a zero border width to
    // stay out of it.
    setStyleSheet(tileStyle);
    if (m_operateWidget)
        m_operateWidget->setStyleSheet(barStyle);
    if (m_textLabel)
        m_textLabel->setStyleSheet(QStringLiteral("border-width: 0px;color: green;"));
    if (m_hasResult)
        m_resultLabel->setStyleSheet(resultStyle(m_resultOk));
    repolish(this);
}

bool ImageWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            if (m_operateWidget)
                m_operateWidget->show();
            // A selected tile keeps its status and border while hovered; just the bar appears.
            if (status() == Normal) {
                setStatus(Hover);
                updateStyle();
            }
            break;
        case QEvent::HoverLeave:
            if (m_operateWidget)
                m_operateWidget->hide();
            if (status() == Hover) {
                setStatus(Normal);
                updateStyle();
            }
            break;
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                // Ctrl is tested before Shift, so holding both asks for Toggle.
                if (mouse->modifiers() & Qt::ControlModifier)
                    Q_EMIT signalSelected(SelectType::Toggle);
                else if (mouse->modifiers() & Qt::ShiftModifier)
                    Q_EMIT signalSelected(SelectType::Range);
                else
                    Q_EMIT signalSelected(SelectType::Single);
            }
            break;
        }
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // The modifiers must equal Ctrl exactly, so Ctrl+Shift+A is not taken as select all.
            if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier)
                Q_EMIT signalSelected(SelectType::All);
            break;
        }
        default:
            break;
        }
    }
    // The base filter returns false, so the events seen above still go on to their normal
    // handling.
    return QWidget::eventFilter(watched, event);
}
