// The blob classification tool's parameter page: the blob area range (relative or in pixels), its blob-area editor
// with the extraction preview, its tests and the measured area.
#pragma once

#include "toolpages/blobareapage.h"

namespace Ui {
class BlobClassification;
}

class BlobClassification : public BlobAreaPage
{
    Q_OBJECT

public:
    BlobClassification(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                       IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~BlobClassification() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    void updateToolResult(QJsonObject result) override;
    void showJudgeResult(int score) override;

    // 1 opens the blob-area editor, any other value returns to the main page.
    void switchBlobAreaEditMode(int mode) { setEditorOpen(mode); }

protected:
    void writeJudgement(XStruct::ToolData &record) const override;
    void retranslateForm() override;

private:
    // The extraction of the tool ROI on the template picture as the "templ-blob-points" overlay; false without a
    // usable ROI.
    bool renderBlobPoints();

    Ui::BlobClassification *ui;
};
