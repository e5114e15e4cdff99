<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RoiGraphicsScene</name>
    <message>
        <source>搜索</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>テンプレート</translation>
    </message>
</context>
<context>
    <name>RoiGraphicsView</name>
    <message>
        <source>通讯结果</source>
        <translation>通信結果</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source> 边缘%1 </source>
        <translation> エッジ%1 </translation>
    </message>
    <message>
        <source>面积: %1 角度: %2</source>
        <translation>面積：%1 角度：%2</translation>
    </message>
    <message>
        <source>面积</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>面积: %1</source>
        <translation>面積：%1</translation>
    </message>
    <message>
        <source>得分: %1</source>
        <translation>スコア：%1</translation>
    </message>
    <message>
        <source>源1</source>
        <translation>ソース1</translation>
    </message>
    <message>
        <source>源1点1</source>
        <translation>ソース1点1</translation>
    </message>
    <message>
        <source>源1点2</source>
        <translation>ソース1点2</translation>
    </message>
    <message>
        <source>源2</source>
        <translation>ソース2</translation>
    </message>
    <message>
        <source>源2点1</source>
        <translation>ソース2点1</translation>
    </message>
    <message>
        <source>源2点2</source>
        <translation>ソース2点2</translation>
    </message>
</context>
</TS>
