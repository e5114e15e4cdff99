// Checks both firmware upgrades make before they open the upgrade link: the ping, the T4 package's
// firmware for one sensor, and the free storage on the sensor.
#include "firmware/upgradeprechecks.h"

#include "comm/commnames.h"
#include "comm/communimanager.h"
#include "core/logger.h"
#include "firmware/packprocess.h"
#include "firmware/upgradelinkmessage.h"
#include "model/networkadapterinfo.h"
#include "model/sharedconstants.h"
#include "platform/net/pingprobe.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace upgradecheck {

namespace {

QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// One message of the temporary hub; ends the loop once the storage answer has been judged.
void onSpaceMessage(const QJsonObject &message, CommuniManager &hub, QEventLoop &loop, const QString &deviceAddress,
                    const QString &deviceFile, const QString &deviceType, SpaceResult &result)
{
    const QString order = message.value(comm::key::order()).toString();
    const QJsonObject info = message.value(comm::key::communiInfo()).toObject();
    if (order == comm::order::response() && info.value(comm::key::connectInfo()).toInt() == 1
        && message.contains(comm::key::messageInfo())) {
        if (message.value(comm::key::messageInfo()).toObject().value(comm::key::msgcode()).toInt() == 0) {
            hub.slotControlToCommuniManager(QJsonObject {
                { comm::key::order(), comm::order::transmit() },
                { comm::key::content(),
                  QJsonObject { { comm::key::order(), XEnum::toQString(XEnum::OrderKey::GetStorageInfo) } } },
                { comm::key::communiInfo(), QJsonObject { { comm::key::ipAddr(), deviceAddress } } } });
            return;
        }
        const QString next = NetworkAdapterInfo::instance().nextLocalIp(false);
        if (next.isEmpty()) {
            QLOG_DEBUG() << "empty ip";
            return;
        }
        QLOG_DEBUG() << "check use next network ip" << next << deviceAddress;
        hub.connectToDevice(next, deviceAddress, 0);
        return;
    }
    if (order != comm::order::transmit() || !message.contains(comm::key::content()))
        return;
    const QString storageKey = XEnum::toQString(XEnum::MessageKey::StorageInfo);
    const QJsonObject content = message.value(comm::key::content()).toObject();
    if (!content.contains(storageKey))
        return;
    if (const std::optional<qint64> available = readAvailableStorage(content)) {
        qint64 need = QFileInfo(deviceFile).size();
        result.sizeFilePath = folderOf(deviceFile) + QStringLiteral("ota_dir_size.txt");
        if (deviceType.compare(QLatin1String("mxg"), Qt::CaseInsensitive) == 0) {
            QFile sizeFile(result.sizeFilePath);
            if (!sizeFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
                result.outcome = SpaceResult::SizeFileUnreadable;
                loop.quit();
                return;
            }
            QString line = QString::fromUtf8(sizeFile.readLine());
            line.remove(QLatin1Char('\n'));
            QLOG_DEBUG() << "byteSize:" << line;
            bool isNumber = false;
            const qulonglong extra = line.toULongLong(&isNumber);
            // The size comes from the package: a sum past qint64 would be undefined.
            if (isNumber)
                need = extra > qulonglong(std::numeric_limits<qint64>::max() - need)
                    ? std::numeric_limits<qint64>::max()
                    : need + qint64(extra);
        }
        QLOG_DEBUG() << "needSize:" << need;
        const double limit = std::floor(double(need) * 1.05);
        QLOG_DEBUG() << "needSize * 1.05:" << limit << "availableSize:" << *available;
        if (double(*available) < limit)
            result.outcome = SpaceResult::TooLittle;
    }
    loop.quit();
}

} // namespace

QJsonObject linkHubParam()
{
    return QJsonObject { { comm::key::communiInfo(),
                           QJsonObject { { comm::key::csMode(), 1 }, { comm::key::hasUdp(), 0 } } } };
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool pingDevice(const QString &address, int attempts, int pauseMs, int waitMs)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (platform::pingProbe().ping(address, 0, waitMs).answered)
            return true;
        pause(pauseMs);
    }
    return false;
}

QString unpackT4(const QString &packagePath, const std::function<bool(const QString &, const QString &)> &matches)
{
    QString result;
    const QString folder = folderOf(packagePath);
    QVector<PackFileEntry> entries;
    QString type;
    QStringList headers;
    const bool read = PackProcess::instance().readBinaryFile(packagePath, entries, type, headers, true);
    QLOG_DEBUG() << "unpackT4" << packagePath << "read=" << read << "type=" << type;
    if (read && type == UpgradePackageTypeNames.value(4)) {
        for (const PackFileEntry &entry : qAsConst(entries)) {
            if (entry.name.isEmpty() || !entry.name.endsWith(QLatin1String("upg")))
                continue;
            const QString subPath = folder + PackProcess::entryFileName(entry.name);
            QVector<PackFileEntry> subEntries;
            QString subType;
            QStringList subHeaders;
            if (!PackProcess::instance().readBinaryFile(subPath, subEntries, subType, subHeaders, false)
                || subType != UpgradePackageTypeNames.value(3))
                continue;
            for (const PackFileEntry &subEntry : qAsConst(subEntries)) {
                if (subEntry.name.endsWith(QLatin1String("upg")) && matches(subHeaders.value(0), subHeaders.value(2)))
                    result = entry.name;
            }
        }
    }
    if (!result.isEmpty())
        result = folder + PackProcess::entryFileName(result);
    return result;
}

SpaceResult checkDeviceSpace(const QString &deviceAddress, const QString &deviceFile, const QString &deviceType,
                             int waitMs)
{
    SpaceResult result;
    QLOG_DEBUG() << "checkConnection";
    const QString localIp = NetworkAdapterInfo::instance().nextLocalIp(true);
    if (localIp.isEmpty()) {
        QLOG_ERROR() << "network ip is empty";
        result.outcome = SpaceResult::NoLocalAddress;
        return result;
    }
    auto hub = std::make_unique<CommuniManager>(linkHubParam());
    QEventLoop loop;
    // Receives the replies in this thread; its end drops replies still queued for the check.
    QObject replyContext;
    QObject::connect(hub.get(), &CommuniManager::signalCommuniManagerToControl, &replyContext,
                     [&](QJsonObject message) {
                         onSpaceMessage(message, *hub, loop, deviceAddress, deviceFile, deviceType, result);
                     });
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    hub->connectToDevice(localIp, deviceAddress, 0);
    loop.exec();
    QObject::disconnect(hub.get(), nullptr, &replyContext, nullptr);
    return result;
}

} // namespace upgradecheck
