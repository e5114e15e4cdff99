<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FirmUpgrageBox</name>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>升级文件</source>
        <translation>Update file</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>升级固件期间，请勿断开相机或切断电源!</source>
        <translation>Do not disconnect the camera or switch off its power while the firmware is updated!</translation>
    </message>
    <message>
        <source>请选择固件升级文件</source>
        <translation>Please choose a firmware update file</translation>
    </message>
    <message>
        <source>固件升级文件 (*.gta)</source>
        <translation>Firmware update file (*.gta)</translation>
    </message>
    <message>
        <source>无法升级，文件大小大于450MB,请重新选择固件升级包!</source>
        <translation>Cannot update: the file is larger than 450 MB. Please choose another firmware update package!</translation>
    </message>
    <message>
        <source>文件不能为空</source>
        <translation>The file must not be empty</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>确认是否对：%1 进行固件升级</source>
        <translation>Update the firmware of %1?</translation>
    </message>
    <message>
        <source>临时文件夹获取失败！</source>
        <translation>Failed to create the temporary folder!</translation>
    </message>
    <message>
        <source>复制固件到临时文件夹获取失败！</source>
        <translation>Failed to copy the firmware into the temporary folder!</translation>
    </message>
    <message>
        <source>升级文件错误，请使用正确的升级文件!</source>
        <translation>Invalid update file, please use a correct update file!</translation>
    </message>
    <message>
        <source>文件类型（%1）与设备（%2）不匹配!</source>
        <translation>File type (%1) does not match the device (%2)!</translation>
    </message>
    <message>
        <source>预处理，请稍候!</source>
        <translation>Preparing, please wait!</translation>
    </message>
    <message>
        <source>连接失败!(ping err)</source>
        <translation>Connection failed!(ping err)</translation>
    </message>
    <message>
        <source>正在连接设备...</source>
        <translation>Connecting to the device...</translation>
    </message>
    <message>
        <source>文件%1不存在</source>
        <translation>File %1 does not exist</translation>
    </message>
    <message>
        <source>打开文件%1失败</source>
        <translation>Failed to open file %1</translation>
    </message>
    <message>
        <source>检测到设备磁盘余量不足，如果此时对相机进行升级可能导致设备异常！</source>
        <translation>The device is low on disk space; updating the camera now may leave the device in an abnormal state!</translation>
    </message>
    <message>
        <source>请连接设备后，进入方案管理，对已有方案进行导出备份，并在清理方案后，再尝试升级设备。</source>
        <translation>Please connect to the device, open project management, export the existing projects as a backup, remove projects, and then try the update again.</translation>
    </message>
    <message>
        <source>此升级包不属于此设备</source>
        <translation>This update package is not for this device</translation>
    </message>
    <message>
        <source>更新失败！当前设备网络断开，请重新操作！</source>
        <translation>Update failed! The device network connection was lost, please try again!</translation>
    </message>
    <message>
        <source>更新即将完成，请耐心等待!</source>
        <translation>The update is almost finished, please wait!</translation>
    </message>
    <message>
        <source>固件升级失败，升级超时!</source>
        <translation>Firmware update failed: the update timed out!</translation>
    </message>
    <message>
        <source>更新失败,失败码:</source>
        <translation>Update failed, error code:</translation>
    </message>
    <message>
        <source>更新成功,设备已经重启,请重启完成后重新连接!</source>
        <translation>Update succeeded. The device is restarting; please reconnect once it has restarted!</translation>
    </message>
    <message>
        <source>传感器：%1（%2），固件版本：%3</source>
        <translation>Sensor: %1 (%2), firmware: %3</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
