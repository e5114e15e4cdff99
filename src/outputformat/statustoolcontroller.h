// Status tools of the extension tool list: adding and naming them, their rows, the status tool editor with its base
// tool, counted results, target range and sort orders, confirming, cancelling and deleting.
#pragma once

#include "outputformat/formattabcontroller.h"

#include "outputmodel/extensiontools.h"

#include <string>
#include <vector>

namespace dravel::om {

class ExtensionToolRows;

class StatusToolController : public FormatTabController
{
    Q_OBJECT

public:
    StatusToolController(FormatPageContext &context, ExtensionToolRows &rows);

    void addStatusTool(FormatView &view);
    void installStatusToolViewAndAction(FormatView &view, int index);
    // The local delete form of a row just added asks for no reinstall of the output format list.
    void deleteStatusTool(FormatView &view, const QWidget *button, bool full = true);
    void removeStatusToolViewAndAction();

Q_SIGNALS:
    void btnSetVisible(bool visible);
    void installExtensionTool(bool isMeasure);
    void updateToolData(QString uuid, int num);
    void outputFormatReinstall();

private:
    void editStatusTool(FormatView &view, const QWidget *button);
    bool showStatusToolEditor(FormatView &view, const QString &uuid);
    void selectStatusTool(int index, int state);
    void fillSortOrders(int basis, int order);
    void confirmStatusTool(std::vector<StatusToolData> &statusTools, const QString &uuid);
    void cancelStatusTool();
    void removeStatusToolData(const QString &uuid, ExtensionToolData &data);

    ExtensionToolRows &m_rows;
    StatusToolData m_statusTool_display;
    std::string m_statusStatisticsName;
    int m_maxStatusTools = 150;
    QStringList m_resultFilterNames;
    QStringList m_priorityNames;
    QStringList m_positionOrderNames;
    QStringList m_sizeOrderNames;
    int m_rangeFigLocLow = 1;
    int m_rangeFigLocHigh = 100;
};

} // namespace dravel::om
