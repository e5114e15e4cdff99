<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>CaptionValue</name>
    <message>
        <source>%1:%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>文件大于%1，无法导入</source>
        <translation>ファイルが %1 を超えているため、インポートできません</translation>
    </message>
    <message>
        <source>文件大于%1，无法导入: %2</source>
        <translation>ファイルが %1 を超えているため、インポートできません：%2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>%1与%2冲突</source>
        <translation>%1 と %2 が競合しています</translation>
    </message>
    <message>
        <source>%1不能包含%2</source>
        <translation>%1 に %2 を含めることはできません</translation>
    </message>
    <message>
        <source>%1不能被%2包含</source>
        <translation>%1 を %2 に含めることはできません</translation>
    </message>
</context>
</TS>
