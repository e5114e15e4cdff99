<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
    <name>FormEnlargeImage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Hold last NG</translation>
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
        <source>最多编辑%1个区域</source>
        <translation>At most %1 regions can be edited</translation>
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
        <translation>Total: %1 ms</translation>
    </message>
    <message>
        <source>总算法耗时: %1 ms</source>
        <translation>Algorithm: %1 ms</translation>
    </message>
    <message>
        <source>采图耗时: %1 ms</source>
        <translation>Capture: %1 ms</translation>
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
        <translation>Connected</translation>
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
        <translation>With hold last NG on, the latest NG picture stays on screen while the project runs. Continue?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>存储图像的硬盘，仅剩余%1%容量可用:</source>
        <translation>Only %1% of the picture disk is free:</translation>
    </message>
    <message>
        <source>图片已保存</source>
        <translation>Pictures saved</translation>
    </message>
    <message>
        <source>保存图片失败</source>
        <translation>Saving the picture failed</translation>
    </message>
    <message>
        <source>存储图像的硬盘已满:</source>
        <translation>The picture disk is full:</translation>
    </message>
    <message>
        <source>存图参数为0, 无法进行连续存图</source>
        <translation>A saving parameter is 0: continuous saving cannot start</translation>
    </message>
    <message>
        <source>  %1 张图片</source>
        <translation>  %1 pictures</translation>
    </message>
    <message>
        <source>图像文件无法读取或不完整: %1</source>
        <translation>The picture file cannot be read or is incomplete: %1</translation>
    </message>
    <message>
        <source>中心十字</source>
        <translation>Center cross</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>连续存图</source>
        <translation>Save continuously</translation>
    </message>
    <message>
        <source>保存图像</source>
        <translation>Save picture</translation>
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
</context>
<context>
    <name>FormImageSave</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FormSaveImageSetting</name>
    <message>
        <source>存图设置</source>
        <translation>Picture saving</translation>
    </message>
    <message>
        <source>存图预览</source>
        <translation>Saved pictures</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Save folder</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>图像格式</source>
        <translation>Picture format</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>存图类型</source>
        <translation>Picture type</translation>
    </message>
    <message>
        <source>原图+结果渲染图</source>
        <translation>Raw picture and rendered result</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Raw picture</translation>
    </message>
    <message>
        <source>结果渲染图</source>
        <translation>Rendered result</translation>
    </message>
    <message>
        <source>连续存图设置</source>
        <translation>Continuous saving</translation>
    </message>
    <message>
        <source>保存结果类型</source>
        <translation>Save for results</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALL</translation>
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
        <source>存图时间点</source>
        <translation>When to save</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>固定时间间隔</source>
        <translation>Fixed interval</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>存图数量</source>
        <translation>Number of pictures</translation>
    </message>
    <message>
        <source>无限制</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>固定数量</source>
        <translation>Fixed number</translation>
    </message>
    <message>
        <source>张</source>
        <translation>pictures</translation>
    </message>
    <message>
        <source>方案运行后自动连续存图</source>
        <translation>Save continuously once the project runs</translation>
    </message>
    <message>
        <source>按周期保存</source>
        <translation>Keep only recent pictures</translation>
    </message>
    <message>
        <source>过去1小时</source>
        <translation>Past hour</translation>
    </message>
    <message>
        <source>过去1天</source>
        <translation>Past day</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>Past 7 days</translation>
    </message>
    <message>
        <source>过去30天</source>
        <translation>Past 30 days</translation>
    </message>
    <message>
        <source>预览结果</source>
        <translation>Show results</translation>
    </message>
    <message>
        <source>：连续存储多张图像的过程中，每次存图的时间点</source>
        <translation>: when each picture of a continuous save is taken</translation>
    </message>
    <message>
        <source>：如果方案正在运行，指每一次方案结果输出的时候，存一张图；如果方案没有运行，指每一次采图完成的时候，存一张图；</source>
        <translation>: while the project runs, one picture per result; otherwise one picture per capture;</translation>
    </message>
    <message>
        <source>：按固定时间间隔，存一张图。</source>
        <translation>: one picture per fixed interval.</translation>
    </message>
    <message>
        <source>：运行一次连续存图，存储图像的总数</source>
        <translation>: the number of pictures one continuous save stores</translation>
    </message>
    <message>
        <source>：连续存图，不限制数量；</source>
        <translation>: save continuously without a limit;</translation>
    </message>
    <message>
        <source>：连续存图，当存储图像累计达到固定数量时，停止存图。</source>
        <translation>: stop once the fixed number of pictures is saved.</translation>
    </message>
    <message>
        <source>按周期保存：</source>
        <translation>Keep only recent pictures: </translation>
    </message>
    <message>
        <source>打开开关后，系统将按照设置的周期时间循环存图。</source>
        <translation>when on, only the pictures of the chosen period are kept.</translation>
    </message>
    <message>
        <source>过去1小时：</source>
        <translation>Past hour: </translation>
    </message>
    <message>
        <source>只保留过去1小时内的存图，1小时以前的存图将被自动删除。</source>
        <translation>pictures older than one hour are removed.</translation>
    </message>
    <message>
        <source>过去1天：</source>
        <translation>Past day: </translation>
    </message>
    <message>
        <source>只保留过去1天内的存图，1天以前的存图将被自动删除。</source>
        <translation>pictures older than one day are removed.</translation>
    </message>
    <message>
        <source>过去7天：</source>
        <translation>Past 7 days: </translation>
    </message>
    <message>
        <source>只保留过去7天内的存图，7天以前的存图将被自动删除。</source>
        <translation>pictures older than 7 days are removed.</translation>
    </message>
    <message>
        <source>过去30天：</source>
        <translation>Past 30 days: </translation>
    </message>
    <message>
        <source>只保留过去30天内的存图，30天以前的存图将被自动删除。</source>
        <translation>pictures older than 30 days are removed.</translation>
    </message>
    <message>
        <source>前提条件：</source>
        <translation>Conditions:</translation>
    </message>
    <message>
        <source>1、此软件已启动；</source>
        <translation>1. this program runs;</translation>
    </message>
    <message>
        <source>2、方案已启动，且正在运行。</source>
        <translation>2. the project has been started and runs.</translation>
    </message>
    <message>
        <source>删除过期图像...</source>
        <translation>Removing old pictures...</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>参数不能为空</source>
        <translation>The parameters must not be empty</translation>
    </message>
    <message>
        <source>加载中</source>
        <translation>Loading</translation>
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
