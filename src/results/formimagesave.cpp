// One tile of the saved-image preview.
#include "results/formimagesave.h"

#include "results/resultsresources.h"
#include "results/savedimages.h"
#include "ui_formimagesave.h"
#include "widgets/repolish.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Runs in a pool thread: decodes the file directly at the tile's size.
QImage readThumbnail(const QString &path, QSize size)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setScaledSize(size);
    return reader.read();
}

} // namespace

FormImageSave::FormImageSave(const QString &path, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormImageSave)
{
    initResultsResources();
    ui->setupUi(this);
    setObjectName(QStringLiteral("FormImageSave"));
    QFile style(QStringLiteral(":/results/savedimages.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
    ui->label_image->setScaledContents(true);
    ui->label_image_type->setProperty("isOK", SavedImages::isOkPicture(path));
    repolish(ui->label_image_type);
    ui->label_image_name->setTextFormat(Qt::PlainText);
    ui->label_image_name->setText(path);

    connect(&m_watcher, &QFutureWatcher<QImage>::finished, this, [this] {
        const QImage thumbnail = m_watcher.result();
        if (!thumbnail.isNull())
            ui->label_image->setPixmap(QPixmap::fromImage(thumbnail));
        m_loaded = true;
    });
    m_watcher.setFuture(QtConcurrent::run(readThumbnail, path, size()));
}

FormImageSave::~FormImageSave()
{
    // The decode may still run: it owns nothing of the tile, and its result is dropped.
    m_watcher.disconnect(this);
    delete ui;
}

void FormImageSave::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT signalEnlargImage();
}
