// The multi-class classification page on a real host over the emulated sensor: the sample table and its deletions,
// the training flags of each request, confirm and reopen, adding samples through a crop and the dialog, the ROI rules
// of the live and offline runs, and the online panel's hooks.
#include "support/toolpage/pagehostfixture.h"

#include "imageview/roigraphicsview.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolpageofflinecycle.h"
#include "toolpages/multiclassification.h"
#include "toolpages/ocraddsample.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>

#include <algorithm>

namespace kavrin::test {

namespace {

const int mcType = int(XEnum::ToolType::MultiClassification);

XStruct::RoiData rect(double x, double y, double width, double height, bool multiCls = false)
{
    XStruct::RoiData roi;
    roi.algType = QStringLiteral("MultiClassification");
    roi.shape = int(XEnum::RoiShape::RotatedRect);
    roi.shapeParams = { x, y, width, height, 0, 0, 0, 0, 0, 0 };
    roi.isMultiClsRoi = multiCls;
    return roi;
}

QJsonObject picture(int rows, int cols, int grey)
{
    QJsonArray data;
    // A negative size gives no data at all: with -1 rows and 4 columns the bound is -4 and the
    // loop does not run.
    for (int i = 0; i < rows * cols; ++i)
        data.append(grey);
    return QJsonObject { { "rows", rows }, { "cols", cols }, { "imageData", data } };
}

QJsonObject library(const QStringList &labels)
{
    // Sample i is filled with grey i, which keeps pictures of equal labels distinct. An empty
    // label list still gives a "SampleArray" key, with an empty array.
    QJsonArray samples;
    for (int i = 0; i < labels.size(); ++i)
        samples.append(QJsonObject { { "label", labels.at(i) }, { "image", picture(4, 3, i) } });
    return QJsonObject { { "SampleArray", samples } };
}

} // namespace

class MultiClassificationTest : public PageHostTest
{
protected:
    MultiClassification *page() { return static_cast<MultiClassification *>(host->toolPage(mcType)); }
    XStruct::ToolData &projectRecord()
    {
        // Returned by reference, so open() can replace the record in the configuration and the
        // tests can read there what confirm() stored.
        return side->config->currentProjectConfig().TemplateList[1].ElementList[0].ToolDataList[1];
    }
    MultiClassification *open(const QJsonObject &samples, const XStruct::RoiDataList &roiList)
    {
        // Starting from a copy keeps the record's other fields, such as its identifier, and
        // changes just the four set below.
        XStruct::ToolData tool = projectRecord();
        tool.Type = mcType;
        tool.Name = QStringLiteral("Multi");
        tool.ResigteredSamples = samples;
        tool.RoiDataList = roiList;
        projectRecord() = tool;
        host->updateWindows(mcType, tool);
        // The view gets the ROIs separately from the page. Requests depend on what the view holds,
        // so a test can change that later through setRois alone.
        imagePage.setRois(roiList);
        return page();
    }
    void click(const char *name) { child<QPushButton>(page(), name)->click(); }
    QTableWidget *table() { return child<QTableWidget>(page(), "tableWidget_registeredSamples"); }
    QStringList rowLabels()
    {
        QStringList labels;
        // The labels are cell widgets in column 0, not table items, so item() would not find them.
        for (int row = 0; row < table()->rowCount(); ++row)
            labels << qobject_cast<QLabel *>(table()->cellWidget(row, 0))->text();
        return labels;
    }
    // The library positions of a row's delete buttons, left to right.
    QList<int> rowPositions(int row)
    {
        auto *scroll = qobject_cast<QScrollArea *>(table()->cellWidget(row, 1));
        QList<QPushButton *> buttons = scroll->widget()->findChildren<QPushButton *>();
        // findChildren follows the object tree, not the screen. The parents' x is compared because
        // a button's own x is relative to its parent.
        std::sort(buttons.begin(), buttons.end(),
                  [](QPushButton *a, QPushButton *b) { return a->parentWidget()->x() < b->parentWidget()->x(); });
        QList<int> positions;
        for (QPushButton *button : buttons)
            positions << button->property("index").toInt();
        return positions;
    }
    // `position` is the index in the page's sample list, not the place within the row. The result
    // is null when the row has no such picture.
    QPushButton *deleteButton(int row, int position)
    {
        auto *scroll = qobject_cast<QScrollArea *>(table()->cellWidget(row, 1));
        for (QPushButton *button : scroll->widget()->findChildren<QPushButton *>()) {
            if (button->property("index").toInt() == position)
                return button;
        }
        return nullptr;
    }
    QString countText() { return child<QLabel>(page(), "label_sampleLabelCount")->text(); }
    // The last request of an order once one more than before has come.
    QJsonObject nextRequest(const QString &order, int before)
    {
        // `before` must be counted ahead of the action that sends the request, otherwise an older
        // request could satisfy the wait. An empty object means that nothing new came in time.
        const QList<QJsonObject> sent = waitFor(order, before + 1);
        return sent.size() > before ? sent.last() : QJsonObject();
    }
    // This counts what has already arrived and does not wait. To show that nothing was sent, drain
    // the connection first, as the test of adding samples does.
    int sentCount(const QString &order) { return side->sensor.receivedWithOrder(order).size(); }
};

TEST_F(MultiClassificationTest, sampleTableGroupsByLabelAndRenumbersAfterADelete)
{
    QList<int> fonts;
    open(library({}), { rect(10, 10, 100, 80) });
    // Connected before the editor opens, so that the size announced while the table is filled is
    // recorded: 32 for the empty library here, 16 for the six samples further down.
    QObject::connect(page(), &MultiClassification::signalFontSizeChanged, page(), [&](int size) { fonts << size; });
    click("pushButton_sampleEdit");
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_EQ(countText(), QStringLiteral("（0）"));
    ASSERT_FALSE(fonts.isEmpty());
    EXPECT_EQ(fonts.last(), 32);
    EXPECT_EQ(imagePage.multiClsInteraction, QStringLiteral("0,1,0"));

    // "#" and "ab" are not label characters: counted, but without a row. The "A" sample's stored picture has sizes
    // no picture may have: it keeps its label and row with an empty picture.
    QJsonObject samples = library({ "3", "A", "3", "b", "#", "ab" });
    QJsonArray array = samples.value("SampleArray").toArray();
    // at() returns a copy, so the changed object has to be put back with replace() and the array
    // with insert().
    QJsonObject huge = array.at(1).toObject();
    // 70000 times 70000 is 4.9 billion, more than a 32-bit integer holds, and there is no picture
    // data to go with it.
    huge.insert("image", QJsonObject { { "rows", 70000 }, { "cols", 70000 } });
    array.replace(1, huge);
    samples.insert("SampleArray", array);
    open(samples, { rect(10, 10, 100, 80) });
    ASSERT_EQ(page()->samples().size(), 6u);
    EXPECT_TRUE(page()->samples()[1].image.empty());
    EXPECT_EQ(page()->samples()[1].label, "A");
    click("pushButton_closeSample");
    click("pushButton_sampleEdit");
    EXPECT_EQ(rowLabels(), QStringList({ "3", "A", "b" }));
    // Both "3" samples share the first row under their library positions 0 and 2. The count below
    // still says 6, since "#" and "ab" are in the library too.
    EXPECT_EQ(rowPositions(0), QList<int>({ 0, 2 }));
    EXPECT_EQ(rowPositions(1), QList<int>({ 1 }));
    EXPECT_EQ(rowPositions(2), QList<int>({ 3 }));
    EXPECT_EQ(countText(), QStringLiteral("（6）"));
    EXPECT_EQ(fonts.last(), 16); // six labels never fit in 18 pixels of pictures

    // The answer -1 stands for a dialog that was not accepted, so the delete must leave all six
    // samples.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return -1; });
    deleteButton(0, 0)->click();
    EXPECT_EQ(page()->samples().size(), 6u);

    ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
        boxes.append(request.text);
        return 1;
    });
    deleteButton(0, 0)->click();
    EXPECT_EQ(boxes.last(), QStringLiteral("确定要删除此样本?"));
    // The library is now A, 3, b, #, ab, yet "3" keeps the first row: the rows do not follow the
    // library order. The positions do move down by one, so "3" is at 1, "A" at 0 and "b" at 2.
    // Buttons with old indices would delete the wrong sample.
    EXPECT_EQ(rowLabels(), QStringList({ "3", "A", "b" }));
    EXPECT_EQ(rowPositions(0), QList<int>({ 1 }));
    EXPECT_EQ(rowPositions(1), QList<int>({ 0 }));
    EXPECT_EQ(rowPositions(2), QList<int>({ 2 }));
    EXPECT_EQ(countText(), QStringLiteral("（5）"));
    // A changed library leaves the page in mode 1, the mode whose next request carries NeedTrain.
    EXPECT_EQ(page()->onceTestMode(), 1);
}

