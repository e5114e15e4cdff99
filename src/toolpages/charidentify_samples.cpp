// The character identification page's sample library: the sample page and its table, adding samples cropped by the
// sensor and labelled in the dialog, deleting them, and restoring the loaded library when the edit is cancelled.
#include "toolpages/charidentify.h"

#include "core/logger.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/charrunrecord.h"
#include "toolpages/charsampletable.h"
#include "toolpages/charstackpages.h"
#include "toolpages/ocraddsample.h"
#include "toolpages/sampletable.h"
#include "ui_charidentify.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"

namespace {

const int QuestionIcon = 2;
const int ConfirmCancelButtons = 1;

// True when the user confirmed: the modal box answers false for its confirm button.
bool confirmed(const QString &question)
{
    return !DrvMessageBox::showMessage(nullptr, question, QuestionIcon, ConfirmCancelButtons, QString(), true);
}

} // namespace

void CharIdentify::on_pushButton_sampleEdit_clicked()
{
    m_stackPages->show(CharStackPages::SamplePage, true);
    updateSampleTable(false, false, false);
}

void CharIdentify::on_pushButton_closeSample_clicked()
{
    m_stackPages->show(CharStackPages::SettingPage, true);
}

void CharIdentify::updateSampleTable(bool isAddSample, bool sendTrain, bool keepParams)
{
    Q_EMIT signalFontSizeChanged(sampleLabelFontSize(m_samples));
    m_sampleTable->fill(m_samples, [this](int index) {
        if (!confirmed(tr("确定要删除此字符样本?")))
            return;
        if (index < 0 || index >= int(m_samples.size()))
            return;
        m_samples.erase(m_samples.begin() + index);
        updateSampleTable(false, true, false);
    });
    if (sendTrain)
        m_runRecord->sendTraining(isAddSample, keepParams);
}

void CharIdentify::on_pushButton_addSample_clicked()
{
    if (readRoiList().isEmpty())
        return;
    m_outputs = makeOutputs(getLabelsFromResult(currentResult()));
    OcrAddSample *dialog = m_sampleTable->dialogFor(*this);
    dialog->setCharRois(m_samples);
    if (IToolRoiView *view = imagePage() ? imagePage()->imageView() : nullptr)
        view->setResultShowStatus(true);
    setOnceTestMode(3);
    onceTestHandler();
    ModalExec::exec(dialog);
}

void CharIdentify::slotUpdateSamples(std::vector<CharROI> ocrCharRois, QStringList inputList)
{
    if (ocrCharRois.empty())
        return;
    m_samples = std::move(ocrCharRois);
    // The typed labels reach the boxes before the record is written, so that the training request carries them.
    QStringList labels;
    for (const OCRROI &box : m_outputs)
        labels.append(QString::fromStdString(box.label));
    for (int j = 0; j < inputList.size() && j < labels.size(); ++j) {
        if (!inputList.at(j).isEmpty())
            labels[j] = inputList.at(j);
    }
    takeBoxesIntoCurrentResult(labels);
    QLOG_INFO() << "CharIdentify samples updated:" << m_samples.size();
    updateSampleTable(true, true, false);
}

void CharIdentify::on_pushButton_deleteAllSample_clicked()
{
    if (!confirmed(tr("确定要删除所有字符样本?")))
        return;
    m_samples.clear();
    updateSampleTable(false, true, false);
    // The boxes keep their places and lose their labels.
    m_outputs = makeOutputs({});
    m_masterEditResult = makeOcrResult(m_outputs);
    m_onlineTestResult = m_masterEditResult;
    if (IToolRoiView *view = imageView())
        view->setSampleInfo(m_masterEditResult);
}

void CharIdentify::onUpdateSample()
{
    m_samples = m_savedSamples;
    updateSampleTable(false, true, true);
}

OcrAddSample *CharIdentify::addSampleDialog() const
{
    return m_sampleTable->dialog();
}
