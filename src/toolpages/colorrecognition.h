// The colour recognition tool's parameter page: similarity, judgement, and the colour range and reference colour
// sub-pages that train on the template picture.
#pragma once

#include "platform/ztcolor_identification/color_identification.h"
#include "tooledit/toolwidget.h"
#include "toolpages/pageruns.h"

class DoubleSlider;
class SingleSlider;

namespace Ui {
class ColorRecognition;
}

class ColorRecognition : public ToolWidget
{
    Q_OBJECT

public:
    ColorRecognition(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                     IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~ColorRecognition() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override;
    // "AlgorColorRecognition" in every run, the repeat stamped too; no offline run, so the cycle is on the sensor.
    TestOrder testOrder(TestKind kind) const override;
    QJsonObject sendExtra(TestKind kind) const override;
    void confirm() override;
    void setEditEnabled(bool enabled) override { Q_UNUSED(enabled) }
    void initUiState() override { }
    void showJudgeResult(int score) override;
    void updateRoiShapeSelector(const XStruct::RoiDataList &list) override;
    void setRunControlsEnabled(bool enabled) override;
    void slotRoiDataChanged() override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool isTrainRequired() override { return false; }
    bool flagRoisOnLoad() override { return true; }
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;

    // The colour range sub-page: trains with the chosen sensitivity and shows the range and its mean colour.
    void openColorRangePage();
    void trainColorRange();
    // The reference colour sub-page: trains and shows the reference colour.
    void openReferenceColorPage();
    void trainReferenceColor();
    void applyUseMainImage();

protected:
    void changeEvent(QEvent *event) override;

private:
    void initWindow();
    void connectWidgets();
    void setUpSliders();
    void setRangeSlidersEnabled(int sensitivityIndex);
    void changeSensitivity(int index);
    void editColourRange();
    void editReferenceColour();
    void leaveSubPage(QWidget *subPage);
    void showSubPage(QWidget *subPage);
    void showUseMainImageLook(bool useMain);
    zt_tools::color_identification::hsv typedColour() const;
    // The training picture and ROI; false (with a warning for a picture that does not fit) when either is empty.
    bool trainingInput(kbase::XImage &picture, kbase::Roi &roi) const;
    void writeParams(XStruct::ToolData &record, const XStruct::RoiDataList &rois) const;
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override { writeParams(record, rois); }

    Ui::ColorRecognition *ui;
    SingleSlider *m_similaritySlider = nullptr;
    DoubleSlider *m_hSlider = nullptr;
    DoubleSlider *m_sSlider = nullptr;
    DoubleSlider *m_vSlider = nullptr;
    zt_tools::color_identification::TrainParams m_trainParams;
    zt_tools::color_identification::HSVRange m_hsvRange;
    zt_tools::color_identification::hsv m_colorId;
    int m_sensitivityIndex = 2;
    bool m_hsvSliderMoved = false;
    const bool m_defaultUseMainImage = true;
    const int m_defaultSensitivity = 2;
};
