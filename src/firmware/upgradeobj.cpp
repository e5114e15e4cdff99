// Upgrade of one sensor's firmware: the run, the package and space checks, the reports and the end.
#include "firmware/upgradeobj.h"

#include "comm/commnames.h"
#include "comm/communimanager.h"
#include "core/logger.h"
#include "firmware/packprocess.h"
#include "firmware/upgradeprechecks.h"
#include "model/sharedconstants.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QTimer>

namespace {

// Runs an upgrade from the ping to its end: run() pings the sensor, starts the progress timer and
// hands over to checkPackage, which matches the package to the device, then to checkSpace and on
// to connectDevice. From there the link's reports arrive through the two internal signals, whose
// slots turn codes into texts or into the end of the run. The failures found here, the timeout and
// the success report all meet in endUpgradeMsg, where m_ended lets only the first caller through.
// Steps that come after longer work test m_ended again, so that an ended run does not go on.
QMutex timingMutex; // guards sharedTiming
UpgradeObj::Timing sharedTiming;

QString typeName(int number)
{
    return UpgradeTypeNames.value(number);
}

// The message cut into pieces of 60 characters, each after a line break.
QString wrapMessage(const QString &msg)
{
    // A message of 130 characters becomes pieces of 60, 60 and 10; an empty one stays empty,
    // without a line break.
    QString wrapped;
    for (int i = 0; i < msg.size(); i += 60)
        wrapped += QLatin1Char('\n') + msg.mid(i, 60);
    return wrapped;
}

} // namespace

void UpgradeObj::setTiming(const Timing &timing)
{
    QMutexLocker lock(&timingMutex);
    sharedTiming = timing;
}

UpgradeObj::Timing UpgradeObj::timing()
{
    // The copy to return is made before the lock is released, so a caller never sees a
    // half-written Timing.
    QMutexLocker lock(&timingMutex);
    return sharedTiming;
}

// Each worker copies the shared timing here, so a later setTiming does not reach it. m_linkWatch
// is built from m_timing, which must therefore stay declared before it in the class. The two true
// values let reports with an end code count as life and make the first heartbeat carry the memory
// size.
UpgradeObj::UpgradeObj(EquipmentInfo device, QString packagePath, QJsonObject settings)
    : m_device(std::move(device))
    , m_packagePath(std::move(packagePath))
    , m_settings(std::move(settings))
    , m_timing(timing())
    , m_linkWatch({ m_timing.graceTicks, m_timing.missLimit, true, true })
{
    // run() returns while timers and the link still work on this object, so a thread pool must not
    // delete it afterwards.
    setAutoDelete(false);
    m_deviceAddress = m_device.ip();
    m_deviceType = m_device.type();
    m_timeoutLimit = m_timing.timeoutLimit;
    // Sensors of model MXA take the packages of model MXB.
    if (m_deviceType.toLower().contains(QLatin1String("mxa")))
        m_deviceType = QStringLiteral("MXB");
    connect(this, &UpgradeObj::signalUpgradeDevicesDone, this, &UpgradeObj::onSignalUpgradeDevicesDone);
    connect(this, &UpgradeObj::signalUpgradeDevicesDoneT2, this, &UpgradeObj::onSignalUpgradeDevicesDoneT2);
}

UpgradeObj::~UpgradeObj()
{
    // The progress timer has no parent and must be deleted by hand. After endUpgradeMsg the
    // pointer is null and this does nothing.
    delete m_progressTimer.data();
    if (m_linkThread) {
        // A QThread must not be destroyed while it runs, hence quit, then wait, then delete.
        m_linkThread->quit();
        m_linkThread->wait();
        delete m_linkThread; // its finished signal has deleted the link hub
    }
}

void UpgradeObj::run()
{
    Q_EMIT signalUpgradeStatus(0, tr("预处理，请稍候!"));
    upgradecheck::pause(m_timing.pingPauseMs);
    // A failed ping ends the run before any timer exists; endUpgradeMsg copes with the null
    // timers.
    if (!upgradecheck::pingDevice(m_deviceAddress, m_timing.pingAttempts, m_timing.pingPauseMs, m_timing.pingWaitMs)) {
        endUpgradeMsg(tr("连接失败!(ping err)"), -1);
        return;
    }
    // Created here and not in the constructor: without a parent it would not follow the worker
    // into its new thread.
    m_progressTimer = new QTimer;
    connect(m_progressTimer, &QTimer::timeout, this, &UpgradeObj::doProcesstTimeOut);
    m_progressCounter = 0;
    m_finished = false;
    Q_EMIT signalProgressUpdate(0);
    Q_EMIT signalUpgradeStatus(0, tr("请停止操作不要断电!等待建立连接..."));
    m_progressTimer->start(m_timing.progressIntervalMs);
    checkPackage(m_packagePath);
}

