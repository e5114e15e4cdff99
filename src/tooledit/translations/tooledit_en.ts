<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CustRequestHandler</name>
    <message>
        <source>加载中</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>DefaultToolPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>该型号:%1暂未定义工具类型,无法添加工具</source>
        <translation>Model %1 defines no tool types yet; no tool can be added</translation>
    </message>
    <message>
        <source>没有设置模板，无法添加工具，请返回上一步添加模板</source>
        <translation>No template is set, so no tool can be added. Go back one step and add a template</translation>
    </message>
    <message>
        <source>请先添加目标定位工具</source>
        <translation>Add a target locating tool first</translation>
    </message>
    <message>
        <source>最多支持添加%1个工具</source>
        <translation>At most %1 tools can be added</translation>
    </message>
    <message>
        <source>一个方案只允许添加%1个读码工具！</source>
        <translation>A project may hold only %1 code reading tool(s)!</translation>
    </message>
    <message>
        <source>一个方案最多添加%1个字符识别工具！</source>
        <translation>A project may hold at most %1 character recognition tools!</translation>
    </message>
    <message>
        <source>位置修正工具，暂不支持重复添加</source>
        <translation>The position correction tool cannot be added twice</translation>
    </message>
    <message>
        <source>复制工具失败</source>
        <translation>Copying the tool failed</translation>
    </message>
    <message>
        <source>请求复制工具超时</source>
        <translation>The tool copy request timed out</translation>
    </message>
    <message>
        <source>拷贝中</source>
        <translation>Copying</translation>
    </message>
    <message>
        <source>删除此工具会同步删除其他所有工具，是否确认删除</source>
        <translation>Deleting this tool also deletes every other tool. Delete it?</translation>
    </message>
    <message>
        <source>是否确认删除</source>
        <translation>Delete it?</translation>
    </message>
    <message>
        <source>删除工具失败</source>
        <translation>Deleting the tool failed</translation>
    </message>
    <message>
        <source>请求删除工具超时</source>
        <translation>The tool delete request timed out</translation>
    </message>
    <message>
        <source>删除中</source>
        <translation>Deleting</translation>
    </message>
