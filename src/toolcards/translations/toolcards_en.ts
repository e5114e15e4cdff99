<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ToolShowItems</name>
    <message>
        <source>编辑工具</source>
        <translation>Edit tool</translation>
    </message>
    <message>
        <source>存在即为OK</source>
        <translation>OK when present</translation>
    </message>
    <message>
        <source>OK描述：%1~%2</source>
        <translation>OK: %1–%2</translation>
    </message>
    <message>
        <source>码存在OK</source>
        <translation>Code present OK</translation>
    </message>
    <message>
        <source>码数量在%1-%2个范围内OK</source>
        <translation>Code count within %1–%2 OK</translation>
    </message>
    <message>
        <source>—</source>
        <translation>–</translation>
    </message>
    <message>
        <source>面积下限</source>
        <translation>Minimum area</translation>
    </message>
    <message>
        <source>面积上限</source>
        <translation>Maximum area</translation>
    </message>
</context>
</TS>
