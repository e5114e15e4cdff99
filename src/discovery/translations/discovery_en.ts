<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>EquipmentButton</name>
    <message>
        <source>IP设定</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>组网配置</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
</context>
<context>
    <name>FormEquipmentlist</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>使用中</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>已占用</source>
        <translation>In use elsewhere</translation>
    </message>
    <message>
        <source>不可达</source>
        <translation>Unreachable</translation>
    </message>
    <message>
        <source>不可达 </source>
        <translation>Unreachable </translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>升级中</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Mac地址</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>设备操作</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>IP设定</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>组网配置</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>型号:%1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>未定义</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>不在同一网段，请修改ip设置后重新尝试!</source>
        <translation>Not in the same subnet; please change the IP settings and try again!</translation>
    </message>
    <message>
        <source>当前设备正在被连接使用中,请断开该连接后再重试!</source>
        <translation>The device is in use by this connection. Disconnect it and try again!</translation>
    </message>
    <message>
        <source>当前设备已被其他连接占用,请先断开该连接再重试!</source>
        <translation>The device is in use elsewhere. Disconnect it there first and try again!</translation>
    </message>
    <message>
        <source>设备与本机不在同一网段,请修改设备或者本机IP地址后使用!</source>
        <translation>The device is not in this PC's subnet. Change the device's or this PC's IP address first!</translation>
    </message>
    <message>
        <source>当前设备系统版本过低,请先升级设备!</source>
        <translation>The device firmware is too old. Please update the device first!</translation>
    </message>
    <message>
        <source>当前设备异常,请重启设备之后再重试!</source>
        <translation>The device reports an error. Restart it and try again!</translation>
    </message>
    <message>
        <source>请确认是否清除所有方案?</source>
        <translation>Clear all projects?</translation>
    </message>
    <message>
        <source>检查中</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>当前用户没有权限执行以下操作！</source>
        <translation>The current user has no permission for this operation!</translation>
    </message>
    <message>
        <source>获取参数超时！</source>
        <translation>Reading the parameters timed out!</translation>
    </message>
</context>
<context>
    <name>FormSetNetworking</name>
    <message>
        <source>组网配置</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>主站：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>从站</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   设备名称   </source>
        <translation>   Device name   </translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>设备编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>组网数量大于2,请减少组员至&lt;=2</source>
        <translation>More than 2 members, please reduce them to &lt;=2</translation>
    </message>
    <message>
        <source>是否确认设置为该组网配置?</source>
        <translation>Apply this grouping?</translation>
    </message>
    <message>
        <source>该操作将解除组网，并将输出配置恢复为默认状态，是否继续?</source>
        <translation>This dissolves the group and resets the output settings to their defaults. Continue?</translation>
    </message>
</context>
</TS>
