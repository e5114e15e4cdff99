// Emulated sensor side of a workspace: configuration, run and edit requests, and pushed results with images.
//
//     SensorEmulator sensor(identity, address);
//     WorkspaceResponder workspace(sensor);            // default configuration (one project "Default")
//     workspace.setSilent("StopRun");                  // that order is never answered (a time-out)
//     workspace.setRefused("RestoreCurrentProject", 5, "busy");
//     workspace.setTestResultDelayMs(30);             // tool tests push "AlgorithmTestResultUpdate" after 30 ms
//     workspace.setAvailableStorage(100 << 20);        // GetStorageInfo reports 100 MiB free
// Answers carry the request's Order, the current "ProjectUuid" and "MessageInfo" {"Msgcode", "Msg"}; single runs
// (MainRunOnce, online or with "OfflineImageData") also carry "AlgorResType";
// run requests change the running state, which is pushed as "ModeState" before the answer; while a cycle runs a result
// with a grey picture (binary tail), one entry per tool and the run statistics is pushed every resultIntervalMs. Tool
// tests ("AlgorTemplateSourceOnce", "AlgorTemplateDisplayOnce", "AlgorOfflineOnceTestRun", and every tool kind's
// single test such as "AlgorExistOnce", "AlgorWidthDetectionFormat" or "AlgorBlobFormat") are answered by one pushed
// "AlgorithmTestResultUpdate" (setTestScore, setTestOriginResult and setTestResultFields shape it), a code-reading
// test ("AlgorScanCodeOnce", "AlgorScanCodeCycle") also by a picture whose one result entry lists the tool's decoded
// codes (setDecodedCodes), as a code-reading tool's entry of a running project does, a crop test of a sample-based
// tool first by its crops (pushCropResult), every other test of a tool also by a picture with the tool's entry found
// in its own region (pushToolTestPicture);
// "AlgorTemplateSourceCycle", the other cyclic tool tests and a single test's order with "TestMethods" 1 (the blob,
// circle, width and colour tools' continuous test) put the sensor in the algorithm test mode's cycle (pushed
// as "ModeState" before the answer) and push one every resultIntervalMs until "StopRun"; their answers carry the
// tool's trained pattern in "ResultList". "NewTemplateImage" stores the file and answers with its
// "TemplateUuid" and the "MD5" of the stored bytes; "DeleteTemplateImage" removes it; "CopyTool" copies a stored tool
// file ("SourceToolFile" to "TargetToolFile") and "DeleteTool" removes one
// ("TargetToolFile"), both answering with "ToolUuid"; "GetTemplateImage" answers with the request's uuids and the file
// at "ImagePath" as binary tail (none when absent). A configuration push is pushReport("Get", {{"ConcreteReply",
// configuration()}}). "AuthorityInfo" replaces the kept lock and orientation record (pictures pushed afterwards are
// turned by 180 degrees while its "ImageRotate" is true); "SyncSystemTime" keeps the PC's clock (syncedClockMs);
// "CommuniSet" writes the keys it carries into the sections of the kept "Communication" settings.
// A character identification test ("AlgorCharIdentifyOnce", and every pass of "AlgorCharIdentifyCycle") also pushes the
// picture of the part under the camera with the tool's reading: one character object per printed character whose
// middle lies in the tool's region, read by the sensor's own font (digits and capitals) or, for any other character,
// by the library of the last "AlgorCharIdentifyTrain" (a sample whose picture is that character's teaches its label);
// a character read by neither comes with an empty label and makes the tool NG. The entry repeats the request's
// "needRun", "Extend1", "Extend2" and "needCrop"; with "needCrop" its "CropJsonObject" holds one picture per character
// box of the tool's "TempleateInfoList", cut out of that picture in box order.
// "CompensationTransform" answers {"CompensationTransform": "Done", "ResultCode", "TransformResult"}: the visual
// teaching pose moved by how far the found X, Y and angle lie from the template position ("TemplatePos").
#pragma once

#include "support/emulator/resultvariation.h"
#include "support/emulator/sensoremulator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QVector>

class QTimer;

namespace kavrin::emulator {

class WorkspaceResponder : public QObject
{
    Q_OBJECT
public:
    // Installs itself as the sensor's responder; the sensor must outlive it.
    explicit WorkspaceResponder(SensorEmulator &sensor, QSize imageSize = QSize(320, 240));
    ~WorkspaceResponder() override;

