// The pattern classification and position correction pages on a real host over the emulated sensor.
#include "support/toolpage/pagehostfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "tooledit/templateeditwidget.h"
#include "toolpages/figuredetect.h"
#include "widgets/doubleslider.h"
#include "widgets/editabledoublewidget.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>

namespace kavrin::test {

namespace {

// Runs the pattern classification page and the position correction page through the same
// scenarios, branching on the type where the two are meant to differ. A test usually opens an
// edited copy of record "tool-22" on the host, acts through the widgets or the page's methods, and
// then compares three places: the page's current_tool_data, the record in the working project, and
// the orders the emulated sensor received. Opening a page may cause traffic of its own, so the
// tests that count orders clear the received list after opening and wait for sending to settle
// before they count.
const int positionCorrection = int(XEnum::ToolType::PositionCorrection);
const int figureDetect = int(XEnum::ToolType::FigureDetect);
// The loops run over this list, so the second type starts with whatever the first one left in the
// project, the sensor and the run state.
const int figureTypes[] = { figureDetect, positionCorrection };

// For a rectangle the first four parameters are left, top, width and height, so this area spans 5
// to 305 across and 5 to 205 down. It differs from the default search area, which lets the shape
// switch test tell whether it was replaced.
XStruct::RoiData searchRoi()
{
    XStruct::RoiData roi;
    roi.shape = int(XEnum::RoiShape::Rect);
    roi.isSearchArea = true;
    roi.shapeParams = { 5, 5, 300, 200, 0, 0, 0, 0, 0, 0 };
    return roi;
}

// A mask of the given size as the record stores it.
QString maskData(int bytes)
{
    // The argument counts the bytes before encoding: 6 gives eight base64 characters that decode
    // to six bytes of 255. The mask tests rely on that decoded length matching width times height,
    // or deliberately missing it.
    return QString::fromLatin1(QByteArray(bytes, char(255)).toBase64());
}

} // namespace

// Adds to the host fixture a way to open either page on a prepared record, direct access to the
// tools of T2, and readers for what is painted on the real view.
class FigurePagesTest : public PageHostTest
{
protected:
    // Opens tool "tool-22" of T2 as a tool of type with a search area and a tool ROI (unless withRoi is false), after
    // edit has changed the opened record (the project's record stays as it was).
    FigureToolPage *open(int type, const std::function<void(XStruct::ToolData &)> &edit = {}, bool withRoi = true)
    {
        // A copy, so edits made here or on the page reach the project only when the page itself
        // writes them. The uuid stays "tool-22", which is how the page finds its record again. The
        // record must exist at this point, because the pointer is dereferenced unchecked.
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = type;
        tool.Name = QStringLiteral("Tool 2");
        // The project's ROIs are dropped so that the list is either empty or exactly search area
        // first, tool ROI second.
        tool.RoiDataList.clear();
        if (withRoi)
            tool.RoiDataList = { searchRoi(), toolRoi(XEnum::toQString(XEnum::ToolType(type))) };
        // Runs after the defaults are set, so a test can override any of them, and before the page
        // loads the record.
        if (edit)
            edit(tool);
        host->updateWindows(type, tool);
        // The view gets the same ROIs as the record. Confirm depends on the ROIs in the view, so a
        // page opened without this step would behave like one that has no ROI.
        imagePage.setRois(tool.RoiDataList);
        // The cast is unchecked: type has to be one of the two figure types, whose pages derive
        // from FigureToolPage.
        return static_cast<FigureToolPage *>(host->toolPage(type));
    }

    // Gives the list inside the working project, so appending, removing or retyping here changes
    // what the page finds. Take it afresh after the project has been replaced, since a kept
    // reference would belong to the old lists.
    XStruct::ToolDataList &t2Tools()
    {
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList;
    }

