// The handler of sensor-started messages: the pushed configuration and its picture fetches over a real hub, and the
// reports of the other orders.
#include "handlerfixture.h"
#include "templatestepfixture.h"

#include "model/projectconfig.h"

namespace kavrin::test {
namespace {

// Paths on the device, not on this computer. A path is answered with data only after storeFile has
// put bytes under it, and leaving that out is how the tests make a missing file.
const QString PicturePath = QStringLiteral("/usr/scanner/projects/temporary/aaaaaaaabbbb4ccc8dddeeeeeeeeeeee.src");
const QString MaskA = QStringLiteral("/usr/scanner/projects/temporary/a.mask");
const QString MaskB = QStringLiteral("/usr/scanner/projects/temporary/b.mask");
const QString MaskC = QStringLiteral("/usr/scanner/projects/temporary/c.mask");

// The configuration keeps picture and mask bytes as base64 text, so expected values are encoded
// the same way: 32 bytes become 44 characters.
QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

TEST_F(HandlerTest, defaultProjectWithOneEntryIsReportedAtOnceWithoutFetching)
{
    // This is a reference into the responder, so edits change what the emulated sensor pushes.
    // toObject() returns a copy, which is why the changed project has to be inserted again.
    QJsonObject &configuration = responder->configuration();
    QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
    project.insert("Uuid", "Default");
    configuration.insert("CurrentProjectConfig", project);
    configuration.insert("CurrentProjectId", "Default");
    pushGet();
    ASSERT_TRUE(waitForReports(1));
    QTest::qWait(100); // checks that no fetch and no other report follow within 100 ms
    EXPECT_EQ(reports, QStringList { "Get" });
    EXPECT_TRUE(fetches().isEmpty());
    EXPECT_FALSE(handler->isFetching());
}

TEST_F(HandlerTest, roundFetchesPictureThenMasksOfTypesOneToFiveInOrder)
{
    // Tools A and B have types within 1 to 5 and a mask path, so their masks are fetched. C is
    // left out for its type 6 and D because it has no mask path. With the picture, that makes
    // three fetches.
    configure({ tool("A", 1, MaskA), tool("B", 5, MaskB), tool("C", 6, MaskC), tool("D", 3) }, PicturePath);
    // The picture and mask A hold different bytes, so a mask stored as the picture would show.
    // Nothing is stored for mask B.
    responder->storeFile(PicturePath, QByteArray(32, '\x40'));
    responder->storeFile(MaskA, QByteArray(32, '\xff'));
    pushGet();
    ASSERT_TRUE(waitForReports(1));
    QTest::qWait(100); // checks that no other report follows within 100 ms
    EXPECT_EQ(reports, QStringList { "Get" });

    const QList<QJsonObject> sent = fetches();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].value("TemplateUuid").toString(), Template);
    EXPECT_EQ(sent[0].value("ImagePath").toString(), PicturePath);
    EXPECT_EQ(sent[0].value("MD5").toString(), "md5-of-picture");
    // The picture belongs to the template and not to a tool, so its request carries no tool uuid.
    // The mask requests below do.
    EXPECT_FALSE(sent[0].contains("ToolUuid"));
    // Masks carry the project's uuid as their template uuid.
    EXPECT_EQ(sent[1].value("TemplateUuid").toString(), Project);
    EXPECT_EQ(sent[1].value("ToolUuid").toString(), "A");
    EXPECT_EQ(sent[1].value("ImagePath").toString(), MaskA);
    EXPECT_EQ(sent[2].value("ToolUuid").toString(), "B");
    for (const QJsonObject &request : sent)
        EXPECT_EQ(request.value("ProjectUuid").toString(), Project);

    EXPECT_EQ(element().SrcRawData, base64(QByteArray(32, '\x40')));
    ASSERT_EQ(element().ToolDataList.size(), 4);
    EXPECT_EQ(element().ToolDataList[0].CorrMaskData, base64(QByteArray(32, '\xff')));
    // The fetch for mask B brought no data, so its field stays empty and the round still ends with
    // a plain "Get". A missing mask is thus no damage, unlike a missing picture.
    EXPECT_TRUE(element().ToolDataList[1].CorrMaskData.isEmpty());
}

