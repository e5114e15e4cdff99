<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SettingManagePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>第1步：设置图像采集参数及相机触发方式。</source>
        <translation>Step 1: Set the image capture parameters and the camera trigger.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>相机调试</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>模板添加</source>
        <translation>Add template</translation>
    </message>
    <message>
        <source>工具设定</source>
        <translation>Tool settings</translation>
    </message>
    <message>
        <source>输出配置</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>当前方案ID参数错误</source>
        <translation>The current project ID is invalid</translation>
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
        <source>第2步：添加基准图像并设置工具。</source>
        <translation>Step 2: Add the reference image and set up the tools.</translation>
    </message>
    <message>
        <source>第2步：添加基准图像。</source>
        <translation>Step 2: Add the reference image.</translation>
    </message>
    <message>
        <source>第3步：工具列表，可编辑或删除工具。</source>
        <translation>Step 3: Tool list: edit or delete tools.</translation>
    </message>
    <message>
        <source>第3步：选择模板并添加工具，进行任务设定。</source>
        <translation>Step 3: Choose a template, add tools and set up the task.</translation>
    </message>
    <message>
        <source>第4步：配置方案内模板和工具的输出相关参数。</source>
        <translation>Step 4: Set up the output of the project&apos;s templates and tools.</translation>
    </message>
    <message>
        <source>模板配置</source>
        <translation>Template setup</translation>
    </message>
    <message>
        <source>工具添加</source>
        <translation>Add tools</translation>
    </message>
    <message>
        <source>新建方案保存配置超时</source>
        <translation>Saving the new project timed out</translation>
    </message>
    <message>
        <source>更新方案保存配置超时</source>
        <translation>Saving the project timed out</translation>
    </message>
    <message>
        <source>系统参数发生错误，请重启软件后重试，错误原因：%1</source>
        <translation>A system parameter is wrong. Restart the software and try again. Reason: %1</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>当前没有活动的方案，是否将此新的方案设置为活动方案？</source>
        <translation>No project is active. Make this new project the active one?</translation>
    </message>
</context>
</TS>
