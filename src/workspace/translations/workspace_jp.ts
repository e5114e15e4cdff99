<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>Equipment</name>
    <message>
        <location filename="../equipment.ui" line="20"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="55"/>
        <location filename="../equipment_editing.cpp" line="92"/>
        <source>停止中</source>
        <translation>停止中</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="61"/>
        <source>暂停运行请求超时</source>
        <translation>停止要求がタイムアウトしました</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="77"/>
        <source>请等待</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="82"/>
        <source>采集图片超时</source>
        <translation>画像の取得がタイムアウトしました</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="96"/>
        <source>停止任务请求超时</source>
        <translation>タスク停止要求がタイムアウトしました</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="127"/>
        <source>是否退出编辑</source>
        <translation>編集を終了しますか？</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="159"/>
        <source>退出编辑请求超时</source>
        <translation>編集終了要求がタイムアウトしました</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="192"/>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="192"/>
        <source>project (*.projs)</source>
        <translation>プロジェクト (*.projs)</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="227"/>
        <source>导出中</source>
        <translation>エクスポート中</translation>
    </message>
    <message>
        <location filename="../equipment_editing.cpp" line="245"/>
        <source>另存为请求超时</source>
        <translation>名前を付けて保存の要求がタイムアウトしました</translation>
    </message>
    <message>
        <location filename="../equipment_pages.cpp" line="254"/>
        <source>连续存图当前进行中，存图设置不可更改</source>
        <translation>連続画像保存を実行中のため、保存設定は変更できません</translation>
    </message>
    <message>
        <location filename="../equipment_pages.cpp" line="266"/>
        <source>正在编辑方案，当前操作不可执行</source>
        <translation>プロジェクトを編集中のため、この操作は実行できません</translation>
    </message>
    <message>
        <location filename="../equipment_pages.cpp" line="463"/>
        <source>没有设置模板图，无法进一步操作，请先完成模板注册</source>
        <translation>テンプレート画像が設定されていません。先にテンプレートを登録してください</translation>
    </message>
    <message>
        <location filename="../equipment_routing.cpp" line="90"/>
        <source>请求初始化参数超时，是否重试？</source>
        <translation>初期パラメータの要求がタイムアウトしました。再試行しますか？</translation>
    </message>
    <message>
        <location filename="../equipment_routing.cpp" line="143"/>
        <source>检测到以下配置已被损坏，请重新配置:%1</source>
        <translation>次の設定が破損しています。設定し直してください:%1</translation>
    </message>
    <message>
        <location filename="../equipment_routing.cpp" line="205"/>
        <source>预览已开启，系统会根据网络带宽为你配置对应的预览帧率</source>
        <translation>プレビューをオンにしました。ネットワーク帯域に合わせてフレームレートを設定します</translation>
    </message>
    <message>
        <location filename="../equipment_routing.cpp" line="207"/>
        <source>预览已关闭</source>
        <translation>プレビューをオフにしました</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <location filename="../menubar.ui" line="32"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../menubar.ui" line="105"/>
        <source>退出编辑</source>
        <translation>編集終了</translation>
    </message>
    <message>
        <location filename="../menubar.ui" line="122"/>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../menubar.ui" line="139"/>
        <source>另存为</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location filename="../menubar.ui" line="156"/>
        <source>IO设置</source>
        <translation>IO設定</translation>
    </message>
    <message>
        <location filename="../menubar.ui" line="169"/>
        <source>视图设置</source>
        <translation>表示設定</translation>
    </message>
    <message>
        <location filename="../menubar.ui" line="186"/>
        <source>运行监控</source>
        <translation>運転監視</translation>
    </message>
    <message>
        <location filename="../menubar.cpp" line="160"/>
        <source>请先完成工具配置后再保存您的方案！</source>
        <translation>ツールの設定を完了してからプロジェクトを保存してください！</translation>
    </message>
    <message>
        <location filename="../menubar.cpp" line="162"/>
        <location filename="../menubar.cpp" line="174"/>
        <source>请先完成当前输出配置后再保存您的方案！</source>
        <translation>現在の出力設定を完了してからプロジェクトを保存してください！</translation>
    </message>
    <message>
        <location filename="../menubar.cpp" line="177"/>
        <source>未设置搜索区域，当前操作不可执行</source>
        <translation>検索領域が設定されていないため、この操作は実行できません</translation>
    </message>
    <message>
        <location filename="../menubar.cpp" line="179"/>
        <source>未完成训练设置,训练特征值为空</source>
        <translation>学習設定が完了していません。学習特徴量が空です</translation>
    </message>
</context>
</TS>