    // The "ConcreteReply" of the Get reply; tests change it freely.
    QJsonObject &configuration() { return m_configuration; }
    QString currentProjectUuid() const;
    QSize imageSize() const { return m_imageSize; }
    // The PC clock of the last "SyncSystemTime" in ms since the epoch; 0 before any.
    qint64 syncedClockMs() const { return m_syncedClockMs; }

    void setSilent(const QString &order, bool silent = true);
    // The sensor answers order with code and message and does nothing of it; code 0 carries it out again.
    void setRefused(const QString &order, int code, const QString &message);
    // A sensor that answers late: before its answer to order it sends an answer to otherOrder, as one still due from
    // earlier, carrying the same keys as the real answer and no error (empty otherOrder: none).
    void setLateAnswerBefore(const QString &order, const QString &otherOrder);
    void setResultIntervalMs(int ms) { m_resultIntervalMs = ms; }
    // The results of a running project vary from one to the next as a real sensor's do (at start), drawn from the
    // seed (ResultVariation::DefaultSeed at start), or stay the same but for their number, for tests that compare
    // pictures or texts of them (ResultVariation says what each way gives).
    void setResultsConstant(bool constant) { m_variation.setConstant(constant); }
    // Starts the varying results again from the first draws of that seed.
    void setResultSeed(quint32 seed) { m_variation.reseed(seed); }
    quint32 resultSeed() const { return m_variation.seed(); }
    // Pictures pushed since the start: results and test pictures.
    int pushedPictureCount() const { return m_resultCount; }
    void setTestResultDelayMs(int ms) { m_testResultDelayMs = ms; }
    // A sensor that answers a single tool test only once it has run it: the test's result and picture are pushed
    // before the answer with the trained pattern.
    void setTestPicturesBeforeAnswer(bool first) { m_testPicturesBeforeAnswer = first; }
    // Whether the tool finds its target in the pictures of the next tool tests (it does at start): an NG test
    // picture's entry draws the tool failing in its region.
    void setTestsFindTheirTarget(bool found) { m_testsOk = found; }
    // The Score of the next pushed test results.
    void setTestScore(int score) { m_testScore = score; }
    // The OriginResult of the next pushed test results (its ToolUuid and Score are filled in); also their
    // WidthEdgeValue when it holds one.
    void setTestOriginResult(const QJsonObject &origin) { m_testOrigin = origin; }
    // Keys that replace those of the next pushed test results, such as "AlgorCost" or a width tool's "ResultList".
    void setTestResultFields(const QJsonObject &fields) { m_testFields = fields; }
    // The "OutputString" that the sensor's output settings make of each result it pushes from now on ("" for none),
    // such as "S0_12.500" for a measurement's state.
    void setResultOutputString(const QString &text) { m_outputString = text; }
    // What a code-reading tool decodes from now on: one object per code as the sensor reports it ("StrCode",
    // "ICodeType", "ISO15416" with the grades); the sensor adds each code's corners ("DPointX", "DPointY") inside the
    // tool's result box. Two graded 1-D codes at start.
    void setDecodedCodes(const QJsonArray &codes) { m_decodedCodes = codes; }
    // Files stored by "NewTemplateImage", by their "ImageSourcePath".
    QByteArray storedFile(const QString &path) const { return m_files.value(path); }
    // Stores a file as if a project had put it there ("CopyTool" copies and "DeleteTool" removes files).
    void storeFile(const QString &path, const QByteArray &bytes) { m_files.insert(path, bytes); }
    QStringList storedFilePaths() const { return m_files.keys(); }
    // The most tool tests that were waiting for their result at one time.
    int maxTestsOutstanding() const { return m_maxTestsOutstanding; }
    // The tool tests read whose result is still to be pushed.
    int testsOutstanding() const { return m_testsOutstanding; }
    // Free bytes that GetStorageInfo reports (4 GiB at start).
    void setAvailableStorage(qint64 bytes) { m_availableStorage = bytes; }
    // Adds a project to the list (and to the stored projects) as if it had been saved earlier.
    // extra: keys that replace those of the stored project configuration.
    void addProject(const QString &uuid, const QString &name, int serialNumber, quint32 time = 1765900000,
                    const QJsonObject &extra = QJsonObject());
    // The entries of the sensor's project list.
    QJsonArray projectIndexList() const;
    // A stored project configuration (the current one included); empty when there is none.
    QJsonObject storedProject(const QString &uuid) const;
    // Files of the sensor by device path: pulled by GetTemplateImage, written by ImportProjectFiles.
    QMap<QString, QByteArray> &files() { return m_files; }
    // The "ResultInfo" of the answer to a hand-eye file upload (empty: none).
    void setHandEyeResult(const QJsonObject &result) { m_handEyeResult = result; }
    // What a group host reports of its members for "OutputConfig" with "GroupFVD": one {"ip", "string"} object per
    // member, "string" the member's output configuration text. Empty for a sensor that hosts no group.
    void setGroupOutputConfigs(const QJsonArray &members) { m_groupOutputs = members; }
    // The "ResultCode" of the next compensation transforms that name a hand-eye file (0 at start); one without a
    // file answers NoHandEyeFile.
    static constexpr int NoHandEyeFile = 3;
    void setTransformResultCode(int code) { m_transformCode = code; }

