// The circle find page's test runs and results: five requests, the found circles' read-outs and the algorithm time.
#include "toolpages/shapefindcircle.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "ui_shapefindcircle.h"

namespace {

// Turns the page's test handlers into requests: each online run first takes over the drawn circles
// with readCircles, then has the records prepared with a step from writeBackStep, and sends them
// under the order text for its kind of run. The offline single run follows the same path but sends
// an image along, while an offline cycle is handed to offlineCycleTestRun. Replies come back
// through updateToolResult, which stores them in m_result and shows that on the labels.
QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

} // namespace

// Returns the function that the prepare calls take to fill a record. It captures the page pointer
// and both flags, reading the widgets when it runs and not when it is made, so it must not outlive
// the page.
RecordWriteBack ShapeFindCircle::writeBackStep(bool pattern, bool judgement)
{
    return [this, pattern, judgement](XStruct::ToolData &record, const XStruct::RoiDataList &rois) {
        // Copies the pattern reference from current_tool_data into the given record. The single
        // tests pass false because they send current_tool_data itself, which already holds it.
        if (pattern) {
            record.PatternPath = current_tool_data.PatternPath;
            record.PatternMd5 = current_tool_data.PatternMd5;
        }
        if (judgement) {
            writeSearch(record, rois);
            writeJudgement(record);
            return;
        }
        // A display run shows the stored judgement: of it only the target count goes out as edited.
        const int edgeDetection = record.EdgeDetection;
        writeSearch(record, rois);
        // writeSearch may change the edge detection, so the value saved before it is put back. A
        // record holding 1 still holds 1 even if the box shows 2.
        record.EdgeDetection = edgeDetection;
        record.TargetNumLow = ui->widget_target_num_range_low->value();
        record.TargetNumHigh = ui->widget_target_num_range_high->value();
    };
}

void ShapeFindCircle::onceTestHandler()
{
    QLOG_DEBUG() << "ShapeFindCircle::onceTestHandler";
    readCircles();
    // When preparing fails nothing is sent.
    if (prepareSingleTestRecord(*this, writeBackStep(false, true)))
        sendTest(current_tool_data, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void ShapeFindCircle::updateOnceTestHandler()
{
    QLOG_DEBUG() << "ShapeFindCircle::updateOnceTestHandler";
    readCircles();
    // The prepare call finishes before the first pass of the loop, so leaving early skips only the
    // sending.
    for (XStruct::ToolData *record : prepareRunRecords(*this, false, writeBackStep(true, true))) {
        if (offline_test_mode && config()->getIsCycleRunning())
            return; // the running offline cycle tests its next image with these values
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
    }
}

void ShapeFindCircle::displayOnceTestHandler()
{
    QLOG_DEBUG() << "ShapeFindCircle::displayOnceTestHandler";
    readCircles();
    for (XStruct::ToolData *record : prepareRunRecords(*this, true, writeBackStep(true, false)))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateDisplayOnce));
}

void ShapeFindCircle::cycleTestHandler()
{
    QLOG_DEBUG() << "ShapeFindCircle::cycleTestHandler";
    // The offline cycle branches off before readCircles and sends nothing from here.
    if (offline_test_mode) {
        offlineCycleTestRun();
        return;
    }
    readCircles();
    for (XStruct::ToolData *record : prepareRunRecords(*this, true, writeBackStep(true, true)))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceCycle));
}

void ShapeFindCircle::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    readCircles();
    if (prepareSingleTestRecord(*this, writeBackStep(false, true)))
        sendOfflineTest(current_tool_data, image, true);
}

bool ShapeFindCircle::getResultInfoFromResult(const QJsonObject &result)
{
    return readFoundCircles(result, m_result);
}

void ShapeFindCircle::updateToolResult(QJsonObject result)
{
    QLOG_DEBUG() << "updateToolResult:" << result;
    // The score starts as a 0 in the NG colour, so no score from the previous run stays on the
    // label while the new result is read.
    ui->label_circle_score->setStyleSheet(labelColorStyle(QLatin1String(circleNgColor)));
    ui->label_circle_score->setText(QStringLiteral("0"));
    getResultInfoFromResult(result);
    FoundCircleLabels labels;
    labels.score = ui->label_circle_score;
    labels.scoreText = ui->find_circle_result_score;
    labels.centreX = ui->find_circle_result_pointX;
    labels.centreY = ui->find_circle_result_pointY;
    labels.diameterMin = ui->label_cicle_min_diameter;
    labels.diameterMax = ui->label_cicle_max_diameter;
    labels.amplitudeMin = ui->label_circle_edge_amplitude_min;
    labels.amplitudeMax = ui->label_circle_edge_amplitude_max;
    labels.radiusErrorMin = ui->label_radius_error_min;
    labels.radiusErrorMax = ui->label_radius_error_max;
    labels.circularity = ui->label_circularity;
    labels.listCentres = true;
    // Shows the member and not the JSON, so getResultInfoFromResult has to run first.
    labels.show(m_result);
}

void ShapeFindCircle::showJudgeResult(int score)
{
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

void ShapeFindCircle::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}