</context>
<context>
    <name>FormTemplateItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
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
    <name>TemplateSettingPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;方案描述：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Project description:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;工具描述：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tool description:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>位置修正</source>
        <translation>Position Correction</translation>
    </message>
    <message>
        <source>位置修正：在使用位置修正工具时，处理时间会变长。在轮廓工具中，会对搜索范围进行位置修正。在修正后的搜索范围内，搜索对象物品的轮廓并进行判断处理。如果位置修正失败，则位置修正工具的判断结果为NG。此外，各判断工具不会单独执行判断处理。可在位置修正判断输出中，确认位置修正的失败内容。请重新设定位置修正，或重新决定对象物品的位置精度。</source>
        <translation>Position correction: using the position correction tool makes processing take longer. Contour tools have their search range corrected for position; within the corrected search range the contour of the target is searched and judged. If position correction fails, the judgement of the position correction tool is NG, and the judgement tools do not judge on their own. The cause of the failure can be checked in the position correction judgement output. Set up position correction again, or decide the positioning accuracy of the target again.</translation>
    </message>
    <message>
        <source>[请选择目标定位工具]</source>
        <translation>[Choose a target locating tool]</translation>
    </message>
    <message>
        <source>图案定位</source>
        <translation>Pattern Locate</translation>
    </message>
    <message>
        <source>图案定位：通过图案匹配定位多个目标的位置、角度。</source>
        <translation>Pattern locate: finds the position and angle of several targets by pattern matching.</translation>
    </message>
    <message>
        <source>[请选择检测分类工具]</source>
        <translation>[Choose a detection and classification tool]</translation>
    </message>
    <message>
        <source>灰度分类</source>
        <translation>Grey Classification</translation>
    </message>
    <message>
        <source>灰度分类: 通过分析检测区域的灰度特征进行分类识别。</source>
        <translation>Grey classification: classifies by analysing the grey-level features of the detection region.</translation>
    </message>
    <message>
        <source>灰度面积</source>
        <translation>Grey Area</translation>
    </message>
    <message>
        <source>灰度面积: 通过统计检测区域的灰度面积进行分类识别。</source>
        <translation>Grey area: classifies by counting the grey area of the detection region.</translation>
    </message>
    <message>
        <source>方案描述: 视野存在多个目标时，选择同一个目标进行方案配置。</source>
        <translation>Project description: when several targets are in view, configure the project on one of them.</translation>
    </message>
    <message>
        <source>模板基准图像</source>
        <translation>Template reference image</translation>
    </message>
    <message>
        <source>模板%1图像</source>
        <translation>Template %1 image</translation>
    </message>
    <message>
        <source>需要一个基准图片，才能编辑位置修正</source>
        <translation>A reference image is needed to edit position correction</translation>
    </message>
    <message>
        <source>需要一个基准图片，才能编辑工具</source>
        <translation>A reference image is needed to edit tools</translation>
    </message>
    <message>
        <source>请选择工具</source>
        <translation>Choose a tool</translation>
    </message>
    <message>
        <source>添加检测分类工具前必须添加目标定位工具</source>
        <translation>Add a target locating tool before adding a detection and classification tool</translation>
    </message>
    <message>
        <source>有且仅可存在一个检测分类工具</source>
        <translation>There can be only one detection and classification tool</translation>
    </message>
    <message>
        <source>当前一个方案只支持添加一个模板</source>
        <translation>A project supports only one template</translation>
    </message>
    <message>
        <source>是否将当前图像设置为模板</source>
        <translation>Set the current image as the template?</translation>
    </message>
    <message>
        <source>打开图像</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>图像文件(*.png *.jpg *.bmp)</source>
        <translation>Image files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>解析图像失败!</source>
        <translation>Failed to read the image!</translation>
    </message>
    <message>
        <source>导入图像分辨率必须为%1×%2</source>
        <translation>The imported image must be %1×%2</translation>
    </message>
    <message>
        <source>彩色相机不可导入灰度图片！</source>
        <translation>A colour camera cannot import a greyscale image!</translation>
    </message>
    <message>
        <source>黑白相机不可导入彩色图片！</source>
        <translation>A monochrome camera cannot import a colour image!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>暂停中</source>
        <translation>Pausing</translation>
    </message>
    <message>
        <source>获取实时模板图像超时</source>
        <translation>Getting the live template image timed out</translation>
    </message>
    <message>
        <source>模板参数不能为空</source>
        <translation>The template data cannot be empty</translation>
    </message>
    <message>
        <source>保存模板失败</source>
        <translation>Failed to save the template</translation>
    </message>
    <message>
        <source>注册中</source>
        <translation>Registering</translation>
    </message>
    <message>
        <source>请求保存模板超时</source>
        <translation>The request to save the template timed out</translation>
    </message>
    <message>
        <source>模板%1</source>
        <translation>Template %1</translation>
    </message>
    <message>
        <source>由于一些工具是基于此图像配置的，后续替换模板图，可能会使得已配置工具不再适用。如重新注册新模板图，需要检查和调整方案中原有工具。</source>
        <translation>Some tools were configured on this image; after the template image is replaced they may no longer fit. If you register a new template image, check and adjust the tools of the project.</translation>
    </message>
    <message>
        <source>确认删除当前模板图？</source>
        <translation>Delete the current template image?</translation>
    </message>
    <message>
        <source>删除模板失败</source>
        <translation>Failed to delete the template</translation>
    </message>
    <message>
        <source>删除中</source>
        <translation>Deleting</translation>
    </message>
    <message>
        <source>删除模板超时</source>
        <translation>Deleting the template timed out</translation>
    </message>
