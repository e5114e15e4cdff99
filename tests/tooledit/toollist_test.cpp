// The tool list against the emulated sensor: adding through the dialog, copying and deleting tools, and the step host.
#include "support/toolpage/hostfixture.h"

#include "core/utils_text.h"
#include "model/xenum_tools.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/toolitemdata.h"
#include "tooledit/toolselectdialog.h"
#include "tooledit/toolsettingpage.h"

#include <QStackedWidget>

using namespace kavrin::test;

namespace {

// Holds no trailing slash, so code that builds a path from it adds its own. The copy test expects
// the new file in this same directory.
const QString patternDir = QStringLiteral("/usr/scanner/projects/project-1/T2");

// Drives a DefaultToolPage directly, without the step host around it. Each modal request lands in
// boxes in the order raised, so a test can check both the wording and the sequence of the dialogs,
// and an exact comparison also proves that no other dialog appeared.
class ToolListTest : public ToolPageTest
{
protected:
    void SetUp() override
    {
        ToolPageTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this check
        // the lines below would go on with a half-built side.
        if (HasFatalFailure())
            return;
        // The tests work on the list made in rebuild(), not on the page that side holds.
        side->page.reset();
        side->config->modelDetail().model = QStringLiteral("MXC");
        side->config->modelDetail().series = QStringLiteral("MXC");
        // T2 is the second template of the project, the one t2Tools() reaches by index 1. Both
        // must name the same template, or the rows and the project records compared by the tests
        // would come from different lists.
        side->config->currentProjectConfig().CurrentTemplateId = QStringLiteral("T2");
        workspace = std::make_unique<RecordingWorkspace>(side->config, side->runner->hub);
        // Answers every modal request without showing a window. The tool selection returns
        // dialogChoice and is noted as "dialog"; all other boxes are noted by their text and
        // return answer. Both values are read at the time of the request, so a test may change
        // them between two clicks.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            if (request.kind == QLatin1String("ToolSelectDialog")) {
                boxes << QStringLiteral("dialog");
                return dialogChoice;
            }
            boxes << request.text;
            return answer;
        });
        rebuild();
    }

    void TearDown() override
    {
        // The list goes first because it was given the workspace as a raw pointer. Both go before
        // the base TearDown, since they were built on side's config and hub.
        list.reset();
        workspace.reset();
        ToolPageTest::TearDown();
    }

    // Replaces the list by a new one that reads its rows from the working project. Tests that
    // change t2Tools() directly call it afterwards to bring the rows up to date. Connections and
    // signal spies made on the previous list end with it, so they have to be set up after the last
    // rebuild().
    void rebuild()
    {
        list = std::make_unique<DefaultToolPage>(side->config, side->runner->hub, &imagePage);
        list->setWorkspace(workspace.get());
        // Upper bound for the cases in which the sensor stays silent: each of them blocks the test
        // for about this long.
        list->setRequestTimeoutMs(1500);
        list->refreshPage();
        list->slotSelectTempleteHandler(QString());
    }

    // Returns a reference into the working project, so edits through it are edits of the project.
    // Appending can move the records; fetch an element again rather than keeping a reference to it
    // across an append.
    QVector<XStruct::ToolData> &t2Tools()
    {
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList;
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (const ToolItemData *row : list->rows())
            names << row->toolData().Name;
        return names;
    }
    // Read together with rowUuids(): one shows what the project holds, the other what the list
    // shows, and a copy or deletion has to change both or neither.
    QStringList projectUuids()
    {
        QStringList uuids;
        for (const XStruct::ToolData &tool : t2Tools())
            uuids << tool.Uuid;
        return uuids;
    }
    QStringList rowUuids() const
    {
        QStringList uuids;
        for (const ToolItemData *row : list->rows())
            uuids << row->toolData().Uuid;
        return uuids;
    }
    ToolItemData *row(int index) const { return list->rows().at(index); }
    // Counts from the start of the test and is never reset here. A test with several steps
    // therefore compares against an earlier count or expects the running total.
    QList<QJsonObject> received(const char *order) const
    {
        return side->sensor.receivedWithOrder(QLatin1String(order));
    }
    // Gives T2's tool a pattern file that the sensor holds.
    void givePattern(int index, const QString &name)
    {
        // Changes the project record only; the row learns of the path at the next rebuild().
        t2Tools()[index].PatternPath = patternDir + QLatin1Char('/') + name;
        side->responder->storeFile(t2Tools()[index].PatternPath, QByteArray("pattern bytes"));
    }

    RecordingImagePage imagePage;
    std::unique_ptr<RecordingWorkspace> workspace;
    std::unique_ptr<DefaultToolPage> list;
    // The tool type the selection dialog returns; 0 acts as closing it without a choice.
    int dialogChoice = 0;
    // 1 confirms a question and -1 cancels it.
    int answer = 1;
};

} // namespace

