// The line find tool's parameter page: edge or edge pair calipers, the automatic-parameter switches and the
// high-level caliper and line parameters, on the shared line page steps.
#pragma once

#include "toolpages/linetoolpage.h"

namespace Ui {
class ShapeFindLine;
}

class ShapeFindLine : public LineToolPage
{
    Q_OBJECT

public:
    ShapeFindLine(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                  QWidget *parent = nullptr);
    ~ShapeFindLine() override;

protected:
    int newSelectionMode() const override { return 3; }
    bool pairMode() const override;
    bool trainsOnSubPageChange() const override { return true; }
    void loadFindMode(int findMode) override;
    void loadPageFields(const XStruct::ToolData &record) override;
    void resetPageFields() override;
    void writePageFields(XStruct::ToolData &record, bool subPageRun) override;
    void retranslateForm() override;

private:
    void applyPairLayout(bool pair);
    // The automatic switches lock the editors they stand for.
    void applyEdgeCoupling();
    void applyLineCoupling();

    Ui::ShapeFindLine *ui;
};
