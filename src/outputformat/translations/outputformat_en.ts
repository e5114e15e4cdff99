<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CustomWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自定义逻辑</source>
        <translation>Custom logic</translation>
    </message>
    <message>
        <source>数值排名</source>
        <translation>Number sorting</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>排名项</source>
        <translation>Ranked items</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>排名方式</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>数值由小到大</source>
        <translation>Smallest first</translation>
    </message>
    <message>
        <source>数值由大到小</source>
        <translation>Largest first</translation>
    </message>
    <message>
        <source>判决条件</source>
        <translation>Judgment condition</translation>
    </message>
    <message>
        <source>预期名次</source>
        <translation>Expected ranks</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgment</translation>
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
        <source>排名结果</source>
        <translation>Rank result</translation>
    </message>
    <message>
        <source>测试运行</source>
        <translation>Test run</translation>
    </message>
</context>
<context>
    <name>FormatWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>拓展功能1</source>
        <translation>Extensions 1</translation>
    </message>
    <message>
        <source>拓展功能2</source>
        <translation>Extensions 2</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Tab 1</translation>
    </message>
    <message>
        <source>手眼坐标转换</source>
        <translation>Hand-eye coordinate transform</translation>
    </message>
    <message>
        <source>物理坐标转换</source>
        <translation>Physical coordinate transform</translation>
    </message>
    <message>
        <source>拓展工具</source>
        <translation>Extension tools</translation>
    </message>
    <message>
        <source>方案状态定义</source>
        <translation>Project status definitions</translation>
    </message>
    <message>
        <source>输出方案状态</source>
        <translation>Output project status</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>运行一次</source>
        <translation>Run once</translation>
    </message>
    <message>
        <source>分割符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>通讯输出</source>
        <translation>Communication output</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>全部状态</source>
        <translation>All states</translation>
    </message>
    <message>
        <source>仅OK</source>
        <translation>OK only</translation>
    </message>
    <message>
        <source>仅NG</source>
        <translation>NG only</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>结果预览：</source>
        <translation>Result preview: </translation>
    </message>
    <message>
        <source>IO输出</source>
        <translation>IO output</translation>
    </message>
    <message>
        <source>IO序号</source>
        <translation>IO line</translation>
    </message>
    <message>
        <source>输出条件</source>
        <translation>Output condition</translation>
    </message>
    <message>
        <source>触发字符</source>
        <translation>Trigger text</translation>
    </message>
    <message>
        <source>有效电平</source>
        <translation>Active level</translation>
    </message>
    <message>
        <source>延迟时间(ms)</source>
        <translation>Delay (ms)</translation>
    </message>
    <message>
        <source>持续时间(ms)</source>
        <translation>Duration (ms)</translation>
    </message>
    <message>
        <source>toolpage</source>
        <translation>toolpage</translation>
    </message>
    <message>
        <source>添加数学运算</source>
        <translation>Add a calculation</translation>
    </message>
    <message>
        <source>距离测量</source>
        <translation>Distance measurement</translation>
    </message>
    <message>
        <source>源1</source>
        <translation>Source 1</translation>
    </message>
    <message>
        <source>源2</source>
        <translation>Source 2</translation>
    </message>
    <message>
        <source>有效范围</source>
        <translation>Valid range</translation>
    </message>
    <message>
        <source>——</source>
        <translation>——</translation>
    </message>
    <message>
        <source>添加测量</source>
        <translation>Add measurement</translation>
    </message>
    <message>
        <source>工具列表</source>
        <translation>Tool list</translation>
    </message>
    <message>
        <source>outputFormat</source>
        <translation>outputFormat</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>同步当前配置</source>
        <translation>Sync current settings</translation>
    </message>
    <message>
        <source>格式预览：</source>
        <translation>Format preview: </translation>
    </message>
    <message>
        <source>ExtensionTool</source>
        <translation>ExtensionTool</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>measurePage</source>
        <translation>measurePage</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>直线角度</source>
        <translation>Line angle</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>图像单位</source>
        <translation>Image units</translation>
    </message>
    <message>
        <source>校准单位</source>
        <translation>Calibrated units</translation>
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
        <source>statusToolPage</source>
        <translation>statusToolPage</translation>
    </message>
    <message>
        <source>状态统计</source>
        <translation>Status statistics</translation>
    </message>
    <message>
        <source>选择工具</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>统计状态</source>
        <translation>Counted status</translation>
    </message>
    <message>
        <source>输出设置</source>
        <translation>Output settings</translation>
    </message>
    <message>
        <source>有效目标</source>
        <translation>Valid targets</translation>
    </message>
    <message>
        <source>排序依据</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>排序方式</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>compensationPage</source>
        <translation>compensationPage</translation>
    </message>
    <message>
        <source>视觉基准补偿设置</source>
        <translation>Visual reference compensation</translation>
    </message>
    <message>
        <source>配置视觉基准坐标源</source>
        <translation>Visual reference coordinate sources</translation>
    </message>
    <message>
        <source>         X     </source>
        <translation>         X     </translation>
    </message>
    <message>
        <source>         Y     </source>
        <translation>         Y     </translation>
    </message>
    <message>
        <source>       角度  </source>
        <translation>       Angle  </translation>
    </message>
    <message>
        <source>视觉拍照位</source>
        <translation>Camera shot position</translation>
    </message>
    <message>
        <source>运行更新</source>
        <translation>Run and update</translation>
    </message>
    <message>
        <source>X: 0.000</source>
        <translation>X: 0.000</translation>
    </message>
    <message>
        <source>Y: 0.000</source>
        <translation>Y: 0.000</translation>
    </message>
    <message>
        <source>角度: 0.0</source>
        <translation>Angle: 0.0</translation>
    </message>
    <message>
        <source>机械手示教位  </source>
        <translation>Robot teaching pose  </translation>
    </message>
    <message>
        <source>X: 0.00</source>
        <translation>X: 0.00</translation>
    </message>
    <message>
        <source>Y: 0.00</source>
        <translation>Y: 0.00</translation>
    </message>
    <message>
        <source>Z: 0.00</source>
        <translation>Z: 0.00</translation>
    </message>
    <message>
        <source>RX: 0.00</source>
        <translation>RX: 0.00</translation>
    </message>
    <message>
        <source>RY: 0.00</source>
        <translation>RY: 0.00</translation>
    </message>
    <message>
        <source>RZ: 0.00</source>
        <translation>RZ: 0.00</translation>
    </message>
    <message>
        <source>转换验证</source>
        <translation>Transform check</translation>
    </message>
    <message>
        <source>机械手执行位  </source>
        <translation>Robot target pose  </translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>teachingPosPage</source>
        <translation>teachingPosPage</translation>
    </message>
    <message>
        <source>示教位机械手坐标</source>
        <translation>Robot coordinates of the teaching pose</translation>
    </message>
    <message>
        <source>平移(mm)</source>
        <translation>Translation (mm)</translation>
    </message>
    <message>
        <source>旋转(度)</source>
        <translation>Rotation (°)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>RY</source>
        <translation>RY</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>RZ</source>
        <translation>RZ</translation>
    </message>
