<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MZOutputMidWare</name>
    <message>
        <source>等待中</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>测试请求超时</source>
        <translation>テスト要求がタイムアウトしました</translation>
    </message>
    <message>
        <source>请配置坐标源!</source>
        <translation>座標ソースを設定してください!</translation>
    </message>
    <message>
        <source>请运行更新！</source>
        <translation>実行して更新してください！</translation>
    </message>
    <message>
        <source>转换失败, 错误码为%1</source>
        <translation>変換に失敗しました。エラーコード%1</translation>
    </message>
</context>
<context>
    <name>dravel::om::MZOutputController</name>
    <message>
        <source>请运行更新！</source>
        <translation>実行して更新してください！</translation>
    </message>
    <message>
        <source>请配置坐标源!</source>
        <translation>座標ソースを設定してください!</translation>
    </message>
    <message>
        <source>请配置机械手示教位!</source>
        <translation>ロボット教示位置を設定してください!</translation>
    </message>
</context>
</TS>