TEST_F(MultiClassificationTest, requestsCarryTheTrainingFlagsOfTheOnceTestMode)
{
    // One row gives the call, the page state before it, the four flags expected in the request and
    // the mode it leaves behind.
    struct Case
    {
        const char *request;
        int mode;
        bool paused;
        bool crop, runningCrop, train, run;
        int modeAfter;
    };
    // In order: single tests in modes 0 and 2 send the flags the previous single test left.
    const Case cases[] = {
        { "once", 3, false, true, false, false, false, 3 },   { "once", 2, false, true, false, false, false, 2 },
        { "once", 3, true, false, true, false, false, 3 },    { "once", 1, false, false, false, true, false, 1 },
        { "once", 0, true, false, false, true, false, 0 },    { "update", 1, false, false, false, true, false, 2 },
        { "update", 3, false, false, false, false, true, 2 }, { "update", 0, true, false, false, false, true, 2 },
    };
    open(library({ "1" }), { rect(10, 10, 100, 80), rect(20, 20, 30, 30, true) });
    // Ten minutes keeps the delayed live test from firing between two cases; its request would
    // otherwise be taken for the one under test.
    page()->live_test_delay_ms = 600000;
    const QString order = QStringLiteral("AlgorTemplateSourceOnce");
    // The rows depend on each other. Row 1 in mode 3 sends NeedCrop and row 2 in mode 2 repeats
    // it; row 4 in mode 1 sends NeedTrain and row 5 in mode 0 repeats that. While paused, mode 3
    // asks for IsRunningCrop instead. An update test trains in mode 1, runs in modes 3 and 0, and
    // leaves mode 2 each time, so it trains once and then only runs.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.request << " mode " << c.mode << " paused " << c.paused);
        page()->setOnceTestMode(c.mode);
        page()->setRunningPaused(c.paused);
        const int before = sentCount(order);
        // The wrapper compares the characters; comparing the bare pointers would depend on how
        // equal literals are stored.
        if (QLatin1String(c.request) == QLatin1String("once"))
            page()->onceTestHandler();
        else
            page()->updateOnceTestHandler();
        const QJsonObject tool = sentTool(nextRequest(order, before));
        // Without this check a request that did not come would read as false for each flag and
        // could pass for a real one.
        ASSERT_FALSE(tool.isEmpty());
        EXPECT_EQ(tool.value("NeedCrop").toBool(), c.crop);
        EXPECT_EQ(tool.value("IsRunningCrop").toBool(), c.runningCrop);
        EXPECT_EQ(tool.value("NeedTrain").toBool(), c.train);
        EXPECT_EQ(tool.value("NeedRun").toBool(), c.run);
        EXPECT_EQ(page()->onceTestMode(), c.modeAfter);
        // The update test runs without the multi-class regions; they travel as SampleRois.
        const int rois = tool.value("RoiDataList").toArray().size();
        EXPECT_EQ(rois, QLatin1String(c.request) == QLatin1String("once") ? 2 : 1);
        EXPECT_EQ(tool.value("SampleRois").toObject().value("MultiClsRois").toArray().size(), 1);
    }
}

