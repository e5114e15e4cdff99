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
</context>
</TS>
