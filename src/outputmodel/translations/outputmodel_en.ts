<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>dravel::om::CoordinateOutputField</name>
    <message>
        <source>图像坐标</source>
        <translation>Image coordinates</translation>
    </message>
    <message>
        <source>手眼坐标</source>
        <translation>Hand-eye coordinates</translation>
    </message>
    <message>
        <source>物理坐标</source>
        <translation>Physical coordinates</translation>
    </message>
</context>
<context>
    <name>dravel::om::OriginalToolOutputField</name>
    <message>
        <source>系统时间(年月日)</source>
        <translation>System time (date)</translation>
    </message>
    <message>
        <source>系统时间(时分秒)</source>
        <translation>System time (time of day)</translation>
    </message>
    <message>
        <source>系统时间(毫秒)</source>
        <translation>System time (milliseconds)</translation>
    </message>
    <message>
        <source>图像序号</source>
        <translation>Image number</translation>
    </message>
    <message>
        <source>方案运行结果(OK&amp;NG)</source>
        <translation>Project result (OK&amp;NG)</translation>
    </message>
    <message>
        <source>回车(\r)</source>
        <translation>Carriage return (\r)</translation>
    </message>
    <message>
        <source>换行(\n)</source>
        <translation>Line feed (\n)</translation>
    </message>
    <message>
        <source>1和0</source>
        <translation>1 and 0</translation>
    </message>
    <message>
        <source>默认长度</source>
        <translation>Default length</translation>
    </message>
    <message>
        <source>定长4位</source>
        <translation>Fixed length, 4 digits</translation>
    </message>
    <message>
        <source>1位小数</source>
        <translation>1 decimal</translation>
    </message>
    <message>
        <source>2位小数</source>
        <translation>2 decimals</translation>
    </message>
    <message>
        <source>3位小数</source>
        <translation>3 decimals</translation>
    </message>
    <message>
        <source>4位小数</source>
        <translation>4 decimals</translation>
    </message>
</context>
<context>
    <name>dravel::om::StateModel</name>
    <message>
        <source>个数</source>
        <translation>Count</translation>
    </message>
</context>
</TS>
