// Emulated sensor side of a workspace: configuration, run and edit requests, and pushed results with images.
#include "support/emulator/workspaceresponder.h"

#include "support/emulator/sensorconfiguration.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace kavrin::emulator {

namespace {

// The tool test orders answered by one pushed result, and those pushing results until "StopRun".
bool isSingleToolTest(const QString &order)
{
    // Being listed here does not settle that a test is single: isCycleToolTest() can still claim
    // the order, so respond() asks both.
    static const QStringList orders {
        "AlgorTemplateSourceOnce",   "AlgorTemplateDisplayOnce", "AlgorOfflineOnceTestRun",   "AlgorExistOnce",
        "AlgorWidthDetectionFormat", "AlgorBlobFormat",          "AlgorTemplateCircleFormat", "AlgorCharIdentifyOnce",
        "AlgorCharIdentifyTrain",    "AlgorScanCodeOnce",        "AlgorColorRecognition",     "AlgorBlobOnce",
        "AlgorTemplateCircleOnce",   "AlgorWidthDetection"
    };
    return orders.contains(order);
}

// A single test's order with "TestMethods" 1 asks for the continuous test.
bool isCycleToolTest(const QString &order, const QJsonObject &request)
{
    static const QStringList orders { "AlgorTemplateSourceCycle", "AlgorExistCycle", "AlgorCharIdentifyCycle",
                                      "AlgorScanCodeCycle", "AlgorBlobCycle" };
    // A missing "TestMethods" reads as 0. "AlgorBlobOnce" is therefore a single test by default
    // and a continuous one with "TestMethods" 1, while the names listed above are continuous
    // whatever the field says.
    return orders.contains(order) || (isSingleToolTest(order) && request.value("TestMethods").toInt() == 1);
}

// Running models and states as the sensor reports them.
enum RunMode { ModeNone = 0, ModeImageCapture = 1, ModeAlgorithmTest = 2, ModeMainRun = 3 };
// These numbers go out unchanged in the "ModeState" report, so renumbering them changes what the
// client reads.
enum RunState { StateStop = 0, StateCycle = 2 };

} // namespace

// Sets up two separate push sources, m_resultTimer for run results and m_testCycleTimer for tool
// tests, and then hooks respond() into the sensor. Neither timer runs until a request or
// setRunning() starts it.
WorkspaceResponder::WorkspaceResponder(SensorEmulator &sensor, QSize imageSize)
    : m_sensor(sensor)
    , m_imageSize(imageSize)
    , m_configuration(defaultConfiguration(sensor.identity(), imageSize))
    , m_printedCharacters(defaultPrintedCharacters(imageSize))
    , m_decodedCodes(defaultDecodedCodes())
{
    m_resultTimer = new QTimer(this);
    connect(m_resultTimer, &QTimer::timeout, this, &WorkspaceResponder::pushResult);
    m_testCycleTimer = new QTimer(this);
    connect(m_testCycleTimer, &QTimer::timeout, this, [this] {
        // Each tick pushes the test result first and then at most one picture: codes win over
        // characters, and characters over the plain tool record. The fields tested here are set
        // together when respond() accepts a cycle order.
        pushTestResult(m_testCycleTool);
        if (m_testCycleReadsCodes)
            pushCodeTestPicture(m_testCycleTool);
        else if (!m_testCycleCharacterTool.isEmpty())
            pushCharacterTestPicture(m_testCycleCharacterTool, QJsonObject());
        else if (!m_testCycleRecord.isEmpty())
            pushToolTestPicture(m_testCycleRecord);
    });
    // The lambda captures this, which is why the destructor has to take it out again. Requests on
    // other links get an empty list, meaning no reply from here.
    m_sensor.setResponder([this](int link, const QJsonObject &request) {
        return link == SensorEmulator::MainLink ? respond(request) : QList<Reply>();
    });
}

// The sensor is only referenced and may live on; without this it would call into a destroyed
// responder.
WorkspaceResponder::~WorkspaceResponder()
{
    m_sensor.setResponder(SensorEmulator::Responder());
}

QString WorkspaceResponder::currentProjectUuid() const
{
    return m_configuration.value("CurrentProjectId").toString();
}

