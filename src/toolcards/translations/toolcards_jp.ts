<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>ToolShowItems</name>
    <message>
        <source>编辑工具</source>
        <translation>ツールを編集</translation>
    </message>
    <message>
        <source>存在即为OK</source>
        <translation>存在すればOK</translation>
    </message>
    <message>
        <source>OK描述：%1~%2</source>
        <translation>OK条件：%1~%2</translation>
    </message>
    <message>
        <source>码存在OK</source>
        <translation>コードありOK</translation>
    </message>
    <message>
        <source>码数量在%1-%2个范围内OK</source>
        <translation>コード数%1-%2個の範囲内OK</translation>
    </message>
    <message>
        <source>面积下限</source>
        <translation>面積下限</translation>
    </message>
    <message>
        <source>面积上限</source>
        <translation>面積上限</translation>
    </message>
</context>
</TS>