</context>
<context>
    <name>ImageRenameWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自定义存图命名规则</source>
        <translation>Custom picture naming rule</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>StateWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>状态定义编辑</source>
        <translation>Edit state definition</translation>
    </message>
    <message>
        <source>输出条件</source>
        <translation>Output condition</translation>
    </message>
</context>
<context>
    <name>dravel::om::CustomWidget</name>
    <message>
        <source>未使用</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>使用(反转)</source>
        <translation>Used (inverted)</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>逻辑</source>
        <translation>Logic </translation>
    </message>
    <message>
        <source>请先打开使能开关</source>
        <translation>Please turn on the enable switch first</translation>
    </message>
    <message>
        <source>&lt;排名%1&gt;</source>
        <translation>&lt;Rank %1&gt;</translation>
    </message>
    <message>
        <source>%1运行结果</source>
        <translation>%1 run result</translation>
    </message>
    <message>
        <source>%1校验结果%2</source>
        <translation>%1 check result %2</translation>
    </message>
    <message>
        <source>排名</source>
        <translation>Rank </translation>
    </message>
    <message>
        <source>未检测到工具，请先添加工具</source>
        <translation>No tool found, please add a tool first</translation>
    </message>
    <message>
        <source>固定数值</source>
        <translation>Fixed value</translation>
    </message>
    <message>
        <source>请输入以逗号为间隔的排名组合，数量需要对齐</source>
        <translation>Please enter ranks separated by commas, one per ranked item</translation>
    </message>