TEST_F(HandlerTest, calibrationFilesAreFetchedUnderTheProjectAndOnlyTheHandEyeFileIsKept)
{
    const QString handEye = QStringLiteral("/usr/scanner/projects/temporary/handeye.json");
    const QString feature = QStringLiteral("/usr/scanner/projects/temporary/feature1.bmp");
    struct Case
    {
        const char *what;
        QString raw; // the hand-eye text the configuration already holds
        int fetches;
    };
    // With no hand-eye text both files are asked for, giving two fetches. When the configuration
    // already holds the text, only the feature file is left, giving one.
    for (const Case &c : { Case { "hand-eye missing", QString(), 2 }, Case { "hand-eye present", "held", 1 } }) {
        SCOPED_TRACE(c.what);
        // Both cases run on one fixture, so the reports and requests of the first are cleared.
        // Otherwise the second would find its "Get" already there and count three fetches.
        reports.clear();
        sensor->clearReceived();
        configure({});
        QJsonObject &configuration = responder->configuration();
        QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
        project.insert("Calibration",
                       QJsonObject { { "HandEyeTransFormFilePath", handEye },
                                     { "HandEyeTransFormFileMD5", "m1" },
                                     { "HandEyeTransFormFileRaw", c.raw },
                                     { "Features",
                                       QJsonArray { QJsonObject { { "Path", feature }, { "MD5", "m2" } },
                                                    QJsonObject { { "Path", "" } } } } });
        // The template's picture is present: only the calibration files are asked for.
        QJsonArray templates = project.value("TemplateList").toArray();
        // Each level of the JSON is a copy. The changed element therefore has to be put back step
        // by step, from the element list through the template and the project up to the
        // configuration, or the push would not contain it.
        QJsonObject templ = templates.at(0).toObject();
        QJsonArray elements = templ.value("ElementList").toArray();
        QJsonObject element = elements.at(0).toObject();
        element.insert("SrcRawData", "cGljdHVyZQ==");
        elements[0] = element;
        templ.insert("ElementList", elements);
        templates[0] = templ;
        project.insert("TemplateList", templates);
        configuration.insert("CurrentProjectConfig", project);
        responder->storeFile(handEye, "hand-eye matrix");
        responder->storeFile(feature, "feature bytes");
        pushGet();
        ASSERT_TRUE(waitForReports(1));
        EXPECT_EQ(reports, QStringList { "Get" });
        const QList<QJsonObject> sent = fetches();
        ASSERT_EQ(sent.size(), c.fetches);
        // The feature file is asked for last, after the hand-eye file when that one is needed, so
        // last() names it in both cases. The second feature has an empty path and causes no fetch.
        EXPECT_EQ(sent.last().value("ImagePath").toString(), feature);
        EXPECT_EQ(sent.last().value("MD5").toString(), "m2");
        for (const QJsonObject &request : sent) {
            // Calibration belongs to the project, so its requests carry the project's uuid in
            // place of a template's and name no tool.
            EXPECT_EQ(request.value("TemplateUuid").toString(), Project);
            EXPECT_FALSE(request.contains("ToolUuid"));
        }
        const XStruct::CalibrationConfig &calibration = config->currentProjectConfig().Calibration;
        // A text that was already there, "held", must survive untouched, while a fetched file is
        // stored as base64. Both features remain listed, the one without a path included.
        EXPECT_EQ(calibration.HandEyeTransFormFileRaw, c.raw.isEmpty() ? base64("hand-eye matrix") : c.raw);
        EXPECT_EQ(calibration.Features.size(), 2);
    }
}

TEST_F(HandlerTest, fetchesGoOneAtATimeAndATimeOutReportsGetOneMore)
{
    configure({ tool("A", 1, MaskA) }, PicturePath);
    // The sensor takes the request but does not answer it, so the fetch for the picture can end
    // only by its time-out.
    responder->setSilent("GetTemplateImage");
    pushGet();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetches().size() == 1; }, 3000));
    QTest::qWait(150); // checks that no second fetch goes out within 150 ms while the first waits
    EXPECT_EQ(fetches().size(), 1);
    EXPECT_TRUE(reports.isEmpty());
    // The report arrives once the handler's own time-out has run out. That ends the whole round:
    // the mask of tool A is still open, but it is not asked for.
    ASSERT_TRUE(waitForReports(1));
    QTest::qWait(100); // checks that no fetch and no other report follow within 100 ms
    EXPECT_EQ(reports, QStringList { "GetOneMore" });
    EXPECT_EQ(fetches().size(), 1) << "no fetch after the one that timed out";
    EXPECT_FALSE(handler->isFetching());
}