    // A character printed on the part under the camera: its text and where it shows in the pictures.
    struct PrintedCharacter
    {
        QString text;
        QRect box;
    };
    // The printed characters; at start "B7/3" in one line across the middle of the picture, inside the default tool
    // region (the middle quarter).
    QVector<PrintedCharacter> &printedCharacters() { return m_printedCharacters; }
    // The labels the last character training taught, by printed character; "" where it taught none.
    QStringList trainedLabels() const { return m_trainedLabels; }

    int runningModel() const { return m_runningModel; }
    int runningState() const { return m_runningState; }
    // Sets the running state and pushes ModeState.
    void setRunning(int model, int state);

    // Pushes one result with a picture of imageSize (grey, one byte per pixel): the project's result,
    // one entry per tool of the current template with what its overlay draws (its search area in the shape of its
    // region), the timings and the run statistics; about every fourth result is NG (setResultsConstant).
    void pushResult();
    // Where the result entry of a current tool without a region of its own draws, by the tool's place in its template;
    // a tool with one finds its target there.
    QRect toolResultBox(int index, int toolCount) const;
    // Pushes one tool test result for the tool.
    void pushTestResult(const QString &toolUuid);
    // Pushes the answer to a crop test of a sample-based tool (its record asks "NeedCrop" or "IsRunningCrop"): a
    // picture of imageSize with the tool's entry, whose "CropJsonObject" holds one picture object per region of its
    // "SampleRois" ("MultiClsRois"), cut out of that picture, in region order.
    void pushCropResult(const QJsonObject &tool);
    // Pushes the picture of a tool test: one result entry, the tested tool's, found in its own region, as the
    // results of a running project show it.
    void pushToolTestPicture(const QJsonObject &tool);
    // Pushes the picture of a code-reading test: one result entry, the tested tool's, with its decoded codes.
    void pushCodeTestPicture(const QString &toolUuid);
    // Pushes the picture of the part under the camera with a character identification tool's reading; request is
    // the test request (its flags are repeated in the entry), tool the tested record.
    void pushCharacterTestPicture(const QJsonObject &tool, const QJsonObject &request);
    // Pushes a sensor-started report: {"Order": order, ...fields}.
    void pushReport(const QString &order, const QJsonObject &fields = QJsonObject());
    // The grey picture of result number n.
    static QByteArray resultPicture(const QSize &size, int n);
    // A crop as the sensor sends it: {"rows", "cols", "imageData"} of the axis-parallel rectangle box covers inside
    // the grey picture of that size, row by row.
    static QJsonObject cropOf(const QByteArray &picture, const QSize &size, const QRect &box);
    // The YUYV picture of result number n on a colour camera: the grey picture's brightness under warm colours that
    // change across the picture (redder to the right, bluer towards the bottom).
    static QByteArray colourResultPicture(const QSize &size, int n);
    // The tested tool's record in a test request's "TestContent"; empty when it holds none.
    static QJsonObject testedTool(const QJsonObject &request);

private:
    QList<Reply> respond(const QJsonObject &request);
    // Two 1-D codes graded after ISO/IEC 15416, the second one worse.
    static QJsonArray defaultDecodedCodes();
    // The decoded codes with their corners, side by side inside box.
    QJsonArray decodedCodes(const QRect &box) const;
    // The result entry of the tool at index in a result with those draws, found (ok) or not in box; score is what it
    // scores.
    QJsonObject resultEntry(const QJsonObject &tool, const QRect &box, bool ok, const ResultVariation::Draw &draw,
                            int index, int &score) const;
    // The box of the tool's own region (not its search or exclude area) in the picture; empty for a tool without a
    // rectangle, circle or polygon of its own.
    QRect regionBox(const QJsonObject &tool) const;
    // Pushes picture number n of a tool test with the tested tool's one result entry.
    void pushTestPicture(int n, const QJsonObject &entry, bool ok, const QByteArray &picture);
    // The "ResultList" entry of a test reply: the tested tool's trained pattern file and its MD5.
    static QJsonObject trainedPattern(const QJsonObject &request);
    QJsonObject answer(const QString &order) const;
    // The characters at start, placed for imageSize.
    static QVector<PrintedCharacter> defaultPrintedCharacters(const QSize &imageSize);
    // Picture number n with the printed characters on it: each one's pixels the same in every picture.
    QByteArray partPicture(int n) const;
    // A character training: what each printed character's samples in the record's library teach.
    void learnCharacters(const QJsonObject &tool);
    // A saved project's files that still lie in the temporary folder (a registered template picture, a trained
    // pattern) go into its template's folder, where the project's next reader asks for them.
    void keepTemporaryFiles(const QJsonObject &project);
    // Picture number n as the configured camera delivers it: grey, or YUYV on a colour camera
    // ("ImageResolutionChannels" 3).
    QByteArray cameraPicture(int n) const;
    // The project operations (new, copy, delete, switch, edit, switch settings, storage); false for other orders.
    bool respondToProjectOrder(const QString &order, const QJsonObject &request, bool refused, QJsonObject &reply);
    // "CommuniSet"; false for other orders.
    bool respondToCommunicationOrder(const QString &order, const QJsonObject &request, bool refused);
    // "CompensationTransform"; false for other orders.
    bool respondToOutputOrder(const QString &order, const QJsonObject &request, QJsonObject &reply);
    // The archive transfers (GetProject, GetTemplateImage, ImportProjectFiles, UpdateProject).
    bool respondToArchiveOrder(const QString &order, const QJsonObject &request, bool refused, QJsonObject &reply);

