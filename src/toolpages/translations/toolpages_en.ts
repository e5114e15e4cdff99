<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AlgColorBlobArea</name>
    <message>
        <source>颜色面积</source>
        <translation>Color area</translation>
    </message>
    <message>
        <source>检测区域</source>
        <translation>Detection area</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>斑点区域设置</source>
        <translation>Blob region settings</translation>
    </message>
    <message>
        <source>面积参考</source>
        <translation>Area reference</translation>
    </message>
    <message>
        <source>使用主控图</source>
        <translation>Master image</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>面积阈值</source>
        <translation>Area thresholds</translation>
    </message>
    <message>
        <source>—</source>
        <translation>–</translation>
    </message>
    <message>
        <source>拓展设置</source>
        <translation>Advanced settings</translation>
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
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>颜色抽取</source>
        <translation>Color extraction</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>色度(H)</source>
        <translation>Hue (H)</translation>
    </message>
    <message>
        <source>饱和度(S)</source>
        <translation>Saturation (S)</translation>
    </message>
    <message>
        <source>亮度(V)</source>
        <translation>Brightness (V)</translation>
    </message>
    <message>
        <source>仅使用亮度</source>
        <translation>Brightness only</translation>
    </message>
    <message>
        <source>区域选择反向</source>
        <translation>Invert region</translation>
    </message>
    <message>
        <source>区域操作</source>
        <translation>Region operation</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>操作大小</source>
        <translation>Operation size</translation>
    </message>
    <message>
        <source>面积范围</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>扩大</source>
        <translation>Grow</translation>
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
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>面积%1</source>
        <translation>Area %1</translation>
    </message>
</context>
<context>
    <name>AlgFigureCounter</name>
    <message>
        <source>模板设置</source>
        <translation>Template settings</translation>
    </message>
    <message>
        <source>算法模式</source>
        <translation>Algorithm mode</translation>
    </message>
    <message>
        <source>高速度</source>
        <translation>High speed</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>高精度</source>
        <translation>High accuracy</translation>
    </message>
    <message>
        <source>模板编辑</source>
        <translation>Template editing</translation>
    </message>
    <message>
        <source>搜索设置</source>
        <translation>Search settings</translation>
    </message>
    <message>
        <source>跟随角度</source>
        <translation>Follow angle</translation>
    </message>
    <message>
        <source>运行设置</source>
        <translation>Run settings</translation>
    </message>
    <message>
        <source>自定义参数</source>
        <translation>Custom parameters</translation>
    </message>
    <message>
        <source>相似度</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>数目范围</source>
        <translation>Count range</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgment</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>运行参数</source>
        <translation>Run parameters</translation>
    </message>
    <message>
        <source>忽略极性</source>
        <translation>Ignore polarity</translation>
    </message>
    <message>
        <source>模糊匹配</source>
        <translation>Fuzzy matching</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>匹配敏感度</source>
        <translation>Matching sensitivity</translation>
    </message>
    <message>
        <source>如何调整可以获得更好的运行性能：</source>
        <translation>How to tune for better run performance:</translation>
    </message>
    <message>
        <source>从左到右图示，对应模糊匹配等级从低到高。

模糊匹配等级：调高可以提升匹配抗干扰性，但会损失定位精度。

匹配敏感度：调低可以提升匹配速度，但会降低匹配抗干扰性。</source>
        <translation>The pictures from left to right show the fuzzy matching levels from low to high.

Fuzzy matching level: a higher level resists interference better but locates less precisely.

Matching sensitivity: a lower sensitivity matches faster but resists interference less.</translation>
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
        <source>-</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>AlgFigureHasOrNot</name>
    <message>
        <source>模板设置</source>
        <translation>Template settings</translation>
    </message>
    <message>
        <source>算法模式</source>
        <translation>Algorithm mode</translation>
    </message>
    <message>
        <source>高速度</source>
        <translation>High speed</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>高精度</source>
        <translation>High accuracy</translation>
    </message>
    <message>
        <source>模板编辑</source>
        <translation>Template editing</translation>
    </message>
    <message>
        <source>搜索设置</source>
        <translation>Search settings</translation>
    </message>
    <message>
        <source>跟随角度</source>
        <translation>Follow angle</translation>
    </message>
    <message>
        <source>运行设置</source>
        <translation>Run settings</translation>
    </message>
    <message>
        <source>自定义参数</source>
        <translation>Custom parameters</translation>
    </message>
    <message>
        <source>相似度</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgment</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>运行参数</source>
        <translation>Run parameters</translation>
    </message>
    <message>
        <source>忽略极性</source>
        <translation>Ignore polarity</translation>
    </message>
    <message>
        <source>模糊匹配</source>
        <translation>Fuzzy matching</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>匹配敏感度</source>
        <translation>Matching sensitivity</translation>
    </message>
    <message>
        <source>如何调整可以获得更好的运行性能：</source>
        <translation>How to tune for better run performance:</translation>
    </message>
    <message>
        <source>从左到右图示，对应模糊匹配等级从低到高。

模糊匹配等级：调高可以提升匹配抗干扰性，但会损失定位精度。

匹配敏感度：调低可以提升匹配速度，但会降低匹配抗干扰性。</source>
        <translation>The pictures from left to right show the fuzzy matching levels from low to high.

Fuzzy matching level: a higher level resists interference better but locates less precisely.

Matching sensitivity: a lower sensitivity matches faster but resists interference less.</translation>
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
        <source>-</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>BlobExtractionEditor</name>
    <message>
        <source>颜色抽取</source>
        <translation>Color extraction</translation>
    </message>
    <message>
        <source>灰度抽取</source>
        <translation>Gray extraction</translation>
    </message>
    <message>
        <source>训练失败，请重新设置参数！</source>
        <translation>Training failed. Please set the parameters again.</translation>
    </message>
</context>
<context>
    <name>BlobHasOrNot</name>
    <message>
        <source>斑点有无</source>
        <translation>Blob presence</translation>
    </message>
    <message>
        <source>ROI设置</source>
        <translation>ROI settings</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>阈值设置</source>
        <translation>Threshold settings</translation>
    </message>
    <message>
        <source>斑点区域设置</source>
        <translation>Blob region settings</translation>
    </message>
    <message>
        <source>灰度阈值</source>
        <translation>Gray threshold</translation>
    </message>
    <message>
        <source>取反向范围值</source>
        <translation>Invert range</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>合并相邻斑点</source>
        <translation>Merge adjacent blobs</translation>
    </message>
    <message>
        <source>斑点距离</source>
        <translation>Blob distance</translation>
    </message>
    <message>
        <source>单个斑点面积范围</source>
        <translation>Single blob area</translation>
    </message>
    <message>
        <source>一</source>
        <translation>–</translation>
    </message>
    <message>
        <source>斑点总面积范围</source>
        <translation>Total blob area</translation>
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
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>颜色抽取</source>
        <translation>Color extraction</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>色度(H)</source>
        <translation>Hue (H)</translation>
    </message>
    <message>
        <source>饱和度(S)</source>
        <translation>Saturation (S)</translation>
    </message>
    <message>
        <source>亮度(V)</source>
        <translation>Brightness (V)</translation>
    </message>
    <message>
        <source>仅使用亮度</source>
        <translation>Brightness only</translation>
    </message>
    <message>
        <source>区域选择反向</source>
        <translation>Invert region</translation>
    </message>
    <message>
        <source>区域操作</source>
        <translation>Region operation</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>操作大小</source>
        <translation>Operation size</translation>
    </message>
    <message>
        <source>面积范围</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>扩大</source>
        <translation>Grow</translation>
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
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
</context>
<context>
    <name>BlobTargetPage</name>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