    // Returns a copy of the item as painted now, so it has to be called again after a move. An
    // unknown name gives a default item rather than a failure.
    PaintItem item(const QString &name) { return imagePage.realView()->paintItemStore().live().value(name); }
    // A missing key reads as 0, so an item without a centre yields the point (0, 0). Expected
    // centres are therefore chosen away from the origin.
    static QPointF centreOf(const PaintItem &item)
    {
        return { item.shape.value("CenterX").toDouble(), item.shape.value("CenterY").toDouble() };
    }
};

// The loaded values are distinct and mostly unusual, so a member that is dropped or swapped
// between loading and confirming shows up as a mismatch in the project's record.
TEST_F(FigurePagesTest, recordLoadsIntoTheWidgetsAndConfirmWritesItBack)
{
    for (int type : figureTypes) {
        SCOPED_TRACE(type);
        FigureToolPage *page = open(type, [](XStruct::ToolData &tool) {
            tool.ModeType = 0;
            tool.FollowAngleLow = -30;
            tool.FollowAngleHigh = 60;
            tool.CustomParamsEnable = true;
            tool.Similarity = 70;
            tool.Timeout = 1234;
            tool.IgnorePolarityEnable = true; // its switch is hidden, the value survives
            tool.PassLevelCount = 3;
            tool.Sensitivity = 40;
            tool.CorrMaskPath = QStringLiteral("/tmp/m.mask");
            tool.CorrMaskMd5 = QStringLiteral("mask-md5");
            // Six bytes fit the 2 by 3 size set below, so the mask is consistent and its absence
            // after confirm is not caused by a size mismatch.
            tool.CorrMaskData = maskData(6);
            tool.MaskWidth = 2;
            tool.MaskHeight = 3;
            tool.BenchmarkX = 11.5;
            tool.BenchmarkY = 12.5;
            tool.BenchmarkAngle = 7;
            tool.OffsetX = 5;
            tool.OffsetY = -6;
            tool.PatternPath = QStringLiteral("/p/pattern");
            tool.PatternMd5 = QStringLiteral("pattern-md5");
            tool.Level = 0;
        });
        // Visibility is asked relative to the page, which gives an answer even when the page's
        // window is not on screen.
        EXPECT_TRUE(child<QPushButton>(page, "pushButton_custom_params_edit")->isVisibleTo(page));
        EXPECT_FALSE(child<QRadioButton>(page, "radioButton_ignore_polarity")->isVisibleTo(page));
        EXPECT_EQ(page->followAngleSlider()->minValue(), -30);
        EXPECT_EQ(page->followAngleSlider()->maxValue(), 60);
        page->confirm();

        // Looked up only after confirm, so the reference points at the record as written.
        const XStruct::ToolData &stored = *workingTool("tool-22");
        EXPECT_EQ(stored.ModeType, 0);
        EXPECT_EQ(stored.FollowAngleLow, -30);
        EXPECT_EQ(stored.FollowAngleHigh, 60);
        EXPECT_TRUE(stored.CustomParamsEnable);
        EXPECT_EQ(stored.Similarity, 70);
        EXPECT_EQ(stored.Timeout, 1234);
        EXPECT_TRUE(stored.IgnorePolarityEnable);
        EXPECT_EQ(stored.PassLevelCount, 3);
        EXPECT_EQ(stored.Sensitivity, 40);
        EXPECT_EQ(stored.CorrMaskPath, "/tmp/m.mask");
        EXPECT_EQ(stored.CorrMaskMd5, "mask-md5");
        EXPECT_TRUE(stored.CorrMaskData.isEmpty()) << "the mask data itself is never copied";
        EXPECT_EQ(stored.MaskWidth, 2);
        EXPECT_EQ(stored.MaskHeight, 3);
        EXPECT_DOUBLE_EQ(stored.BenchmarkX, 11.5);
        EXPECT_DOUBLE_EQ(stored.BenchmarkY, 12.5);
        EXPECT_DOUBLE_EQ(stored.BenchmarkAngle, 7);
        EXPECT_EQ(stored.PatternPath, "/p/pattern");
        EXPECT_EQ(stored.PatternMd5, "pattern-md5");
        // The loaded Level was 0. The pattern page writes 1 regardless, while the correction page
        // writes 0 for its switched-on state.
        EXPECT_EQ(stored.Level, type == figureDetect ? 1 : 0);
        EXPECT_EQ(stored.RoiDataList.size(), 2);
        // Only the position correction page keeps a fixed point.
        EXPECT_DOUBLE_EQ(stored.OffsetX, type == positionCorrection ? 5 : 0);
        EXPECT_DOUBLE_EQ(stored.OffsetY, type == positionCorrection ? -6 : 0);

        // Without a ROI in the view confirm changes nothing.
        const int before = stored.Similarity;
        // Moves the slider to 71, so a confirm that went through in spite of the empty view would
        // be visible in the record.
        page->similaritySlider()->setValue(before + 1);
        imagePage.setRois({});
        page->confirm();
        EXPECT_EQ(workingTool("tool-22")->Similarity, before);
    }
}

// Each case loads two records into the same page, because what the second one does to the mode
// buttons depends on which button the first one left checked.
TEST_F(FigurePagesTest, modeAndSwitchValuesAsWritten)
{
    struct Case
    {
        const char *name;
        int type;
        int firstMode; // loaded first
        int secondMode; // then loaded into the same page
        int level;
        int writtenMode;
        int writtenLevel;
    };
    // In the first case mode 0 checks a button, mode 2 has none on the pattern page, so the 0
    // stays and is written, and Level 5 becomes 1. In the fourth, the correction page unchecks
    // everything for mode -1 and writes -1, and Level 3 counts as switched off and is written as
    // -1.
    const Case cases[] = {
        { "pattern: a mode without a button keeps the checked one", figureDetect, 0, 2, 5, 0, 1 },
        { "pattern: -1 keeps it too", figureDetect, 1, -1, 0, 1, 1 },
        { "correction: high accuracy", positionCorrection, 0, 2, 0, 2, 0 },
        { "correction: no mode checks none; Level 3 loads switched off", positionCorrection, 1, -1, 3, -1, -1 },
        { "correction: Level -1 loads switched off", positionCorrection, 1, 1, -1, 1, -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.type, [&](XStruct::ToolData &tool) { tool.ModeType = c.firstMode; });
        // No confirm lies between the two openings, so the first mode survives only in the page's
        // buttons and not in the project.
        FigureToolPage *page = open(c.type, [&](XStruct::ToolData &tool) {
            tool.ModeType = c.secondMode;
            tool.Level = c.level;
        });
        // Only the correction page has this switch. Level 0 alone means on; both 3 and -1 load as
        // off.
        if (c.type == positionCorrection) {
            EXPECT_EQ(child<QRadioButton>(page, "rd_position_correction_switch")->isChecked(), c.level == 0);
        }
        page->confirm();
        EXPECT_EQ(workingTool("tool-22")->ModeType, c.writtenMode);
        EXPECT_EQ(workingTool("tool-22")->Level, c.writtenLevel);
    }
    // The checked mode button clicked again stays checked, asks for a training and shows the main page.
    for (int type : figureTypes) {
        SCOPED_TRACE(type);
        FigureToolPage *page = open(type, [](XStruct::ToolData &tool) { tool.ModeType = 1; });
        // Starts away from the main page, otherwise the check that the click returns there would
        // pass without the click doing anything.
        page->showSubPage(FigureToolPage::PageRunParams);
        // Attached after loading, so only requests caused by the click are counted.
        QSignalSpy train(page, &ToolWidget::signalRequestTrainOnce);
        auto *standard = child<QPushButton>(page, "pushButton_standard");
        standard->click();
        EXPECT_TRUE(standard->isChecked());
        EXPECT_EQ(train.count(), 1);
        EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageMain);
    }
}

