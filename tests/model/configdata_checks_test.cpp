// ConfigData checks: every refusal message with its boundary values, and the string conflict rules.
#include "model/configdata.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

ProjectConfig validProject()
{
    ProjectConfig p;
    p.Uuid = "P1";
    p.Name = "方案1";
    p.Time = 100;
    p.CurrentTemplateId = "T1";
    XStruct::ToolData tool;
    tool.Uuid = "tool-1";
    tool.Name = "FigureDetect";
    tool.PatternPath = "/usr/scanner/projects/P1/T1/pattern.dat";
    XStruct::ElementData element;
    element.SrcSavePath = "/usr/scanner/projects/P1/T1/src.bmp";
    element.ToolDataList = { tool };
    XStruct::TemplateData templ;
    templ.Uuid = "T1";
    templ.ElementList = { element };
    p.TemplateList = { templ };
    return p;
}

XStruct::ToolData &firstTool(ProjectConfig &p)
{
    return p.TemplateList[0].ElementList[0].ToolDataList[0];
}

TEST(ConfigDataChecks, refusesProjectsWithTheFirstFailingTestsMessage)
{
    const QString gain = "Gain 参数错误，不在有效范围内";
    const QString focus = "Focus 参数错误，不在有效范围内";
    const QString flash = "FlashLight 参数错误，不在有效范围内";
    const QString duration = "触发持续时间 参数错误，不在有效范围内";
    const QString delay = "触发延时 参数错误，不在有效范围内";
    const struct
    {
        const char *what;
        std::function<void(ProjectConfig &)> change;
        QString message; // empty: accepted
    } rows[] = {
        { "valid", [](ProjectConfig &) {}, "" },
        { "empty uuid",
          [](ProjectConfig &p) {
              p.Uuid.clear();
              p.Name.clear();
          },
          "id 不可为空" },
        { "empty name",
          [](ProjectConfig &p) {
              p.Name.clear();
              p.Time = 0;
          },
          "方案名称不可为空" },
        { "time 0", [](ProjectConfig &p) { p.Time = 0; }, "time 不可为空" },
        { "gain 255", [](ProjectConfig &p) { p.Camera.Gain = 255; }, "" },
        { "gain 256", [](ProjectConfig &p) { p.Camera.Gain = 256; }, gain },
        { "gain -1",
          [](ProjectConfig &p) {
              p.Camera.Gain = -1;
              p.Camera.Focus = -1;
          },
          gain },
        { "focus 1023", [](ProjectConfig &p) { p.Camera.Focus = 1023; }, "" },
        { "focus 1024", [](ProjectConfig &p) { p.Camera.Focus = 1024; }, focus },
        { "focus -1", [](ProjectConfig &p) { p.Camera.Focus = -1; }, focus },
        { "flash 24", [](ProjectConfig &p) { p.Camera.FlashLight[0] = 24; }, "" },
        { "flash 25", [](ProjectConfig &p) { p.Camera.FlashLight[0] = 25; }, flash },
        { "flash -1", [](ProjectConfig &p) { p.Camera.FlashLight[0] = -1; }, flash },
        { "second flash light not tested", [](ProjectConfig &p) { p.Camera.FlashLight[1] = 99; }, "" },
        { "durations at their limits",
          [](ProjectConfig &p) {
              for (OutLineData &l : p.HardWare.OutLine) {
                  l.Duration = 100000;
                  l.DelayDuration = 10000;
              }
          },
          "" },
        { "duration 100001 on line 3", [](ProjectConfig &p) { p.HardWare.OutLine[2].Duration = 100001; }, duration },
        { "duration -1", [](ProjectConfig &p) { p.HardWare.OutLine[0].Duration = -1; }, duration },
        { "delay 10001", [](ProjectConfig &p) { p.HardWare.OutLine[1].DelayDuration = 10001; }, delay },
        { "line 1 delay before line 2 duration",
          [](ProjectConfig &p) {
              p.HardWare.OutLine[0].DelayDuration = -1;
              p.HardWare.OutLine[1].Duration = -1;
          },
          delay },
        { "no templates and no current template",
          [](ProjectConfig &p) {
              p.TemplateList.clear();
              p.CurrentTemplateId.clear();
          },
          "" },
        { "no current template", [](ProjectConfig &p) { p.CurrentTemplateId.clear(); }, "currentTemplateId 不可为空" },
        { "no template picture", [](ProjectConfig &p) { p.TemplateList[0].ElementList[0].SrcSavePath.clear(); },
          "模板图片参数不可为空" },
        { "tool without uuid", [](ProjectConfig &p) { firstTool(p).Uuid.clear(); }, "tool id 不可为空" },
        { "tool without name", [](ProjectConfig &p) { firstTool(p).Name.clear(); }, "tool name 不可为空" },
        { "pattern tool named by type without pattern", [](ProjectConfig &p) { firstTool(p).PatternPath.clear(); },
          "tool pattern 不可为空" },
        { "offset compensation without pattern",
          [](ProjectConfig &p) {
              firstTool(p).Name = "OffsetCompensation";
              firstTool(p).PatternPath.clear();
          },
          "tool pattern 不可为空" },
        { "display-named tool without pattern",
          [](ProjectConfig &p) {
              firstTool(p).Name = "图形检测1";
              firstTool(p).PatternPath.clear();
          },
          "" },
        { "scan code tool without pattern",
          [](ProjectConfig &p) {
              firstTool(p).Name = "ScanCode";
              firstTool(p).PatternPath.clear();
          },
          "" },
    };
    ConfigData config(QStringLiteral("10.0.0.4"));
    for (const auto &row : rows) {
        ProjectConfig p = validProject();
        row.change(p);
        QString error = "untouched";
        const int result = config.checkProjectConfig(p, error);
        EXPECT_EQ(result, row.message.isEmpty() ? 0 : -1) << row.what;
        EXPECT_EQ(error, row.message.isEmpty() ? QString("untouched") : row.message) << row.what;
    }
}

