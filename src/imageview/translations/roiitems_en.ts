<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FormGrayHistogram</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ItemInfo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>宽度: %1</source>
        <translation>Width: %1</translation>
    </message>
    <message>
        <source>高度: %1</source>
        <translation>Height: %1</translation>
    </message>
    <message>
        <source>面积: %1</source>
        <translation>Area: %1</translation>
    </message>
    <message>
        <source>半径: %1</source>
        <translation>Radius: %1</translation>
    </message>
    <message>
        <source>多边形边数: %1       </source>
        <translation>Polygon sides: %1       </translation>
    </message>
    <message>
        <source>中心点坐标X: %1</source>
        <translation>Center X: %1</translation>
    </message>
    <message>
        <source>中心点坐标Y: %1</source>
        <translation>Center Y: %1</translation>
    </message>
    <message>
        <source>角度: %1</source>
        <translation>Angle: %1</translation>
    </message>
</context>
</TS>
