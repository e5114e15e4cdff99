<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TemplateEditWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>模板编辑</source>
        <translation>Template Edit</translation>
    </message>
    <message>
        <source>模板区域</source>
        <translation>Template Area</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>轮廓编辑</source>
        <translation>Contour Edit</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>工具大小</source>
        <translation>Tool Size</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>ToolResourceManager</name>
    <message>
        <source>图案有无</source>
        <translation>Pattern Presence</translation>
    </message>
    <message>
        <source>斑点有无</source>
        <translation>Blob Presence</translation>
    </message>
    <message>
        <source>边缘有无</source>
        <translation>Edge Presence</translation>
    </message>
    <message>
        <source>圆有无</source>
        <translation>Circle Presence</translation>
    </message>
    <message>
        <source>图案计数</source>
        <translation>Pattern Count</translation>
    </message>
    <message>
        <source>斑点计数</source>
        <translation>Blob Count</translation>
    </message>
    <message>
        <source>边缘计数</source>
        <translation>Edge Count</translation>
    </message>
    <message>
        <source>宽度检测</source>
        <translation>Width Detection</translation>
    </message>
    <message>
        <source>斑点检测</source>
        <translation>Blob Detection</translation>
    </message>
    <message>
        <source>灰度面积</source>
        <translation>Grey Area</translation>
    </message>
    <message>
        <source>颜色面积</source>
        <translation>Colour Area</translation>
    </message>
    <message>
        <source>图案检测</source>
        <translation>Pattern Detection</translation>
    </message>
    <message>
        <source>读码</source>
        <translation>Code Reading</translation>
    </message>
    <message>
        <source>字符识别</source>
        <translation>Character Recognition</translation>
    </message>
    <message>
        <source>异常识别</source>
        <translation>Anomaly Recognition</translation>
    </message>
    <message>
        <source>颜色识别</source>
        <translation>Colour Recognition</translation>
    </message>
    <message>
        <source>圆查找</source>
        <translation>Circle Find</translation>
    </message>
    <message>
        <source>直线查找</source>
        <translation>Line Find</translation>
    </message>
    <message>
        <source>圆修正</source>
        <translation>Circle Correction</translation>
    </message>
    <message>
        <source>直线修正</source>
        <translation>Line Correction</translation>
    </message>
    <message>
        <source>位置修正</source>
        <translation>Position Correction</translation>
    </message>
</context>
<context>
    <name>ToolWidget</name>
    <message>
        <source>corrMask文件上传失败</source>
        <translation>Failed to upload the correction mask file</translation>
    </message>
</context>
</TS>