// The editor being finished gives way to the other one: it is limited to the other's value, and
// the other is not pushed along.
TEST_F(FigurePagesTest, followAngleEditorsStayOrderedAndDriveTheSlider)
{
    for (int type : figureTypes) {
        SCOPED_TRACE(type);
        FigureToolPage *page = open(type, [](XStruct::ToolData &tool) {
            tool.FollowAngleLow = -10;
            tool.FollowAngleHigh = 20;
        });
        auto *low = child<EditableNumberWidget>(page, "widget_follow_angle_low");
        auto *high = child<EditableNumberWidget>(page, "widget_follow_angle_high");
        low->setValue(50);
        // The signal is emitted by hand to stand for the end of an edit. With high at 20, the 50
        // is pulled back to 20 and the slider follows.
        Q_EMIT low->signalValueFinished(50);
        EXPECT_EQ(low->value(), 20);
        EXPECT_EQ(page->followAngleSlider()->minValue(), 20);
        high->setValue(-100);
        // Low is 20 by now, so -100 is raised to 20 and both ends of the range meet.
        Q_EMIT high->signalValueFinished(-100);
        EXPECT_EQ(high->value(), 20);
        EXPECT_EQ(page->followAngleSlider()->maxValue(), 20);
        low->setValue(-200); // the editors clamp to the angle range
        // Passes the editor's own value, which is -180 after clamping, and not the -200 that was
        // asked for.
        Q_EMIT low->signalValueFinished(low->value());
        EXPECT_EQ(page->followAngleSlider()->minValue(), -180);
    }
}

