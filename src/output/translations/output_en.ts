<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>dravel::om::MZOutputController</name>
    <message>
        <source>请运行更新！</source>
        <translation>Please run the update!</translation>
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