TEST_F(HandlerTest, missingPictureEmptiesTheToolsAndReportsTheDamagedTemplate)
{
    configure({ tool("A", 1, MaskA), tool("B", 3) }, PicturePath);
    // No file was stored for the picture, so the answer to its fetch brings no data.
    pushGet();
    ASSERT_TRUE(waitForReports(2));
    QTest::qWait(100); // checks that no other report follows within 100 ms
    // The round is completed and reported as "Get" before the note that names the damaged
    // template. A time-out reports differently, as the next test shows.
    EXPECT_EQ(reports, (QStringList { "Get", "GetExceptNote P/模板1" }));
    EXPECT_TRUE(element().ToolDataList.isEmpty());
    EXPECT_EQ(fetches().size(), 1) << "the emptied tools' masks are not fetched";
}

TEST_F(HandlerTest, timeOutAfterADamagedTemplateReportsBothNoteAndRetry)
{
    configure({}, PicturePath);
    QJsonObject &configuration = responder->configuration();
    QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
    QJsonArray templates = project.value("TemplateList").toArray();
    // The second template is a copy of the first under another uuid, so the round has two pictures
    // to fetch: one comes back without data and the other runs into the time-out.
    QJsonObject second = templates.at(0).toObject();
    second.insert("Uuid", "{bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb}");
    templates.append(second);
    project.insert("TemplateList", templates);
    configuration.insert("CurrentProjectConfig", project);
    // The responder captures this counter by reference and uses it to tell the first fetch from
    // the second.
    int requests = 0;
    sensor->setOrderResponder("GetTemplateImage", [&](int, const QJsonObject &request) -> QList<emulator::Reply> {
        // The second fetch gets only a reply that names no template: it waits until its time-out.
        if (++requests > 1)
            return { emulator::Reply { QJsonObject { { "Order", "GetTemplateImage" } }, QByteArray() } };
        // This reply names the right project and template but carries no bytes. The handler
        // accepts it as the answer, finds no picture and takes the template as damaged.
        const QJsonObject reply { { "Order", "GetTemplateImage" },
                                  { "ProjectUuid", request.value("ProjectUuid") },
                                  { "TemplateUuid", request.value("TemplateUuid") } };
        return { emulator::Reply { reply, QByteArray() } };
    });
    pushGet();
    ASSERT_TRUE(waitForReports(2));
    // The damage found before the time-out must not get lost: the note comes first, then the
    // request to try again. No "Get" appears because the round did not finish.
    EXPECT_EQ(reports, (QStringList { "GetExceptNote P/模板1", "GetOneMore" }));
}

TEST_F(HandlerTest, foreignRepliesLeaveTheFetchWaiting)
{
    configure({ tool("A", 1, MaskA) }, PicturePath);
    // The replies to one request go out in the order of the list, with the right one last. A
    // handler that looked at the order name alone would take the first and store "stale" or
    // "other".
    sensor->setOrderResponder("GetTemplateImage", [](int, const QJsonObject &request) -> QList<emulator::Reply> {
        QJsonObject reply { { "Order", "GetTemplateImage" },
                            { "ProjectUuid", request.value("ProjectUuid") },
                            { "TemplateUuid", request.value("TemplateUuid") } };
        if (request.contains("ToolUuid")) {
            // Another tool's mask first, then this tool's.
            QJsonObject other = reply;
            // The copy is made before a tool uuid is set, so the two replies differ in nothing but
            // the uuid and their bytes.
            other.insert("ToolUuid", "Z");
            reply.insert("ToolUuid", request.value("ToolUuid"));
            return { emulator::Reply { other, "other" }, emulator::Reply { reply, "mine" } };
        }
        // Another template's picture, another project's, one carrying a tool uuid, then the right one.
        QJsonObject otherTemplate = reply;
        otherTemplate.insert("TemplateUuid", "{cccccccc-cccc-4ccc-8ccc-cccccccccccc}");
        QJsonObject otherProject = reply;
        otherProject.insert("ProjectUuid", "{dddddddd-dddd-4ddd-8ddd-dddddddddddd}");
        // A reply with a tool uuid is a mask, even when its project and template match, so it must
        // not be taken for the picture.
        QJsonObject withTool = reply;
        withTool.insert("ToolUuid", "A");
        return { emulator::Reply { otherTemplate, "stale" }, emulator::Reply { otherProject, "stale" },
                 emulator::Reply { withTool, "stale" }, emulator::Reply { reply, "fresh" } };
    });
    pushGet();
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(reports, QStringList { "Get" });
    EXPECT_EQ(element().SrcRawData, base64("fresh"));
    EXPECT_EQ(element().ToolDataList[0].CorrMaskData, base64("mine"));
}

