<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommunicationSettingPage</name>
    <message>
        <source>通信设置</source>
        <translation>Communication settings</translation>
    </message>
    <message>
        <source>通信列表</source>
        <translation>Protocols</translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation>Serial communication</translation>
    </message>
    <message>
        <source>串口模式</source>
        <translation>Serial mode</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>无校验</source>
        <translation>None</translation>
    </message>
    <message>
        <source>奇校验</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>偶校验</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>接收信号返回ack确认信息</source>
        <translation>Acknowledge received signals (ACK)</translation>
    </message>
    <message>
        <source>内容格式</source>
        <translation>Content format</translation>
    </message>
    <message>
        <source>特殊开始字符</source>
        <translation>Special start character</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>STX(0x02)</source>
        <translation>STX (0x02)</translation>
    </message>
    <message>
        <source>输出开始</source>
        <translation>Output start</translation>
    </message>
    <message>
        <source>最多可支持长度为20的字符串</source>
        <translation>At most 20 characters</translation>
    </message>
    <message>
        <source>特殊结束字符</source>
        <translation>Special end character</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>回车+换行</source>
        <translation>CR+LF</translation>
    </message>
    <message>
        <source>ETX(0x03)</source>
        <translation>ETX (0x03)</translation>
    </message>
    <message>
        <source>输出结束</source>
        <translation>Output end</translation>
    </message>
    <message>
        <source>MC通信</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>MC服务IP</source>
        <translation>MC server IP</translation>
    </message>
    <message>
        <source>MC服务端口</source>
        <translation>MC server port</translation>
    </message>
    <message>
        <source>设备站号</source>
        <translation>Station number</translation>
    </message>
    <message>
        <source>设备网络号</source>
        <translation>Network number</translation>
    </message>
    <message>
        <source>传输地址</source>
        <translation>Transfer address</translation>
    </message>
    <message>
        <source>传输数据位长度</source>
        <translation>Transfer length</translation>
    </message>
    <message>
        <source>触发地址</source>
        <translation>Trigger address</translation>
    </message>
    <message>
        <source>触发数据位长度</source>
        <translation>Trigger length</translation>
    </message>
    <message>
        <source>ModbusTCP协议</source>
        <translation>Modbus TCP protocol</translation>
    </message>
    <message>
        <source>Modbus类型</source>
        <translation>Modbus role</translation>
    </message>
    <message>
        <source>字节交换</source>
        <translation>Byte swap</translation>
    </message>
    <message>
        <source>状态机模式</source>
        <translation>State machine mode</translation>
    </message>
    <message>
        <source>Modbus服务IP</source>
        <translation>Modbus server IP</translation>
    </message>
    <message>
        <source>Modbus服务端口</source>
        <translation>Modbus server port</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>地址空间</source>
        <translation>Address space</translation>
    </message>
    <message>
        <source>偏移量</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>保持寄存器</source>
        <translation>Holding registers</translation>
    </message>
    <message>
        <source>线圈</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>不连续输入</source>
        <translation>Discrete inputs</translation>
    </message>
    <message>
        <source>输入寄存器</source>
        <translation>Input registers</translation>
    </message>
    <message>
        <source>PLC输出</source>
        <translation>PLC output</translation>
    </message>
    <message>
        <source>ack传输地址</source>
        <translation>ACK transfer address</translation>
    </message>
    <message>
        <source>ack传输数据位长度</source>
        <translation>ACK transfer length</translation>
    </message>
    <message>
        <source>EthernetIp通信</source>
        <translation>EtherNet/IP</translation>
    </message>
    <message>
        <source>输入区域大小</source>
        <translation>Input area size</translation>
    </message>
    <message>
        <source>输出区域大小</source>
        <translation>Output area size</translation>
    </message>
    <message>
        <source>区域最小值200，最大值1400</source>
        <translation>Area size from 200 to 1400</translation>
    </message>
    <message>
        <source>ModbusRTU协议</source>
        <translation>Modbus RTU protocol</translation>
    </message>
    <message>
        <source>通信类型</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>TCP/IP通信</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>Tcp Client</source>
        <translation>TCP client</translation>
    </message>
    <message>
        <source>Tcp Server</source>
        <translation>TCP server</translation>
    </message>
    <message>
        <source>主机IP</source>
        <translation>Host IP</translation>
    </message>
    <message>
        <source>通信端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>接收过滤</source>
        <translation>Receive filter</translation>
    </message>
    <message>
        <source>过滤回车或者换行符</source>
        <translation>Filter CR and LF</translation>
    </message>
    <message>
        <source>Fins通信</source>
        <translation>FINS</translation>
    </message>
    <message>
        <source>协议类型</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>PLC IP</source>
        <translation>PLC IP</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>节点地址</source>
        <translation>Node address</translation>
    </message>
    <message>
        <source>DM起始地址</source>
        <translation>DM start address</translation>
    </message>
    <message>
        <source>DM区域长度(字)</source>
        <translation>DM area length (words)</translation>
    </message>
    <message>
        <source>控制区结果空间</source>
        <translation>Control area</translation>
    </message>
    <message>
        <source>控制区起始地址</source>
        <translation>Control area start address</translation>
    </message>
    <message>
        <source>数据区起始地址</source>
        <translation>Data area start address</translation>
    </message>
    <message>
        <source>Profinet通信</source>
        <translation>PROFINET</translation>
    </message>
    <message>
        <source>Profinet设备名称</source>
        <translation>PROFINET device name</translation>
    </message>
    <message>
        <source>Profinet模块大小</source>
        <translation>PROFINET module size</translation>
    </message>
    <message>
        <source>Profinet超时时间</source>
        <translation>PROFINET timeout</translation>
    </message>
    <message>
        <source>未选择要删除的协议</source>
        <translation>Select the protocol to delete.</translation>
    </message>
    <message>
        <source>要求区域最小值为200</source>
        <translation>The area size must be at least 200</translation>
    </message>
    <message>
        <source>要求区域最大值为1400</source>
        <translation>The area size must be at most 1400</translation>
    </message>
    <message>
        <source>ModbusRTU通信</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ModbusRtu通信</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>ModbusTCP通信</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>ModbusTcp通信</source>
        <translation>Modbus TCP</translation>
    </message>
    <message>
        <source>添加协议</source>
        <translation>Add protocol</translation>
    </message>
    <message>
        <source>删除协议</source>
        <translation>Delete protocol</translation>
    </message>
</context>
</TS>