TEST_F(MultiClassificationTest, confirmStoresRoisByAreaAndDeleteAllSurvivesConfirmAndReopen)
{
    // The view keeps one detection ROI; a multi-class region goes with it.
    open(library({ "1", "2" }), { rect(10, 10, 100, 80), rect(20, 20, 30, 30, true) });
    page()->confirm();
    ASSERT_EQ(projectRecord().RoiDataList.size(), 2);
    // The smaller ROI is stored first: 30 by 30 is 900 against 100 by 80, which is 8000. That
    // reverses the order in which they were opened. Index 2 is the width.
    EXPECT_EQ(projectRecord().RoiDataList[0].shapeParams[2], 30);
    EXPECT_EQ(projectRecord().RoiDataList[1].shapeParams[2], 100);
    EXPECT_EQ(projectRecord().ResigteredSamples.value("SampleArray").toArray().size(), 2);

    click("pushButton_sampleEdit");
    click("pushButton_deleteAllSample");
    EXPECT_EQ(boxes.last(), QStringLiteral("确定要删除所有样本?"));
    // The page's own list is empty at once, but the project record changes only with the confirm
    // that follows.
    EXPECT_TRUE(page()->samples().empty());
    page()->confirm();
    // A copy, because projectRecord() returns a reference into the configuration and the reopening
    // below should work from the values just stored.
    const XStruct::ToolData stored = projectRecord();
    EXPECT_TRUE(stored.ResigteredSamples.value("SampleArray").toArray().isEmpty());
    // The library is stored twice, in the tool and in its OCR record. Both must be empty, or one
    // of them would still carry the deleted samples.
    EXPECT_TRUE(stored.ocrData.RegisteredSamples.value("SampleArray").toArray().isEmpty());

    host->updateWindows(mcType, stored);
    EXPECT_TRUE(page()->samples().empty());
}

