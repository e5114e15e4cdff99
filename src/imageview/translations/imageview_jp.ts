<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RoiGraphicsView</name>
    <message>
        <location filename="../roigraphicsview_paint.cpp" line="219"/>
        <source>通讯结果</source>
        <translation>通信結果</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_correction.cpp" line="44"/>
        <source>得分</source>
        <translation>スコア</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_presence.cpp" line="184"/>
        <source> 边缘%1 </source>
        <translation> エッジ%1 </translation>
    </message>
    <message>
        <location filename="../roigraphicsview_blobs.cpp" line="115"/>
        <source>面积: %1 角度: %2</source>
        <translation>面積: %1 角度: %2</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_blobs.cpp" line="137"/>
        <source>面积</source>
        <translation>面積</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="48"/>
        <source>面积: %1</source>
        <translation>面積: %1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="50"/>
        <source>得分: %1</source>
        <translation>スコア: %1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="121"/>
        <source>源1</source>
        <translation>ソース1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="121"/>
        <source>源1点1</source>
        <translation>ソース1点1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="122"/>
        <source>源1点2</source>
        <translation>ソース1点2</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="123"/>
        <source>源2</source>
        <translation>ソース2</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="123"/>
        <source>源2点1</source>
        <translation>ソース2点1</translation>
    </message>
    <message>
        <location filename="../roigraphicsview_locate.cpp" line="124"/>
        <source>源2点2</source>
        <translation>ソース2点2</translation>
    </message>
</context>
</TS>
