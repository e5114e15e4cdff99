<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FormProjectSwitchSetting</name>
    <message>
        <source>外部通讯切换</source>
        <translation>External switching</translation>
    </message>
    <message>
        <source>切换方式</source>
        <translation>Switch mode</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>IO切换</source>
        <translation>IO switch</translation>
    </message>
    <message>
        <source>通讯切换</source>
        <translation>Communication switch</translation>
    </message>
    <message>
        <source>触发源</source>
        <translation>Trigger source</translation>
    </message>
    <message>
        <source>触发信号</source>
        <translation>Trigger signal</translation>
    </message>
    <message>
        <source>上升沿</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>下降沿</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>方案切换字符串</source>
        <translation>Switch string</translation>
    </message>
    <message>
        <source>使用16进制切换</source>
        <translation>Switch by hexadecimal string</translation>
    </message>
    <message>
        <source>通讯成功返回值</source>
        <translation>Reply on success</translation>
    </message>
    <message>
        <source>通讯失败返回值</source>
        <translation>Reply on failure</translation>
    </message>
    <message>
        <source>IO通道已被占用，IO方案切换暂时不可使用</source>
        <translation>All IO lines are in use; switching by IO is not available now</translation>
    </message>
    <message>
        <source>无效的输入，不支持中文字符、控制字符</source>
        <translation>Invalid input: Chinese and control characters are not supported</translation>
    </message>
    <message>
        <source>方案切换字符串不能为空！</source>
        <translation>The switch string must not be empty!</translation>
    </message>
</context>
<context>
    <name>ImportDetailDialog</name>
    <message>
        <source>导入详情</source>
        <translation>Import details</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1:
%2

</source>
        <translation>%1:
%2

</translation>
    </message>
    <message>
        <source>
导入总数:%1
成功数量:%2
失败数量:%3


导入失败的具体情况:
%4</source>
        <translation>
Tried: %1
Succeeded: %2
Failed: %3


Failures:
%4</translation>
    </message>
</context>
<context>
    <name>ImportProjectDialog</name>
    <message>
        <source>导入方案</source>
        <translation>Import projects</translation>
    </message>
    <message>
        <source>选择文件路径</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>选择方案序号</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>自动分配</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choose files</translation>
    </message>
    <message>
        <source>方案 (*.projs)</source>
        <translation>Project (*.projs)</translation>
    </message>
    <message>
        <source>请选择需要导入的方案！</source>
        <translation>Please choose the projects to import!</translation>
    </message>
    <message>
        <source>目前已启用%1个方案，目前导入方案数量过多(%2个)，将使得总数超过上限(%3个)！</source>
        <translation>%1 projects are in use; importing %2 more would exceed the limit of %3!</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>新建方案</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>选择方案序号</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>选择方案类型</source>
        <translation>Project type</translation>
    </message>
    <message>
        <source>输入方案名称</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>标准方案</source>
        <translation>Standard project</translation>
    </message>
    <message>
        <source>智能定位</source>
        <translation>Smart positioning</translation>
    </message>
    <message>
        <source>复制方案</source>
        <translation>Copy project</translation>
    </message>
    <message>
        <source>将方案复制到</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>确认方案名称</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>请输入方案名称</source>
        <translation>Please enter a project name</translation>
    </message>
    <message>
        <source>方案列表中已经存在一个同名方案！
即%1
请重新输入！</source>
        <translation>A project with this name already exists!
That is %1
Please enter another name!</translation>
    </message>
