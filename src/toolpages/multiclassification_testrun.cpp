// The multi-class page's test runs: the single test with its crop and training flags, the update, continuous and
// offline tests, the add-sample request, the live re-test rule and the results.
#include "toolpages/multiclassification.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "toolpages/charsamples.h"
#include "toolpages/ocrboxes.h"
#include "toolpages/pageruns.h"
#include "ui_multiclassification.h"
#include "widgets/singleslider.h"

#include <cmath>

namespace {

// Prepares the page's test requests and takes in what comes back. For each kind of test, runRois
// picks the regions, writeTestRecord fills the record, and setRequestFlags adjusts a single test's
// flags. The shared state is m_onceTestMode, where 1 asks for training and 3 for cropping in a
// single test, together with m_runningPaused and the stored result JSON. Add-sample requests take
// their own path through writeRunRecords and sendTest, but share writeOcrRequest with the offline
// test.
QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

void setFlags(XStruct::ToolData &record, bool crop, bool runningCrop, bool train, bool run)
{
    record.NeedCrop = crop;
    record.IsRunningCrop = runningCrop;
    record.NeedTrain = train;
    record.NeedRun = run;
}

} // namespace

// A single test gets the list untouched. An offline test drops the character boxes (isOcrResult),
// and the other kinds drop entries marked isMultiClsRoi. With one plain region and three character
// boxes, an offline test therefore sends one entry.
XStruct::RoiDataList MultiClassification::runRois(TestKind kind) const
{
    if (kind == TestKind::Single)
        return readRoiList();
    XStruct::RoiDataList rois;
    for (const XStruct::RoiData &roi : readRoiList()) {
        if (kind == TestKind::Offline) {
            if (!roi.isOcrResult)
                rois.append(roi);
            continue;
        }
        if (roi.isMultiClsRoi)
            continue;
        QLOG_DEBUG() << "Whole roi:" << roi.polygon;
        rois.append(roi);
    }
    return rois;
}

TestOrder MultiClassification::testOrder(TestKind kind) const
{
    if (kind != TestKind::Offline)
        return ToolWidget::testOrder(kind);
    // The OCR request's write-back stamps the records.
    return { order(XEnum::OrderKey::AlgorOfflineOnceTestRun), TestRecords::Project, false };
}

void MultiClassification::writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind)
{
    // The offline branch returns early, so writeParams and setFlags are not reached and the record
    // keeps the flags it had.
    if (kind == TestKind::Offline) {
        writeOcrRequest(record, m_lastRunResult, false, rois);
        record.ocrData.TempleateInfoList = ocrTemplateInfoList(m_regions);
        record.ocrData.FileInfoList.clear();
        return;
    }
    writeParams(record);
    record.RoiDataList = rois;
    // In mode 1 a repeat test trains without running, and in any other mode it runs without
    // training. A single test gets its flags later, in setRequestFlags.
    if (kind == TestKind::Repeat)
        setFlags(record, false, false, m_onceTestMode == 1, m_onceTestMode != 1);
    else if (kind == TestKind::Cycle)
        setFlags(record, false, false, false, true);
}

void MultiClassification::setRequestFlags(XStruct::ToolData &record, TestKind kind)
{
    if (kind != TestKind::Single)
        return;
    // The project's copy keeps the flags it had; only the request carries the new ones.
    if (m_onceTestMode == 3) {
        // The two crop flags are opposites: with m_runningPaused false the request has NeedCrop
        // set, with it true IsRunningCrop is set instead.
        setFlags(record, !m_runningPaused, m_runningPaused, false, false);
        QLOG_DEBUG() << "Request crop sample images, crop:" << record.NeedCrop;
    } else if (m_onceTestMode == 1) {
        setFlags(record, false, false, true, false);
    }
}

void MultiClassification::beginTest(TestKind kind)
{
    if (kind != TestKind::Single)
        return;
    if (config())
        config()->setViewToolType(tool_type);
    QLOG_INFO() << "Current tooltype:" << XEnum::toQString(XEnum::ToolType::MultiClassification);
}

void MultiClassification::testSent(TestKind kind, int sent)
{
    // Moving to mode 2 makes training a one-time step: after a repeat test sent in mode 1, the
    // next one runs. When nothing was sent the mode stays, so the training is still asked for next
    // time.
    if (kind == TestKind::Repeat && sent > 0)
        setOnceTestMode(2);
}

void MultiClassification::writeOcrRequest(XStruct::ToolData &record, const QJsonObject &ocrResult, bool isAddSample,
                                          const XStruct::RoiDataList &rois) const
{
    stampRecord(record);
    record.ConfidenceThreshold = m_confidenceSlider->value();
    record.FilterResult = filterResult(record.FilterResult);
    writeOcrRecord(record, ocrResult, isAddSample);
    // Assigned last, so the caller's regions stand whatever the calls above put into the record.
    record.RoiDataList = rois;
}

void MultiClassification::sendAddSampleRequest(bool isAddSample)
{
    const XStruct::RoiDataList rois = readRoiList();
    // Leaving here keeps the records untouched when there is no region to send.
    if (rois.isEmpty())
        return;
    const QVector<XStruct::ToolData> written = writeRunRecords([this, isAddSample, &rois](XStruct::ToolData &record) {
        writeOcrRequest(record, m_regionResult, isAddSample, rois);
    });
    for (const XStruct::ToolData &record : written)
        sendTest(record, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void MultiClassification::liveRetest()
{
    // Uses the same filter as the repeat test, so a list holding nothing but isMultiClsRoi entries
    // counts as empty and no signal goes out.
    if (canRepeatTest() && !runRois(TestKind::Repeat).isEmpty()) {
        Q_EMIT signalTestAlgorithmParameterChanged();
    } else {
        // The host would wait its whole time-out for a reply to a request never sent.
        QLOG_DEBUG() << "MultiClassification live re-test skipped: nothing the update test would send";
    }
}

void MultiClassification::showJudgeResult(int score)
{
    // The score has no influence here; the arrival of a judgement is what ends the offline test.
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

void MultiClassification::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}

void MultiClassification::setOnceTestMode(int mode)
{
    QLOG_DEBUG() << "Set once test mode:" << mode;
    m_onceTestMode = mode;
}

void MultiClassification::setLastResultContent(const QJsonObject &content)
{
    m_lastRunResult = content;
}

void MultiClassification::setRunningPaused(bool paused)
{
    QLOG_DEBUG() << "Is running paused:" << paused;
    m_runningPaused = paused;
}
