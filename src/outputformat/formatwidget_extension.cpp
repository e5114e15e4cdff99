// The extension tool list shared by measurements and status tools: its rows, rebuilding it, and spreading a tool
// into the states and the current device.
#include "outputformat/formatwidget.h"

#include "ui_formatwidget.h"

#include "outputformat/installutils.h"

#include "outputmodel/formatview.h"

#include "widgets/drvmessagebox.h"

#include "core/logger.h"

#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

// Keeps the rows of the extension tool table and the copies of each tool in step. A full rebuild
// empties the table and refills it from the view's record, as measurements or as status tools
// depending on the record's flag. Each row's two buttons carry the pointer of the row's name item,
// which is why that pointer type is registered for QVariant here, and a later delete finds its row
// through it. Adding a tool copies it into the states, their stored records and the current
// device; withdrawing one undoes this by name in the states and by uuid in the device.
Q_DECLARE_METATYPE(QTableWidgetItem *)

namespace dravel::om {

void FormatWidget::installExtensionToolRows(FormatView &view)
{
    QTableWidget *table = ui->tableWidget_ExtensionTool;
    while (table->rowCount() > 0)
        table->removeRow(0);
    const ExtensionToolData &data = view.data().extensionToolData;
    if (data.isMeasure) {
        for (size_t i = 0; i < data.measures.size(); ++i)
            addMeasureRow(view, static_cast<int>(i));
    } else {
        for (size_t i = 0; i < data.statusTools.size(); ++i)
            installStatusToolViewAndAction(view, static_cast<int>(i));
    }
}

// The argument only picks which kind of rows is torn down; the refill goes by the isMeasure flag
// stored in the view's record.
void FormatWidget::reinstallExtensionTools(FormatView &view, bool isMeasure)
{
    if (isMeasure)
        removeMeasureViewAndAction();
    else
        removeStatusToolViewAndAction();
    installExtensionToolRows(view);
    installExtensionToolPage(view);
}

// Appends one row and returns its buttons in the order edit, delete.
std::array<QPushButton *, 2> FormatWidget::addExtensionToolRow(const QString &name, const QString &uuid)
{
    QTableWidget *table = ui->tableWidget_ExtensionTool;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, m_rowHeight);
    QTableWidgetItem *item = makeCenteredItem(name);
    table->setItem(row, 0, item);
    std::array<QPushButton *, 2> buttons {};
    table->setCellWidget(
        row, 1, makeCellButton(QStringLiteral(":/image/resources/image/SettingPages/btn_icon_edit.png"), &buttons[0]));
    table->setCellWidget(
        row, 2,
        makeCellButton(QStringLiteral(":/image/resources/image/SettingPages/icon_delete_default.png"), &buttons[1]));
    for (QPushButton *button : buttons) {
        // The item is stored instead of the row number because numbers shift when an earlier row
        // is deleted.
        button->setProperty("row_pointer", QVariant::fromValue(item));
        button->setProperty("row_uuid", uuid);
    }
    return buttons;
}

void FormatWidget::removeExtensionToolRow(const QWidget *button)
{
    QTableWidget *table = ui->tableWidget_ExtensionTool;
    const auto *item = button->property("row_pointer").value<QTableWidgetItem *>();
    // The item may already be gone with its row; only an item still in the table names a row.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0) == item) {
            table->removeRow(row);
            return;
        }
    }
}

void FormatWidget::spreadExtensionTool(FormatView &view, const ToolItem &tool, const char *logText)
{
    const auto states = view.stateViews();
    std::vector<StateViewData> &datas = view.data().stateViewDatas;
    // Only states present in both lists are served: 3 state items with 2 state views handle states
    // 0 and 1.
    const size_t count = std::min(view.data().stateItems.size(), states.size());
    for (size_t i = 0; i < count; ++i) {
        ToolItem item = tool;
        // The copy goes left in every state except one defined as "NG".
        item.left = view.stateDefs(static_cast<int>(i)) != "NG";
        states[i]->appendToolItem(item);
        // The stored records may be fewer than the views, so each index is checked before writing.
        if (i < datas.size()) {
            datas[i].toolItems.push_back(item);
            if (!datas[i].devices.empty())
                datas[i].devices.front().tools.push_back(item);
        }
    }
    QLOG_DEBUG() << logText;
    if (!m_currentDevice)
        return;
    ToolItem item = tool;
    item.left = true;
    m_currentDevice->tools.push_back(item);
    QLOG_DEBUG() << "dev.tools.size() is:" << static_cast<int>(m_currentDevice->tools.size());
}

// True only if the current device lost the tool; the states have been changed even when it returns
// false.
bool FormatWidget::withdrawExtensionTool(FormatView &view, const std::string &name, const std::string &uuid)
{
    const auto states = view.stateViews();
    for (size_t i = 0; i < states.size(); ++i) {
        states[i]->removeToolItem(name);
        states[i]->removeTotalTool(name);
        view.removeStateTool(static_cast<int>(i), name);
    }
    if (!m_currentDevice)
        return false;
    std::vector<ToolItem> &tools = m_currentDevice->tools;
    const auto it = std::find_if(tools.begin(), tools.end(), [&](const ToolItem &tool) { return tool.uuid == uuid; });
    if (it == tools.end())
        return false;
    tools.erase(it);
    return true;
}

void FormatWidget::showExtensionLimitMessage(const QString &text)
{
    DrvMessageBox::showMessage(messageParent(), text, 1, 0, QString(), true);
}

} // namespace dravel::om
