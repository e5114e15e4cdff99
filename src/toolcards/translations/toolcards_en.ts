<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ToolShowItems</name>
    <message>
        <source>存在即为OK</source>
        <translation>OK when present</translation>
    </message>
    <message>
        <source>OK描述：%1~%2</source>
        <translation>OK: %1~%2</translation>
    </message>
    <message>
        <source>码存在OK</source>
        <translation>Code present OK</translation>
    </message>
    <message>
        <source>码数量在%1-%2个范围内OK</source>
        <translation>Code count within %1-%2 OK</translation>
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
</TS>