</context>
<context>
    <name>FormBatchUpgrading</name>
    <message>
        <source>使用中</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>空闲</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>已占用</source>
        <translation>In use elsewhere</translation>
    </message>
    <message>
        <source>不可达</source>
        <translation>Unreachable</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>FormBatchUpgradingBase</name>
    <message>
        <source>批量固件升级</source>
        <translation>Batch firmware update</translation>
    </message>
    <message>
        <source>文件路径：</source>
        <translation>File path:</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>升级进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>升级状态</source>
        <translation>Update status</translation>
    </message>
    <message>
        <source>请选择固件升级文件</source>
        <translation>Please choose a firmware update file</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>请选择正确的升级固件!</source>
        <translation>Please choose a valid firmware update package!</translation>
    </message>
    <message>
        <source>无法升级，文件大小大于1G,请重新选择固件升级包!</source>
        <translation>Cannot update: the file is larger than 1 GB. Please choose another firmware update package!</translation>
    </message>
    <message>
        <source>请先选择需要升级的设备!</source>
        <translation>Please select the devices to update first!</translation>
    </message>
    <message>
        <source>请打开正确的文件！!</source>
        <translation>Please open a valid file!</translation>
    </message>
    <message>
        <source>临时文件夹获取失败！!</source>
        <translation>Failed to create the temporary folder!</translation>
    </message>
    <message>
        <source>复制固件到临时文件夹获取失败！!</source>
        <translation>Failed to copy the firmware into the temporary folder!</translation>
    </message>
    <message>
        <source>等待升级</source>
        <translation>Waiting to update</translation>
    </message>
    <message>
        <source>升级完成! 有设备升级失败,请检查!</source>
        <translation>Update finished! Some devices failed to update, please check!</translation>
    </message>
    <message>
        <source>升级完成!</source>
        <translation>Update finished!</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>UpgradeObj</name>
    <message>
        <source>预处理，请稍候!</source>
        <translation>Preparing, please wait!</translation>
    </message>
    <message>
        <source>连接失败!(ping err)</source>
        <translation>Connection failed!(ping err)</translation>
    </message>
    <message>
        <source>请停止操作不要断电!等待建立连接...</source>
        <translation>Do not operate or power off! Waiting for the connection...</translation>
    </message>
    <message>
        <source>请使用正确的升级文件!</source>
        <translation>Please use a valid update file!</translation>
    </message>
    <message>
        <source>T4文件类型（%1）与设备（%2）不匹配!</source>
        <translation>T4 file type (%1) does not match the device (%2)!</translation>
    </message>
    <message>
        <source>文件类型（%1）与设备（%2）不匹配!</source>
        <translation>File type (%1) does not match the device (%2)!</translation>
    </message>
    <message>
        <source>文件%1不存在</source>
        <translation>File %1 does not exist</translation>
    </message>
    <message>
        <source>打开文件%1失败</source>
        <translation>Failed to open file %1</translation>
    </message>
    <message>
        <source>检测到设备磁盘余量不足！
请连接设备后，对已有方案进行导出备份并清理方案后，再尝试升级设备。</source>
        <translation>The device does not have enough free storage!
