// The edge count tool's parameter page.
#pragma once

#include "toolpages/edgetoolpage.h"

namespace Ui {
class EdgeCounter;
}

class EdgeCounter : public EdgeToolPage
{
    Q_OBJECT

public:
    EdgeCounter(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                QWidget *parent = nullptr);
    ~EdgeCounter() override;

protected:
    void loadPageFields(const XStruct::ToolData &record) override;
    void writePageFields(XStruct::ToolData &record) override;
    void retranslateForm() override;

private:
    // Keeps the low end of the count range at or below the high end; the follower moves silently.
    void orderCountRange(bool lowEdited);

    Ui::EdgeCounter *ui;
};