</context>
<context>
    <name>CircleCorrect</name>
    <message>
        <source>圆查找</source>
        <translation>Find circle</translation>
    </message>
    <message>
        <source>使用圆环</source>
        <translation>Use a ring</translation>
    </message>
    <message>
        <source>边缘明暗变化(从内到外)</source>
        <translation>Edge polarity (in → out)</translation>
    </message>
    <message>
        <source>黑到白</source>
        <translation>Black to white</translation>
    </message>
    <message>
        <source>白到黑</source>
        <translation>White to black</translation>
    </message>
    <message>
        <source>双极性</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>边缘识别策略</source>
        <translation>Edge selection strategy</translation>
    </message>
    <message>
        <source>靠近起点</source>
        <translation>Nearest the start</translation>
    </message>
    <message>
        <source>靠近终点</source>
        <translation>Nearest the end</translation>
    </message>
    <message>
        <source>边缘最强</source>
        <translation>Strongest edge</translation>
    </message>
    <message>
        <source>靠近预设</source>
        <translation>Nearest the preset</translation>
    </message>
    <message>
        <source>高级参数调节</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>边缘明暗变化(边1)</source>
        <translation>Edge polarity (edge 1)</translation>
    </message>
    <message>
        <source>边缘明暗变化(边2)</source>
        <translation>Edge polarity (edge 2)</translation>
    </message>
    <message>
        <source>圆得分</source>
        <translation>Circle score</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;当前工圆具查找结果得分&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Score of the circle found by this tool&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>直径范围判断</source>
        <translation>Diameter range check</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>内</source>
        <translation>Inner</translation>
    </message>
    <message>
        <source>外</source>
        <translation>Outer</translation>
    </message>
    <message>
        <source>边缘宽度(像素)</source>
        <translation>Edge width (pixels)</translation>
    </message>
    <message>
        <source>边缘检测阈值</source>
        <translation>Edge detection threshold</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;调低阈值&lt;/span&gt;：检测出对比度低的边缘&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;调高阈值&lt;/span&gt;：提升边缘检测的抗干扰性&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Lower threshold&lt;/span&gt;: finds edges of low contrast&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Higher threshold&lt;/span&gt;: makes edge detection more robust against noise&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>半径误差阈值(像素)</source>
        <translation>Radius error threshold (pixels)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;找到的边缘点到拟合圆的距离超过此值时，该点不参与圆的计算&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Edge points farther than this from the fitted circle are left out of the circle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>圆计算结果</source>
        <translation>Circle result</translation>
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
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>阈值过滤</source>
        <translation>Threshold filter</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgment</translation>
    </message>
</context>
<context>
    <name>CircleEdgePage</name>
    <message>
        <source>校准</source>
        <translation>Calibration</translation>
    </message>
</context>
<context>
    <name>CircleHasOrNot</name>
    <message>
        <source>圆有无</source>
        <translation>Circle presence</translation>
    </message>
    <message>
        <source>检测配置</source>
        <translation>Detection settings</translation>
    </message>
    <message>
        <source>屏蔽区设置</source>
        <translation>Exclude area settings</translation>
    </message>
    <message>
        <source>参考圆设置</source>
        <translation>Reference circle settings</translation>
    </message>
    <message>
        <source>识别策略</source>
        <translation>Recognition strategy</translation>
    </message>
    <message>
        <source>接近参考圆</source>
        <translation>Closest to the reference circle</translation>
    </message>
    <message>
        <source>直径最小</source>
        <translation>Smallest diameter</translation>
    </message>
    <message>
        <source>直径最大</source>
        <translation>Largest diameter</translation>
    </message>
    <message>
        <source>边缘最强</source>
        <translation>Strongest edge</translation>
    </message>
    <message>
        <source>边缘明暗变化</source>
        <translation>Edge polarity</translation>
    </message>
    <message>
        <source>黑到白</source>
        <translation>Black to white</translation>
    </message>
    <message>
        <source>白到黑</source>
        <translation>White to black</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>边缘设置</source>
        <translation>Edge settings</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>精细</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>相似度</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>边缘灵敏度</source>
        <translation>Edge sensitivity</translation>
    </message>
    <message>
        <source>直径阈值</source>
        <translation>Diameter threshold</translation>
    </message>
    <message>
        <source>圆半径设置</source>
        <translation>Circle radius settings</translation>
    </message>
    <message>
        <source>拓展设置</source>
        <translation>Advanced settings</translation>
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
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>增加屏蔽</source>
        <translation>Add exclude area</translation>
    </message>
    <message>
        <source>清除屏蔽</source>
        <translation>Clear exclude area</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>检测灵敏度</source>
        <translation>Detection sensitivity</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>切换参考圆</source>
        <translation>Switch reference circle</translation>
    </message>
    <message>
        <source>更小</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>更大</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>已显示最小圆</source>
        <translation>The smallest circle is already shown</translation>
    </message>
    <message>
        <source>已显示最大圆</source>
        <translation>The largest circle is already shown</translation>
    </message>
    <message>
        <source>-</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>CircleLocate</name>
    <message>
        <source>圆定位</source>
        <translation>Circle location</translation>
    </message>
    <message>
        <source>搜索区域</source>
        <translation>Search area</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>特定范围</source>
        <translation>Specified range</translation>
    </message>
    <message>
        <source>圆环查找</source>
        <translation>Find ring</translation>
    </message>
    <message>
        <source>边缘明暗变化(从内到外)</source>
        <translation>Edge polarity (in → out)</translation>
    </message>
    <message>
        <source>黑到白</source>
        <translation>Black to white</translation>
    </message>
    <message>
        <source>白到黑</source>
        <translation>White to black</translation>
    </message>
    <message>
        <source>双极性</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>边缘检测阈值</source>
        <translation>Edge detection threshold</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;调低阈值&lt;/span&gt;：可以得到更准确的边缘&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;调高阈值&lt;/span&gt;：减弱噪声干扰&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Lower threshold&lt;/span&gt;: more exact edges&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Higher threshold&lt;/span&gt;: less noise&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>切换指定圆</source>
        <translation>Switch circle</translation>
    </message>
    <message>
        <source>更大</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>更小</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>匹配阈值</source>
        <translation>Match threshold</translation>
    </message>
    <message>
        <source>目标最大重叠度%</source>
        <translation>Max. overlap (%)</translation>
    </message>
    <message>
        <source>目标个数范围</source>
        <translation>Target count range</translation>
    </message>
    <message>
        <source>一</source>
        <translation>–</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>阈值设置</source>
        <translation>Threshold settings</translation>
    </message>
