<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>dravel::om::CoordinateOutputField</name>
    <message>
        <source>运行结果</source>
        <translation>Run result</translation>
    </message>
    <message>
        <source>坐标X</source>
        <translation>Coordinate X</translation>
    </message>
    <message>
        <source>坐标Y</source>
        <translation>Coordinate Y</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>起点X</source>
        <translation>Start point X</translation>
    </message>
    <message>
        <source>起点Y</source>
        <translation>Start point Y</translation>
    </message>
    <message>
        <source>终点X</source>
        <translation>End point X</translation>
    </message>
    <message>
        <source>终点Y</source>
        <translation>End point Y</translation>
    </message>
    <message>
        <source>中点X</source>
        <translation>Midpoint X</translation>
    </message>
    <message>
        <source>中点Y</source>
        <translation>Midpoint Y</translation>
    </message>
    <message>
        <source>角度偏移</source>
        <translation>Angle offset</translation>
    </message>
    <message>
        <source>斑点中心X</source>
        <translation>Blob center X</translation>
    </message>
    <message>
        <source>斑点中心Y</source>
        <translation>Blob center Y</translation>
    </message>
    <message>
        <source>斑点宽度</source>
        <translation>Blob width</translation>
    </message>
    <message>
        <source>斑点高度</source>
        <translation>Blob height</translation>
    </message>
    <message>
        <source>斑点面积</source>
        <translation>Blob area</translation>
    </message>
    <message>
        <source>斑点角度</source>
        <translation>Blob angle</translation>
    </message>
    <message>
        <source>图案中心X</source>
        <translation>Pattern center X</translation>
    </message>
    <message>
        <source>图案中心Y</source>
        <translation>Pattern center Y</translation>
    </message>
    <message>
        <source>图案角度</source>
        <translation>Pattern angle</translation>
    </message>
    <message>
        <source>图像坐标</source>
        <translation>Image coordinates</translation>
    </message>
    <message>
        <source>手眼坐标</source>
        <translation>Hand-eye coordinates</translation>
    </message>
    <message>
        <source>物理坐标</source>
        <translation>Physical coordinates</translation>
    </message>
</context>
<context>
    <name>dravel::om::MeasureOutputField</name>
    <message>
        <source>圆心</source>
        <translation>Circle center</translation>
    </message>
    <message>
        <source>起点</source>
        <translation>Start point</translation>
    </message>
    <message>
        <source>中点</source>
        <translation>Midpoint</translation>
    </message>
    <message>
        <source>终点</source>
        <translation>End point</translation>
    </message>
    <message>
        <source>质心</source>
        <translation>Centroid</translation>
    </message>
    <message>
        <source>图案中心</source>
        <translation>Pattern center</translation>
    </message>
</context>
<context>
    <name>dravel::om::OriginalToolOutputField</name>
    <message>
        <source>系统时间(年月日)</source>
        <translation>System time (date)</translation>
    </message>
    <message>
        <source>系统时间(时分秒)</source>
        <translation>System time (time of day)</translation>
    </message>
    <message>
        <source>系统时间(毫秒)</source>
        <translation>System time (milliseconds)</translation>
    </message>
    <message>
        <source>图像序号</source>
        <translation>Image number</translation>
    </message>
    <message>
        <source>方案运行结果(OK&amp;NG)</source>
        <translation>Project result (OK&amp;NG)</translation>
    </message>
    <message>
        <source>回车(\r)</source>
        <translation>Carriage return (\r)</translation>
    </message>
    <message>
        <source>换行(\n)</source>
        <translation>Line feed (\n)</translation>
    </message>
    <message>
        <source>1和0</source>
        <translation>1 and 0</translation>
    </message>
    <message>
        <source>默认长度</source>
        <translation>Default length</translation>
    </message>
    <message>
        <source>定长4位</source>
        <translation>Fixed length, 4 digits</translation>
    </message>
    <message>
        <source>1位小数</source>
        <translation>1 decimal place</translation>
    </message>
    <message>
        <source>2位小数</source>
        <translation>2 decimal places</translation>
    </message>
    <message>
        <source>3位小数</source>
        <translation>3 decimal places</translation>
    </message>
    <message>
        <source>4位小数</source>
        <translation>4 decimal places</translation>
    </message>
</context>
<context>
    <name>dravel::om::StateModel</name>
    <message>
        <source>个数</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>dravel::om::TeachingOutputField</name>
    <message>
        <source>目标1坐标X</source>
        <translation>Target 1 X</translation>
    </message>
    <message>
        <source>目标1坐标Y</source>
        <translation>Target 1 Y</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>中心点X</source>
        <translation>Center X</translation>
    </message>
    <message>
        <source>中心点Y</source>
        <translation>Center Y</translation>
    </message>
    <message>
        <source>圆心X</source>
        <translation>Circle center X</translation>
    </message>
    <message>
        <source>圆心Y</source>
        <translation>Circle center Y</translation>
    </message>
</context>
</TS>
