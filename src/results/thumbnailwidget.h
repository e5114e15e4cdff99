// The offline image strip: one tile per offline test image, selection, deletion and result marks.
#pragma once

#include "model/offlineimageinfo.h"
#include "results/imagewidget.h"

#include <QVector>
#include <QWidget>

class ClearSelectWidget;
class QHBoxLayout;
class QScrollArea;

// Owns the list of offline images. Whenever the list or its selection changes, the whole list
// with its selection flags is reported through signalImageChanged. GUI thread only.
class ThumbnailWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ThumbnailWidget(QWidget *parent = nullptr);

    void clearSelection();
    bool hasSelection() const;
    void setImageResult(const QString &imageId, bool ok);
    void setEnable(bool enable);
    QVector<OfflineImageInfo> images() const { return m_images; }
    // The tiles in row order.
    QVector<ImageWidget *> tiles() const;
    ClearSelectWidget *badge() const { return m_badge; }

public Q_SLOTS:
    void slotAddImages(QVector<OfflineImageInfo> images);
    void slotCurrentRunImageID(QString imageID);

Q_SIGNALS:
    void signalImageChanged(QVector<OfflineImageInfo> images, bool isManual);
    void signalSwitchTemplateImageRequest(QPixmap pixmap);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectByTile(ImageWidget *tile, SelectType type);
    void setTileSelected(ImageWidget *tile, bool selected);
    void deselectAll();
    void removeTile(ImageWidget *tile);
    void deleteTile(ImageWidget *tile);
    void askSwitchTemplate(ImageWidget *tile);
    void updateBadge();

    QHBoxLayout *m_rowLayout = nullptr;
    QWidget *m_rowWidget = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    ClearSelectWidget *m_badge = nullptr;
    QVector<OfflineImageInfo> m_images;
};