</context>
<context>
    <name>EdgeCounter</name>
    <message>
        <source>边缘计数</source>
        <translation>Edge count</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>边缘明暗变化</source>
        <translation>Edge polarity</translation>
    </message>
    <message>
        <source>黑到白</source>
        <translation>Black to white</translation>
    </message>
    <message>
        <source>白到黑</source>
        <translation>White to black</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>边缘灵敏度</source>
        <translation>Edge sensitivity</translation>
    </message>
    <message>
        <source>目标个数范围</source>
        <translation>Target count range</translation>
    </message>
    <message>
        <source>一</source>
        <translation>–</translation>
    </message>
    <message>
        <source>拓展设置</source>
        <translation>Advanced settings</translation>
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
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
</context>
<context>
    <name>EdgeHasOrNot</name>
    <message>
        <source>边缘有无</source>
        <translation>Edge presence</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>边缘明暗变化</source>
        <translation>Edge polarity</translation>
    </message>
    <message>
        <source>黑到白</source>
        <translation>Black to white</translation>
    </message>
    <message>
        <source>白到黑</source>
        <translation>White to black</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>边缘识别策略</source>
        <translation>Edge selection strategy</translation>
    </message>
    <message>
        <source>边缘最强</source>
        <translation>Strongest edge</translation>
    </message>
    <message>
        <source>靠近中间</source>
        <translation>Nearest the center</translation>
    </message>
    <message>
        <source>靠近起点</source>
        <translation>Nearest the start</translation>
    </message>
    <message>
        <source>边缘灵敏度</source>
        <translation>Edge sensitivity</translation>
    </message>
    <message>
        <source>拓展设置</source>
        <translation>Advanced settings</translation>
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
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
</context>
<context>
    <name>FigureDetect</name>
    <message>
        <source>图案分类</source>
        <translation>Pattern classification</translation>
    </message>
    <message>
        <source>模板设置</source>
        <translation>Template settings</translation>
    </message>
    <message>
        <source>算法模式</source>
        <translation>Algorithm mode</translation>
    </message>
    <message>
        <source>高速度</source>
        <translation>High speed</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>模板编辑</source>
        <translation>Template editing</translation>
    </message>
    <message>
        <source>搜索设置</source>
        <translation>Search settings</translation>
    </message>
    <message>
        <source>跟随角度</source>
        <translation>Follow angle</translation>
    </message>
    <message>
        <source>运行设置</source>
        <translation>Run settings</translation>
    </message>
    <message>
        <source>自定义参数</source>
        <translation>Custom parameters</translation>
    </message>
    <message>
        <source>相似度</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>运行参数</source>
        <translation>Run parameters</translation>
    </message>
    <message>
        <source>忽略极性</source>
        <translation>Ignore polarity</translation>
    </message>
    <message>
        <source>模糊匹配</source>
        <translation>Fuzzy matching</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>匹配敏感度</source>
        <translation>Matching sensitivity</translation>
    </message>
    <message>
        <source>如何调整可以获得更好的运行性能：</source>
        <translation>How to tune for better run performance:</translation>
    </message>
    <message>
        <source>从左到右图示，对应模糊匹配等级从低到高。

模糊匹配等级：调高可以提升匹配抗干扰性，但会损失定位精度。

匹配敏感度：调低可以提升匹配速度，但会降低匹配抗干扰性。</source>
        <translation>The pictures from left to right show the fuzzy matching levels from low to high.

Fuzzy matching level: a higher level resists interference better but locates less precisely.

Matching sensitivity: a lower sensitivity matches faster but resists interference less.</translation>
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
        <source>-</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>FigureLocate</name>
    <message>
        <source>图案定位</source>
        <translation>Pattern location</translation>
    </message>
    <message>
        <source>模板设置</source>
        <translation>Template settings</translation>
    </message>
    <message>
        <source>拓展设置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>算法模式</source>
        <translation>Algorithm mode</translation>
    </message>
    <message>
        <source>高速度</source>
        <translation>High speed</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>高精度</source>
        <translation>High accuracy</translation>
    </message>
    <message>
        <source>模板编辑</source>
        <translation>Template editing</translation>
    </message>
    <message>
        <source>固定基准点</source>
        <translation>Fixed reference point</translation>
    </message>
    <message>
        <source>搜索设置</source>
        <translation>Search settings</translation>
    </message>
    <message>
        <source>搜索区域</source>
        <translation>Search area</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>特定范围</source>
        <translation>Specified range</translation>
    </message>
    <message>
        <source>跟随角度</source>
        <translation>Follow angle</translation>
    </message>
    <message>
        <source>-</source>
        <translation>–</translation>
    </message>
    <message>
        <source>运行设置</source>
        <translation>Run settings</translation>
    </message>
    <message>
        <source>自定义参数</source>
        <translation>Custom parameters</translation>
    </message>
    <message>
        <source>目标最大重叠度%</source>
        <translation>Max. overlap (%)</translation>
    </message>
    <message>
        <source>目标个数范围</source>
        <translation>Target count range</translation>
    </message>
    <message>
        <source>一</source>
        <translation>–</translation>
    </message>
    <message>
        <source>相似度</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>叠料检测</source>
        <translation>Stacked material check</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>基于面积</source>
        <translation>By area</translation>
    </message>
    <message>
        <source>检测总数 &gt;=</source>
        <translation>Detected total &gt;=</translation>
    </message>
    <message>
        <source>面积过滤</source>
        <translation>Area filter</translation>
    </message>
    <message>
        <source>叠料距离阈值（像素）</source>
        <translation>Stacking distance threshold (px)</translation>
    </message>
    <message>
        <source>运行参数</source>
        <translation>Run parameters</translation>
    </message>
    <message>
        <source>忽略极性</source>
        <translation>Ignore polarity</translation>
    </message>
    <message>
        <source>模糊匹配</source>
        <translation>Fuzzy matching</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>匹配敏感度</source>
        <translation>Matching sensitivity</translation>
    </message>
    <message>
        <source>如何调整可以获得更好的运行性能：</source>
        <translation>How to tune for better run performance:</translation>
    </message>
    <message>
        <source>从左到右图示，对应模糊匹配等级从低到高。

模糊匹配等级：调高可以提升匹配抗干扰性，但会损失定位精度。

匹配敏感度：调低可以提升匹配速度，但会降低匹配抗干扰性。</source>
        <translation>The pictures from left to right show the fuzzy matching levels from low to high.

Fuzzy matching level: a higher level resists interference better but locates less precisely.

Matching sensitivity: a lower sensitivity matches faster but resists interference less.</translation>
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
        <source>叠料判断</source>
        <translation>Stacked material judgment</translation>
    </message>
    <message>
        <source>灰度抽取</source>
        <translation>Gray extraction</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>灰度阈值</source>
        <translation>Gray threshold</translation>
    </message>
    <message>
        <source>区域选择反向</source>
        <translation>Invert region</translation>
    </message>
    <message>
        <source>区域操作</source>
        <translation>Region operation</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>操作大小</source>
        <translation>Operation size</translation>
    </message>
    <message>
        <source>面积范围</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>扩大</source>
        <translation>Grow</translation>
    </message>
    <message>
        <source>坐标调整</source>
        <translation>Coordinate adjustment</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Shift X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Shift Y</translation>
    </message>
</context>
<context>
    <name>FigureToolPage</name>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>FoundCircleTexts</name>
    <message>
        <source>圆心X</source>
        <translation>Circle center X</translation>
    </message>
    <message>
        <source>圆心Y</source>
        <translation>Circle center Y</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>圆度</source>
        <translation>Circularity</translation>
    </message>
