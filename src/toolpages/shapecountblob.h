// The blob count tool's parameter page: area and count ranges, blob merging, judgement, its extraction editor and its
// tests.
#pragma once

#include "toolpages/blobruns.h"
#include "toolpages/blobtargetpage.h"

namespace Ui {
// Declared only, so that users of this header do not depend on the generated form.
class ShapeCountBlob;
}

// Loading, write-back and reset each call the shared part in BlobTargetPage and add the border
// choice and the OK/NG judgement.
class ShapeCountBlob : public BlobTargetPage
{
    Q_OBJECT

public:
    ShapeCountBlob(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                   QWidget *parent = nullptr);
    ~ShapeCountBlob() override;

    void updateWindows(const XStruct::ToolData &record, const QString &templateUuid, const QString &toolUuid,
                       bool isNewTool) override;
    // Both test hooks pass the kind straight on to the blob helpers, so this page adds no rule of
    // its own.
    TestOrder testOrder(TestKind kind) const override { return blobTestOrder(kind); }
    QJsonObject sendExtra(TestKind kind) const override { return blobTestExtra(kind); }
    void resetParamWidgets() override;
    void showJudgeResult(int score) override;
    void updateResultInfo(const XStruct::AlgorithmTestResult &result) override;

protected:
    void changeEvent(QEvent *event) override;
    void writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois) override;

private:
    // Owned by the page: created in the constructor, deleted in the destructor.
    Ui::ShapeCountBlob *ui;
};
