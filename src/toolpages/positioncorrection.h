// The position correction tool's parameter page: its form on the shared pattern page steps, the on/off switch and
// the fixed reference point given as an offset from the benchmark.
#pragma once

#include "toolpages/figuretoolpage.h"

class FixedBenchmarkEditor;

namespace Ui {
class PositionCorrection;
}

class PositionCorrection : public FigureToolPage
{
    Q_OBJECT

public:
    PositionCorrection(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                       IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~PositionCorrection() override;

protected:
    QString algType() const override { return QStringLiteral("PositionCorrection"); }
    int confirmLevel() const override;
    bool offlineWithPosCorrect() const override { return false; }
    bool modeKeepsChoice() const override { return false; }
    void loadPageFields(const XStruct::ToolData &record) override;
    void resetPageFields() override;
    void writePageFields(XStruct::ToolData &record) override;
    bool showOwnSubPage(int index) override;
    void benchmarkUpdated() override;
    void retranslateForm() override;

private:
    Ui::PositionCorrection *ui;
    FixedBenchmarkEditor *m_fixedBenchmark = nullptr;
};
