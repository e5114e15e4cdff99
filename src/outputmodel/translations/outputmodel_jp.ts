<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>dravel::om::StateModel</name>
    <message>
        <source>个数</source>
        <translation>個数</translation>
    </message>
</context>
</TS>