void WorkspaceResponder::setSilent(const QString &order, bool silent)
{
    // respond() returns before doing anything for a silent order, so the order is neither answered
    // nor carried out.
    if (silent)
        m_silent.insert(order);
    else
        m_silent.remove(order);
}

void WorkspaceResponder::setRefused(const QString &order, int code, const QString &message)
{
    // Code 0 is a sensor's "done": the order is carried out again.
    if (code == 0)
        m_refused.remove(order);
    else
        m_refused.insert(order, qMakePair(code, message));
}

void WorkspaceResponder::setLateAnswerBefore(const QString &order, const QString &otherOrder)
{
    // The key is the order that arrives, the value the order whose answer is sent ahead of it.
    // After setLateAnswerBefore("EditProject", "Get"), a request "EditProject" brings a "Get"
    // answer first and then its own.
    if (otherOrder.isEmpty())
        m_lateAnswerBefore.remove(order);
    else
        m_lateAnswerBefore.insert(order, otherOrder);
}

// The one place that starts or stops m_resultTimer. It leaves m_testCycleTimer alone, so whoever
// ends or begins a tool test cycle must handle that timer too. The state is reported even when it
// has not changed.
void WorkspaceResponder::setRunning(int model, int state)
{
    m_runningModel = model;
    m_runningState = state;
    // A tool test cycle pushes only its test results (m_testCycleTimer), no run results.
    if (state == StateCycle && model != ModeAlgorithmTest)
        m_resultTimer->start(m_resultIntervalMs);
    else
        m_resultTimer->stop();
    pushReport(QStringLiteral("ModeState"), QJsonObject { { "RunningMode", model }, { "RunningState", state } });
}

QJsonObject WorkspaceResponder::cropOf(const QByteArray &picture, const QSize &size, const QRect &box)
{
    // Clipping keeps the index below inside the picture, which must hold one byte per pixel. In a
    // 10 x 10 picture, a 5 x 5 box at (8, 8) shrinks to 2 x 2 and reads bytes 88, 89, 98 and 99. A
    // box wholly outside gives 0 rows, 0 columns and no bytes.
    const QRect inside = box.intersected(QRect(QPoint(0, 0), size));
    QJsonArray bytes;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            bytes.append(int(quint8(picture.at(y * size.width() + x))));
    }
    return QJsonObject { { "rows", inside.height() }, { "cols", inside.width() }, { "imageData", bytes } };
}

// A diagonal gradient that n shifts by 8 grey levels, so that neighbouring pictures differ; after
// 32 pictures it repeats. With n = 1, the pixel at (250, 10) is 268, which wraps to 12.
QByteArray WorkspaceResponder::resultPicture(const QSize &size, int n)
{
    QByteArray pixels(size.width() * size.height(), '\0');
    char *row = pixels.data(); // written row by row: a pushed picture is made fast enough for hundreds a second
    for (int y = 0; y < size.height(); ++y, row += size.width()) {
        for (int x = 0; x < size.width(); ++x)
            row[x] = char((x + y + n * 8) & 0xFF);
    }
    return pixels;
}

QByteArray WorkspaceResponder::colourResultPicture(const QSize &size, int n)
{
    // Two neighbouring pixels share four bytes: first pixel, u, second pixel, v. An odd width is
    // rounded down so that no pair runs past its row; at 641 the last column stays zero, while
    // rows still lie 641 * 2 bytes apart.
    const int width = size.width() - size.width() % 2;
    QByteArray pixels(size.width() * size.height() * 2, '\0');
    for (int y = 0; y < size.height(); ++y) {
        char *row = pixels.data() + y * size.width() * 2;
        // Stays between 40 and 139, as y is below the height; row 240 of 480 gives 90. The qMax
        // guards the division. In the same way v runs from 120 to 219 across the row.
        const int u = 40 + 100 * y / qMax(1, size.height());
        for (int x = 0; x < width; x += 2) {
            const int v = 120 + 100 * x / qMax(1, size.width());
            row[x * 2] = char((x + y + n * 8) & 0xFF);
            row[x * 2 + 1] = char(u);
            row[x * 2 + 2] = char((x + 1 + y + n * 8) & 0xFF);
            row[x * 2 + 3] = char(v);
        }
    }
    return pixels;
}

