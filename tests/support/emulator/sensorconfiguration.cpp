// The configuration an emulated sensor reports in its Get reply: device, projects, camera and communication.
#include "support/emulator/sensorconfiguration.h"

#include <QJsonArray>

namespace kavrin::emulator {

const char *const DefaultProject::Uuid = "{6f1c2a4e-8d3b-4c57-9e21-0a4b5c6d7e81}";
const char *const DefaultProject::TemplateUuid = "{1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d}";
const char *const DefaultProject::FirstToolUuid = "{9c8b7a6d-5e4f-4d3c-8b2a-1f0e9d8c7b6a}";
const char *const DefaultProject::SecondToolUuid = "{0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0}";
const char *const DefaultProject::AreaToolUuid = "{5b6c7d8e-9f0a-4b1c-8d2e-3f4a5b6c7d8e}";

namespace {

const QString created = QStringLiteral("1765900000");

QString plain(QString uuid)
{
    return uuid.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
}

QJsonObject tool(const QString &uuid, const QString &name, int type, const QJsonObject &extra = QJsonObject())
{
    QJsonObject record {
        { "Uuid", uuid },
        { "Name", name },
        { "Type", type },
        { "Sensitivity", 60 },
        { "RoiDataList",
          QJsonArray { QJsonObject { { "shapeType", 0 }, { "shapeParams", QJsonArray { 80, 60, 120, 90, 0 } } } } }
    };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// The pattern file a trained tool keeps in its template's folder.
QJsonObject patternOf(const QString &projectUuid, const QString &templateUuid, const QString &toolUuid)
{
    return QJsonObject { { "PatternPath",
                           QStringLiteral("/usr/scanner/projects/%1/%2/%3.pattern")
                               .arg(plain(projectUuid), plain(templateUuid), plain(toolUuid)) } };
}

// A counting tool that is OK with 1 to 5 finds out of at most 10.
QJsonObject counted(QJsonObject record)
{
    record.insert("CounterConditionLeft", 1);
    record.insert("CounterConditionRight", 5);
    record.insert("CounterSearchMax", 10);
    return record;
}

} // namespace

QJsonObject projectObject(const QString &uuid, const QString &name, const QString &templateUuid,
                          const QList<QJsonObject> &tools)
{
    QJsonArray toolList;
    for (const QJsonObject &one : tools)
        toolList.append(one);
    const QJsonObject element { { "Time", created },         { "ImgWidth", 0 },
                                { "ImgHeight", 0 },          { "ImgChannel", 1 },
                                { "SrcRawData", QString() }, { "SrcSavePath", templatePicturePath(uuid, templateUuid) },
                                { "ToolDataList", toolList } };
    const QJsonObject templateObject {
        { "Uuid", templateUuid }, { "Name", "模板1" }, { "Time", created }, { "ElementList", QJsonArray { element } }
    };
    return QJsonObject { { "Uuid", uuid },
                         { "Name", name },
                         { "NickName", name },
                         { "Type", 0 },
                         { "Time", created },
                         { "SerialNumber", 0 },
                         { "ProjectVersion", "1.0" },
                         { "CurrentTemplateId", templateUuid },
                         { "TemplateList", QJsonArray { templateObject } },
                         { "Devices", QJsonObject { { "RunningModel", 0 }, { "RunningState", 0 } } },
                         { "Camera",
                           QJsonObject { { "Exposure", 1500 }, { "Gain", 10 }, { "Gamma", 100 }, { "Focus", 0 } } },
                         { "IsShowCodeData", false } };
}

QJsonObject defaultConfiguration(const SensorIdentity &identity, const QSize &imageSize)
{
    const QJsonObject deviceInfo { { "Name", identity.name },
                                   { "Model", identity.model },
                                   { "ModelDetail", identity.modelDetail },
                                   { "Version", identity.firmware },
                                   { "SDKVersion", "1.0.0" },
                                   { "ImageResolutionWidth", imageSize.width() },
                                   { "ImageResolutionHeight", imageSize.height() },
                                   { "ImageResolutionChannels", 1 },
                                   { "ImageResolutionSizeTime", 1 },
                                   { "LensType", 0 },
                                   { "MaxExposure", 100000 },
                                   { "MaxGain", 64 },
                                   { "MaxLens", 0 },
                                   { "LightCount", 1 },
                                   { "RunningModel", 0 },
                                   { "RunningState", 0 } };
    const QJsonObject project
        = projectObject(DefaultProject::Uuid, QStringLiteral("Default"), DefaultProject::TemplateUuid,
                        { tool(DefaultProject::FirstToolUuid, QStringLiteral("有无检测1"), 3),
                          tool(DefaultProject::SecondToolUuid, QStringLiteral("计数1"), 4) });
    const QJsonObject index { { "Uuid", DefaultProject::Uuid },
                              { "Name", "Default" },
                              { "SerialNumber", 0 },
                              { "Time", created },
                              { "Type", 0 } };
    const QJsonObject communication { { "Net", QJsonObject { { "DHCP", false }, { "Mask", identity.netMask } } } };
    return QJsonObject {
        { "DeviceInfo", deviceInfo },
        { "CurrentProjectId", DefaultProject::Uuid },
        { "AuthorityInfo",
          QJsonObject {
              { "IsOpenLock", false }, { "Password", QString() }, { "IsLocked", false }, { "ImageRotate", false } } },
        { "ImagePreviewInfo", QJsonObject { { "IsPreview", false } } },
        { "Communication", communication },
        { "GroupNet", QJsonObject() },
        { "ProjectIndexList", QJsonArray { index } },
        { "CurrentProjectConfig", project }
    };
}

QJsonObject demoConfiguration(const SensorIdentity &identity, const QSize &imageSize)
{
    QJsonObject configuration = defaultConfiguration(identity, imageSize);
    const QString project = DefaultProject::Uuid;
    const QString templ = DefaultProject::TemplateUuid;
    const QList<QJsonObject> tools { tool(DefaultProject::FirstToolUuid, QStringLiteral("有无检测1"), 3,
                                          patternOf(project, templ, DefaultProject::FirstToolUuid)),
                                     tool(DefaultProject::SecondToolUuid, QStringLiteral("计数1"), 4,
                                          counted(patternOf(project, templ, DefaultProject::SecondToolUuid))),
                                     // An area tool measuring relative to the template: its limits are percentages.
                                     tool(DefaultProject::AreaToolUuid, QStringLiteral("面积1"), 21,
                                          QJsonObject {
                                              { "UseMainImage", true }, { "AreaLow", 50 }, { "AreaHigh", 150 } }) };
    configuration.insert("CurrentProjectConfig", projectObject(project, QStringLiteral("Default"), templ, tools));
    return configuration;
}

void useColourCamera(QJsonObject &configuration)
{
    QJsonObject device = configuration.value("DeviceInfo").toObject();
    device.insert("ImageResolutionChannels", 3);
    device.insert("ImageResolutionSizeTime", 2);
    configuration.insert("DeviceInfo", device);
    // The templates of the current project were taught on the colour camera's pictures.
    QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
    QJsonArray templates = project.value("TemplateList").toArray();
    for (int t = 0; t < templates.size(); ++t) {
        QJsonObject templ = templates.at(t).toObject();
        QJsonArray elements = templ.value("ElementList").toArray();
        for (int e = 0; e < elements.size(); ++e) {
            QJsonObject element = elements.at(e).toObject();
            element.insert("ImgChannel", 3);
            elements.replace(e, element);
        }
        templ.insert("ElementList", elements);
        templates.replace(t, templ);
    }
    project.insert("TemplateList", templates);
    configuration.insert("CurrentProjectConfig", project);
}

QString templatePicturePath(const QString &projectUuid, const QString &templateUuid)
{
    return QStringLiteral("/usr/scanner/projects/%1/%2/template.raw").arg(plain(projectUuid), plain(templateUuid));
}

} // namespace kavrin::emulator