// The three refusals at the start come without the selection dialog, whereas the code reader limit
// can only be checked once a type is chosen, so there "dialog" precedes the message.
TEST_F(ToolListTest, addRefusesInOrderAndEmitsTheChosenType)
{

    // The model offers nothing.
    side->config->modelDetail().model = QStringLiteral("ZZZ");
    side->config->modelDetail().series = QStringLiteral("ZZZ");
    list->onAddToolClicked();
    // Only the model is restored. The series stays "ZZZ" for the rest of the test, and the later
    // calls still get past this first refusal.
    side->config->modelDetail().model = QStringLiteral("MXC");

    // An AutoLoc project whose first template has no locating tool (Level 0), even though T2 has one.
    side->config->currentProjectConfig().Type = 2;
    for (XStruct::ToolData &tool : side->config->currentProjectConfig().TemplateList[0].ElementList[0].ToolDataList)
        tool.Level = 1;
    list->onAddToolClicked();
    // Back to a General project, otherwise the missing locating tool would be reported again in
    // place of the full list.
    side->config->currentProjectConfig().Type = 0;

    // A full list; records with a negative Level have no row and count for nothing.
    for (int i = 0; i < 30; ++i) {
        // The template's 2 rows plus these 30 make 32, the stated maximum. They are added to the
        // list alone, so the rebuild() further down returns to 2 rows without any clean-up in the
        // project.
        XStruct::ToolData tool;
        tool.Uuid = QStringLiteral("extra-%1").arg(i);
        tool.Type = int(XEnum::ToolType::FigureHasOrNot);
        list->addToolRow(tool);
    }
    list->onAddToolClicked();
    EXPECT_EQ(
        boxes,
        QStringList({ "该型号:ZZZ暂未定义工具类型,无法添加工具", "请先添加目标定位工具", "最多支持添加32个工具" }));
    boxes.clear();
    rebuild();
    QList<QPair<int, XStruct::ToolData>> selected;
    QObject::connect(list.get(), &DefaultToolPage::signalToolItemSelected,
                     [&selected](int type, const XStruct::ToolData &tool) {
                         selected.append({ type, tool });
                     });

    // One code reader is the limit; closing the dialog chooses nothing; a plain choice opens a new tool.
    XStruct::ToolData reader;
    reader.Uuid = QStringLiteral("reader");
    reader.Type = int(XEnum::ToolType::ScanCode);
    list->addToolRow(reader);
    dialogChoice = int(XEnum::ToolType::ScanCode);
    list->onAddToolClicked();
    dialogChoice = 0;
    list->onAddToolClicked();
    dialogChoice = int(XEnum::ToolType::EdgeCounter);
    list->onAddToolClicked();
    // Four entries for three calls: the code reader gives the dialog and its refusal, the closed
    // dialog and the edge counter give one each.
    EXPECT_EQ(boxes, QStringList({ "dialog", "一个方案只允许添加1个读码工具！", "dialog", "dialog" }));
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.at(0).first, int(XEnum::ToolType::EdgeCounter));
    // The type travels as the first argument. An empty Uuid marks a new tool, in contrast to
    // editing a row, which passes the stored record.
    EXPECT_TRUE(selected.at(0).second.Uuid.isEmpty());

    // Without a current template.
    boxes.clear();
    side->config->currentProjectConfig().CurrentTemplateId.clear();
    list->refreshPage();
    list->onAddToolClicked();
    // No "dialog" entry: the missing template is reported before a type can be chosen.
    EXPECT_EQ(boxes, QStringList({ "没有设置模板，无法添加工具，请返回上一步添加模板" }));
}

