// The add-tool dialog: the model's tool types as tiles in group tabs, with a detail panel; exec gives the type or 0.
#pragma once

#include "model/deviceinfo.h"
#include "toolcards/toolresourcemanager.h"
#include "widgets/qframelessdialog.h"

#include <memory>

class ConfigData;
class QButtonGroup;
class QGridLayout;
class ToolItem;

namespace Ui {
class ToolSelectDialog;
}

class ToolSelectDialog : public QFramelessDialog
{
    Q_OBJECT

public:
    ToolSelectDialog(ModelDetailInfo modelDetail, int unused, QWidget *parent = nullptr);
    ~ToolSelectDialog() override;

    // The configuration of the device workspace the dialog serves; null is ignored. Without it
    // initGroupTabs leaves the tabs as the form has them.
    void setWorkspaceConfig(std::shared_ptr<ConfigData> config);
    // Shows the tabs that fit the working project's type; call once, before exec.
    void initGroupTabs();
    void showToolDetail(int toolType);

    QList<ToolItem *> tiles() const { return m_tiles; }

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onGroupButtonClicked();
    void onToolItemHovered();

private:
    void placeToolItem(int toolType, ToolItem *item);
    QGridLayout *gridOfGroup(int group) const;
    // The type the detail pane shows for a stacked page: preferred when the page has its tile, else the page's first
    // tile; preferred when the page has none.
    int detailTypeOn(int page, int preferred) const;
    ToolResourceInfo resourceOf(int toolType);

    Ui::ToolSelectDialog *ui;
    std::shared_ptr<ConfigData> m_config;
    QMap<int, ToolResourceInfo> m_resources;
    QButtonGroup *m_tabGroup = nullptr;
    QList<ToolItem *> m_tiles;
};
