// The configuration an emulated sensor reports in its Get reply: device, projects, camera and communication.
//
//     QJsonObject reply = kavrin::emulator::defaultConfiguration(identity);   // one project "Default"
//     reply["CurrentProjectConfig"] = ...;                                     // scripted changes
// The keys are those a sensor sends; the object is the "ConcreteReply" of the Get reply.
#pragma once

#include "support/emulator/sensoremulator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QSize>

#include <functional>

namespace kavrin::emulator {

// Fixed identifiers of the default configuration, for tests that look them up.
struct DefaultProject
{
    static const char *const Uuid;
    static const char *const TemplateUuid;
    static const char *const FirstToolUuid;
    static const char *const SecondToolUuid;
    static const char *const AreaToolUuid;
    // The tools the standalone emulator adds: code reading, circle finding and circle correction.
    static const char *const CodeToolUuid;
    static const char *const CircleToolUuid;
    static const char *const CorrectionToolUuid;
    // The tools of the configurations with the edit-only tools.
    static const char *const PositionToolUuid;
    static const char *const OffsetToolUuid;
    static const char *const CharacterToolUuid;
    static const char *const MultiClassToolUuid;
    static const char *const LocateToolUuid;
    static const char *const ClassifyToolUuid;
};

// Tool types as the sensor numbers them, those the emulator's projects hold.
struct SensorTool
{
    enum Type {
        PositionCorrection = 1,
        FigureHasOrNot = 3,
        FigureCounter = 4,
        FigureLocate = 5,
        CircleLocate = 6,
        ShapeFindCircle = 7,
        GrayClassification = 12,
        BlobClassification = 13,
        CircleCorrect = 14,
        OffsetCompensation = 16,
        BlobCounter = 20,
        BlobGrayArea = 21,
        CharIdentify = 25,
        ScanCode = 26,
        MultiClassification = 31
    };
};

// The sensor's name of one of those types, "None" for any other.
QString toolTypeName(int type);

// The tools of the project's current template (of its first element); empty when it has none.
QJsonArray currentTemplateTools(const QJsonObject &project);

// Rewrites the tool list of the first element of the current project's first template in a configuration reply.
void editFirstTemplateTools(QJsonObject &configuration, const std::function<void(QJsonArray &tools)> &edit);

// Where the tool at index of a template with toolCount tools works in a picture of imageSize: its own region, the
// middle half of its column, and where its results lie.
QRect toolBox(int index, int toolCount, const QSize &imageSize);

// One project "Default" (a template with two tools, its picture on the sensor) that is current, a grey camera of
// imageSize, unlocked authority, preview off and a static network configuration.
QJsonObject defaultConfiguration(const SensorIdentity &identity, const QSize &imageSize = QSize(320, 240));

// The default configuration as the standalone emulator shows it: its project's template holds tools of
// three families (presence, counting and area) with their limits and pattern files.
QJsonObject demoConfiguration(const SensorIdentity &identity, const QSize &imageSize = QSize(320, 240));

// The configuration the standalone emulator starts with: the demo project with a tool of every family of the add-tool
// dialog that the sensor's model runs (presence, measuring, counting, code reading, geometry and correction), each
// with its regions.
QJsonObject allFamiliesConfiguration(const SensorIdentity &identity, const QSize &imageSize = QSize(320, 240));

// The default configuration with its template's tools grown to toolCount, in a grid of five columns over the
// picture, their own regions by turns a rectangle, a turned rectangle, a circle, a ring (a circle finder's circle and
// the circle inside it that it leaves out) and a polygon; presence and counting tools, the first two the default
// project's trained ones.
QJsonObject mixedShapesConfiguration(const SensorIdentity &identity, int toolCount,
                                     const QSize &imageSize = QSize(320, 240));

// The tools a user can only open and edit, not add by a tile, as a sensor keeps them once taught: the demo project
// with a trained position correction (the template's reference, level 0), an offset compensation taking its X, Y and
// angle from it, a character identification reading the middle of the picture and a multi-class tool with one sample
// region, each with its regions.
QJsonObject editOnlyToolsConfiguration(const SensorIdentity &identity, const QSize &imageSize = QSize(320, 240));

// A project that locates its part first (project type 2): the demo project holding a trained locating tool of
// locateType (FigureLocate or CircleLocate, level 0) and a classification tool of classifyType (GrayClassification or
// BlobClassification, level 1), each with its regions.
QJsonObject locatingConfiguration(const SensorIdentity &identity, int locateType, int classifyType,
                                  const QSize &imageSize = QSize(320, 240));

// Makes the configuration's camera a colour one: its pictures, template pictures included, are YUYV (two bytes a
// pixel), as a colour sensor delivers them.
void useColourCamera(QJsonObject &configuration);

// A project as a sensor describes it: uuid, name, one template with the given tools (uuid, name, type)
// and its picture of imageSize at templatePicturePath.
QJsonObject projectObject(const QString &uuid, const QString &name, const QString &templateUuid,
                          const QList<QJsonObject> &tools, const QSize &imageSize = QSize(320, 240));

// Where the sensor keeps the template picture of a project's template.
QString templatePicturePath(const QString &projectUuid, const QString &templateUuid);

// The bytes of the pattern file the sensor's training made for the tool of that uuid, as its configuration lists it.
QByteArray trainedPatternBytes(const QString &toolUuid);

} // namespace kavrin::emulator
