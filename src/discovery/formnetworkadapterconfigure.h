// The dialog that sets a discovered sensor's network configuration: DHCP, or a static address fitted to the PC.
#pragma once

#include "widgets/qframelessdialog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

namespace Ui {
class FormNetworkAdapterConfigure;
}

// Run it with exec(). When it was accepted, result() holds {"Net": {"DHCP", "DNS", "Gateway",
// "Ipaddr", "Mask"}} to send to the device, or {"Net": "Error"} when the user declined an
// address conflict; "取消" leaves {"Net": "Error"}, Escape an empty object. Sends nothing itself.
class FormNetworkAdapterConfigure : public QFramelessDialog
{
    Q_OBJECT
public:
    // deviceIps: the address of every listed device (the free-address search skips them);
    // replyIp: the PC address the device answered discovery on; deviceIp and deviceMask: the
    // device's address and subnet mask, which the dialog starts with in static mode, so that a
    // look at the settings confirmed at once changes nothing.
    FormNetworkAdapterConfigure(const QStringList &deviceIps, const QString &replyIp, const QString &deviceIp,
                                const QString &deviceMask, bool autoMatchShown, QWidget *parent = nullptr);
    ~FormNetworkAdapterConfigure() override;

    QJsonObject result() const { return m_result; }

    // The result object built from the editors; asks first when a host already answers at the address.
    QJsonObject configureNetAdapter();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setMoreRowsVisible(bool visible);
    void fitHeightToContents();
    void fillAdapterEntries(const QJsonArray &adapters);
    void refillFromSnapshot();
    void copyFromAdapter(int index);
    void autoMatch();
    QString searchFreeAddress(const QString &base);
    void fillEditors(const QString &ip, const QString &mask, const QString &gateway);
    void confirm();
    void cancel();
    bool confirmed(const QString &question);
    void warn(const QString &text);

    Ui::FormNetworkAdapterConfigure *ui;
    const QStringList m_deviceIps;
    const QString m_replyIp;
    const QString m_deviceIp;
    QJsonArray m_adapterSnapshot;
    QMap<int, QJsonObject> m_adapterByIndex;
    bool m_placeholderShown = true;
    QString m_autoMatchedIp;
    bool m_moreShown = false;
    QJsonObject m_result;
};