</context>
<context>
    <name>LineCorrect</name>
    <message>
        <source>直线修正</source>
        <translation>Line correction</translation>
    </message>
    <message>
        <source>工具设置</source>
        <translation>Tool settings</translation>
    </message>
    <message>
        <source>使用边对</source>
        <translation>Use edge pair</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>边缘明暗变化</source>
        <translation>Edge polarity</translation>
    </message>
    <message>
        <source>黑到白</source>
        <translation>Black to white</translation>
    </message>
    <message>
        <source>白到黑</source>
        <translation>White to black</translation>
    </message>
    <message>
        <source>双极性</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>边缘识别策略</source>
        <translation>Edge selection strategy</translation>
    </message>
    <message>
        <source>靠近起点</source>
        <translation>Nearest the start</translation>
    </message>
    <message>
        <source>边缘最强</source>
        <translation>Strongest edge</translation>
    </message>
    <message>
        <source>靠近预设</source>
        <translation>Nearest the preset</translation>
    </message>
    <message>
        <source>高级参数调节</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>阈值过滤</source>
        <translation>Threshold filter</translation>
    </message>
    <message>
        <source>直线得分</source>
        <translation>Line score</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;直线得分: 0-100&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Line score: 0–100&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>角度跟随</source>
        <translation>Follow angle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;角度跟随: 即直线角度偏差&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Follow angle: the allowed deviation of the line angle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgment</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>边缘宽度（像素）</source>
        <translation>Edge width (px)</translation>
    </message>
    <message>
        <source>边缘检测阈值（0-255）</source>
        <translation>Edge detection threshold (0–255)</translation>
    </message>
    <message>
        <source>最小：0</source>
        <translation>Minimum: 0</translation>
    </message>
    <message>
        <source>最大： 0</source>
        <translation>Maximum: 0</translation>
    </message>
    <message>
        <source>直线误差阈值（像素）</source>
        <translation>Line error threshold (px)</translation>
    </message>
    <message>
        <source>得分：0</source>
        <translation>Score: 0</translation>
    </message>
    <message>
        <source>角度： 0</source>
        <translation>Angle: 0</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LineToolPage</name>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>OffsetCompensation</name>
    <message>
        <source>补偿纠偏</source>
        <translation>Offset compensation</translation>
    </message>
    <message>
        <source>坐标调整</source>
        <translation>Coordinate adjustment</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>平移 X</source>
        <translation>Shift X</translation>
    </message>
    <message>
        <source>平移 Y</source>
        <translation>Shift Y</translation>
    </message>
    <message>
        <source>纠偏X坐标来源</source>
        <translation>X coordinate source</translation>
    </message>
    <message>
        <source>纠偏Y坐标来源</source>
        <translation>Y coordinate source</translation>
    </message>
    <message>
        <source>纠偏角度来源</source>
        <translation>Angle source</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>工具设置</source>
        <translation>Tool settings</translation>
    </message>
</context>
<context>
    <name>PositionCorrection</name>
    <message>
        <source>位置修正</source>
        <translation>Position correction</translation>
    </message>
    <message>
        <source>模板设置</source>
        <translation>Template settings</translation>
    </message>
    <message>
        <source>算法模式</source>
        <translation>Algorithm mode</translation>
    </message>
    <message>
        <source>高速度</source>
        <translation>High speed</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>高精度</source>
        <translation>High accuracy</translation>
    </message>
    <message>
        <source>模板编辑</source>
        <translation>Template editing</translation>
    </message>
    <message>
        <source>固定基准点</source>
        <translation>Fixed reference point</translation>
    </message>
    <message>
        <source>搜索设置</source>
        <translation>Search settings</translation>
    </message>
    <message>
        <source>跟随角度</source>
        <translation>Follow angle</translation>
    </message>
    <message>
        <source>运行设置</source>
        <translation>Run settings</translation>
    </message>
    <message>
        <source>自定义参数</source>
        <translation>Custom parameters</translation>
    </message>
    <message>
        <source>相似度</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>运行参数</source>
        <translation>Run parameters</translation>
    </message>
    <message>
        <source>忽略极性</source>
        <translation>Ignore polarity</translation>
    </message>
    <message>
        <source>模糊匹配</source>
        <translation>Fuzzy matching</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>强</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>匹配敏感度</source>
        <translation>Matching sensitivity</translation>
    </message>
    <message>
        <source>如何调整可以获得更好的运行性能：</source>
        <translation>How to tune for better run performance:</translation>
    </message>
    <message>
        <source>从左到右图示，对应模糊匹配等级从低到高。

模糊匹配等级：调高可以提升匹配抗干扰性，但会损失定位精度。

匹配敏感度：调低可以提升匹配速度，但会降低匹配抗干扰性。</source>
        <translation>The pictures from left to right show the fuzzy matching levels from low to high.

Fuzzy matching level: a higher level resists interference better but locates less precisely.

Matching sensitivity: a lower sensitivity matches faster but resists interference less.</translation>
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
        <source>坐标调整</source>
        <translation>Coordinate adjustment</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>平移X</source>
        <translation>Shift X</translation>
    </message>
    <message>
        <source>平移Y</source>
        <translation>Shift Y</translation>
    </message>
    <message>
        <source>-</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>ShapeCountBlob</name>
    <message>
        <source>斑点计数</source>
        <translation>Blob count</translation>
    </message>
    <message>
        <source>检测区域</source>
        <translation>Detection area</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>斑点区域设置</source>
        <translation>Blob region settings</translation>
    </message>
    <message>
        <source>合并相邻斑点</source>
        <translation>Merge adjacent blobs</translation>
    </message>
    <message>
        <source>斑点距离</source>
        <translation>Blob distance</translation>
    </message>
    <message>
        <source>面积阈值</source>
        <translation>Area thresholds</translation>
    </message>
    <message>
        <source>忽略边界斑点</source>
        <translation>Ignore border blobs</translation>
    </message>
    <message>
        <source>目标个数范围</source>
        <translation>Target count range</translation>
    </message>
    <message>
        <source>一</source>
        <translation>–</translation>
    </message>
    <message>
        <source>输出判断</source>
        <translation>Output judgment</translation>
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
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>灰度抽取</source>
        <translation>Gray extraction</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>灰度阈值</source>
        <translation>Gray threshold</translation>
    </message>
    <message>
        <source>色度(H)</source>
        <translation>Hue (H)</translation>
    </message>
    <message>
        <source>饱和度(S)</source>
        <translation>Saturation (S)</translation>
    </message>
    <message>
        <source>亮度(V)</source>
        <translation>Brightness (V)</translation>
    </message>
    <message>
        <source>仅使用亮度</source>
        <translation>Brightness only</translation>
    </message>
    <message>
        <source>区域选择反向</source>
        <translation>Invert region</translation>
    </message>
    <message>
        <source>区域操作</source>
        <translation>Region operation</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>操作大小</source>
        <translation>Operation size</translation>
    </message>
    <message>
        <source>面积范围</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>扩大</source>
        <translation>Grow</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ShapeFindBlob</name>
    <message>
        <source>斑点检测</source>
        <translation>Blob detection</translation>
    </message>
    <message>
        <source>检测区域</source>
        <translation>Detection area</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>斑点区域设置</source>
        <translation>Blob region settings</translation>
    </message>
    <message>
        <source>合并相邻斑点</source>
        <translation>Merge adjacent blobs</translation>
    </message>
    <message>
        <source>斑点距离</source>
        <translation>Blob distance</translation>
    </message>
    <message>
        <source>面积阈值</source>
        <translation>Area thresholds</translation>
    </message>
    <message>
        <source>角度范围</source>
        <translation>Angle range</translation>
    </message>
    <message>
        <source>输出判断</source>
        <translation>Output judgment</translation>
    </message>
    <message>
        <source>边界斑点</source>
        <translation>Border blobs</translation>
    </message>
    <message>
        <source>目标个数范围</source>
        <translation>Target count range</translation>
    </message>
    <message>
        <source>一</source>
        <translation>–</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>灰度抽取</source>
        <translation>Gray extraction</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>灰度阈值</source>
        <translation>Gray threshold</translation>
    </message>
    <message>
        <source>色度(H)</source>
        <translation>Hue (H)</translation>
    </message>
    <message>
        <source>饱和度(S)</source>
        <translation>Saturation (S)</translation>
    </message>
    <message>
        <source>亮度(V)</source>
        <translation>Brightness (V)</translation>
    </message>
    <message>
        <source>仅使用亮度</source>
        <translation>Brightness only</translation>
    </message>
    <message>
        <source>区域选择反向</source>
        <translation>Invert region</translation>
    </message>
    <message>
        <source>区域操作</source>
        <translation>Region operation</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>操作大小</source>
        <translation>Operation size</translation>
    </message>
    <message>
        <source>面积范围</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>扩大</source>
        <translation>Grow</translation>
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
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Forbid</translation>
    </message>
    <message>
        <source>不忽略</source>
        <translation>Keep</translation>
    </message>