// Cancel must put the sub-page's widgets back to the loaded values, and OK must take them into
// current_tool_data while the project's record stays untouched.
TEST_F(FigurePagesTest, runParametersCancelledAndConfirmed)
{
    for (int type : figureTypes) {
        SCOPED_TRACE(type);
        FigureToolPage *page = open(type, [](XStruct::ToolData &tool) {
            tool.Sensitivity = 40;
            tool.PassLevelCount = 3;
            tool.IgnorePolarityEnable = true;
            tool.Similarity = 60;
        });
        auto *vague = child<QComboBox>(page, "comboBox_vague_math");
        auto *ignore = child<QRadioButton>(page, "radioButton_ignore_polarity");
        QSignalSpy buttons(page, &ToolWidget::signalButtonsVisible);
        child<QPushButton>(page, "pushButton_custom_params_edit")->click();
        EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageRunParams);
        EXPECT_TRUE(side->config->getIsToolParamEditing());
        // An assertion, because the next line reads the first recorded signal and must not do so
        // on an empty spy.
        ASSERT_EQ(buttons.count(), 1);
        EXPECT_FALSE(buttons.at(0).at(0).toBool());

        page->sensitivitySlider()->setValue(90);
        // The combo box index is the pass level count itself, so cancelling has to bring back
        // index 3.
        vague->setCurrentIndex(1);
        ignore->setChecked(false);
        child<QPushButton>(page, "pushButton_cancel_run_params")->click();
        EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageMain);
        EXPECT_FALSE(side->config->getIsToolParamEditing());
        EXPECT_EQ(page->sensitivitySlider()->value(), 40);
        EXPECT_EQ(vague->currentIndex(), 3);
        EXPECT_TRUE(ignore->isChecked());

        // OK keeps the values on the page; the project's record is written only by confirm and the tests.
        page->similaritySlider()->setValue(75); // a main-page value, changed before entering
        child<QPushButton>(page, "pushButton_custom_params_edit")->click();
        page->sensitivitySlider()->setValue(90);
        vague->setCurrentIndex(1);
        child<QPushButton>(page, "pushButton_confirm_run_params")->click();
        EXPECT_EQ(page->current_tool_data.Sensitivity, 90);
        EXPECT_EQ(page->current_tool_data.PassLevelCount, 1);
        // The project still holds the default, which shows that neither the 40 given to open nor
        // the 90 accepted with OK has leaked into it.
        EXPECT_EQ(workingTool("tool-22")->Sensitivity, XStruct::ToolData().Sensitivity);
        // The pattern page takes every parameter, the correction page only the three of the sub-page.
        EXPECT_EQ(page->current_tool_data.Similarity, type == figureDetect ? 75 : 60);
    }
}

