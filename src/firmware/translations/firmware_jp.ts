<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FormBatchUpgrading</name>
    <message>
        <location filename="../formbatchupgrading.cpp" line="24"/>
        <source>使用中</source>
        <translation>使用中</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="25"/>
        <source>异常</source>
        <translation>異常</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="26"/>
        <source>空闲</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="27"/>
        <source>已占用</source>
        <translation>占有中</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="28"/>
        <source>不可达</source>
        <translation>到達不能</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="29"/>
        <source>离线</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>FormBatchUpgradingBase</name>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="5"/>
        <location filename="../formbatchupgradingbase.ui" line="13"/>
        <source>批量固件升级</source>
        <translation>一括ファームウェア更新</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="26"/>
        <source>文件路径：</source>
        <translation>ファイルパス：</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="28"/>
        <source>浏览</source>
        <translation>参照</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="29"/>
        <source>升级</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>状态</source>
        <translation>状態</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>类型</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>地址</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>固件版本</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>升级进度</source>
        <translation>更新進捗</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>升级状态</source>
        <translation>更新状態</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="175"/>
        <source>请选择固件升级文件</source>
        <translation>ファームウェア更新ファイルを選択してください</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="176"/>
        <source>All files(*.*)</source>
        <translation>すべてのファイル(*.*)</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="186"/>
        <source>请选择正确的升级固件!</source>
        <translation>正しい更新ファームウェアを選択してください!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="190"/>
        <source>无法升级，文件大小大于1G,请重新选择固件升级包!</source>
        <translation>更新できません。ファイルサイズが1Gを超えています。ファームウェア更新パッケージを選び直してください!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="209"/>
        <source>请先选择需要升级的设备!</source>
        <translation>先に更新するデバイスを選択してください!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="213"/>
        <source>请打开正确的文件！!</source>
        <translation>正しいファイルを開いてください!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="227"/>
        <source>临时文件夹获取失败！!</source>
        <translation>一時フォルダの作成に失敗しました!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="231"/>
        <source>复制固件到临时文件夹获取失败！!</source>
        <translation>ファームウェアを一時フォルダにコピーできませんでした!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="240"/>
        <source>等待升级</source>
        <translation>更新待ち</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="257"/>
        <source>升级完成! 有设备升级失败,请检查!</source>
        <translation>更新完了! 更新に失敗したデバイスがあります。確認してください!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="259"/>
        <source>升级完成!</source>
        <translation>更新完了!</translation>
    </message>
</context>
<context>
    <name>UpgradeObj</name>
    <message>
        <location filename="../upgradeobj.cpp" line="99"/>
        <source>预处理，请稍候!</source>
        <translation>前処理中です。お待ちください!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="108"/>
        <source>连接失败!(ping err)</source>
        <translation>接続に失敗しました!(ping err)</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="116"/>
        <source>请停止操作不要断电!等待建立连接...</source>
        <translation>操作を止め、電源を切らないでください!接続を待っています...</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="127"/>
        <source>请使用正确的升级文件!</source>
        <translation>正しい更新ファイルを使用してください!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="135"/>
        <source>T4文件类型（%1）与设备（%2）不匹配!</source>
        <translation>T4ファイルタイプ（%1）がデバイス（%2）と一致しません!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="136"/>
        <source>文件类型（%1）与设备（%2）不匹配!</source>
        <translation>ファイルタイプ（%1）がデバイス（%2）と一致しません!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="188"/>
        <source>文件%1不存在</source>
        <translation>ファイル%1が存在しません</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="260"/>
        <source>打开文件%1失败</source>
        <translation>ファイル%1を開けませんでした</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="273"/>
        <source>检测到设备磁盘余量不足！
请连接设备后，对已有方案进行导出备份并清理方案后，再尝试升级设备。</source>
        <translation>デバイスの空き容量が不足しています!
