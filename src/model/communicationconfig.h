// The sensor's communication settings of every text and field-bus protocol ("Communication").
#pragma once

#include <QString>

// Member names are the JSON keys of their section.
struct CommunicationConfig
{
    // "Net": the sensor's own Ethernet settings and its plain TCP text protocol.
    struct NetBlock
    {
        int TcpStatus = 0;
        int TcpType = 0;
        QString Ipaddr;
        QString Mask;
        QString Gateway;
        QString DNS;
        bool DHCP = false;
        int Port = 0;
        bool FilterChar = false;
        QString StartChar;
        QString EndChar;
        bool RtnACKEnable = false;
        bool heartbeat_en = false;
        QString heartbeat_content;
        bool ProtocolEn = false;
    };

    // "Serial": plain serial text protocol.
    struct SerialBlock
    {
        int SerialStatus = 0;
        int Baudrate = 0;
        int Parity = 0; // XEnum::Parity
        int Databits = 0;
        int Stopbits = 0;
        int Protocal = 0;
        QString SerialStartChar;
        QString SerialEndChar;
        bool SerialRtnACK = false;
    };

    // Control, status and controller-output register groups of a Modbus link.
    struct RegisterMap
    {
        QString ps_ctrl_addrtype = QStringLiteral("HoldingRegisters");
        int ps_ctrl_shift = 0;
        int ps_ctrl_len = 0;
        QString ps_status_addrtype = QStringLiteral("HoldingRegisters");
        int ps_status_shift = 0;
        int ps_status_len = 0;
        QString ps_plcout_addrtype = QStringLiteral("HoldingRegisters");
        int ps_plcout_shift = 0;
        int ps_plcout_len = 0;
    };

    // "ModbusNet": Modbus TCP.
    struct ModbusTcpBlock
    {
        int ModbusTcpStatus = 0;
        int NetMasterSlave = 0;
        QString NetRegisterType = QStringLiteral("HoldingRegisters");
        int NetServerId = 1;
        QString NetHostIp;
        int NetHostPort = 502;
        int NetInputAddr = 0;
        int NetInputLength = 10;
        int NetOutputAddr = 10;
        int NetOutputLength = 10;
        int NetAckOutputAddr = 20;
        int NetAckOutputLength = 10;
        int NetProtocal = 0;
        int ByteSwap = 0;
        bool ProtocolEn = false;
        int modbusParamType = 0;
        QString ModbusTcpStartChar;
        QString ModbusTcpEndChar;
        bool ModbusTcpReturnACK = false;
        RegisterMap registers;
    };

    // "MelsecNet": MC protocol over Ethernet.
    struct MelsecBlock
    {
        int mcStatus = 0;
        QString NetHostIp;
        int NetHostPort = 502;
        int NetInputAddr = 0;
        int NetInputLength = 10;
        int NetOutputAddr = 10;
        int NetOutputLength = 10;
        int NetAsciiorbin = 1;
        int NetMcNetworkNumber = 0;
        int NetMcStationNumber = 0;
        QString NetMcFrametype = QStringLiteral("3E");
        bool ProtocolEn = false;
    };

    // "ModbusSerial": Modbus RTU (no ProtocolEn).
    struct ModbusRtuBlock
    {
        int ModbusRtuStatus = 0;
        int SerialMasterSlave = 0;
        QString SerialRegisterType = QStringLiteral("HoldingRegisters");
        int SerialServerId = 2;
        int SerialInputAddr = 0;
        int SerialInputLength = 10;
        int SerialOutputAddr = 10;
        int SerialOutputLength = 10;
        int ByteSwap = 0;
        int modbusParamType = 0;
        RegisterMap registers;
    };

    // "TcpClient": the sensor as TCP client. The enable flag is written as "TCPClientEnable"
    // and read from "ProtocolEn", as the sensor does.
    struct TcpClientBlock
    {
        QString TCPClientIP;
        int TCPClientPort = 0;
        bool TCPClientEnable = false;
        bool heartbeat_en = false;
        int heartbeat_interval = 1000;
        int heartbeat_timeout = 5000;
        QString heartbeat_content = QStringLiteral("online");
    };

    // "EtherNetIp".
    struct EipBlock
    {
        int EipStatus = 0;
        int EipInputSize = 0;
        int EipOutputSize = 0;
        bool ProtocolEn = false;
    };

    // "Profinet".
    struct ProfinetBlock
    {
        int profinetStatus = 0;
        bool ProtocolEn = false;
        QString ProfinetName;
        int ProfinetBuffer = 0;
        int ProfinetTimeout = 0;
    };

    // "Fins". The spare members are carried by no JSON.
    struct FinsBlock
    {
        int finsStatus = 0;
        QString FinsTcpUdp = QStringLiteral("Tcp");
        QString spareText;
        QString FinsPlcIp;
        int FinsPlcPort = 9600;
        int FinsDMAddr = 1000;
        int FinsDMLen = 500;
        QString FinsCtrlType = QStringLiteral("DM");
        int FinsCtrlAddr = 100;
        int spareCtrl = 1;
        int FinsStatusAddr = 110;
        int spareStatus = 1;
        int FinsNodeAddr = 2;
        bool ProtocolEn = false;
    };

    NetBlock Net;
    SerialBlock Serial;
    ModbusTcpBlock ModbusNet;
    MelsecBlock MelsecNet;
    ModbusRtuBlock ModbusSerial;
    TcpClientBlock TcpClient;
    EipBlock EtherNetIp;
    ProfinetBlock Profinet;
    FinsBlock Fins;
};
