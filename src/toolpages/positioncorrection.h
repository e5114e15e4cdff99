// The position correction tool's parameter page: its form on the shared pattern page steps, the on/off switch and
// the fixed reference point given as an offset from the benchmark.
#pragma once

#include "toolpages/figuretoolpage.h"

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

    // The red cross of the fixed reference point at the benchmark moved by the offset editors.
    void paintFixedBenchmark();

protected:
    QString algType() const override { return QStringLiteral("PositionCorrection"); }
    int confirmLevel() const override;
    bool offlineWithPosCorrect() const override { return false; }
    bool modeKeepsChoice() const override { return false; }
    void loadPageFields(const XStruct::ToolData &record) override;
    void resetPageFields() override;
    void writePageFields(XStruct::ToolData &record) override;
    bool showOwnSubPage(int index) override;
    void benchmarkUpdated() override { setOffsetRanges(); }
    void retranslateForm() override;

private:
    // The offsets keep the fixed point inside the picture.
    void setOffsetRanges();

    Ui::PositionCorrection *ui;
    QPen m_fixedBenchmarkPen;
};
