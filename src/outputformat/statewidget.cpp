// The editor of one output state, a tab of the output format page.
#include "outputformat/statewidget.h"

#include "outputformat/dialogflags.h"

#include "outputmodel/stateview.h"

namespace dravel::om {

StateWidget::StateWidget(bool asDialog, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StateWidget"));
    applyDialogFlags(this, asDialog);
}

void StateWidget::setStateView(std::shared_ptr<StateView> view)
{
    m_view = std::move(view);
}

} // namespace dravel::om