TEST_F(HandlerTest, secondGetAbandonsTheRoundInProgress)
{
    configure({}, PicturePath);
    // With the sensor silent the first round hangs in its picture fetch, which gives the second
    // push a round to abandon.
    responder->setSilent("GetTemplateImage");
    pushGet();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetches().size() == 1; }, 3000));
    // The sensor answers again from here on, but the first request stays unanswered. Only the
    // round begun by the second push can complete.
    responder->setSilent("GetTemplateImage", false);
    responder->storeFile(PicturePath, "picture");
    pushGet();
    ASSERT_TRUE(waitForReports(1));
    // Longer than the first round's time-out: it never reports.
    QTest::qWait(600);
    // A first round that was still alive would have added "GetOneMore" by now.
    EXPECT_EQ(reports, QStringList { "Get" });
    EXPECT_EQ(element().SrcRawData, base64("picture"));
}

TEST_F(HandlerTest, templateStepShowsTheFetchedPictureAsItsTile)
{
    configure({ tool("A", 1) }, PicturePath);
    QJsonObject device = responder->configuration().value("DeviceInfo").toObject();
    // A picture of 4 by 2 has 8 pixels, which fits the 8 bytes stored below at one byte for each
    // pixel.
    device.insert("ImageResolutionWidth", 4);
    device.insert("ImageResolutionHeight", 2);
    responder->configuration().insert("DeviceInfo", device);
    responder->storeFile(PicturePath, QByteArray(8, '\x30'));
    pushGet();
    ASSERT_TRUE(waitForReports(1));
    ASSERT_EQ(reports, QStringList { "Get" });

    auto workspace = std::make_shared<RecordingStepWorkspace>();
    // The page is given the address of this object, so it is declared first: locals are destroyed
    // in reverse order, and the page goes before it.
    RecordingTemplateImagePage imagePage;
    TemplateSettingPage page(config, runner->hub, &imagePage);
    page.setEquipment(workspace);
    page.refreshPage();
    ASSERT_EQ(page.tiles().size(), 1);
    // The tile must carry what the fetch filled in, the picture's bytes as base64, along with the
    // path, template and tools from the pushed configuration.
    const TemplateImageInfo &tile = page.tiles().first()->templateInfo();
    EXPECT_EQ(tile.imageData, base64(QByteArray(8, '\x30')));
    EXPECT_EQ(tile.path, PicturePath);
    EXPECT_EQ(tile.templateUuid, Template);
    EXPECT_EQ(tile.tools.size(), 1);
    // The image page is told once, and with a pixmap, so the fetched bytes could be turned into a
    // picture.
    EXPECT_EQ(imagePage.calls, QStringList { "templateImageConfigured(pixmap)" });
}

TEST_F(HandlerTest, unsafeDevicePathIsNotFetched)
{
    // The mask path climbs out of the projects folder by its ".." parts. It must be skipped before
    // any request is sent, so the one fetch counted below is the picture's, and the round still
    // ends with "Get".
    configure({ tool("A", 1, QStringLiteral("/usr/scanner/projects/../../etc/shadow")) }, PicturePath);
    responder->storeFile(PicturePath, "picture");
    pushGet();
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(reports, QStringList { "Get" });
    EXPECT_EQ(fetches().size(), 1);
}

// --- The other orders, without a device ------------------------------------------------------------------------

struct Recorded
{
    // The callback copies the payload into these plain fields, so the checks made afterwards do
    // not depend on how long the objects behind the result's pointers live.
    QString order;
    int first = 0;
    int second = 0;
    QString text;
    XStruct::AlgorithmTestResult test;
    XStruct::RunResult run;
};