</context>
<context>
    <name>ShapeFindCircle</name>
    <message>
        <source>圆查找</source>
        <translation>Find circle</translation>
    </message>
    <message>
        <source>搜索区域</source>
        <translation>Search area</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>特定范围</source>
        <translation>Specified range</translation>
    </message>
    <message>
        <source>使用圆环</source>
        <translation>Use a ring</translation>
    </message>
    <message>
        <source>边缘明暗变化(从内到外)</source>
        <translation>Edge polarity (in → out)</translation>
    </message>
    <message>
        <source>黑到白</source>
        <translation>Black to white</translation>
    </message>
    <message>
        <source>白到黑</source>
        <translation>White to black</translation>
    </message>
    <message>
        <source>双极性</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>边缘识别策略</source>
        <translation>Edge selection strategy</translation>
    </message>
    <message>
        <source>靠近起点</source>
        <translation>Nearest the start</translation>
    </message>
    <message>
        <source>靠近终点</source>
        <translation>Nearest the end</translation>
    </message>
    <message>
        <source>边缘最强</source>
        <translation>Strongest edge</translation>
    </message>
    <message>
        <source>靠近预设</source>
        <translation>Nearest the preset</translation>
    </message>
    <message>
        <source>高级参数调节</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>边缘明暗变化(边1)</source>
        <translation>Edge polarity (edge 1)</translation>
    </message>
    <message>
        <source>边缘明暗变化(边2)</source>
        <translation>Edge polarity (edge 2)</translation>
    </message>
    <message>
        <source>圆得分</source>
        <translation>Circle score</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;当前工圆具查找结果得分&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Score of the circle found by this tool&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>直径范围判断</source>
        <translation>Diameter range check</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>校准</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>圆度阈值</source>
        <translation>Circularity threshold</translation>
    </message>
    <message>
        <source>目标个数范围</source>
        <translation>Target count range</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>内</source>
        <translation>Inner</translation>
    </message>
    <message>
        <source>外</source>
        <translation>Outer</translation>
    </message>
    <message>
        <source>边缘宽度(像素)</source>
        <translation>Edge width (pixels)</translation>
    </message>
    <message>
        <source>边缘检测阈值</source>
        <translation>Edge detection threshold</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;调低阈值&lt;/span&gt;：检测出对比度低的边缘&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;调高阈值&lt;/span&gt;：提升边缘检测的抗干扰性&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Lower threshold&lt;/span&gt;: finds edges of low contrast&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Higher threshold&lt;/span&gt;: makes edge detection more robust against noise&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>半径误差阈值(像素)</source>
        <translation>Radius error threshold (pixels)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;找到的边缘点到拟合圆的距离超过此值时，该点不参与圆的计算&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Edge points farther than this from the fitted circle are left out of the circle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>圆计算结果</source>
        <translation>Circle result</translation>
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
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>阈值过滤</source>
        <translation>Threshold filter</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgment</translation>
    </message>
    <message>
        <source>一</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>ShapeFindLine</name>
    <message>
        <source>直线查找</source>
        <translation>Find line</translation>
    </message>
    <message>
        <source>工具设置</source>
        <translation>Tool settings</translation>
    </message>
    <message>
        <source>使用边对</source>
        <translation>Use edge pair</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>边缘识别策略</source>
        <translation>Edge selection strategy</translation>
    </message>
    <message>
        <source>靠近起点</source>
        <translation>Nearest the start</translation>
    </message>
    <message>
        <source>靠近终点</source>
        <translation>Nearest the end</translation>
    </message>
    <message>
        <source>边缘最强</source>
        <translation>Strongest edge</translation>
    </message>
    <message>
        <source>靠近预设</source>
        <translation>Nearest the preset</translation>
    </message>
    <message>
        <source>边缘明暗变化</source>
        <translation>Edge polarity</translation>
    </message>
    <message>
        <source>黑到白</source>
        <translation>Black to white</translation>
    </message>
    <message>
        <source>白到黑</source>
        <translation>White to black</translation>
    </message>
    <message>
        <source>双极性</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>边缘明暗变化 (边1)</source>
        <translation>Edge polarity (edge 1)</translation>
    </message>
    <message>
        <source>边缘明暗变化 (边2)</source>
        <translation>Edge polarity (edge 2)</translation>
    </message>
    <message>
        <source>边对识别策略</source>
        <translation>Edge pair selection strategy</translation>
    </message>
    <message>
        <source>所有边对</source>
        <translation>All edge pairs</translation>
    </message>
    <message>
        <source>距离相似</source>
        <translation>Similar distance</translation>
    </message>
    <message>
        <source>靠近中间</source>
        <translation>Nearest the center</translation>
    </message>
    <message>
        <source>距离最近</source>
        <translation>Shortest distance</translation>
    </message>
    <message>
        <source>距离最远</source>
        <translation>Longest distance</translation>
    </message>
    <message>
        <source>距离差异</source>
        <translation>Distance difference</translation>
    </message>
    <message>
        <source>边对置信度以距离范围中值相似度优先</source>
        <translation>Edge pairs whose distance is nearest the middle of the range score highest</translation>
    </message>
    <message>
        <source>边对距离范围</source>
        <translation>Edge pair distance range</translation>
    </message>
    <message>
        <source>高级参数调节</source>
        <translation>Advanced parameters</translation>
    </message>
    <message>
        <source>阈值过滤</source>
        <translation>Threshold filter</translation>
    </message>
    <message>
        <source>角度跟随</source>
        <translation>Follow angle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;角度跟随: 即直线角度偏差&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Follow angle: the allowed deviation of the line angle&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>夹角阈值</source>
        <translation>Included angle threshold</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgment</translation>
    </message>
    <message>
        <source>直线得分</source>
        <translation>Line score</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;直线得分: 0-100&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Line score: 0–100&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>边缘检测参数</source>
        <translation>Edge detection parameters</translation>
    </message>
    <message>
        <source>自动参数</source>
        <translation>Automatic parameters</translation>
    </message>
    <message>
        <source>边缘宽度（像素）</source>
        <translation>Edge width (px)</translation>
    </message>
    <message>
        <source>边缘检测阈值（0-255）</source>
        <translation>Edge detection threshold (0–255)</translation>
    </message>
    <message>
        <source>最小：0</source>
        <translation>Minimum: 0</translation>
    </message>
    <message>
        <source>最大： 0</source>
        <translation>Maximum: 0</translation>
    </message>
    <message>
        <source>边缘卡尺宽度（像素）</source>
        <translation>Caliper width (px)</translation>
    </message>
    <message>
        <source>直线参数</source>
        <translation>Line parameters</translation>
    </message>
    <message>
        <source>边缘卡尺个数</source>
        <translation>Caliper count</translation>
    </message>
    <message>
        <source>直线误差阈值（像素）</source>
        <translation>Line error threshold (px)</translation>
    </message>
    <message>
        <source>直线计算</source>
        <translation>Line fitting</translation>
    </message>
    <message>
        <source>默认(最小二乘)</source>
        <translation>Default (least squares)</translation>
    </message>
    <message>
        <source>抗干扰(RANSAC)</source>
        <translation>Robust (RANSAC)</translation>
    </message>
    <message>
        <source>得分：0</source>
        <translation>Score: 0</translation>
    </message>
    <message>
        <source>角度： 0</source>
        <translation>Angle: 0</translation>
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
        <source>-</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>WidthDetection</name>
    <message>
        <source>宽度测量</source>
        <translation>Width detection</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>识别策略</source>
        <translation>Recognition strategy</translation>
    </message>
    <message>
        <source>宽度相似</source>
        <translation>Closest to the reference width</translation>
    </message>
    <message>
        <source>靠近中间</source>
        <translation>Nearest the center</translation>
    </message>
    <message>
        <source>靠近两边</source>
        <translation>Nearest the sides</translation>
    </message>
    <message>
        <source>边缘设置</source>
        <translation>Edge settings</translation>
    </message>
    <message>
        <source>边缘灵敏度</source>
        <translation>Edge sensitivity</translation>
    </message>
    <message>
        <source>宽度设置</source>
        <translation>Width range</translation>
    </message>
    <message>
        <source>拓展设置</source>
        <translation>Advanced settings</translation>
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
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>边缘选择</source>
        <translation>Edge selection</translation>
    </message>
    <message>
        <source>边缘1</source>
        <translation>Edge 1</translation>
    </message>
    <message>
        <source>边缘2</source>
        <translation>Edge 2</translation>
    </message>
    <message>
        <source>宽度+</source>
        <translation>Width +</translation>
    </message>
    <message>
        <source>宽度-</source>
        <translation>Width -</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>识别策略需设置为宽度相似才能使用此功能。</source>
        <translation>Set the recognition strategy to &quot;Closest to the reference width&quot; to use this function.</translation>
    </message>
    <message>
        <source>已到达最后的边缘</source>
        <translation>The last edge has been reached</translation>
    </message>
    <message>
        <source>-</source>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>AlgBlobArea</name>
    <message>
        <source>面积检测</source>
        <translation>Area detection</translation>
    </message>
    <message>
        <source>检测区域</source>
        <translation>Detection area</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>斑点区域设置</source>
        <translation>Blob region settings</translation>
    </message>
    <message>
        <source>面积参考</source>
        <translation>Area reference</translation>
    </message>
    <message>
        <source>使用主控图</source>
        <translation>Master image</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>面积阈值</source>
        <translation>Area thresholds</translation>
    </message>
    <message>
        <source>—</source>
        <translation>–</translation>
    </message>
    <message>
        <source>拓展设置</source>
        <translation>Advanced settings</translation>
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
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>灰度抽取</source>
        <translation>Gray extraction</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>灰度阈值</source>
        <translation>Gray threshold</translation>
    </message>
    <message>
        <source>区域选择反向</source>
        <translation>Invert region</translation>
    </message>
    <message>
        <source>区域操作</source>
        <translation>Region operation</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>操作大小</source>
        <translation>Operation size</translation>
    </message>
    <message>
        <source>面积范围</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>扩大</source>
        <translation>Grow</translation>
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
        <source>面积%1</source>
        <translation>Area %1</translation>
    </message>
