// The output states: their rows and tabs, adding, editing and removing them, the tools the custom editor announces,
// and the per-state format lists of the custom output mode.
#pragma once

#include "outputformat/formattabcontroller.h"

#include "outputmodel/outputformats.h"
#include "outputmodel/stateview.h"
#include "outputmodel/views.h"

#include "model/btnreusebody.h"

#include <string>
#include <vector>

namespace dravel::om {

class IoLinesController;

class StateListController : public FormatTabController
{
    Q_OBJECT

public:
    StateListController(FormatPageContext &context, IoLinesController &ioLines);

    void installStateItemViews(const std::vector<StateItem> &items, const std::vector<StateView> &views);
    void connectStateItemView(int row, FormatView &view);
    void addStateItemView(FormatView &view);
    void addToolIntoStateViews(FormatView &view, const ToolItem &tool);
    void removeToolFromStateViews(FormatView &view, const std::string &name);
    void installOutputStates(const OutputFormatView &outputFormatView);
    void saveStateFormatList(FormatView &view);
    void showStateFormatList(FormatView &view);

Q_SIGNALS:
    void stateChange();
    void btnReuseRequest(BtnReuseBody btnReuseBody);
    void ioValueChanged(dravel::om::IOItem ioItem);

private:
    void installStateItemView(int row, const StateItem &item, const StateView &view);
    void editStateItemView(FormatView &view, const QWidget *button);
    void removeStateItemView(FormatView &view, const QWidget *button);
    void showStateFormatPreview(const std::vector<FormatDataItem> &list);
    void fixStateTableHeight();

    IoLinesController &m_ioLines;
};

} // namespace dravel::om
