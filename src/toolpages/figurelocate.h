// The pattern locate tool's parameter page: the shared pattern page steps with the extended settings tab, the search
// area buttons, the fixed reference point and the stacked-material check with its grey extraction preview.
#pragma once

#include "toolpages/figuretoolpage.h"

#include <memory>

namespace Ui {
class FigureLocate;
}
namespace dravel::zt_tools::find_blob {
class TrainParams;
}

class DoubleSlider;
class FixedBenchmarkEditor;
class SingleSlider;

class FigureLocate : public FigureToolPage
{
    Q_OBJECT

public:
    // Sub-pages of this page beyond the shared ones (the stack holds them in code order).
    enum OwnSubPage { PageBlobAreaEdit = 3, PageLocateFixedBenchmark = 4 };

    FigureLocate(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);
    ~FigureLocate() override;

    void syncWithRoiList() override;
    void initUiState() override;
    void showJudgeResult(int score) override { Q_UNUSED(score) }
    void slotColorPicked(QRgb color, bool add) override;
    bool getDefaultToolRoi(XStruct::RoiData &out, int roiType) override;
    bool getDefaultSearchRoi(XStruct::RoiData &out) override
    {
        Q_UNUSED(out)
        return false;
    }
    bool flagRoisOnLoad() override { return true; }

    // Checks the region-operation button of type (0 none, 1 filter, 2 fill); any other value checks none.
    void setMorphType(int type);
    // The checked region-operation button's type, -1 when none is checked.
    int currentMorphType() const;
    // Asks for a grey extraction preview; requests made in one pass of the event loop give one preview.
    void refreshBlobPreview();

    DoubleSlider *greySlider() const { return m_greySlider; }
    SingleSlider *morphSizeSlider() const { return m_morphSizeSlider; }
    DoubleSlider *areaRangeSlider() const { return m_areaRangeSlider; }
    SingleSlider *distanceSlider() const { return m_distanceSlider; }

protected:
    QString algType() const override { return QStringLiteral("FigureLocate"); }
    int confirmLevel() const override { return tool_level; }
    bool offlineWithPosCorrect() const override { return false; }
    bool modeKeepsChoice() const override { return false; }
    void loadPageFields(const XStruct::ToolData &record) override;
    void resetPageFields() override;
    void writePageFields(XStruct::ToolData &record) override;
    void enterRunParams() override;
    void confirmRunParams() override { }
    bool showOwnSubPage(int index) override;
    bool subPageUsesTemplate(int index) const override
    {
        return index == PageTemplateEdit || index == PageBlobAreaEdit;
    }
    void writeRunMode(XStruct::ToolData &record, bool projectRun) const override;
    void benchmarkUpdated() override;
    void retranslateForm() override;

private:
    void createPageSliders();
    void connectPageWidgets();
    void connectBlobAreaWidgets();
    void targetEditFinished(bool lowEdited);
    void showDetectArgs(bool show);
    // The grey extraction sub-page: entering, cancel and confirm.
    void enterBlobAreaEdit();
    void cancelBlobAreaEdit();
    void confirmBlobAreaEdit();
    void setPickButtonsEnabled();
    // The grey slider shows the range the training parameters now hold.
    void showTrainedGreyRange();
    void renderBlobPreview(dravel::zt_tools::find_blob::TrainParams &params);

    Ui::FigureLocate *ui;
    DoubleSlider *m_areaRangeSlider = nullptr;
    SingleSlider *m_distanceSlider = nullptr;
    DoubleSlider *m_greySlider = nullptr;
    SingleSlider *m_morphSizeSlider = nullptr;
    FixedBenchmarkEditor *m_fixedBenchmark = nullptr;
    std::unique_ptr<dravel::zt_tools::find_blob::TrainParams> m_trainParams;
    XStruct::RoiDataList m_savedRois;
    bool m_previewIdle = true;
    QPen m_previewPen;
};
