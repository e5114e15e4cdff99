<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FormBatchUpgrading</name>
    <message>
        <location filename="../formbatchupgrading.cpp" line="24"/>
        <source>使用中</source>
        <translation>In use</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="25"/>
        <source>异常</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="26"/>
        <source>空闲</source>
        <translation>Idle</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="27"/>
        <source>已占用</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="28"/>
        <source>不可达</source>
        <translation>Unreachable</translation>
    </message>
    <message>
        <location filename="../formbatchupgrading.cpp" line="29"/>
        <source>离线</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>FormBatchUpgradingBase</name>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="5"/>
        <location filename="../formbatchupgradingbase.ui" line="13"/>
        <source>批量固件升级</source>
        <translation>Batch firmware upgrade</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="26"/>
        <source>文件路径：</source>
        <translation>File path:</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="28"/>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="29"/>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>固件版本</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>升级进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.ui" line="37"/>
        <source>升级状态</source>
        <translation>Upgrade status</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="175"/>
        <source>请选择固件升级文件</source>
        <translation>Please choose a firmware upgrade file</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="176"/>
        <source>All files(*.*)</source>
        <translation>All files(*.*)</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="186"/>
        <source>请选择正确的升级固件!</source>
        <translation>Please choose a valid firmware upgrade package!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="190"/>
        <source>无法升级，文件大小大于1G,请重新选择固件升级包!</source>
        <translation>Cannot upgrade: the file is larger than 1G. Please choose another firmware upgrade package!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="209"/>
        <source>请先选择需要升级的设备!</source>
        <translation>Please select the devices to upgrade first!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="213"/>
        <source>请打开正确的文件！!</source>
        <translation>Please open a valid file!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="227"/>
        <source>临时文件夹获取失败！!</source>
        <translation>Failed to create the temporary folder!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="231"/>
        <source>复制固件到临时文件夹获取失败！!</source>
        <translation>Failed to copy the firmware into the temporary folder!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="240"/>
        <source>等待升级</source>
        <translation>Waiting to upgrade</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="257"/>
        <source>升级完成! 有设备升级失败,请检查!</source>
        <translation>Upgrade finished! Some devices failed to upgrade, please check!</translation>
    </message>
    <message>
        <location filename="../formbatchupgradingbase.cpp" line="259"/>
        <source>升级完成!</source>
        <translation>Upgrade finished!</translation>
    </message>
</context>
<context>
    <name>UpgradeObj</name>
    <message>
        <location filename="../upgradeobj.cpp" line="99"/>
        <source>预处理，请稍候!</source>
        <translation>Preparing, please wait!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="108"/>
        <source>连接失败!(ping err)</source>
        <translation>Connection failed!(ping err)</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="116"/>
        <source>请停止操作不要断电!等待建立连接...</source>
        <translation>Do not operate or power off! Waiting for the connection...</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="127"/>
        <source>请使用正确的升级文件!</source>
        <translation>Please use a valid upgrade file!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="135"/>
        <source>T4文件类型（%1）与设备（%2）不匹配!</source>
        <translation>T4 file type (%1) does not match the device (%2)!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="136"/>
        <source>文件类型（%1）与设备（%2）不匹配!</source>
        <translation>File type (%1) does not match the device (%2)!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="188"/>
        <source>文件%1不存在</source>
        <translation>File %1 does not exist</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="260"/>
        <source>打开文件%1失败</source>
        <translation>Failed to open file %1</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="273"/>
        <source>检测到设备磁盘余量不足！
请连接设备后，对已有方案进行导出备份并清理方案后，再尝试升级设备。</source>
        <translation>The device does not have enough free storage!
