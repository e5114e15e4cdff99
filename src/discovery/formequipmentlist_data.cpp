// The discovered-device list's data side: discovery replies, device states and ageing.
#include "discovery/formequipmentlist.h"

#include "core/utils_branding.h"
#include "devicerecord/localnetwork.h"
#include "discovery/equipmentlistcolumns.h"
#include "discovery/screenfacts.h"
#include "model/xenum.h"

#include <QTableWidget>
#include <QTimer>

#include "ui_formequipmentlist.h"

namespace {

const char builtInName[] = "Kavrin";

QString netKey(XEnum::DeviceNetKey key)
{
    return XEnum::toQString(key);
}

} // namespace

int FormEquipmentlist::indexOfDevice(const EquipmentInfo &info) const
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i) == info)
            return i;
    }
    return -1;
}

// The state a reply gives its sensor; empty when the reply is for another PC.
QString FormEquipmentlist::stateOfReply(const QJsonObject &vObj, const EquipmentInfo &info) const
{
    const QJsonObject content = vObj.value(netKey(XEnum::DeviceNetKey::Content)).toObject();
    const int status = content.value(netKey(XEnum::DeviceNetKey::Status)).toInt();
    QString state = status == -1 ? m_words.abnormal : status == 0 ? m_words.idle : m_words.occupied;

    const QString ipReq = vObj.value(netKey(XEnum::DeviceNetKey::Ip_req)).toString();
    if (ipReq.isEmpty())
        return m_words.legacy;
    if (!m_pcAdapters)
        m_pcAdapters = localAdapters();
    if (!isLocalIpAddress(ipReq, *m_pcAdapters))
        return QString();
    if (state != m_words.occupied) {
        const QString netMask = content.value(netKey(XEnum::DeviceNetKey::NetMask)).toString();
        if (!isSameSubnetAsLocal(info.ip(), netMask, ipReq, *m_pcAdapters))
            state = m_words.unreachable;
    }
    return state;
}

void FormEquipmentlist::slotRcvDataFromUdp(QJsonObject vObj)
{
    const QString order = vObj.value(XEnum::toQString(XEnum::MessageKey::Order)).toString();
    const QJsonObject content = vObj.value(netKey(XEnum::DeviceNetKey::Content)).toObject();

    if (!isVisible() && !m_connectedIps.isEmpty()
        && !m_connectedIps.contains(content.value(netKey(XEnum::DeviceNetKey::Ip)).toString()))
        return;
    if (order != XEnum::toQString(XEnum::OrderKey::DeviceSearch)
        || content.value(netKey(XEnum::DeviceNetKey::Method)).toString()
            != XEnum::toQString(XEnum::DeviceSearchMethod::BroadcastInfo))
        return;

    EquipmentInfo reply = EquipmentInfo::fromDiscoveryReply(vObj);
    const QString state = stateOfReply(vObj, reply);
    if (state.isEmpty())
        return; // the sensor answered another PC
    reply.setStatusText(state);

    const int index = indexOfDevice(reply);
    if (index < 0) {
        m_devices.append(reply);
        refreshDevices(-1);
        return;
    }
    if (mergeReply(index, reply))
        refreshDevices(index);
}

// Takes a reply into the stored record at index; true when anything shown changed.
bool FormEquipmentlist::mergeReply(int index, const EquipmentInfo &reply)
{
    // Signals below may reach slots that touch m_devices, so the record is looked up by index
    // each time instead of being held by reference.
    const auto stored = [this, index]() -> EquipmentInfo & { return m_devices[index]; };
    bool changed = false;
    const auto take = [&changed](auto current, auto value, auto setter) {
        if (current != value) {
            setter(value);
            changed = true;
        }
    };

    stored().setAge(0);
    take(stored().firmware(), reply.firmware(), [&](const QString &v) { stored().setFirmware(v); });
    if (stored().ip() != reply.ip()) {
        Q_EMIT signalIpChanged(stored().ip(), reply);
        if (index >= m_devices.size())
            return false;
        stored().setIp(reply.ip());
        changed = true;
    }
    take(stored().mac(), reply.mac(), [&](const QString &v) { stored().setMac(v); });
    take(stored().serialNumber(), reply.serialNumber(), [&](const QString &v) { stored().setSerialNumber(v); });
    if (stored().id() != reply.id()) {
        stored().setId(reply.id());
        changed = true;
        Q_EMIT signalIdChanged(stored());
        if (index >= m_devices.size())
            return false;
    }
    take(stored().type(), reply.type(), [&](const QString &v) { stored().setType(v); });
    take(stored().realType(), reply.realType(), [&](const QString &v) { stored().setRealType(v); });

    const QString state = reply.statusText();
    if (state != stored().statusText()) {
        if (m_connectedIps.contains(reply.ip())) {
            stored().setStatusText(state == m_words.idle || state == m_words.occupied ? m_words.inUse : state);
            changed = true;
        } else if (m_upgradingIp != reply.ip()) {
            stored().setStatusText(state);
            changed = true;
        }
    }

    take(stored().isConnectable(), reply.isConnectable(), [&](bool v) { stored().setConnectable(v); });
    take(stored().isAbnormal(), reply.isAbnormal(), [&](bool v) { stored().setAbnormal(v); });
    take(stored().groupId(), reply.groupId(), [&](const QString &v) { stored().setGroupId(v); });
    take(stored().groupHostIp(), reply.groupHostIp(), [&](const QString &v) { stored().setGroupHostIp(v); });
    take(stored().isGroupEn(), reply.isGroupEn(), [&](bool v) { stored().setGroupEn(v); });
    take(stored().isGroupHost(), reply.isGroupHost(), [&](bool v) { stored().setGroupHost(v); });
    take(stored().groupDeviceNum(), reply.groupDeviceNum(), [&](qint32 v) { stored().setGroupDeviceNum(v); });
    take(stored().groupDeviceSn(), reply.groupDeviceSn(), [&](qint32 v) { stored().setGroupDeviceSn(v); });
    take(stored().groupConnect(), reply.groupConnect(), [&](qint32 v) { stored().setGroupConnect(v); });
    take(stored().netMask(), reply.netMask(), [&](const QString &v) { stored().setNetMask(v); });
    return changed;
}

