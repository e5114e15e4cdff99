<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CaptionValue</name>
    <message>
        <source>%1:%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>文件大于%1，无法导入</source>
        <translation>The file is larger than %1 and cannot be imported</translation>
    </message>
    <message>
        <source>文件大于%1，无法导入: %2</source>
        <translation>The file is larger than %1 and cannot be imported: %2</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>%1与%2冲突</source>
        <translation>%1 conflicts with %2</translation>
    </message>
    <message>
        <source>%1不能包含%2</source>
        <translation>%1 must not contain %2</translation>
    </message>
    <message>
        <source>%1不能被%2包含</source>
        <translation>%1 must not be contained in %2</translation>
    </message>
</context>
</TS>
