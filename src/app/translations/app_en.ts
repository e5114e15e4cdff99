<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FormAbout</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; font-family:&apos;PingFang SC&apos;; font-weight:500; text-decoration: underline; color:#0055ff;&quot;&gt;进入官网&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; font-family:&apos;PingFang SC&apos;; font-weight:500; text-decoration: underline; color:#0055ff;&quot;&gt;Official website&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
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
        <translation>Projects</translation>
    </message>
    <message>
        <source>通信设置</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>存图设置</source>
        <translation>Image saving</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Exception</translation>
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
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>日文</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>批量固件升级</source>
        <translation>Batch firmware upgrade</translation>
    </message>
    <message>
        <source>配置文件不存在，切换语言失败！</source>
        <translation>The translation file is missing; the language was not switched!</translation>
    </message>
    <message>
        <source>断开VGR连接</source>
        <translation>Disconnect VGR</translation>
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