TEST(HandlerOrders, eachOrderReportsItsPayloadAndUnknownOrdersAreDeclined)
{
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    // The two null arguments leave the handler without a connection. That is enough here, since
    // none of the orders in this test has to fetch anything.
    CustRequestHandler handler(config, nullptr, nullptr);
    QList<Recorded> recorded;
    handler.setRequestCallback([&](XEnum::OrderKey order, XStruct::ResultBack result) {
        Recorded r;
        r.order = XEnum::toQString(order);
        // Each order delivers its payload in a member of its own, so just the matching one is
        // read. Orders without a case here, such as HeartBeat, are recorded by name alone.
        switch (order) {
        case XEnum::OrderKey::ModeState:
        case XEnum::OrderKey::AutoParam:
            r.first = result.values.first;
            r.second = result.values.second;
            break;
        case XEnum::OrderKey::SwitchProject:
            r.text = result.project->Name;
            break;
        case XEnum::OrderKey::StatisticsUpdate:
            // first() must not be called on an empty list, so an empty one is recorded as an empty
            // text.
            r.text = result.statistics->isEmpty() ? QString() : result.statistics->first().uuid;
            break;
        case XEnum::OrderKey::SimpleStatisticsResultUpdate:
            r.run = *result.runResult;
            break;
        case XEnum::OrderKey::AlgorithmTestResultUpdate:
            r.test = *result.toolTestResult;
            break;
        default:
            break;
        }
        recorded.append(r);
    });
    // This is the envelope of a message the sensor starts: the outer order is "Transmit", and the
    // payload lies inside Content.
    const auto transmit = [](const QJsonObject &content) {
        return QJsonObject { { "Order", "Transmit" }, { "Content", content } };
    };

    EXPECT_FALSE(handler.handleRequest("NoSuchOrder", transmit({})));
    EXPECT_FALSE(handler.handleRequest("Set", transmit({ { "Order", "Set" } })));
    EXPECT_FALSE(handler.handleRequest("ModeState", transmit({ { "Order", "ModeState" } })));
    EXPECT_TRUE(recorded.isEmpty()) << "unknown orders, Set and a message without its key report nothing";

    handler.handleRequest("ModeState", transmit({ { "RunningMode", 2 }, { "RunningState", 1 } }));
    // This order has two effects: the state 3 is reported as the first value, and the exposure
    // from ConcreteReply goes into the shared configuration, where it is found as 777 below.
    handler.handleRequest(
        "AutoParam", transmit({ { "ConcreteReply", QJsonObject { { "Exposure", 777 } } }, { "AutoParamState", 3 } }));
    handler.handleRequest(
        "SwitchProject",
        transmit({ { "CurrentProjectConfig", emulator::projectObject("{P2}", "方案2", "{T2}", {}) } }));
    handler.handleRequest(
        "StatisticsUpdate",
        transmit({ { "StatisticsUpdate", QJsonArray { QJsonObject { { "Uuid", "P9" }, { "TotalCount", "4" } } } } }));
    // An empty content is enough for HeartBeat, while ModeState without its keys was declined
    // above.
    handler.handleRequest("HeartBeat", transmit({}));
    ASSERT_EQ(recorded.size(), 5);
    EXPECT_EQ(recorded[0].order, "ModeState");
    EXPECT_EQ(recorded[0].first, 2);
    EXPECT_EQ(recorded[0].second, 1);
    EXPECT_EQ(recorded[1].order, "AutoParam");
    EXPECT_EQ(recorded[1].first, 3);
    EXPECT_EQ(config->currentProjectConfig().Camera.Exposure, 777);
    EXPECT_EQ(recorded[2].text, "方案2");
    EXPECT_EQ(recorded[3].text, "P9");
    EXPECT_EQ(recorded[4].order, "HeartBeat");
}

