<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <source>数据清零</source>
        <translation>Reset counters</translation>
    </message>
    <message>
        <source>总数：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>NG：</source>
        <translation>NG:</translation>
    </message>
    <message>
        <source>NG率：</source>
        <translation>NG rate:</translation>
    </message>
    <message>
        <source>运行一次</source>
        <translation>Run once</translation>
    </message>
    <message>
        <source>停止运行</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>运行模板</source>
        <translation>Template in use</translation>
    </message>
    <message>
        <source>总数： </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>NG： </source>
        <translation>NG: </translation>
    </message>
    <message>
        <source>NG率： </source>
        <translation>NG rate: </translation>
    </message>
    <message>
        <source>工具列表</source>
        <translation>Tool list</translation>
    </message>
    <message>
        <source>调节阈值</source>
        <translation>Adjust thresholds</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>查看拓展工具</source>
        <translation>Show extension tools</translation>
    </message>
    <message>
        <source>工具：</source>
        <translation>Tool:</translation>
    </message>
    <message>
        <source>开始运行</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>当前方案ID参数错误</source>
        <translation>The current project ID is invalid</translation>
    </message>
    <message>
        <source>阈值没有保存，请先保存阈值。</source>
        <translation>The thresholds are not saved. Save them first.</translation>
    </message>
    <message>
        <source>请先添加工具!</source>
        <translation>Add a tool first!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请先导入离线图像!</source>
        <translation>Open offline images first!</translation>
    </message>
    <message>
        <source>启动中</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>是否停止运行当前方案？</source>
        <translation>Stop running the current project?</translation>
    </message>
    <message>
        <source>正在运行中，是否确认停止运行？</source>
        <translation>The project is running. Stop it?</translation>
    </message>
    <message>
        <source>请求中</source>
        <translation>Requesting</translation>
    </message>
    <message>
        <source>请求编辑当前方案超时</source>
        <translation>The edit request timed out</translation>
    </message>
    <message>
        <source>请确认是否将所有统计数据清零?</source>
        <translation>Reset all counters?</translation>
    </message>
    <message>
        <source>统计数据清零请求超时</source>
        <translation>The counter reset request timed out</translation>
    </message>
    <message>
        <source>是否暂停运行任务并进行阈值调节？</source>
        <translation>Pause the run and adjust the thresholds?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>调整阈值</source>
        <translation>Adjust thresholds</translation>
    </message>
    <message>
        <source>保存阈值请求超时</source>
        <translation>The threshold save request timed out</translation>
    </message>
    <message>
        <source>重置阈值请求超时</source>
        <translation>The threshold reset request timed out</translation>
    </message>
    <message>
        <source>修改阈值请求超时</source>
        <translation>The threshold change request timed out</translation>
    </message>
    <message>
        <source>编辑工具前将停止采图，是否继续？</source>
        <translation>Image capture stops before the tool is edited. Continue?</translation>
    </message>
</context>
<context>
    <name>OfflineSchemeRunner</name>
    <message>
        <source>请先选中一张离线图像!</source>
        <translation>Select an offline image first!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>运行中</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>启动中</source>
        <translation>Starting</translation>
    </message>
</context>
<context>
    <name>OfflineTestHistoryTitleWidget</name>
    <message>
        <source>运行历史</source>
        <translation>Run history</translation>
    </message>
</context>
<context>
    <name>OfflineTestTitleWidget</name>
    <message>
        <source>离线测试</source>
        <translation>Offline test</translation>
    </message>
</context>
<context>
    <name>OnlineSchemeRunner</name>
    <message>
        <source>运行中</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>启动中</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopping</translation>
    </message>
</context>
<context>
    <name>SchemeRunner</name>
    <message>
        <source>开始任务请求超时</source>
        <translation>The start request timed out</translation>
    </message>
    <message>
        <source>停止任务请求超时</source>
        <translation>The stop request timed out</translation>
    </message>
</context>
</TS>
