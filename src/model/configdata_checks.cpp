// ConfigData: checks of a project and of IO lines and communication strings before they are sent.
#include "model/configdata.h"

#include "core/logger.h"
#include "core/utils_text.h"
#include "model/tooltyperecord.h"

namespace {

bool outside(int value, int low, int high)
{
    return value < low || value > high;
}

QString switchString(const ProjectIndex &entry)
{
    return entry.ProjectSwitch.SwitchUseHex ? entry.ProjectSwitch.KeywordHex : entry.ProjectSwitch.Keyword;
}

QString triggerString(const TriggerData &trigger)
{
    return trigger.UseHex ? trigger.HexStringText : trigger.StringText;
}

bool isStringTrigger(const TriggerData &trigger)
{
    return trigger.Type == int(XEnum::TriggerMode::StringMode);
}

// The check compares the tool's name with the names of the types that need a pattern file.
bool nameNeedsPattern(const QString &name)
{
    const std::optional<XEnum::ToolType> type = XEnum::findValue<XEnum::ToolType>(name);
    return type && ToolTypes::record(*type).needsPattern;
}

// Stores the conflict text of value against other in error; true when they conflict.
bool conflicts(const QString &value, const QString &other, const QString &valueName, const QString &otherName,
               QString &error)
{
    error = Utils::stringConflictText(value, other, valueName, otherName);
    return !error.isEmpty();
}

} // namespace

int ConfigData::checkProjectConfig(const ProjectConfig &project, QString &error) const
{
    if (project.Uuid.isEmpty()) {
        error = tr("id 不可为空");
        return -1;
    }
    if (project.Name.isEmpty()) {
        error = tr("方案名称不可为空");
        return -1;
    }
    if (project.Time == 0) {
        error = tr("time 不可为空");
        return -1;
    }
    if (outside(project.Camera.Gain, 0, 255)) {
        error = tr("Gain 参数错误，不在有效范围内");
        return -1;
    }
    if (outside(project.Camera.Focus, 0, 1023)) {
        error = tr("Focus 参数错误，不在有效范围内");
        return -1;
    }
    if (outside(project.Camera.FlashLight[0], 0, 24)) {
        error = tr("FlashLight 参数错误，不在有效范围内");
        return -1;
    }
    for (const OutLineData &line : project.HardWare.OutLine) {
        if (outside(line.Duration, 0, 100000)) {
            error = tr("触发持续时间 参数错误，不在有效范围内");
            return -1;
        }
        if (outside(line.DelayDuration, 0, 10000)) {
            error = tr("触发延时 参数错误，不在有效范围内");
            return -1;
        }
    }
    if (project.TemplateList.isEmpty())
        return 0;
    if (project.CurrentTemplateId.isEmpty()) {
        error = tr("currentTemplateId 不可为空");
        return -1;
    }
    for (const XStruct::TemplateData &templ : project.TemplateList) {
        for (const XStruct::ElementData &element : templ.ElementList) {
            if (element.SrcSavePath.isEmpty()) {
                error = tr("模板图片参数不可为空");
                return -1;
            }
            for (const XStruct::ToolData &tool : element.ToolDataList) {
                if (tool.Uuid.isEmpty()) {
                    error = tr("tool id 不可为空");
                    return -1;
                }
                if (tool.Name.isEmpty()) {
                    error = tr("tool name 不可为空");
                    return -1;
                }
                if (nameNeedsPattern(tool.Name) && tool.PatternPath.isEmpty()) {
                    error = tr("tool pattern 不可为空");
                    return -1;
                }
            }
        }
    }
    return 0;
}

int ConfigData::checkProjectIndex(const ProjectIndex &index, QString &error) const
{
    if (index.Uuid.isEmpty()) {
        error = tr("id 不可为空");
        return -1;
    }
    if (index.Name.isEmpty()) {
        error = tr("方案名称不可为空");
        return -1;
    }
    if (index.Time == 0) {
        error = tr("time 不可为空");
        return -1;
    }
    return 0;
}

int ConfigData::checkCommuniInput(const QString &input, QString &error) const
{
    static const QStringList allowed { "X", "Y", "Z", "RX", "RY", "RZ" };
    QString text = input.trimmed();
    text.replace(QStringLiteral("，"), QStringLiteral(","));
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        if (!part.isEmpty() && !allowed.contains(part, Qt::CaseInsensitive)) {
            error = tr("请检查通信输入内容。(%1)不是合法的表达").arg(part);
            return -1;
        }
    }
    return 0;
}

int ConfigData::checkLightTriggerConflict(int line, const QString &, QString &error) const
{
    if (line < 0 || line >= int(m_workingProject.HardWare.OutLine.size()))
        return 0;
    const HardWareData &hardWare = m_workingProject.HardWare;
    if (hardWare.OutLine[size_t(line)].OutputConditionText != QLatin1String("OFF") && hardWare.OutlineEnable) {
        error = tr("光源触发线与IOOUT线冲突");
        return -1;
    }
    return 0;
}

int ConfigData::checkIoOutConflict(int line, const QString &, QString &error) const
{
    const CameraData &camera = m_workingProject.Camera;
    if (camera.GpioOutEnable && camera.TriggerSource == line) {
        error = tr("IOOUT线与光源触发线冲突");
        return -1;
    }
    return 0;
}

int ConfigData::checkTriggerString(const QString &trigger, const QString &, QString &error) const
{
    const QString name = tr("触发字符串");
    for (const ProjectIndex &entry : m_projectIndexList) {
        const QString other = switchString(entry);
        if (!other.isEmpty() && conflicts(trigger, other, name, tr("方案的切换字符串"), error))
            return -1;
    }
    for (const OutLineData &line : m_workingProject.HardWare.OutLine) {
        QLOG_DEBUG() << "checkTriggerString outputTriggerString:" << line.OutputTriggerString;
        if (line.OutputTriggerString.isEmpty() || line.OutputConditionText != m_communiTriggerCondition)
            continue;
        if (conflicts(trigger, line.OutputTriggerString, name, tr("当前方案的输出触发字符串"), error))
            return -1;
    }
    return 0;
}

int ConfigData::checkOutputTriggerString(const QString &trigger, const QString &, QString &error) const
{
    const QString name = tr("输出触发字符串");
    if (trigger.isEmpty())
        return 0;
    for (const ProjectIndex &entry : m_projectIndexList) {
        const QString other = switchString(entry);
        if (!other.isEmpty() && conflicts(trigger, other, name, tr("方案的切换字符串"), error))
            return -1;
    }
    if (isStringTrigger(m_workingProject.Trigger)
        && conflicts(trigger, triggerString(m_workingProject.Trigger), name, tr("当前方案的触发字符串"), error))
        return -1;
    return 0;
}

int ConfigData::checkSwitchString(const QString &switchText, const QString &uuid, QString &error) const
{
    const QString name = tr("切换字符串");
    for (const ProjectIndex &entry : m_projectIndexList) {
        const QString other = switchString(entry);
        if (entry.Uuid != uuid && !other.isEmpty()
            && conflicts(switchText, other, name, tr("其他方案的切换字符串"), error))
            return -1;
        if (isStringTrigger(entry.Trigger)
            && conflicts(switchText, triggerString(entry.Trigger), name, tr("方案的触发字符串"), error))
            return -1;
        for (const OutLineData &line : entry.HardWare.OutLine) {
            if (line.OutputConditionText != m_communiTriggerCondition || line.OutputTriggerString.isEmpty())
                continue;
            if (conflicts(switchText, line.OutputTriggerString, name, tr("方案的输出触发字符串"), error))
                return -1;
        }
    }
    return 0;
}
