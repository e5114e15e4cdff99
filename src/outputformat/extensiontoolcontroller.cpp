// The extension tool tab: its list of measurements or status tools, the add menu of the kind the view holds, and
// rebuilding the list when an editor closes.
#include "outputformat/extensiontoolcontroller.h"

#include "ui_formatwidget.h"

#include "outputformat/editorcells.h"
#include "outputformat/extensiontoolrows.h"
#include "outputformat/measurecontroller.h"
#include "outputformat/statustoolcontroller.h"

#include "outputmodel/formatview.h"

#include "core/logger.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace dravel::om {

// Shows the view's extension tools as table rows and wires the buttons that add and delete them.
// The view's isMeasure flag picks the kind: rows, add menu and delete handlers go either to the
// measure controller or to the status tool controller. The rows must be in the table before the
// page is installed, because the delete buttons are found by walking the table. The handlers keep
// a pointer to the view, so it must outlive their connections.
ExtensionToolController::ExtensionToolController(FormatPageContext &context, ExtensionToolRows &rows,
                                                 MeasureController &measures, StatusToolController &statusTools)
    : FormatTabController(context)
    , m_rows(rows)
    , m_measures(measures)
    , m_statusTools(statusTools)
{ }

void ExtensionToolController::clearRows()
{
    m_rows.clear();
}

void ExtensionToolController::installExtensionToolRows(FormatView &view)
{
    QTableWidget *table = ui->tableWidget_ExtensionTool;
    while (table->rowCount() > 0)
        table->removeRow(0);
    const ExtensionToolData &data = view.data().extensionToolData;
    if (data.isMeasure) {
        for (size_t i = 0; i < data.measures.size(); ++i)
            m_measures.addMeasureRow(view, static_cast<int>(i));
    } else {
        for (size_t i = 0; i < data.statusTools.size(); ++i)
            m_statusTools.installStatusToolViewAndAction(view, static_cast<int>(i));
    }
}

// The parameter picks which kind is torn down, while the rebuild reads the kind from the view's
// data. Rows come before the page, or the new delete buttons would miss the handlers connected
// there.
void ExtensionToolController::reinstallExtensionTools(FormatView &view, bool isMeasure)
{
    if (isMeasure)
        m_measures.removeMeasureViewAndAction();
    else
        m_statusTools.removeStatusToolViewAndAction();
    installExtensionToolRows(view);
    installExtensionToolPage(view);
}

void ExtensionToolController::installExtensionToolPage(FormatView &view)
{
    FormatView *const shown = &view;
    updateExtensionMenuData(view);
    // Installing again would otherwise stack a second connection for one click. The handler reads
    // m_extensionMenu at the click, so it finds the menu that updateExtensionMenuData made last.
    disconnect(ui->pushButton_add_extensionTool, nullptr, page(), nullptr);
    track(connect(ui->pushButton_add_extensionTool, &QPushButton::clicked, page(),
                  [this] { popUpUnder(ui->pushButton_add_extensionTool, m_extensionMenu); }));
    const bool measures = view.data().extensionToolData.isMeasure;
    QTableWidget *table = ui->tableWidget_ExtensionTool;
    for (int row = 0; row < table->rowCount(); ++row) {
        QLOG_DEBUG() << "in delbtn logic";
        // Column 2 holds the delete button inside a container, so the button is reached through
        // the container's layout. Its old connections to the page go first: two of them would
        // delete twice for one click.
        const QWidget *cell = table->cellWidget(row, 2);
        if (!cell || !cell->layout())
            continue;
        for (int i = 0; i < cell->layout()->count(); ++i) {
            auto *button = qobject_cast<QPushButton *>(cell->layout()->itemAt(i)->widget());
            if (!button)
                continue;
            QLOG_DEBUG() << "delBtn is " << static_cast<const void *>(button);
            disconnect(button, nullptr, page(), nullptr);
            if (measures)
                connect(button, &QPushButton::clicked, page(),
                        [this, shown, button] { m_measures.deleteMeasure(*shown, button); });
            else
                connect(button, &QPushButton::clicked, page(),
                        [this, shown, button] { m_statusTools.deleteStatusTool(*shown, button); });
        }
    }
}

void ExtensionToolController::updateExtensionMenuData(FormatView &view)
{
    FormatView *const shown = &view;
    // Deleting the old menu takes its action and that action's connection along, so an entry for
    // the other kind cannot linger. On the first call the pointer is null and the delete does
    // nothing.
    delete m_extensionMenu;
    m_extensionMenu = new QMenu(page());
    m_extensionMenu->setStyleSheet(QStringLiteral("background-color:#1D2835;"));
    QLOG_DEBUG() << "updateExtensionMenuData";
    if (view.data().extensionToolData.isMeasure) {
        QAction *add = m_extensionMenu->addAction(QCoreApplication::translate("dravel::om::FormatWidget", "测量"));
        connect(add, &QAction::triggered, page(), [this, shown] { m_measures.addMeasure(*shown); });
    } else {
        QAction *add = m_extensionMenu->addAction(QCoreApplication::translate("dravel::om::FormatWidget", "状态统计"));
        connect(add, &QAction::triggered, page(), [this, shown] { m_statusTools.addStatusTool(*shown); });
    }
}

} // namespace dravel::om