TEST_F(ToolListTest, aCopiedPatternToolGetsItsFileOnTheSensorAndARowWithTheNextNumber)
{
    givePattern(1, QStringLiteral("tool-22.pat.bin"));
    rebuild();
    // The click returns after the sensor's answer has been handled, which is why the checks below
    // need no wait.
    row(1)->findChild<QPushButton *>("CopyToolBtn")->click();

    const QList<QJsonObject> requests = received("CopyTool");
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject request = requests.first();
    const QString copyUuid = request.value("ToolUuid").toString();
    EXPECT_TRUE(copyUuid.startsWith('{') && copyUuid.endsWith('}'));
    EXPECT_EQ(request.value("SourceToolUuid").toString(), "tool-22");
    EXPECT_EQ(request.value("SourceToolType").toInt(), int(XEnum::ToolType::FigureCounter));
    EXPECT_EQ(request.value("SourceToolFile").toString(), patternDir + "/tool-22.pat.bin");
    // The copy keeps everything after the first dot of the file name, not just the last suffix:
    // "tool-22.pat.bin" becomes the new plain Uuid followed by ".pat.bin".
    const QString target = patternDir + '/' + Utils::plainUuid(copyUuid) + ".pat.bin";
    EXPECT_EQ(request.value("TargetToolFile").toString(), target);

    // The name is built from the tool type and a number, not from the source's name: after "Tool
    // 1" and "Tool 2" the copy takes 3.
    EXPECT_EQ(rowNames(), QStringList({ "Tool 1", "Tool 2", "图案计数3" }));
    ASSERT_EQ(t2Tools().size(), 3);
    EXPECT_EQ(t2Tools().last().Uuid, copyUuid);
    EXPECT_EQ(t2Tools().last().PatternPath, target);
    EXPECT_EQ(side->responder->storedFile(target), QByteArray("pattern bytes"));
    EXPECT_EQ(workspace->calls, QStringList({ "spin(拷贝中,1)", "spin(拷贝中,0)" }));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ToolListTest, aCopyThatFailsChangesNothing)
{
    givePattern(1, QStringLiteral("tool-22.pat"));
    // One way for a copy to fail. arrange sets up the fault, and requestsSent tells whether the
    // sensor was asked: 1 for faults on its side, 0 where the list refuses by itself.
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString message;
        int requestsSent;
    };
    // The path of the third case begins with the projects directory, but its two ".." steps lead
    // to /usr/etc/shadow.pat, so a check of the prefix alone would let it through.
    const Case cases[] = {
        { "refused", [this] { side->responder->setRefused("CopyTool", 5, "busy"); }, "复制工具失败", 1 },
        { "unanswered", [this] { side->responder->setSilent("CopyTool"); }, "请求复制工具超时", 1 },
        { "unsafe path", [this] { t2Tools()[1].PatternPath = "/usr/scanner/projects/../../etc/shadow.pat"; },
          "复制工具失败", 0 },
        { "position correction", [this] { t2Tools()[1].Type = int(XEnum::ToolType::PositionCorrection); },
          "位置修正工具，暂不支持重复添加", 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Requests add up over the cases: the third starts at 2 and has to stay there.
        const int before = received("CopyTool").size();
        const QStringList files = side->responder->storedFilePaths();
        // Has to come before rebuild(), so that the row handed to the copy carries the changed
        // type or path.
        c.arrange();
        rebuild();
        boxes.clear();
        list->slotCopyToolItem(row(1));
        EXPECT_EQ(boxes, QStringList({ c.message }));
        EXPECT_EQ(received("CopyTool").size() - before, c.requestsSent);
        EXPECT_EQ(rowUuids(), QStringList({ "tool-21", "tool-22" }));
        EXPECT_EQ(projectUuids(), QStringList({ "tool-21", "tool-22" }));
        EXPECT_EQ(side->responder->storedFilePaths(), files);
        // Undoes every fault whichever case ran, so that the next one starts from an answering
        // sensor and a valid tool.
        side->responder->setRefused("CopyTool", 0, QString());
        side->responder->setSilent("CopyTool", false);
        t2Tools()[1].Type = int(XEnum::ToolType::FigureCounter);
        t2Tools()[1].PatternPath = patternDir + "/tool-22.pat";
    }
}

