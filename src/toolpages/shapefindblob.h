// The blob locate tool's parameter page: area, angle and count ranges, blob merging, its extraction editor with the
// find-blob preview, and its tests.
#pragma once

#include "model/xenum.h"
#include "toolpages/blobtargetpage.h"

namespace Ui {
class ShapeFindBlob;
}

class ShapeFindBlob : public BlobTargetPage
{
    Q_OBJECT

public:
    ShapeFindBlob(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                  QWidget *parent = nullptr);
    ~ShapeFindBlob() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    TestOrder testOrder(TestKind kind) const override { return displayingTestOrder(kind); }
    void updateToolResult(QJsonObject result) override;
    void resetParamWidgets() override;
    void showJudgeResult(int score) override { Q_UNUSED(score) }

    // Checks the morphology button of a type (0 none, 1 filter, 2 fill); any other type checks none.
    void setMorphType(int type);
    DoubleSlider *angleSlider() const { return m_angle; }

protected:
    void changeEvent(QEvent *event) override;
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;

private:
    Ui::ShapeFindBlob *ui;
    DoubleSlider *m_angle = nullptr;
};
