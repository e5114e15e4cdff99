// Saving the image page's pictures once or continuously, with the disk checks around it.
#include "results/imagepagesaving.h"

#include "core/logger.h"
#include "imageview/roigraphicsview.h"
#include "imageview/saverequests.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "platform/os/os.h"
#include "results/formimage.h"
#include "ui_formimage.h"
#include "widgets/repolish.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>

#include <climits>
#include <utility>

namespace {

// Milliseconds between two disk checks of a running save, so five minutes.
constexpr int DiskCheckMs = 300000;
// Shifting a byte count right by 30 divides it by 2^30 and drops the remainder: 1.5 GiB becomes 1,
// and anything under 1 GiB becomes 0.
constexpr int GiBShift = 30;

struct SpaceGiB
{
    quint64 free = 0;
    quint64 total = 0;
    quint64 totalFree = 0;
};

// The storage of folder in whole GiB, all 0 when it cannot be read; logged under caller.
SpaceGiB spaceGiB(const QString &folder, const char *caller)
{
    const platform::DiskSpace space = platform::diskSpace(folder);
    SpaceGiB giB;
    if (space.ok)
        giB = { space.freeForCaller >> GiBShift, space.total >> GiBShift, space.totalFree >> GiBShift };
    qDebug() << __FILE__ << caller << __LINE__ << "#####"
             << "freeDiskSpaceAvailable = " << giB.free;
    qDebug() << __FILE__ << caller << __LINE__ << "#####"
             << "totalDiskSpace = " << giB.total;
    qDebug() << __FILE__ << caller << __LINE__ << "#####"
             << "totalFreeDiskSpace = " << giB.totalFree;
    return giB;
}

QString countText(int count)
{
    // The text is looked up in the translation context of FormImage, since this class has no tr()
    // of its own.
    return FormImage::tr("  %1 张图片").arg(count);
}

} // namespace

ImagePageSaving::ImagePageSaving(FormImage &page, Ui::FormImage &ui, RoiGraphicsView &view, ConfigData &config,
                                 Toast toast, std::function<void()> placeOverlays)
    : m_page(page)
    , ui(ui)
    , m_view(view)
    , m_config(config)
    , m_toast(std::move(toast))
    , m_placeOverlays(std::move(placeOverlays))
{ }

void ImagePageSaving::createCountLabel()
{
    m_countLabel = new QLabel(&m_page);
    m_countLabel->setObjectName(QStringLiteral("Label_SaveN"));
    m_countLabel->setMaximumHeight(50);
    m_countLabel->setStyleSheet(QStringLiteral(
        "QLabel#Label_SaveN{background-color:rgba(0,0,0,0);color: rgba(0, 0, 0, 0.8);font-size : 12px;border: 1px "
        "none transparent;padding: 0px;image: url(:/image/resources/image/ImageToolbar/saveNTips.png);}"));
    m_countLabel->hide();
    // The page is parent of the label and of the timers, so Qt deletes them with it. The timer is
    // single-shot: each start gives the label two more seconds before it disappears.
    m_labelHideTimer = new QTimer(&m_page);
    m_labelHideTimer->setInterval(2000);
    m_labelHideTimer->setSingleShot(true);
    QObject::connect(m_labelHideTimer, &QTimer::timeout, &m_page, [this] {
        QLOG_DEBUG() << "timer_hide_save_dialog time out";
        m_countLabel->hide();
    });
}

// Works in page coordinates, because the label is a child of the page while the button may sit
// deeper in the layout. The label goes 60 pixels left of the button's bottom left corner and 5
// above it, but never past the page's left or top edge: a corner at (40, 30) gives x = max(0, -20)
// = 0 and y = 25.
void ImagePageSaving::placeCountLabel()
{
    if (!m_countLabel) {
        QLOG_DEBUG() << "label_save_n == nullptr";
        return;
    }
    const QRect button = ui.pushButton_save_n->geometry();
    const QPoint corner = ui.pushButton_save_n->parentWidget()->mapTo(&m_page, button.bottomLeft());
    m_countLabel->setGeometry(std::max(0, corner.x() - 60), std::max(0, corner.y() - 5), 100, 50);
    m_countLabel->setAlignment(Qt::AlignCenter);
}

void ImagePageSaving::retranslate()
{
    m_countLabel->setText(countText(m_saveCount));
}

