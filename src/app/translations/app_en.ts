<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FormAbout</name>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; font-family:&apos;PingFang SC&apos;; font-weight:500; text-decoration: underline; color:#0055ff;&quot;&gt;进入官网&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; font-family:&apos;PingFang SC&apos;; font-weight:500; text-decoration: underline; color:#0055ff;&quot;&gt;Official website&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>传感器设置</source>
        <translation>Sensor settings</translation>
    </message>
    <message>
        <source>方案管理</source>
        <translation>Project management</translation>
    </message>
    <message>
        <source>通信设置</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>存图设置</source>
        <translation>Picture saving</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>批量固件升级</source>
        <translation>Batch firmware update</translation>
    </message>
    <message>
        <source>配置文件不存在，切换语言失败！</source>
        <translation>The translation file is missing; the language was not switched!</translation>
    </message>
    <message>
        <source>断开VGR连接</source>
        <translation>Disconnect VGR</translation>
    </message>
    <message>
        <source>取消等待</source>
        <translation>Stop waiting</translation>
    </message>
    <message>
        <source>只能添加12个设备!</source>
        <translation>At most 12 devices can be added!</translation>
    </message>
    <message>
        <source>连接中</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>连接失败，请重新连接!(ping err)</source>
        <translation>Connection failed, please connect again! (ping err)</translation>
    </message>
    <message>
        <source>下位机版本过低，请连接v2.4.76_multiProj及以上版本的下位机</source>
        <translation>The device firmware is too old. Please connect a device with v2.4.76_multiProj or later</translation>
    </message>
    <message>
        <source>连接失败，请重新连接!(param error)</source>
        <translation>Connection failed, please connect again! (param error)</translation>
    </message>
    <message>
        <source>连接超时，请稍后重试</source>
        <translation>Connection timed out, please try again later</translation>
    </message>
    <message>
        <source>连接成功!</source>
        <translation>Connected!</translation>
    </message>
    <message>
        <source>是否确认退出当前设备连接: %1</source>
        <translation>Disconnect from the device: %1?</translation>
    </message>
    <message>
        <source>IP/网关不能为127段</source>
        <translation>IP/gateway must not be in the 127 range</translation>
    </message>
    <message>
        <source>IP/子网掩码/网关设置错误</source>
        <translation>Wrong IP/subnet mask/gateway settings</translation>
    </message>
    <message>
        <source>设置中</source>
        <translation>Applying</translation>
    </message>
    <message>
        <source>修改设备IP成功!</source>
        <translation>Device IP changed!</translation>
    </message>
    <message>
        <source>修改IP超时</source>
        <translation>Changing the IP timed out</translation>
    </message>
    <message>
        <source>修改设备IP失败: %1</source>
        <translation>Changing the device IP failed: %1</translation>
    </message>
    <message>
        <source>离线模式下当前操作不可执行</source>
        <translation>This operation is not available in offline mode</translation>
    </message>
    <message>
        <source>是否进入传感器组网配置模式?</source>
        <translation>Enter the sensor grouping configuration?</translation>
    </message>
    <message>
        <source>当前 %1 处于编辑模式，是否保存配置？</source>
        <translation>%1 is in edit mode. Save the configuration?</translation>
    </message>
    <message>
        <source>是否关闭程序</source>
        <translation>Close the program?</translation>
    </message>
    <message>
        <source>设备 %1 已离线，其未保存的编辑仍保留在工作区中</source>
        <translation>Sensor %1 is offline. Its unsaved edits stay in its workspace.</translation>
    </message>
    <message>
        <source>设备 %1 已离线，其工作区已关闭</source>
        <translation>Sensor %1 is offline. Its workspace was closed.</translation>
    </message>
    <message>
        <source>%1 已断开连接，无法保存配置</source>
        <translation>%1 is disconnected. The configuration cannot be saved.</translation>
    </message>
    <message>
        <source>%1: 配置读取失败，传感器的配置超过 %2 MiB，无法读取</source>
        <translation>%1: Could not read the configuration: the sensor&apos;s configuration is larger than %2 MiB</translation>
    </message>
    <message>
        <source>%1: 配置读取失败，传感器的配置不是有效的 JSON (%2)</source>
        <translation>%1: Could not read the configuration: the sensor&apos;s configuration is not valid JSON (%2)</translation>
    </message>
    <message>
        <source>%1: 配置读取超时</source>
        <translation>%1: Reading the configuration timed out</translation>
    </message>
    <message>
        <source>%1: 配置读取失败，传感器的配置中有超过 %2 个字符的文字 (%3)</source>
        <translation>%1: Could not read the configuration: the sensor&apos;s configuration holds a text longer than %2 characters (%3)</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Copyright © 2026 Kavrin. 保留所有权利。</source>
        <translation>Copyright © 2026 Kavrin. All rights reserved.</translation>
    </message>
    <message>
        <source>Kavrin正在运行中，请勿重复打开！</source>
        <translation>Kavrin is already running. Do not start it twice!</translation>
    </message>
    <message>
        <source>加载配置文件失败！</source>
        <translation>Failed to load the configuration file!</translation>
    </message>
    <message>
        <source>配置文件错误，启动失败！</source>
        <translation>The configuration file is faulty; start-up failed!</translation>
    </message>
</context>
</TS>