TEST(HandlerOrders, testResultsTakeWhatTheObjectCarriesForEachOrder)
{
    CustRequestHandler handler(std::make_shared<ConfigData>(QStringLiteral("127.0.0.1")), nullptr, nullptr);
    QList<Recorded> recorded;
    handler.setRequestCallback([&](XEnum::OrderKey order, XStruct::ResultBack result) {
        Recorded r;
        r.order = XEnum::toQString(order);
        // Only two kinds of order are sent in this test, so whatever is not the tool test carries
        // a run result.
        if (order == XEnum::OrderKey::AlgorithmTestResultUpdate)
            r.test = *result.toolTestResult;
        else
            r.run = *result.runResult;
        recorded.append(r);
    });
    // The costs and the score are all different numbers, so a value read from the wrong key cannot
    // pass for the right one.
    const QJsonObject full { { "Success", 1 },
                             { "TotalCost", 12 },
                             { "AlgorCost", 8 },
                             { "AlgorAllCost", 9 },
                             { "CaptureCost", 3 },
                             { "BaseImgCost", 2 },
                             { "Score", 77 },
                             { "WidthEdgeValue", 1.5 },
                             { "SettingResponse", "ok" },
                             { "OriginResult", QJsonObject { { "k", 1 } } },
                             { "ResultList", QJsonArray { 1, 2 } },
                             { "ToolExtend", QJsonObject { { "e", 2 } } } };
    // The single tool test: the result parser hands the object with the payload on top.
    handler.handleRequest("AlgorithmTestResultUpdate",
                          { { "Order", "AlgorithmTestResultUpdate" }, { "AlgorithmTestResultUpdate", full } });
    // Missing keys stay 0 or empty; the payload may also sit in a sensor message's Content.
    handler.handleRequest(
        "AlgorithmTestResultUpdate",
        { { "Order", "Transmit" },
          { "Content", QJsonObject { { "AlgorithmTestResultUpdate", QJsonObject { { "Score", 5 } } } } } });
    // The short result is handed over in the same way, with its payload on top. Its second message
    // leaves out Success and every cost but the total.
    handler.handleRequest("SimpleStatisticsResultUpdate", { { "SimpleStatisticsResultUpdate", full } });
    handler.handleRequest("SimpleStatisticsResultUpdate",
                          { { "SimpleStatisticsResultUpdate", QJsonObject { { "TotalCost", 4 } } } });
    // The four calls are recorded in the order they were made: entries 0 and 1 are tool tests, 2
    // and 3 are run results.
    ASSERT_EQ(recorded.size(), 4);

    const XStruct::AlgorithmTestResult &a = recorded[0].test;
    EXPECT_EQ(a.Success, 1);
    EXPECT_EQ(a.TotalCost, 12);
    EXPECT_EQ(a.AlgorCost, 8);
    EXPECT_EQ(a.AlgorAllCost, 9);
    EXPECT_EQ(a.CaptureCost, 3);
    EXPECT_EQ(a.BaseImgCost, 2);
    EXPECT_EQ(a.Score, 77);
    EXPECT_DOUBLE_EQ(a.WidthEdgeValue, 1.5);
    EXPECT_EQ(a.SettingResponse, "ok");
    EXPECT_EQ(a.OriginResult.value("k").toInt(), 1);
    EXPECT_EQ(a.ResultList.size(), 2);
    EXPECT_EQ(a.ToolExtend.value("e").toInt(), 2);

    // The message carried only a score, so everything else must have its default and nothing may
    // be left over from the full result before it.
    const XStruct::AlgorithmTestResult &b = recorded[1].test;
    EXPECT_EQ(b.Score, 5);
    EXPECT_EQ(b.Success, 0);
    EXPECT_EQ(b.TotalCost, 0);
    EXPECT_TRUE(b.OriginResult.isEmpty());
    EXPECT_TRUE(b.ResultList.isEmpty());

    // The short form reads only success and timings: Score, texts and objects stay empty.
    const XStruct::AlgorithmTestResult simple = CustRequestHandler::parseTestResult(full, false);
    // The same full object is parsed here with false as the second argument. Its score of 77 must
    // come out as 0, while the base image cost of 2 is still read.
    EXPECT_EQ(simple.Score, 0);
    EXPECT_TRUE(simple.SettingResponse.isEmpty());
    EXPECT_TRUE(simple.OriginResult.isEmpty());
    EXPECT_EQ(simple.BaseImgCost, 2);
    EXPECT_TRUE(recorded[2].run.Success);
    EXPECT_EQ(recorded[2].run.cost.algorAllCost, 9);
    // Without a Success key the run counts as failed, yet the cost that did arrive, 4, is kept.
    EXPECT_FALSE(recorded[3].run.Success);
    EXPECT_EQ(recorded[3].run.cost.totalCost, 4);
}

} // namespace
} // namespace kavrin::test