Please connect to the device, export the existing projects as a backup and remove projects, then try the upgrade again.</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="287"/>
        <source>更新即将完成，请耐心等待!</source>
        <translation>The update is almost finished, please wait!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="294"/>
        <source>固件升级失败，升级超时!</source>
        <translation>Firmware upgrade failed: the upgrade timed out!</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="315"/>
        <location filename="../upgradeobj.cpp" line="336"/>
        <source>更新失败,失败码:</source>
        <translation>Update failed, error code:</translation>
    </message>
    <message>
        <location filename="../upgradeobj.cpp" line="325"/>
        <source>更新成功,设备已经重启,请重启完成后重新连接!</source>
        <translation>Update succeeded. The device is restarting; please reconnect once it has restarted!</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="13"/>
        <source>检查升级文件...</source>
        <translation>Checking the upgrade file...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="14"/>
        <source>解析升级文件...</source>
        <translation>Parsing the upgrade file...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="15"/>
        <source>开始升级...</source>
        <translation>Starting the upgrade...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="16"/>
        <source>备份文件...</source>
        <translation>Backing up files...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="17"/>
        <source>关闭关联进程...</source>
        <translation>Closing related processes...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="18"/>
        <source>开始拷贝...</source>
        <translation>Starting to copy...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="19"/>
        <source>删除备份文件...</source>
        <translation>Deleting backup files...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="20"/>
        <source>解压文件...</source>
        <translation>Unpacking files...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="21"/>
        <source>检查解压结果...</source>
        <translation>Checking the unpacked files...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="22"/>
        <source>升级image...</source>
        <translation>Upgrading image...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="23"/>
        <source>升级dtb...</source>
        <translation>Upgrading dtb...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="24"/>
        <source>升级uboot...</source>
        <translation>Upgrading uboot...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="25"/>
        <source>升级ext4...</source>
        <translation>Upgrading ext4...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="26"/>
        <source>传输文件...</source>
        <translation>Transferring files...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="27"/>
        <source>解压+校验完成...</source>
        <translation>Unpacking and verification done...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="28"/>
        <source>已建立连接，继续升级中...</source>
        <translation>Connected, continuing the upgrade...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="29"/>
        <source>开始执行升级规则表内容</source>
        <translation>Running the upgrade rule table</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="30"/>
        <source>执行升级规则表完成</source>
        <translation>Upgrade rule table done</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="31"/>
        <source>开始执行新的读表升级操作</source>
        <translation>Starting the new table-driven upgrade</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="32"/>
        <source>升级mcu uboot...</source>
        <translation>Upgrading mcu uboot...</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="40"/>
        <source>升级子程序初始化完成</source>
        <translation>Upgrade program initialised</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="41"/>
        <source>升级文件准备完毕</source>
        <translation>Upgrade files ready</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="42"/>
        <source>清除原文件</source>
        <translation>Removing the original files</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="43"/>
        <source>升级子程序开始升级</source>
        <translation>Upgrade program started upgrading</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="44"/>
        <source>解压文件</source>
        <translation>Unpacking files</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="45"/>
        <source>解压完成删除原文件</source>
        <translation>Unpacked, removing the original files</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="46"/>
        <source>升级image</source>
        <translation>Upgrading image</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="47"/>
        <source>升级dtb</source>
        <translation>Upgrading dtb</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="48"/>
        <source>升级uboot</source>
        <translation>Upgrading uboot</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="49"/>
        <source>升级ext4</source>
        <translation>Upgrading ext4</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="50"/>
        <source>升级mcu uboot</source>
        <translation>Upgrading mcu uboot</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="51"/>
        <source>固件和设备匹配成功</source>
        <translation>Firmware matches the device</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="59"/>
        <source>升级包解析错误</source>
        <translation>Upgrade package parse error</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="60"/>
        <location filename="../upgradeobj_codes.cpp" line="133"/>
        <source>配置信息解析错误</source>
        <translation>Configuration parse error</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="61"/>
        <location filename="../upgradeobj_codes.cpp" line="131"/>
        <source>升级包类型错误</source>
        <translation>Wrong upgrade package type</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="62"/>
        <source>MD5校验错误14</source>
        <translation>MD5 check error 14</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="63"/>
        <location filename="../upgradeobj_codes.cpp" line="107"/>
        <source>T1类型升级包中文件数目不为1</source>
        <translation>A T1 upgrade package must hold exactly one file</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="64"/>
        <location filename="../upgradeobj_codes.cpp" line="124"/>
        <source>文件缺失</source>
        <translation>File missing</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="65"/>
        <location filename="../upgradeobj_codes.cpp" line="123"/>
        <source>路径（/tmp/upgrade/ota_file/）不存在</source>
        <translation>Path (/tmp/upgrade/ota_file/) does not exist</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="66"/>
        <location filename="../upgradeobj_codes.cpp" line="77"/>
        <location filename="../upgradeobj_codes.cpp" line="118"/>
        <location filename="../upgradeobj_codes.cpp" line="122"/>
        <source>MD5记录文件缺失</source>
        <translation>MD5 record file missing</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="67"/>
        <source>MD5校验错误19</source>
        <translation>MD5 check error 19</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="68"/>
        <location filename="../upgradeobj_codes.cpp" line="108"/>
        <location filename="../upgradeobj_codes.cpp" line="109"/>
        <location filename="../upgradeobj_codes.cpp" line="110"/>
        <location filename="../upgradeobj_codes.cpp" line="111"/>
        <source>ota_update执行失败</source>
        <translation>ota_update failed</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="69"/>
        <location filename="../upgradeobj_codes.cpp" line="114"/>
        <location filename="../upgradeobj_codes.cpp" line="115"/>
        <location filename="../upgradeobj_codes.cpp" line="116"/>
        <location filename="../upgradeobj_codes.cpp" line="117"/>
        <source>ota_update返回值错误</source>
        <translation>ota_update returned an error</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="70"/>
        <source>ota_update执行image升级失败</source>
        <translation>ota_update failed to upgrade image</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="71"/>
        <source>dtb升级失败</source>
        <translation>dtb upgrade failed</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="72"/>
        <source>uboot升级进程启动失败</source>
        <translation>uboot upgrade process failed to start</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="73"/>
        <source>uboot升级失败</source>
        <translation>uboot upgrade failed</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="74"/>
        <source>ext4升级失败</source>
        <translation>ext4 upgrade failed</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="75"/>
        <source>rpmsg拷贝失败</source>
        <translation>rpmsg copy failed</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="76"/>
        <source>scanner-app拷贝失败</source>
        <translation>scanner-app copy failed</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="78"/>
        <source>fileMd5s读取失败</source>
        <translation>Failed to read fileMd5s</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="79"/>
        <location filename="../upgradeobj_codes.cpp" line="120"/>
        <source>MD5记录文件中记录文件缺失</source>
        <translation>A file listed in the MD5 record file is missing</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="80"/>
        <source>MD5记录文件MD5校验失败</source>
        <translation>MD5 check of the MD5 record file failed</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="81"/>
        <source>mcu uboot升级进程启动失败</source>
        <translation>mcu uboot upgrade process failed to start</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="82"/>
        <source>mcu uboot升级失败</source>
        <translation>mcu uboot upgrade failed</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="83"/>
        <source>升级包类型不是T1</source>
        <translation>The upgrade package is not of type T1</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="84"/>
        <source>升级包和设备类型不符1</source>
        <translation>Upgrade package does not match the device type 1</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="85"/>
        <source>升级包和设备类型不符2</source>
        <translation>Upgrade package does not match the device type 2</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="86"/>
        <source>升级包和设备类型不符3</source>
        <translation>Upgrade package does not match the device type 3</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="95"/>
        <source>上位机版本太老，请使用最新版本上位机进行此操作</source>
        <translation>This client is too old; please use the latest client for this operation</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="96"/>
        <source>upgradeOnce升级程序启动失败</source>
        <translation>upgradeOnce failed to start</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="97"/>
        <source>设置777权限失败</source>
        <translation>Failed to set permissions 777</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="98"/>
        <source>T3包中没有包含upgradeOnce程序</source>
        <translation>The T3 package holds no upgradeOnce program</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="99"/>
        <source>T3包中文件数量小于2</source>
        <translation>The T3 package holds fewer than 2 files</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="100"/>
        <source>升级包不是此设备类型3</source>
        <translation>The upgrade package is not for this device type 3</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="101"/>
        <source>升级包不是此设备类型2</source>
        <translation>The upgrade package is not for this device type 2</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="102"/>
        <source>升级包不是此设备类型1</source>
        <translation>The upgrade package is not for this device type 1</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="103"/>
        <source>找不到升级表</source>
        <translation>Upgrade table not found</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="104"/>
        <source>RPMSG拷贝失败</source>
        <translation>RPMSG copy failed</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="105"/>
        <location filename="../upgradeobj_codes.cpp" line="112"/>
        <location filename="../upgradeobj_codes.cpp" line="113"/>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="106"/>
        <source>文件大小错误</source>
        <translation>Wrong file size</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="119"/>
        <source>MD5记录文件MD5校验失败--</source>
        <translation>MD5 check of the MD5 record file failed--</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="121"/>
        <source>MD5记录文件打开失败</source>
        <translation>Failed to open the MD5 record file</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="125"/>
        <source>MD5校验错误</source>
        <translation>MD5 check error</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="126"/>
        <source>已有升级动作进行中</source>
        <translation>An upgrade is already running</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="127"/>
        <source>拷贝文件失败</source>
        <translation>Failed to copy files</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="128"/>
        <source>删除文件失败</source>
        <translation>Failed to delete files</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="129"/>
        <source>关闭关联进程失败</source>
        <translation>Failed to close related processes</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="130"/>
        <source>备份文件失败</source>
        <translation>Failed to back up files</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="132"/>
        <source>升级包类型为空</source>
        <translation>The upgrade package type is empty</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="134"/>
        <source>MD5校验错误--</source>
        <translation>MD5 check error--</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="135"/>
        <source>未找到升级文件/MD5码为空</source>
        <translation>Upgrade file not found / MD5 empty</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="143"/>
        <source>(ntohl非法输入响应码)</source>
        <translation>(ntohl illegal input response code)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="144"/>
        <source>(ntohl退出响应码)</source>
        <translation>(ntohl exit response code)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="145"/>
        <source>(请打开正确的升级文件.tar / .bz2)</source>
        <translation>(please open a valid upgrade file .tar / .bz2)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="146"/>
        <source>(未找到本机IP)</source>
        <translation>(no local IP address found)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="147"/>
        <source>(打开二进制文件失败)</source>
        <translation>(failed to open the binary file)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="148"/>
        <source>(打开升级文件失败)</source>
        <translation>(failed to open the upgrade file)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="149"/>
        <source>(打开数据连接失败)</source>
        <translation>(failed to open the data connection)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="150"/>
        <source>(发送CMD指令失败，,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(failed to send the command; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="151"/>
        <source>(重启失败)</source>
        <translation>(restart failed)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="152"/>
        <source>(接收服务器响应失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(no response received; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="153"/>
        <source>(Socket连接失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(socket connection failed; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="154"/>
        <source>(Socket创建失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(socket creation failed; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="155"/>
        <source>(Socket初始化失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(socket initialisation failed; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="156"/>
        <source>(建立tcp连接失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(TCP connection failed; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="171"/>
        <source>upgradeOnce升级程序启动成功</source>
        <translation>upgradeOnce started</translation>
    </message>
    <message>
        <location filename="../upgradeobj_codes.cpp" line="182"/>
        <source>更新失败,失败码:%1,%2</source>
        <translation>Update failed, error code:%1,%2</translation>
    </message>
    <message>
        <location filename="../upgradeobj_link.cpp" line="48"/>
        <source>开始连接设备!</source>
        <translation>Connecting to the device!</translation>
    </message>
    <message>
        <location filename="../upgradeobj_link.cpp" line="129"/>
        <source>此升级包不属于此设备</source>
        <translation>This upgrade package is not for this device</translation>
    </message>
    <message>
        <location filename="../upgradeobj_link.cpp" line="146"/>
        <source>更新失败！当前设备网络断开，请重新操作！</source>
        <translation>Update failed! The device network connection was lost, please try again!</translation>
    </message>
</context>
</TS>
