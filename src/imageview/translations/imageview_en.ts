<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RoiGraphicsView</name>
    <message>
        <location filename="../roigraphicsview_paint.cpp" line="219"/>
        <source>通讯结果</source>
        <translation>Communication result</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_correction.cpp" line="44"/>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_presence.cpp" line="184"/>
        <source> 边缘%1 </source>
        <translation> Edge %1 </translation>
    </message>
    <message>
        <location filename="../roigraphicsview_blobs.cpp" line="115"/>
        <source>面积: %1 角度: %2</source>
        <translation>Area: %1 Angle: %2</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_blobs.cpp" line="137"/>
        <source>面积</source>
        <translation>Area</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="48"/>
        <source>面积: %1</source>
        <translation>Area: %1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="50"/>
        <source>得分: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="121"/>
        <source>源1</source>
        <translation>Source 1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="121"/>
        <source>源1点1</source>
        <translation>Source 1 point 1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="122"/>
        <source>源1点2</source>
        <translation>Source 1 point 2</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="123"/>
        <source>源2</source>
        <translation>Source 2</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="123"/>
        <source>源2点1</source>
        <translation>Source 2 point 1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="124"/>
        <source>源2点2</source>
        <translation>Source 2 point 2</translation>
    </message>
</context>
</TS>
