// The character identification page on a real host over the emulated sensor: the read lines and their rules, what
// each run writes and where, the single test's flags, the sample library with its dialog and training requests, the
// character boxes edited on the image and the live re-test rule.
#include "support/toolpage/pagehostfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/tooldata_json.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/toolpageofflinecycle.h"
#include "toolpages/charidentify.h"
#include "toolpages/ocraddsample.h"
#include "toolpages/ocrjudgmentsetting.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>

namespace kavrin::test {

namespace {

// Runs the character identification page inside a real host and checks it from three sides: the
// widgets, the project's stored record and the requests the emulated sensor receives. Small
// builders make results, pictures and sample libraries whose labels and grey values can be told
// apart. A test usually opens tool-22 through the fixture, which writes it to the project, loads
// the page and clears the received requests, then acts and compares. Because requests and repaints
// arrive later, checks wait for them, and a check that nothing was sent first reads everything
// pending.
const int ocrType = int(XEnum::ToolType::CharIdentify);

// The tool's own area, 200 x 100 at (10, 10). It carries no character box mark, so boxCount()
// passes over it while the view's full ROI list includes it.
XStruct::RoiData toolRect()
{
    XStruct::RoiData roi;
    roi.algType = QStringLiteral("CharIdentify");
    roi.shape = int(XEnum::RoiShape::RotatedRect);
    roi.shapeParams = { 10, 10, 200, 100, 0, 0, 0, 0, 0, 0 };
    return roi;
}

// A master result of this tool: one box per label along one line, 10 wide, 20 apart.
QJsonObject masterResult(const QStringList &labels, const QString &toolUuid = QStringLiteral("tool-22"))
{
    QJsonArray boxes;
    for (int i = 0; i < labels.size(); ++i) {
        // The box at index 1 starts at 20 + 20 * 1 = 40, a number the stored template info is
        // checked against later. Up to ten boxes fit the tool area, as the tenth ends at 200 + 10
        // = 210, the area's right edge.
        boxes.append(QJsonObject { { "Score", 0 },
                                   { "Label", labels.at(i) },
                                   { "RoiLeftTopX", 20 + 20 * i },
                                   { "RoiLeftTopY", 30 },
                                   { "RoiWidth", 10 },
                                   { "RoiHeight", 16 },
                                   { "AngleDegree", 0 } });
    }
    // The tool's identifier is part of the result because the page reads labels only from a result
    // that belongs to the opened tool. The default matches tool-22; another value makes a foreign
    // result.
    const QJsonObject tool {
        { "AlgType", "CharIdentify" }, { "ToolType", "CharIdentify" }, { "ToolUuid", toolUuid }, { "ResultList", boxes }
    };
    return QJsonObject { { "ResultList", QJsonArray { tool } } };
}

// The pixels are one flat list of rows * cols equal values, so a 4 x 3 picture has twelve entries
// and its first pixel is enough to recognise it.
QJsonObject picture(int rows, int cols, int grey)
{
    QJsonArray data;
    for (int i = 0; i < rows * cols; ++i)
        data.append(grey);
    return QJsonObject { { "rows", rows }, { "cols", cols }, { "imageData", data } };
}

QJsonObject library(const QStringList &labels)
{
    QJsonArray samples;
    // The grey value of a sample's picture is its index, so no two samples of a library share a
    // picture.
    for (int i = 0; i < labels.size(); ++i)
        samples.append(QJsonObject { { "label", labels.at(i) }, { "image", picture(4, 3, i) } });
    return QJsonObject { { "SampleArray", samples } };
}

XStruct::OcrJudgmentParam rule(const QString &pattern)
{
    XStruct::OcrJudgmentParam param;
    param.ContentRex = pattern;
    param.ContentLengthMax = 12;
    return param;
}

// Walks both levels of the result, tools and then their boxes. An empty label stays in the list as
// an empty string, so a box that lost its label still counts; a result without the key gives an
// empty list.
QStringList labelsOf(const QJsonObject &result)
{
    QStringList labels;
    for (const QJsonValue &tool : result.value("ResultList").toArray()) {
        for (const QJsonValue &box : tool.toObject().value("ResultList").toArray())
            labels << box.toObject().value("Label").toString();
    }
    return labels;
}

// Keeps the order of the stored library, which can differ from the order of the rows in the table,
// as the table sorts by character.
QStringList sampleLabels(const QJsonObject &library)
{
    QStringList labels;
    for (const QJsonValue &sample : library.value("SampleArray").toArray())
        labels << sample.toObject().value("label").toString();
    return labels;
}

} // namespace

// Keeps the page, the project's record of tool-22 and the sensor's received list in step for the
// tests. open() can be called again within a test to start from a newly written record; the page
// object and the settings made on it carry over between such calls, so a test puts back the flags
// it changes.
class CharIdentifyTest : public PageHostTest
{
protected:
    CharIdentify *page() { return static_cast<CharIdentify *>(host->toolPage(ocrType)); }
    XStruct::ToolDataList &projectTools()
    {
        // The tool lives in the second template, the one the page knows as T2. The list is
        // returned by reference so that tests can edit, remove and append records in the project
        // itself.
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList;
    }
    // The project's record of tool-22, looked up afresh: the project's lists detach when a run copies the project.
    XStruct::ToolData &projectRecord()
    {
        XStruct::ToolDataList &tools = projectTools();
        for (XStruct::ToolData &tool : tools) {
            if (tool.Uuid == QLatin1String("tool-22"))
                return tool;
        }
        // ADD_FAILURE records the failure but does not return, and the function has to hand out a
        // reference into the list. Appending a record with the expected identifier lets the caller
        // go on without a dangling reference.
        ADD_FAILURE() << "tool-22 is not in the project";
        XStruct::ToolData missing;
        missing.Uuid = QStringLiteral("tool-22");
        tools.append(missing);
        return tools.last();
    }
    // Opens tool-22 as a character identification tool whose master result holds a box per label; the view then
    // holds the tool ROI and those boxes. The live re-test is kept out of the way.
    CharIdentify *open(const QStringList &boxLabels, const std::function<void(XStruct::ToolData &)> &edit = {})
    {
        XStruct::ToolData tool = projectRecord();
        tool.Type = ocrType;
        tool.Name = QStringLiteral("OCR");
        tool.RoiDataList = { toolRect() };
        tool.ocrData.OCRResult = masterResult(boxLabels);
        // The caller's changes come after the defaults, so they can replace any of them, for
        // example the master result with one of another tool.
        if (edit)
            edit(tool);
        // The record is written to the project before the host loads it, so the page and the
        // project start with the same data and a later difference comes from the run under test.
        projectRecord() = tool;
        // Ten minutes is longer than a test lasts. The delay is set before loading, so that a
        // re-test started by filling the form cannot add a request to the ones being counted.
        page()->live_test_delay_ms = 600000;
        host->updateWindows(ocrType, tool);
        imagePage.setRois(tool.RoiDataList);
        // The view puts the result's boxes into the scene from its event queue.
        EXPECT_TRUE(QTest::qWaitFor([&] { return boxCount() == boxLabels.size(); }, 2000));
        // Clearing comes last, after the boxes have appeared, so request counts in the tests start
        // at zero from here.
        side->sensor.clearReceived();
        return page();
    }
    int boxCount()
    {
        int count = 0;
        for (const XStruct::RoiData &roi : imagePage.rois())
            count += roi.isOcrResult ? 1 : 0;
        return count;
    }
    template<typename T> T *find(const char *name) { return child<T>(page(), name); }
    void click(const char *name) { find<QPushButton>(name)->click(); }
    int sentCount(const QString &order) { return side->sensor.receivedWithOrder(order).size(); }
    // The caller passes the count taken before its action. With two requests before, this waits
    // for a third and returns the newest; if none comes, the empty object makes the caller's
    // assertion fail instead of returning an older request.
    QJsonObject nextRequest(const QString &order, int before)
    {
        const QList<QJsonObject> sent = waitFor(order, before + 1);
        return sent.size() > before ? sent.last() : QJsonObject();
    }
    QStringList rowLabels()
    {
        auto *table = find<QTableWidget>("tableWidget_registeredSamples");
        QStringList labels;
        // The label sits in a cell widget in the first column and not in a table item, so it is
        // read through cellWidget().
        for (int row = 0; row < table->rowCount(); ++row)
            labels << qobject_cast<QLabel *>(table->cellWidget(row, 0))->text();
        return labels;
    }
    QPushButton *deleteButton(int position)
    {
        for (QPushButton *button : find<QTableWidget>("tableWidget_registeredSamples")->findChildren<QPushButton *>()) {
            // A button is found by the position stored in its property, not by its row. The
            // validity check matters for position 0: a button without the property would convert
            // to 0 and be taken for the first sample's button.
            if (button->property("index").isValid() && button->property("index").toInt() == position)
                return button;
        }
        return nullptr;
    }
    QList<bool> panelsShown()
    {
        QList<bool> shown;
        // isHidden() tells whether the panel itself was hidden. isVisible() would also be false
        // when a parent is not on screen, which says nothing about the number of lines.
        for (OcrJudgmentSetting *panel : page()->judgmentPanels())
            shown << !panel->isHidden();
        return shown;
    }
};

TEST_F(CharIdentifyTest, aNewLineCountKeepsTheRulesOnScreenAndLoadingSendsNothing)
{
    QList<int> lineSignals;
    // Three lines are stored with only two rules, so the third panel has to fall back on the
    // default rule with its empty pattern, and the parameter list still has to hold three entries.
    open({ "A", "B" }, [](XStruct::ToolData &tool) {
        tool.ocrData.ReadLines = 3;
        tool.ocrData.JudgmentParamList = { rule("A1"), rule("B2") };
    });
    QObject::connect(page(), &CharIdentify::signalOcrLinesChanged, page(), [&](int lines) { lineSignals << lines; });
    // With a short delay a re-test wrongly started by the language change would come soon instead
    // of staying hidden behind the ten minutes set while loading.
    page()->live_test_delay_ms = 50;
    ASSERT_TRUE(side->readEverythingSent());
    EXPECT_EQ(testRequests(), 0);
    EXPECT_EQ(panelsShown(), QList<bool>({ true, true, true, false, false }));
    EXPECT_EQ(page()->judgmentPanels().at(2)->getJudgmentParam().ContentRex, QString());
    ASSERT_EQ(page()->getJudgmentParamList().size(), 3);
    EXPECT_EQ(page()->getJudgmentParamList().at(1).ContentRex, QStringLiteral("B2"));
    EXPECT_TRUE(imagePage.calls.contains("ocrLines(3)"));

    // A language change sets the form's texts and combo items anew: no new line count, no test; the rules on screen
    // and the sample table's headers stay.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page(), &change);
    ASSERT_TRUE(side->readEverythingSent());
    EXPECT_EQ(testRequests(), 0);
    EXPECT_TRUE(lineSignals.isEmpty());
    EXPECT_EQ(panelsShown(), QList<bool>({ true, true, true, false, false }));
    EXPECT_EQ(page()->getJudgmentParamList().at(1).ContentRex, QStringLiteral("B2"));
    auto *table = find<QTableWidget>("tableWidget_registeredSamples");
    ASSERT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QString::fromUtf8("字符"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QString::fromUtf8("样本"));

    // The long delay returns before the line count changes, so the single request expected below
    // comes from the change itself and not from a live re-test as well.
    page()->live_test_delay_ms = 600000;
    // Mode 3 is set beforehand so that the change of the line count can be seen to put the mode
    // back to 0.
    page()->setOnceTestMode(3);
    find<QComboBox>("comboBox_readLines")->setCurrentText("2");
    EXPECT_EQ(panelsShown(), QList<bool>({ true, true, false, false, false }));
    EXPECT_EQ(lineSignals, QList<int>({ 2 }));
    EXPECT_EQ(page()->onceTestMode(), 0);
    const QList<QJsonObject> sent = waitFor("AlgorCharIdentifyOnce");
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject ocr = sentTool(sent.first()).value("OcrData").toObject();
    EXPECT_EQ(ocr.value("ReadLines").toInt(), 2);
    const QJsonArray rules = ocr.value("JudgmentParamList").toArray();
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules.at(0).toObject().value("ContentRex").toString(), QStringLiteral("A1"));
    EXPECT_EQ(rules.at(1).toObject().value("ContentRex").toString(), QStringLiteral("B2"));