TEST_F(MultiClassificationTest, addingSamplesLabelsTheCropsOfTheOpenDialogOnly)
{
    open(library({ "1" }), { rect(10, 10, 100, 80), rect(20, 20, 30, 30, true) });
    RoiGraphicsView *view = imagePage.realView();
    // Of the three entries the middle one has -1 rows, so only the pictures with greys 7 and 9 can
    // be offered.
    const QJsonObject twoCrops { { "SampleArray",
                                   QJsonArray { picture(5, 4, 7), picture(-1, 4, 0), picture(5, 4, 9) } } };
    const QJsonObject oneCrop { { "SampleArray", QJsonArray { picture(6, 2, 42) } } };

    // The first editor opening asks for a crop; its reply finds no dialog open and is dropped.
    click("pushButton_sampleEdit");
    ASSERT_EQ(waitFor("AlgorTemplateSourceOnce").size(), 1); // counted below only once the sensor has it
    // Emitting the view's signal stands in for the sensor's reply and reaches directly connected
    // slots before the next line runs.
    Q_EMIT view->signalCropImage(twoCrops);

    // The start value -1 tells a dialog that did not open from one that opened without rows.
    int rowsFirst = -1;
    // The provider runs while the page is still inside its add step, so the dialog exists and can
    // take crops. Requests without this dialog are simply answered with 1.
    ModalExec::setAnswerProviderForTesting([&](const ModalRequest &request) {
        auto *dialog = qobject_cast<OcrAddSample *>(request.dialog);
        if (!dialog)
            return 1;
        Q_EMIT view->signalCropImage(twoCrops); // the picture with bad sizes is not offered
        rowsFirst = dialog->findChildren<QLineEdit *>("lineEditObjectName").size();
        Q_EMIT view->signalCropImage(oneCrop); // a second reply refills the rows
        // findChild returns the first match, so this relies on the earlier rows being gone once
        // the second reply has been taken in.
        QLineEdit *row = dialog->findChild<QLineEdit *>("lineEditObjectName");
        row->setText("5");
        Q_EMIT row->editingFinished();
        // The click delivers the samples by itself. The sample is added although the provider then
        // returns 0, so the page does not depend on that value for it.
        dialog->findChild<QPushButton *>("pushButton_confirm")->click();
        return 0;
    });
    const int before = sentCount("AlgorTemplateSourceOnce");
    click("pushButton_addSample");
    EXPECT_EQ(rowsFirst, 2);
    ASSERT_EQ(page()->samples().size(), 2u);
    EXPECT_EQ(page()->samples()[1].label, "5");
    // Grey 42 belongs to the second reply, which shows that the label "5" went to the new picture
    // and not to one from the first set.
    EXPECT_EQ(page()->samples()[1].image.at<uchar>(0, 0), 42);
    EXPECT_EQ(page()->onceTestMode(), 1);
    EXPECT_EQ(countText(), QStringLiteral("（2）"));
    // The crop request, then the add-sample request with the new library in the OCR record.
    const QList<QJsonObject> sent = waitFor("AlgorTemplateSourceOnce", before + 2);
    // Index `before` is the crop request and the last entry is the add-sample request. Fewer
    // entries would make the at() below run past the end.
    ASSERT_GE(sent.size(), before + 2);
    EXPECT_TRUE(sentTool(sent.at(before)).value("NeedCrop").toBool());
    const QJsonObject ocr = sentTool(sent.last()).value("OcrData").toObject();
    EXPECT_TRUE(ocr.value("IsAddSample").toBool());
    EXPECT_EQ(ocr.value("RegisteredSamples").toObject().value("SampleArray").toArray().size(), 2);

    // No ROI in the view: no dialog, no request.
    imagePage.setRois({});
    const int now = sentCount("AlgorTemplateSourceOnce");
    click("pushButton_addSample");
    // Reading everything first makes the unchanged count meaningful; a request still on its way
    // would otherwise be missed.
    ASSERT_TRUE(side->readEverythingSent());
    EXPECT_EQ(sentCount("AlgorTemplateSourceOnce"), now);
}

