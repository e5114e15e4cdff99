<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SensorSetting</name>
    <message>
        <source>传感器设置</source>
        <translation>Sensor settings</translation>
    </message>
    <message>
        <source>同步当前时间至传感器</source>
        <translation>Sync the current time to the sensor</translation>
    </message>
    <message>
        <source>图像显示方向</source>
        <translation>Image orientation</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>旋转180°</source>
        <translation>Rotated 180°</translation>
    </message>
    <message>
        <source>安全设定</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>启用密码锁定</source>
        <translation>Enable password lock</translation>
    </message>
    <message>
        <source>输入密码：</source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>再次输入密码：</source>
        <translation>Confirm password: </translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>更新密码</source>
        <translation>Update password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>无密码，请设置密码</source>
        <translation>No password yet: please set one</translation>
    </message>
    <message>
        <source>同步请求已发送</source>
        <translation>Time sync request sent</translation>
    </message>
    <message>
        <source>该功能无法在相机处于拍摄状态下配置，请停止当前状态后再配置！</source>
        <translation>This cannot be set while the camera is capturing. Stop it first, then set it again.</translation>
    </message>
    <message>
        <source>如果方案中，已经配置了具体内容，例如Step2注册主控图像，以及Step3配置了具体的算法工具，在更改图像显示方向后，请重新检查和配置方案内容！</source>
        <translation>If the project already holds settings, such as the master image registered in step 2 or the tools set up in step 3, check and set up the project again after changing the image orientation.</translation>
    </message>
    <message>
        <source>密码不一致</source>
        <translation>The passwords differ</translation>
    </message>
    <message>
        <source>密码长度6-8位，支持字母、数字以及特殊字符@!~_$</source>
        <translation>6 to 8 characters: letters, digits and @!~_$</translation>
    </message>
</context>
</TS>
