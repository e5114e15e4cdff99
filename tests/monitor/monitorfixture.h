// The run monitor's tests: a clean monitor record, PC adapters and message boxes captured.
#pragma once

#include "monitor/monitordata.h"
#include "platform/net/adapters.h"
#include "widgets/modalexec.h"

#include <QHostAddress>
#include <QStringList>

#include <gtest/gtest.h>

namespace kavrin::test {

// The PC: loopback, 192.168.1.5/24 on eth0, 10.0.0.7/8 on eth1 and 11.2.3.5/8 on eth2.
inline void installMonitorPcAdapters()
{
    // The source fills the vector and returns true. It replaces the one in use for the whole
    // process and stays until another is set, which is why the fixture's teardown sets an empty
    // one.
    platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
        platform::AdapterFacts lo;
        lo.name = QStringLiteral("lo");
        lo.loopback = lo.up = true;
        lo.ipv4 = { { QHostAddress(QStringLiteral("127.0.0.1")).toIPv4Address(), 8 } };
        platform::AdapterFacts eth0;
        eth0.name = QStringLiteral("eth0");
        eth0.up = true;
        eth0.ipv4 = { { QHostAddress(QStringLiteral("192.168.1.5")).toIPv4Address(), 24 } };
        platform::AdapterFacts eth1;
        eth1.name = QStringLiteral("eth1");
        eth1.up = true;
        eth1.ipv4 = { { QHostAddress(QStringLiteral("10.0.0.7")).toIPv4Address(), 8 } };
        platform::AdapterFacts eth2;
        eth2.name = QStringLiteral("eth2");
        eth2.up = true;
        eth2.ipv4 = { { QHostAddress(QStringLiteral("11.2.3.5")).toIPv4Address(), 8 } };
        out = { lo, eth0, eth1, eth2 };
        return true;
    });
}

inline EquipmentInfo monitoredDevice(const QString &ip, const QString &exSerial, const QString &mac = QString())
{
    EquipmentInfo device;
    device.setIp(ip);
    device.setId(QStringLiteral("Sensor-") + ip.section('.', -1));
    device.setType(QStringLiteral("MZB"));
    device.setExSerialNumber(exSerial);
    device.setMac(mac.isEmpty() ? QStringLiteral("00:11:22:33:44:") + ip.section('.', -1) : mac);
    device.setSerialNumber(QStringLiteral("SN") + ip.section('.', -1));
    return device;
}

class MonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MonitorData::instance().resetForTesting();
        installMonitorPcAdapters();
        // Each message box is answered with 1 at once, so no test waits for a user, and its text
        // is kept in order for checking.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text);
            return 1;
        });
    }
    void TearDown() override
    {
        // The provider captures this fixture, so it has to go before the fixture is destroyed.
        ModalExec::setAnswerProviderForTesting({});
        platform::setAdapterSourceForTesting({});
        MonitorData::instance().resetForTesting();
    }

    QStringList boxes;
};

} // namespace kavrin::test
