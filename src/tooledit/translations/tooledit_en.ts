<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
