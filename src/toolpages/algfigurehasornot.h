// The figure presence tool's parameter page: whether the trained pattern is found, on the shared figure steps.
#pragma once

#include "toolpages/figurepatternpage.h"

namespace Ui {
class AlgFigureHasOrNot;
}

class AlgFigureHasOrNot : public FigurePatternPage
{
    Q_OBJECT

public:
    AlgFigureHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                      IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~AlgFigureHasOrNot() override;

    // Red only below the similarity, green otherwise; only while the sensor runs a cycle.
    void showJudgeResult(int score) override;
    void updateToolResult(QJsonObject result) override;

protected:
    bool searchAreaOnlyOnMain() const override { return true; }
    bool runParamsMarkEditing() const override { return true; }
    void retranslateForm() override;

private:
    Ui::AlgFigureHasOrNot *ui;
};