TEST_F(ToolListTest, aToolWithoutPatternIsCopiedAtOnceAndOcrCopiesAreLimited)
{
    // This tool has no pattern file, so there is nothing to copy on the sensor: no request goes
    // out and no spinner is shown.
    list->slotCopyToolItem(row(0));
    EXPECT_TRUE(received("CopyTool").isEmpty());
    EXPECT_EQ(rowNames(), QStringList({ "Tool 1", "Tool 2", "图案计数3" }));
    EXPECT_EQ(t2Tools().size(), 3);
    EXPECT_TRUE(workspace->calls.isEmpty());

    // Ten character readers without pattern file: the eleventh copy is refused before anything is sent.
    t2Tools().clear();
    for (int i = 0; i < 10; ++i) {
        XStruct::ToolData ocr;
        ocr.Uuid = QStringLiteral("ocr-%1").arg(i);
        ocr.Name = QStringLiteral("OCR %1").arg(i);
        ocr.Type = int(XEnum::ToolType::CharIdentify);
        t2Tools().append(ocr);
    }
    rebuild();
    list->slotCopyToolItem(row(0));
    EXPECT_EQ(boxes, QStringList({ "一个方案最多添加10个字符识别工具！" }));
    EXPECT_TRUE(received("CopyTool").isEmpty());

    // Below the limit the pattern-less reader is copied on the sensor, to "./<uuid>.".
    t2Tools().removeLast();
    rebuild();
    boxes.clear();
    list->slotCopyToolItem(row(0));
    ASSERT_EQ(received("CopyTool").size(), 1) << boxes.join("|").toStdString();
    const QJsonObject request = received("CopyTool").first();
    // With an empty PatternPath both the directory and the suffix are empty, which leaves "./"
    // before the Uuid and a bare dot after it. Unlike the figure counter above, a character reader
    // is sent to the sensor even without a pattern file.
    EXPECT_EQ(request.value("TargetToolFile").toString(),
              "./" + Utils::plainUuid(request.value("ToolUuid").toString()) + ".");
    // Nine readers were left, and the copy makes the tenth, which the limit still allows.
    EXPECT_EQ(list->rows().size(), 10);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(ToolListTest, deleteAsksAndRemovesTheToolFromSensorProjectAndList)
{
    givePattern(0, QStringLiteral("tool-21.pat"));
    rebuild();
    answer = -1; // cancel
    row(0)->findChild<QPushButton *>("DeleteToolBtn")->click();
    EXPECT_EQ(boxes, QStringList({ "是否确认删除" }));
    EXPECT_TRUE(received("DeleteTool").isEmpty());
    EXPECT_EQ(list->rows().size(), 2);

    answer = 1;
    row(0)->findChild<QPushButton *>("DeleteToolBtn")->click();
    ASSERT_EQ(received("DeleteTool").size(), 1);
    const QJsonObject request = received("DeleteTool").first();
    EXPECT_EQ(request.value("ToolUuid").toString(), "tool-21");
    EXPECT_EQ(request.value("SourceToolType").toInt(), int(XEnum::ToolType::FigureCounter));
    EXPECT_EQ(request.value("TargetToolFile").toString(), patternDir + "/tool-21.pat");
    EXPECT_EQ(rowUuids(), QStringList({ "tool-22" }));
    EXPECT_EQ(projectUuids(), QStringList({ "tool-22" }));
    EXPECT_TRUE(side->responder->storedFile(patternDir + "/tool-21.pat").isNull());
    // One pair of spinner calls for two clicks: the cancelled one never reached the request.
    EXPECT_EQ(workspace->calls, QStringList({ "spin(删除中,1)", "spin(删除中,0)" }));

    // A refusal keeps the tool.
    boxes.clear();
    side->responder->setRefused("DeleteTool", 3, "busy");
    // Row 0 is now tool-22, which has no pattern file. Its deletion is asked of the sensor all the
    // same, and the refusal keeps both row and record.
    row(0)->findChild<QPushButton *>("DeleteToolBtn")->click();
    EXPECT_EQ(boxes, QStringList({ "是否确认删除", "删除工具失败" }));
    EXPECT_EQ(rowUuids(), QStringList({ "tool-22" }));
    EXPECT_EQ(projectUuids(), QStringList({ "tool-22" }));
}

TEST_F(ToolListTest, deletingALocatingToolDeletesEveryRowInTurnAndStopsAtAFailure)
{
    t2Tools()[0].Type = int(XEnum::ToolType::CircleLocate);
    // Adds tool-23 to tool-25, five tools in all, so that index 3 below is tool-24.
    for (int i = 3; i <= 5; ++i) {
        XStruct::ToolData tool;
        tool.Uuid = QStringLiteral("tool-2%1").arg(i);
        tool.Type = int(XEnum::ToolType::EdgeHasOrNot);
        t2Tools().append(tool);
    }
    // The fourth tool's file lies outside the project: its request is never sent, and the sequence ends there.
    t2Tools()[3].PatternPath = QStringLiteral("../outside.pat");
    rebuild();

    answer = -1;
    list->slotDeleteToolItem(row(0));
    EXPECT_EQ(boxes, QStringList({ "删除此工具会同步删除其他所有工具，是否确认删除" }));
    EXPECT_EQ(list->rows().size(), 5);

    answer = 1;
    boxes.clear();
    list->slotDeleteToolItem(row(0));
    QStringList sent;
    for (const QJsonObject &request : received("DeleteTool"))
        sent << request.value("ToolUuid").toString();
    // tool-24 fails before its request is sent, and tool-25 is not tried after it.
    EXPECT_EQ(sent, QStringList({ "tool-21", "tool-22", "tool-23" }));
    EXPECT_EQ(boxes, QStringList({ "删除此工具会同步删除其他所有工具，是否确认删除", "删除工具失败" }));
    // What was deleted before the failure stays deleted; the list and the project stop at the same
    // tool.
    EXPECT_EQ(rowUuids(), QStringList({ "tool-24", "tool-25" }));
    EXPECT_EQ(projectUuids(), QStringList({ "tool-24", "tool-25" }));

    // With every path sound the whole list goes, one request after another.
    t2Tools()[0].PatternPath.clear();
    // tool-24 now leads the list. Making it a locating tool lets its deletion take tool-25 along.
    t2Tools()[0].Type = int(XEnum::ToolType::FigureLocate);
    rebuild();
    list->slotDeleteToolItem(row(0));
    EXPECT_TRUE(list->rows().isEmpty());
    EXPECT_TRUE(t2Tools().isEmpty());
    // Three requests from the interrupted run and two from this one.
    EXPECT_EQ(received("DeleteTool").size(), 5);
}

TEST_F(ToolListTest, deletingACodeReaderHidesTheCodeDataWhetherAnsweredOrNot)
{
    t2Tools()[0].Type = int(XEnum::ToolType::ScanCode);
    rebuild();
    QSignalSpy codeData(list.get(), &DefaultToolPage::signalIsShowCodeData);
    side->responder->setSilent("DeleteTool");
    list->slotDeleteToolItem(row(0));
    EXPECT_EQ(boxes, QStringList({ "是否确认删除", "请求删除工具超时" }));
    EXPECT_EQ(rowUuids(), QStringList({ "tool-21", "tool-22" }));
    // The signal is sent although the deletion timed out and the reader is still in the list.
    ASSERT_EQ(codeData.size(), 1);
    EXPECT_FALSE(codeData.at(0).at(0).toBool());

    side->responder->setSilent("DeleteTool", false);
    list->slotDeleteToolItem(row(0));
    EXPECT_EQ(rowUuids(), QStringList({ "tool-22" }));
    EXPECT_EQ(codeData.size(), 2);
}

TEST_F(ToolListTest, theStepHostOpensToolsInRangeAndReturnsToARebuiltList)
{
    // The two ends of the accepted type range, 1 to 32; the loop below tries the values just
    // outside it.
    for (int type : { 1, 32 })
        ToolPageFactory::registerPage(type, [](auto config, auto link, IToolImagePage *page) {
            return std::make_shared<TestToolPage>(config, link, page);
        });
    // A shared_ptr runs its deleter even for a null pointer, so this takes both pages out of the
    // factory when the test ends, including an early return from a fatal assertion. Declared
    // before step, it runs after step is destroyed.
    const std::shared_ptr<void> unregister(nullptr, [](void *) {
        for (int type : { 1, 32 })
            ToolPageFactory::registerPage(type, {});
    });
    ToolSettingPage step(side->config, side->runner->hub, &imagePage);
    QSignalSpy index(&step, &ToolSettingPage::signalStackedWidgetIndexChanged);
    for (int type : { 0, 33, -1 }) {
        // Both overloads are tried, the one for a new tool by type and the one for an existing
        // record.
        step.resetToolData(type);
        XStruct::ToolData tool;
        tool.Type = type;
        step.resetToolData(tool);
    }
    // Index 0 is the list and 1 the editor.
    EXPECT_EQ(step.currentIndex(), 0);
    EXPECT_TRUE(index.isEmpty());
    step.resetToolData(32);
    EXPECT_EQ(step.currentIndex(), 1);
    step.slotEditFinish();
    EXPECT_EQ(step.currentIndex(), 0);
    step.resetToolData(1);
    EXPECT_EQ(step.currentIndex(), 1);

    // An Ai project leaves the stack where it is; General and AutoLoc return to the list of the current template.
    side->config->currentProjectConfig().Type = 1;
    step.refreshPage();
    EXPECT_EQ(step.currentIndex(), 1);
    for (int type : { 0, 2 }) {
        // Opens the editor first, so that index 0 afterwards shows a real return and not the state
        // left by the previous round.
        step.resetToolData(1);
        side->config->currentProjectConfig().Type = type;
        step.refreshPage();
        EXPECT_EQ(step.currentIndex(), 0);
        EXPECT_EQ(step.toolList()->currentTemplateUuid(), "T2");
    }

    // A confirmed edit rebuilds the list from the working project.
    step.toolList()->slotSelectTempleteHandler(QString());
    EXPECT_EQ(step.toolList()->rows().size(), 2);
    XStruct::ToolData added;
    added.Uuid = QStringLiteral("added");
    added.Type = int(XEnum::ToolType::EdgeCounter);
    // The signal below is emitted by hand, without a real confirm, so the record the editor would
    // have stored is put into the project here.
    t2Tools().append(added);
    step.resetToolData(1);
    Q_EMIT step.toolEditor()->signalEditFinished(true, QStringLiteral("added"));
    EXPECT_EQ(step.currentIndex(), 0);
    EXPECT_EQ(step.toolList()->rows().size(), 3);
}

TEST_F(ToolListTest, editingStopsACyclicRunFirstAndOpensTheRowsRecord)
{
    QList<QPair<int, XStruct::ToolData>> selected;
    QObject::connect(list.get(), &DefaultToolPage::signalToolItemSelected,
                     [&selected](int type, const XStruct::ToolData &tool) {
                         selected.append({ type, tool });
                     });
    // Puts the config into the running state, which makes the edit button stop the run before it
    // opens anything.
    side->config->setRunningState(2);
    side->responder->setSilent("StopRun");
    workspace->stopTimeoutMs = 300;
    row(1)->findChild<QPushButton *>("EditToolBtn")->click();
    EXPECT_EQ(workspace->calls, QStringList({ "stopRun(0)" }));
    // The stop got no answer, so the editor stays closed and the run is left to the next click.
    EXPECT_TRUE(selected.isEmpty());

    side->responder->setSilent("StopRun", false);
    imagePage.view.calls.clear();
    row(1)->findChild<QPushButton *>("EditToolBtn")->click();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.at(0).first, int(XEnum::ToolType::FigureCounter));
    EXPECT_EQ(selected.at(0).second.Uuid, "tool-22");
    EXPECT_TRUE(imagePage.view.calls.contains("setResultShowStatus(0)"));
    EXPECT_EQ(imagePage.view.curUuid, "tool-22");
}

