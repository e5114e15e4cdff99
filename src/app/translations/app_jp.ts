<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>FormAbout</name>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; font-family:&apos;PingFang SC&apos;; font-weight:500; text-decoration: underline; color:#0055ff;&quot;&gt;进入官网&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; font-family:&apos;PingFang SC&apos;; font-weight:500; text-decoration: underline; color:#0055ff;&quot;&gt;公式サイト&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>帮助</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>设备管理</source>
        <translation>デバイス管理</translation>
    </message>
    <message>
        <source>传感器设置</source>
        <translation>センサー設定</translation>
    </message>
    <message>
        <source>方案管理</source>
        <translation>プロジェクト管理</translation>
    </message>
    <message>
        <source>通信设置</source>
        <translation>通信設定</translation>
    </message>
    <message>
        <source>存图设置</source>
        <translation>画像保存設定</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>批量固件升级</source>
        <translation>ファームウェア一括更新</translation>
    </message>
    <message>
        <source>配置文件不存在，切换语言失败！</source>
        <translation>翻訳ファイルが存在しないため、言語を切り替えられませんでした！</translation>
    </message>
    <message>
        <source>断开VGR连接</source>
        <translation>VGR切断</translation>
    </message>
    <message>
        <source>取消等待</source>
        <translation>応答待ちを中止</translation>
    </message>
    <message>
        <source>只能添加12个设备!</source>
        <translation>追加できるデバイスは12台までです!</translation>
    </message>
    <message>
        <source>连接中</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>连接失败，请重新连接!(ping err)</source>
        <translation>接続に失敗しました。再接続してください!(ping err)</translation>
    </message>
    <message>
        <source>下位机版本过低，请连接v2.4.76_multiProj及以上版本的下位机</source>
        <translation>デバイスのバージョンが古すぎます。v2.4.76_multiProj以降のデバイスを接続してください</translation>
    </message>
    <message>
        <source>连接失败，请重新连接!(param error)</source>
        <translation>接続に失敗しました。再接続してください!(param error)</translation>
    </message>
    <message>
        <source>连接超时，请稍后重试</source>
        <translation>接続がタイムアウトしました。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>连接成功!</source>
        <translation>接続しました!</translation>
    </message>
    <message>
        <source>是否确认退出当前设备连接: %1</source>
        <translation>デバイスとの接続を終了しますか：%1</translation>
    </message>
    <message>
        <source>IP/网关不能为127段</source>
        <translation>IP/ゲートウェイに127番台は使えません</translation>
    </message>
    <message>
        <source>IP/子网掩码/网关设置错误</source>
        <translation>IP/サブネットマスク/ゲートウェイの設定が正しくありません</translation>
    </message>
    <message>
        <source>设置中</source>
        <translation>設定中</translation>
    </message>
    <message>
        <source>修改设备IP成功!</source>
        <translation>デバイスのIPを変更しました!</translation>
    </message>
    <message>
        <source>修改IP超时</source>
        <translation>IPの変更がタイムアウトしました</translation>
    </message>
    <message>
        <source>修改设备IP失败: %1</source>
        <translation>デバイスのIPの変更に失敗しました：%1</translation>
    </message>
    <message>
        <source>离线模式下当前操作不可执行</source>
        <translation>オフラインモードではこの操作を実行できません</translation>
    </message>
    <message>
        <source>是否进入传感器组网配置模式?</source>
        <translation>センサーのグループ設定に入りますか?</translation>
    </message>
    <message>
        <source>当前 %1 处于编辑模式，是否保存配置？</source>
        <translation>%1 は編集モードです。設定を保存しますか？</translation>
    </message>
    <message>
        <source>是否关闭程序</source>
        <translation>プログラムを終了しますか</translation>
    </message>
    <message>
        <source>设备 %1 已离线，其未保存的编辑仍保留在工作区中</source>
        <translation>センサー %1 がオフラインです。未保存の編集はワークスペースに残っています。</translation>
    </message>
    <message>
        <source>设备 %1 已离线，其工作区已关闭</source>
        <translation>センサー %1 がオフラインです。ワークスペースを閉じました。</translation>
    </message>
    <message>
        <source>%1 已断开连接，无法保存配置</source>
        <translation>%1 は切断されています。設定を保存できません。</translation>
    </message>
    <message>
        <source>%1: 配置读取失败，传感器的配置超过 %2 MiB，无法读取</source>
        <translation>%1：設定を読み込めません。センサーの設定が %2 MiB を超えています</translation>
    </message>
    <message>
        <source>%1: 配置读取失败，传感器的配置不是有效的 JSON (%2)</source>
        <translation>%1：設定を読み込めません。センサーの設定が有効な JSON ではありません（%2）</translation>
    </message>
    <message>
        <source>%1: 配置读取超时</source>
        <translation>%1：設定の読み込みがタイムアウトしました</translation>
    </message>
    <message>
        <source>%1: 配置读取失败，传感器的配置中有超过 %2 个字符的文字 (%3)</source>
        <translation>%1：設定を読み込めません。センサーの設定に %2 文字を超えるテキストがあります（%3）</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>アドレス：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ファイルの種類：</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ディレクトリ：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Copyright © 2026 Kavrin. 保留所有权利。</source>
        <translation>Copyright © 2026 Kavrin. All rights reserved.</translation>
    </message>
    <message>
        <source>Kavrin正在运行中，请勿重复打开！</source>
        <translation>Kavrinは既に実行中です。重複して起動しないでください！</translation>
    </message>
    <message>
        <source>加载配置文件失败！</source>
        <translation>設定ファイルの読み込みに失敗しました！</translation>
    </message>
    <message>
        <source>配置文件错误，启动失败！</source>
        <translation>設定ファイルに誤りがあるため、起動できませんでした！</translation>
    </message>
</context>
</TS>
