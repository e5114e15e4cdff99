// The circle find tool's parameter page: the circle between two drawn circles, judged by score, diameter,
// circularity and target count, with every centre found shown.
#pragma once

#include "toolpages/circleedgepage.h"

namespace Ui {
class ShapeFindCircle;
}

class ShapeFindCircle : public CircleEdgePage
{
    Q_OBJECT

public:
    ShapeFindCircle(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                    QWidget *parent = nullptr);
    ~ShapeFindCircle() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void syncWithRoiList() override;
    void setEditEnabled(bool enabled) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;

protected:
    void writeOwnJudgement(XStruct::ToolData &record) const override;
    void writeDisplayExtras(XStruct::ToolData &record) const override;
    bool readResult(const QJsonObject &result, FoundCircle &out) const override;
    FoundCircleLabels resultLabels() const override;
    void retranslateForm() override;

private:
    void connectWidgets();
    void retitleFolds();
    void swapDiameters();

    Ui::ShapeFindCircle *ui;
};
