// The character identification page's runs: what each run writes into the tool record, the single test with its
// flags, the repeated, continuous and offline tests, the crop reply, the live re-test rule and the results.
#include "toolpages/charidentify.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/algorithmtestresult.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/charrunrecord.h"
#include "toolpages/charsamples.h"
#include "toolpages/charsampletable.h"
#include "toolpages/ocraddsample.h"
#include "toolpages/pageruns.h"
#include "ui_charidentify.h"

namespace {

QString order(XEnum::OrderKey key)
{
    return XEnum::toQString(key);
}

// "needRun", "Extend1", "Extend2", "needCrop" of a single test: 2 runs the device again after a paused or ended run,
// 3 crops one picture per character box, anything else tests the picture shown.
QJsonObject onceTestFlags(int mode)
{
    return QJsonObject { { XEnum::toQString(XEnum::AlgKey::needRun), mode == 2 },
                         { XEnum::toQString(XEnum::AlgKey::Extend1), mode != 2 && mode != 3 },
                         { XEnum::toQString(XEnum::AlgKey::Extend2), false },
                         { XEnum::toQString(XEnum::AlgKey::needCrop), mode == 3 } };
}

// The offline picture selected in the host; an empty picture when none is.
OfflineImageInfo selectedImage(const QVector<OfflineImageInfo> &images)
{
    for (const OfflineImageInfo &image : images) {
        if (image.isSelected)
            return image;
    }
    return OfflineImageInfo();
}

} // namespace

QJsonObject &CharIdentify::currentResult()
{
    return m_testModel == 1 ? m_onlineTestResult : m_masterEditResult;
}

const QJsonObject &CharIdentify::currentResult() const
{
    return m_testModel == 1 ? m_onlineTestResult : m_masterEditResult;
}

XStruct::RoiDataList CharIdentify::runRois(TestKind kind) const
{
    if (kind != TestKind::Cycle && kind != TestKind::Offline)
        return readRoiList();
    XStruct::RoiDataList rois;
    for (const XStruct::RoiData &roi : readRoiList()) {
        if (!roi.isOcrResult)
            rois.append(roi);
    }
    return rois;
}

TestOrder CharIdentify::testOrder(TestKind kind) const
{
    switch (kind) {
    case TestKind::Single:
        return { order(XEnum::OrderKey::AlgorCharIdentifyOnce), TestRecords::Edited };
    case TestKind::Repeat: {
        TestOrder how { order(XEnum::OrderKey::AlgorCharIdentifyOnce), TestRecords::Edited };
        how.needsRoi = true;
        return how;
    }
    case TestKind::Display:
        break;
    // The record's own write-back stamps these.
    case TestKind::Cycle:
        return { order(XEnum::OrderKey::AlgorCharIdentifyCycle), TestRecords::Project, false };
    case TestKind::Offline:
        return { order(XEnum::OrderKey::AlgorOfflineOnceTestRun), TestRecords::Project, false };
    }
    return {};
}

QJsonObject CharIdentify::sendExtra(TestKind kind) const
{
    if (kind == TestKind::Repeat)
        return onceTestFlags(0);
    if (kind != TestKind::Single)
        return {};
    QJsonObject extra = onceTestFlags(m_onceTestModel);
    if (offline_test_mode && m_onceTestModel == 0 && config())
        constructOfflineCommandJson(extra, selectedImage(offlineImages()).pixmap, config()->deviceInfo().channels == 3);
    return extra;
}

void CharIdentify::writeTestRecord(XStruct::ToolData &record, const XStruct::RoiDataList &rois, TestKind kind)
{
    const bool onSensor = kind == TestKind::Single || kind == TestKind::Repeat;
    m_runRecord->write(record, onSensor ? CharRunRecord::Write::Once : CharRunRecord::Write::Cycle, rois);
}

void CharIdentify::beginTest(TestKind kind)
{
    if (kind == TestKind::Single && config())
        config()->setViewToolType(tool_type);
    if (kind != TestKind::Offline)
        return;
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->showAllRoi(false);
}

void CharIdentify::testSent(TestKind kind, int sent)
{
    Q_UNUSED(sent)
    if (kind == TestKind::Single) {
        m_waiting = true;
        Q_EMIT signalWaittingSpinner(tr("请等待"), true);
    } else if (kind == TestKind::Cycle && config()) {
        config()->setIsTrainOK(true);
    }
}

void CharIdentify::onCropImage(const QJsonObject &crop)
{
    OcrAddSample *dialog = m_sampleTable->dialog();
    if (!dialog) {
        QLOG_DEBUG() << "CharIdentify: crop reply before any add-sample dialog dropped";
        return;
    }
    // Picture i belongs to box i: the list ends before the first picture that cannot be built.
    std::vector<CharROI> samples = cropSamplesFromJson(crop, CropListEnd::AtFirstEmpty);
    if (samples.size() > m_outputs.size())
        samples.resize(m_outputs.size());
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i].label = m_outputs[i].label;
    dialog->setSamples(samples);
}

void CharIdentify::liveRetest()
{
    if (templateInProject()) {
        // The repeated single test stores a missing record itself, so only the template must be there.
        Q_EMIT signalTestAlgorithmParameterChanged();
    } else {
        QLOG_DEBUG() << "CharIdentify live re-test skipped: template not in the project";
    }
}

void CharIdentify::slotGetRunResult()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    Q_EMIT signalWaittingSpinner(QString(), false);
}

void CharIdentify::showJudgeResult(int score)
{
    Q_UNUSED(score)
    onOfflineOnceTestFinished();
}

void CharIdentify::updateResultInfo(const XStruct::AlgorithmTestResult &result)
{
    ui->lb_algorCost->setText(algorithmTimeText(result.AlgorCost));
}