void UpgradeObj::checkPackage(const QString &packagePath)
{
    // The type read here also steers checkSpace and onHeartbeat later. The read only checks the
    // package and collects its headers; no packed file is written.
    m_packageType.clear();
    QVector<PackFileEntry> entries;
    QStringList headers;
    if (!PackProcess::instance().readBinaryFile(packagePath, entries, m_packageType, headers, false)) {
        endUpgradeMsg(tr("请使用正确的升级文件!"), -1);
        return;
    }
    const QString model = headers.value(0);
    if (model.compare(QLatin1String("mxh"), Qt::CaseInsensitive) == 0
        || m_deviceType.compare(QLatin1String("mxce"), Qt::CaseInsensitive) == 0)
        m_deviceType = QStringLiteral("MXH");
    // Case does not matter: a sensor whose type contains "mxa" was set to "MXB" by the constructor
    // and takes a package whose first header string is "mxb".
    if (m_deviceType.compare(model, Qt::CaseInsensitive) != 0) {
        const QString text = m_packageType == typeName(4) ? tr("T4文件类型（%1）与设备（%2）不匹配!")
                                                          : tr("文件类型（%1）与设备（%2）不匹配!");
        // The two-argument arg() fills both places in one pass, so a "%2" inside the model text is
        // not replaced.
        endUpgradeMsg(text.arg(model, m_deviceType), -1);
        return;
    }
    if (checkSpace())
        connectDevice();
}

// The test is true for an equal model, case included, or an equal tag. checkSpace runs before any
// heartbeat and has no memory tag to pass; onHeartbeat calls again with the one the sensor
// reported.
QString UpgradeObj::unpackT4(const QString &packagePath, const QString &memoryTag)
{
    const QString result = upgradecheck::unpackT4(packagePath, [&](const QString &model, const QString &tag) {
        return model == m_deviceType || tag == memoryTag;
    });
    qDebug() << "unpackT4 result" << result;
    return result;
}

bool UpgradeObj::checkSpace()
{
    QString file;
    if (m_packageType == typeName(4))
        file = unpackT4(m_packagePath, QString());
    QString error;
    // The run may have ended during the unpacking; its result is then of no use and must not raise
    // a second error.
    if (m_ended)
        return false;
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        QLOG_WARN() << "file:" << file << "not exist!";
        error = tr("文件%1不存在").arg(file);
    } else {
        const qint64 size = QFileInfo(file).size();
        QLOG_WARN() << "otaFile.size():" << size;
        if (!m_deviceAddress.isEmpty()) {
            const upgradecheck::SpaceResult space
                = upgradecheck::checkDeviceSpace(m_deviceAddress, file, m_deviceType, m_timing.spaceWaitMs);
            if (space.outcome == upgradecheck::SpaceResult::NoLocalAddress) {
                // The slot runs directly within this emit, as sender and receiver are the same
                // object in its own thread. The run has thus ended with code -15 and its suffix
                // before false is returned.
                Q_EMIT signalUpgradeDevicesDone(-15, 0);
                return false;
            }
            if (m_ended)
                return false;
            if (!space.sizeFilePath.isEmpty())
                m_sizeFilePath = space.sizeFilePath;
            if (space.outcome == upgradecheck::SpaceResult::SizeFileUnreadable)
                error = tr("打开文件%1失败").arg(space.sizeFilePath);
            else if (space.outcome == upgradecheck::SpaceResult::TooLittle)
                error = tr(
                    "检测到设备磁盘余量不足！\n请连接设备后，对已有方案进行导出备份并清理方案后，再尝试升级设备。");
        }
    }
    if (!error.isEmpty()) {
        endUpgradeMsg(error, -1);
        return false;
    }
    return true;
}

