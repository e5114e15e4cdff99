<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>EquipmentInfo</name>
    <message>
        <source>连接</source>
        <translation>接続</translation>
    </message>
</context>
</TS>