// Crosses every kind of run with every setup for both types. The flags in the run table decide how
// many requests are expected, what they contain and what the project holds afterwards.
TEST_F(FigurePagesTest, runsSendTheirOrderAndWriteTheRecordAsTheirPreparationSays)
{
    enum Setup { WithRoi, NoRoi, ToolMissing, TwoRecords };
    struct Run
    {
        const char *name;
        std::function<void(FigureToolPage *)> call;
        const char *order;
        bool stamps; // Type, Level, Time and Timeout
        bool single; // sends current_tool_data and stores it (appending when missing)
    };
    const Run runs[] = {
        { "once", [](FigureToolPage *p) { p->onceTestHandler(); }, "AlgorTemplateSourceOnce", true, true },
        { "repeat", [](FigureToolPage *p) { p->updateOnceTestHandler(); }, "AlgorTemplateSourceOnce", false, false },
        { "display", [](FigureToolPage *p) { p->displayOnceTestHandler(); }, "AlgorTemplateDisplayOnce", true, false },
        { "cycle", [](FigureToolPage *p) { p->cycleTestHandler(); }, "AlgorTemplateSourceCycle", true, false },
        { "offline",
          [](FigureToolPage *p) {
              // The page is reused by the following combinations, so the mode is switched on only
              // around this call.
              p->offline_test_mode = true;
              p->offlineOnceTestRequest(greyImage(30));
              p->offline_test_mode = false;
          },
          "AlgorOfflineOnceTestRun", true, true },
    };
    for (int type : figureTypes) {
        for (const Run &run : runs) {
            for (Setup setup : { WithRoi, NoRoi, ToolMissing, TwoRecords }) {
                SCOPED_TRACE(testing::Message() << type << " " << run.name << " setup " << setup);
                // Runs write into the working project, so each combination starts from a fresh
                // one; otherwise the appended, removed or rewritten records would carry over.
                side->config->setCurrentProjectConfig(threeTemplateProject());
                // Gives the other tool of T2 the opposite type. When the pattern page is tested,
                // the template thus has a correction tool for the offline request to carry.
                t2Tools()[0].Type = positionCorrection == type ? figureDetect : positionCorrection;
                // Duplicates the record including its uuid, so two records match "tool-22". This
                // has to happen before the page is opened.
                if (setup == TwoRecords)
                    t2Tools().append(t2Tools()[1]);
                FigureToolPage *page = open(
                    type,
                    [](XStruct::ToolData &tool) {
                        tool.Level = -1; // a switched-off correction tool still runs in tests
                        tool.Timeout = 777;
                        tool.PatternPath = QStringLiteral("/p/pattern");
                        tool.Similarity = 66;
                    },
                    setup != NoRoi);
                // Removed only after opening, because open copies the record out of the project.
                // It is the last one in the list.
                if (setup == ToolMissing)
                    t2Tools().removeLast();
                // Placed directly before the run, so the counts below belong to this call alone.
                side->sensor.clearReceived();
                run.call(page);

                const bool needsRoi = !run.single;
                // Single runs send current_tool_data once whatever the project holds. The others
                // send one request per matching record and need a ROI: "cycle" sends 0 without a
                // ROI, 0 with the record missing, 2 with two records and 1 otherwise.
                const int expected = (setup == NoRoi && needsRoi) || (setup == ToolMissing && !run.single) ? 0
                    : setup == TwoRecords && !run.single                                                   ? 2
                                                                                                           : 1;
                ASSERT_TRUE(sendingSettled(page));
                const QList<QJsonObject> sent = side->sensor.receivedWithOrder(QLatin1String(run.order));
                ASSERT_EQ(side->sensor.receivedWithOrder(QLatin1String(run.order)).size(), expected);
                // Counts test requests of every order, so a run that also sent a different order
                // would fail here even though the filtered count fits.
                EXPECT_EQ(testRequests(), expected);
                if (expected == 0)
                    continue;
                const QJsonObject tool = sentTool(sent.first());
                EXPECT_EQ(sent.first().value("ToolUuid").toString(), "tool-22");
                EXPECT_EQ(tool.value("Uuid").toString(), "tool-22");
                // 66 was given only to the opened copy, so it proves that the page's values went
                // into the request, even for the repeat run that sends the project's record.
                EXPECT_EQ(tool.value("Similarity").toInt(), 66); // F
                EXPECT_EQ(tool.value("RoiDataList").toArray().size(), setup == NoRoi ? 0 : 2); // R
                // The copied pattern (C): the single tests send current_tool_data, which holds it already.
                EXPECT_EQ(tool.value("PatternPath").toString(), "/p/pattern");
                if (run.stamps) { // P
                    EXPECT_EQ(tool.value("Type").toInt(), type);
                    // The record was opened with Level -1, so 1 or 0 here can only come from the
                    // stamping.
                    EXPECT_EQ(tool.value("Level").toInt(), type == figureDetect ? 1 : 0);
                    EXPECT_GT(tool.value("Time").toString().toLongLong(), 0);
                    EXPECT_EQ(tool.value("Timeout").toInt(), 777);
                } else {
                    EXPECT_EQ(tool.value("Level").toInt(), 0); // the project's record as it was
                    EXPECT_EQ(tool.value("Time").toString().toLongLong(), 0);
                }
                // Every run writes its record back into the working project; a single test appends a missing one.
                int written = 0;
                // Counts by uuid and by the page's Similarity together. With two records both must
                // be updated, even by a single test that sends just one request; with the record
                // missing, the one counted is the appended one.
                for (const XStruct::ToolData &record : t2Tools())
                    written += record.Uuid == "tool-22" && record.Similarity == 66 ? 1 : 0;
                EXPECT_EQ(written, setup == TwoRecords ? 2 : 1);
                EXPECT_EQ(side->config->currentProjectConfig().CurrentTemplateId, "T2");
                // Wrapped so that the texts are compared; comparing the bare pointers would test
                // addresses.
                const bool offline = QLatin1String(run.order) == QLatin1String("AlgorOfflineOnceTestRun");
                EXPECT_EQ(sent.first().contains("OfflineImageData"), offline);
                // Only the judging tools carry the project's correction tool.
                const bool carries = offline && type == figureDetect;
                EXPECT_EQ(sent.first().contains("PosCorrectConfig"), carries);
                if (carries) {
                    EXPECT_EQ(sent.first().value("PosCorrectToolUuid").toString(), "tool-21");
                }
            }
        }
    }
}

