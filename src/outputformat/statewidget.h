// The editor of one output state, a tab of the output format page.
#pragma once

#include "outputmodel/shareditems.h"

#include <QWidget>

#include <memory>

class QResizeEvent;

namespace Ui {
class StateWidget;
}

namespace dravel::om {

class StateView;

// Every edit goes straight into the connected state view; the widget keeps no data of its own and emits nothing.
class StateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StateWidget(bool asDialog, QWidget *parent = nullptr);
    ~StateWidget() override;

    // Fills the rows and the condition choice from a copy of the view's data; once per widget.
    void setStateView(const StateView &view);
    // Rows and the condition choice write into this view from now on.
    void connectView(const std::shared_ptr<StateView> &view);
    // Rebuilds the rows from the view's current tools and connects them to it.
    void reloadTools(const std::shared_ptr<StateView> &view);

protected:
    // The form's texts and the rows' default tool names follow the interface language.
    void changeEvent(QEvent *event) override;

private:
    void addRow(int index, const ToolItem &tool);
    void fixTableHeight();
    void connectRow(int row, const std::weak_ptr<StateView> &view);
    void disconnectRows();

    Ui::StateWidget *ui = nullptr;
    int m_rowHeight = 32;
    int m_maxVisibleRows = 15;
};

} // namespace dravel::om