</context>
<context>
    <name>BlobAreaControls</name>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
</context>
<context>
    <name>BlobClassification</name>
    <message>
        <source>斑点有无</source>
        <translation>Blob presence</translation>
    </message>
    <message>
        <source>检测区域</source>
        <translation>Detection area</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>斑点区域设置</source>
        <translation>Blob region settings</translation>
    </message>
    <message>
        <source>面积参考</source>
        <translation>Area reference</translation>
    </message>
    <message>
        <source>使用主控图</source>
        <translation>Master image</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>面积阈值</source>
        <translation>Area thresholds</translation>
    </message>
    <message>
        <source>—</source>
        <translation>–</translation>
    </message>
    <message>
        <source>拓展设置</source>
        <translation>Advanced settings</translation>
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
        <source>算法超时时间（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>灰度抽取</source>
        <translation>Gray extraction</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>灰度阈值</source>
        <translation>Gray threshold</translation>
    </message>
    <message>
        <source>区域选择反向</source>
        <translation>Invert region</translation>
    </message>
    <message>
        <source>区域操作</source>
        <translation>Region operation</translation>
    </message>
    <message>
        <source>过滤</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>操作大小</source>
        <translation>Operation size</translation>
    </message>
    <message>
        <source>面积范围</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>扩大</source>
        <translation>Grow</translation>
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
        <source>面积: %1</source>
        <translation>Area: %1</translation>
    </message>
</context>
<context>
    <name>ColorRecognition</name>
    <message>
        <source>颜色识别</source>
        <translation>Color recognition</translation>
    </message>
    <message>
        <source>检测区域</source>
        <translation>Detection area</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>屏蔽区域</source>
        <translation>Exclude area</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>识别策略</source>
        <translation>Recognition strategy</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>颜色范围设置</source>
        <translation>Color range settings</translation>
    </message>
    <message>
        <source>参考色设置</source>
        <translation>Reference color settings</translation>
    </message>
    <message>
        <source>相似度</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>拓展设置</source>
        <translation>Advanced settings</translation>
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
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>颜色识别灵敏度</source>
        <translation>Color recognition sensitivity</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>色度(H)</source>
        <translation>Hue (H)</translation>
    </message>
    <message>
        <source>饱和度(S)</source>
        <translation>Saturation (S)</translation>
    </message>
    <message>
        <source>亮度(V)</source>
        <translation>Brightness (V)</translation>
    </message>
    <message>
        <source>颜色ID</source>
        <translation>Color ID</translation>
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
        <source>参考色ID</source>
        <translation>Reference color ID</translation>
    </message>
    <message>
        <source>使用主控图</source>
        <translation>Master image</translation>
    </message>
    <message>
        <source>需要停止运行才能设置颜色范围。</source>
        <translation>Stop the run before setting the color range.</translation>
    </message>
    <message>
        <source>需要停止运行才能设置参考色。</source>
        <translation>Stop the run before setting the reference color.</translation>
    </message>
