<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>EquipmentInfo</name>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
</context>
</TS>
