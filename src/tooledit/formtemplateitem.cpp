// The thumbnail tile of one registered template picture, with its delete button and borders.
#include "tooledit/formtemplateitem.h"

#include "core/utils_image.h"
#include "tooledit/templatestepresources.h"
#include "ui_formtemplateitem.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

// Decodes a base64 raw picture, draws it as a rounded thumbnail and reports clicks on it.
// setTemplateInfo stores the record, and the later signals for selection and deletion take their
// uuid and index from that stored copy. Hover reaches the tile through an event filter it installs
// on itself. Selection is decided outside: a click only emits a uuid, and slotBorderState compares
// the uuid it is given with the stored one. Borders are whole style sheets swapped by applyStyle.
const char *const HoveredStyle = "QWidget#templeteItem{border: 1px solid #FF1A66; border-radius: 5px;}";
const char *const SelectedStyle = "QWidget#templeteItem{border: 1px solid #0099FF; border-radius: 5px;}";
const char *const NoBorderStyle = "QWidget#templeteItem{border:none;}";

} // namespace

FormTemplateItem::FormTemplateItem(QSize imageSize, bool deletable, double byteFactor, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormTemplateItem)
    , m_deletable(deletable)
    , m_imageSize(imageSize)
    , m_byteFactor(byteFactor)
{
    initTemplateStepResources();
    ui->setupUi(this);
    // The border style sheets select this object name.
    setObjectName(QStringLiteral("templeteItem"));
    ui->label_image->setStyleSheet(QStringLiteral("QLabel{font-size:12px;color:#BFBFBF;}"));
    // 11 px: "Template 1 image" and "テンプレート1画像" fit the tile whole.
    ui->label_title->setStyleSheet(QStringLiteral("QLabel{font-size:11px;padding:0px;}"));
    ui->label_title->setAlignment(Qt::AlignCenter);
    ui->pushbutton_delete->setIcon(QIcon(QStringLiteral(":/image/resources/image/icon_delete_default.png")));
    ui->pushbutton_delete->setStyleSheet(
        QStringLiteral("background:#121820;opacity:0.5;border-radius:0px 0px 6px 6px"));
    // Stacked above its sibling widgets so the picture label cannot cover it, then hidden until
    // the hover code in eventFilter shows it.
    ui->pushbutton_delete->raise();
    ui->pushbutton_delete->hide();
    setContentsMargins(2, 2, 2, 2);
    // Makes Qt send HoverEnter and HoverLeave to this widget; eventFilter depends on both.
    setAttribute(Qt::WA_Hover);
    installEventFilter(this);
    // The index is read when the button is clicked, so it is the one from the latest
    // setTemplateInfo call.
    connect(ui->pushbutton_delete, &QPushButton::clicked, this, [this] { Q_EMIT signalDeletePic(m_info.index); });
    m_selected = false;
}

FormTemplateItem::~FormTemplateItem()
{
    delete ui;
}

void FormTemplateItem::setTemplateInfo(const TemplateImageInfo &info)
{
    m_info = info;
    const QByteArray raw = QByteArray::fromBase64(info.imageData.toLocal8Bit());
    // The height goes before the width in this call, the reverse of QSize order.
    const QImage image = Utils::rawImageToQImage(raw, m_imageSize.height(), m_imageSize.width(), m_byteFactor);
    QPixmap picture = QPixmap::fromImage(image);
    // A null picture skips the scaling and passes through roundedPixmap unchanged, so the label is
    // emptied and the last signal carries a null pixmap.
    if (!picture.isNull())
        picture = picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QPixmap thumbnail = roundedPixmap(picture, QSize(102, 102), 6);
    ui->label_image->setPixmap(thumbnail);
    ui->label_image->move(1, 1);
    // A title longer than the tile ends in an ellipsis and shows whole as the tile's tool tip.
    ui->label_title->ensurePolished();
    // The margins set in the constructor take 2 pixels on each side, so a tile 110 wide leaves 106
    // for the title.
    const int room = width() - contentsMargins().left() - contentsMargins().right();
    const QString shown = ui->label_title->fontMetrics().elidedText(info.title, Qt::ElideRight, room);
    ui->label_title->setText(shown);
    // Setting an empty tool tip removes one left by an earlier, longer title.
    ui->label_title->setToolTip(shown == info.title ? QString() : info.title);
    repaint();
    Q_EMIT signalResetPos();
    Q_EMIT signalTemplateImageConfigured(thumbnail);
}

// Stretches the source to the given size without keeping its proportions, then paints it through a
// rounded clip path. A null source is returned as it is.
QPixmap FormTemplateItem::roundedPixmap(const QPixmap &source, QSize size, int radius)
{
    if (source.isNull())
        return source;
    const int w = size.width();
    const int h = size.height();
    const QPixmap scaled = source.scaled(w, h == 0 ? w : h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmap canvas(w, h);
    // A new QPixmap has undefined content; without this fill the corners outside the clip would
    // show it.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(0, 0, w, h, radius, radius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, w, h, scaled);
    return canvas;
}

void FormTemplateItem::applyStyle(const QString &styleSheet)
{
    // The style is then dropped and applied again so that the new border takes effect on this
    // widget at once.
    setStyleSheet(styleSheet);
    style()->unpolish(this);
    style()->polish(this);
}

// Hover wins over selection; when it ends, a selected tile gets its blue border back and an
// unselected one has none.
void FormTemplateItem::updateBorder(bool hovered)
{
    if (hovered)
        applyStyle(QLatin1String(HoveredStyle));
    else
        applyStyle(QLatin1String(m_selected ? SelectedStyle : NoBorderStyle));
}

// A deletable tile answers hover with its delete button and keeps its border, while the others
// answer with the red border. Returning true ends the handling of the hover event here.
bool FormTemplateItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::HoverEnter) {
        if (m_deletable)
            ui->pushbutton_delete->show();
        else
            applyStyle(QLatin1String(HoveredStyle));
        return true;
    }
    if (event->type() == QEvent::HoverLeave) {
        if (m_deletable)
            ui->pushbutton_delete->hide();
        else
            updateBorder(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormTemplateItem::mousePressEvent(QMouseEvent *event)
{
    // m_selected stays as it is here; it changes when slotBorderState is called with the selected
    // uuid.
    if (event->button() == Qt::LeftButton)
        Q_EMIT signaItemlSelected(m_info.templateUuid);
}

// Handles both directions: the tile whose stored uuid equals temlUuid becomes selected, and a tile
// given a different one loses its selection and border.
void FormTemplateItem::slotBorderState(QString temlUuid)
{
    m_selected = temlUuid == m_info.templateUuid;
    applyStyle(QLatin1String(m_selected ? SelectedStyle : NoBorderStyle));
}
