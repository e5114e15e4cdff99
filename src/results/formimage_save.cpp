// The image and result page: saving pictures once or continuously.
#include "results/formimage.h"

#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "ui_formimage.h"

void FormImage::saveOnArrival(const QImage &picture, const QJsonObject &content)
{
    Q_UNUSED(picture)
    Q_UNUSED(content)
}

bool FormImage::stopContinuousSave()
{
    return m_saveTarget >= 1;
}

void FormImage::on_pushButton_save_clicked()
{
    Q_EMIT signalBeginSaveImage();
}

void FormImage::on_pushButton_save_n_clicked()
{
    Q_EMIT signalBeginSaveImage();
}

void FormImage::slotCaptureImageFinish(int index, bool success)
{
    Q_UNUSED(index)
    Q_UNUSED(success)
}

void FormImage::slotCheckDiskSpace()
{ }
