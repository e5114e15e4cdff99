// The figure presence tool's parameter page: whether the trained pattern is found, on the shared pattern steps.
#pragma once

#include "toolpages/figuretoolpage.h"

namespace Ui {
class AlgFigureHasOrNot;
}

class AlgFigureHasOrNot : public FigureToolPage
{
    Q_OBJECT

public:
    AlgFigureHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                      IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~AlgFigureHasOrNot() override;

protected:
    QString algType() const override { return QStringLiteral("FigureHasOrNot"); }
    int confirmLevel() const override { return KeepLevel; }
    bool offlineWithPosCorrect() const override { return false; }
    bool modeKeepsChoice() const override { return false; }
    void retranslateForm() override;

private:
    Ui::AlgFigureHasOrNot *ui;
};
