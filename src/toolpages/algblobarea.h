// The grey blob area tool's parameter page: the area range (relative or in pixels), its blob-area editor and tests.
#pragma once

#include "toolpages/blobareapage.h"
#include "toolpages/blobruns.h"

namespace Ui {
class AlgBlobArea;
}

class AlgBlobArea : public BlobAreaPage
{
    Q_OBJECT

public:
    AlgBlobArea(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                QWidget *parent = nullptr);
    ~AlgBlobArea() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    TestOrder testOrder(TestKind kind) const override { return blobTestOrder(kind); }
    QJsonObject sendExtra(TestKind kind) const override { return blobTestExtra(kind); }
    // The area the sensor measured (its Score), judged against both ranges.
    void showJudgeResult(int area) override;

    // The host tells which picture the image page shows while the tool is edited.
    void setTemplateImageShown(bool shown) override;

    // 1 opens the blob-area editor, any other value returns to the main page.
    void showBlobAreaEdit(int mode) { setEditorOpen(mode); }

protected:
    void writeJudgement(XStruct::ToolData &record) const override;
    void retranslateForm() override;

private:
    Ui::AlgBlobArea *ui;
};
