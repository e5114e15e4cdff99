// The output format page's tab controllers: what they share.
#include "outputformat/formattabcontroller.h"

namespace dravel::om {

FormatTabController::FormatTabController(FormatPageContext &context)
    : QObject(context.page)
    , m_context(context)
    , ui(context.ui)
{ }

QWidget *FormatTabController::messageParent() const
{
    return m_context.messageParent ? m_context.messageParent.data() : m_context.page;
}

void FormatTabController::track(const QMetaObject::Connection &connection)
{
    m_context.installConnections.append(connection);
}

} // namespace dravel::om