// The shown value is a clock, not a measure of the work done. It starts at 5 and grows by one per
// tick, so tick 95 shows 99 and later ticks hold it there. The counter itself goes on: with a
// limit of 500 it reaches 501 on tick 497, which ends the run as timed out.
void UpgradeObj::doProcesstTimeOut()
{
    if (m_ended)
        return;
    if (m_finished) {
        m_progressCounter = 0;
        return;
    }
    if (m_progressCounter >= 99) {
        Q_EMIT signalUpgradeStatus(0, tr("更新即将完成，请耐心等待!"));
        Q_EMIT signalProgressUpdate(99);
    } else {
        m_progressCounter = qMax(m_progressCounter, 5);
        Q_EMIT signalProgressUpdate(m_progressCounter);
    }
    if (m_progressCounter > m_timeoutLimit) {
        endUpgradeMsg(tr("固件升级失败，升级超时!"), -1);
        m_progressCounter = 0;
    } else {
        ++m_progressCounter;
    }
}

// Negative codes end the run as failed, 1 ends it as a success, 0 and codes above 100 only show a
// status, and 2 to 100 are ignored.
void UpgradeObj::onSignalUpgradeDevicesDoneT2(int code, QString msg, int subCode)
{
    qDebug() << QStringLiteral("m_bisOutline=%1,code=%2,subcode=%3,msg=%4")
                    .arg(int(m_bisOutline))
                    .arg(code)
                    .arg(subCode)
                    .arg(msg);
    if (m_bisOutline || m_ended)
        return;
    const QString wrapped = wrapMessage(msg);
    if (code < 0) {
        m_finished = true;
        // Codes without a text of their own still show their number. A code of -42, which no table
        // holds, falls back to the plain failure text with -42 and the message.
        const QString detail = statusCodeMeaning(code, subCode);
        const QString text = detail.isEmpty()
            ? tr("更新失败,失败码:") + QString::number(code) + QLatin1Char(' ') + wrapped
            : detail + QLatin1Char(' ') + wrapped;
        endUpgradeMsg(text, -1);
    } else if (code == 0) {
        // Without a stage text the string starts with a space and a line break, which trimmed()
        // removes, leaving just the message.
        QString text = (statusCodeMeaning(0, subCode) + QLatin1Char(' ') + wrapped).trimmed();
        if (text.isEmpty())
            text = msg;
        Q_EMIT signalUpgradeStatus(0, text);
    } else if (code == 1) {
        m_finished = true;
        endUpgradeMsg(tr("更新成功,设备已经重启,请重启完成后重新连接!"), 1);
    } else if (code > 100) {
        Q_EMIT signalUpgradeStatus(0, statusCodeMeaning(code, subCode) + QLatin1Char(' ') + wrapped);
    }
}

// Takes the worker's own failures, whose numbers have their own table in errCodeMeaning and must
// not be looked up as sensor codes. Zero and positive values are ignored.
void UpgradeObj::onSignalUpgradeDevicesDone(int allLine, int curLine)
{
    Q_UNUSED(curLine);
    if (m_bisOutline || m_ended || allLine >= 0)
        return;
    endUpgradeMsg(tr("更新失败,失败码:") + QString::number(allLine) + errCodeMeaning(allLine), -1);
}

void UpgradeObj::endUpgradeMsg(const QString &message, int status)
{
    if (m_ended)
        return;
    // Set before the signals below, so that a slot that leads back here returns at once.
    m_ended = true;
    qDebug() << "EEEEEEEEEEE endUpgradeMsg() in! status=" << status << message;
    // Listeners get signalDataSendEnd exactly once per run: here, unless onLinkMessage has already
    // sent it when the sensor confirmed the data.
    if (!m_transferEndReported) {
        m_transferEndReported = true;
        Q_EMIT signalDataSendEnd();
    }
    Q_EMIT signalUpgradeStatus(status, message);
    Q_EMIT signalProgressUpdate(100);
    Q_EMIT signalUpgradeEnd();
    for (QTimer *timer : { m_progressTimer.data(), m_watchTimer.data() }) {
        if (timer) {
            timer->stop();
            // This can run inside the timeout slot of one of these timers, where deleting the
            // sender outright would crash; deleteLater waits for the event loop.
            timer->deleteLater();
        }
    }
    // Cleared at once, so that the destructor does not delete a timer already due for deletion.
    m_progressTimer = nullptr;
    m_watchTimer = nullptr;
    qDebug() << "EEEEEEEEEEE endUpgradeMsg() out!";
}
