// The figure counter tool's parameter page: how often the trained pattern must be found, on the shared figure steps.
#pragma once

#include "toolpages/figurepatternpage.h"

namespace Ui {
class AlgFigureCounter;
}

class AlgFigureCounter : public FigurePatternPage
{
    Q_OBJECT

public:
    AlgFigureCounter(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                     IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~AlgFigureCounter() override;

    // Green when the count lies in the range (bounds included), red otherwise; only while the sensor runs a cycle.
    void showJudgeResult(int score) override;

protected:
    void loadPageFields(const XStruct::ToolData &record) override;
    void writePageFields(XStruct::ToolData &record) override;
    void resetPageFields() override;
    void retranslateForm() override;

private:
    void orderCountRange(bool firstEdited);

    Ui::AlgFigureCounter *ui;
};