// Reads m_saveFolder, so callers that start a run set the folder first. Less than one whole GiB
// left also gives 0 and counts as full.
qint64 ImagePageSaving::freeSpaceGiB()
{
    // A query that fails reads as a full disk.
    return qint64(spaceGiB(m_saveFolder, "FormImage::getDiskAvailableFreeSpace").free);
}

void ImagePageSaving::checkDiskSpace()
{
    const SpaceGiB space = spaceGiB(m_saveFolder, "FormImage::slotCheckDiskSpace");
    // A drive whose size cannot be read warns of nothing.
    if (space.total == 0 || space.free * 10 > space.total)
        return;
    const quint64 percent = space.free * 100 / space.total;
    Q_EMIT m_page.signalShowToast(
        2,
        [percent, folder = m_saveFolder] {
            return FormImage::tr("存储图像的硬盘，仅剩余%1%容量可用:").arg(percent) + folder;
        },
        2000);
}

void ImagePageSaving::showDiskFull()
{
    Q_EMIT m_page.signalShowToast(
        3, [folder = m_saveFolder] { return FormImage::tr("存储图像的硬盘已满:") + folder; }, 2000);
}

bool ImagePageSaving::isSaving() const
{
    return ui.pushButton_save_n->property("isSaving").toBool();
}

// The button's dynamic property is itself the state that isSaving() reads. Qt does not apply
// property-dependent style rules again when a property changes, hence the repolish.
void ImagePageSaving::setSavingProperty(bool saving)
{
    ui.pushButton_save_n->setProperty("isSaving", saving);
    repolish(ui.pushButton_save_n);
}

void ImagePageSaving::stopTimers()
{
    if (m_timedSaveTimer)
        m_timedSaveTimer->stop();
    if (m_diskCheckTimer)
        m_diskCheckTimer->stop();
}

void ImagePageSaving::endSaveMessage(bool success)
{
    m_labelHideTimer->start();
    setSavingProperty(false);
    Q_EMIT m_page.signalShowToast(
        0, [success] { return success ? FormImage::tr("图片已保存") : FormImage::tr("保存图片失败"); }, 2000);
}

void ImagePageSaving::saveOnce()
{
    Q_EMIT m_page.signalBeginSaveImage();
    m_saveFolder = CommonData::instance().getSavePath();
    if (freeSpaceGiB() == 0) {
        showDiskFull();
        return;
    }
    // A single save is a run of one result.
    m_filesPerResult = SaveRequests::filesPerRequest();
    // Request indexes start at 1 again in each run. A count left over from an unfinished request 1
    // would make the new result look complete one file too early.
    m_filesWritten.clear();
    m_saveCount = 0;
    // Set before the request, so that a finished write finds a run waiting for it.
    m_saveTarget = 1;
    m_view.setSaveImageCount(m_filesPerResult);
    // Nothing on show, or a full queue: no run waits for a picture that will not come.
    if (!m_view.requestSaveImage(1, m_shownResultType))
        m_saveTarget = 0;
    m_page.hideItemInfo();
}

void ImagePageSaving::toggleContinuousSave()
{
    Q_EMIT m_page.signalBeginSaveImage();
    const CommonData &common = CommonData::instance();
    m_saveFolder = common.getSavePath();
    m_timeEnable = common.getSaveTimeEnable();
    m_interval = common.getSavingTime();
    m_countEnable = common.getSaveCountEnable();
    m_countSetting = common.getSavingCount();

    // Any waiting run ends here, which makes a second press of the button the stop command.
    if (m_saveTarget >= 1) {
        stopContinuousSave();
        return;
    }
    // Only enabled limits are tested. A zero interval would make the timer fire without pause, and
    // a zero count would give a target that means no run.
    if ((m_timeEnable && m_interval < 1) || (m_countEnable && m_countSetting < 1)) {
        m_toast(
            2, [] { return FormImage::tr("存图参数为0, 无法进行连续存图"); }, 3000);
        return;
    }
    if (freeSpaceGiB() == 0) {
        showDiskFull();
        return;
    }

    setSavingProperty(true);
    // Without a count limit the target is INT_MAX, so the run goes on until it is stopped or a
    // write fails.
    m_saveTarget = m_countEnable ? m_countSetting : INT_MAX;
    m_saveCount = 0;
    m_saveRequested = 0;
    m_filesWritten.clear();
    m_filesPerResult = SaveRequests::filesPerRequest();
    // The view is told files, not results: 100 results of 2 files each make 200. An unlimited run
    // passes -1.
    m_view.setSaveImageCount(m_countEnable ? m_countSetting * m_filesPerResult : -1);
    // A hide still pending from the previous run would otherwise take the label away in the middle
    // of this one.
    m_labelHideTimer->stop();
    m_countLabel->setText(countText(0));
    m_countLabel->show();
    m_placeOverlays();

    if (m_timeEnable) {
        // The first picture is requested at once instead of after one interval. The timer is
        // created and connected only once, so later runs do not save twice per tick.
        timedSave();
        if (!m_timedSaveTimer) {
            m_timedSaveTimer = new QTimer(&m_page);
            QObject::connect(m_timedSaveTimer, &QTimer::timeout, &m_page, [this] { timedSave(); });
        }
        if (m_config.getIsCycleRunning())
            m_timedSaveTimer->start(m_interval);
    }
    if (!m_countEnable) {
        checkDiskSpace();
        if (!m_diskCheckTimer) {
            m_diskCheckTimer = new QTimer(&m_page);
            m_diskCheckTimer->setInterval(DiskCheckMs);
            QObject::connect(m_diskCheckTimer, &QTimer::timeout, &m_page, &FormImage::slotCheckDiskSpace);
        }
        m_diskCheckTimer->start();
    }
}

