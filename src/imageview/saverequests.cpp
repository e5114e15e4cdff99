// The image view's save requests: their raw and rendered save tasks for the save queue.
#include "imageview/saverequests.h"

#include "imageview/savethread.h"
#include "model/commondata.h"

#include <QVector>

#include <utility>

namespace {

// SavePictureType: 0 raw and rendered, 1 raw only, 2 rendered only.
bool savesRaw(int pictureType)
{
    // A setting outside 0 to 2 matches neither test, so filesPerRequest() gives 0 and queue()
    // returns false.
    return pictureType == 0 || pictureType == 1;
}

bool savesRendered(int pictureType)
{
    return pictureType == 0 || pictureType == 2;
}

} // namespace

// SaveThread starts its thread in its constructor, so the queue is running before the first
// request.
SaveRequests::SaveRequests(QSize imageSize, Render render)
    : m_imageSize(imageSize)
    , m_render(std::move(render))
    , m_thread(std::make_unique<SaveThread>())
{ }

// Defined here because the header only declares SaveThread, and unique_ptr needs the complete type
// to delete it.
SaveRequests::~SaveRequests() = default;

int SaveRequests::filesPerRequest()
{
    const int pictureType = CommonData::instance().getSavePictureType();
    return int(savesRaw(pictureType)) + int(savesRendered(pictureType));
}

void SaveRequests::setRename(bool enable, int separator, const dravel::om::ImageRenameFormatDataList &items)
{
    // Applies to later requests only: each queued task carries its own copy of these values.
    m_renameEnabled = enable;
    m_renameSeparator = separator;
    m_renameItems = items;
}

void SaveRequests::setLimit(int limit)
{
    m_thread->setLimit(limit);
}

bool SaveRequests::queue(int index, int resultType, const QImage &picture, const QJsonObject &result,
                         const QString &renameString)
{
    const CommonData &common = CommonData::instance();
    const int pictureType = common.getSavePictureType();
    SaveTask task;
    task.index = index;
    task.width = m_imageSize.width();
    task.height = m_imageSize.height();
    task.resultType = resultType;
    task.renameEnabled = m_renameEnabled;
    task.separator = m_renameSeparator;
    task.renameItems = m_renameItems;
    task.renameString = renameString;
    // Folder and format are fixed at the time of the request, so changing the settings later does
    // not redirect tasks already queued.
    task.savePath = common.getSavePath();
    task.saveFormat = common.getSaveFormat();

    QVector<SaveTask> tasks;
    if (savesRaw(pictureType)) {
        // One task serves both files. append() stores a copy, so the changes made below for the
        // rendered file leave the raw one alone.
        task.picture = picture;
        task.raw = true;
        tasks.append(task);
    }
    if (savesRendered(pictureType)) {
        // The drawing runs right here in the caller's thread, and only when a rendered file is
        // wanted.
        task.picture = m_render(picture, result);
        task.raw = false;
        tasks.append(task);
    }
    // Both tasks go over in one call, so that a full queue refuses the request as a whole and
    // never keeps just one of its files.
    return !tasks.isEmpty() && m_thread->addTasks(tasks);
}

int SaveRequests::pendingCount() const
{
    return m_thread->pendingCount();
}

bool SaveRequests::isRunning() const
{
    return m_thread && m_thread->isRunning();
}