</context>
<context>
    <name>GrayClassification</name>
    <message>
        <source>灰度分类</source>
        <translation>Gray classification</translation>
    </message>
    <message>
        <source>搜索区域</source>
        <translation>Search area</translation>
    </message>
    <message>
        <source>检测区域</source>
        <translation>Detection area</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>阈值设置</source>
        <translation>Threshold settings</translation>
    </message>
    <message>
        <source>灰度阈值</source>
        <translation>Gray threshold</translation>
    </message>
    <message>
        <source>取反向范围值</source>
        <translation>Invert range</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>OK识别阈值</source>
        <translation>OK recognition threshold</translation>
    </message>
    <message>
        <source>输出设置</source>
        <translation>Output settings</translation>
    </message>
    <message>
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
</context>
<context>
    <name>MultiClassification</name>
    <message>
        <source>多分类</source>
        <translation>Multi-class classification</translation>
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
        <source>判决设置</source>
        <translation>Judgment settings</translation>
    </message>
    <message>
        <source>模型阈值</source>
        <translation>Model threshold</translation>
    </message>
    <message>
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgment</translation>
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
        <source>设置检测ROI。</source>
        <translation>Set the detection ROI.</translation>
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
        <source>标签</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>样本</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>输入新增标签进行训练</source>
        <translation>Enter labels for the new samples to train</translation>
    </message>
    <message>
        <source>确定要删除此样本?</source>
        <translation>Delete this sample?</translation>
    </message>
    <message>
        <source>确定要删除所有样本?</source>
        <translation>Delete all samples?</translation>
    </message>
</context>
<context>
    <name>OcrAddSample</name>
    <message>
        <source>输入新增字符进行训练</source>
        <translation>Enter the new characters to train</translation>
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
        <source>输入仅支持英文0-9a-zA-Z.-:/！</source>
        <translation>Only 0-9, a-z, A-Z and . - : / can be entered!</translation>
    </message>
    <message>
        <source>已超过最大字符限制%1！</source>
        <translation>The limit of %1 characters is exceeded!</translation>
    </message>
    <message>
        <source>样本%1</source>
        <translation>Sample %1</translation>
    </message>
    <message>
        <source>样本%1的字符</source>
        <translation>Character of sample %1</translation>
    </message>
</context>
<context>
    <name>SampleTable</name>
    <message>
        <source>删除%1的第%2个样本</source>
        <translation>Delete sample %2 of %1</translation>
    </message>
