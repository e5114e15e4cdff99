// The pattern classification tool's parameter page: its form on the shared pattern page steps.
#pragma once

#include "toolpages/figuretoolpage.h"

namespace Ui {
class FigureDetect;
}

class FigureDetect : public FigureToolPage
{
    Q_OBJECT

public:
    FigureDetect(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);
    ~FigureDetect() override;

protected:
    QString algType() const override { return QStringLiteral("FigureDetect"); }
    int confirmLevel() const override { return 1; }
    bool offlineWithPosCorrect() const override { return true; }
    bool modeKeepsChoice() const override { return true; }
    void retranslateForm() override;

private:
    Ui::FigureDetect *ui;
};
