// The image view: turning a save request into its raw and rendered save tasks for the save queue.
#include "core/logger.h"
#include "imageview/roigraphicsview.h"
#include "imageview/savethread.h"
#include "model/commondata.h"
#include "model/xenum.h"

#include <QPainter>

namespace {

// SavePictureType: 0 raw and rendered, 1 raw only, 2 rendered only.
bool savesRaw(int pictureType)
{
    return pictureType == 0 || pictureType == 1;
}

bool savesRendered(int pictureType)
{
    return pictureType == 0 || pictureType == 2;
}

} // namespace

int RoiGraphicsView::filesPerSaveRequest()
{
    const int pictureType = CommonData::instance().getSavePictureType();
    // Type 0 gives 2 files, types 1 and 2 give 1 each, and any other value gives 0. It uses the
    // same two tests as queueSave, so the count and the tasks built there agree for the same
    // setting.
    return int(savesRaw(pictureType)) + int(savesRendered(pictureType));
}

void RoiGraphicsView::setSaveImageCount(int limit)
{
    m_saveThread->setLimit(limit);
}

// Saves what the view holds now: its current pixmap, its latest result and its own rename string.
// Answers false when there is no picture.
bool RoiGraphicsView::requestSaveImage(int index, int resultType)
{
    const QPixmap shown = currentPixmap();
    if (shown.isNull()) {
        QLOG_DEBUG() << "m_pix.isNull()";
        return false;
    }
    QJsonObject result;
    {
        // The lock covers only the copy of the result, so the painting in queueSave does not hold
        // it.
        QMutexLocker locker(&m_resultMutex);
        result = m_resultJson;
    }
    // Through the screen's pixel format, as the picture was always saved.
    return queueSave(index, resultType, shown.toImage(), result, m_imageRenameString);
}

bool RoiGraphicsView::requestSaveImage(int index, int resultType, const QImage &picture, const QJsonObject &content)
{
    if (picture.isNull()) {
        QLOG_DEBUG() << "m_pix.isNull()";
        return false;
    }
    // The rename string comes from the given content, not from the view's member, so the name
    // belongs to the same result as the picture.
    return queueSave(index, resultType, picture, content,
                     content.value(XEnum::toQString(XEnum::RunResultKey::ImageRenameString)).toString());
}

// Builds up to two tasks from one template, raw before rendered, and hands them over in a single
// call. The setting is read once, so both tests see the same type. Width and height come from the
// view's image size, not from the picture passed in.
bool RoiGraphicsView::queueSave(int index, int resultType, const QImage &picture, const QJsonObject &result,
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
    task.savePath = common.getSavePath();
    task.saveFormat = common.getSaveFormat();

    QVector<SaveTask> tasks;
    if (savesRaw(pictureType)) {
        task.picture = picture;
        task.raw = true;
        // Appending copies the task, so the later changes to its picture and raw flag leave this
        // entry alone.
        tasks.append(task);
    }
    if (savesRendered(pictureType)) {
        // Colours, sizes and paint items are those of the view at this moment, but the result is
        // replaced by the one being saved. The save flag also makes claimOnceSignals answer false,
        // so saving cannot use up the claim of the screen render.
        RenderState state = takeRenderState();
        state.forSave = true;
        state.result = result;
        // Painting goes onto this image and not the caller's, as QImage detaches on writing; the
        // raw task keeps its picture without overlays.
        QImage rendered = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            // The block ends the painter before the finished image is put into the task.
            QPainter painter(&rendered);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            paintDeviceResult(&painter, state);
        }
        task.picture = rendered;
        task.raw = false;
        tasks.append(task);
    }
    // With a picture type that asks for neither file, the answer is false and the queue is not
    // called.
    return !tasks.isEmpty() && m_saveThread->addTasks(tasks);
}

int RoiGraphicsView::pendingSaveCount() const
{
    return m_saveThread->pendingCount();
}
