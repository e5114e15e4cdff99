// One tile of the saved-image preview: the picture, its OK/NG mark and its path; a double click enlarges it.
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QWidget>

namespace Ui {
class FormImageSave;
}

// The constructor returns at once: the thumbnail is decoded in the pool at the tile's size and
// shown when it is ready; a tile deleted before then drops it. GUI thread.
class FormImageSave : public QWidget
{
    Q_OBJECT
public:
    FormImageSave(const QString &path, QWidget *parent = nullptr);
    ~FormImageSave() override;

    bool isThumbnailLoaded() const { return m_loaded; }

Q_SIGNALS:
    void signalEnlargImage();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Ui::FormImageSave *ui = nullptr;
    QFutureWatcher<QImage> m_watcher;
    bool m_loaded = false;
};
