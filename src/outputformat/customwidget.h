// The custom logic and number sorting editor embedded in the output format page.
#pragma once

#include "outputmodel/customlogic.h"
#include "outputmodel/shareditems.h"

#include <QWidget>

#include <string>

namespace dravel::om {

class CustomWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CustomWidget(bool asDialog, QWidget *parent = nullptr);

    // Shows the logics and sortings of the record; the record must outlive the next clearWidgets.
    void installCustomLogic(CustomLogicData *data, DeviceTools *currentDevice);
    // Drops the connections the last install made.
    void clearWidgets();
    // The sensor's number sorting result.
    void showNumberSortingOutputString(const QString &text);

Q_SIGNALS:
    void signalUpdateOutputFormat();
    void signalRemoveToolIntoStateView(std::string toolName);
    void signalAddToolIntoStateView(dravel::om::ToolItem item);
    void signalNumberSortingTest(dravel::om::NumberSortingData data);
    void signalUpdateImageRename();
    void signalShowPrevNextButton(bool visible);
    void signalOutConfigEditing(bool editing);

private:
    CustomLogicData *m_data = nullptr;
    DeviceTools *m_currentDevice = nullptr;
};

} // namespace dravel::om