// The new mask path and MD5 may enter the record only with a reply that is both accepted and
// complete. Otherwise the old ones stay and one message box appears.
TEST_F(FigurePagesTest, maskUploadTrainsOnlyOnAnAcceptedReply)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        bool trains;
    };
    const Case cases[] = {
        { "uuid and MD5", [] {}, true },
        { "refused", [this] { side->responder->setRefused("NewTemplateImage", 3, "full"); }, false },
        { "without MD5",
          [this] {
              // Answers with the order and the uuid but leaves the MD5 out, so the reply is no
              // refusal and still must not count as success.
              side->sensor.setOrderResponder("NewTemplateImage", [](int, const QJsonObject &request) {
                  return QList<emulator::Reply> { { QJsonObject { { "Order", "NewTemplateImage" },
                                                                  { "TemplateUuid", request.value("TemplateUuid") } },
                                                    QByteArray() } };
              });
          },
          false },
    };
    for (int type : figureTypes) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.name);
            // Both the custom responder and the refusal outlive a case, so they are reset before
            // the next one arranges its own.
            side->sensor.setOrderResponder("NewTemplateImage", {});
            side->responder->setRefused("NewTemplateImage", 0, QString());
            c.arrange();
            FigureToolPage *page = open(type, [](XStruct::ToolData &tool) {
                tool.PatternMd5 = QStringLiteral("trained");
                tool.CorrMaskMd5 = QStringLiteral("old-md5");
                tool.CorrMaskPath = QStringLiteral("/old.mask");
            });
            side->sensor.clearReceived();
            boxes.clear();
            page->showSubPage(FigureToolPage::PageTemplateEdit);
            ASSERT_EQ(page->currentSubPage(), FigureToolPage::PageTemplateEdit);
            // OpenCV takes rows before columns, so this mask is 6 wide and 4 high.
            imagePage.realView()->setMatchPointMask(cv::Mat(4, 6, CV_8UC1, cv::Scalar(255)));
            page->templateEditor()->findChild<QPushButton *>("pushButton_template_edit_confirm")->click();

            // Lets the sensor read everything that was sent; without the wait, finding no training
            // order could merely mean that it had not arrived yet.
            ASSERT_TRUE(side->readEverythingSent());
            EXPECT_EQ(side->sensor.receivedWithOrder("AlgorTemplateSourceOnce").size(), c.trains ? 1 : 0);
            // The upload is attempted once in every case, and a failed one is not repeated.
            EXPECT_EQ(side->sensor.receivedWithOrder("NewTemplateImage").size(), 1);
            EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageMain);
            if (c.trains) {
                EXPECT_NE(page->current_tool_data.CorrMaskMd5, "old-md5");
                EXPECT_TRUE(page->current_tool_data.CorrMaskPath.endsWith("tool22.mask"));
                // The training wrote the whole record, mask members included, into the project.
                EXPECT_EQ(workingTool("tool-22")->CorrMaskMd5, page->current_tool_data.CorrMaskMd5);
            } else {
                EXPECT_EQ(page->current_tool_data.CorrMaskMd5, "old-md5");
                EXPECT_EQ(page->current_tool_data.CorrMaskPath, "/old.mask");
                EXPECT_EQ(boxes, QStringList { "corrMask文件上传失败" });
            }
        }
    }
}

TEST_F(FigurePagesTest, storedMaskOpensTheEditorOnlyWhenItDecodesToItsSize)
{
    struct Case
    {
        const char *name;
        int bytes;
        const char *handed;
    };
    // The size is 6 by 4 at one byte per pixel, so 24 bytes are needed. The 10 bytes decode as
    // base64 but do not fill the mask, and an empty one is handed over instead.
    for (const Case &c :
         { Case { "whole", 24, "setMatchPointMask(mask)" }, Case { "short", 10, "setMatchPointMask(empty)" } }) {
        SCOPED_TRACE(c.name);
        // A page on a recording view shows what it hands over.
        RecordingImagePage recording;
        // Built directly on the recording view, without the host. The view is declared first and
        // so outlives the page that points to it.
        FigureDetect page(side->config, side->runner->hub, &recording);
        page.current_tool_data.CorrMaskData = maskData(c.bytes);
        page.current_tool_data.MaskWidth = 6;
        page.current_tool_data.MaskHeight = 4;
        page.showSubPage(FigureToolPage::PageTemplateEdit);
        EXPECT_TRUE(recording.view.calls.contains(QLatin1String(c.handed)))
            << recording.view.calls.join(' ').toStdString();
    }
}

// A result replaces the benchmark as a whole or leaves it alone. It needs both centre coordinates
// and an angle, and at least one value beyond 0.001 in size.
TEST_F(FigurePagesTest, benchmarkFromResults)
{
    struct Case
    {
        const char *name;
        QJsonObject benchmark;
        double x, y, angle;
    };
    const double pi = 3.141592653589793;
    // The first case sits exactly on the limit and is ignored, with -0.001 showing that size and
    // not sign counts. In the second, 0.0011 alone is enough to bring 0.0005 along. In the third,
    // pi / 2 radians become 90 degrees.
    const Case cases[] = {
        { "within 0.001", { { "CenterX", 0.001 }, { "CenterY", 0.0005 }, { "AngleDegree", -0.001 } }, 0, 0, 0 },
        { "0.0011 replaces all three",
          { { "CenterX", 0.0011 }, { "CenterY", 0.0005 }, { "AngleDegree", 0 } },
          0.0011,
          0.0005,
          0 },
        { "radians only", { { "CenterX", 100 }, { "CenterY", 50 }, { "AngleRad", pi / 2 } }, 100, 50, 90 },
        { "incomplete", { { "CenterX", 7 }, { "CenterY", 8 } }, 0, 0, 0 },
        { "missing", {}, 0, 0, 0 },
    };
    for (int type : figureTypes) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.name);
            // Opened again for each case, so the benchmark starts from the project's record and
            // not from the previous result.
            FigureToolPage *page = open(type);
            QJsonObject result { { "Score", 80 } };
            // The "missing" case leaves out PatternInfo altogether and sends only the score.
            if (!c.benchmark.isEmpty())
                result.insert("PatternInfo", QJsonObject { { "Benchmark", c.benchmark } });
            page->updateToolResult(result);
            EXPECT_NEAR(page->current_tool_data.BenchmarkX, c.x, 1e-9);
            EXPECT_NEAR(page->current_tool_data.BenchmarkY, c.y, 1e-9);
            EXPECT_NEAR(page->current_tool_data.BenchmarkAngle, c.angle, 1e-9);
        }
    }
}