Please connect to the device, export the existing projects as a backup and remove projects, then try the update again.</translation>
    </message>
    <message>
        <source>更新即将完成，请耐心等待!</source>
        <translation>The update is almost finished, please wait!</translation>
    </message>
    <message>
        <source>固件升级失败，升级超时!</source>
        <translation>Firmware update failed: the update timed out!</translation>
    </message>
    <message>
        <source>更新失败,失败码:</source>
        <translation>Update failed, error code:</translation>
    </message>
    <message>
        <source>更新成功,设备已经重启,请重启完成后重新连接!</source>
        <translation>Update succeeded. The device is restarting; please reconnect once it has restarted!</translation>
    </message>
    <message>
        <source>升级mcu uboot...</source>
        <translation>Updating mcu uboot...</translation>
    </message>
    <message>
        <source>升级子程序初始化完成</source>
        <translation>Update program initialized</translation>
    </message>
    <message>
        <source>升级文件准备完毕</source>
        <translation>Update files ready</translation>
    </message>
    <message>
        <source>清除原文件</source>
        <translation>Removing the original files</translation>
    </message>
    <message>
        <source>升级子程序开始升级</source>
        <translation>Update program started updating</translation>
    </message>
    <message>
        <source>解压文件</source>
        <translation>Unpacking files</translation>
    </message>
    <message>
        <source>解压完成删除原文件</source>
        <translation>Unpacked, removing the original files</translation>
    </message>
    <message>
        <source>升级image</source>
        <translation>Updating image</translation>
    </message>
    <message>
        <source>升级dtb</source>
        <translation>Updating dtb</translation>
    </message>
    <message>
        <source>升级uboot</source>
        <translation>Updating uboot</translation>
    </message>
    <message>
        <source>升级ext4</source>
        <translation>Updating ext4</translation>
    </message>
    <message>
        <source>升级mcu uboot</source>
        <translation>Updating mcu uboot</translation>
    </message>
    <message>
        <source>固件和设备匹配成功</source>
        <translation>Firmware matches the device</translation>
    </message>
    <message>
        <source>升级包解析错误</source>
        <translation>Update package parse error</translation>
    </message>
    <message>
        <source>配置信息解析错误</source>
        <translation>Configuration parse error</translation>
    </message>
    <message>
        <source>升级包类型错误</source>
        <translation>Wrong update package type</translation>
    </message>
    <message>
        <source>MD5校验错误14</source>
        <translation>MD5 check error 14</translation>
    </message>
    <message>
        <source>T1类型升级包中文件数目不为1</source>
        <translation>A T1 update package must hold exactly one file</translation>
    </message>
    <message>
        <source>文件缺失</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>路径（/tmp/upgrade/ota_file/）不存在</source>
        <translation>Path (/tmp/upgrade/ota_file/) does not exist</translation>
    </message>
    <message>
        <source>MD5记录文件缺失</source>
        <translation>MD5 record file missing</translation>
    </message>
    <message>
        <source>MD5校验错误19</source>
        <translation>MD5 check error 19</translation>
    </message>
    <message>
        <source>ota_update执行失败</source>
        <translation>ota_update failed</translation>
    </message>
    <message>
        <source>ota_update返回值错误</source>
        <translation>ota_update returned an error</translation>
    </message>
    <message>
        <source>ota_update执行image升级失败</source>
        <translation>ota_update failed to update image</translation>
    </message>
    <message>
        <source>dtb升级失败</source>
        <translation>dtb update failed</translation>
    </message>
    <message>
        <source>uboot升级进程启动失败</source>
        <translation>uboot update process failed to start</translation>
    </message>
    <message>
        <source>uboot升级失败</source>
        <translation>uboot update failed</translation>
    </message>
    <message>
        <source>ext4升级失败</source>
        <translation>ext4 update failed</translation>
    </message>
    <message>
        <source>rpmsg拷贝失败</source>
        <translation>rpmsg copy failed</translation>
    </message>
    <message>
        <source>scanner-app拷贝失败</source>
        <translation>scanner-app copy failed</translation>
    </message>
    <message>
        <source>fileMd5s读取失败</source>
        <translation>Failed to read fileMd5s</translation>
    </message>
    <message>
        <source>MD5记录文件中记录文件缺失</source>
        <translation>A file listed in the MD5 record file is missing</translation>
    </message>
    <message>
        <source>MD5记录文件MD5校验失败</source>
        <translation>MD5 check of the MD5 record file failed</translation>
    </message>
    <message>
        <source>mcu uboot升级进程启动失败</source>
        <translation>mcu uboot update process failed to start</translation>
    </message>
    <message>
        <source>mcu uboot升级失败</source>
        <translation>mcu uboot update failed</translation>
    </message>
    <message>
        <source>升级包类型不是T1</source>
        <translation>The update package is not of type T1</translation>
    </message>
    <message>
        <source>升级包和设备类型不符1</source>
        <translation>Update package does not match the device type 1</translation>
    </message>
    <message>
        <source>升级包和设备类型不符2</source>
        <translation>Update package does not match the device type 2</translation>
    </message>
    <message>
        <source>升级包和设备类型不符3</source>
        <translation>Update package does not match the device type 3</translation>
    </message>
    <message>
        <source>上位机版本太老，请使用最新版本上位机进行此操作</source>
        <translation>This client is too old; please use the latest client for this operation</translation>
    </message>
    <message>
        <source>upgradeOnce升级程序启动失败</source>
        <translation>upgradeOnce failed to start</translation>
    </message>
    <message>
        <source>设置777权限失败</source>
        <translation>Failed to set permissions 777</translation>
    </message>
    <message>
        <source>T3包中没有包含upgradeOnce程序</source>
        <translation>The T3 package holds no upgradeOnce program</translation>
    </message>
    <message>
        <source>T3包中文件数量小于2</source>
        <translation>The T3 package holds fewer than 2 files</translation>
    </message>
    <message>
        <source>升级包不是此设备类型3</source>
        <translation>The update package is not for this device type 3</translation>
    </message>
    <message>
        <source>升级包不是此设备类型2</source>
        <translation>The update package is not for this device type 2</translation>
    </message>
    <message>
        <source>升级包不是此设备类型1</source>
        <translation>The update package is not for this device type 1</translation>
    </message>
    <message>
        <source>找不到升级表</source>
        <translation>Update table not found</translation>
    </message>
    <message>
        <source>RPMSG拷贝失败</source>
        <translation>RPMSG copy failed</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>文件大小错误</source>
        <translation>Wrong file size</translation>
    </message>
    <message>
        <source>MD5记录文件MD5校验失败--</source>
        <translation>MD5 check of the MD5 record file failed--</translation>
    </message>
    <message>
        <source>MD5记录文件打开失败</source>
        <translation>Failed to open the MD5 record file</translation>
    </message>
    <message>
        <source>MD5校验错误</source>
        <translation>MD5 check error</translation>
    </message>
    <message>
        <source>已有升级动作进行中</source>
        <translation>An update is already running</translation>
    </message>
    <message>
        <source>拷贝文件失败</source>
        <translation>Failed to copy files</translation>
    </message>
    <message>
        <source>删除文件失败</source>
        <translation>Failed to delete files</translation>
    </message>
    <message>
        <source>关闭关联进程失败</source>
        <translation>Failed to close related processes</translation>
    </message>
    <message>
        <source>备份文件失败</source>
        <translation>Failed to back up files</translation>
    </message>
    <message>
        <source>升级包类型为空</source>
        <translation>The update package type is empty</translation>
    </message>
    <message>
        <source>MD5校验错误--</source>
        <translation>MD5 check error--</translation>
    </message>
    <message>
        <source>未找到升级文件/MD5码为空</source>
        <translation>Update file not found / MD5 empty</translation>
    </message>
    <message>
        <source>(ntohl非法输入响应码)</source>
        <translation>(ntohl illegal input response code)</translation>
    </message>
    <message>
        <source>(ntohl退出响应码)</source>
        <translation>(ntohl exit response code)</translation>
    </message>
    <message>
        <source>(请打开正确的升级文件.tar / .bz2)</source>
        <translation>(please open a valid update file .tar / .bz2)</translation>
    </message>
    <message>
        <source>(未找到本机IP)</source>
        <translation>(no local IP address found)</translation>
    </message>
    <message>
        <source>(打开二进制文件失败)</source>
        <translation>(failed to open the binary file)</translation>
    </message>
    <message>
        <source>(打开升级文件失败)</source>
        <translation>(failed to open the update file)</translation>
    </message>
    <message>
        <source>(打开数据连接失败)</source>
        <translation>(failed to open the data connection)</translation>
    </message>
    <message>
        <source>(发送CMD指令失败，,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(failed to send the command; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <source>(重启失败)</source>
        <translation>(restart failed)</translation>
    </message>
    <message>
        <source>(接收服务器响应失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(no response received; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <source>(Socket连接失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(socket connection failed; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <source>(Socket创建失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(socket creation failed; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <source>(Socket初始化失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(socket initialization failed; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <source>(建立tcp连接失败,请将设备和电脑ip及子网掩码设置为同一网段)</source>
        <translation>(TCP connection failed; please put the device and the PC in the same subnet)</translation>
    </message>
    <message>
        <source>upgradeOnce升级程序启动成功</source>
        <translation>upgradeOnce started</translation>
    </message>
    <message>
        <source>更新失败,失败码:%1,%2</source>
        <translation>Update failed, error code: %1, %2</translation>
    </message>
    <message>
        <source>开始连接设备!</source>
        <translation>Connecting to the device!</translation>
    </message>
    <message>
        <source>此升级包不属于此设备</source>
        <translation>This update package is not for this device</translation>
    </message>
    <message>
        <source>更新失败！当前设备网络断开，请重新操作！</source>
        <translation>Update failed! The device network connection was lost, please try again!</translation>
    </message>
</context>
<context>
    <name>UpgradeStatusText</name>
    <message>
        <source>检查升级文件...</source>
        <translation>Checking the update file...</translation>
    </message>
    <message>
        <source>解析升级文件...</source>
        <translation>Parsing the update file...</translation>
    </message>
    <message>
        <source>开始升级...</source>
        <translation>Starting the update...</translation>
    </message>
    <message>
        <source>备份文件...</source>
        <translation>Backing up files...</translation>
    </message>
    <message>
        <source>关闭关联进程...</source>
        <translation>Closing related processes...</translation>
    </message>
    <message>
        <source>开始拷贝...</source>
        <translation>Starting to copy...</translation>
    </message>
    <message>
        <source>删除备份文件...</source>
        <translation>Deleting backup files...</translation>
    </message>
    <message>
        <source>解压文件...</source>
        <translation>Unpacking files...</translation>
    </message>
    <message>
        <source>检查解压结果...</source>
        <translation>Checking the unpacked files...</translation>
    </message>
    <message>
        <source>升级image...</source>
        <translation>Updating image...</translation>
    </message>
    <message>
        <source>升级dtb...</source>
        <translation>Updating dtb...</translation>
    </message>
    <message>
        <source>升级uboot...</source>
        <translation>Updating uboot...</translation>
    </message>
    <message>
        <source>升级ext4...</source>
        <translation>Updating ext4...</translation>
    </message>
    <message>
        <source>传输文件...</source>
        <translation>Transferring files...</translation>
    </message>
    <message>
        <source>解压+校验完成...</source>
        <translation>Unpacking and verification done...</translation>
    </message>
    <message>
        <source>已建立连接，继续升级中...</source>
        <translation>Connected, continuing the update...</translation>
    </message>
    <message>
        <source>开始执行升级规则表内容</source>
        <translation>Running the update rule table</translation>
    </message>
    <message>
        <source>执行升级规则表完成</source>
        <translation>Update rule table done</translation>
    </message>
    <message>
        <source>开始执行新的读表升级操作</source>
        <translation>Starting the new table-driven update</translation>
    </message>
    <message>
        <source>ota_update返回值错误</source>
        <translation>ota_update returned an error</translation>
    </message>
    <message>
        <source>ota_update执行失败</source>
        <translation>ota_update failed</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>MD5校验错误</source>
        <translation>MD5 check error</translation>
    </message>
    <message>
        <source>升级包类型错误</source>
        <translation>Wrong update package type</translation>
    </message>
    <message>
        <source>MD5记录文件缺失</source>
        <translation>MD5 record file missing</translation>
    </message>
    <message>
        <source>未找到升级文件/MD5码为空</source>
        <translation>Update file not found / MD5 empty</translation>
    </message>
    <message>
        <source>配置信息解析错误</source>
        <translation>Configuration parse error</translation>
    </message>
    <message>
        <source>备份文件失败</source>
        <translation>Failed to back up files</translation>
    </message>
    <message>
        <source>关闭关联进程失败</source>
        <translation>Failed to close related processes</translation>
    </message>
    <message>
        <source>删除文件失败</source>
        <translation>Failed to delete files</translation>
    </message>
    <message>
        <source>拷贝文件失败</source>
        <translation>Failed to copy files</translation>
    </message>
    <message>
        <source>已有升级动作进行中</source>
        <translation>An update is already running</translation>
    </message>
    <message>
        <source>文件缺失</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>路径（/tmp/upgrade/ota_file/）不存在</source>
        <translation>Path (/tmp/upgrade/ota_file/) does not exist</translation>
    </message>
    <message>
        <source>MD5记录文件打开失败</source>
        <translation>Failed to open the MD5 record file</translation>
    </message>
    <message>
        <source>MD5记录文件中记录文件缺失</source>
        <translation>A file listed in the MD5 record file is missing</translation>
    </message>
    <message>
        <source>MD5记录文件MD5校验失败</source>
        <translation>MD5 check of the MD5 record file failed</translation>
    </message>
    <message>
        <source>T1类型升级包中文件数目不为1</source>
        <translation>A T1 update package must hold exactly one file</translation>
    </message>
    <message>
        <source>文件大小错误</source>
        <translation>Wrong file size</translation>
    </message>
    <message>
        <source>RPMSG拷贝失败</source>
        <translation>RPMSG copy failed</translation>
    </message>
    <message>
        <source>找不到升级表</source>
        <translation>Update table not found</translation>
    </message>
    <message>
        <source>连接失败，请重试!</source>
        <translation>Connection failed, please try again!</translation>
    </message>
    <message>
        <source>更新失败,失败码:%1,%2</source>
        <translation>Update failed, error code: %1, %2</translation>
    </message>
</context>
</TS>
