<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RoiGraphicsScene</name>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Template</translation>
    </message>
</context>
<context>
    <name>RoiGraphicsView</name>
    <message>
        <source>通讯结果</source>
        <translation>Communication result</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source> 边缘%1 </source>
        <translation> Edge %1 </translation>
    </message>
    <message>
        <source>面积: %1 角度: %2</source>
        <translation>Area: %1 Angle: %2</translation>
    </message>
    <message>
        <source>面积</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>面积: %1</source>
        <translation>Area: %1</translation>
    </message>
    <message>
        <source>得分: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>源1</source>
        <translation>Source 1</translation>
    </message>
    <message>
        <source>源1点1</source>
        <translation>Source 1 point 1</translation>
    </message>
    <message>
        <source>源1点2</source>
        <translation>Source 1 point 2</translation>
    </message>
    <message>
        <source>源2</source>
        <translation>Source 2</translation>
    </message>
    <message>
        <source>源2点1</source>
        <translation>Source 2 point 1</translation>
    </message>
    <message>
        <source>源2点2</source>
        <translation>Source 2 point 2</translation>
    </message>
</context>
</TS>