</context>
<context>
    <name>ScanCode</name>
    <message>
        <source>读码</source>
        <translation>Code reading</translation>
    </message>
    <message>
        <source>常规参数</source>
        <translation>Standard settings</translation>
    </message>
    <message>
        <source>扩展配置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>读码类型</source>
        <translation>Code types</translation>
    </message>
    <message>
        <source>一维码类型</source>
        <translation>1-D code types</translation>
    </message>
    <message>
        <source>CODE128</source>
        <translation>CODE128</translation>
    </message>
    <message>
        <source>CODE39</source>
        <translation>CODE39</translation>
    </message>
    <message>
        <source>CODE93</source>
        <translation>CODE93</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5</source>
        <translation>Interleaved 2 of 5</translation>
    </message>
    <message>
        <source>EAN13</source>
        <translation>EAN13</translation>
    </message>
    <message>
        <source>EAN8</source>
        <translation>EAN8</translation>
    </message>
    <message>
        <source>PharmaCode</source>
        <translation>PharmaCode</translation>
    </message>
    <message>
        <source>二维码类型</source>
        <translation>2-D code types</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>读码数量上限</source>
        <translation>Code count limits</translation>
    </message>
    <message>
        <source>一维码数量上限</source>
        <translation>Max 1-D codes</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二维码数量上限</source>
        <translation>Max 2-D codes</translation>
    </message>
    <message>
        <source>算法配置</source>
        <translation>Algorithm configuration</translation>
    </message>
    <message>
        <source>一维码</source>
        <translation>1-D code</translation>
    </message>
    <message>
        <source>极性</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>兼容模式</source>
        <translation>Compatibility mode</translation>
    </message>
    <message>
        <source>白底黑码</source>
        <translation>Dark on light</translation>
    </message>
    <message>
        <source>黑底白码</source>
        <translation>Light on dark</translation>
    </message>
    <message>
        <source>CODE39校验</source>
        <translation>CODE39 check digit</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2-D code</translation>
    </message>
    <message>
        <source>镜像模式</source>
        <translation>Mirror mode</translation>
    </message>
    <message>
        <source>非镜像</source>
        <translation>Not mirrored</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirrored</translation>
    </message>
    <message>
        <source>QR畸变</source>
        <translation>QR distortion</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>QR码版本</source>
        <translation>QR version</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>38</source>
        <translation>38</translation>
    </message>
    <message>
        <source>39</source>
        <translation>39</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>DM码类型</source>
        <translation>DM code type</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>长方形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>DM码版本</source>
        <translation>DM version</translation>
    </message>
    <message>
        <source>10,10</source>
        <translation>10,10</translation>
    </message>
    <message>
        <source>12,12</source>
        <translation>12,12</translation>
    </message>
    <message>
        <source>14,14</source>
        <translation>14,14</translation>
    </message>
    <message>
        <source>16,16</source>
        <translation>16,16</translation>
    </message>
    <message>
        <source>18,18</source>
        <translation>18,18</translation>
    </message>
    <message>
        <source>20,20</source>
        <translation>20,20</translation>
    </message>
    <message>
        <source>22,22</source>
        <translation>22,22</translation>
    </message>
    <message>
        <source>24,24</source>
        <translation>24,24</translation>
    </message>
    <message>
        <source>26,26</source>
        <translation>26,26</translation>
    </message>
    <message>
        <source>32,32</source>
        <translation>32,32</translation>
    </message>
    <message>
        <source>36,36</source>
        <translation>36,36</translation>
    </message>
    <message>
        <source>40,40</source>
        <translation>40,40</translation>
    </message>
    <message>
        <source>44,44</source>
        <translation>44,44</translation>
    </message>
    <message>
        <source>48,48</source>
        <translation>48,48</translation>
    </message>
    <message>
        <source>52,52</source>
        <translation>52,52</translation>
    </message>
    <message>
        <source>64,64</source>
        <translation>64,64</translation>
    </message>
    <message>
        <source>72,72</source>
        <translation>72,72</translation>
    </message>
    <message>
        <source>80,80</source>
        <translation>80,80</translation>
    </message>
    <message>
        <source>88,88</source>
        <translation>88,88</translation>
    </message>
    <message>
        <source>96,96</source>
        <translation>96,96</translation>
    </message>
    <message>
        <source>104,104</source>
        <translation>104,104</translation>
    </message>
    <message>
        <source>120,120</source>
        <translation>120,120</translation>
    </message>
    <message>
        <source>132,132</source>
        <translation>132,132</translation>
    </message>
    <message>
        <source>144,144</source>
        <translation>144,144</translation>
    </message>
    <message>
        <source>8,18</source>
        <translation>8,18</translation>
    </message>
    <message>
        <source>12,26</source>
        <translation>12,26</translation>
    </message>
    <message>
        <source>8,32</source>
        <translation>8,32</translation>
    </message>
    <message>
        <source>12,36</source>
        <translation>12,36</translation>
    </message>
    <message>
        <source>16,36</source>
        <translation>16,36</translation>
    </message>
    <message>
        <source>16,48</source>
        <translation>16,48</translation>
    </message>
    <message>
        <source>QR模式</source>
        <translation>QR mode</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>模式一</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>模式二</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>判决条件</source>
        <translation>Judgment condition</translation>
    </message>
    <message>
        <source>码有无</source>
        <translation>Code presence</translation>
    </message>
    <message>
        <source>码个数</source>
        <translation>Code count</translation>
    </message>
    <message>
        <source>码存在OK</source>
        <translation>Code present OK</translation>
    </message>
    <message>
        <source>码存在NG</source>
        <translation>Code present NG</translation>
    </message>
    <message>
        <source>数目范围</source>
        <translation>Count range</translation>
    </message>
    <message>
        <source>一</source>
        <translation>–</translation>
    </message>
    <message>
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>过滤条件</source>
        <translation>Filter conditions</translation>
    </message>
    <message>
        <source>重复时间过滤</source>
        <translation>Repeat time filter</translation>
    </message>
    <message>
        <source>过滤时间</source>
        <translation>Filter time</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>重复数量过滤</source>
        <translation>Repeat count filter</translation>
    </message>
    <message>
        <source>过滤数量</source>
        <translation>Filter count</translation>
    </message>
    <message>
        <source>个</source>
        <translation>codes</translation>
    </message>
    <message>
        <source>重复条码过滤</source>
        <translation>Repeated code filter</translation>
    </message>
    <message>
        <source>过滤忽略NG  </source>
        <translation>Filters ignore NG  </translation>
    </message>
    <message>
        <source>条码数量过滤</source>
        <translation>Code count filter</translation>
    </message>
    <message>
        <source>条码长度限制</source>
        <translation>Code length limit</translation>
    </message>
    <message>
        <source>多个条件以”;”分隔</source>
        <translation>Separate conditions with ”;”</translation>
    </message>
    <message>
        <source>指定开头</source>
        <translation>Required start</translation>
    </message>
    <message>
        <source>指定结尾</source>
        <translation>Required end</translation>
    </message>
    <message>
        <source>必须包含</source>
        <translation>Must contain</translation>
    </message>
    <message>
        <source>不能包含</source>
        <translation>Must not contain</translation>
    </message>
    <message>
        <source>字符要求</source>
        <translation>Character format</translation>
    </message>
    <message>
        <source>全数字</source>
        <translation>Digits only</translation>
    </message>
    <message>
        <source>全字母</source>
        <translation>Letters only</translation>
    </message>
    <message>
        <source>字母或数字</source>
        <translation>Letters or digits</translation>
    </message>
    <message>
        <source>排序方式</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>条码长度升序</source>
        <translation>Code length ascending</translation>
    </message>
    <message>
        <source>条码长度降序</source>
        <translation>Code length descending</translation>
    </message>
    <message>
        <source>条码类型升序</source>
        <translation>Code type ascending</translation>
    </message>
    <message>
        <source>条码类型降序</source>
        <translation>Code type descending</translation>
    </message>
    <message>
        <source>条码中心X升序</source>
        <translation>Center X ascending</translation>
    </message>
    <message>
        <source>条码中心X降序</source>
        <translation>Center X descending</translation>
    </message>
    <message>
        <source>条码中心Y升序</source>
        <translation>Center Y ascending</translation>
    </message>
    <message>
        <source>条码中心Y降序</source>
        <translation>Center Y descending</translation>
    </message>
    <message>
        <source>条码位置XY升序</source>
        <translation>Position XY ascending</translation>
    </message>
    <message>
        <source>条码位置XY降序</source>
        <translation>Position XY descending</translation>
    </message>
    <message>
        <source>码制评级</source>
        <translation>Code grading</translation>
    </message>
    <message>
        <source>一维码码制评级</source>
        <translation>1-D code grading</translation>
    </message>
    <message>
        <source>ISO码制评级标准</source>
        <translation>ISO grading standard</translation>
    </message>
    <message>
        <source>ISO1541x</source>
        <translation>ISO1541x</translation>
    </message>
    <message>
        <source>二维码码制评级</source>
        <translation>2-D code grading</translation>
    </message>
    <message>
        <source>ISO29158</source>
        <translation>ISO29158</translation>
    </message>
    <message>
        <source>读码类型必须至少选择一种！</source>
        <translation>Select at least one code type!</translation>
    </message>
</context>
<context>
    <name>OcrJudgmentSetting</name>
    <message>
        <source>判决设置</source>
        <translation>Judgment settings</translation>
    </message>
    <message>
        <source>识别字符</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>支持日期格式：月日年，年月日，日月年，年月，月年。</source>
        <translation>Supported date formats: month-day-year, year-month-day, day-month-year, year-month, month-year.</translation>
    </message>
    <message>
        <source>字符内容匹配</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>?:字母或者数字 $:字母 %:数字 最多20个字符</source>
        <translation>?: letter or digit   $: letter   %: digit   (up to 20 characters)</translation>
    </message>
    <message>
        <source>仅支持英文输入，不超过20个长度！</source>
        <translation>Letters and digits only, up to 20 characters!</translation>
    </message>
    <message>
        <source>仅字符长度判断</source>
        <translation>Judge by length only</translation>
    </message>
    <message>
        <source>一</source>
        <translation>–</translation>
    </message>
    <message>
        <source>()里写入日期的格式YYYYMMDDHHmm</source>
        <translation>Write the date fields inside () with YYYYMMDDHHmm</translation>
    </message>
    <message>
        <source>匹配内容为空，或者格式不正确！</source>
        <translation>The pattern is empty or its format is wrong!</translation>
    </message>
    <message>
        <source>提取图片日期</source>
        <translation>Read date from picture</translation>
    </message>
    <message>
        <source>用系统日历判断日期</source>
        <translation>Check the date against the system calendar</translation>
    </message>
    <message>
        <source>允许误差（分钟）</source>
        <translation>Tolerance (min)</translation>
    </message>
    <message>
        <source>第%1行 判决设置</source>
        <translation>Line %1 judgment settings</translation>
    </message>
    <message>
        <source>输入的特殊字符不能识别，请检查内容！</source>
        <translation>The input holds characters that cannot be recognized. Please check it!</translation>
    </message>
    <message>
        <source>匹配内容不正确，或者长度超限，请重新输入！</source>
        <translation>The pattern is wrong or too long. Please enter it again!</translation>
    </message>
</context>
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
        <translation>Judgment settings</translation>
    </message>
    <message>
        <source>算法超时（ms）</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>结果判断</source>
        <translation>Judgment</translation>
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
        <translation>3. Registering samples of characters that are not recognized raises the recognition rate; how well the sample boxes are drawn directly affects the result, for example:</translation>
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
