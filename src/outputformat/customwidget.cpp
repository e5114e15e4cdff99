// The custom logic and number sorting editor embedded in the output format page.
#include "outputformat/customwidget.h"

#include "outputformat/dialogflags.h"

namespace dravel::om {

CustomWidget::CustomWidget(bool asDialog, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomWidget"));
    applyDialogFlags(this, asDialog);
}

void CustomWidget::installCustomLogic(CustomLogicData *data, DeviceTools *currentDevice)
{
    m_data = data;
    m_currentDevice = currentDevice;
}

void CustomWidget::clearWidgets()
{
    m_data = nullptr;
    m_currentDevice = nullptr;
}

void CustomWidget::showNumberSortingOutputString(const QString &)
{ }

} // namespace dravel::om
