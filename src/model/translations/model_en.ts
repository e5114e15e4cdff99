<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ConfigData</name>
    <message>
        <source>id 不可为空</source>
        <translation>id must not be empty</translation>
    </message>
    <message>
        <source>方案名称不可为空</source>
        <translation>The project name must not be empty</translation>
    </message>
    <message>
        <source>time 不可为空</source>
        <translation>time must not be empty</translation>
    </message>
    <message>
        <source>Gain 参数错误，不在有效范围内</source>
        <translation>Gain is out of its valid range</translation>
    </message>
    <message>
        <source>Focus 参数错误，不在有效范围内</source>
        <translation>Focus is out of its valid range</translation>
    </message>
    <message>
        <source>FlashLight 参数错误，不在有效范围内</source>
        <translation>FlashLight is out of its valid range</translation>
    </message>
    <message>
        <source>触发持续时间 参数错误，不在有效范围内</source>
        <translation>The trigger duration is out of its valid range</translation>
    </message>
    <message>
        <source>触发延时 参数错误，不在有效范围内</source>
        <translation>The trigger delay is out of its valid range</translation>
    </message>
    <message>
        <source>currentTemplateId 不可为空</source>
        <translation>currentTemplateId must not be empty</translation>
    </message>
    <message>
        <source>模板图片参数不可为空</source>
        <translation>The template image must not be empty</translation>
    </message>
    <message>
        <source>tool id 不可为空</source>
        <translation>tool id must not be empty</translation>
    </message>
    <message>
        <source>tool name 不可为空</source>
        <translation>tool name must not be empty</translation>
    </message>
    <message>
        <source>tool pattern 不可为空</source>
        <translation>tool pattern must not be empty</translation>
    </message>
    <message>
        <source>请检查通信输入内容。(%1)不是合法的表达</source>
        <translation>Please check the communication input. (%1) is not a valid expression</translation>
    </message>
    <message>
        <source>光源触发线与IOOUT线冲突</source>
        <translation>The light trigger line conflicts with an IOOUT line</translation>
    </message>
    <message>
        <source>IOOUT线与光源触发线冲突</source>
        <translation>An IOOUT line conflicts with the light trigger line</translation>
    </message>
    <message>
        <source>触发字符串</source>
        <translation>trigger string</translation>
    </message>
    <message>
        <source>方案的切换字符串</source>
        <translation>a project&apos;s switch string</translation>
    </message>
    <message>
        <source>当前方案的输出触发字符串</source>
        <translation>the current project&apos;s output trigger string</translation>
    </message>
    <message>
        <source>输出触发字符串</source>
        <translation>output trigger string</translation>
    </message>
    <message>
        <source>当前方案的触发字符串</source>
        <translation>the current project&apos;s trigger string</translation>
    </message>
    <message>
        <source>切换字符串</source>
        <translation>switch string</translation>
    </message>
    <message>
        <source>其他方案的切换字符串</source>
        <translation>another project&apos;s switch string</translation>
    </message>
    <message>
        <source>方案的触发字符串</source>
        <translation>a project&apos;s trigger string</translation>
    </message>
    <message>
        <source>方案的输出触发字符串</source>
        <translation>a project&apos;s output trigger string</translation>
    </message>
    <message>
        <source>方案</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>方案%1</source>
        <translation>Project%1</translation>
    </message>
    <message>
        <source>位置修正</source>
        <translation>Position correction</translation>
    </message>
    <message>
        <source>图案检测</source>
        <translation>Pattern detection</translation>
    </message>
    <message>
        <source>图案有无</source>
        <translation>Pattern presence</translation>
    </message>
    <message>
        <source>图案计数</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <source>图案定位</source>
        <translation>Pattern location</translation>
    </message>
    <message>
        <source>圆定位</source>
        <translation>Circle location</translation>
    </message>
    <message>
        <source>圆查找</source>
        <translation>Find circle</translation>
    </message>
    <message>
        <source>直线查找</source>
        <translation>Find line</translation>
    </message>
    <message>
        <source>斑点检测</source>
        <translation>Blob detection</translation>
    </message>
    <message>
        <source>灰度分类</source>
        <translation>Gray classification</translation>
    </message>
    <message>
        <source>灰度面积</source>
        <translation>Gray area</translation>
    </message>
    <message>
        <source>圆修正</source>
        <translation>Circle correction</translation>
    </message>
    <message>
        <source>直线修正</source>
        <translation>Line correction</translation>
    </message>
    <message>
        <source>补偿纠偏</source>
        <translation>Offset compensation</translation>
    </message>
    <message>
        <source>边缘有无</source>
        <translation>Edge presence</translation>
    </message>
    <message>
        <source>斑点有无</source>
        <translation>Blob presence</translation>
    </message>
    <message>
        <source>斑点计数</source>
        <translation>Blob count</translation>
    </message>
    <message>
        <source>宽度检测</source>
        <translation>Width detection</translation>
    </message>
    <message>
        <source>边缘计数</source>
        <translation>Edge count</translation>
    </message>
    <message>
        <source>圆有无</source>
        <translation>Circle presence</translation>
    </message>
    <message>
        <source>字符识别</source>
        <translation>Character recognition (OCR)</translation>
    </message>
    <message>
        <source>读码</source>
        <translation>Code reading</translation>
    </message>
    <message>
        <source>颜色面积</source>
        <translation>Color area</translation>
    </message>
    <message>
        <source>颜色识别</source>
        <translation>Color recognition</translation>
    </message>
    <message>
        <source>异常识别</source>
        <translation>Anomaly recognition</translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>A new tool&apos;s default name: %1 the tool type&apos;s name, %2 its number.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>OutputStateData</name>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
