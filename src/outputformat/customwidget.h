// The custom logic and number sorting editor embedded in the output format page.
#pragma once

#include "outputmodel/customlogic.h"
#include "outputmodel/shareditems.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QMenu;
class QRegExpValidator;

class QEvent;

namespace Ui {
class CustomWidget;
}

namespace dravel::om {

class CustomWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CustomWidget(bool asDialog, QWidget *parent = nullptr);
    ~CustomWidget() override;

    // Connects the detail pages' buttons and the purges; the record and the device must outlive disconnectAll.
    void initConnections(CustomLogicData *data, DeviceTools *currentDevice);
    // Takes working copies of the record, rebuilds both tables and shows the main page.
    void setViewData(CustomLogicData *data, DeviceTools *currentDevice);
    // Drops what initConnections connected.
    void disconnectAll();

    // The sensor's answer to a number sorting test run, without its three leading characters.
    void showNumberSortingResult(const QString &text);

Q_SIGNALS:
    void signalShowPrevNextButton(bool visible);
    void signalUpdateOutputFormat();
    void signalUpdateImageRename();
    void signalUpdateCustomLogic();
    void signalUpdateNumberSorting();
    void signalRemoveToolIntoStateView(std::string toolName);
    void signalAddToolIntoStateView(dravel::om::ToolItem tool);
    void signalNumberSortingTest(dravel::om::NumberSortingData data);
    void signalOutConfigEditing(bool editing);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTableHeaders();
    void retranslateRowNames();
    using LogicList = std::array<CustomLogicalData, 4>;
    using SortingList = std::array<NumberSortingData, 4>;

    void showMainPage();
    void showDetailPage(QWidget *detail);
    void leaveDetailPage();
    std::vector<ToolItem> *toolList() const;
    void eraseTools(const std::string &uuid);
    void addTool(const ToolItem &tool);

    // Custom logics.
    void updateCustomLogicalTable();
    void switchCustomLogical(bool checked);
    void updateCustomLogicalSwitch(int index, bool enable);
    void displayCustomLogicalDetailTable(int index);
    void addAssociateRow(const QString &key, const QString &text);
    void clearAssociateTable();
    void checkAssociateRadio(const QString &key, int useType);
    void saveCustomLogicalDetail();
    void clearCustomLogicalDetail();
    void confirmCustomLogicalDetail();
    void cancelCustomLogicalDetail();
    void purgeCustomLogicAssociations();

    // Number sortings.
    void updateNumberSortingTable();
    void switchNumberSorting(bool checked);
    void updateNumberSortingSwitch(int index, bool enable);
    void displayNumberSortingDetailTable(int index);
    void buildSourceMenu(int index);
    void addSourceFromMenu(QAction *action);
    void addSourceRow(bool fixedValue, const std::string &customNumber, const QString &text, const QString &key,
                      int index);
    void deleteSource(QWidget *button);
    void storeFixedValue(QObject *edit);
    bool checkStandardOrder();
    void saveNumberSortingDetail();
    // The result line with its caption, shown only while it holds a result.
    void setSortingResultText(const QString &text);
    void testNumberSorting();
    void confirmNumberSortingDetail();
    void cancelNumberSortingDetail();
    void purgeNumberSortingSources();
    int editedSortingIndex() const;
    void retranslateSortingDetail();

    Ui::CustomWidget *ui;
    LogicList m_logics {};
    SortingList m_sortings {};
    CustomLogicData *m_data = nullptr;
    DeviceTools *m_currentDevice = nullptr;
    QMenu *m_sourceMenu = nullptr;
    QRegExpValidator *m_numberValidator = nullptr;
    QRegExpValidator *m_rankValidator = nullptr;
    QList<QButtonGroup *> m_associateGroups;
    QList<QMetaObject::Connection> m_connections;
    QList<QMetaObject::Connection> m_rowConnections;
};

} // namespace dravel::om
