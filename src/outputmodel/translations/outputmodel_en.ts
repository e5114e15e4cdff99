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
        <source>图案中心坐标X</source>
        <translation>Pattern center X</translation>
    </message>
    <message>
        <source>图案中心坐标Y</source>
        <translation>Pattern center Y</translation>
    </message>
    <message>
        <source>图案角度</source>
        <translation>Pattern angle</translation>
    </message>
    <message>
        <source>图案中心坐标偏移X</source>
        <translation>Pattern center offset X</translation>
    </message>
    <message>
        <source>图案中心坐标偏移Y</source>
        <translation>Pattern center offset Y</translation>
    </message>
    <message>
        <source>图案角度偏移</source>
        <translation>Pattern angle offset</translation>
    </message>
    <message>
        <source>圆心X</source>
        <translation>Circle center X</translation>
    </message>
    <message>
        <source>圆心Y</source>
        <translation>Circle center Y</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diameter</translation>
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
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>中心偏移X</source>
        <translation>Center offset X</translation>
    </message>
    <message>
        <source>中心偏移Y</source>
        <translation>Center offset Y</translation>
    </message>
    <message>
        <source>角度偏移</source>
        <translation>Angle offset</translation>
    </message>
    <message>
        <source>基准X</source>
        <translation>Reference point X</translation>
    </message>
    <message>
        <source>基准Y</source>
        <translation>Reference point Y</translation>
    </message>
    <message>
        <source>基准偏移X</source>
        <translation>Reference offset X</translation>
    </message>
    <message>
        <source>基准偏移Y</source>
        <translation>Reference offset Y</translation>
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
        <source>个数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>测量结果</source>
        <translation>Measurement result</translation>
    </message>
    <message>
        <source>斑点个数</source>
        <translation>Blob count</translation>
    </message>
    <message>
        <source>目标个数(全部)</source>
        <translation>Target count (all)</translation>
    </message>
    <message>
        <source>目标个数(叠料过滤)</source>
        <translation>Target count (overlaps filtered)</translation>
    </message>
    <message>
        <source>结果总数</source>
        <translation>Total results</translation>
    </message>
    <message>
        <source>参考X</source>
        <translation>Reference X</translation>
    </message>
    <message>
        <source>参考Y</source>
        <translation>Reference Y</translation>
    </message>
    <message>
        <source>定位点X</source>
        <translation>Location point X</translation>
    </message>
    <message>
        <source>定位点Y</source>
        <translation>Location point Y</translation>
    </message>
    <message>
        <source>排名结果</source>
        <translation>Rank result</translation>
    </message>
    <message>
        <source>图案个数</source>
        <translation>Pattern count</translation>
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
        <source>面积</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>面积最大斑点结果的最上方Y</source>
        <translation>Largest blob top Y</translation>
    </message>
    <message>
        <source>面积最大斑点结果的最下方Y</source>
        <translation>Largest blob bottom Y</translation>
    </message>
    <message>
        <source>面积最大斑点结果的最左边X</source>
        <translation>Largest blob left X</translation>
    </message>
    <message>
        <source>面积最大斑点结果的最右边X</source>
        <translation>Largest blob right X</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Recognition result</translation>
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
        <source>码定位角度</source>
        <translation>Code angle</translation>
    </message>
    <message>
        <source>圆直径</source>
        <translation>Circle diameter</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>相对面积</source>
        <translation>Relative area</translation>
    </message>
    <message>
        <source>边缘个数</source>
        <translation>Edge count</translation>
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
