<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FormNetworkAdapterConfigure</name>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="6"/>
        <location filename="../formnetworkadapterconfigure.ui" line="32"/>
        <source>IP配置</source>
        <translation>IP設定</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="70"/>
        <source>设定方式</source>
        <translation>設定方法</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="75"/>
        <source>使用DHCP</source>
        <translation>DHCPを使用</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="82"/>
        <source>使用静态IP</source>
        <translation>固定IPを使用</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="98"/>
        <source>静态IP配置</source>
        <translation>固定IP設定</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="111"/>
        <source>一键匹配</source>
        <translation>自動設定</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="120"/>
        <source> 配置     </source>
        <translation> 設定     </translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="143"/>
        <source>IP地址</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="155"/>
        <source>子网掩码</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="167"/>
        <source>更多...</source>
        <translation>詳細...</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="173"/>
        <source>默认网关</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="185"/>
        <source>DNS Server</source>
        <translation>DNSサーバー</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.ui" line="223"/>
        <source>取消</source>
        <translation>キャンセル</translation>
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
        <translation>PCからネットワーク設定をコピー</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="144"/>
        <location filename="../formnetworkadapterconfigure.cpp" line="159"/>
        <source>自动匹配失败，请手动设置</source>
        <translation>自動設定に失敗しました。手動で設定してください</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="151"/>
        <source>匹配中</source>
        <translation>自動設定中</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="209"/>
        <source>不能存在为空的参数</source>
        <translation>空のパラメータがあってはいけません</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="216"/>
        <source>IP地址前三位与网关前三位不一致，请确认是否继续？</source>
        <translation>IPアドレスの先頭3つの数値がゲートウェイと一致しません。続行しますか？</translation>
    </message>
    <message>
        <location filename="../formnetworkadapterconfigure.cpp" line="229"/>
        <source>检测到网络上存在相同的IP,继续设置会产生冲突，是否设置？</source>
        <translation>ネットワーク上に同じIPが検出されました。設定を続けると競合が発生します。設定しますか？</translation>
    </message>
</context>
</TS>
