// Names of device identity, network and communication protocol settings.
#pragma once

#include "model/xenum_core.h"

namespace XEnum {

KAVRIN_XENUM(DeviceConfigKey, DeviceInfo, CurrentProjectId, ProjectList, Communication, GroupNet, AuthorityInfo,
             ImagePreviewInfo, ProjectIndexList, ProjectIndex, CurrentProjectConfig, ProjectConfig)
KAVRIN_XENUM(DeviceInfoKey, RunningModel, RunningState, Version, Name, Model, SDKVersion, ImageResolutionWidth,
             ImageResolutionHeight, LensType, MaxExposure, MaxGain, MaxLens, LightCount, ImageResolutionChannels,
             ImageResolutionSizeTime, ModelDetail)
KAVRIN_XENUM(DeviceModel, Default, MXA, MXB, MXC, MZA, MZC, MXCE, MXD, MZB)
KAVRIN_XENUM(AuthorityInfoKey, IsOpenLock, Password, IsLocked, ImageRotate)
KAVRIN_XENUM(ImagePreviewKey, IsPreview)
KAVRIN_XENUM(DeviceNetKey, ClientNum, Commany, Ip, NetMask, Ip_req, Type, Method, IpSetReplyVal, Content, Id, Status,
             Mac, Firmware, SerialNumber, ExSerialNumber, Ver, iGroupType, iGroupCodeNum, strGroupHostIp, strDeviceIp,
             strGroupId, strGroupDeviceList, strGroupDeviceIPList, strGroupDeviceNoList, bGroupEn, bGroupHost,
             iGroupDeviceNum, iGroupDeviceSn, iGroupConnect, Serial, Net, EtherNetIp, ModbusNet, MelsecNet, TcpClient,
             ModbusSerial, TcpProtocol, Fins, Profinet, ProtocolEn, realType, deviceModel, ProjectDeleteReplyVal)
KAVRIN_XENUM(TcpKey, TcpStatus, TcpType, Ipaddr, Gateway, Mask, DHCP, DNS, Port, heartbeat_en, heartbeat_interval,
             heartbeat_content, heartbeat_timeout, TCPClientIP, TCPClientEnable, TCPClientPort, tcpclientStatus,
             FilterChar, StartChar, EndChar, RtnACKEnable)
KAVRIN_XENUM(SerialKey, SerialStatus, Baudrate, Databits, Stopbits, Protocal, Parity, SerialStartChar, SerialEndChar,
             SerialRtnACK)
KAVRIN_XENUM(ModbusKey, ModbusTcpStatus, ModbusRtuStatus, ConnType, NetMasterSlave, NetRegisterType, NetServerId,
             NetInputAddr, NetInputLength, NetOutputAddr, NetOutputLength, NetCtrlAddr, NetStatusAddr, NetCtrlLength,
             NetStatusLength, NetHostIp, NetHostPort, NetProtocal, NetModbusType, ProtocolEn, ByteSwap, MelsecNet,
             ModbusNet, ModbusSerial, SerialMasterSlave, SerialRegisterType, SerialServerId, SerialInputAddr,
             SerialInputLength, SerialOutputAddr, SerialOutputLength, SerialCtrlAddr, SerialStatusAddr,
             SerialCtrlLength, SerialStatusLength, modbusParamType, ps_ctrl_addrtype, ps_ctrl_shift, ps_ctrl_len,
             ps_status_addrtype, ps_status_shift, ps_status_len, ps_plcout_addrtype, ps_plcout_shift, ps_plcout_len,
             ModbusTcpStartChar, ModbusTcpEndChar, ModbusTcpReturnACK, NetAckOutputAddr, NetAckOutputLength)
KAVRIN_XENUM(MelsecKey, NetInputAddr, NetInputLength, NetOutputAddr, NetOutputLength, NetHostIp, NetHostPort,
             NetAsciiorbin, NetMcNetworkNumber, NetMcStationNumber, NetMcFrametype, ProtocolEn, mcStatus)
KAVRIN_XENUM(FinsKey, finsStatus, FinsHostIp, FinsPlcIp, FinsPlcPort, FinsNodeAddr, FinsDMAddr, FinsDMLen, FinsCtrlAddr,
             FinsCtrlType, FinsStatusAddr, FinsTcpUdp)
KAVRIN_XENUM(EipKey, EipStatus, Host, EipEnable, EipInputSize, EipOutputSize)
KAVRIN_XENUM(ProfinetKey, profinetStatus, ProfinetName, ProfinetBuffer, ProfinetTimeout)
KAVRIN_XENUM(Parity, NoParity = 0, EvenParity = 2, OddParity = 3, SpaceParity, MarkParity = 5, UnknowParity = -1)
KAVRIN_XENUM(TcpLinkKey, TcpType, TcpIp, TcpPort, TcpClientAutoLink, TcpClientLink, TcpClientUnlink)
KAVRIN_XENUM(TransmitMode, INVALID, Transparent, Message, OnlyStatus)

} // namespace XEnum