namespace {

// Adds nothing to the host fixture; the separate name gives the combined test its own suite.
class ToolStepTest : public ToolHostTest
{
};

} // namespace

TEST_F(ToolStepTest, aToolAddedCopiedAndDeletedLeavesSensorAndProjectInStep)
{
    // Owns step as its child and is destroyed at the end of the test body, before TearDown takes
    // away the workspace and the config that step uses.
    QWidget window;
    auto *step = new ToolSettingPage(side->config, side->runner->hub, &imagePage, &window);
    step->toolList()->setWorkspace(workspace.get());
    step->toolList()->setRequestTimeoutMs(1500);
    step->toolEditor()->setWorkspace(workspace.get());
    side->config->currentProjectConfig().CurrentTemplateId = QStringLiteral("T2");
    window.resize(500, 800);
    step->refreshPage();
    window.show(); // showing the list builds its rows
    DefaultToolPage *list = step->toolList();
    ASSERT_EQ(list->rows().size(), 2);
    side->config->modelDetail().model = QStringLiteral("MXC");
    // Takes the place of the fixture's answers: the selection dialog chooses a figure counter, and
    // every other box is confirmed with 1.
    ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
        boxes << (request.kind == QLatin1String("ToolSelectDialog") ? QStringLiteral("dialog") : request.text);
        return request.kind == QLatin1String("ToolSelectDialog") ? int(XEnum::ToolType::FigureCounter) : 1;
    });
    // The written return type matters: without it the lambda would return a copy, and the
    // PatternPath set below would never reach the project.
    auto t2Tools = [this]() -> QVector<XStruct::ToolData> & {
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList;
    };
    // Every pattern file of the template's tools is on the sensor, and the sensor holds no other.
    auto inStep = [&] {
        // Both path lists are sorted because the order of the tools says nothing about the order
        // of the stored files. Tools without a pattern are left out, as they have no file to
        // match.
        QStringList projectFiles;
        for (const XStruct::ToolData &tool : t2Tools()) {
            if (!tool.PatternPath.isEmpty())
                projectFiles << tool.PatternPath;
        }
        QStringList sensorFiles = side->responder->storedFilePaths();
        projectFiles.sort();
        sensorFiles.sort();
        EXPECT_EQ(projectFiles, sensorFiles);
        EXPECT_EQ(list->rows().size(), t2Tools().size());
    };

    // Added from the dialog and confirmed in the editor.
    list->findChild<QPushButton *>("pushButton_tools")->click();
    EXPECT_EQ(step->currentIndex(), 1);
    // No training runs in this test, so the flag a training result would set is set by hand before
    // the confirm.
    side->config->setIsTrainOK(true);
    step->toolEditor()->findChild<QPushButton *>("pushButton_confirm")->click();
    EXPECT_EQ(step->currentIndex(), 0);
    ASSERT_EQ(t2Tools().size(), 3);
    ASSERT_EQ(list->rows().size(), 3);

    // The sensor trained it into a pattern file.
    const QString pattern = QStringLiteral("/usr/scanner/projects/project-1/T2/added.pat");
    t2Tools()[2].PatternPath = pattern;
    side->responder->storeFile(pattern, QByteArray("trained"));
    // Rebuilds the rows, so that the copy below starts from a record that has the new path.
    list->slotSelectTempleteHandler(QString());
    inStep();

    list->rows().at(2)->findChild<QPushButton *>("CopyToolBtn")->click();
    ASSERT_EQ(t2Tools().size(), 4);
    inStep();

    // Deletes the copy at index 3 before its source at index 2, so the first deletion does not
    // shift the second.
    list->rows().at(3)->findChild<QPushButton *>("DeleteToolBtn")->click();
    list->rows().at(2)->findChild<QPushButton *>("DeleteToolBtn")->click();
    EXPECT_EQ(t2Tools().size(), 2);
    inStep();
    // The template's first two tools never had a pattern, so with the added tool and its copy gone
    // no file may be left.
    EXPECT_TRUE(side->responder->storedFilePaths().isEmpty());
    EXPECT_EQ(boxes, QStringList({ "dialog", "是否确认删除", "是否确认删除" }));
}
