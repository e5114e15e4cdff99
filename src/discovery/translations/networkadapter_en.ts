<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FormNetworkAdapterConfigure</name>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="6"/>
        <location filename="../formnetworkadapterconfigure.ui" line="32"/>
        <source>IP配置</source>
        <translation>IP configuration</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="70"/>
        <source>设定方式</source>
        <translation>Method</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="75"/>
        <source>使用DHCP</source>
        <translation>Use DHCP</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="82"/>
        <source>使用静态IP</source>
        <translation>Use static IP</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="98"/>
        <source>静态IP配置</source>
        <translation>Static IP configuration</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="111"/>
        <source>一键匹配</source>
        <translation>Auto-fill</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="120"/>
        <source> 配置     </source>
        <translation> Configure     </translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="143"/>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="155"/>
        <source>子网掩码</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="167"/>
        <source>更多...</source>
        <translation>More...</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="173"/>
        <source>默认网关</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="185"/>
        <source>DNS Server</source>
        <translation>DNS server</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="223"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="230"/>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="62"/>
        <location filename="../formnetworkadapterconfigure.cpp" line="256"/>
        <source>从电脑复制网络配置</source>
        <translation>Copy PC network settings</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="144"/>
        <location filename="../formnetworkadapterconfigure.cpp" line="159"/>
        <source>自动匹配失败，请手动设置</source>
        <translation>Auto-fill failed, please set it manually</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="151"/>
        <source>匹配中</source>
        <translation>Auto-filling</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="209"/>
        <source>不能存在为空的参数</source>
        <translation>No parameter may be empty</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="216"/>
        <source>IP地址前三位与网关前三位不一致，请确认是否继续？</source>
        <translation>The first three numbers of the IP address differ from those of the gateway. Continue?</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="229"/>
        <source>检测到网络上存在相同的IP,继续设置会产生冲突，是否设置？</source>
        <translation>The same IP already exists on the network; setting it will cause a conflict. Set it anyway?</translation>
    </message>
</context>
</TS>