TEST_F(MultiClassificationTest, liveRetestNeedsADetectionRoiAndAnOfflineRunAnyRoi)
{
    open(library({}), { rect(20, 20, 30, 30, true) });
    int repeats = 0;
    QObject::connect(page(), &ToolWidget::signalTestAlgorithmParameterChanged, page(), [&] { ++repeats; });
    ToolWidget *base = page();
    // The timeout is called directly, so the test does not wait for a timer.
    base->liveTestTimeout();
    EXPECT_EQ(repeats, 0); // the update test would send nothing with only multi-class regions
    imagePage.setRois({ rect(10, 10, 100, 80), rect(20, 20, 30, 30, true) });
    base->liveTestTimeout();
    EXPECT_EQ(repeats, 1);

    int finished = 0;
    QObject::connect(page(), &ToolWidget::signalOfflineOnceTestRunFinished, page(), [&] { ++finished; });
    page()->offline_test_mode = true;
    page()->current_image_only = true;
    imagePage.setRois({});
    // With no ROI there is nothing to send and no reply to wait for. The call returns false, and
    // the cycle itself reports the run as finished and becomes ready again.
    EXPECT_FALSE(page()->offlineCycle().runOnce(greyImage(40)));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(page()->offline_ready);
    EXPECT_EQ(sentCount("AlgorOfflineOnceTestRun"), 0);

    // Unlike the live re-test, the offline run sends the multi-class regions alone and waits for the sensor.
    imagePage.setRois({ rect(20, 20, 30, 30, true) });
    EXPECT_TRUE(page()->offlineCycle().runOnce(greyImage(40)));
    EXPECT_FALSE(page()->offline_ready);
    // value(0) gives an empty object when nothing arrived, where at(0) would run past the end of
    // the list.
    const QJsonObject offline = sentTool(waitFor("AlgorOfflineOnceTestRun").value(0));
    ASSERT_EQ(offline.value("RoiDataList").toArray().size(), 1);
    EXPECT_TRUE(offline.value("RoiDataList").toArray().first().toObject().value("IsMultiClsRoi").toBool());
    // Still 1 from the empty run: this run has been sent and its end has not been reported.
    EXPECT_EQ(finished, 1);
}

TEST_F(MultiClassificationTest, aChangedRegionCountDropsTheRegionLabelsAndKeepsTheEditorsInteraction)
{
    open(library({ "1" }), { rect(10, 10, 100, 80), rect(20, 20, 30, 30, true) });
    click("pushButton_areaEdit");
    click("pushButton_editConfirm");
    // A filled region result is the precondition; without it the check for an empty one below
    // would prove nothing.
    ASSERT_FALSE(page()->regionResult().isEmpty());

    // On the settings page only the region result goes.
    imagePage.multiClsInteraction = QStringLiteral("unchanged");
    Q_EMIT imagePage.relay.signalMultiClsCountChanged();
    EXPECT_TRUE(page()->regionResult().isEmpty());
    EXPECT_EQ(imagePage.multiClsInteraction, QStringLiteral("unchanged"));

    // In an editor the view's items stay as that editor set them.
    const struct
    {
        const char *open, *close;
        QString interaction;
    } editors[] = { { "pushButton_areaEdit", "pushButton_editConfirm", "1,1,1" },
                    { "pushButton_sampleEdit", "pushButton_closeSample", "0,1,0" } };
    for (const auto &editor : editors) {
        SCOPED_TRACE(editor.open);
        click(editor.open);
        // Opening the editor has already set the interaction. Clearing it makes sure that the
        // value checked below comes from the count signal.
        imagePage.multiClsInteraction.clear();
        Q_EMIT imagePage.relay.signalMultiClsCountChanged();
        EXPECT_EQ(imagePage.multiClsInteraction, editor.interaction);
        click(editor.close);
    }
}

