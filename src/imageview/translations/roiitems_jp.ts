<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>幅：%1</translation>
    </message>
    <message>
        <source>高度: %1</source>
        <translation>高さ：%1</translation>
    </message>
    <message>
        <source>面积: %1</source>
        <translation>面積：%1</translation>
    </message>
    <message>
        <source>半径: %1</source>
        <translation>半径：%1</translation>
    </message>
    <message>
        <source>多边形边数: %1       </source>
        <translation>多角形の辺数：%1       </translation>
    </message>
    <message>
        <source>中心点坐标X: %1</source>
        <translation>中心座標X：%1</translation>
    </message>
    <message>
        <source>中心点坐标Y: %1</source>
        <translation>中心座標Y：%1</translation>
    </message>
    <message>
        <source>角度: %1</source>
        <translation>角度：%1</translation>
    </message>
</context>
</TS>