    // A line added again starts from the default rule.
    find<QComboBox>("comboBox_readLines")->setCurrentText("3");
    EXPECT_EQ(page()->judgmentPanels().at(1)->getJudgmentParam().ContentRex, QStringLiteral("B2"));
    EXPECT_EQ(page()->judgmentPanels().at(2)->getJudgmentParam().ContentRex, QString());

    // Stored counts outside 1..5: panels for at most five lines, none for zero or less; the combo stays.
    struct Case
    {
        int stored;
        QList<bool> shown;
    };
    // A stored 7 shows five panels, while 0 and -2 show none. The combo has no entry for these
    // values and keeps the 3 chosen above, which also proves that loading does not overwrite the
    // selection.
    for (const Case &c :
         { Case { 7, { true, true, true, true, true } }, Case { 0, { false, false, false, false, false } },
           Case { -2, { false, false, false, false, false } } }) {
        SCOPED_TRACE(c.stored);
        open({}, [&](XStruct::ToolData &tool) { tool.ocrData.ReadLines = c.stored; });
        EXPECT_EQ(panelsShown(), c.shown);
        EXPECT_EQ(find<QComboBox>("comboBox_readLines")->currentText(), QStringLiteral("3"));
        EXPECT_EQ(testRequests(), 0);
    }
}

