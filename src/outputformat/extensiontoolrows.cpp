// The extension tool list shared by measurements and status tools: its rows, and spreading a tool into the states
// and the current device and taking it out again.
#include "outputformat/extensiontoolrows.h"

#include "ui_formatwidget.h"

#include "outputformat/installutils.h"

#include "outputmodel/formatview.h"

#include "widgets/drvmessagebox.h"

#include "core/logger.h"

#include <QLayout>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

// Keeps the table of extension tools and, apart from it, the copies of a tool held by the states
// and the current device. The buttons of a row carry the row's first item as a pointer in a
// QVariant, which is what the metatype declaration allows, and removal finds the row by that item.
// Spreading and withdrawing a tool leave the table alone, so a caller has to change the rows
// separately.
Q_DECLARE_METATYPE(QTableWidgetItem *)

namespace dravel::om {

ExtensionToolRows::ExtensionToolRows(FormatPageContext &context)
    : FormatTabController(context)
{ }

// The buttons remember the item and not the row number, because numbers shift: after row 0 is
// removed, the tool of row 2 stands in row 1 but keeps its item. The result holds the edit button
// at 0 and the delete button at 1.
std::array<QPushButton *, 2> ExtensionToolRows::addRow(const QString &name, const QString &uuid)
{
    QTableWidget *table = ui->tableWidget_ExtensionTool;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, formatRowHeight);
    QTableWidgetItem *item = makeCenteredItem(name);
    table->setItem(row, 0, item);
    std::array<QPushButton *, 2> buttons {};
    table->setCellWidget(
        row, 1, makeCellButton(QStringLiteral(":/image/resources/image/SettingPages/btn_icon_edit.png"), &buttons[0]));
    table->setCellWidget(
        row, 2,
        makeCellButton(QStringLiteral(":/image/resources/image/SettingPages/icon_delete_default.png"), &buttons[1]));
    for (QPushButton *button : buttons) {
        button->setProperty("row_pointer", QVariant::fromValue(item));
        button->setProperty("row_uuid", uuid);
    }
    return buttons;
}

void ExtensionToolRows::removeRow(const QWidget *button)
{
    QTableWidget *table = ui->tableWidget_ExtensionTool;
    // The pointer is compared and not dereferenced, so a stale one does no harm here.
    const auto *item = button->property("row_pointer").value<QTableWidgetItem *>();
    // The item may already be gone with its row; only an item still in the table names a row.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0) == item) {
            table->removeRow(row);
            return;
        }
    }
}

void ExtensionToolRows::spreadTool(FormatView &view, const ToolItem &tool, const char *logText)
{
    const auto states = view.stateViews();
    std::vector<StateViewData> &datas = view.data().stateViewDatas;
    // The index runs over the state items and the state views together, so the shorter one sets
    // the limit: three items with two views give the indexes 0 and 1.
    const size_t count = std::min(view.data().stateItems.size(), states.size());
    for (size_t i = 0; i < count; ++i) {
        ToolItem item = tool;
        // A state defined as "NG" gets its copy with left false, any other state with left true.
        // The current device's copy further down has left true whatever the states are.
        item.left = view.stateDefs(static_cast<int>(i)) != "NG";
        states[i]->appendToolItem(item);
        if (i < datas.size()) {
            datas[i].toolItems.push_back(item);
            if (!datas[i].devices.empty())
                datas[i].devices.front().tools.push_back(item);
        }
    }
    QLOG_DEBUG() << logText;
    if (!currentDevice())
        return;
    ToolItem item = tool;
    item.left = true;
    currentDevice()->tools.push_back(item);
    QLOG_DEBUG() << "dev.tools.size() is:" << static_cast<int>(currentDevice()->tools.size());
}

// The states are cleared even without a current device, so false does not mean that nothing was
// removed. From the device just the first tool with the uuid is erased.
bool ExtensionToolRows::withdrawTool(FormatView &view, const std::string &name, const std::string &uuid)
{
    const auto states = view.stateViews();
    for (size_t i = 0; i < states.size(); ++i) {
        states[i]->removeToolItem(name);
        states[i]->removeTotalTool(name);
        view.removeStateTool(static_cast<int>(i), name);
    }
    if (!currentDevice())
        return false;
    std::vector<ToolItem> &tools = currentDevice()->tools;
    const auto it = std::find_if(tools.begin(), tools.end(), [&](const ToolItem &tool) { return tool.uuid == uuid; });
    if (it == tools.end())
        return false;
    tools.erase(it);
    return true;
}

void ExtensionToolRows::showLimitMessage(const QString &text)
{
    DrvMessageBox::showMessage(messageParent(), text, 1, 0, QString(), true);
}

void ExtensionToolRows::clear()
{
    QTableWidget *table = ui->tableWidget_ExtensionTool;
    // The handlers are cut while the cells can still be reached through the table; once the rows
    // are gone, cellWidget no longer leads to the buttons.
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column : { 1, 2 }) {
            const QWidget *cell = table->cellWidget(row, column);
            if (!cell || !cell->layout())
                continue;
            for (int i = 0; i < cell->layout()->count(); ++i) {
                if (auto *button = qobject_cast<QPushButton *>(cell->layout()->itemAt(i)->widget()))
                    disconnect(button, nullptr, page(), nullptr);
            }
        }
    }
    while (table->rowCount() > 0)
        table->removeRow(0);
    QLOG_DEBUG() << "uninstallExtensionToolView";
}

} // namespace dravel::om
