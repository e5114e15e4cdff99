<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ClearSelectWidget</name>
    <message>
        <source>已选%1项</source>
        <translation>%1 selected</translation>
    </message>
</context>
<context>
    <name>CodeDataTableWidget</name>
    <message>
        <source>解码内容</source>
        <translation>Decoded content</translation>
    </message>
    <message>
        <source>码类型</source>
        <translation>Code type</translation>
    </message>
    <message>
        <source>评级</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>边缘确认度
1D-ecmin</source>
        <translation>Edge determination
1D-ecmin</translation>
    </message>
    <message>
        <source>符号对比度
1D-sc</source>
        <translation>Symbol contrast
1D-sc</translation>
    </message>
    <message>
        <source>最小反射率
1D-rmin</source>
        <translation>Min. reflectance
1D-rmin</translation>
    </message>
    <message>
        <source>模块均匀度
1D-mod</source>
        <translation>Modulation
1D-mod</translation>
    </message>
    <message>
        <source>可译码性
1D-decodability</source>
        <translation>Decodability
1D-decodability</translation>
    </message>
    <message>
        <source>缺陷度
1D-defect</source>
        <translation>Defects
1D-defect</translation>
    </message>
</context>
<context>
    <name>FormImage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Kavrin Sensor</source>
        <translation>Kavrin Sensor</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>ROI宽度</source>
        <translation>ROI width</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NG</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>离线模式</source>
        <translation>Offline mode</translation>
    </message>
    <message>
        <source>NG保持</source>
        <translation>NG keep</translation>
    </message>
    <message>
        <source>参考色</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>测试色</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>主控图</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>检测个数：%1</source>
        <translation>Count: %1</translation>
    </message>
    <message>
        <source>最多编辑%1个字符</source>
        <translation>At most %1 characters can be edited</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>密码锁定中</source>
        <translation>Password locked</translation>
    </message>
    <message>
        <source>锁定成功</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>解锁成功</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>解锁</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>打开图像</source>
        <translation>Open images</translation>
    </message>
    <message>
        <source>正在导入图像...</source>
        <translation>Importing images...</translation>
    </message>
    <message>
        <source>导入图像分辨率必须为%1×%2</source>
        <translation>Imported images must be %1×%2 pixels</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>选中图像:%1</source>
        <translation>Selected image: %1</translation>
    </message>
    <message>
        <source>选中图像:主控图</source>
        <translation>Selected image: master</translation>
    </message>
    <message>
        <source>总体耗时: %1 ms</source>
        <translation>Total time: %1 ms</translation>
    </message>
    <message>
        <source>总算法耗时: %1 ms</source>
        <translation>Algorithm time: %1 ms</translation>
    </message>
    <message>
        <source>采图耗时: %1 ms</source>
        <translation>Capture time: %1 ms</translation>
    </message>
    <message>
        <source>位置：%1,%2</source>
        <translation>Position: %1,%2</translation>
    </message>
    <message>
        <source>位置：-,-</source>
        <translation>Position: -,-</translation>
    </message>
    <message>
        <source>网络断开,重连中...</source>
        <translation>Link lost, reconnecting...</translation>
    </message>
    <message>
        <source>网络连接正常</source>
        <translation>Link up</translation>
    </message>
    <message>
        <source> 相对面积：%1</source>
        <translation> Relative area: %1</translation>
    </message>
    <message>
        <source> 面积：%1</source>
        <translation> Area: %1</translation>
    </message>
    <message>
        <source>打开NG保持功能,将在方案运行时常显示最新的NG图片。请确认是否继续操作。</source>
        <translation>With NG keep on, the latest NG picture stays on screen while the project runs. Continue?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>图像路径:%1</source>
        <translation>Image path: %1</translation>
    </message>
</context>
<context>
    <name>ThumbnailWidget</name>
    <message>
        <source>是否替换当前图像为主控图?</source>
        <translation>Replace the master image with this image?</translation>
    </message>
</context>
</TS>
