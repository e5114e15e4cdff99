// The device grouping dialog: a host sensor and up to two members, sent as one group set-up datagram.
#include "discovery/formsetnetworking.h"

#include "comm/communimanager.h"
#include "model/commondata.h"
#include "model/sharedconstants.h"
#include "widgets/drvmessagebox.h"
#include "widgets/qframelesshelper.h"
#include "widgets/repolish.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

#include "ui_formsetnetworking.h"

namespace {

constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int OkButton = 0;
constexpr int ConfirmCancelButtons = 1;
constexpr int YesNoButtons = 3;
constexpr int RowHeight = 30;
constexpr int ColumnCount = 5;
const char *const noNumber = "--";

const QString checkBoxStyle = QStringLiteral("QCheckBox{background-color:rbga(255,255,255,0);border:none;}"
                                             "QCheckBox::indicator{subcontrol-position:center center;}");

bool inConnectedGroup(const EquipmentInfo &device)
{
    return device.isGroupEn() && device.groupConnect() != 0;
}

QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

FormSetNetworking::FormSetNetworking(CommuniManager *hub, EquipmentInfo chosen, QList<EquipmentInfo> devices,
                                     QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::FormSetNetworking)
    , m_hub(hub)
    , m_chosen(std::move(chosen))
    , m_devices(std::move(devices))
{
    decideMaster();
    ui->setupUi(this);
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    connect(ui->pb_close, &QPushButton::clicked, this, &QDialog::close);
    ui->label_MasterInfo->setText(m_master.id() + QLatin1Char('/') + m_master.ip());

    m_checkBoxes = new QButtonGroup(this);
    m_checkBoxes->setExclusive(false);
    buildHeaderRow();
    buildMemberTable();
    connect(m_checkBoxes, &QButtonGroup::idClicked, this, &FormSetNetworking::onCheckboxClicked);

    if (CommonData::instance().isSmallScreen()) {
        ui->tableWidget_Header->setStyleSheet(ScrollBarStyleSheet);
        ui->tableWidget_SlaveList->setStyleSheet(ScrollBarStyleSheet);
    }
}

FormSetNetworking::~FormSetNetworking()
{
    delete ui;
}

void FormSetNetworking::decideMaster()
{
    if (m_chosen.isGroupHost()) {
        m_master = m_chosen;
        return;
    }
    if (!inConnectedGroup(m_chosen)) {
        m_master = m_chosen;
        m_inGroup = false;
        return;
    }
    // A member: the host is the listed sensor at the member's host address.
    m_master = EquipmentInfo();
    m_master.setId(QStringLiteral("(NULL)"));
    for (const EquipmentInfo &device : qAsConst(m_devices)) {
        if (device.ip() == m_chosen.groupHostIp())
            m_master.setId(device.id());
    }
    m_master.setExSerialNumber(m_chosen.groupId());
    m_master.setGroupId(m_chosen.groupId());
    m_master.setIp(m_chosen.groupHostIp());
    m_fromMember = true;
}

void FormSetNetworking::setUpTable(QTableWidget *table)
{
    table->setColumnCount(ColumnCount);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setFocusPolicy(Qt::NoFocus);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setColumnWidth(0, 100);
    table->setColumnWidth(1, 300);
}

QCheckBox *FormSetNetworking::makeCheckBox(int id, bool checked)
{
    auto *box = new QCheckBox;
    box->setStyleSheet(checkBoxStyle);
    box->setChecked(checked);
    m_checkBoxes->addButton(box, id);
    return box;
}

void FormSetNetworking::buildHeaderRow()
{
    QTableWidget *table = ui->tableWidget_Header;
    setUpTable(table);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setHorizontalHeaderLabels({ QString(), tr("   设备名称   "), tr("类型"), tr("地址"), tr("设备编号") });
    table->setRowCount(1);
    const QStringList texts { QString(), tr("设备名称"), tr("类型"), tr("地址"), tr("设备编号") };
    for (int column = 0; column < ColumnCount; ++column)
        table->setItem(0, column, centredItem(texts.at(column)));
    QCheckBox *header = makeCheckBox(0, false);
    header->setEnabled(!m_fromMember);
    table->setCellWidget(0, 0, header);
    table->setRowHeight(0, RowHeight);
}

void FormSetNetworking::buildMemberTable()
{
    QTableWidget *table = ui->tableWidget_SlaveList;
    setUpTable(table);
    table->setColumnWidth(3, 180);

    QList<QStringList> rows;
    int members = 0;
    if (m_inGroup && m_devices.size() > 1 && !m_master.groupId().isEmpty()) {
        for (int number = 1; number < m_devices.size(); ++number) {
            for (const EquipmentInfo &device : qAsConst(m_devices)) {
                if (device.groupDeviceSn() == number && device.groupId() == m_master.groupId()
                    && device.groupConnect() > 0) {
                    rows.append({ device.id(), device.type(), device.ip(), QString::number(device.groupDeviceSn()),
                                  QString::number(device.groupConnect()) });
                    break;
                }
            }
        }
        members = rows.size();
    }
    if (!m_fromMember) {
        for (const EquipmentInfo &device : qAsConst(m_devices)) {
            if (!inConnectedGroup(device) && device.exSerialNumber() != m_master.exSerialNumber())
                rows.append({ device.id(), device.type(), device.ip(), QString::fromLatin1(noNumber),
                              QString::number(device.groupConnect()) });
        }
    }
    const int candidates = rows.size() - members;
    headerBox()->setChecked(members > 0 && candidates == 0);
    if (members > 0 && members < rows.size())
        setSonChecked(true);

    fillRows(rows);
    if (m_fromMember) {
        for (int row = 0; row < rows.size(); ++row)
            rowBox(row)->setEnabled(rows.at(row).at(2) == m_chosen.ip());
    }
}

void FormSetNetworking::fillRows(const QList<QStringList> &rows)
{
    QTableWidget *table = ui->tableWidget_SlaveList;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QAbstractButton *old = m_checkBoxes->button(row + 1)) {
            m_checkBoxes->removeButton(old);
            old->deleteLater();
        }
    }
    table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList &texts = rows.at(row);
        table->setItem(row, 0, centredItem(QString()));
        for (int column = 1; column < ColumnCount; ++column)
            table->setItem(row, column, centredItem(texts.value(column - 1)));
        table->setCellWidget(row, 0, makeCheckBox(row + 1, texts.value(3) != QLatin1String(noNumber)));
        table->setRowHeight(row, RowHeight);
    }
}

