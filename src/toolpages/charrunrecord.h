// What the character identification page's runs write into a tool record: each run its own columns, with the trained
// files still to send and the test picture of the online view.
#pragma once

#include "model/ocrdata.h"
#include "model/tooldata.h"

#include <QVector>

#include <opencv2/core/mat.hpp>

class CharIdentify;
class SingleSlider;

namespace Ui {
class CharIdentify;
}

class CharRunRecord
{
public:
    // Which run writes the record; each writes its own columns.
    enum class Write { Confirm, Once, Cycle, Train, TrainKeepParams };

    CharRunRecord(CharIdentify &page, const Ui::CharIdentify &ui, const SingleSlider &similarity);

    void write(XStruct::ToolData &record, Write write, const XStruct::RoiDataList &rois,
               bool isAddSample = false) const;
    // With a ROI in the view: the library written into the project's records and sent to the sensor to train on.
    void sendTraining(bool isAddSample, bool keepParams);

    void setFileList(const QVector<XStruct::OcrFileInfo> &files) { m_fileList = files; }
    void setTestImage(const cv::Mat &image) { m_testImage = image.clone(); }

private:
    int filterResult(int current) const;

    CharIdentify &m_page;
    const Ui::CharIdentify &m_ui;
    const SingleSlider &m_similarity;
    // The trained files of the loaded record; sent with the tests until the next training.
    QVector<XStruct::OcrFileInfo> m_fileList;
    cv::Mat m_testImage;
};