TEST_F(FigurePagesTest, pushedBenchmarkMovesTheOffsetRangesAndRestorePutsTheRedCrossOnTheGreenOne)
{
    FigureToolPage *page = open(positionCorrection, [](XStruct::ToolData &tool) {
        tool.BenchmarkX = 100;
        tool.BenchmarkY = 60;
        tool.OffsetX = 10;
        tool.OffsetY = 20;
    });
    auto *offsetX = child<EditableDoubleWidget>(page, "widget_offset_x_edit");
    auto *offsetY = child<EditableDoubleWidget>(page, "widget_offset_y_edit");
    // The range keeps benchmark plus offset inside the picture: with X at 100 it runs from 0 - 100
    // to 320 - 100, that is -100 to 220.
    EXPECT_DOUBLE_EQ(offsetX->minimum(), -100);
    EXPECT_DOUBLE_EQ(offsetX->maximum(), 220);

    // Sets the result that the emulated sensor returns for the test started next, so it has to
    // come first.
    side->responder->setTestOriginResult(
        { { "PatternInfo",
            QJsonObject {
                { "Benchmark", QJsonObject { { "CenterX", 40 }, { "CenterY", 30 }, { "AngleDegree", 5 } } } } } });
    page->onceTestHandler();
    // The result arrives through the event loop, so the ranges can be checked only once the new
    // benchmark is in. They become 0 - 40 to 320 - 40 across and 0 - 30 to 240 - 30 down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->current_tool_data.BenchmarkX == 40; }, 3000));
    EXPECT_DOUBLE_EQ(offsetX->minimum(), -40);
    EXPECT_DOUBLE_EQ(offsetX->maximum(), 280);
    EXPECT_DOUBLE_EQ(offsetY->minimum(), -30);
    EXPECT_DOUBLE_EQ(offsetY->maximum(), 210);

    child<QPushButton>(page, "pushButton_fixed_benchmark_enter")->click();
    EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageFixedBenchmark);
    const QString uuid = QStringLiteral("tool-22");
    EXPECT_EQ(centreOf(item(uuid + "-benchmark")), QPointF(40, 30));
    // The fixed point is drawn at benchmark plus offset: 40 + 10 and 30 + 20.
    EXPECT_EQ(centreOf(item(uuid + "-fix-benchmark")), QPointF(50, 50));
    EXPECT_EQ(item(uuid + "-fix-benchmark").pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(item(uuid + "-benchmark").shape.value("Shape").toString(), "RotatedCross");
    EXPECT_EQ(item(uuid + "-tool-roi").shape.value("Shape").toString(), "RotatedRect");

    offsetX->setValue(-15);
    Q_EMIT offsetX->signalValueFinished(-15);
    // X follows the edit, 40 - 15 = 25, while Y keeps its 50.
    EXPECT_EQ(centreOf(item(uuid + "-fix-benchmark")), QPointF(25, 50));
    child<QPushButton>(page, "pushButton_fixed_benchmark_restore")->click();
    EXPECT_EQ(centreOf(item(uuid + "-fix-benchmark")), centreOf(item(uuid + "-benchmark")));
    EXPECT_DOUBLE_EQ(page->current_tool_data.OffsetX, 10) << "restore keeps the offsets until confirmed";
    child<QPushButton>(page, "pushButton_confirm_fixed_benchmark")->click();
    EXPECT_DOUBLE_EQ(page->current_tool_data.OffsetX, 0);
    EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageMain);
}

