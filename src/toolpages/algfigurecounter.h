// The figure counter tool's parameter page: how often the trained pattern must be found, on the shared pattern steps.
#pragma once

#include "toolpages/figuretoolpage.h"

namespace Ui {
class AlgFigureCounter;
}

class AlgFigureCounter : public FigureToolPage
{
    Q_OBJECT

public:
    AlgFigureCounter(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                     IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~AlgFigureCounter() override;

    // Ends an offline run; green when the count lies in the range (bounds included), red otherwise, only while the
    // sensor runs a cycle.
    void showJudgeResult(int score) override;
    // The benchmark only: the judgement has ended the offline run already.
    void updateToolResult(QJsonObject result) override;

protected:
    QString algType() const override { return QStringLiteral("FigureCounter"); }
    int confirmLevel() const override { return KeepLevel; }
    bool offlineWithPosCorrect() const override { return false; }
    bool modeKeepsChoice() const override { return false; }
    void loadPageFields(const XStruct::ToolData &record) override;
    void writePageFields(XStruct::ToolData &record) override;
    void resetPageFields() override;
    void retranslateForm() override;

private:
    void orderCountRange(bool firstEdited);

    Ui::AlgFigureCounter *ui;
};