</context>
<context>
    <name>dravel::om::FormatWidget</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>状态统计</source>
        <translation>Status statistics</translation>
    </message>
    <message>
        <source>仅OK</source>
        <translation>OK only</translation>
    </message>
    <message>
        <source>仅NG</source>
        <translation>NG only</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>坐标优先</source>
        <translation>Position first</translation>
    </message>
    <message>
        <source>角度优先</source>
        <translation>Angle first</translation>
    </message>
    <message>
        <source>左上到右下</source>
        <translation>Top left to bottom right</translation>
    </message>
    <message>
        <source>左下到右上</source>
        <translation>Bottom left to top right</translation>
    </message>
    <message>
        <source>右上到左下</source>
        <translation>Top right to bottom left</translation>
    </message>
    <message>
        <source>右下到左上</source>
        <translation>Bottom right to top left</translation>
    </message>
    <message>
        <source>从小到大</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>从大到小</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>定义</source>
        <translation>Definition</translation>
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
        <source>工具</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>数据项</source>
        <translation>Data item</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>坐标系</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>图像坐标</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>手眼坐标</source>
        <translation>Hand-eye</translation>
    </message>
    <message>
        <source>物理坐标</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>状态定义</source>
        <translation>State definition</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>名次校验</source>
        <translation>Rank check</translation>
    </message>
    <message>
        <source>第%1项校验结果</source>
        <translation>Check result %1</translation>
    </message>
    <message>
        <source>自定义字符串</source>
        <translation>Custom string</translation>
    </message>
    <message>
        <source>未定义</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>字符串</source>
        <translation>String</translation>
    </message>
    <message>
        <source>回车</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>换行</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>状态数量已达上限!</source>
        <translation>The number of states has reached its limit!</translation>
    </message>
    <message>
        <source>请先定义您的状态名称!</source>
        <translation>Please name the state first!</translation>
    </message>
    <message>
        <source>运行结果: </source>
        <translation>Run result: </translation>
    </message>
    <message>
        <source>角度: %1</source>
        <translation>Angle: %1</translation>
    </message>
    <message>
        <source>最多支持添加%1项</source>
        <translation>At most %1 entries can be added</translation>
    </message>
    <message>
        <source>超出最大可添加状态统计的范围</source>
        <translation>No more status statistics can be added</translation>
    </message>
    <message>
        <source>视觉基准补偿设置</source>
        <translation>Visual reference compensation</translation>
    </message>
    <message>
        <source>配置视觉基准坐标源</source>
        <translation>Visual reference coordinate sources</translation>
    </message>
    <message>
        <source>视觉拍照位对应的机械手坐标</source>
        <translation>Robot coordinates at the camera shot position</translation>
    </message>
    <message>
        <source>末端执行示教</source>
        <translation>End effector teaching</translation>
    </message>
    <message>
        <source>配置视觉定位坐标源</source>
        <translation>Visual positioning coordinate sources</translation>
    </message>
    <message>
        <source>机械手执行末端示教对位点坐标</source>
        <translation>Robot coordinates of the taught end effector alignment point</translation>
    </message>
    <message>
        <source>请配置坐标源!</source>
        <translation>Please set the coordinate sources!</translation>
    </message>
    <message>
        <source>请运行更新！</source>
        <translation>Please run and update!</translation>
    </message>
    <message>
        <source>请配置机械手示教位!</source>
        <translation>Please set the robot teaching pose!</translation>
    </message>
    <message>
        <source>超出最大可添加测量的范围</source>
        <translation>No more measurements can be added</translation>
    </message>
    <message>
        <source>待设置点1</source>
        <translation>Point 1 not set</translation>
    </message>
    <message>
        <source>待设置点2</source>
        <translation>Point 2 not set</translation>
    </message>
</context>
<context>
    <name>dravel::om::ImageRenameWidget</name>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>自定义字符串</source>
        <translation>Custom string</translation>
    </message>
    <message>
        <source>名次校验</source>
        <translation>Rank check</translation>
    </message>
    <message>
        <source>第%1项目校验结果</source>
        <translation>Check result of item %1</translation>
    </message>
    <message>
        <source>第%1项校验结果</source>
        <translation>Check result %1</translation>
    </message>
</context>
<context>
    <name>dravel::om::IoLinesController</name>
    <message>
        <source>通讯触发</source>
        <translation>Communication trigger</translation>
    </message>
    <message>
        <source>方案运行</source>
        <translation>Project run</translation>
    </message>
    <message>
        <source>高电平</source>
        <translation>High level</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>Low level</translation>
    </message>
</context>
<context>
    <name>dravel::om::StateWidget</name>
    <message>
        <source>任意满足</source>
        <translation>Any condition met</translation>
    </message>
    <message>
        <source>同时满足</source>
        <translation>All conditions met</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NG</source>
        <translation>NG</translation>
    </message>
</context>
<context>
    <name>dravel::om::TargetGroup</name>
    <message>
        <source>图案</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>斑点</source>
        <translation>Blob</translation>
    </message>
</context>
</TS>
