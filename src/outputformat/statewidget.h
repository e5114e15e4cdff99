// The editor of one output state, a tab of the output format page.
#pragma once

#include <QWidget>

#include <memory>

namespace dravel::om {

class StateView;

class StateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StateWidget(bool asDialog, QWidget *parent = nullptr);

    // The state shown; shared with the format view.
    void setStateView(std::shared_ptr<StateView> view);
    std::shared_ptr<StateView> stateView() const { return m_view; }

private:
    std::shared_ptr<StateView> m_view;
};

} // namespace dravel::om