// Edits start a test, and scores colour the label, only while the run state is Cycle.
TEST_F(FigurePagesTest, liveTestAndScoreColoursOnlyDuringACycle)
{
    for (int type : figureTypes) {
        SCOPED_TRACE(type);
        FigureToolPage *page = open(type, [](XStruct::ToolData &tool) { tool.Similarity = 60; });
        // Shortens the delay between an edit and its live test, so the waits below stay short.
        page->live_test_delay_ms = 100;
        auto *score = child<QLabel>(page, "label_score");

        // Stopped: edits run nothing, and the score label keeps its text and colour.
        side->config->setRunningState(int(XEnum::RunState::Stop));
        side->sensor.clearReceived();
        page->similaritySlider()->setValue(61);
        ASSERT_TRUE(sendingSettled(page));
        EXPECT_EQ(testRequests(), 0);
        const QString text = score->text();
        page->showJudgeResult(10);
        EXPECT_EQ(score->text(), text);

        side->config->setRunningState(int(XEnum::RunState::Cycle));
        // The five edits come closer together than the delay, so they must merge into one cycle
        // order.
        for (int v = 0; v < 5; ++v) {
            page->sensitivitySlider()->setValue(50 + v);
            runQueuedWork(); // each edit in a pass of the event loop of its own
        }
        ASSERT_TRUE(sendingSettled(page));
        EXPECT_EQ(side->sensor.receivedWithOrder("AlgorTemplateSourceCycle").size(), 1);
        EXPECT_EQ(testRequests(), 1);
        side->config->setRunningState(int(XEnum::RunState::Stop)); // the pushed cycle results colour nothing now

        side->config->setRunningState(int(XEnum::RunState::Cycle));
        // The slider was moved to 61 above, and that is the limit used, not the 60 from the
        // record. A score equal to the limit passes, and 60 fails.
        page->showJudgeResult(61);
        EXPECT_EQ(score->text(), "61");
        EXPECT_EQ(score->styleSheet(), "QLabel{color:#00ff00;}");
        page->showJudgeResult(60);
        EXPECT_EQ(score->styleSheet(), "QLabel{color:#ff0000;}");
        // The next type opens its page before it sets a state, so the cycle has to be ended here.
        side->config->setRunningState(int(XEnum::RunState::Stop));
    }
}

TEST_F(FigurePagesTest, defaultRoisAndTheTemplateShapeSwitch)
{
    imagePage.setPictureSize(QSize(1280, 960));
    for (int type : figureTypes) {
        SCOPED_TRACE(type);
        FigureToolPage *page = open(type);
        XStruct::RoiData roi;
        ASSERT_TRUE(page->getDefaultSearchRoi(roi));
        EXPECT_TRUE(roi.isSearchArea);
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::Rect));
        EXPECT_EQ(roi.algType, XEnum::toQString(XEnum::ToolType(type)));
        // A margin of 50 on each side leaves 1280 - 100 = 1180 across and 960 - 100 = 860 down.
        EXPECT_EQ(QVector<double>(roi.shapeParams.begin(), roi.shapeParams.begin() + 4),
                  QVector<double>({ 50, 50, 1180, 860 }));
        // Reuses the filled search area on purpose: the call has to clear isSearchArea and not
        // just overwrite the shape.
        ASSERT_TRUE(page->getDefaultToolRoi(roi, 0));
        EXPECT_FALSE(roi.isSearchArea || roi.isExclude);
        // A quarter of the picture in each direction, 320 by 240, centred: 480 + 160 = 640 and 360
        // + 120 = 480.
        EXPECT_EQ(QVector<double>(roi.shapeParams.begin(), roi.shapeParams.begin() + 5),
                  QVector<double>({ 480, 360, 320, 240, 0 }));
        ASSERT_TRUE(page->getDefaultToolRoi(roi, 1));
        EXPECT_EQ(QVector<double>(roi.shapeParams.begin(), roi.shapeParams.begin() + 3),
                  QVector<double>({ 640, 480, 240 }));

        // The shape the tool ROI has already keeps the ROIs; the other shape puts the defaults in, search area too.
        page->showSubPage(FigureToolPage::PageTemplateEdit);
        QSignalSpy switched(page, &ToolWidget::signalSwitchDefaultRoiType);
        page->templateEditor()->findChild<QPushButton *>("pushButton_template_shape_rect")->click();
        EXPECT_EQ(switched.count(), 0);
        page->templateEditor()->findChild<QPushButton *>("pushButton_template_shape_circle")->click();
        // The ROIs are read after exactly one switch; clicking the rectangle button first had to
        // emit nothing.
        ASSERT_EQ(switched.count(), 1);
        const XStruct::RoiDataList rois = imagePage.rois();
        ASSERT_EQ(rois.size(), 2);
        // The width was 300 in the opened record, so 1180 shows that the search area was replaced
        // along with the tool ROI.
        EXPECT_DOUBLE_EQ(rois[0].shapeParams[2], 1180);
        EXPECT_EQ(rois[1].shape, int(XEnum::RoiShape::Circle));
    }
}

} // namespace kavrin::test
