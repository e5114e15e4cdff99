// The offline image strip.
#include "results/thumbnailwidget.h"

#include "model/commondata.h"
#include "model/sharedconstants.h"
#include "results/clearselectwidget.h"
#include "widgets/drvmessagebox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>

// Keeps two records of the strip, the list m_images and the tile widgets in m_rowLayout, and ties
// them together by image id. Signals from a tile lead to selectByTile, deleteTile or
// askSwitchTemplate; the first two change tiles and list, refresh the badge and then report the
// whole list through signalImageChanged. The second argument of that signal is true for additions,
// deletions and selections made through the tiles or the badge, and false when clearSelection or
// slotCurrentRunImageID changes the selection from code. The badge counts selected tiles, not list
// flags.
ThumbnailWidget::ThumbnailWidget(QWidget *parent)
    : QWidget(parent)
{
    // Lets a click give the strip the keyboard focus, so that keyPressEvent can receive the Delete
    // key.
    setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    if (CommonData::instance().isSmallScreen())
        m_scrollArea->setStyleSheet(ScrollBarStyleSheet);
    layout->addWidget(m_scrollArea);

    m_rowWidget = new QWidget(this);
    m_rowLayout = new QHBoxLayout(m_rowWidget);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(4);
    // The stretch stays the last item of the row: it pushes the tiles to the left, and
    // slotAddImages counts on it when it works out where to insert.
    m_rowLayout->addStretch();
    m_scrollArea->setWidget(m_rowWidget);

    // A child of the scroll area and not of the row, so the badge stays in its corner while the
    // tiles scroll beneath it.
    m_badge = new ClearSelectWidget(m_scrollArea);
    m_badge->hide();
    connect(m_badge, &ClearSelectWidget::signalClear, this, [this] {
        deselectAll();
        m_badge->hide();
        updateBadge();
        Q_EMIT signalImageChanged(m_images, true);
    });
}

// The stretch has no widget, so its cast gives null and it is left out. The result is a copy of
// the pointers, which lets keyPressEvent take tiles out of the layout while it walks the list.
QVector<ImageWidget *> ThumbnailWidget::tiles() const
{
    QVector<ImageWidget *> result;
    for (int i = 0; i < m_rowLayout->count(); ++i) {
        if (auto *tile = qobject_cast<ImageWidget *>(m_rowLayout->itemAt(i)->widget()))
            result.append(tile);
    }
    return result;
}

void ThumbnailWidget::slotAddImages(QVector<OfflineImageInfo> images)
{
    m_images += images;
    // Sent before the new tiles exist: a receiver that calls tiles() from here still sees the old
    // row.
    Q_EMIT signalImageChanged(m_images, true);
    // The place just before the stretch. With three tiles the row counts 4 items, so the first new
    // tile goes in at 3, the next at 4, and the stretch moves on behind them.
    int index = m_rowLayout->count() - 1;
    for (const OfflineImageInfo &image : images) {
        auto *tile = new ImageWidget(this, QString(), true);
        tile->setImage(image.pixmap, image.imageId);
        m_rowLayout->insertWidget(index++, tile);
        tile->show();
        connect(tile, &ImageWidget::signalSelected, this, [this, tile](SelectType type) { selectByTile(tile, type); });
        connect(tile, &ImageWidget::signalDeleteRequest, this, [this, tile] { deleteTile(tile); });
        connect(tile, &ImageWidget::signalSwitchTemplateImageRequest, this, [this, tile] { askSwitchTemplate(tile); });
    }
    if (m_scrollArea->widget() != m_rowWidget)
        m_scrollArea->setWidget(m_rowWidget);
}

// Changes the tile and the list entry together but emits nothing, so that a caller can change many
// tiles and report once.
void ThumbnailWidget::setTileSelected(ImageWidget *tile, bool selected)
{
    tile->setSelected(selected);
    // Flags are looked up by id: with two entries of one id the first takes the flag of either tile.
    for (OfflineImageInfo &image : m_images) {
        if (image.imageId == tile->imageId()) {
            image.isSelected = selected;
            break;
        }
    }
}

void ThumbnailWidget::deselectAll()
{
    for (ImageWidget *tile : tiles()) {
        if (tile->isSelected())
            setTileSelected(tile, false);
    }
}

