// Filling the communication settings dialog's protocol pages from a stored "Communication" object.
#pragma once

#include "commsettings/textframing.h"

#include <QJsonObject>

#include <array>

class ConfigData;

namespace Ui {
class CommunicationSettingPage;
}

namespace commsettings {

// The TCP/IP framing widgets while the start and end characters are filtered (read-only and greyed) or not.
void applyTcpFilterState(Ui::CommunicationSettingPage &ui, bool filter);
// The server address of a Modbus TCP client; a client has no register table.
void showModbusTcpClient(Ui::CommunicationSettingPage &ui, bool client);
void showRegisterTable(Ui::CommunicationSettingPage &ui, bool on);

// Writes widgets only: sends nothing and changes no stored value. GUI thread.
class CommunicationSettingsLoader
{
public:
    CommunicationSettingsLoader(Ui::CommunicationSettingPage &ui, const ConfigData &config,
                                const std::array<TextGroup, 3> &groups);

    // A section the object lacks keeps its widgets; a key missing in a present section, or holding another
    // type, reads as 0, empty or false.
    void load(const QJsonObject &communication);

private:
    void loadFraming(const Framing &framing, const QString &value);
    void loadSerial(const QJsonObject &section);
    void loadNet(const QJsonObject &communication);
    void loadModbusTcp(const QJsonObject &section);
    void loadFieldBuses(const QJsonObject &communication);

    Ui::CommunicationSettingPage &ui;
    const ConfigData &m_config;
    const std::array<TextGroup, 3> &m_groups;
};

} // namespace commsettings
