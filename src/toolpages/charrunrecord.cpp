// What each run of the character identification page writes into a tool record, and the training request.
#include "toolpages/charrunrecord.h"

#include "model/imagematrix_json.h"
#include "model/xenum.h"
#include "toolpages/charidentify.h"
#include "toolpages/charsamples.h"
#include "toolpages/ocrboxes.h"
#include "ui_charidentify.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <utility>

// Fills a tool record from the page's widgets and state, where the kind of run decides which
// columns are touched, and sends the training request. write() sets the columns; sendTraining()
// hands it to the page as a callback and then sends the records the page returns. The file list
// and the test picture come in through their setters and stay here, so they must be set before the
// write that is to carry them. The page, the form and the slider are held by reference and must
// outlive this object.
CharRunRecord::CharRunRecord(CharIdentify &page, const Ui::CharIdentify &ui, const SingleSlider &similarity)
    : m_page(page)
    , m_ui(ui)
    , m_similarity(similarity)
{ }

int CharRunRecord::filterResult(int current) const
{
    // NG is looked at first and wins if both buttons are checked; with neither checked the record
    // keeps its value.
    if (m_ui.pushButton_filter_ng->isChecked())
        return 0;
    if (m_ui.pushButton_filter_ok->isChecked())
        return 1;
    return current;
}

void CharRunRecord::write(XStruct::ToolData &record, Write write, const XStruct::RoiDataList &rois,
                          bool isAddSample) const
{
    // Every run but a confirm stamps the record, and for TrainKeepParams the stamp is all that is
    // written.
    if (write != Write::Confirm)
        m_page.stampRecord(record);
    if (write == Write::TrainKeepParams)
        return;
    XStruct::OcrData &ocr = record.ocrData;
    ocr.Simimarity = m_similarity.value();
    record.FilterResult = filterResult(record.FilterResult);
    ocr.ContentType = m_ui.comboBox_charType->currentIndex();
    ocr.Timeout = m_ui.widget_algorithm_timeout->value();
    // A cycle run leaves the stored line count alone; text that is no number would be stored as 0.
    if (write != Write::Cycle)
        ocr.ReadLines = m_ui.comboBox_readLines->currentText().toInt();
    switch (write) {
    case Write::Confirm:
        ocr.OCRResult = m_page.masterEditResult();
        break;
    case Write::Cycle:
        ocr.OCRResult = m_page.onlineTestResult();
        break;
    // Once and Train end up here, since TrainKeepParams has already returned.
    default:
        ocr.OCRResult = std::as_const(m_page).currentResult();
        break;
    }
    ocr.RegisteredSamples = samplesToJson(m_page.samples());
    ocr.OnOfflineTestImage = XStruct::matToJson(m_testImage);
    ocr.OCRTestModel = m_page.testMode();
    // Set on each write that gets this far, so a true left by an earlier training goes back to
    // false with the next confirm or test.
    ocr.IsAddSample = write == Write::Train && isAddSample;
    ocr.JudgmentParamList = m_page.getJudgmentParamList();
    // Confirm and Train leave both lists in the record as they were.
    if (write == Write::Once || write == Write::Cycle) {
        ocr.TempleateInfoList = ocrTemplateInfoList(m_page.outputs());
        ocr.FileInfoList = m_fileList;
    }
    // Of three regions with one marked isOcrResult, a cycle record stores two and the other runs
    // store all three.
    if (write == Write::Cycle) {
        XStruct::RoiDataList withoutBoxes;
        for (const XStruct::RoiData &roi : rois) {
            if (!roi.isOcrResult)
                withoutBoxes.append(roi);
        }
        record.RoiDataList = withoutBoxes;
    } else {
        record.RoiDataList = rois;
    }
}

void CharRunRecord::sendTraining(bool isAddSample, bool keepParams)
{
    // Without a region nothing is written or sent, and the file list is kept.
    const XStruct::RoiDataList rois = m_page.readRoiList();
    if (rois.isEmpty())
        return;
    const Write how = keepParams ? Write::TrainKeepParams : Write::Train;
    const QVector<XStruct::ToolData> records = m_page.writeRunRecords(
        [this, how, &rois, isAddSample](XStruct::ToolData &record) { write(record, how, rois, isAddSample); });
    // The sensor holds the trained files from now on; the next tests send none.
    m_fileList.clear();
    for (const XStruct::ToolData &record : records)
        m_page.sendTest(record, XEnum::toQString(XEnum::OrderKey::AlgorCharIdentifyTrain));
}