デバイスに接続し、既存のプロジェクトをエクスポートしてバックアップし、プロジェクトを整理してから、もう一度更新してください。</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="287"/>
        <source>更新即将完成，请耐心等待!</source>
        <translation>更新はまもなく完了します。お待ちください!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="294"/>
        <source>固件升级失败，升级超时!</source>
        <translation>ファームウェア更新に失敗しました。更新がタイムアウトしました!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="315"/>
        <location filename="../upgradeobj.cpp" line="336"/>
        <source>更新失败,失败码:</source>
        <translation>更新失敗、エラーコード:</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="325"/>
        <source>更新成功,设备已经重启,请重启完成后重新连接!</source>
        <translation>更新に成功しました。デバイスは再起動中です。再起動が完了したら再接続してください!</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="13"/>
        <source>检查升级文件...</source>
        <translation>更新ファイルを確認中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="14"/>
        <source>解析升级文件...</source>
        <translation>更新ファイルを解析中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="15"/>
        <source>开始升级...</source>
        <translation>更新を開始...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="16"/>
        <source>备份文件...</source>
        <translation>ファイルをバックアップ中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="17"/>
        <source>关闭关联进程...</source>
        <translation>関連プロセスを終了中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="18"/>
        <source>开始拷贝...</source>
        <translation>コピーを開始...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="19"/>
        <source>删除备份文件...</source>
        <translation>バックアップファイルを削除中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="20"/>
        <source>解压文件...</source>
        <translation>ファイルを展開中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="21"/>
        <source>检查解压结果...</source>
        <translation>展開結果を確認中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="22"/>
        <source>升级image...</source>
        <translation>imageを更新中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="23"/>
        <source>升级dtb...</source>
        <translation>dtbを更新中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="24"/>
        <source>升级uboot...</source>
        <translation>ubootを更新中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="25"/>
        <source>升级ext4...</source>
        <translation>ext4を更新中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="26"/>
        <source>传输文件...</source>
        <translation>ファイルを転送中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="27"/>
        <source>解压+校验完成...</source>
        <translation>展開と検証が完了...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="28"/>
        <source>已建立连接，继续升级中...</source>
        <translation>接続しました。更新を続行中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="29"/>
        <source>开始执行升级规则表内容</source>
        <translation>更新ルール表の実行を開始</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="30"/>
        <source>执行升级规则表完成</source>
        <translation>更新ルール表の実行が完了</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="31"/>
        <source>开始执行新的读表升级操作</source>
        <translation>新しいテーブル読み取り更新を開始</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="32"/>
        <source>升级mcu uboot...</source>
        <translation>mcu ubootを更新中...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="40"/>
        <source>升级子程序初始化完成</source>
        <translation>更新プログラムの初期化が完了</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="41"/>
        <source>升级文件准备完毕</source>
        <translation>更新ファイルの準備が完了</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="42"/>
        <source>清除原文件</source>
        <translation>元のファイルを削除</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="43"/>
        <source>升级子程序开始升级</source>
        <translation>更新プログラムが更新を開始</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="44"/>
        <source>解压文件</source>
        <translation>ファイルを展開</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="45"/>
        <source>解压完成删除原文件</source>
        <translation>展開完了、元のファイルを削除</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="46"/>
        <source>升级image</source>
        <translation>imageを更新</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="47"/>
        <source>升级dtb</source>
        <translation>dtbを更新</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="48"/>
        <source>升级uboot</source>
        <translation>ubootを更新</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="49"/>
        <source>升级ext4</source>
        <translation>ext4を更新</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="50"/>
        <source>升级mcu uboot</source>
        <translation>mcu ubootを更新</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="51"/>
        <source>固件和设备匹配成功</source>
        <translation>ファームウェアとデバイスが一致しました</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="59"/>
        <source>升级包解析错误</source>
        <translation>更新パッケージの解析エラー</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="60"/>
        <location filename="../upgradeobj_codes.cpp" line="133"/>
        <source>配置信息解析错误</source>
        <translation>設定情報の解析エラー</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="61"/>
        <location filename="../upgradeobj_codes.cpp" line="131"/>
        <source>升级包类型错误</source>
        <translation>更新パッケージのタイプが不正</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="62"/>
        <source>MD5校验错误14</source>
        <translation>MD5検証エラー14</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="63"/>
        <location filename="../upgradeobj_codes.cpp" line="107"/>
        <source>T1类型升级包中文件数目不为1</source>
        <translation>T1タイプの更新パッケージのファイル数が1ではありません</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="64"/>
        <location filename="../upgradeobj_codes.cpp" line="124"/>
        <source>文件缺失</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="65"/>
        <location filename="../upgradeobj_codes.cpp" line="123"/>
        <source>路径（/tmp/upgrade/ota_file/）不存在</source>
        <translation>パス（/tmp/upgrade/ota_file/）が存在しません</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="66"/>
        <location filename="../upgradeobj_codes.cpp" line="77"/>
        <location filename="../upgradeobj_codes.cpp" line="118"/>
        <location filename="../upgradeobj_codes.cpp" line="122"/>
        <source>MD5记录文件缺失</source>
        <translation>MD5記録ファイルがありません</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="67"/>
        <source>MD5校验错误19</source>
        <translation>MD5検証エラー19</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="68"/>
        <location filename="../upgradeobj_codes.cpp" line="108"/>
        <location filename="../upgradeobj_codes.cpp" line="109"/>
        <location filename="../upgradeobj_codes.cpp" line="110"/>
        <location filename="../upgradeobj_codes.cpp" line="111"/>
        <source>ota_update执行失败</source>
        <translation>ota_updateの実行に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="69"/>
        <location filename="../upgradeobj_codes.cpp" line="114"/>
        <location filename="../upgradeobj_codes.cpp" line="115"/>
        <location filename="../upgradeobj_codes.cpp" line="116"/>
        <location filename="../upgradeobj_codes.cpp" line="117"/>
        <source>ota_update返回值错误</source>
        <translation>ota_updateの戻り値エラー</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="70"/>
        <source>ota_update执行image升级失败</source>
        <translation>ota_updateによるimage更新に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="71"/>
        <source>dtb升级失败</source>
        <translation>dtbの更新に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="72"/>
        <source>uboot升级进程启动失败</source>
        <translation>uboot更新プロセスの起動に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="73"/>
        <source>uboot升级失败</source>
        <translation>ubootの更新に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="74"/>
        <source>ext4升级失败</source>
        <translation>ext4の更新に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="75"/>
        <source>rpmsg拷贝失败</source>
        <translation>rpmsgのコピーに失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="76"/>
        <source>scanner-app拷贝失败</source>
        <translation>scanner-appのコピーに失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="78"/>
        <source>fileMd5s读取失败</source>
        <translation>fileMd5sの読み取りに失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="79"/>
        <location filename="../upgradeobj_codes.cpp" line="120"/>
        <source>MD5记录文件中记录文件缺失</source>
        <translation>MD5記録ファイルに記載されたファイルがありません</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="80"/>
        <source>MD5记录文件MD5校验失败</source>
        <translation>MD5記録ファイルのMD5検証に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="81"/>
        <source>mcu uboot升级进程启动失败</source>
        <translation>mcu uboot更新プロセスの起動に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="82"/>
        <source>mcu uboot升级失败</source>
        <translation>mcu ubootの更新に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="83"/>
        <source>升级包类型不是T1</source>
        <translation>更新パッケージのタイプがT1ではありません</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="84"/>
        <source>升级包和设备类型不符1</source>
        <translation>更新パッケージとデバイスタイプが一致しません1</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="85"/>
        <source>升级包和设备类型不符2</source>
        <translation>更新パッケージとデバイスタイプが一致しません2</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="86"/>
        <source>升级包和设备类型不符3</source>
        <translation>更新パッケージとデバイスタイプが一致しません3</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="95"/>
        <source>上位机版本太老，请使用最新版本上位机进行此操作</source>
        <translation>クライアントのバージョンが古すぎます。最新のクライアントで操作してください</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="96"/>
        <source>upgradeOnce升级程序启动失败</source>
        <translation>upgradeOnce更新プログラムの起動に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="97"/>
        <source>设置777权限失败</source>
        <translation>777権限の設定に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="98"/>
        <source>T3包中没有包含upgradeOnce程序</source>
        <translation>T3パッケージにupgradeOnceプログラムが含まれていません</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="99"/>
        <source>T3包中文件数量小于2</source>
        <translation>T3パッケージのファイル数が2未満です</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="100"/>
        <source>升级包不是此设备类型3</source>
        <translation>更新パッケージはこのデバイスタイプ用ではありません3</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="101"/>
        <source>升级包不是此设备类型2</source>
        <translation>更新パッケージはこのデバイスタイプ用ではありません2</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="102"/>
        <source>升级包不是此设备类型1</source>
        <translation>更新パッケージはこのデバイスタイプ用ではありません1</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="103"/>
        <source>找不到升级表</source>
        <translation>更新テーブルが見つかりません</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="104"/>
        <source>RPMSG拷贝失败</source>
        <translation>RPMSGのコピーに失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="105"/>
        <location filename="../upgradeobj_codes.cpp" line="112"/>
        <location filename="../upgradeobj_codes.cpp" line="113"/>
        <source>磁盘空间不足</source>
        <translation>ディスク容量が不足しています</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="106"/>
        <source>文件大小错误</source>
        <translation>ファイルサイズが不正です</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="119"/>
        <source>MD5记录文件MD5校验失败--</source>
        <translation>MD5記録ファイルのMD5検証に失敗--</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="121"/>
        <source>MD5记录文件打开失败</source>
        <translation>MD5記録ファイルを開けませんでした</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="125"/>
        <source>MD5校验错误</source>
        <translation>MD5検証エラー</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="126"/>
        <source>已有升级动作进行中</source>
        <translation>別の更新が実行中です</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="127"/>
        <source>拷贝文件失败</source>
        <translation>ファイルのコピーに失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="128"/>
        <source>删除文件失败</source>
        <translation>ファイルの削除に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="129"/>
        <source>关闭关联进程失败</source>
        <translation>関連プロセスの終了に失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="130"/>
        <source>备份文件失败</source>
        <translation>ファイルのバックアップに失敗</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="132"/>
        <source>升级包类型为空</source>
        <translation>更新パッケージのタイプが空です</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="134"/>
        <source>MD5校验错误--</source>
        <translation>MD5検証エラー--</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="135"/>
        <source>未找到升级文件/MD5码为空</source>
        <translation>更新ファイルが見つからないか、MD5が空です</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="143"/>
        <source>(ntohl非法输入响应码)</source>
        <translation>(ntohl不正入力応答コード)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="144"/>
        <source>(ntohl退出响应码)</source>
        <translation>(ntohl終了応答コード)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="145"/>
        <source>(请打开正确的升级文件.tar / .bz2)</source>
        <translation>(正しい更新ファイル.tar / .bz2を開いてください)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="146"/>
        <source>(未找到本机IP)</source>
        <translation>(このPCのIPアドレスが見つかりません)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="147"/>
        <source>(打开二进制文件失败)</source>
        <translation>(バイナリファイルを開けませんでした)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="148"/>
        <source>(打开升级文件失败)</source>
        <translation>(更新ファイルを開けませんでした)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="149"/>
        <source>(打开数据连接失败)</source>
        <translation>(データ接続を開けませんでした)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="150"/>
        <source>(发送CMD指令失败，,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(CMDコマンドの送信に失敗しました。デバイスとPCのIPおよびサブネットマスクを同じネットワークに設定してください)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="151"/>
        <source>(重启失败)</source>
        <translation>(再起動に失敗)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="152"/>
        <source>(接收服务器响应失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(応答の受信に失敗しました。デバイスとPCのIPおよびサブネットマスクを同じネットワークに設定してください)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="153"/>
        <source>(Socket连接失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(ソケット接続に失敗しました。デバイスとPCのIPおよびサブネットマスクを同じネットワークに設定してください)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="154"/>
        <source>(Socket创建失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(ソケットの作成に失敗しました。デバイスとPCのIPおよびサブネットマスクを同じネットワークに設定してください)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="155"/>
        <source>(Socket初始化失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(ソケットの初期化に失敗しました。デバイスとPCのIPおよびサブネットマスクを同じネットワークに設定してください)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="156"/>
        <source>(建立tcp连接失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(TCP接続の確立に失敗しました。デバイスとPCのIPおよびサブネットマスクを同じネットワークに設定してください)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="171"/>
        <source>upgradeOnce升级程序启动成功</source>
        <translation>upgradeOnce更新プログラムの起動に成功</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="182"/>
        <source>更新失败,失败码:%1,%2</source>
        <translation>更新失敗、エラーコード:%1,%2</translation>
    </message>
    <message>
        <location filename="../upgradeobj_link.cpp" line="48"/>
        <source>开始连接设备!</source>
        <translation>デバイスへの接続を開始!</translation>
    </message>
    <message>
        <location filename="../upgradeobj_link.cpp" line="129"/>
        <source>此升级包不属于此设备</source>
        <translation>この更新パッケージはこのデバイス用ではありません</translation>
    </message>
    <message>
        <location filename="../upgradeobj_link.cpp" line="146"/>
        <source>更新失败！当前设备网络断开，请重新操作！</source>
        <translation>更新失敗!デバイスのネットワークが切断されました。もう一度操作してください!</translation>
    </message>
</context>
</TS>
