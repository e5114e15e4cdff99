// The configuration an emulated sensor reports in its Get reply: device, projects, camera and communication.
#include "support/emulator/sensorconfiguration.h"

#include <QCryptographicHash>
#include <QJsonArray>

namespace kavrin::emulator {

const char *const DefaultProject::Uuid = "{6f1c2a4e-8d3b-4c57-9e21-0a4b5c6d7e81}";
const char *const DefaultProject::TemplateUuid = "{1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d}";
const char *const DefaultProject::FirstToolUuid = "{9c8b7a6d-5e4f-4d3c-8b2a-1f0e9d8c7b6a}";
const char *const DefaultProject::SecondToolUuid = "{0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0}";
const char *const DefaultProject::AreaToolUuid = "{5b6c7d8e-9f0a-4b1c-8d2e-3f4a5b6c7d8e}";
const char *const DefaultProject::CodeToolUuid = "{7d8e9f0a-1b2c-4d3e-8f4a-5b6c7d8e9f0a}";
const char *const DefaultProject::CircleToolUuid = "{2c3d4e5f-6a7b-4c8d-9e0f-1a2b3c4d5e6f}";
const char *const DefaultProject::CorrectionToolUuid = "{8e9f0a1b-2c3d-4e4f-a5b6-c7d8e9f0a1b2}";

namespace {

const QString created = QStringLiteral("1765900000");

QString plain(QString uuid)
{
    return uuid.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
}

// Region shapes as the sensor numbers them.
enum Shape { RotatedRect = 0, Circle = 1, Rect = 4 };

QJsonObject region(int type, int shape, bool searchArea = false, bool exclude = false)
{
    return QJsonObject { { "AlgType", toolTypeName(type) }, { "IsSearchArea", searchArea }, { "IsExclude", exclude },
                         { "IsOCRResult", false },          { "IsMultiClsRoi", false },     { "Shape", shape } };
}

QJsonObject withBox(QJsonObject roi, const QRect &box)
{
    roi.insert("RoiLeftTopX", box.x());
    roi.insert("RoiLeftTopY", box.y());
    roi.insert("RoiWidth", box.width());
    roi.insert("RoiHeight", box.height());
    return roi;
}

// The tool's own region, a rectangle that is not turned.
QJsonObject toolRectangle(int type, const QRect &box)
{
    QJsonObject roi = withBox(region(type, RotatedRect), box);
    roi.insert("AngleDegree", 0.0);
    return roi;
}

// The search area of a pattern tool: its region with a margin around it, inside the picture.
QJsonObject searchArea(int type, const QRect &box, const QSize &imageSize)
{
    const QRect around = box.adjusted(-box.width() / 2, -box.height() / 4, box.width() / 2, box.height() / 4)
                             .intersected(QRect(QPoint(0, 0), imageSize));
    return withBox(region(type, Rect, true), around);
}

QJsonObject circle(int type, const QPoint &centre, int radius, bool exclude)
{
    QJsonObject roi = region(type, Circle, false, exclude);
    roi.insert("CenterX", centre.x());
    roi.insert("CenterY", centre.y());
    roi.insert("Radius", radius);
    return roi;
}

int levelOf(int type)
{
    // Code reading and geometry find what later tools measure from; the others judge.
    return type == SensorTool::ScanCode || type == SensorTool::ShapeFindCircle ? 1 : 2;
}

QJsonObject tool(const QString &uuid, const QString &name, int type, const QJsonArray &regions,
                 const QJsonObject &extra = QJsonObject())
{
    QJsonObject record { { "Uuid", uuid }, { "Name", name },    { "Time", created },       { "Level", levelOf(type) },
                         { "Type", type }, { "Timeout", 2000 }, { "RoiDataList", regions } };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// The pattern file a trained tool keeps in its template's folder.
QString patternPath(const QString &projectUuid, const QString &templateUuid, const QString &toolUuid)
{
    return QStringLiteral("/usr/scanner/projects/%1/%2/%3.pattern")
        .arg(plain(projectUuid), plain(templateUuid), plain(toolUuid));
}

// A pattern tool (presence or counting) trained on its region of the template picture.
QJsonObject patternTool(const QString &uuid, const QString &name, int type, const QRect &box, const QSize &imageSize,
                        const QJsonObject &extra = QJsonObject())
{
    // The pattern's bytes as the sensor's training makes them for that tool.
    const QByteArray pattern = "pattern of " + uuid.toUtf8();
    QJsonObject parameters {
        { "Sensitivity", 60 },
        { "Similarity", 80 },
        { "PatternPath", patternPath(DefaultProject::Uuid, DefaultProject::TemplateUuid, uuid) },
        { "PatternMd5", QString::fromLatin1(QCryptographicHash::hash(pattern, QCryptographicHash::Md5).toHex()) }
    };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        parameters.insert(it.key(), it.value());
    return tool(uuid, name, type, QJsonArray { searchArea(type, box, imageSize), toolRectangle(type, box) },
                parameters);
}

// The presence, counting (unless left out) and area tools of the demo project, placed as the first tools of a
// template with count tools.
QList<QJsonObject> demoTools(int count, const QSize &imageSize, bool counting = true)
{
    int next = 0;
    QList<QJsonObject> tools { patternTool(DefaultProject::FirstToolUuid, QStringLiteral("有无检测1"),
                                           SensorTool::FigureHasOrNot, toolBox(next++, count, imageSize), imageSize) };
    // OK with 1 to 5 finds out of at most 10.
    if (counting)
        tools.append(patternTool(
            DefaultProject::SecondToolUuid, QStringLiteral("计数1"), SensorTool::FigureCounter,
            toolBox(next++, count, imageSize), imageSize,
            QJsonObject { { "CounterConditionLeft", 1 }, { "CounterConditionRight", 5 }, { "CounterSearchMax", 10 } }));
    // An area tool measuring relative to the template: its limits are percentages.
    tools.append(tool(DefaultProject::AreaToolUuid, QStringLiteral("面积1"), SensorTool::BlobGrayArea,
                      QJsonArray { toolRectangle(SensorTool::BlobGrayArea, toolBox(next++, count, imageSize)) },
                      QJsonObject { { "UseMainImage", true }, { "AreaLow", 50 }, { "AreaHigh", 150 } }));
    return tools;
}

// A circle tool: its circle and, inside it, the circle it leaves out; the radii bound the search.
QJsonObject circleTool(const QString &uuid, const QString &name, int type, const QRect &box,
                       const QJsonObject &extra = QJsonObject())
{
    const int radius = qMin(box.width(), box.height()) / 2;
    QJsonObject parameters { { "CircleRadiusLow", radius / 2 },
                             { "CircleRadiusHigh", radius },
                             { "ScoreThreshold", 60 } };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        parameters.insert(it.key(), it.value());
    return tool(uuid, name, type,
                QJsonArray { circle(type, box.center(), radius, false), circle(type, box.center(), radius / 2, true) },
                parameters);
}

// A code-reading tool looking for up to two 1-D codes (CODE128 and EAN-13).
QJsonObject codeTool(const QRect &box)
{
    const QJsonObject settings { { "CODE128", true },        { "EAN13", true },        { "QR", false },
                                 { "OneCodeMaxCount", 2 },   { "TwoCodeMaxCount", 1 }, { "CodeCountRangeMin", 1 },
                                 { "CodeCountRangeMax", 2 }, { "Timeout", 2000 } };
    return tool(DefaultProject::CodeToolUuid, QStringLiteral("读码1"), SensorTool::ScanCode,
                QJsonArray { toolRectangle(SensorTool::ScanCode, box) }, QJsonObject { { "ScanCodeData", settings } });
}

// A reader model runs no counting and no code-reading tools.
bool runsEveryFamily(const SensorIdentity &identity)
{
    return !identity.model.contains(QLatin1String("MZA"), Qt::CaseInsensitive);
}

} // namespace

QString toolTypeName(int type)
{
    switch (type) {
    case SensorTool::FigureHasOrNot:
        return QStringLiteral("FigureHasOrNot");
    case SensorTool::FigureCounter:
        return QStringLiteral("FigureCounter");
    case SensorTool::ShapeFindCircle:
        return QStringLiteral("ShapeFindCircle");
    case SensorTool::CircleCorrect:
        return QStringLiteral("CircleCorrect");
    case SensorTool::BlobGrayArea:
        return QStringLiteral("BlobGrayArea");
    case SensorTool::ScanCode:
        return QStringLiteral("ScanCode");
    default:
        return QStringLiteral("None");
    }
}

void editFirstTemplateTools(QJsonObject &configuration, const std::function<void(QJsonArray &tools)> &edit)
{
    QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
    QJsonArray templates = project.value("TemplateList").toArray();
    QJsonObject templ = templates.first().toObject();
    QJsonArray elements = templ.value("ElementList").toArray();
    QJsonObject element = elements.first().toObject();
    QJsonArray list = element.value("ToolDataList").toArray();
    edit(list);
    element.insert("ToolDataList", list);
    elements.replace(0, element);
    templ.insert("ElementList", elements);
    templates.replace(0, templ);
    project.insert("TemplateList", templates);
    configuration.insert("CurrentProjectConfig", project);
}

QJsonArray currentTemplateTools(const QJsonObject &project)
{
    const QString current = project.value("CurrentTemplateId").toString();
    for (const QJsonValue &templ : project.value("TemplateList").toArray()) {
        const QJsonObject object = templ.toObject();
        if (object.value("Uuid").toString() != current)
            continue;
        const QJsonArray elements = object.value("ElementList").toArray();
        return elements.isEmpty() ? QJsonArray() : elements.first().toObject().value("ToolDataList").toArray();
    }
    return QJsonArray();
}

QRect toolBox(int index, int toolCount, const QSize &imageSize)
{
    const int cell = imageSize.width() / qMax(1, toolCount);
    return QRect(index * cell + cell / 4, imageSize.height() / 4, qMax(2, cell / 2), qMax(2, imageSize.height() / 2));
}

QJsonObject projectObject(const QString &uuid, const QString &name, const QString &templateUuid,
                          const QList<QJsonObject> &tools, const QSize &imageSize)
{
    QJsonArray toolList;
    for (const QJsonObject &one : tools)
        toolList.append(one);
    const QJsonObject element { { "Time", created },
                                { "ImgWidth", imageSize.width() },
                                { "ImgHeight", imageSize.height() },
                                { "ImgChannel", 1 },
                                { "SrcRawData", QString() },
                                { "SrcSavePath", templatePicturePath(uuid, templateUuid) },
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
                                   { "LightCount", 1 } };
    const QList<QJsonObject> demo = demoTools(2, imageSize);
    const QJsonObject project = projectObject(DefaultProject::Uuid, QStringLiteral("Default"),
                                              DefaultProject::TemplateUuid, demo.mid(0, 2), imageSize);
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
    configuration.insert("CurrentProjectConfig",
                         projectObject(DefaultProject::Uuid, QStringLiteral("Default"), DefaultProject::TemplateUuid,
                                       demoTools(3, imageSize), imageSize));
    return configuration;
}

QJsonObject allFamiliesConfiguration(const SensorIdentity &identity, const QSize &imageSize)
{
    QJsonObject configuration = defaultConfiguration(identity, imageSize);
    const bool every = runsEveryFamily(identity);
    const int count = every ? 6 : 4;
    QList<QJsonObject> tools = demoTools(count, imageSize, every);
    int next = tools.size();
    if (every)
        tools.append(codeTool(toolBox(next++, count, imageSize)));
    tools.append(circleTool(DefaultProject::CircleToolUuid, QStringLiteral("圆查找1"), SensorTool::ShapeFindCircle,
                            toolBox(next++, count, imageSize), QJsonObject { { "Polarity", 2 }, { "FindMode", 0 } }));
    tools.append(circleTool(DefaultProject::CorrectionToolUuid, QStringLiteral("圆修正1"), SensorTool::CircleCorrect,
                            toolBox(next++, count, imageSize)));
    configuration.insert(
        "CurrentProjectConfig",
        projectObject(DefaultProject::Uuid, QStringLiteral("Default"), DefaultProject::TemplateUuid, tools, imageSize));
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
