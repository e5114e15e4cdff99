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
</TS>
