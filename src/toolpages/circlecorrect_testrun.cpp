// The circle correction page's test runs and results: five requests, the live re-test and the found circle's
// read-outs in the sensor's judgement.
#include "toolpages/circlecorrect.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "ui_circlecorrect.h"
#include "widgets/singleslider.h"

namespace {

// Prepares and sends the circle correction page's test requests and shows the result that comes
// back. Each handler first calls readCircles(), so that the centre and radii match the drawn
// circles, and then has the records filled through a step from writeBackStep(). The handlers
// differ in the order key they send, in whether the judgement is written, and in whether the
// pattern is copied from the current tool data.
QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

} // namespace

RecordWriteBack CircleCorrect::writeBackStep(bool pattern, bool judgement)
{
    // The step captures the page itself, so it must not be kept longer than the page lives.
    return [this, pattern, judgement](XStruct::ToolData &record, const XStruct::RoiDataList &rois) {
        if (pattern) {
            record.PatternPath = current_tool_data.PatternPath;
            record.PatternMd5 = current_tool_data.PatternMd5;
        }
        // The regions come from the caller of the step, but the centre and radii are those
        // readCircles() last took.
        writeSearch(record, rois);
        // A display run shows the stored judgement.
        if (judgement)
            writeJudgement(record);
    };
}

void CircleCorrect::onceTestHandler()
{
    readCircles();
    // No pattern is copied, because the record sent is current_tool_data, the very source of that
    // copy.
    if (prepareSingleTestRecord(*this, writeBackStep(false, true)))
        sendTest(current_tool_data, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
}

void CircleCorrect::updateOnceTestHandler()
{
    readCircles();
    for (XStruct::ToolData *record : prepareRunRecords(*this, false, writeBackStep(true, true))) {
        // Checked after the records were prepared, so they already hold the new values when the
        // request is dropped.
        if (offline_test_mode && config()->getIsCycleRunning())
            return; // the running offline cycle tests its next image with these values
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceOnce));
    }
}

void CircleCorrect::displayOnceTestHandler()
{
    readCircles();
    // The search values on the page are written but not its judgement, so edits to the threshold
    // or diameter range do not reach the record here.
    for (XStruct::ToolData *record : prepareRunRecords(*this, true, writeBackStep(true, false)))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateDisplayOnce));
}

void CircleCorrect::cycleTestHandler()
{
    // Offline the cycle is run by offlineCycleTestRun(), and no source-cycle request is sent from
    // here.
    if (offline_test_mode) {
        offlineCycleTestRun();
        return;
    }
    readCircles();
    for (XStruct::ToolData *record : prepareRunRecords(*this, true, writeBackStep(true, true)))
        sendTest(*record, order(XEnum::OrderKey::AlgorTemplateSourceCycle));
}

void CircleCorrect::offlineOnceTestRequest(const OfflineImageInfo &image)
{
    readCircles();
    // The record is sent along with the given image, and only if it could be prepared.
    if (prepareSingleTestRecord(*this, writeBackStep(false, true)))
        sendOfflineTest(current_tool_data, image, true);
}

bool CircleCorrect::getResultInfoFromResult(const QJsonObject &result)
{
    return readCorrectionCircle(result, m_result);
}

void CircleCorrect::showJudgeResult(int score)
{
    const bool ok = !m_scoreSlider || score >= m_scoreSlider->value();
    ui->label_circle_score->setStyleSheet(labelColorStyle(QLatin1String(ok ? circleOkColor : circleNgColor)));
    ui->label_circle_score->setText(QString::number(score));
    onOfflineOnceTestFinished();
}

void CircleCorrect::updateToolResult(QJsonObject result)
{
    QLOG_DEBUG() << "updateToolResult:" << result;
    // Shown as 0 in the NG colour first, so an earlier score does not stay behind when the result
    // brings none.
    ui->label_circle_score->setStyleSheet(labelColorStyle(QLatin1String(circleNgColor)));
    ui->label_circle_score->setText(QStringLiteral("0"));
    getResultInfoFromResult(result);
    FoundCircleLabels labels;
    labels.score = ui->label_circle_score;
    labels.scoreText = ui->find_circle_result_score;
    labels.centreX = ui->find_circle_result_pointX;
    labels.centreY = ui->find_circle_result_pointY;
    labels.diameterMin = ui->label_cicle_min_diameter_range;
    labels.diameterMax = ui->label_cicle_max_diameter_range;
    labels.amplitudeMin = ui->label_circle_edge_amplitude_min;
    labels.amplitudeMax = ui->label_circle_edge_amplitude_max;
    labels.radiusErrorMin = ui->label_radius_error_min;
    labels.radiusErrorMax = ui->label_radius_error_max;
    labels.show(m_result);
}
