<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CameraSettingPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>一键调节亮度、白平衡、对焦，使成像更清晰</source>
        <translation>Adjust brightness, white balance and focus in one step for a sharper picture</translation>
    </message>
    <message>
        <source>ROI绘制</source>
        <translation>Draw ROI</translation>
    </message>
    <message>
        <source>一键调节</source>
        <translation>Auto adjust</translation>
    </message>
    <message>
        <source>调节亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>调节焦点</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>调节灯光</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>光源</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>光源①</source>
        <translation>Light ①</translation>
    </message>
    <message>
        <source>光源②</source>
        <translation>Light ②</translation>
    </message>
    <message>
        <source>光源③</source>
        <translation>Light ③</translation>
    </message>
    <message>
        <source>光源④</source>
        <translation>Light ④</translation>
    </message>
    <message>
        <source>光源⑤</source>
        <translation>Light ⑤</translation>
    </message>
    <message>
        <source>光源⑥</source>
        <translation>Light ⑥</translation>
    </message>
    <message>
        <source>曝光时间(us)</source>
        <translation>Exposure time (µs)</translation>
    </message>
    <message>
        <source>增益(dB)</source>
        <translation>Gain (dB)</translation>
    </message>
    <message>
        <source>帧率(fps)</source>
        <translation>Frame rate (fps)</translation>
    </message>
    <message>
        <source>gamma值</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>白平衡</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>重新矫正</source>
        <translation>Recalibrate</translation>
    </message>
    <message>
        <source>焦点位置</source>
        <translation>Focus position</translation>
    </message>
    <message>
        <source>光源亮度</source>
        <translation>Light brightness</translation>
    </message>
    <message>
        <source>①</source>
        <translation>①</translation>
    </message>
    <message>
        <source>②</source>
        <translation>②</translation>
    </message>
    <message>
        <source>③</source>
        <translation>③</translation>
    </message>
    <message>
        <source>④</source>
        <translation>④</translation>
    </message>
    <message>
        <source>⑤</source>
        <translation>⑤</translation>
    </message>
    <message>
        <source>⑥</source>
        <translation>⑥</translation>
    </message>
    <message>
        <source>定位灯</source>
        <translation>Positioning light</translation>
    </message>
    <message>
        <source>触发设置</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>触发方式：</source>
        <translation>Trigger mode: </translation>
    </message>
    <message>
        <source>内部触发</source>
        <translation>Internal trigger</translation>
    </message>
    <message>
        <source>外部触发</source>
        <translation>External trigger</translation>
    </message>
    <message>
        <source>触发间隔(ms)：</source>
        <translation>Trigger interval (ms): </translation>
    </message>
    <message>
        <source>触发源</source>
        <translation>Trigger source</translation>
    </message>
    <message>
        <source>IO触发</source>
        <translation>IO trigger</translation>
    </message>
    <message>
        <source>通信触发</source>
        <translation>Communication trigger</translation>
    </message>
    <message>
        <source>触发延迟(ms)：</source>
        <translation>Trigger delay (ms): </translation>
    </message>
    <message>
        <source>触发信号：</source>
        <translation>Trigger signal: </translation>
    </message>
    <message>
        <source>LINE_IN0</source>
        <translation>LINE_IN0</translation>
    </message>
    <message>
        <source>LINE_IN1</source>
        <translation>LINE_IN1</translation>
    </message>
    <message>
        <source>触发形式：</source>
        <translation>Trigger edge: </translation>
    </message>
    <message>
        <source>上升沿</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>下降沿</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>触发字符串：</source>
        <translation>Trigger string: </translation>
    </message>
    <message>
        <source>使用16进制输入</source>
        <translation>Hexadecimal input</translation>
    </message>
    <message>
        <source>通信输入</source>
        <translation>Communication input</translation>
    </message>
    <message>
        <source>外部输入需使用UTF转码规则</source>
        <translation>External input must be UTF encoded</translation>
    </message>
    <message>
        <source>标定设置</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>自定义标定板</source>
        <translation>Custom calibration board</translation>
    </message>
    <message>
        <source>行(短)</source>
        <translation>Rows (short)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>列(长)</source>
        <translation>Columns (long)</translation>
    </message>
    <message>
        <source>单元格大小（mm）</source>
        <translation>Cell size (mm)</translation>
    </message>
    <message>
        <source>生成导出</source>
        <translation>Generate and export</translation>
    </message>
    <message>
        <source>光学畸变</source>
        <translation>Optical distortion</translation>
    </message>
    <message>
        <source>透视畸变</source>
        <translation>Perspective distortion</translation>
    </message>
    <message>
        <source>超时时间(ms)</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>畸变标定</source>
        <translation>Distortion calibration</translation>
    </message>
    <message>
        <source>预览矫正</source>
        <translation>Preview correction</translation>
    </message>
    <message>
        <source>光源触发(IO触发)</source>
        <translation>Light trigger (IO trigger)</translation>
    </message>
    <message>
        <source>光源触发</source>
        <translation>Light trigger</translation>
    </message>
    <message>
        <source>拍照延时(μs):</source>
        <translation>Capture delay (µs): </translation>
    </message>
    <message>
        <source>LINE_OUT0</source>
        <translation>LINE_OUT0</translation>
    </message>
    <message>
        <source>LINE_OUT1</source>
        <translation>LINE_OUT1</translation>
    </message>
    <message>
        <source>LINE_OUT2</source>
        <translation>LINE_OUT2</translation>
    </message>
    <message>
        <source>调节中</source>
        <translation>Adjusting</translation>
    </message>
    <message>
        <source>调节超时</source>
        <translation>Adjustment timed out</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>采集图片超时</source>
        <translation>Capturing the image timed out</translation>
    </message>
    <message>
        <source>IO通道已被方案切换占用，IO触发暂时不可使用，请选择其他触发方式</source>
        <translation>The IO lines are used for project switching; the IO trigger is not available. Choose another trigger mode</translation>
    </message>
    <message>
        <source>标定板规格有效值：行[%1-%2]</source>
        <translation>Valid calibration board size: rows [%1–%2]</translation>
    </message>
    <message>
        <source>标定板规格有效值：列[%1-%2]</source>
        <translation>Valid calibration board size: columns [%1–%2]</translation>
    </message>
    <message>
        <source>单元格大小有效值：[%1-%2]</source>
        <translation>Valid cell size: [%1–%2]</translation>
    </message>
    <message>
        <source>触发字符串不可为空</source>
        <translation>The trigger string must not be empty</translation>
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
        <source>矫正失败:获取实时图像失败,请重试</source>
        <translation>Correction failed: could not get the live picture, please try again</translation>
    </message>
    <message>
        <source>矫正中</source>
        <translation>Correcting</translation>
    </message>
    <message>
        <source>矫正失败,请重试</source>
        <translation>Correction failed, please try again</translation>
    </message>
    <message>
        <source>矫正失败,错误代码:%1</source>
        <translation>Correction failed, error code: %1</translation>
    </message>
    <message>
        <source>退出预览</source>
        <translation>Exit preview</translation>
    </message>
    <message>
        <source>相机未标定</source>
        <translation>The camera is not calibrated</translation>
    </message>
    <message>
        <source>预览失败:获取实时图像失败,请重试</source>
        <translation>Preview failed: could not get the live picture, please try again</translation>
    </message>
    <message>
        <source>等待中</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>矫正预览失败</source>
        <translation>Correction preview failed</translation>
    </message>