// Saves what the view is showing, so the filter compares against the shown result type. Type 0
// lets every result through.
void ImagePageSaving::timedSave()
{
    const int saveType = CommonData::instance().getSaveType();
    if (saveType != 0 && saveType != m_shownResultType)
        return;
    m_view.requestSaveImage(++m_saveRequested, m_shownResultType);
}

void ImagePageSaving::saveOnArrival(const QImage &picture, const QJsonObject &content)
{
    // Timed runs take their pictures from the timer, so arrivals are ignored there. The type used
    // below is that of the arriving result, which goes along with its picture and content.
    if (m_timeEnable || m_saveTarget <= 0 || m_saveCount >= m_saveTarget)
        return;
    const int saveType = CommonData::instance().getSaveType();
    const int resultType = CommonData::instance().getCurrentResultType();
    if (saveType == 0 || saveType == resultType)
        m_view.requestSaveImage(++m_saveRequested, resultType, picture, content);
    QLOG_DEBUG() << "then to_save_index_" << m_saveRequested << saveType << resultType;
}

void ImagePageSaving::startAutoContinuousSave()
{
    // Toggling while a save runs would end it, hence the check first.
    if (CommonData::instance().getAutoSaveImage() && !m_page.isSaving())
        toggleContinuousSave();
}

bool ImagePageSaving::stopContinuousSave()
{
    if (m_saveTarget < 1)
        return false;
    setSavingProperty(false);
    stopTimers();
    m_labelHideTimer->start();
    m_saveTarget = 0;
    // A run that saved nothing ends without a message.
    if (m_saveCount > 0) {
        QLOG_DEBUG() << "show image saved tip";
        endSaveMessage(true);
    }
    return true;
}

void ImagePageSaving::fileWritten(int index, bool success)
{
    // One failed write ends the whole run, whatever its target.
    if (!success) {
        m_saveTarget = 0;
        stopTimers();
        endSaveMessage(false);
        if (freeSpaceGiB() == 0) {
            m_saveFolder = CommonData::instance().getSavePath();
            Q_EMIT m_page.signalShowToastWithClose(
                3, [folder = m_saveFolder] { return FormImage::tr("存储图像的硬盘已满:") + folder; });
        }
        return;
    }
    // Files of several requests may finish interleaved, so they are counted per index; a new index
    // starts at 0. With 2 files per result the first call stops here with 1, and the second
    // reaches 2, drops the entry and counts one saved result.
    if (++m_filesWritten[index] < m_filesPerResult)
        return;
    m_filesWritten.remove(index);
    ++m_saveCount;
    m_countLabel->setText(countText(m_saveCount));
    Q_EMIT m_page.signalUpdateImageSavingState();
    QLOG_DEBUG() << "saved_index_" << m_saveCount << "to_save_number_" << m_saveTarget;
    if (m_saveCount < m_saveTarget)
        return;
    stopTimers();
    // The target is 0 when a file finishes after the run was stopped. Such a file can still
    // complete a result in the count, but brings up no second message.
    if (m_saveTarget > 0) {
        QLOG_DEBUG() << "show image saved tip";
        endSaveMessage(true);
    }
    m_saveRequested = 0;
    m_saveTarget = 0;
}