    SensorEmulator &m_sensor;
    QSize m_imageSize;
    qint64 m_syncedClockMs = 0;
    QJsonObject m_configuration;
    QSet<QString> m_silent;
    QMap<QString, QPair<int, QString>> m_refused;
    QMap<QString, QString> m_lateAnswerBefore; // order -> the other order answered first
    int m_runningModel = 0;
    int m_runningState = 0;
    int m_resultIntervalMs = 500;
    int m_resultCount = 0;
    ResultVariation m_variation;
    // Run statistics since the start: per project, and per tool uuid its totals and NG counts.
    QMap<QString, QPair<quint64, quint64>> m_projectCounts;
    QMap<QString, QPair<quint64, quint64>> m_toolCounts;
    qint64 m_availableStorage = qint64(4) << 30;
    QMap<QString, QJsonObject> m_projects; // saved project configurations by uuid, besides the current one
    QMap<QString, QByteArray> m_files;
    QJsonObject m_handEyeResult;
    QJsonArray m_groupOutputs;
    int m_transformCode = 0;
    QByteArray m_replyTail; // binary tail of the answer being built
    QTimer *m_resultTimer = nullptr;
    QTimer *m_testCycleTimer = nullptr;
    QString m_testCycleTool;
    bool m_testCycleReadsCodes = false;
    // The record of a character identification cycle; empty for other cycles.
    QJsonObject m_testCycleCharacterTool;
    // The tested record of the cycle running now.
    QJsonObject m_testCycleRecord;
    QVector<PrintedCharacter> m_printedCharacters;
    QStringList m_trainedLabels;
    QJsonArray m_decodedCodes;
    QJsonObject m_testOrigin;
    QJsonObject m_testFields;
    QString m_outputString;
    int m_testResultDelayMs = 20;
    bool m_testPicturesBeforeAnswer = false;
    bool m_testsOk = true;
    int m_testScore = 80;
    int m_testsOutstanding = 0;
    int m_maxTestsOutstanding = 0;
};

} // namespace kavrin::emulator