</context>
<context>
    <name>SettingManagePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>第1步：设置图像采集参数及相机触发方式。</source>
        <translation>Step 1: Set the image capture parameters and the camera trigger.</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>相机调试</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>模板添加</source>
        <translation>Add template</translation>
    </message>
    <message>
        <source>工具设定</source>
        <translation>Tool settings</translation>
    </message>
    <message>
        <source>输出配置</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>当前方案ID参数错误</source>
        <translation>The current project ID is invalid</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>暂停运行请求超时</source>
        <translation>The stop request timed out</translation>
    </message>
    <message>
        <source>第2步：添加基准图像并设置工具。</source>
        <translation>Step 2: Add the reference image and set up the tools.</translation>
    </message>
    <message>
        <source>第2步：添加基准图像。</source>
        <translation>Step 2: Add the reference image.</translation>
    </message>
    <message>
        <source>第3步：工具列表，可编辑或删除工具。</source>
        <translation>Step 3: Tool list: edit or delete tools.</translation>
    </message>
    <message>
        <source>第3步：选择模板并添加工具，进行任务设定。</source>
        <translation>Step 3: Choose a template, add tools and set up the task.</translation>
    </message>
    <message>
        <source>第4步：配置方案内模板和工具的输出相关参数。</source>
        <translation>Step 4: Set up the output of the project&apos;s templates and tools.</translation>
    </message>
    <message>
        <source>模板配置</source>
        <translation>Template setup</translation>
    </message>
    <message>
        <source>工具添加</source>
        <translation>Add tools</translation>
    </message>
    <message>
        <source>新建方案保存配置超时</source>
        <translation>Saving the new project timed out</translation>
    </message>
    <message>
        <source>更新方案保存配置超时</source>
        <translation>Saving the project timed out</translation>
    </message>
    <message>
        <source>方案中以下记录未能完整读取，保存会以默认内容覆盖传感器上的记录，因此未保存：
%1</source>
        <translation>These records of the project could not be read whole; saving would overwrite them on the sensor with defaults, so nothing was saved:
%1</translation>
    </message>
    <message>
        <source>系统参数发生错误，请重启软件后重试，错误原因：%1</source>
        <translation>A system parameter is wrong. Restart the software and try again. Reason: %1</translation>
    </message>
    <message>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>当前没有活动的方案，是否将此新的方案设置为活动方案？</source>
        <translation>No project is active. Make this new project the active one?</translation>
    </message>
    <message>
        <source>保存时与传感器的连接已断开，无法确定方案是否已保存，请在连接恢复后再次保存</source>
        <translation>The connection to the sensor was lost during the save. It is not known whether the project was saved; save again once the connection is back</translation>
    </message>
</context>
</TS>