</context>
<context>
    <name>ProjectImportAndExport</name>
    <message>
        <source>导出失败, 文件写入出错</source>
        <translation>Export failed: a file could not be written</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Export succeeded</translation>
    </message>
    <message>
        <source>导出失败, 压缩文件出错，请检查写入权限或以管理员权限运行程序</source>
        <translation>Export failed: the archive could not be packed. Check the write permission or run the program as administrator</translation>
    </message>
    <message>
        <source>导出失败, 文件加密出错</source>
        <translation>Export failed: the archive could not be encrypted</translation>
    </message>
    <message>
        <source>导出失败, 文件拉取出错1</source>
        <translation>Export failed: file transfer error 1</translation>
    </message>
    <message>
        <source>导出失败, 文件拉取出错2</source>
        <translation>Export failed: file transfer error 2</translation>
    </message>
    <message>
        <source>导出失败, 文件拉取出错3</source>
        <translation>Export failed: file transfer error 3</translation>
    </message>
    <message>
        <source>导出失败, 方案参数为空</source>
        <translation>Export failed: the project is empty</translation>
    </message>
    <message>
        <source>导出失败, 文件拉取出错4</source>
        <translation>Export failed: file transfer error 4</translation>
    </message>
    <message>
        <source>导出失败, 文件拉取出错5</source>
        <translation>Export failed: file transfer error 5</translation>
    </message>
    <message>
        <source>方案版本(%1)过低，无法与当前软件版本兼容</source>
        <translation>The project version (%1) is too old for this software</translation>
    </message>
    <message>
        <source>机型不匹配，当前机型为%1，导入方案的机型为%2</source>
        <translation>Model mismatch: this sensor is %1, the project is for %2</translation>
    </message>
    <message>
        <source>机型分配率不匹配，当前机型分辨率为%1*%2，导入方案的机型分辨率为%3*%4</source>
        <translation>Resolution mismatch: this sensor has %1*%2, the project has %3*%4</translation>
    </message>
    <message>
        <source>暂时不支持导入AI方案</source>
        <translation>AI projects cannot be imported yet</translation>
    </message>
    <message>
        <source>方案名称需要重新命名，主动取消导入</source>
        <translation>The project must be renamed; import canceled</translation>
    </message>
    <message>
        <source>导入配置模板文件超时</source>
        <translation>Template file upload timed out</translation>
    </message>
    <message>
        <source>导入工具配置文件超时</source>
        <translation>Tool file upload timed out</translation>
    </message>
    <message>
        <source>导入配置手眼标定文件超时</source>
        <translation>Hand-eye calibration file upload timed out</translation>
    </message>
    <message>
        <source>导入配置标定文件超时</source>
        <translation>Calibration file upload timed out</translation>
    </message>
    <message>
        <source>导入失败，方案文件为空</source>
        <translation>Import failed: the archive holds no file</translation>
    </message>
    <message>
        <source>导入失败，非法文件或文件已损坏</source>
        <translation>Import failed: invalid or damaged file</translation>
    </message>
    <message>
        <source>解析方案配置文件失败</source>
        <translation>The project file could not be read</translation>
    </message>
    <message>
        <source>方案配置导入设备超时</source>
        <translation>Project import timed out</translation>
    </message>
    <message>
        <source>方案配置导入设备失败</source>
        <translation>The sensor did not take the project</translation>
    </message>
    <message>
        <source>导入成功, 但需要重新标定</source>
        <translation>Imported; calibrate again</translation>
    </message>
    <message>
        <source>导入成功</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>方案配置导入设备输出模块不兼容，需重新配置</source>
        <translation>The output settings of the imported project are not compatible and must be set again</translation>
    </message>
    <message>
        <source>%1：传感器未应答</source>
        <translation>%1: the sensor did not answer</translation>
    </message>
</context>
<context>
    <name>ProjectManagePage</name>
    <message>
        <source>方案 (*.projs)</source>
        <translation>Project (*.projs)</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>方案管理</source>
        <translation>Project management</translation>
    </message>
    <message>
        <source>新建方案</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>导入方案</source>
        <translation>Import projects</translation>
    </message>
    <message>
        <source>当前方案</source>
        <translation>Current project</translation>
    </message>
    <message>
        <source>方案列表</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>升序</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>降序</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>已配置 %1/%2</source>
        <translation>Configured %1/%2</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>批量操作</source>
        <translation>Select several</translation>
    </message>
    <message>
        <source>按序号显示</source>
        <translation>By number</translation>
    </message>
    <message>
        <source>按创建时间显示</source>
        <translation>By creation time</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>获取磁盘空间超时</source>
        <translation>Disk space query timed out</translation>
    </message>
    <message>
        <source>磁盘空间不足，无法添加方案。
请删除一些无用方案后，再尝试。
必要时，请导出方案后，再删除和清理一些方案。</source>
        <translation>Not enough disk space to add a project.
