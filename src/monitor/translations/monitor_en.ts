<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FormMonitorSetting</name>
    <message>
        <source>监控设置</source>
        <translation>Monitor settings</translation>
    </message>
    <message>
        <source>1画面</source>
        <translation>1 view</translation>
    </message>
    <message>
        <source>2画面</source>
        <translation>2 views</translation>
    </message>
    <message>
        <source>4画面</source>
        <translation>4 views</translation>
    </message>
    <message>
        <source>6画面</source>
        <translation>6 views</translation>
    </message>
    <message>
        <source>9画面</source>
        <translation>9 views</translation>
    </message>
    <message>
        <source>12画面</source>
        <translation>12 views</translation>
    </message>
</context>
<context>
    <name>Imageviewer</name>
    <message>
        <source>运行结果</source>
        <translation>Run result</translation>
    </message>
    <message>
        <source>检测区域中心点X</source>
        <translation>Detection area center X</translation>
    </message>
    <message>
        <source>检测区域中心点Y</source>
        <translation>Detection area center Y</translation>
    </message>
    <message>
        <source>检测区域宽度</source>
        <translation>Detection area width</translation>
    </message>
    <message>
        <source>检测区域高度</source>
        <translation>Detection area height</translation>
    </message>
    <message>
        <source>检测区域角度</source>
        <translation>Detection area angle</translation>
    </message>
    <message>
        <source>匹配框中心点X</source>
        <translation>Match box center X</translation>
    </message>
    <message>
        <source>匹配框中心点Y</source>
        <translation>Match box center Y</translation>
    </message>
    <message>
        <source>匹配框宽度</source>
        <translation>Match box width</translation>
    </message>
    <message>
        <source>匹配框高度</source>
        <translation>Match box height</translation>
    </message>
    <message>
        <source>匹配框角度</source>
        <translation>Match box angle</translation>
    </message>
    <message>
        <source>分数</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>面积</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>斑点个数</source>
        <translation>Blob count</translation>
    </message>
    <message>
        <source>斑点矩形中心点X</source>
        <translation>Blob rectangle center X</translation>
    </message>
    <message>
        <source>斑点矩形中心点Y</source>
        <translation>Blob rectangle center Y</translation>
    </message>
    <message>
        <source>斑点矩形宽度</source>
        <translation>Blob rectangle width</translation>
    </message>
    <message>
        <source>斑点矩形高度</source>
        <translation>Blob rectangle height</translation>
    </message>
    <message>
        <source>解码内容</source>
        <translation>Decoded content</translation>
    </message>
    <message>
        <source>码类型</source>
        <translation>Code type</translation>
    </message>
    <message>
        <source>码内容长度</source>
        <translation>Code content length</translation>
    </message>
    <message>
        <source>码定位中心点坐标X</source>
        <translation>Code center X</translation>
    </message>
    <message>
        <source>码定位中心点坐标Y</source>
        <translation>Code center Y</translation>
    </message>
    <message>
        <source>码定位顶点坐标</source>
        <translation>Code corner points</translation>
    </message>
    <message>
        <source>码定位角度</source>
        <translation>Code angle</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Recognition result</translation>
    </message>
</context>
<context>
    <name>MonitorDragDropItem</name>
    <message>
        <source>当前配置已存在</source>
        <translation>This device is already placed in another view</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>运行监控</source>
        <translation>Run monitor</translation>
    </message>
</context>
<context>
    <name>SinglePage</name>
    <message>
        <source>OK率</source>
        <translation>OK rate</translation>
    </message>
    <message>
        <source>NG数量</source>
        <translation>NG count</translation>
    </message>
    <message>
        <source>检测总数</source>
        <translation>Total checks</translation>
    </message>
    <message>
        <source>耗时(ms)</source>
        <translation>Time (ms)</translation>
    </message>
    <message>
        <source>切换方案</source>
        <translation>Switch project</translation>
    </message>
    <message>
        <source>主界面</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>单次运行</source>
        <translation>Run once</translation>
    </message>
    <message>
        <source>开始运行</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止运行</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>采集图像</source>
        <translation>Capture image</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>监控设置</source>
        <translation>Monitor settings</translation>
    </message>
    <message>
        <source>数据清零</source>
        <translation>Reset counters</translation>
    </message>
</context>
</TS>
