// What the edge count and edge presence pages share: loading, write-back, the four test runs and the default ROI.
#pragma once

#include "tooledit/toolwidget.h"

class EditableNumberWidget;
class QButtonGroup;
class QComboBox;
class QPushButton;

class EdgeToolPage : public ToolWidget
{
    Q_OBJECT

public:
    EdgeToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override;
    // "AlgorExistOnce" and "AlgorExistCycle" on the sensor; offline on the project's records, stamped.
    TestOrder testOrder(TestKind kind) const override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;
    void showJudgeResult(int score) override;
    void setEditEnabled(bool enabled) override;
    void updateToolData(const XStruct::ToolData &record) override;
    void initUiState() override { }
    bool isTrainRequired() override { return false; }
    bool flagRoisOnLoad() override { return true; }

    SingleSlider *sensitivitySlider() const { return m_sensitivitySlider; }

protected:
    // The form's shared widgets, set by the page constructor after setupUi.
    struct Form
    {
        QLabel *title = nullptr;
        QWidget *sensitivity = nullptr;
        QComboBox *polarity = nullptr;
        QPushButton *ok = nullptr;
        QPushButton *ng = nullptr;
        EditableNumberWidget *timeout = nullptr;
        QLabel *algorCost = nullptr;
    };
    void setForm(const Form &form);
    // The page's own fields: load into the widgets, and write back into a record.
    virtual void loadPageFields(const XStruct::ToolData &record) = 0;
    virtual void writePageFields(XStruct::ToolData &record) = 0;
    // FilterResult as the page writes it.
    virtual int filterResult() const;
    void changeEvent(QEvent *event) override;
    virtual void retranslateForm() = 0;

    Form m_form;
    SingleSlider *m_sensitivitySlider = nullptr;

private:
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;
};