void ThumbnailWidget::selectByTile(ImageWidget *tile, SelectType type)
{
    const QVector<ImageWidget *> row = tiles();
    switch (type) {
    case SelectType::Single:
        for (ImageWidget *other : row)
            setTileSelected(other, other == tile);
        break;
    case SelectType::Toggle:
        setTileSelected(tile, !tile->isSelected());
        break;
    // Runs between the clicked tile and the leftmost other selected one, in either direction. With
    // tile 1 selected, a click on 4 gives end 4 and first 1, so 1 to 4 are selected. With none
    // selected first stays -1, low becomes 0 and 0 to 4 are selected. Selected tiles outside the
    // range keep their selection.
    case SelectType::Range: {
        const int end = int(row.indexOf(tile));
        int first = -1;
        for (int i = 0; i < row.size(); ++i) {
            if (row[i] != tile && row[i]->isSelected()) {
                first = i;
                break;
            }
        }
        // With no other selection the range starts at the first tile.
        const int low = std::max(0, std::min(end, first));
        const int high = std::max(end, first);
        for (int i = low; i <= high; ++i)
            setTileSelected(row[i], true);
        break;
    }
    case SelectType::All:
        for (ImageWidget *other : row)
            setTileSelected(other, true);
        break;
    }
    updateBadge();
    Q_EMIT signalImageChanged(m_images, true);
}

void ThumbnailWidget::updateBadge()
{
    const QVector<ImageWidget *> row = tiles();
    const int count = int(std::count_if(row.begin(), row.end(), [](ImageWidget *t) { return t->isSelected(); }));
    m_badge->setVisible(count > 0);
    m_badge->setCount(count);
}

void ThumbnailWidget::clearSelection()
{
    deselectAll();
    Q_EMIT signalImageChanged(m_images, false);
    updateBadge();
}

bool ThumbnailWidget::hasSelection() const
{
    const QVector<ImageWidget *> row = tiles();
    return std::any_of(row.begin(), row.end(), [](ImageWidget *t) { return t->isSelected(); });
}

// Takes out the first list entry with the tile's id and the tile itself, without a report, so that
// the Delete key can remove several and report once.
void ThumbnailWidget::removeTile(ImageWidget *tile)
{
    for (int i = 0; i < m_images.size(); ++i) {
        if (m_images[i].imageId == tile->imageId()) {
            m_images.remove(i);
            break;
        }
    }
    m_rowLayout->removeWidget(tile);
    tile->hide();
    // Deletion waits for the event loop because deleteTile runs inside the tile's own signal; a
    // plain delete would destroy the sender while it is still emitting.
    tile->deleteLater();
}

void ThumbnailWidget::deleteTile(ImageWidget *tile)
{
    removeTile(tile);
    updateBadge();
    Q_EMIT signalImageChanged(m_images, true);
}

void ThumbnailWidget::askSwitchTemplate(ImageWidget *tile)
{
    const int answer = DrvMessageBox::showQuestion(this, tr("是否替换当前图像为主控图?"), 2, 1);
    if (answer == 2)
        Q_EMIT signalSwitchTemplateImageRequest(tile->pixmap());
}

// Moves the selection to the first tile with this id. An unknown id leaves nothing selected, and
// the list is reported in that case too.
void ThumbnailWidget::slotCurrentRunImageID(QString imageID)
{
    deselectAll();
    for (ImageWidget *tile : tiles()) {
        if (tile->imageId() == imageID) {
            setTileSelected(tile, true);
            break;
        }
    }
    Q_EMIT signalImageChanged(m_images, false);
}

void ThumbnailWidget::setImageResult(const QString &imageId, bool ok)
{
    for (ImageWidget *tile : tiles()) {
        if (tile->imageId() == imageId) {
            tile->setResult(ok);
            return;
        }
    }
}

// Takes the strip and its children out of mouse handling without the greyed look that
// setEnabled(false) would give them.
void ThumbnailWidget::setEnable(bool enable)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !enable);
}

void ThumbnailWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        for (ImageWidget *tile : tiles()) {
            if (tile->isSelected())
                removeTile(tile);
        }
        // The selected tiles are gone, so the count can only be zero and needs no new reckoning.
        m_badge->hide();
        Q_EMIT signalImageChanged(m_images, true);
    }
    // Accepts other keys as well, so key presses that reach the strip do not travel on to its
    // parent.
    event->accept();
}

void ThumbnailWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the badge 6 pixels from the right and bottom edges: a strip of 800 by 120 with a badge
    // of 100 by 30 puts it at 694, 84.
    m_badge->move(event->size().width() - m_badge->width() - 6, event->size().height() - m_badge->height() - 6);
}
