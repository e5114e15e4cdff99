// The device grouping dialog: a host sensor and up to two members, sent as one group set-up datagram.
#pragma once

#include "devicerecord/equipmentinfo.h"
#include "widgets/qframelessdialog.h"

#include <QList>
#include <QMap>
#include <QStringList>

class CommuniManager;
class QButtonGroup;
class QCheckBox;
class QTableWidget;

namespace Ui {
class FormSetNetworking;
}

class FormSetNetworking : public QFramelessDialog
{
    Q_OBJECT
public:
    static constexpr int MaxMembers = 2;

    // hub: the discovery hub (not owned, may be null); chosen: the sensor the dialog is for;
    // devices: every listed sensor, in list order.
    FormSetNetworking(CommuniManager *hub, EquipmentInfo chosen, QList<EquipmentInfo> devices,
                      QWidget *parent = nullptr);
    ~FormSetNetworking() override;

    EquipmentInfo master() const { return m_master; }
    bool isFromMember() const { return m_fromMember; }
    bool isInGroup() const { return m_inGroup; }
    // Member number to the member's extended serial number, filled when the user confirms.
    QMap<int, QString> memberMap() const { return m_members; }
    QCheckBox *headerBox() const;
    QCheckBox *rowBox(int row) const;

private Q_SLOTS:
    void onCheckboxClicked(int vId);
    void on_pushButton_Cancel_clicked();
    void on_pushButton_Enter_clicked();

private:
    void decideMaster();
    void buildHeaderRow();
    void buildMemberTable();
    // Puts the rows [name, type, address, number] into the member table with new check boxes.
    void fillRows(const QList<QStringList> &rows);
    QCheckBox *makeCheckBox(int id, bool checked);
    void setSonChecked(bool partly);
    void collectMembers();
    void applyGrouping();
    static void setUpTable(QTableWidget *table);

    Ui::FormSetNetworking *ui;
    CommuniManager *m_hub;
    EquipmentInfo m_chosen;
    QList<EquipmentInfo> m_devices;
    EquipmentInfo m_master;
    QButtonGroup *m_checkBoxes = nullptr;
    QMap<int, QString> m_members;
    bool m_fromMember = false;
    bool m_inGroup = true;
};