void FormEquipmentlist::slotRcvConnectedItem(EquipmentInfo info)
{
    const int index = indexOfDevice(info);
    if (index < 0)
        return;
    m_devices[index].setConnectText(m_words.disconnect);
    m_devices[index].setStatusText(m_words.inUse);
    m_connectedIps.append(info.ip());
    refreshDevices(index);
}

void FormEquipmentlist::slotRcvDisconnectedItem(EquipmentInfo info)
{
    const int index = indexOfDevice(info);
    if (index < 0)
        return;
    m_devices[index].setConnectText(m_words.connect);
    m_devices[index].setStatusText(m_words.idle);
    // The stored address: after an address change the record passed in already carries the new
    // one, while the list still holds the address the workspace was opened with.
    m_connectedIps.removeOne(m_devices.at(index).ip());
    refreshDevices(index);
}

void FormEquipmentlist::ageDevices()
{
    m_pcAdapters.reset();
    for (int i = 0; i < m_devices.size();) {
        EquipmentInfo &device = m_devices[i];
        device.setAge(device.age() + 1);
        const QString ip = device.ip();
        if (ip == m_upgradingIp) {
            ++i;
            continue;
        }
        if (device.age() > OfflineAfterTicks) {
            Q_EMIT signalOutlineIp(ip);
            if (i >= m_devices.size())
                break;
            m_devices[i].setStatusText(m_words.offline);
            m_devices[i].setConnectable(false);
            refreshDevices(i);
        }
        if (i < m_devices.size() && m_devices.at(i).age() > DropAfterTicks) {
            const EquipmentInfo gone = m_devices.at(i);
            Q_EMIT signalCloseTabIfOutOfLine(gone);
            if (isHeldOffline(gone.ip())) {
                ++i;
                continue;
            }
            m_connectedIps.removeOne(gone.ip());
            const int index = indexOfDevice(gone);
            if (index < 0) {
                ++i;
                continue;
            }
            m_devices.removeAt(index);
            if (index < m_connectTexts.size())
                m_connectTexts.removeAt(index);
            if (index < m_operableFlags.size())
                m_operableFlags.removeAt(index);
            if (index < m_abnormalFlags.size())
                m_abnormalFlags.removeAt(index);
            if (index < m_rowTexts.size())
                m_rowTexts.removeAt(index);
            if (index < ui->twDev->rowCount())
                ui->twDev->removeRow(index);
            continue; // the next device has moved into place i
        }
        ++i;
    }
}

void FormEquipmentlist::refreshDevices(int row)
{
    if (m_devices.isEmpty())
        return;
    int selectedRow = -1;
    const QList<QTableWidgetItem *> selected = ui->twDev->selectedItems();
    if (!selected.isEmpty())
        selectedRow = selected.first()->row();

    const Utils::Branding &branding = Utils::instance();
    const bool customBranding = branding.name() != QLatin1String(builtInName);
    const QMap<QString, QString> modelMap = branding.modelMap();

    m_rowTexts.clear();
    m_connectTexts.clear();
    m_operableFlags.clear();
    m_abnormalFlags.clear();
    for (EquipmentInfo &d : m_devices) {
        QString typeText = d.realType();
        if (customBranding && modelMap.contains(d.realType()))
            typeText = modelMap.value(d.realType());
        m_rowTexts.append({ d.id(), typeText, d.ip(), d.statusText(), d.firmware(), QStringLiteral("Network"), d.mac(),
                            d.serialNumber() });
        m_connectTexts.append(d.connectText());

        const QString state = d.statusText();
        bool operable = d.isConnectable();
        if (state == m_words.inUse || state == m_words.occupied)
            operable = false;
        else if (state == m_words.idle || state == m_words.unreachable)
            operable = true;
        if (d.isGroupEn() && !d.isGroupHost() && d.groupConnect() != 0)
            operable = false;
        m_operableFlags.append(operable);
        m_abnormalFlags.append(d.isAbnormal() || state == m_words.abnormal);
        d.setConnectable(true);
        d.setAbnormal(false);
    }

    if (m_narrowCheckPending && discovery::primaryScreenWidth() < EquipmentListColumns::WideScreenWidth) {
        m_narrowCheckPending = false;
        applyNarrowScreenColumns();
    }

    if (row < 0)
        addDeviceRow(m_devices.size() - 1);
    else
        updateDeviceRow(row);

    if (selectedRow >= 0 && selectedRow < ui->twDev->rowCount())
        ui->twDev->selectRow(selectedRow);
}

void FormEquipmentlist::markUpgrading(const EquipmentInfo &device)
{
    const int index = indexOfDevice(device);
    if (index < 0)
        return;
    m_devices[index].setStatusText(m_words.upgrading);
    refreshDevices(index);
}

void FormEquipmentlist::takeConnectText(const EquipmentInfo &device, const QString &text)
{
    const int index = indexOfDevice(device);
    if (index >= 0)
        m_devices[index].setConnectText(text);
}