</context>
<context>
    <name>TemplateSettingPage</name>
    <message>
        <source>位置修正</source>
        <translation>Position correction</translation>
    </message>
    <message>
        <source>位置修正：在使用位置修正工具时，处理时间会变长。在轮廓工具中，会对搜索范围进行位置修正。在修正后的搜索范围内，搜索对象物品的轮廓并进行判断处理。如果位置修正失败，则位置修正工具的判断结果为NG。此外，各判断工具不会单独执行判断处理。可在位置修正判断输出中，确认位置修正的失败内容。请重新设定位置修正，或重新决定对象物品的位置精度。</source>
        <translation>Position correction: using the position correction tool makes processing take longer. Contour tools have their search range corrected for position; within the corrected search range the contour of the target is searched and judged. If position correction fails, the judgment of the position correction tool is NG, and the judgment tools do not judge on their own. The cause of the failure can be checked in the position correction judgment output. Set up position correction again, or decide the positioning accuracy of the target again.</translation>
    </message>
    <message>
        <source>图案定位</source>
        <translation>Pattern location</translation>
    </message>
    <message>
        <source>图案定位：通过图案匹配定位多个目标的位置、角度。</source>
        <translation>Pattern location: finds the position and angle of several targets by pattern matching.</translation>
    </message>
    <message>
        <source>灰度分类</source>
        <translation>Gray classification</translation>
    </message>
    <message>
        <source>灰度分类: 通过分析检测区域的灰度特征进行分类识别。</source>
        <translation>Gray classification: classifies by analyzing the gray-level features of the detection region.</translation>
    </message>
    <message>
        <source>灰度面积</source>
        <translation>Gray area</translation>
    </message>
    <message>
        <source>灰度面积: 通过统计检测区域的灰度面积进行分类识别。</source>
        <translation>Gray area: classifies by counting the gray area of the detection region.</translation>
    </message>
