// Shared set-up of the device list tests: a PC at 192.0.2.1/24 and 198.51.100.1/24, replies built
// like a sensor's, and lookups of a row's widgets.
#pragma once

#include "discovery/equipmentbutton.h"
#include "discovery/formequipmentlist.h"
#include "platform/net/adapters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace devicelist {

inline void installPcAdapters()
{
    platform::setAdapterSourceForTesting([](QVector<platform::AdapterFacts> &out) {
        platform::AdapterFacts lo;
        lo.name = QStringLiteral("lo");
        lo.loopback = true;
        lo.up = true;
        lo.ipv4 = { { QHostAddress(QStringLiteral("127.0.0.1")).toIPv4Address(), 8 } };
        platform::AdapterFacts eth;
        eth.name = QStringLiteral("eth0");
        eth.up = true;
        eth.ipv4 = { { QHostAddress(QStringLiteral("192.0.2.1")).toIPv4Address(), 24 } };
        platform::AdapterFacts eth2;
        eth2.name = QStringLiteral("eth1");
        eth2.up = true;
        eth2.ipv4 = { { QHostAddress(QStringLiteral("198.51.100.1")).toIPv4Address(), 24 } };
        out = { lo, eth, eth2 };
        return true;
    });
}

struct Sensor
{
    QString ip = QStringLiteral("192.0.2.11");
    QString mac = QStringLiteral("00:11:22:33:44:01");
    QString serial = QStringLiteral("SN0001");
    QString name = QStringLiteral("Sensor-1");
    QJsonValue status = 0;
    QJsonValue ipReq = QStringLiteral("192.0.2.1");
    QString netMask = QStringLiteral("255.255.255.0");
    QJsonObject extra;

    QJsonObject reply() const
    {
        QJsonObject content { { "Method", "BroadcastInfo" }, { "Ip", ip },           { "Mac", mac },
                              { "SerialNumber", serial },    { "Id", name },         { "Firmware", "V1.0" },
                              { "realType", "MXT-100" },      { "NetMask", netMask }, { "ModelDetail", "MXT-ABC-DEF" } };
        if (!status.isUndefined())
            content.insert(QStringLiteral("Status"), status);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            content.insert(it.key(), it.value());
        QJsonObject o { { "Order", "DeviceSearch" }, { "Content", content } };
        if (!ipReq.isUndefined())
            o.insert(QStringLiteral("Ip_req"), ipReq);
        return o;
    }
};

class DeviceListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installPcAdapters();
        list = std::make_unique<FormEquipmentlist>();
        list->ageingTimer()->stop(); // tests tick by hand
        list->resize(1600, 700);
        list->show();
    }
    void TearDown() override
    {
        list.reset();
        platform::setAdapterSourceForTesting({});
    }

    QTableWidget *table() const { return list->findChild<QTableWidget *>(QStringLiteral("twDev")); }
    // Rows get their widgets when they come into view: show the row first, as a user would.
    void scrollTo(int row) const
    {
        QCoreApplication::processEvents(); // the layout of new rows waits for the event loop
        if (row >= 0 && row < table()->rowCount())
            table()->scrollTo(table()->model()->index(row, 0));
    }
    EquipmentButton *button(int row, const char *name) const
    {
        scrollTo(row);
        for (int column : { FormEquipmentlist::ConnectColumn, FormEquipmentlist::OperationsColumn }) {
            if (QWidget *cell = table()->cellWidget(row, column)) {
                if (auto *b = cell->findChild<EquipmentButton *>(QLatin1String(name)))
                    return b;
            }
        }
        return nullptr;
    }
    QString stateLabel(int row) const
    {
        scrollTo(row);
        QWidget *cell = table()->cellWidget(row, FormEquipmentlist::StateColumn);
        auto *label = cell ? cell->findChild<QLabel *>(QStringLiteral("labStatusScript")) : nullptr;
        return label ? label->text() : QStringLiteral("<no label>");
    }
    QString state(int row) const { return list->equipmentList().value(row).statusText(); }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            list->ageDevices();
    }
    void send(const Sensor &sensor) { list->slotRcvDataFromUdp(sensor.reply()); }

    std::unique_ptr<FormEquipmentlist> list;
};

} // namespace devicelist
