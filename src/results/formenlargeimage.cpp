// The enlarged view of one saved picture.
#include "results/formenlargeimage.h"

#include "ui_formenlargeimage.h"
#include "widgets/qframelesshelper.h"

#include <QMouseEvent>
#include <QPixmap>

namespace {

// Shown for a file that cannot be read.
constexpr QSize UnreadableSize(400, 300);

} // namespace

// Opens one picture file in a frameless dialog sized by sizeFor(), or at a fixed fallback size
// when the file cannot be read. The label scales its contents, so the picture fills whatever size
// the dialog gets. The mouse handlers move the window by dragging, and a left double click closes
// it.
FormEnlargeImage::FormEnlargeImage(const QString &path, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::FormEnlargeImage)
{
    ui->setupUi(this);
    const QPixmap picture(path);
    setFixedSize(picture.isNull() ? UnreadableSize : sizeFor(picture.size()));
    ui->label_enlarge_image->setScaledContents(true);
    ui->label_enlarge_image->setPixmap(picture);
    setWindowTitle(ui->label_title_save_pic->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    connect(ui->pb_close, &QPushButton::clicked, this, &QDialog::close);
}

FormEnlargeImage::~FormEnlargeImage()
{
    delete ui;
}

// The axes are judged separately: 2560 × 1600 gives 1280 × 800, and 1280 × 800 stays whole.
// Halving is integer division, so a width of 1281 becomes 640.
QSize FormEnlargeImage::sizeFor(QSize picture)
{
    const int width = picture.width() < 1281 ? picture.width() : picture.width() / 2;
    const int height = picture.height() < 801 ? picture.height() : picture.height() / 2;
    return { width, height };
}

void FormEnlargeImage::mousePressEvent(QMouseEvent *event)
{
    if (event->pos().x() < width() && event->pos().y() < height()) {
        m_dragging = true;
        m_lastGlobal = event->globalPos();
    }
    QFramelessDialog::mousePressEvent(event);
}

void FormEnlargeImage::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        // Global positions are used because the window moves under the mouse, which shifts local
        // ones. Storing the last point makes each move a difference, so the steps do not add up
        // twice.
        move(pos() + event->globalPos() - m_lastGlobal);
        m_lastGlobal = event->globalPos();
    }
    QFramelessDialog::mouseMoveEvent(event);
}

void FormEnlargeImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        close();
}