QCheckBox *FormSetNetworking::headerBox() const
{
    return qobject_cast<QCheckBox *>(m_checkBoxes->button(0));
}

QCheckBox *FormSetNetworking::rowBox(int row) const
{
    return qobject_cast<QCheckBox *>(m_checkBoxes->button(row + 1));
}

void FormSetNetworking::setSonChecked(bool partly)
{
    QCheckBox *header = headerBox();
    header->setProperty("isSonChecked", partly);
    repolish(header);
}

void FormSetNetworking::onCheckboxClicked(int vId)
{
    qDebug() << "vId is " << vId;
    const int rows = ui->tableWidget_SlaveList->rowCount();
    QCheckBox *header = headerBox();
    bool partly = false;
    if (vId == 0) {
        for (int row = 0; row < rows; ++row)
            rowBox(row)->setChecked(header->isChecked());
    } else if (QCheckBox *box = rowBox(vId - 1); box && box->isChecked()) {
        bool all = true;
        for (int row = 0; row < rows; ++row)
            all = all && rowBox(row)->isChecked();
        header->setChecked(all);
        partly = true;
    } else {
        header->setChecked(false);
        for (int row = 0; row < rows; ++row)
            partly = partly || rowBox(row)->isChecked();
    }
    setSonChecked(partly);
}

void FormSetNetworking::on_pushButton_Cancel_clicked()
{
    close();
}

void FormSetNetworking::on_pushButton_Enter_clicked()
{
    int ticked = 0;
    for (int row = 0; row < ui->tableWidget_SlaveList->rowCount(); ++row)
        ticked += rowBox(row)->isChecked() ? 1 : 0;
    if (ticked > MaxMembers) {
        DrvMessageBox::showMessage(this, tr("组网数量大于2,请减少组员至<=2"), WarningIcon, OkButton);
        return;
    }
    const bool declined = ticked > 0
        ? DrvMessageBox::showMessage(this, tr("是否确认设置为该组网配置?"), QuestionIcon, ConfirmCancelButtons)
        : DrvMessageBox::showMessage(this, tr("该操作将解除组网，并将输出配置恢复为默认状态，是否继续?"), QuestionIcon,
                                     YesNoButtons);
    if (declined)
        return;
    applyGrouping();
    close();
}

void FormSetNetworking::collectMembers()
{
    m_members.clear();
    QTableWidget *table = ui->tableWidget_SlaveList;
    QList<QStringList> ticked;
    QList<QStringList> unticked;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList texts;
        for (int column = 1; column < ColumnCount - 1; ++column)
            texts.append(table->item(row, column) ? table->item(row, column)->text() : QString());
        if (!rowBox(row)->isChecked()) {
            unticked.append(texts << QString::fromLatin1(noNumber));
            continue;
        }
        const int number = ticked.size() + 1;
        ticked.append(texts << QString::number(number));
        for (const EquipmentInfo &device : qAsConst(m_devices)) {
            if (device.ip() == texts.at(2)) {
                m_members.insert(number, device.exSerialNumber());
                break;
            }
        }
    }
    if (!ticked.isEmpty())
        fillRows(ticked + unticked);
}

void FormSetNetworking::applyGrouping()
{
    collectMembers();
    QString hostIp;
    const QString groupId = m_master.exSerialNumber();
    if (!m_members.isEmpty()) {
        hostIp = m_master.ip();
        m_members.insert(0, m_master.exSerialNumber());
    }
    if (!m_hub)
        return;
    QString ipList;
    for (auto it = m_members.cbegin(); it != m_members.cend(); ++it) {
        for (const EquipmentInfo &device : qAsConst(m_devices)) {
            if (device.exSerialNumber() != it.value())
                continue;
            qDebug() << "equpment ip : " << device.ip();
            ipList += device.ip() + QLatin1Char(';');
        }
    }
    m_hub->sendEstablishGroup(hostIp, groupId, m_members, ipList, 1, 0);
}