Delete some unused projects and try again.
If needed, export projects before deleting them.</translation>
    </message>
    <message>
        <source>最多支持添加%1个方案</source>
        <translation>At most %1 projects are supported</translation>
    </message>
    <message>
        <source>正在运行中，是否确认停止运行？</source>
        <translation>The project is running. Stop it?</translation>
    </message>
    <message>
        <source>新建方案请求超时</source>
        <translation>New project request timed out</translation>
    </message>
    <message>
        <source>当前方案ID参数错误</source>
        <translation>The current project ID is invalid</translation>
    </message>
    <message>
        <source>%1-copy</source>
        <translation>%1-copy</translation>
    </message>
    <message>
        <source>系统参数发生错误，请重启软件后重试，错误原因：%1</source>
        <translation>A system parameter is wrong. Restart the software and try again. Reason: %1</translation>
    </message>
    <message>
        <source>拷贝中</source>
        <translation>Copying</translation>
    </message>
    <message>
        <source>拷贝超时</source>
        <translation>Copy timed out</translation>
    </message>
    <message>
        <source>方案[%1]正在运行中，不可删除</source>
        <translation>Project [%1] is running and cannot be deleted</translation>
    </message>
    <message>
        <source>删除当前方案[%1]，将会自动分配另一个方案为当前方案，确定是否继续删除？</source>
        <translation>Deleting the current project [%1] makes another project current. Delete anyway?</translation>
    </message>
    <message>
        <source>方案[%1]参数错误</source>
        <translation>Project [%1] has invalid parameters</translation>
    </message>
    <message>
        <source>是否删除选中的%1个方案</source>
        <translation>Delete the %1 selected projects?</translation>
    </message>
    <message>
        <source>是否删除方案[%1]？</source>
        <translation>Delete project [%1]?</translation>
    </message>
    <message>
        <source>正在删除方案:%1</source>
        <translation>Deleting project: %1</translation>
    </message>
    <message>
        <source>%1个方案删除失败:
%2</source>
        <translation>Projects that could not be deleted: %1
%2</translation>
    </message>
    <message>
        <source>是否停止运行当前方案？</source>
        <translation>Stop running the current project?</translation>
    </message>
    <message>
        <source>停止任务请求超时</source>
        <translation>The stop request timed out</translation>
    </message>
    <message>
        <source>切换方案超时</source>
        <translation>Project switch timed out</translation>
    </message>
    <message>
        <source>重置输出超时</source>
        <translation>Output reset timed out</translation>
    </message>
    <message>
        <source>方案切换成功，是否立即运行？</source>
        <translation>Project switched. Run it now?</translation>
    </message>
    <message>
        <source>编辑完方案后，会将此方案切换为当前运行方案，是否要继续？</source>
        <translation>After editing, this project becomes the current project. Continue?</translation>
    </message>
    <message>
        <source>请求编辑当前方案超时</source>
        <translation>The edit request timed out</translation>
    </message>
    <message>
        <source>更新方案参数超时</source>
        <translation>Project update timed out</translation>
    </message>
    <message>
        <source>是否暂停运行任务并进行方案导出？</source>
        <translation>Stop the running project and export?</translation>
    </message>
    <message>
        <source>导出失败，数据错误</source>
        <translation>Export failed: data error</translation>
    </message>
    <message>
        <source>正在导出方案:%1</source>
        <translation>Exporting project: %1</translation>
    </message>
    <message>
        <source>导出超时</source>
        <translation>Export timed out</translation>
    </message>
    <message>
        <source>导出成功</source>
        <translation>Export succeeded</translation>
    </message>
    <message>
        <source>%1个方案导出失败:
%2</source>
        <translation>Projects that could not be exported: %1
%2</translation>
    </message>
    <message>
        <source>正在导入: %1
方案序号: P%2</source>
        <translation>Importing: %1
Project number: P%2</translation>
    </message>
    <message>
        <source>尝试导入方案数量:%1
所有方案均导入成功！</source>
        <translation>Projects tried: %1
All were imported!</translation>
    </message>
    <message>
        <source>尝试导入方案数量:%1
所有方案均导入失败！</source>
        <translation>Projects tried: %1
None could be imported!</translation>
    </message>
    <message>
        <source>尝试导入方案数量:%1
成功数量:%2
失败数量:%3</source>
        <translation>Projects tried: %1
Succeeded: %2
Failed: %3</translation>
    </message>
    <message>
        <source>方案列表中已经存在一个命名相同的方案！
即%1
是否修改导入方案的名称，然后导入该方案?</source>
        <translation>A project with the same name exists!
That is %1
Rename the imported project and import it?</translation>
    </message>
    <message>
        <source>导出方案</source>
        <translation>Export projects</translation>
    </message>
    <message>
        <source>复制方案</source>
        <translation>Copy project</translation>
    </message>
    <message>
        <source>删除方案</source>
        <translation>Delete projects</translation>
    </message>
    <message>
        <source>编辑方案</source>
        <translation>Edit project</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>修改导入方案的名称</source>
        <translation>Rename imported project</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>请输入方案名称</source>
        <translation>Please enter a project name</translation>
    </message>
    <message>
        <source>方案名称</source>
        <translation>Project name</translation>
    </message>
</context>
<context>
    <name>SchemeItems</name>
    <message>
        <source>切换当前方案</source>
        <translation>Make current</translation>
    </message>
    <message>
        <source>外部通讯切换</source>
        <translation>External switching</translation>
    </message>
    <message>
        <source>切换配置:未启用</source>
        <translation>Switching: off</translation>
    </message>
</context>
</TS>