// One table describes what the eight runs may touch. The project's record is first filled with
// values no run would produce, then the run is started and the record is compared column by
// column: a surviving value means the run left that column alone.
TEST_F(CharIdentifyTest, eachRunWritesItsColumnsInPlaceOrAppended)
{
    enum Run { Confirm, Once, OnceOnline, Update, Cycle, Offline, Train, TrainKeep };
    struct Case
    {
        const char *name;
        Run run;
        bool stamped; // Type, Level and Time
        bool params; // Simimarity, ReadLines where written, JudgmentParamList, samples
        bool readLines;
        const char *ocrResult; // "master", "online" or "kept"
        int templateInfo; // -1 kept
        // Four means the tool ROI and the three character boxes, one means the tool ROI without
        // the boxes.
        int rois; // -1 kept
        bool fileListKept;
        const char *order; // the request sent, "" none
    };
    const Case cases[] = {
        { "confirm", Confirm, false, true, true, "master", -1, 4, true, "" },
        { "once", Once, true, true, true, "master", 3, 4, false, "AlgorCharIdentifyOnce" },
        { "once online view", OnceOnline, true, true, true, "online", 3, 4, false, "AlgorCharIdentifyOnce" },
        { "update", Update, true, true, true, "master", 3, 4, false, "AlgorCharIdentifyOnce" },
        { "cycle", Cycle, true, true, false, "online", 3, 1, false, "AlgorCharIdentifyCycle" },
        { "offline", Offline, true, true, false, "online", 3, 1, false, "AlgorOfflineOnceTestRun" },
        { "train", Train, true, true, true, "master", -1, 4, true, "AlgorCharIdentifyTrain" },
        { "train keeping the parameters", TrainKeep, true, false, false, "kept", -1, -1, true,
          "AlgorCharIdentifyTrain" },
    };
    // The label differs from the A, B and C of the master result, so the stored result shows which
    // of the two a run has written.
    const QJsonObject online = masterResult({ "o" });
    side->responder->setSilent("AlgorCharIdentifyCycle"); // no results pushed on and on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open({ "A", "B", "C" }, [](XStruct::ToolData &tool) {
            tool.ocrData.ReadLines = 2;
            tool.ocrData.JudgmentParamList = { rule("R1"), rule("R2") };
            tool.ocrData.RegisteredSamples = library({ "A", "B" });
            tool.ocrData.FileInfoList = { XStruct::OcrFileInfo { "loaded", "md5", "" } };
        });
        page()->setLastResultContent(online);
        // Sentinels in the project's record show which columns a run writes.
        XStruct::ToolData &stored = projectRecord();
        // The reference is used for these assignments and not after them, because a run copies the
        // project and its lists detach. Later reads look the record up again.
        stored.Type = 99;
        stored.ocrData.Simimarity = 7;
        stored.ocrData.ReadLines = 4;
        stored.ocrData.JudgmentParamList.clear();
        stored.ocrData.RegisteredSamples = QJsonObject();
        stored.ocrData.OCRResult = QJsonObject { { "kept", true } };
        stored.ocrData.TempleateInfoList = { XStruct::OcrTemplateInfo { "kept", 0, 0, 1, 1, 0 } };
        stored.ocrData.FileInfoList = { XStruct::OcrFileInfo { "kept", "", "" } };
        // Set to true so that the runs other than training have to write false; a run that left
        // the flag alone would be caught.
        stored.ocrData.IsAddSample = true;
        stored.RoiDataList.clear();
        // The boxes now in the view become the master boxes; the view shows them again from its event queue.
        page()->updateOcrItemInteraction();
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxCount() == 3; }, 2000));
        const int tools = projectTools().size();

        switch (c.run) {
        case Confirm:
            page()->confirm();
            break;
        case Once:
            page()->onceTestHandler();
            break;
        case OnceOnline:
            // The online view is switched on for this one run and off again, since the same page
            // serves the cases that follow.
            page()->setOnlineTestMode(true);
            page()->onceTestHandler();
            page()->setOnlineTestMode(false);
            break;
        case Update:
            page()->updateOnceTestHandler();
            break;
        case Cycle:
            page()->cycleTestHandler();
            break;
        case Offline:
            page()->offline_test_mode = true;
            EXPECT_TRUE(page()->offlineCycle().runOnce(greyImage(40)));
            page()->offline_test_mode = false;
            break;
        case Train:
            page()->updateSampleTable(true, true, false);
            break;
        case TrainKeep:
            // The training is started from the view's own signal here. It stamps the record and
            // marks it as adding a sample but leaves the parameters, the samples and the master
            // result as stored.
            Q_EMIT imagePage.imageView()->signalSource()->signalUpdateSample();
            break;
        }

        EXPECT_EQ(projectTools().size(), tools);
        const XStruct::ToolData written = projectRecord(); // a copy: the project detaches while requests go out
        const XStruct::OcrData &ocr = written.ocrData;
        EXPECT_EQ(written.Type, c.stamped ? ocrType : 99);
        // 50 is the value the loaded page holds and 7 the one planted in the project, so the
        // number tells whether the page's parameters were written.
        EXPECT_EQ(ocr.Simimarity, c.params ? 50 : 7);
        EXPECT_EQ(ocr.ReadLines, c.readLines ? 2 : 4);
        EXPECT_EQ(ocr.JudgmentParamList.size(), c.params ? 2 : 0);
        EXPECT_EQ(sampleLabels(ocr.RegisteredSamples), c.params ? QStringList({ "A", "B" }) : QStringList());
        const QString source = QLatin1String(c.ocrResult);
        if (source == "kept") {
            EXPECT_TRUE(ocr.OCRResult.value("kept").toBool());
        } else {
            EXPECT_EQ(labelsOf(ocr.OCRResult),
                      source == "online" ? QStringList { "o" } : QStringList({ "A", "B", "C" }));
        }
        if (c.templateInfo < 0) {
            ASSERT_EQ(ocr.TempleateInfoList.size(), 1);
            EXPECT_EQ(ocr.TempleateInfoList.first().Label, QStringLiteral("kept"));
        } else {
            ASSERT_EQ(ocr.TempleateInfoList.size(), c.templateInfo);
            EXPECT_EQ(ocr.TempleateInfoList.at(1).Label, QStringLiteral("B"));
            // The second box starts at 20 + 20 * 1 = 40, which shows that the template info was
            // built from the boxes in order, with their places.
            EXPECT_DOUBLE_EQ(ocr.TempleateInfoList.at(1).RoiLeftTopX, 40);
        }
        ASSERT_EQ(ocr.FileInfoList.size(), 1);
        EXPECT_EQ(ocr.FileInfoList.first().FilePath,
                  c.fileListKept ? QStringLiteral("kept") : QStringLiteral("loaded"));
        EXPECT_EQ(ocr.IsAddSample, c.run == Train || c.run == TrainKeep);
        // The planted list is empty, so a run that keeps the ROIs leaves zero of them.
        EXPECT_EQ(written.RoiDataList.size(), c.rois < 0 ? 0 : c.rois);

        const QString order = QLatin1String(c.order);
        if (order.isEmpty()) {
            ASSERT_TRUE(side->readEverythingSent());
        } else {
            const QJsonObject sent = sentTool(waitFor(order).value(0));
            // The request has to agree with the project's record, not with the form. The cycle run
            // shows the difference: the page has 2 lines, the record keeps its planted 4, and 4 is
            // what must be sent.
            EXPECT_EQ(sent.value("OcrData").toObject().value("ReadLines").toInt(), ocr.ReadLines);
        }
        EXPECT_EQ(testRequests(), order.isEmpty() ? 0 : 1);
    }

    // Without the tool in the project the single tests append it; the other runs change nothing and send nothing.
    for (Run run : { Confirm, Once, Update, Cycle, Train }) {
        SCOPED_TRACE(int(run));
        open({ "A" });
        ASSERT_EQ(projectTools().last().Uuid, QStringLiteral("tool-22"));
        // The line above makes sure that the last record is tool-22. Taking it out leaves one
        // tool, so a run that appends brings the list to two and the others leave it at one.
        const XStruct::ToolData removed = projectTools().takeLast();
        switch (run) {
        case Confirm:
            page()->confirm();
            break;
        case Once:
            page()->onceTestHandler();
            break;
        case Update:
            page()->updateOnceTestHandler();
            break;
        case Cycle:
            page()->cycleTestHandler();
            break;
        default:
            page()->updateSampleTable(false, true, false);
            break;
        }
        const bool appends = run == Once || run == Update;
        ASSERT_EQ(projectTools().size(), appends ? 2 : 1);
        if (appends) {
            EXPECT_EQ(projectTools().last().Uuid, QStringLiteral("tool-22"));
            EXPECT_EQ(waitFor("AlgorCharIdentifyOnce").size(), 1);
        }
        ASSERT_TRUE(side->readEverythingSent());
        EXPECT_EQ(testRequests(), appends ? 1 : 0);
        if (!appends)
            projectTools().append(removed); // the next run opens it again
    }
}

