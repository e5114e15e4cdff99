<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MZOutputMidWare</name>
    <message>
        <source>等待中</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>测试请求超时</source>
        <translation>The test request timed out</translation>
    </message>
    <message>
        <source>请配置坐标源!</source>
        <translation>Please set the coordinate sources!</translation>
    </message>
    <message>
        <source>请运行更新！</source>
        <translation>Please run and update!</translation>
    </message>
    <message>
        <source>转换失败, 错误码为%1</source>
        <translation>The transform failed with error code %1</translation>
    </message>
</context>
<context>
    <name>dravel::om::MZOutputController</name>
    <message>
        <source>请运行更新！</source>
        <translation>Please run and update!</translation>
    </message>
    <message>
        <source>请配置坐标源!</source>
        <translation>Please set the coordinate sources!</translation>
    </message>
    <message>
        <source>请配置机械手示教位!</source>
        <translation>Please set the robot teaching pose!</translation>
    </message>
</context>
</TS>