</context>
<context>
    <name>ToolEditPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>暂停查看</source>
        <translation>Pause and View</translation>
    </message>
    <message>
        <source>测试中</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>单次运行</source>
        <translation>Run Once</translation>
    </message>
    <message>
        <source>测试运行</source>
        <translation>Test Run</translation>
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
        <source>在线测试</source>
        <translation>Online Test</translation>
    </message>
    <message>
        <source>测试离线图片</source>
        <translation>Test Offline Images</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>没有训练模板！</source>
        <translation>The template is not trained!</translation>
    </message>
    <message>
        <source>未设置搜索区域，不会添加当前视觉工具</source>
        <translation>No search area is set; the current vision tool will not be added</translation>
    </message>
    <message>
        <source>更新参数，接收结果超时</source>
        <translation>Updating parameters: timed out waiting for the result</translation>
    </message>
    <message>
        <source>停止运行</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>等待中</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>接收模板训练结果超时,请改变ROI等参数后重试</source>
        <translation>Timed out waiting for the template training result. Change the ROI or other parameters and try again</translation>
    </message>
    <message>
        <source>未设置搜索区域，无法执行测试</source>
        <translation>No search area is set; the test cannot run</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>请先导入离线图像!</source>
        <translation>Please import offline images first!</translation>
    </message>
    <message>
        <source>启动中</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>启动测试失败，接收结果超时</source>
        <translation>Failed to start the test: timed out waiting for the result</translation>
    </message>
    <message>
        <source>继续运行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>请先选中一张离线图像!</source>
        <translation>Please select an offline image first!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>运行中</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>离线图片测试超时</source>
        <translation>Offline image test timed out</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopping</translation>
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
    <message>
        <source>图案有无：通过图案匹配判断目标是否存在。</source>
        <translation>Pattern presence: decides whether the target is present by pattern matching.</translation>
    </message>
    <message>
        <source>斑点有无：通过检测满足灰度/颜色范围的最大斑点面积判断目标是否存在。</source>
        <translation>Blob presence: decides whether the target is present from the area of the largest blob within the gray or color range.</translation>
    </message>
    <message>
        <source>边缘有无：通过对比度设置检测是否存在边缘。</source>
        <translation>Edge presence: detects whether an edge exists, using the contrast setting.</translation>
    </message>
    <message>
        <source>圆有无：通过对比度设置检测是否存在满足直径范围的圆。</source>
        <translation>Circle presence: detects, using the contrast setting, whether a circle within the diameter range exists.</translation>
    </message>
    <message>
        <source>图案计数：通过图案匹配检测目标并进行统计。</source>
        <translation>Pattern count: finds targets by pattern matching and counts them.</translation>
    </message>
    <message>
        <source>斑点计数：检测满足面积范围的所有斑点并进行统计。</source>
        <translation>Blob count: finds every blob within the area range and counts them.</translation>
    </message>
    <message>
        <source>边缘计数：通过对比度设置检测边缘并进行统计。</source>
        <translation>Edge count: finds edges using the contrast setting and counts them.</translation>
    </message>
    <message>
        <source>宽度检测: 通过边缘对比度设置检测目标宽度。</source>
        <translation>Width detection: measures the target's width using the edge contrast setting.</translation>
    </message>
    <message>
        <source>斑点检测：检测满足面积范围的所有斑点，并返回它们的位置和角度。</source>
        <translation>Blob detection: finds every blob within the area range and returns their positions and angles.</translation>
    </message>
    <message>
        <source>灰度面积：通过统计满足灰度范围的像素检测目标面积。</source>
        <translation>Gray area: measures the target's area by counting the pixels within the gray range.</translation>
    </message>
    <message>
        <source>颜色面积：通过统计满足颜色范围的像素检测目标面积。</source>
        <translation>Color area: measures the target's area by counting the pixels within the color range.</translation>
    </message>
    <message>
        <source>图案检测：通过图案匹配检测目标位置、角度。</source>
        <translation>Pattern detection: finds the target's position and angle by pattern matching.</translation>
    </message>
    <message>
        <source>读码支持读取画面中一个或者多个一维码或二维码。支持读取包括CODE128、CODE39、EAN等常见类型的一维码；支持读取QR、DM等常见类型的二维码。</source>
        <translation>Code reading reads one or more 1D or 2D codes in the picture: common 1D codes such as CODE128, CODE39 and EAN, and common 2D codes such as QR and DM.</translation>
    </message>
    <message>
        <source>字符识别：通过注册字符样本进行学习，对字符内容进行识别读取和正确性校验。</source>
        <translation>Character recognition (OCR): learns from registered character samples, then reads characters and checks that they are correct.</translation>
    </message>
    <message>
        <source>异常识别：通过注册正常、异常样本进行学习，对指定区域目标进行不良识别。</source>
        <translation>Anomaly recognition: learns from registered normal and anomalous samples, then recognizes defects of the target in the given region.</translation>
    </message>
    <message>
        <source>颜色识别：通过对比参考色，统计颜色容错范围内的像素平均颜色ID，并计算与参考目标的相似度。</source>
        <translation>Color recognition: compares with the reference color, averages the color ID of the pixels within the color tolerance and computes the similarity to the reference target.</translation>
    </message>
    <message>
        <source>圆查找：通过边缘卡尺定位圆心，并输出直径等参数。</source>
        <translation>Find circle: locates the circle's center with edge calipers and outputs its diameter and other values.</translation>
    </message>
    <message>
        <source>直线查找：通过边缘卡尺定位直线，并输出直线角度等参数。</source>
        <translation>Find line: locates the line with edge calipers and outputs its angle and other values.</translation>
    </message>
    <message>
        <source>圆修正: 通过圆心位置对目标定位进行修正。</source>
        <translation>Circle correction: corrects the target's location by the circle's center.</translation>
    </message>
    <message>
        <source>直线修正:通过直线角度对目标定位进行修正。</source>
        <translation>Line correction: corrects the target's location by the line's angle.</translation>
    </message>
</context>
<context>
    <name>ToolSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>添加工具</source>
        <translation>Add tool</translation>
    </message>
    <message>
        <source>有无工具</source>
        <translation>Presence</translation>
    </message>
    <message>
        <source>计数工具</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>识别工具</source>
        <translation>Recognition</translation>
    </message>
    <message>
        <source>图案工具</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>几何工具</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>检测工具</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>修正工具</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>逻辑工具</source>
        <translation>Logic</translation>
    </message>
</context>
<context>
    <name>ToolSettingPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