// The mode chooses one flag of the request: 0 sets Extend1, 2 sets needRun and 3 sets needCrop,
// while Extend2 stays false throughout. The offline switch adds the picture to mode 0 alone, and
// the repeated test ignores both the mode and the switch.
TEST_F(CharIdentifyTest, singleTestFlagsFollowTheOnceTestModeAndOfflinePictureGoesOnlyWithModeZero)
{
    struct Case
    {
        int mode;
        bool offline;
        bool update;
        bool needRun, extend1, extend2, needCrop, picture;
    };
    const Case cases[] = {
        { 0, false, false, false, true, false, false, false },
        { 2, false, false, true, false, false, false, false },
        { 3, false, false, false, false, false, true, false },
        { 0, true, false, false, true, false, false, true },
        { 2, true, false, true, false, false, false, false },
        { 3, true, false, false, false, false, true, false },
        // The repeated single test always sends the flags of mode 0 and no picture.
        { 3, false, true, false, true, false, false, false },
        { 2, true, true, false, true, false, false, false },
    };
    open({ "A" });
    OfflineImageInfo selected = greyImage(40);
    // The two pictures differ in grey, 10 and 40, so the first byte of the sent data proves that
    // the selected picture went out and not the first one.
    selected.isSelected = true;
    page()->setOfflineImages({ greyImage(10), selected });
    QList<bool> spinner;
    QObject::connect(page(), &ToolWidget::signalWaittingSpinner, page(),
                     [&](const QString &, bool show) { spinner << show; });
    const QString order = QStringLiteral("AlgorCharIdentifyOnce");
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " offline " << c.offline << " update " << c.update);
        page()->setOnceTestMode(c.mode);
        page()->offline_test_mode = c.offline;
        // Requests of the earlier cases stay in the sensor's list, so the count before the run is
        // needed to tell the new request from the old ones.
        const int before = sentCount(order);
        if (c.update)
            page()->updateOnceTestHandler();
        else
            page()->onceTestHandler();
        page()->offline_test_mode = false;
        const QJsonObject sent = nextRequest(order, before);
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.value("needRun").toBool(), c.needRun);
        EXPECT_EQ(sent.value("Extend1").toBool(), c.extend1);
        EXPECT_EQ(sent.value("Extend2").toBool(), c.extend2);
        EXPECT_EQ(sent.value("needCrop").toBool(), c.needCrop);
        EXPECT_EQ(sent.contains("OfflineImageData"), c.picture);
        if (c.picture) {
            const QByteArray raw = QByteArray::fromBase64(sent.value("OfflineImageData").toString().toLatin1());
            ASSERT_FALSE(raw.isEmpty());
            EXPECT_EQ(quint8(raw.at(0)), 40);
        }
        // A single test started by the user waits for its result behind the spinner, while the
        // repeated test runs without one. The result signal below ends the wait, so the next case
        // starts with the page idle.
        EXPECT_EQ(page()->isWaiting(), !c.update);
        if (page()->isWaiting()) {
            Q_EMIT imagePage.relay.signalGetResult();
            EXPECT_FALSE(page()->isWaiting());
        }
    }
    // Six single tests showed the spinner, and each result hid it once.
    EXPECT_EQ(spinner.count(true), 6);
    EXPECT_EQ(spinner.count(false), 6);
    // A result that arrives while nothing is waiting must not hide the spinner a second time, so
    // the count stays at six.
    Q_EMIT imagePage.relay.signalGetResult();
    EXPECT_EQ(spinner.count(false), 6);
}