TEST(ConfigDataChecks, refusesIndexEntriesWithoutIdentity)
{
    ConfigData config(QStringLiteral("10.0.0.4"));
    const struct
    {
        QString uuid, name;
        quint32 time;
        QString message;
    } rows[] = {
        { "", "", 0, "id 不可为空" },
        { "U", "", 0, "方案名称不可为空" },
        { "U", "N", 0, "time 不可为空" },
        { "U", "N", 1, "" },
    };
    for (const auto &row : rows) {
        ProjectIndex index;
        index.Uuid = row.uuid;
        index.Name = row.name;
        index.Time = row.time;
        QString error;
        EXPECT_EQ(config.checkProjectIndex(index, error), row.message.isEmpty() ? 0 : -1);
        EXPECT_EQ(error, row.message);
    }
}

TEST(ConfigDataChecks, acceptsOnlyAxisNamesAsCommunicationInput)
{
    ConfigData config(QStringLiteral("10.0.0.4"));
    const struct
    {
        QString input;
        QString badItem; // empty: accepted
    } rows[] = {
        { "x,y", "" }, { "X，Y", "" },   { "X,,Y", "" },   { "  rx,RY,rz  ", "" },
        { "", "" },    { "x, y", " y" }, { "X,W,Q", "W" }, { "XY", "XY" },
    };
    for (const auto &row : rows) {
        QString error;
        const int result = config.checkCommuniInput(row.input, error);
        EXPECT_EQ(result, row.badItem.isEmpty() ? 0 : -1) << row.input.toStdString();
        if (!row.badItem.isEmpty()) {
            EXPECT_EQ(error, QString("请检查通信输入内容。(%1)不是合法的表达").arg(row.badItem));
        }
    }
}

TEST(ConfigDataChecks, findsLightTriggerAndIoOutConflicts)
{
    ConfigData config(QStringLiteral("10.0.0.4"));
    HardWareData &hardWare = config.currentProjectConfig().HardWare;
    hardWare.OutlineEnable = true;
    hardWare.OutLine[1].OutputConditionText = "NG";
    QString error;
    EXPECT_EQ(config.checkLightTriggerConflict(0, "", error), 0);
    EXPECT_EQ(config.checkLightTriggerConflict(1, "", error), -1);
    EXPECT_EQ(error, "光源触发线与IOOUT线冲突");
    EXPECT_EQ(config.checkLightTriggerConflict(3, "", error), 0);
    EXPECT_EQ(config.checkLightTriggerConflict(-1, "", error), 0);
    hardWare.OutlineEnable = false;
    EXPECT_EQ(config.checkLightTriggerConflict(1, "", error), 0);

    CameraData &camera = config.currentProjectConfig().Camera;
    camera.TriggerSource = 2;
    error.clear();
    EXPECT_EQ(config.checkIoOutConflict(2, "", error), 0); // light trigger not given out
    camera.GpioOutEnable = true;
    EXPECT_EQ(config.checkIoOutConflict(1, "", error), 0);
    EXPECT_EQ(config.checkIoOutConflict(2, "", error), -1);
    EXPECT_EQ(error, "IOOUT线与光源触发线冲突");
}

