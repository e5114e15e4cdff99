<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <translation>Template editing</translation>
    </message>
    <message>
        <source>模板区域</source>
        <translation>Template area</translation>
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
        <translation>Contour edit</translation>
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
        <translation>Tool size</translation>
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
        <source>[请选择目标定位工具]</source>
        <translation>[Choose a target locating tool]</translation>
    </message>
    <message>
        <source>[请选择检测分类工具]</source>
        <translation>[Choose a classification tool]</translation>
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
        <translation>Add a target locating tool before adding a classification tool</translation>
    </message>
    <message>
        <source>有且仅可存在一个检测分类工具</source>
        <translation>There can be only one classification tool</translation>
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
        <translation>Open images</translation>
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
        <translation>Imported images must be %1×%2 pixels</translation>
    </message>
    <message>
        <source>彩色相机不可导入灰度图片！</source>
        <translation>A color camera cannot import a grayscale image!</translation>
    </message>
    <message>
        <source>黑白相机不可导入彩色图片！</source>
        <translation>A monochrome camera cannot import a color image!</translation>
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
    <message>
        <source>编辑工具</source>
        <translation>Edit tool</translation>
    </message>
    <message>
        <source>位置修正工具</source>
        <translation>Position correction tool</translation>
    </message>
    <message>
        <source>目标定位工具</source>
        <translation>Target locating tool</translation>
    </message>
    <message>
        <source>检测分类工具</source>
        <translation>Classification tool</translation>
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
        <translation>Pause and view</translation>
    </message>
    <message>
        <source>测试中</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>单次运行</source>
        <translation>Run once</translation>
    </message>
    <message>
        <source>测试运行</source>
        <translation>Test run</translation>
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
        <translation>Online test</translation>
    </message>
    <message>
        <source>测试离线图片</source>
        <translation>Test offline images</translation>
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
        <translation>Open offline images first!</translation>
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
        <translation>Select an offline image first!</translation>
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
    <message>
        <source>测试请求超时</source>
        <translation>The test request timed out</translation>
    </message>
</context>
<context>
    <name>ToolItemData</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>—</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>ToolPageLabels</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>ToolSelectDialog</name>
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