TEST_F(CharIdentifyTest, sampleLibraryGroupsDeletesAndRestoresWithATrainingEachTime)
{
    QList<int> fonts;
    // An empty library comes first: the table has no rows, the count reads zero, and opening the
    // sample page sends no training.
    open({ "A", "B" }, [](XStruct::ToolData &tool) { tool.ocrData.RegisteredSamples = library({}); });
    QObject::connect(page(), &CharIdentify::signalFontSizeChanged, page(), [&](int size) { fonts << size; });
    click("pushButton_sampleEdit");
    EXPECT_EQ(find<QStackedWidget>("stackedWidget_setting")->currentIndex(), 1);
    EXPECT_EQ(imagePage.ocrInteraction, QStringLiteral("0,1,0"));
    EXPECT_TRUE(rowLabels().isEmpty());
    EXPECT_EQ(find<QLabel>("label_sampleLabelCount")->text(), QStringLiteral("（0）"));
    EXPECT_EQ(fonts, QList<int>({ 32 }));
    EXPECT_EQ(testRequests(), 0);

    // Rows in character code order; "ab" and "#" stay in the library without a row. A stored picture without
    // sizes loads empty and keeps its label.
    QJsonObject stored = library({ "a", "A", "0", "-", "ab", "#" });
    QJsonArray array = stored.value("SampleArray").toArray();
    // Entry 1 is the sample labelled A. Its picture keeps pixel data but has neither rows nor
    // cols, so no image can be built from it, yet the sample must stay in the library and in the
    // table.
    array.replace(1, QJsonObject { { "label", "A" }, { "image", QJsonObject { { "imageData", QJsonArray { 1 } } } } });
    stored.insert("SampleArray", array);
    open({ "A", "B" }, [&](XStruct::ToolData &tool) { tool.ocrData.RegisteredSamples = stored; });
    ASSERT_EQ(page()->samples().size(), 6u);
    EXPECT_TRUE(page()->samples()[1].image.empty());
    EXPECT_EQ(page()->samples()[1].label, "A");
    click("pushButton_sampleEdit");
    // By character code - is 45, 0 is 48, A is 65 and a is 97, which gives this order from a
    // library stored as a, A, 0, -. The count label still says six, because it counts the library
    // and not the rows.
    EXPECT_EQ(rowLabels(), QStringList({ "-", "0", "A", "a" }));
    EXPECT_EQ(find<QLabel>("label_sampleLabelCount")->text(), QStringLiteral("（6）"));
    EXPECT_EQ(fonts.last(), 16);

    // Deleting index 2 of five moves 3 and 4 up and trains the new library.
    open({ "A", "B" }, [](XStruct::ToolData &tool) {
        tool.ocrData.RegisteredSamples = library({ "1", "2", "3", "4", "5" });
    });
    click("pushButton_sampleEdit");
    // The first click is answered with a refusal and must leave all five samples; the provider set
    // after it records the question and agrees.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return -1; });
    deleteButton(2)->click();
    EXPECT_EQ(page()->samples().size(), 5u);
    ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
        boxes.append(request.text);
        return 1;
    });
    deleteButton(2)->click();
    EXPECT_EQ(boxes.last(), QStringLiteral("确定要删除此字符样本?"));
    EXPECT_EQ(rowLabels(), QStringList({ "1", "2", "4", "5" }));
    // After the deletion position 2 has a button again and belongs to the sample 4, so the
    // positions were renumbered without a gap. With a gap, the next deletion would hit the wrong
    // sample.
    ASSERT_NE(deleteButton(2), nullptr);
    EXPECT_EQ(page()->samples()[2].label, "4");
    const QJsonObject trained = sentTool(waitFor("AlgorCharIdentifyTrain").value(0)).value("OcrData").toObject();
    EXPECT_EQ(sampleLabels(trained.value("RegisteredSamples").toObject()), QStringList({ "1", "2", "4", "5" }));

    // Deleting all trains the empty library with the boxes as they were, then the boxes keep their places and lose
    // their labels in both results.
    page()->setLastResultContent(masterResult({ "x", "y" }));
    click("pushButton_deleteAllSample");
    EXPECT_EQ(boxes.last(), QStringLiteral("确定要删除所有字符样本?"));
    EXPECT_TRUE(page()->samples().empty());
    EXPECT_EQ(boxCount(), 2);
    EXPECT_EQ(labelsOf(page()->masterEditResult()), QStringList({ "", "" }));
    EXPECT_EQ(labelsOf(page()->onlineTestResult()), QStringList({ "", "" }));
    // Trainings add up since the tool was opened: the first came from the single deletion, this is
    // the second, and cancelling causes the third. value() gives an empty object when a request is
    // missing, so the check fails without a crash.
    const QJsonObject emptied = sentTool(waitFor("AlgorCharIdentifyTrain", 2).value(1)).value("OcrData").toObject();
    EXPECT_TRUE(sampleLabels(emptied.value("RegisteredSamples").toObject()).isEmpty());
    EXPECT_EQ(labelsOf(emptied.value("OCRResult").toObject()), QStringList({ "A", "B" }));

    // Cancelling the tool edit restores the library as loaded and trains the record the host put back.
    button("pushButton_cancel")->click();
    EXPECT_EQ(rowLabels(), QStringList({ "1", "2", "3", "4", "5" }));
    const QJsonObject restored = sentTool(waitFor("AlgorCharIdentifyTrain", 3).value(2)).value("OcrData").toObject();
    EXPECT_EQ(sampleLabels(restored.value("RegisteredSamples").toObject()), QStringList({ "1", "2", "3", "4", "5" }));

    // Without a ROI in the view a deletion changes the library and the table and sends nothing.
    open({ "A" }, [](XStruct::ToolData &tool) { tool.ocrData.RegisteredSamples = library({ "1", "2" }); });
    click("pushButton_sampleEdit");
    // The sample page is already open when the ROIs are removed, so the deletion itself meets the
    // empty view.
    imagePage.setRois({});
    deleteButton(0)->click();
    EXPECT_EQ(rowLabels(), QStringList({ "2" }));
    ASSERT_TRUE(side->readEverythingSent());
    EXPECT_EQ(testRequests(), 0);
}

