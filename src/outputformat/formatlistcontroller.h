// The output format list: its rows and their handlers, the insert menu, moves, the output mode's custom-state
// widgets and tool target counts.
#pragma once

#include "outputformat/formattabcontroller.h"
#include "outputformat/showtypeinfo.h"

#include "outputmodel/outputformats.h"

#include <QList>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QRegExpValidator;
class QTableWidgetItem;

namespace dravel::om {

class StateListController;

class FormatListController : public FormatTabController
{
public:
    // The custom output mode's state format lists are the state list's.
    FormatListController(FormatPageContext &context, StateListController &states);

    // The installed view's output format list, or null while no view is installed.
    std::vector<FormatDataItem> *formatList() const;
    void installOutputFormatPage(FormatView &view);
    void uninstallOutputFormatPage();
    void refreshOutputFormat(FormatView &view);
    void clearFormatRows();
    void updateFormatOutputMenuData();
    void installByOutputMode(FormatView &view, int mode);
    void setToolTargetCount(const QString &toolUuid, int count);

private:
    void addFormatItemFromMenu(QAction *action);
    void addRow(const FormatDataItem &item, const ShowTypeInfo &info);
    void addFixedRow(const FormatDataItem &item);
    void removeFormatItem(const std::string &formatUuid);
    void moveOutputFormatUp(FormatView &view);
    void moveOutputFormatDown(FormatView &view);
    void rebuildFormatRows(FormatView &view);
    void connectFormatBox(QComboBox *box, const std::function<void(FormatDataItem &, QComboBox *)> &store);
    QWidget *formatDeleteButton(const FormatDataItem &item, QTableWidgetItem *rowItem);
    QList<FormatDataItem *> formatItemsWithUuid(const QObject *widget);

    StateListController &m_states;
    QMenu *m_outputFormatMenu = nullptr;
    QRegExpValidator *m_customStringValidator = nullptr;
};

} // namespace dravel::om