QByteArray WorkspaceResponder::cameraPicture(int n) const
{
    // Any channel number but 3, a missing one included, gives the grey picture. The choice also
    // sets the buffer size: two bytes per pixel for colour, one for grey.
    const bool colour = m_configuration.value("DeviceInfo").toObject().value("ImageResolutionChannels").toInt() == 3;
    return colour ? colourResultPicture(m_imageSize, n) : resultPicture(m_imageSize, n);
}

QJsonObject WorkspaceResponder::testedTool(const QJsonObject &request)
{
    // The tested tool is the one tool of the test project.
    const QString tool = request.value("ToolUuid").toString();
    // Missing levels read as empty arrays, so an incomplete request ends in the empty object
    // below. Callers rely on that: respond() pushes no tool picture for an empty record.
    for (const QJsonValue &templ : request.value("TestContent").toObject().value("TemplateList").toArray()) {
        for (const QJsonValue &element : templ.toObject().value("ElementList").toArray()) {
            for (const QJsonValue &record : element.toObject().value("ToolDataList").toArray()) {
                if (record.toObject().value("Uuid").toString() == tool)
                    return record.toObject();
            }
        }
    }
    return QJsonObject();
}

QJsonObject WorkspaceResponder::trainedPattern(const QJsonObject &request)
{
    const QString tool = request.value("ToolUuid").toString();
    // The pattern is made from the tool's id alone, so training the same tool again reports the
    // same MD5. It is hashed here but not stored in m_files.
    const QByteArray pattern = "pattern of " + tool.toUtf8();
    return QJsonObject { { "ToolUuid", tool },
                         { "AlgType", testedTool(request).value("Type").toInt() },
                         { "PatternPath", QStringLiteral("/usr/scanner/projects/temporary/%1.pattern").arg(tool) },
                         { "MD5",
                           QString::fromLatin1(QCryptographicHash::hash(pattern, QCryptographicHash::Md5).toHex()) } };
}

void WorkspaceResponder::pushTestResult(const QString &toolUuid)
{
    // Works on a copy, so m_testOrigin stays as configured; its own "ToolUuid" and "Score", if
    // present, are replaced.
    QJsonObject origin = m_testOrigin;
    origin.insert("ToolUuid", toolUuid);
    origin.insert("Score", m_testScore);
    QJsonObject result {
        { "Success", m_testsOk ? 1 : 0 }, { "TotalCost", 12 },       { "AlgorCost", 8 }, { "CaptureCost", 3 },
        { "Score", m_testScore },         { "OriginResult", origin }
    };
    // The value is given twice, inside "OriginResult" and beside it.
    if (origin.contains("WidthEdgeValue"))
        result.insert("WidthEdgeValue", origin.value("WidthEdgeValue"));
    // Comes last so that m_testFields can override what was set above: an entry "TotalCost"
    // replaces the 12.
    for (auto it = m_testFields.constBegin(); it != m_testFields.constEnd(); ++it)
        result.insert(it.key(), it.value());
    pushReport(QStringLiteral("AlgorithmTestResultUpdate"), QJsonObject { { "AlgorithmTestResultUpdate", result } });
}

void WorkspaceResponder::pushReport(const QString &order, const QJsonObject &fields)
{
    QJsonObject report = fields;
    // Inserted after the fields are copied, so order wins over an "Order" among them.
    report.insert("Order", order);
    m_sensor.push(report);
}

// An order that is not refused gets code 0 and an empty text. The project id is the one current at
// the time of the call, so a request that changes the project must insert it again.
QJsonObject WorkspaceResponder::answer(const QString &order) const
{
    const auto refused = m_refused.constFind(order);
    const int code = refused == m_refused.constEnd() ? 0 : refused->first;
    const QString message = refused == m_refused.constEnd() ? QString() : refused->second;
    return QJsonObject { { "Order", order },
                         { "ProjectUuid", currentProjectUuid() },
                         { "MessageInfo", QJsonObject { { "Msgcode", code }, { "Msg", message } } } };
}