TEST_F(CharIdentifyTest, addedSamplesAreLabelledInTheDialogAndTheTypedLabelsReachTheTraining)
{
    open({ "A", "B", "C", "D", "E" },
         [](XStruct::ToolData &tool) { tool.ocrData.RegisteredSamples = library({ "9" }); });
    RoiGraphicsView *view = imagePage.realView();
    // Pictures 1 to 3 are good, picture 4 has no sizes: the rows end before it, picture 5 would pair with box 4.
    const QJsonObject crop { { "SampleArray",
                               QJsonArray { picture(5, 4, 11), picture(5, 4, 12), picture(5, 4, 13),
                                            QJsonObject { { "imageData", QJsonArray {} } }, picture(5, 4, 15) } } };
    QStringList rowsGiven;
    // The provider answers in place of the dialog's own event loop, so the whole conversation has
    // to take place inside it: the crop reply arrives, labels are typed and the dialog is
    // confirmed. Requests that carry another dialog, or none, are simply agreed to.
    ModalExec::setAnswerProviderForTesting([&](const ModalRequest &request) {
        auto *dialog = qobject_cast<OcrAddSample *>(request.dialog);
        if (!dialog)
            return 1;
        Q_EMIT view->signalCropImage(crop);
        const QList<QLineEdit *> rows = dialog->findChildren<QLineEdit *>("lineEditObjectName");
        for (QLineEdit *row : rows)
            rowsGiven << row->property("index").toString();
        for (QLineEdit *row : rows) {
            const int index = row->property("index").toInt();
            // Row 1 is left without a label on purpose. It must add no sample, and its box must
            // keep the label B.
            if (index == 0 || index == 2) {
                row->setText(index == 0 ? "x" : "z");
                // Setting the text from code does not emit editingFinished, which a user's typing
                // would cause on leaving the field, so the signal is sent by hand.
                Q_EMIT row->editingFinished();
            }
        }
        dialog->findChild<QPushButton *>("pushButton_confirm")->click();
        return 0;
    });
    click("pushButton_sampleEdit");
    click("pushButton_addSample");

    EXPECT_EQ(rowsGiven, QStringList({ "0", "1", "2" }));
    const QJsonObject cropRequest = waitFor("AlgorCharIdentifyOnce").value(0);
    EXPECT_TRUE(cropRequest.value("needCrop").toBool());
    EXPECT_EQ(page()->onceTestMode(), 3);
    // One stored sample and two labelled rows make three. The pixel value 11 below shows that
    // label x was joined to the first cropped picture.
    ASSERT_EQ(page()->samples().size(), 3u);
    EXPECT_EQ(page()->samples()[1].label, "x");
    EXPECT_EQ(page()->samples()[1].image.at<uchar>(0, 0), 11);
    EXPECT_EQ(page()->samples()[2].label, "z");
    EXPECT_EQ(labelsOf(page()->masterEditResult()), QStringList({ "x", "B", "z", "D", "E" }));
    EXPECT_EQ(rowLabels(), QStringList({ "9", "x", "z" }));

    const QJsonObject ocr = sentTool(waitFor("AlgorCharIdentifyTrain").value(0)).value("OcrData").toObject();
    EXPECT_TRUE(ocr.value("IsAddSample").toBool());
    EXPECT_EQ(sampleLabels(ocr.value("RegisteredSamples").toObject()), QStringList({ "9", "x", "z" }));
    EXPECT_EQ(labelsOf(ocr.value("OCRResult").toObject()), QStringList({ "x", "B", "z", "D", "E" }));

    // A crop reply with more pictures than boxes offers one row per box; without any box, none.
    page()->onCropImage(QJsonObject { { "SampleArray",
                                        QJsonArray { picture(2, 2, 1), picture(2, 2, 2), picture(2, 2, 3),
                                                     picture(2, 2, 4), picture(2, 2, 5), picture(2, 2, 6) } } });
    // Six pictures meet five boxes, so the sixth has no box to label and gets no row. The smaller
    // of the two numbers decides.
    EXPECT_EQ(page()->addSampleDialog()->findChildren<QLineEdit *>("lineEditObjectName").size(), 5);
    open({});
    click("pushButton_addSample");
    page()->onCropImage(crop);
    EXPECT_TRUE(page()->addSampleDialog()->findChildren<QLineEdit *>("lineEditObjectName").isEmpty());
}