TEST_F(MultiClassificationTest, onlinePanelHooksShapeTheNextRequests)
{
    open(library({ "1" }), { rect(10, 10, 100, 80) });
    // The hooks are called through the base class, and their effect is then read from the page
    // itself.
    ToolWidget *hooks = host->toolPage(mcType);
    ASSERT_NE(hooks, nullptr);
    const QJsonObject lastResult { { "ResultList", QJsonArray { QJsonObject { { "ToolUuid", "tool-22" } } } } };
    hooks->setLastResultContent(lastResult);
    hooks->setOnceTestMode(2);
    hooks->setRunningPaused(true);
    EXPECT_EQ(page()->onceTestMode(), 2);

    // Paused, the sample editor's crop asks for a running crop.
    const int before = sentCount("AlgorTemplateSourceOnce");
    click("pushButton_sampleEdit");
    const QJsonObject crop = sentTool(nextRequest("AlgorTemplateSourceOnce", before));
    // This is the same pairing as in the flag test: mode 3, set by opening the sample editor,
    // together with a paused run gives IsRunningCrop and not NeedCrop.
    EXPECT_FALSE(crop.value("NeedCrop").toBool());
    EXPECT_TRUE(crop.value("IsRunningCrop").toBool());
    EXPECT_EQ(page()->onceTestMode(), 3);

    // An offline run carries the paused run's result.
    page()->offline_test_mode = true;
    page()->current_image_only = true;
    EXPECT_TRUE(page()->offlineCycle().runOnce(greyImage(40)));
    const QJsonObject offline = sentTool(waitFor("AlgorOfflineOnceTestRun").value(0));
    EXPECT_EQ(offline.value("OcrData").toObject().value("OCRResult").toObject(), lastResult);

    hooks->setRunningPaused(false);
    EXPECT_FALSE(page()->runningPaused());
    XStruct::AlgorithmTestResult result;
    result.AlgorCost = 123456;
    page()->updateResultInfo(result);
    // The cost is shown as it comes, without scaling or digit grouping.
    EXPECT_EQ(child<QLabel>(page(), "lb_algorCost")->text(), QStringLiteral("123456 ms"));
}

TEST_F(MultiClassificationTest, defaultRoiIsTheCentredQuarterOfThePicture)
{
    struct Case
    {
        QSize picture;
        double x, y, width, height;
    };
    // For 1280 by 1024 the size is 1280/4 = 320 and 1024/4 = 256, the corner (1280-320)/2 = 480
    // and (1024-256)/2 = 384. For 1279 by 1023 the quarter is cut to whole pixels, 319 and 255,
    // and the corner stays at 480 and 384.
    for (const Case &c : { Case { { 1280, 1024 }, 480, 384, 320, 256 }, Case { { 1279, 1023 }, 480, 384, 319, 255 } }) {
        imagePage.setPictureSize(c.picture);
        XStruct::RoiData roi;
        ASSERT_TRUE(host->toolPage(mcType)->getDefaultToolRoi(roi, 0));
        EXPECT_EQ(roi.shape, int(XEnum::RoiShape::RotatedRect));
        EXPECT_EQ(roi.shapeParams[0], c.x);
        EXPECT_EQ(roi.shapeParams[1], c.y);
        EXPECT_EQ(roi.shapeParams[2], c.width);
        EXPECT_EQ(roi.shapeParams[3], c.height);
        EXPECT_EQ(roi.algType, QStringLiteral("MultiClassification"));
    }
}

} // namespace kavrin::test
