// The image and result page: saving pictures once or continuously, and the disk checks.
#include "results/formimage.h"

#include "core/logger.h"
#include "imageview/iteminfo.h"
#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "platform/os/os.h"
#include "ui_formimage.h"
#include "widgets/repolish.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>

#include <climits>

namespace {

constexpr int DiskCheckMs = 300000;
constexpr int GiBShift = 30;

} // namespace

qint64 FormImage::getDiskAvailableFreeSpace()
{
    const platform::DiskSpace space = platform::diskSpace(m_saveFolder);
    // A query that fails reads as a full disk.
    const qint64 free = space.ok ? qint64(space.freeForCaller >> GiBShift) : 0;
    const qint64 total = space.ok ? qint64(space.total >> GiBShift) : 0;
    const qint64 totalFree = space.ok ? qint64(space.totalFree >> GiBShift) : 0;
    qDebug() << __FILE__ << "FormImage::getDiskAvailableFreeSpace" << __LINE__ << "#####"
             << "freeDiskSpaceAvailable = " << free;
    qDebug() << __FILE__ << "FormImage::getDiskAvailableFreeSpace" << __LINE__ << "#####"
             << "totalDiskSpace = " << total;
    qDebug() << __FILE__ << "FormImage::getDiskAvailableFreeSpace" << __LINE__ << "#####"
             << "totalFreeDiskSpace = " << totalFree;
    return free;
}

void FormImage::slotCheckDiskSpace()
{
    const platform::DiskSpace space = platform::diskSpace(m_saveFolder);
    const quint64 free = space.ok ? space.freeForCaller >> GiBShift : 0;
    const quint64 total = space.ok ? space.total >> GiBShift : 0;
    const quint64 totalFree = space.ok ? space.totalFree >> GiBShift : 0;
    qDebug() << __FILE__ << "FormImage::slotCheckDiskSpace" << __LINE__ << "#####"
             << "freeDiskSpaceAvailable = " << free;
    qDebug() << __FILE__ << "FormImage::slotCheckDiskSpace" << __LINE__ << "#####"
             << "totalDiskSpace = " << total;
    qDebug() << __FILE__ << "FormImage::slotCheckDiskSpace" << __LINE__ << "#####"
             << "totalFreeDiskSpace = " << totalFree;
    // A drive whose size cannot be read warns of nothing.
    if (total == 0 || free * 10 > total)
        return;
    Q_EMIT signalShowToast(2, tr("存储图像的硬盘，仅剩余%1%容量可用:").arg(free * 100 / total) + m_saveFolder, 2000);
}

void FormImage::setSavingProperty(bool saving)
{
    ui->pushButton_save_n->setProperty("isSaving", saving);
    repolish(ui->pushButton_save_n);
}

void FormImage::stopSaveTimers()
{
    if (m_timedSaveTimer)
        m_timedSaveTimer->stop();
    if (m_diskCheckTimer)
        m_diskCheckTimer->stop();
}

void FormImage::endSaveMessage(bool success)
{
    m_saveLabelHideTimer->start();
    setSavingProperty(false);
    Q_EMIT signalShowToast(0, success ? tr("图片已保存") : tr("保存图片失败"), 2000);
}

void FormImage::on_pushButton_save_clicked()
{
    Q_EMIT signalBeginSaveImage();
    m_saveFolder = CommonData::instance().getSavePath();
    if (getDiskAvailableFreeSpace() == 0) {
        Q_EMIT signalShowToast(3, tr("存储图像的硬盘已满:") + m_saveFolder, 2000);
        return;
    }
    // A single save is a run of one result.
    m_filesPerResult = RoiGraphicsView::filesPerSaveRequest();
    m_filesWritten.clear();
    m_saveCount = 0;
    m_saveTarget = 1;
    m_view->setSaveImageCount(m_filesPerResult);
    // Nothing on show, or a full queue: no run waits for a picture that will not come.
    if (!m_view->requestSaveImage(1, m_shownResultType))
        m_saveTarget = 0;
    m_itemInfo->hide();
}

