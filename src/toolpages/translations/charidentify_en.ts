<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CharIdentify</name>
    <message>
        <source>字符识别</source>
        <translation>Character recognition (OCR)</translation>
    </message>
    <message>
        <source>增加学习样本</source>
        <translation>Add learning samples</translation>
    </message>
    <message>
        <source>编辑检测区域</source>
        <translation>Edit detection area</translation>
    </message>
    <message>
        <source>编辑样本</source>
        <translation>Edit samples</translation>
    </message>
    <message>
        <source>当无法识别或者识别不准时，需要编辑样本</source>
        <translation>When recognition fails or is inaccurate, edit the samples.</translation>
    </message>
    <message>
        <source>读取设置</source>
        <translation>Reading settings</translation>
    </message>
    <message>
        <source>字符内容种类</source>
        <translation>Character content</translation>
    </message>
    <message>
        <source>字母和数字</source>
        <translation>Letters and digits</translation>
    </message>
    <message>
        <source>仅字母</source>
        <translation>Letters only</translation>
    </message>
    <message>
        <source>仅数字</source>
        <translation>Digits only</translation>
    </message>
    <message>
        <source>字符匹配相似度</source>
        <translation>Character similarity</translation>
    </message>
    <message>
        <source>判决设置</source>
        <translation>Judgement settings</translation>
    </message>
    <message>
        <source>算法超时（ms）</source>
        <translation>Algorithm timeout (ms)</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>已注册样本</source>
        <translation>Registered samples</translation>
    </message>
    <message>
        <source>每个字符最多支持4个样本</source>
        <translation>At most 4 samples per character</translation>
    </message>
    <message>
        <source>增加样本</source>
        <translation>Add samples</translation>
    </message>
    <message>
        <source>如何操作可以得到更好结果？</source>
        <translation>How to get better results?</translation>
    </message>
    <message>
        <source>1.当前识别字符范围：0-9A-Za-z</source>
        <translation>1. Characters read: 0-9A-Za-z</translation>
    </message>
    <message>
        <source>2.将识别多的字符框进行删除，未识别到的字符先添加字符框，再加入样本</source>
        <translation>2. Delete the boxes of surplus characters; for a character not found, add a character box first, then add it as a sample.</translation>
    </message>
    <message>
        <source>3.通过注册无法识别的字符样本来提高识别率；样本框的编辑好坏直接影响识别效果，参考如下：</source>
        <translation>3. Registering samples of characters that are not recognised raises the recognition rate; how well the sample boxes are drawn directly affects the result, for example:</translation>
    </message>
    <message>
        <source>刚好</source>
        <translation>Just right</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Too large</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Too small</translation>
    </message>
    <message>
        <source>设置检测ROI和字符位置，尽量确保ROI方向与待检出的字符框保持平行。</source>
        <translation>Set the detection ROI and the character positions; keep the ROI as parallel as possible to the character boxes to be read.</translation>
    </message>
    <message>
        <source>检测的字符会出现在标注字符框位置附近。</source>
        <translation>Characters are detected near the marked character boxes.</translation>
    </message>
    <message>
        <source>读取字符行数</source>
        <translation>Text lines to read</translation>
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
        <source>字符</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>样本</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>确定要删除此字符样本?</source>
        <translation>Delete this character sample?</translation>
    </message>
    <message>
        <source>确定要删除所有字符样本?</source>
        <translation>Delete all character samples?</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
</context>
</TS>
