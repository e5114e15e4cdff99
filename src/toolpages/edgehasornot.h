// The edge presence tool's parameter page.
#pragma once

#include "toolpages/edgetoolpage.h"

namespace Ui {
class EdgeHasOrNot;
}

class EdgeHasOrNot : public EdgeToolPage
{
    Q_OBJECT

public:
    EdgeHasOrNot(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                 QWidget *parent = nullptr);
    ~EdgeHasOrNot() override;

protected:
    void loadPageFields(const XStruct::ToolData &record) override;
    void writePageFields(XStruct::ToolData &record) override;
    int filterResult() const override;
    void retranslateForm() override;

private:
    Ui::EdgeHasOrNot *ui;
};
