// The line correction tool's parameter page: nine caliper parameters and the high-level sub-page on the shared line
// page steps; its pair switch only shows a loaded record's FindMode.
#pragma once

#include "toolpages/linetoolpage.h"

namespace Ui {
class LineCorrect;
}

class LineCorrect : public LineToolPage
{
    Q_OBJECT

public:
    LineCorrect(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                QWidget *parent = nullptr);
    ~LineCorrect() override;

protected:
    int newSelectionMode() const override { return 2; }
    bool pairMode() const override { return false; }
    // A record that finds edge pairs (which no editor here can set) shows no results.
    bool showsResults() const override;
    bool trainsOnSubPageChange() const override { return false; }
    void loadFindMode(int findMode) override;
    void retranslateForm() override;

private:
    Ui::LineCorrect *ui;
};
