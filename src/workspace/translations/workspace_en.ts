<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Equipment</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>暂停运行请求超时</source>
        <translation>The stop request timed out</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>采集图片超时</source>
        <translation>Capturing the image timed out</translation>
    </message>
    <message>
        <source>停止任务请求超时</source>
        <translation>The stop request timed out</translation>
    </message>
    <message>
        <source>是否退出编辑</source>
        <translation>Exit edit?</translation>
    </message>
    <message>
        <source>退出编辑请求超时</source>
        <translation>The exit edit request timed out</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>方案 (*.projs)</source>
        <translation>Project (*.projs)</translation>
    </message>
    <message>
        <source>导出中</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>另存为请求超时</source>
        <translation>The save-as request timed out</translation>
    </message>
    <message>
        <source>连续存图当前进行中，存图设置不可更改</source>
        <translation>Continuous image saving is in progress; the saving settings cannot be changed</translation>
    </message>
    <message>
        <source>正在编辑方案，当前操作不可执行</source>
        <translation>A project is being edited; this operation is not available</translation>
    </message>
    <message>
        <source>没有设置模板图，无法进一步操作，请先完成模板注册</source>
        <translation>No template image is set. Register a template first.</translation>
    </message>
    <message>
        <source>请求初始化参数超时，是否重试？</source>
        <translation>Requesting the initial parameters timed out. Retry?</translation>
    </message>
    <message>
        <source>检测到以下配置已被损坏，请重新配置:%1</source>
        <translation>The following settings are damaged, please configure them again: %1</translation>
    </message>
    <message>
        <source>预览已开启，系统会根据网络带宽为你配置对应的预览帧率</source>
        <translation>Preview is on; the frame rate is chosen to suit the network bandwidth</translation>
    </message>
    <message>
        <source>预览已关闭</source>
        <translation>Preview is off</translation>
    </message>
    <message>
        <source>未知异常</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>与传感器的连接已恢复，未保存的编辑仍在</source>
        <translation>The connection to the sensor is back; your unsaved edits are still here</translation>
    </message>
    <message>
        <source>重新进入编辑模式超时，请保存或另存为您的方案</source>
        <translation>Returning to edit mode timed out; save your project or save it as a new one</translation>
    </message>
    <message>
        <source>方案“%1”中以下记录超出可读取的上限，未被读取，此方案的修改不能保存：
%2</source>
        <translation>These records of project "%1" are longer than can be read and were not read; changes to this project cannot be saved:
%2</translation>
    </message>
    <message>
        <source>传感器的方案列表超出可读取的上限，未被读取，方案管理中不显示传感器上的方案：
%1</source>
        <translation>The sensor&apos;s project list is longer than can be read and was not read; project management does not show the sensor&apos;s projects:
%1</translation>
    </message>
    <message>
        <source>传感器拒绝重新进入编辑模式：%1</source>
        <translation>The sensor refused to return to edit mode: %1</translation>
    </message>
    <message>
        <source>传感器发来的结果图片大小不符（%1 字节，按分辨率应为 %2 字节），这些结果不显示</source>
        <translation>A result picture from the sensor has the wrong size (%1 bytes; its resolution takes %2 bytes): such results are not shown</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>退出编辑</source>
        <translation>Exit edit</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>IO设置</source>
        <translation>IO settings</translation>
    </message>
    <message>
        <source>视图设置</source>
        <translation>View settings</translation>
    </message>
    <message>
        <source>运行监控</source>
        <translation>Run monitor</translation>
    </message>
    <message>
        <source>请先完成工具配置后再保存您的方案！</source>
        <translation>Finish configuring the tool before saving your project!</translation>
    </message>
    <message>
        <source>请先完成当前输出配置后再保存您的方案！</source>
        <translation>Finish the current output configuration before saving your project!</translation>
    </message>
    <message>
        <source>未设置搜索区域，当前操作不可执行</source>
        <translation>No search region is set; this operation is not available</translation>
    </message>
    <message>
        <source>未完成训练设置,训练特征值为空</source>
        <translation>Training is not complete; the trained features are empty</translation>
    </message>
    <message>
        <source>已有同名方案</source>
        <translation>A project with this name already exists</translation>
    </message>
    <message>
        <source>没有设置模板图，无法保存方案，请先完成模板注册</source>
        <translation>No template image is set, so the project cannot be saved. Register a template first.</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>方案名称</source>
        <translation>Project name</translation>
    </message>
</context>
<context>
    <name>SensorReply</name>
    <message>
        <source>设备返回错误码:%1</source>
        <translation>The device returned error code %1</translation>
    </message>
    <message>
        <source>与传感器的连接已断开，请求可能未送达传感器，请在连接恢复后重试</source>
        <translation>The connection to the sensor was lost; the request may not have reached the sensor. Try again once the connection is back</translation>
    </message>
</context>
</TS>