TEST_F(CharIdentifyTest, boxesEditedOnTheImageBecomeTheMasterBoxesWithLabelsByPosition)
{
    // A new tool opens on the area-edit page with the boxes editable and the host's buttons hidden.
    QList<bool> buttons;
    QObject::connect(page(), &ToolWidget::signalButtonsVisible, page(),
                     [&](bool visible, bool) { buttons << visible; });
    XStruct::ToolData fresh;
    fresh.Type = ocrType;
    host->updateWindows(ocrType, fresh);
    EXPECT_EQ(find<QStackedWidget>("stackedWidget_setting")->currentIndex(), 2);
    EXPECT_EQ(imagePage.ocrInteraction, QStringLiteral("1,1,1"));
    // If no signal came, the index is -1 and value() returns the default true, so a missing signal
    // fails the check instead of reading outside the list.
    EXPECT_EQ(buttons.value(buttons.size() - 1, true), false);
    XStruct::RoiData roi;
    struct Size
    {
        QSize picture;
        double x, width;
    };
    // The default ROI is a quarter of the picture each way and centred: 1280 / 4 = 320 wide and
    // (1280 - 320) / 2 = 480 from the left, 1024 / 4 = 256 high and 384 from the top. The odd
    // width 1283 pins the rounding down: the width is still 320, and (1283 - 320) / 2 = 481.5
    // becomes 481.
    for (const Size &s : { Size { { 1280, 1024 }, 480, 320 }, Size { { 1283, 1024 }, 481, 320 } }) {
        imagePage.setPictureSize(s.picture);
        ASSERT_TRUE(page()->getDefaultToolRoi(roi, 1));
        EXPECT_EQ(roi.shapeParams[0], s.x);
        EXPECT_EQ(roi.shapeParams[1], 384);
        EXPECT_EQ(roi.shapeParams[2], s.width);
        EXPECT_EQ(roi.shapeParams[3], 256);
    }
    EXPECT_EQ(roi.algType, QStringLiteral("CharIdentify"));
    imagePage.setPictureSize(pictureSize);
    // The new tool showed the fixture's template bytes, which are no picture: the view shows one again.
    imagePage.realView()->setImage(imagePage.templatePicture());

    // Three labelled boxes; a fourth box is drawn left of them: confirming the edit reads the labels by position.
    open({ "A", "B", "C" });
    click("pushButton_areaEdit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxCount() == 3; }, 2000));
    XStruct::RoiDataList rois = imagePage.rois();
    // A copy of an existing ROI keeps its shape and character box mark, so moving its left edge to
    // 2 is enough to make a fourth box in front of the others.
    XStruct::RoiData extra = rois.last();
    extra.shapeParams[0] = 2;
    rois.append(extra);
    imagePage.setRois(rois);
    click("pushButton_editConfirm");
    EXPECT_EQ(find<QStackedWidget>("stackedWidget_setting")->currentIndex(), 0);
    EXPECT_EQ(imagePage.ocrInteraction, QStringLiteral("0,0,0"));
    EXPECT_EQ(labelsOf(page()->masterEditResult()), QStringList({ "A", "B", "C", "" }));
    ASSERT_EQ(page()->outputs().size(), 4u);
    // The new box starts at 2 and is 10 wide, so its centre is 7. It comes first among the outputs
    // and takes the label A that the box at 20 had before, while the last of the four is left
    // without a label.
    EXPECT_FLOAT_EQ(page()->outputs().front().centerX, 7.0f);
    EXPECT_EQ(page()->outputs().front().label, "A");

    // A stored result of another tool gives no labels.
    open({ "A", "B" }, [](XStruct::ToolData &tool) {
        tool.ocrData.OCRResult = masterResult({ "A", "B" }, "tool-other");
    });
    EXPECT_TRUE(page()->getLabelsFromResult(page()->masterEditResult()).isEmpty());
    // The same page reads the same kind of result once it carries the identifier tool-22, so the
    // empty list above is due to the foreign identifier alone.
    EXPECT_TRUE(page()->getLabelsFromResult(masterResult({ "A" })).contains("A"));
}

TEST_F(CharIdentifyTest, liveReTestNeedsOnlyTheTemplateAndOfflineRunsNeedARoiBesideTheBoxes)
{
    // A new tool is not in the project yet: its repeated single test stores it, so the re-test is asked for.
    XStruct::ToolData fresh;
    fresh.Type = ocrType;
    host->updateWindows(ocrType, fresh);
    imagePage.setRois({ toolRect() });
    int repeats = 0;
    QObject::connect(page(), &ToolWidget::signalTestAlgorithmParameterChanged, page(), [&] { ++repeats; });
    ToolWidget *base = page();
    base->liveTestTimeout();
    EXPECT_EQ(repeats, 1);
    // With an unknown template the timeout must ask for nothing, so the counter stays at one. The
    // real identifier is put back afterwards because the page is used again below.
    page()->template_uuid = QStringLiteral("no-such-template");
    base->liveTestTimeout();
    EXPECT_EQ(repeats, 1);
    page()->template_uuid = QStringLiteral("T2");

    // Only character boxes in the view: the offline run hides the ROIs and ends a single run at once.
    open({ "A", "B" });
    XStruct::RoiDataList boxesOnly;
    // The mark on a ROI separates the character boxes from the tool's area. Keeping just the
    // marked ones leaves the view filled but without an area to test.
    for (const XStruct::RoiData &roi : imagePage.rois()) {
        if (roi.isOcrResult)
            boxesOnly.append(roi);
    }
    imagePage.setRois(boxesOnly);
    page()->offline_test_mode = true;
    page()->current_image_only = true;
    int finished = 0;
    QObject::connect(page(), &ToolWidget::signalOfflineOnceTestRunFinished, page(), [&] { ++finished; });
    // The run is refused, but the finished signal still has to come exactly once and the page has
    // to be ready again; otherwise whoever waits for the end of the single run would wait on. No
    // request goes to the sensor.
    EXPECT_FALSE(page()->offlineCycle().runOnce(greyImage(40)));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(page()->offline_ready);
    ASSERT_TRUE(side->readEverythingSent());
    EXPECT_EQ(testRequests(), 0);
}

} // namespace kavrin::test
