<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CalibrationHandler</name>
    <message>
        <source>特征点个数:%1, 平均误差(像素):%2, 最大误差(像素):%3</source>
        <translation>Features: %1, mean error (px): %2, max error (px): %3</translation>
    </message>
    <message>
        <source>标定请求超时,请重试</source>
        <translation>Calibration request timed out. Please try again.</translation>
    </message>
</context>
<context>
    <name>FormImportCoordinateFile</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>手眼标定</source>
        <translation>Hand-eye calibration</translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>导出标定文件</source>
        <translation>Export calibration file</translation>
    </message>
    <message>
        <source>导入标定文件</source>
        <translation>Import calibration file</translation>
    </message>
    <message>
        <source>联机状态</source>
        <translation>Link state</translation>
    </message>
    <message>
        <source>连接VGR</source>
        <translation>Connect VGR</translation>
    </message>
    <message>
        <source>坐标转换模式</source>
        <translation>Transform mode</translation>
    </message>
    <message>
        <source>视觉基准补偿</source>
        <translation>Vision reference compensation</translation>
    </message>
    <message>
        <source>末端执行补偿</source>
        <translation>End effector compensation</translation>
    </message>
    <message>
        <source>转换补偿</source>
        <translation>Transform compensation</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>手部相机</source>
        <translation>Hand-mounted camera</translation>
    </message>
    <message>
        <source>固定相机-上视觉</source>
        <translation>Fixed camera (up)</translation>
    </message>
    <message>
        <source>固定相机-下视觉</source>
        <translation>Fixed camera (down)</translation>
    </message>
    <message>
        <source>无标定文件</source>
        <translation>No calibration file</translation>
    </message>
    <message>
        <source>是否覆盖原标定文件</source>
        <translation>Replace the current calibration file?</translation>
    </message>
    <message>
        <source>导入手眼坐标文件超时</source>
        <translation>Importing the hand-eye coordinate file timed out</translation>
    </message>
    <message>
        <source>导入文件错误!</source>
        <translation>Invalid import file!</translation>
    </message>
    <message>
        <source>导入中</source>
        <translation>Importing</translation>
    </message>
    <message>
        <source>导入标定文件超时</source>
        <translation>Importing the calibration file timed out</translation>
    </message>
    <message>
        <source>导入标定完成</source>
        <translation>Calibration file imported</translation>
    </message>
    <message>
        <source>删除标定文件超时</source>
        <translation>Deleting the calibration file timed out</translation>
    </message>
    <message>
        <source>标定文件已删除</source>
        <translation>Calibration file deleted</translation>
    </message>
    <message>
        <source>自动标定失败</source>
        <translation>Automatic calibration failed</translation>
    </message>
    <message>
        <source>删除标定文件</source>
        <translation>Delete calibration file</translation>
    </message>
</context>
</TS>
