// The image and result page: saving pictures and the disk checks, forwarded to the saving part.
#include "results/formimage.h"

#include "results/imagepagesaving.h"

qint64 FormImage::getDiskAvailableFreeSpace()
{
    return m_saving->freeSpaceGiB();
}

int FormImage::savedResultCount() const
{
    return m_saving->savedCount();
}

int FormImage::saveTarget() const
{
    return m_saving->target();
}

bool FormImage::isSaving()
{
    return m_saving->isSaving();
}

void FormImage::slotCheckDiskSpace()
{
    m_saving->checkDiskSpace();
}

void FormImage::on_pushButton_save_clicked()
{
    m_saving->saveOnce();
}

void FormImage::on_pushButton_save_n_clicked()
{
    m_saving->toggleContinuousSave();
}

void FormImage::startAutoContinuousSave()
{
    m_saving->startAutoContinuousSave();
}

void FormImage::slotCaptureImageFinish(int index, bool success)
{
    m_saving->fileWritten(index, success);
}