// Builds one reply, lets the first matching branch add fields and carry out the order, then
// returns it. The respondTo... helpers return true when they have taken an order, so their place
// in the chain decides who gets it. A refused order is still answered, with its code, which is why
// branches here test refused before they change state.
QList<Reply> WorkspaceResponder::respond(const QJsonObject &request)
{
    const QString order = request.value("Order").toString();
    if (order.isEmpty() || order == QLatin1String("HeartBeat") || m_silent.contains(order))
        return {};
    const bool refused = m_refused.contains(order);
    QJsonObject reply = answer(order);

    if (order == QLatin1String("Get")) {
        reply.insert("ConcreteReply", m_configuration);
    } else if (order == QLatin1String("StopRun")) {
        if (!refused) {
            // setRunning() does not stop this timer; without this line test results would keep
            // coming after "StopRun".
            m_testCycleTimer->stop();
            setRunning(ModeNone, StateStop);
        }
    } else if (isSingleToolTest(order) && !isCycleToolTest(order, request)) {
        // Inserted for a refused test as well; only the test itself is skipped.
        reply.insert("ResultList", QJsonArray { trainedPattern(request) });
        if (!refused) {
            const QString tool = request.value("ToolUuid").toString();
            // Raised on request and lowered when the results are pushed, so the maximum records
            // how far tests overlapped: a second request before the first result makes it 2.
            m_maxTestsOutstanding = qMax(m_maxTestsOutstanding, ++m_testsOutstanding);
            const QJsonObject tested = testedTool(request);
            const bool crop = tested.value("NeedCrop").toBool() || tested.value("IsRunningCrop").toBool();
            if (order == QLatin1String("AlgorCharIdentifyTrain"))
                learnCharacters(tested);
            // Captures copies, because it may run long after respond() has returned and request is
            // gone.
            const auto pushResults = [this, tool, order, tested, crop, request] {
                --m_testsOutstanding;
                // The crop result goes ahead of the test result, and at most one picture follows.
                // A cropped tool gets no plain tool picture, but code and character tests push
                // theirs either way. Training pushes no picture.
                if (crop)
                    pushCropResult(tested);
                pushTestResult(tool);
                if (order == QLatin1String("AlgorScanCodeOnce"))
                    pushCodeTestPicture(tool);
                else if (order == QLatin1String("AlgorCharIdentifyOnce"))
                    pushCharacterTestPicture(tested, request);
                else if (!crop && !tested.isEmpty() && order != QLatin1String("AlgorCharIdentifyTrain"))
                    pushToolTestPicture(tested);
            };
            // Called directly, the pushes happen before respond() has returned its reply. The
            // timer runs from the event loop, so even with a delay of 0 they come after the
            // return.
            if (m_testPicturesBeforeAnswer)
                pushResults();
            else
                QTimer::singleShot(m_testResultDelayMs, this, pushResults);
        }
    } else if (isCycleToolTest(order, request)) {
        reply.insert("ResultList", QJsonArray { trainedPattern(request) });
        if (!refused) {
            // These four fields are replaced together, so nothing of an earlier cycle, such as its
            // character tool, decides the pictures of this one.
            m_testCycleTool = request.value("ToolUuid").toString();
            m_testCycleReadsCodes = order == QLatin1String("AlgorScanCodeCycle");
            m_testCycleCharacterTool
                = order == QLatin1String("AlgorCharIdentifyCycle") ? testedTool(request) : QJsonObject();
            m_testCycleRecord = testedTool(request);
            // Passing ModeAlgorithmTest also stops m_resultTimer, so run results do not mix with
            // the test's. The first test result follows one interval later.
            setRunning(ModeAlgorithmTest, StateCycle);
            m_testCycleTimer->start(m_resultIntervalMs);
        }
    } else if (order == QLatin1String("NewTemplateImage")) {
        const QByteArray bytes = QByteArray::fromBase64(request.value("ImageSourceData").toString().toLatin1());
        if (!refused)
            m_files.insert(request.value("ImageSourcePath").toString(), bytes);
        reply.insert("TemplateUuid", request.value("TemplateUuid"));
        // Hashed from the decoded bytes, not the base64 text, and sent even if the image was
        // refused and not stored.
        reply.insert("MD5", QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    } else if (order == QLatin1String("CopyTool")) {
        // The tool's pattern file is copied beside it; the project itself arrives later with the whole configuration.
        if (!refused)
            m_files.insert(request.value("TargetToolFile").toString(),
                           m_files.value(request.value("SourceToolFile").toString()));
        reply.insert("ToolUuid", request.value("ToolUuid"));
    } else if (order == QLatin1String("DeleteTool")) {
        if (!refused)
            m_files.remove(request.value("TargetToolFile").toString());
        reply.insert("ToolUuid", request.value("ToolUuid"));
    } else if (order == QLatin1String("DeleteTemplateImage")) {
        if (!refused)
            m_files.remove(request.value("ImageSourcePath").toString());
        reply.insert("TemplateUuid", request.value("TemplateUuid"));
    } else if (order == QLatin1String("MainRunCycle")) {
        if (!refused)
            setRunning(ModeMainRun, StateCycle);
    } else if (order == QLatin1String("MainRunOnce")) {
        // A single run, on the sensor's own picture or on the offline picture sent with it, ends with the
        // result's type in the answer and the result pushed.
        reply.insert("AlgorResType", request.contains("OfflineImageData") ? "Offline" : "Online");
        // Deferred to the event loop, so the result is pushed after respond() has returned the
        // answer.
        if (!refused)
            QTimer::singleShot(0, this, &WorkspaceResponder::pushResult);
    } else if (order == QLatin1String("ContinuousImageCapture")) {
        reply.insert("ImageCapture", "ContinuousImageCapture");
        // Any cycle other than a tool test runs on m_resultTimer, so image capture pushes through
        // pushResult() just as the main run does.
        if (!refused)
            setRunning(ModeImageCapture, StateCycle);
    } else if (respondToArchiveOrder(order, request, refused, reply)) {
        // answered by the archive transfers
    } else if (order == QLatin1String("RestoreCurrentProject") || order == QLatin1String("UpdateProject")) {
        if (!refused) {
            QJsonObject project = request;
            // Apart from "Order" the request is the project itself, and without this line the
            // order would end up in the stored configuration.
            project.remove("Order");
            keepTemporaryFiles(project);
            m_configuration.insert("CurrentProjectConfig", project);
            m_configuration.insert("CurrentProjectId", project.value("Uuid").toString());
            // answer() read the id before the project was replaced, so the reply has to be given
            // the new one.
            reply.insert("ProjectUuid", currentProjectUuid());
        }
    } else if (order == QLatin1String("AuthorityInfo")) {
        // The sensor keeps its lock and orientation; the next configuration read and access check report them.
        if (!refused)
            m_configuration.insert("AuthorityInfo", request.value("AuthorityInfo").toObject());
    } else if (order == QLatin1String("OutputConfig") && request.value("GroupFVD").toBool()) {
        // A group host answers with its members' configurations, a lone sensor with none.
        reply.insert("OutputReq", true);
        // An "OutputConfig" without "GroupFVD" does not come here but goes on to the helpers
        // below.
        reply.insert("Content", QJsonObject { { "OutputString", m_groupOutputs } });
    } else if (order == QLatin1String("SyncSystemTime")) {
        if (!refused)
            m_syncedClockMs = qint64(request.value("TimeMSec").toDouble());
    } else if (respondToCommunicationOrder(order, request, refused)) {
        // answered as every settings request
    } else if (respondToOutputOrder(order, request, reply)) {
        // answered by the output step's transform
    } else if (respondToProjectOrder(order, request, refused, reply)) {
        // answered by the project operations
    } else if (order != QLatin1String("SwitchRunMode") && order != QLatin1String("OutlineActiveLevelChanged")
               && order != QLatin1String("ImagePreviewInfo") && order != QLatin1String("StatisticsClear")
               && order != QLatin1String("SetLightValue") && order != QLatin1String("EditProject")
               && order != QLatin1String("MainRunParamUpdate")) {
        // Unknown orders get no reply at all. Those named in the condition fall through with the
        // plain answer and no further effect.
        return {};
    }
    // Taken and cleared at once, so that the bytes travel with this reply and not with the next
    // one too.
    const QByteArray tail = m_replyTail;
    m_replyTail.clear();
    const QString lateOrder = m_lateAnswerBefore.value(order);
    if (!lateOrder.isEmpty()) {
        // Keeps the other fields of the real reply but carries the other order's name and code 0,
        // even if this order is refused. It goes first and without the tail, which stays with the
        // real reply.
        QJsonObject late = reply;
        late.insert("Order", lateOrder);
        late.insert("MessageInfo", QJsonObject { { "Msgcode", 0 }, { "Msg", QString() } });
        return { Reply { late, QByteArray() }, Reply { reply, tail } };
    }
    return { Reply { reply, tail } };
}

} // namespace kavrin::emulator