void FormImage::on_pushButton_save_n_clicked()
{
    Q_EMIT signalBeginSaveImage();
    const CommonData &common = CommonData::instance();
    m_saveFolder = common.getSavePath();
    m_saveTimeEnable = common.getSaveTimeEnable();
    m_saveInterval = common.getSavingTime();
    m_saveCountEnable = common.getSaveCountEnable();
    m_saveCountSetting = common.getSavingCount();

    if (m_saveTarget >= 1) {
        stopContinuousSave();
        return;
    }
    if ((m_saveTimeEnable && m_saveInterval < 1) || (m_saveCountEnable && m_saveCountSetting < 1)) {
        showWorkspaceToast(2, tr("存图参数为0, 无法进行连续存图"), 3000);
        return;
    }
    if (getDiskAvailableFreeSpace() == 0) {
        Q_EMIT signalShowToast(3, tr("存储图像的硬盘已满:") + m_saveFolder, 2000);
        return;
    }

    setSavingProperty(true);
    m_saveTarget = m_saveCountEnable ? m_saveCountSetting : INT_MAX;
    m_saveCount = 0;
    m_saveRequested = 0;
    m_filesWritten.clear();
    m_filesPerResult = RoiGraphicsView::filesPerSaveRequest();
    m_view->setSaveImageCount(m_saveCountEnable ? m_saveCountSetting * m_filesPerResult : -1);
    m_saveLabelHideTimer->stop();
    m_saveCountLabel->setText(tr("  %1 张图片").arg(0));
    m_saveCountLabel->show();
    placeOverlays();

    if (m_saveTimeEnable) {
        timedSave();
        if (!m_timedSaveTimer) {
            m_timedSaveTimer = new QTimer(this);
            connect(m_timedSaveTimer, &QTimer::timeout, this, &FormImage::timedSave);
        }
        if (m_config->getIsCycleRunning())
            m_timedSaveTimer->start(m_saveInterval);
    }
    if (!m_saveCountEnable) {
        slotCheckDiskSpace();
        if (!m_diskCheckTimer) {
            m_diskCheckTimer = new QTimer(this);
            m_diskCheckTimer->setInterval(DiskCheckMs);
            connect(m_diskCheckTimer, &QTimer::timeout, this, &FormImage::slotCheckDiskSpace);
        }
        m_diskCheckTimer->start();
    }
}

void FormImage::timedSave()
{
    const int saveType = CommonData::instance().getSaveType();
    if (saveType != 0 && saveType != m_shownResultType)
        return;
    m_view->requestSaveImage(++m_saveRequested, m_shownResultType);
}

void FormImage::saveOnArrival(const QImage &picture, const QJsonObject &content)
{
    if (m_saveTimeEnable || m_saveTarget <= 0 || m_saveCount >= m_saveTarget)
        return;
    const int saveType = CommonData::instance().getSaveType();
    const int resultType = CommonData::instance().getCurrentResultType();
    if (saveType == 0 || saveType == resultType)
        m_view->requestSaveImage(++m_saveRequested, resultType, picture, content);
    QLOG_DEBUG() << "then to_save_index_" << m_saveRequested << saveType << resultType;
}

void FormImage::startAutoContinuousSave()
{
    if (CommonData::instance().getAutoSaveImage() && !isSaving())
        on_pushButton_save_n_clicked();
}

bool FormImage::stopContinuousSave()
{
    if (m_saveTarget < 1)
        return false;
    setSavingProperty(false);
    stopSaveTimers();
    m_saveLabelHideTimer->start();
    m_saveTarget = 0;
    if (m_saveCount > 0) {
        QLOG_DEBUG() << "show image saved tip";
        endSaveMessage(true);
    }
    return true;
}

void FormImage::slotCaptureImageFinish(int index, bool success)
{
    if (!success) {
        m_saveTarget = 0;
        stopSaveTimers();
        endSaveMessage(false);
        if (getDiskAvailableFreeSpace() == 0) {
            m_saveFolder = CommonData::instance().getSavePath();
            Q_EMIT signalShowToastWithClose(3, tr("存储图像的硬盘已满:") + m_saveFolder);
        }
        return;
    }
    if (++m_filesWritten[index] < m_filesPerResult)
        return;
    m_filesWritten.remove(index);
    ++m_saveCount;
    m_saveCountLabel->setText(tr("  %1 张图片").arg(m_saveCount));
    Q_EMIT signalUpdateImageSavingState();
    QLOG_DEBUG() << "saved_index_" << m_saveCount << "to_save_number_" << m_saveTarget;
    if (m_saveCount < m_saveTarget)
        return;
    stopSaveTimers();
    if (m_saveTarget > 0) {
        QLOG_DEBUG() << "show image saved tip";
        endSaveMessage(true);
    }
    m_saveRequested = 0;
    m_saveTarget = 0;
}