// A device with two projects: A switches by "SW1" (hex "5357"), B triggers by the string "TRG"
// and gives out "OUTB" on line 2 when triggered by communication.
class ConfigDataStringChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProjectIndex a;
        a.Uuid = "A";
        a.SerialNumber = 0;
        a.ProjectSwitch.Keyword = "SW1";
        a.ProjectSwitch.KeywordHex = "5357";
        a.Trigger.Type = 2;
        a.Trigger.StringText = "ATRG";
        ProjectIndex b;
        b.Uuid = "B";
        b.SerialNumber = 1;
        b.Trigger.Type = 2;
        b.Trigger.StringText = "TRG";
        b.HardWare.OutLine[1].OutputConditionText = "CommuniTrigger";
        b.HardWare.OutLine[1].OutputTriggerString = "OUTB";
        config.updateProjectIndex(a, false);
        config.updateProjectIndex(b, false);

        ProjectConfig &current = config.currentProjectConfig();
        current.Uuid = "B";
        current.Trigger.Type = 2;
        current.Trigger.StringText = "CUR";
        current.HardWare.OutLine[0].OutputConditionText = "CommuniTrigger";
        current.HardWare.OutLine[0].OutputTriggerString = "OUT1";
        current.HardWare.OutLine[2].OutputConditionText = "OK";
        current.HardWare.OutLine[2].OutputTriggerString = "IGNORED";
    }
    ConfigData config { QStringLiteral("10.0.0.5") };
};

struct StringRow
{
    QString value;
    QString message; // empty: accepted
};

QString conflict(const char *format, const char *a, const char *b)
{
    return QString::fromUtf8(format).arg(QString::fromUtf8(a), QString::fromUtf8(b));
}

TEST_F(ConfigDataStringChecks, triggerStringAgainstSwitchAndOutputStrings)
{
    const StringRow rows[] = {
        { "SW1", conflict("%1与%2冲突", "触发字符串", "方案的切换字符串") },
        { "SW12", conflict("%1不能包含%2", "触发字符串", "方案的切换字符串") },
        { "", conflict("%1不能被%2包含", "触发字符串", "方案的切换字符串") },
        { "OUT", conflict("%1不能被%2包含", "触发字符串", "当前方案的输出触发字符串") },
        { "IGNORED", "" }, // its line is not a communication-trigger output
        { "XYZ", "" },
    };
    for (const StringRow &row : rows) {
        QString error = "untouched";
        EXPECT_EQ(config.checkTriggerString(row.value, "", error), row.message.isEmpty() ? 0 : -1)
            << row.value.toStdString();
        EXPECT_EQ(error, row.message.isEmpty() ? QString() : row.message) << row.value.toStdString();
    }
}

TEST_F(ConfigDataStringChecks, switchByHexComparesTheHexKeyword)
{
    ProjectIndex a = config.getProjectIndexList().at(0);
    a.ProjectSwitch.SwitchUseHex = true;
    config.updateProjectIndex(a, false);
    QString error;
    EXPECT_EQ(config.checkTriggerString("SW1", "", error), 0);
    EXPECT_EQ(config.checkTriggerString("5357", "", error), -1);
    EXPECT_EQ(error, conflict("%1与%2冲突", "触发字符串", "方案的切换字符串"));
}

TEST_F(ConfigDataStringChecks, outputTriggerStringAgainstSwitchAndCurrentTrigger)
{
    const StringRow rows[] = {
        { "SW", conflict("%1不能被%2包含", "输出触发字符串", "方案的切换字符串") },
        { "CURX", conflict("%1不能包含%2", "输出触发字符串", "当前方案的触发字符串") },
        { "", "" }, // an empty output string is not compared
        { "TRG", "" },
    };
    for (const StringRow &row : rows) {
        QString error;
        EXPECT_EQ(config.checkOutputTriggerString(row.value, "", error), row.message.isEmpty() ? 0 : -1)
            << row.value.toStdString();
        EXPECT_EQ(error, row.message) << row.value.toStdString();
    }
    // Not in string mode: the current trigger string does not count.
    config.currentProjectConfig().Trigger.Type = 1;
    QString error;
    EXPECT_EQ(config.checkOutputTriggerString("CURX", "", error), 0);
}

TEST_F(ConfigDataStringChecks, switchStringAgainstEveryProjectsStrings)
{
    const struct
    {
        QString value;
        QString uuid;
        QString message;
    } rows[] = {
        { "SW1", "B", conflict("%1与%2冲突", "切换字符串", "其他方案的切换字符串") },
        // A's own switch string passes, but A's own trigger string still counts.
        { "SW1", "A", "" },
        { "ATRG", "A", conflict("%1与%2冲突", "切换字符串", "方案的触发字符串") },
        { "TR", "B", conflict("%1不能被%2包含", "切换字符串", "方案的触发字符串") },
        { "OUTBX", "B", conflict("%1不能包含%2", "切换字符串", "方案的输出触发字符串") },
        { "NEW", "C", "" },
    };
    for (const auto &row : rows) {
        QString error;
        EXPECT_EQ(config.checkSwitchString(row.value, row.uuid, error), row.message.isEmpty() ? 0 : -1)
            << row.value.toStdString() << " " << row.uuid.toStdString();
        EXPECT_EQ(error, row.message) << row.value.toStdString();
    }
}

} // namespace
