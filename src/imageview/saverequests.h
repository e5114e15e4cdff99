// The image view's save requests: a picture with the result it shows, turned into its raw and rendered save tasks
// for the save queue the requests own.
#pragma once

#include "model/imagerenameformatdata.h"

#include <QImage>
#include <QJsonObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class SaveThread;

// GUI thread.
class SaveRequests
{
public:
    // render: the picture with the result drawn over it, as the rendered file shows it.
    using Render = std::function<QImage(const QImage &picture, const QJsonObject &result)>;
    SaveRequests(QSize imageSize, Render render);
    // Stops the queue; the tasks being written finish first.
    ~SaveRequests();

    // Files one save request writes by the SavePictureType setting (0, 1 or 2).
    static int filesPerRequest();
    // False when nothing was queued (no file asked for, or a full queue).
    bool queue(int index, int resultType, const QImage &picture, const QJsonObject &result,
               const QString &renameString);
    void setRename(bool enable, int separator, const dravel::om::ImageRenameFormatDataList &items);
    // Save jobs after the limit-th one are discarded until the next call; -1: no limit.
    void setLimit(int limit);
    int pendingCount() const;
    bool isRunning() const;
    // Sends signalSaveFinished (index, success) for every request written.
    SaveThread *thread() const { return m_thread.get(); }

private:
    const QSize m_imageSize;
    const Render m_render;
    std::unique_ptr<SaveThread> m_thread;
    bool m_renameEnabled = false;
    int m_renameSeparator = 0;
    dravel::om::ImageRenameFormatDataList m_renameItems;
};
