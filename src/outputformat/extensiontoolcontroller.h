// The extension tool tab: its list of measurements or status tools, the add menu of the kind the view holds, and
// rebuilding the list when an editor closes.
#pragma once

#include "outputformat/formattabcontroller.h"

class QMenu;

namespace dravel::om {

class ExtensionToolRows;
class MeasureController;
class StatusToolController;

class ExtensionToolController : public FormatTabController
{
public:
    ExtensionToolController(FormatPageContext &context, ExtensionToolRows &rows, MeasureController &measures,
                            StatusToolController &statusTools);

    void installExtensionToolRows(FormatView &view);
    void installExtensionToolPage(FormatView &view);
    void reinstallExtensionTools(FormatView &view, bool isMeasure);
    void updateExtensionMenuData(FormatView &view);
    void clearRows();

private:
    ExtensionToolRows &m_rows;
    MeasureController &m_measures;
    StatusToolController &m_statusTools;
    QMenu *m_extensionMenu = nullptr;
};

} // namespace dravel::om