</context>
<context>
    <name>ToolResourceManager</name>
    <message>
        <source>图案有无</source>
        <translation>Pattern presence</translation>
    </message>
    <message>
        <source>图案有无：通过图案匹配判断目标是否存在。</source>
        <translation>Pattern presence: decides whether the target is present by pattern matching.</translation>
    </message>
    <message>
        <source>斑点有无</source>
        <translation>Blob presence</translation>
    </message>
    <message>
        <source>斑点有无：通过检测满足灰度/颜色范围的最大斑点面积判断目标是否存在。</source>
        <translation>Blob presence: decides whether the target is present from the area of the largest blob within the gray or color range.</translation>
    </message>
    <message>
        <source>边缘有无</source>
        <translation>Edge presence</translation>
    </message>
    <message>
        <source>边缘有无：通过对比度设置检测是否存在边缘。</source>
        <translation>Edge presence: detects whether an edge exists, using the contrast setting.</translation>
    </message>
    <message>
        <source>圆有无</source>
        <translation>Circle presence</translation>
    </message>
    <message>
        <source>圆有无：通过对比度设置检测是否存在满足直径范围的圆。</source>
        <translation>Circle presence: detects, using the contrast setting, whether a circle within the diameter range exists.</translation>
    </message>
    <message>
        <source>图案计数</source>
        <translation>Pattern count</translation>
    </message>
    <message>
        <source>图案计数：通过图案匹配检测目标并进行统计。</source>
        <translation>Pattern count: finds targets by pattern matching and counts them.</translation>
    </message>
    <message>
        <source>斑点计数</source>
        <translation>Blob count</translation>
    </message>
    <message>
        <source>斑点计数：检测满足面积范围的所有斑点并进行统计。</source>
        <translation>Blob count: finds every blob within the area range and counts them.</translation>
    </message>
    <message>
        <source>边缘计数</source>
        <translation>Edge count</translation>
    </message>
    <message>
        <source>边缘计数：通过对比度设置检测边缘并进行统计。</source>
        <translation>Edge count: finds edges using the contrast setting and counts them.</translation>
    </message>
    <message>
        <source>宽度检测</source>
        <translation>Width detection</translation>
    </message>
    <message>
        <source>宽度检测: 通过边缘对比度设置检测目标宽度。</source>
        <translation>Width detection: measures the target&apos;s width using the edge contrast setting.</translation>
    </message>
    <message>
        <source>斑点检测</source>
        <translation>Blob detection</translation>
    </message>
    <message>
        <source>斑点检测：检测满足面积范围的所有斑点，并返回它们的位置和角度。</source>
        <translation>Blob detection: finds every blob within the area range and returns their positions and angles.</translation>
    </message>
    <message>
        <source>灰度面积</source>
        <translation>Gray area</translation>
    </message>
    <message>
        <source>灰度面积：通过统计满足灰度范围的像素检测目标面积。</source>
        <translation>Gray area: measures the target&apos;s area by counting the pixels within the gray range.</translation>
    </message>
    <message>
        <source>颜色面积</source>
        <translation>Color area</translation>
    </message>
    <message>
        <source>颜色面积：通过统计满足颜色范围的像素检测目标面积。</source>
        <translation>Color area: measures the target&apos;s area by counting the pixels within the color range.</translation>
    </message>
    <message>
        <source>图案检测</source>
        <translation>Pattern detection</translation>
    </message>
    <message>
        <source>图案检测：通过图案匹配检测目标位置、角度。</source>
        <translation>Pattern detection: finds the target&apos;s position and angle by pattern matching.</translation>
    </message>
    <message>
        <source>读码</source>
        <translation>Code reading</translation>
    </message>
    <message>
        <source>读码支持读取画面中一个或者多个一维码或二维码。支持读取包括CODE128、CODE39、EAN等常见类型的一维码；支持读取QR、DM等常见类型的二维码。</source>
        <translation>Code reading reads one or more 1D or 2D codes in the picture: common 1D codes such as CODE128, CODE39 and EAN, and common 2D codes such as QR and DM.</translation>
    </message>
    <message>
        <source>字符识别</source>
        <translation>Character recognition (OCR)</translation>
    </message>
    <message>
        <source>字符识别：通过注册字符样本进行学习，对字符内容进行识别读取和正确性校验。</source>
        <translation>Character recognition (OCR): learns from registered character samples, then reads characters and checks that they are correct.</translation>
    </message>
    <message>
        <source>异常识别</source>
        <translation>Anomaly recognition</translation>
    </message>
    <message>
        <source>异常识别：通过注册正常、异常样本进行学习，对指定区域目标进行不良识别。</source>
        <translation>Anomaly recognition: learns from registered normal and anomalous samples, then recognizes defects of the target in the given region.</translation>
    </message>
    <message>
        <source>颜色识别</source>
        <translation>Color recognition</translation>
    </message>
    <message>
        <source>颜色识别：通过对比参考色，统计颜色容错范围内的像素平均颜色ID，并计算与参考目标的相似度。</source>
        <translation>Color recognition: compares with the reference color, averages the color ID of the pixels within the color tolerance and computes the similarity to the reference target.</translation>
    </message>
    <message>
        <source>圆查找</source>
        <translation>Find circle</translation>
    </message>
    <message>
        <source>圆查找：通过边缘卡尺定位圆心，并输出直径等参数。</source>
        <translation>Find circle: locates the circle&apos;s center with edge calipers and outputs its diameter and other values.</translation>
    </message>
    <message>
        <source>直线查找</source>
        <translation>Find line</translation>
    </message>
    <message>
        <source>直线查找：通过边缘卡尺定位直线，并输出直线角度等参数。</source>
        <translation>Find line: locates the line with edge calipers and outputs its angle and other values.</translation>
    </message>
    <message>
        <source>圆修正</source>
        <translation>Circle correction</translation>
    </message>
    <message>
        <source>圆修正: 通过圆心位置对目标定位进行修正。</source>
        <translation>Circle correction: corrects the target&apos;s location by the circle&apos;s center.</translation>
    </message>
    <message>
        <source>直线修正</source>
        <translation>Line correction</translation>
    </message>
    <message>
        <source>直线修正:通过直线角度对目标定位进行修正。</source>
        <translation>Line correction: corrects the target&apos;s location by the line&apos;s angle.</translation>
    </message>
    <message>
        <source>位置修正</source>
        <translation>Position correction</translation>
    </message>
</context>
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
