// The communication settings dialog's frame: the protocol list with its switches, add, delete and selection,
// and the status requests that say which protocols are in use and which one is active.
#include "commsettings/communicationsettingpage.h"

#include "comm/communimanager.h"
#include "commsettings/communicationsettingsloader.h"
#include "core/logger.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/sharedconstants.h"
#include "ui_communicationsettingpage.h"
#include "widgets/drvmessagebox.h"
#include "widgets/panelfit.h"
#include "widgets/qframelesshelper.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSpacerItem>

using namespace commsettings;

namespace {

// Keeps the protocol list, its switches and the settings pages in step with the stored
// configuration, and passes each status change on to the hub. m_absent tells which protocols can
// still be added, and m_positions holds the row of each one counted from 1; adding, deleting and
// selecting look protocols up there. A toggled switch runs radioBtnSlot, which has a status
// request built, and applyAndSend stores such a request before the hub gets it. Fields are filled
// from the stored configuration while m_loading is set.
constexpr int MessageWarning = 1;
constexpr int MessageButtonsOk = 0;
// The three states of a protocol in the stored configuration: unused has no row in the list,
// listed has a row with its switch off, and active has a row with its switch on.
constexpr int StatusUnused = 0;
constexpr int StatusListed = 1;
constexpr int StatusActive = 2;
constexpr int EipMinimum = 200;
constexpr int EipMaximum = 1400;
// Translation context for the texts of the protocol table, which are looked up with
// QCoreApplication::translate instead of tr; a text filed under another context would stay
// untranslated.
const char *const PageContext = "CommunicationSettingPage";

QString key(XEnum::DeviceNetKey section)
{
    return XEnum::toQString(section);
}

} // namespace

// The order of the steps matters. initForm creates the switches, the menu actions and m_groups;
// the loader is built from m_groups and must exist before updateWindow, because each row that
// updateWindow adds loads the fields. initConnections comes last, so that this first filling does
// not reach the handlers of the fields.
CommunicationSettingPage::CommunicationSettingPage(std::shared_ptr<ConfigData> config,
                                                   std::shared_ptr<CommuniManager> hub, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::CommunicationSettingPage)
    , m_config(std::move(config))
    , m_hub(std::move(hub))
    , m_eipMinimum(EipMinimum)
    , m_eipMaximum(EipMaximum)
    , m_startChars(specialStartChars())
    , m_endChars(specialEndChars())
{
    ui->setupUi(this);
    scrollProtocolPages();
    initForm();
    // The fields were drawn for the Chinese texts: a longer choice of another language ("TCPクライアント") widens its
    // combo box instead of losing its end.
    PanelFit::growCombosToItems(ui->stackedWidget);
    m_loader = std::make_unique<CommunicationSettingsLoader>(*ui, *m_config, m_groups);
    updateWindow();
    initConnections();
    // Compact scroll bars on small screens; the list stays transparent, or its light labels would sit on white.
    if (CommonData::instance().isSmallScreen())
        ui->listwidget_protocol_type->setStyleSheet(QStringLiteral("QListWidget{background-color:transparent;}")
                                                    + ScrollBarStyleSheet);
}

void CommunicationSettingPage::scrollProtocolPages()
{
    // The tallest protocol page is taller than the program's window on a small screen: the pages scroll, so that the
    // dialog fits the window with its buttons in reach.
    QHBoxLayout *body = ui->layout_168;
    // Index and stretch are read while the stack is still in the layout, because removing it loses
    // both; the scroll area then takes over exactly that place.
    const int index = body->indexOf(ui->stackedWidget);
    const int stretch = body->stretch(index);
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrollArea_protocol_pages"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea_protocol_pages,"
                       "QScrollArea#scrollArea_protocol_pages>QWidget>QWidget{background:transparent;}"));
    body->removeWidget(ui->stackedWidget);
    // The scroll area becomes the parent of the stack, but the pointer in ui stays valid, so pages
    // are still found and shown through ui->stackedWidget.
    area->setWidget(ui->stackedWidget);
    body->insertWidget(index, area, stretch);
}

CommunicationSettingPage::~CommunicationSettingPage()
{
    // A switch belongs to the item widget of its latest row; one that never got a row has no owner.
    for (QRadioButton *radio : m_switches) {
        if (!radio->parent())
            delete radio;
    }
    delete ui;
}

void CommunicationSettingPage::loadCommunicationSettings()
{
    const QJsonObject communication = m_config->communicationToJson(m_config->communication());
    QLOG_DEBUG() << "current_communi" << QString::fromUtf8(QJsonDocument(communication).toJson(QJsonDocument::Compact));
    loadCommunication(communication);
}

void CommunicationSettingPage::loadCommunication(const QJsonObject &communication)
{
    // The rollback puts back the value that was there before, not simply false, and does so on
    // every way out. A load that starts while m_loading is already true therefore leaves it true.
    const QScopedValueRollback<bool> loading(m_loading, true);
    m_loader->load(communication);
}

void CommunicationSettingPage::initForm()
{
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);

    for (QWidget *hidden : std::initializer_list<QWidget *> { ui->lineEdit_profinetBuffer, ui->lineEdit_profinetTimeout,
                                                              ui->label_profinetBuffer, ui->label_profinetTimeout })
        hidden->hide();

    // Framing texts are printable ASCII only.
    auto *printable = new QRegExpValidator(QRegExp(QStringLiteral("[ -~]+"), Qt::CaseSensitive), this);
    QLineEdit *const framed[] = { ui->lineedit_start_input,           ui->lineedit_end_output,
                                  ui->lineedit_serial_start_input,    ui->lineedit_serial_end_output,
                                  ui->lineedit_modbustcp_start_input, ui->lineedit_modbustcp_end_output };
    for (QLineEdit *edit : framed)
        edit->setValidator(printable);

    for (QWidget *hidden : std::initializer_list<QWidget *> {
             ui->label_start_tips, ui->label_end_tips, ui->label_serial_start_tips, ui->label_serial_end_tips,
             ui->label_modbustcp_start_tips, ui->label_modbustcp_end_tips, ui->label_eip_tips,
             ui->widget_modbustcp_content_format })
        hidden->hide();

    // At the start no protocol has a row: all are marked absent, and position 0 matches no row
    // because rows are counted from 1.
    m_absent.fill(true);
    m_positions.fill(0);
    m_rowCount = 0;
    ui->stackedWidget->setCurrentWidget(ui->page_empty);
    ui->listwidget_protocol_type->setStyleSheet(QStringLiteral("background-color:transparent;"));

    m_addMenu = new QMenu(this);
    for (const ProtocolInfo &p : protocols()) {
        QAction *action = new QAction(QCoreApplication::translate(PageContext, p.menuText), this);
        // Actions, switches, positions and absence marks are all indexed by indexOf(protocol), not
        // by the order of the menu, so one protocol has the same index in each of these arrays.
        m_actions[size_t(indexOf(p.protocol))] = action;
        m_addMenu->addAction(action);
    }
    ui->pushbutton_add_protocol->setMenu(m_addMenu);
    retranslateProtocols();
    connect(m_addMenu, &QMenu::triggered, this, &CommunicationSettingPage::slot_action_triggered);

    // One switch per protocol is made here and kept for the life of the dialog. Deleting and
    // adding a protocol again moves the same switch into a new row, along with its signal
    // connection.
    for (QRadioButton *&radio : m_switches)
        radio = new QRadioButton();

    // Keeps the address of the character list, not a copy, so the list passed in must outlive the
    // group. The calls below pass the members m_startChars and m_endChars; a temporary would leave
    // a dangling pointer.
    auto framing = [](QComboBox *combo, QLineEdit *edit, QLabel *tips, auto key, const QStringList &chars) {
        return Framing { combo, edit, tips, XEnum::toQString(key), &chars };
    };
    using Tcp = XEnum::TcpKey;
    using Serial = XEnum::SerialKey;
    using Modbus = XEnum::ModbusKey;
    // One entry for each page with framing texts: TCP, serial and Modbus TCP. An entry joins the
    // widgets with the section and the keys their values are stored under, which lets the three
    // pages share one set of handlers.
    m_groups = { {
        { framing(ui->combobox_start_char, ui->lineedit_start_input, ui->label_start_tips, Tcp::StartChar,
                  m_startChars),
          framing(ui->combobox_end_char, ui->lineedit_end_output, ui->label_end_tips, Tcp::EndChar, m_endChars),
          ui->radioButton_rtn_ack, XEnum::DeviceNetKey::Net, XEnum::toQString(Tcp::RtnACKEnable) },
        { framing(ui->combobox_serial_start_char, ui->lineedit_serial_start_input, ui->label_serial_start_tips,
                  Serial::SerialStartChar, m_startChars),
          framing(ui->combobox_serial_end_char, ui->lineedit_serial_end_output, ui->label_serial_end_tips,
                  Serial::SerialEndChar, m_endChars),
          ui->radioButton_serial_ack, XEnum::DeviceNetKey::Serial, XEnum::toQString(Serial::SerialRtnACK) },
        { framing(ui->combobox_modbustcp_start_char, ui->lineedit_modbustcp_start_input, ui->label_modbustcp_start_tips,
                  Modbus::ModbusTcpStartChar, m_startChars),
          framing(ui->combobox_modbustcp_end_char, ui->lineedit_modbustcp_end_output, ui->label_modbustcp_end_tips,
                  Modbus::ModbusTcpEndChar, m_endChars),
          ui->radioButton_modbus_tcp_ack, XEnum::DeviceNetKey::ModbusNet,
          XEnum::toQString(Modbus::ModbusTcpReturnACK) },
    } };
}

namespace {

// Enter and the focus leaving afterwards both end an edit: the second end of an edit not touched
// since brings no change to send.
bool repeatsTheLastEnd(QLineEdit *edit)
{
    const char *const endedWith = "textAtLastEnd";
    const QVariant last = edit->property(endedWith);
    if (!edit->isModified() && last.isValid() && last.toString() == edit->text())
        return true;
    edit->setModified(false);
    edit->setProperty(endedWith, edit->text());
    return false;
}

template<typename Slot> void connectEditEnd(CommunicationSettingPage *page, QLineEdit *edit, Slot slot)
{
    // The page is the context object of the connection, so the lambda, which holds plain pointers,
    // is no longer called once the page is gone.
    QObject::connect(edit, &QLineEdit::editingFinished, page, [page, edit, slot] {
        if (!repeatsTheLastEnd(edit))
            (page->*slot)();
    });
}

} // namespace

void CommunicationSettingPage::initConnections()
{
    using Page = CommunicationSettingPage;
    // This signal comes from a user's click only. Code that selects a row with setCurrentRow must
    // call itemClick or showPage itself.
    connect(ui->listwidget_protocol_type, &QListWidget::itemClicked, this, &Page::itemClick);
    connect(ui->pb_close, &QPushButton::clicked, this, [this] { done(0); });
    connect(ui->combobox_tcp_type, qOverload<int>(&QComboBox::currentIndexChanged), this, &Page::OnTcpTypeChanged);
    for (QLineEdit *edit : { ui->lineedit_link_ip, ui->lineedit_tcp_port })
        connectEditEnd(this, edit, &Page::sendTcpLinkParams);
    // clicked is raised by the user but not by setChecked, so loading a stored value does not
    // trigger it. The combo box, spin box and textChanged signals connected below do fire when a
    // load changes a value; m_loading is true during that time.
    connect(ui->radioButton_tcp_filter_char, &QRadioButton::clicked, this, &Page::OnRadioButtonTcpFilterCharChanged);
    for (const TextGroup &group : m_groups) {
        connect(group.start.combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &Page::OnStarCharComboxChanged);
        connect(group.end.combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &Page::OnEndCharComboboxChanged);
        connect(group.ack, &QRadioButton::clicked, this, &Page::OnRadioButtonReturnACKChanged);
        connect(group.start.edit, &QLineEdit::textChanged, this, &Page::OnLineEditStartInputTextChanged);
        connectEditEnd(this, group.start.edit, &Page::OnLineEditStartInputChanged);
        connect(group.end.edit, &QLineEdit::textChanged, this, &Page::OnLineEditEndOutputTextChanged);
        connectEditEnd(this, group.end.edit, &Page::OnLineEditEndOutputChanged);
    }
    for (QLineEdit *edit : { ui->lineEdit_modbus_tcp_ack_addr, ui->lineEdit_modbus_tcp_ack_len })
        connectEditEnd(this, edit, &Page::OnLineEditAckParamChanged);

    for (QComboBox *combo : { ui->combobox_modbus_tcp_type, ui->comboBox_modbusTcp_ctrl_addrtype,
                              ui->comboBox_modbusTcp_status_addrtype, ui->comboBox_modbusTcp_plcout_addrtype })
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &Page::sendModbusTcpParams);
    for (QLineEdit *edit : { ui->lineEdit_tcp_server_ip, ui->lineEdit_tcp_server_port, ui->lineEdit_tcp_device_id,
                             ui->lineEdit_tcp_trans_addr, ui->lineEdit_tcp_trans_length, ui->lineEdit_tcp_trig_addr,
                             ui->lineEdit_tcp_trig_length })
        connectEditEnd(this, edit, &Page::sendModbusTcpParams);
    connect(ui->radioButton_modbusTcpByteswap, &QRadioButton::clicked, this, &Page::sendModbusTcpParams);
    for (QSpinBox *spin :
         { ui->spinBox_modbusTcp_ctrl_shift, ui->spinBox_modbusTcp_ctrl_len, ui->spinBox_modbusTcp_status_shift,
           ui->spinBox_modbusTcp_status_len, ui->spinBox_modbusTcp_plcout_shift, ui->spinBox_modbusTcp_plcout_len })
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &Page::sendModbusTcpParams);
    connect(ui->radioButton_paramType2, &QRadioButton::clicked, this, &Page::onParamTypeClicked);

    for (QComboBox *combo :
         { ui->combobox_baudrate, ui->combobox_data_byte, ui->combobox_stop_byte, ui->combobox_check })
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &Page::OnSerialParamChanged);

    for (QLineEdit *edit :
         { ui->lineEdit_fins_plcip, ui->lineEdit_fins_port, ui->lineEdit_fins_nodeAddr, ui->lineEdit_fins_DMAddr,
           ui->lineEdit_fins_DMLen, ui->lineEdit_fins_ctrlAddr, ui->lineEdit_fins_statusAddr })
        connectEditEnd(this, edit, &Page::sendFinsParams);
    for (QComboBox *combo : { ui->comboBox_fins_ctrlType, ui->comboBox_fins_TcpUdp })
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &Page::sendFinsParams);

    for (QLineEdit *edit :
         { ui->lineEdit_mc_trigAddr, ui->lineEdit_mc_trigLength, ui->lineEdit_mc_transAddr, ui->lineEdit_mc_transLength,
           ui->lineEdit_mc_serverIP, ui->lineEdit_mc_serverPort, ui->lineEdit_mc_networkID, ui->lineEdit_mc_stationID })
        connectEditEnd(this, edit, &Page::sendMcParams);

    for (QLineEdit *edit : { ui->lineEdit_profinetName, ui->lineEdit_profinetBuffer, ui->lineEdit_profinetTimeout })
        connectEditEnd(this, edit, &Page::sendProfinetParams);

    for (QLineEdit *edit :
         { ui->lineEdit_serial_device_id, ui->lineEdit_serial_trig_addr, ui->lineEdit_serial_trig_length,
           ui->lineEdit_serial_trans_addr, ui->lineEdit_serial_trans_length })
        connectEditEnd(this, edit, &Page::sendModbusRtuParams);
    connect(ui->comboBox_modbusRtuCs, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::sendModbusRtuParams);
    connect(ui->radioButton_modbusRtuByteswap, &QRadioButton::clicked, this, &Page::sendModbusRtuParams);
}

// Finds the protocol by comparing pointers in m_switches. A switch that is not in the array gives
// Serial, so callers should pass only switches of this page.
Protocol CommunicationSettingPage::protocolOfSwitch(const QRadioButton *radio) const
{
    for (const ProtocolInfo &p : protocols()) {
        if (m_switches[size_t(indexOf(p.protocol))] == radio)
            return p.protocol;
    }
    return Protocol::Serial;
}

QRadioButton *CommunicationSettingPage::switchOf(Protocol protocol) const
{
    return m_switches[size_t(indexOf(protocol))];
}

void CommunicationSettingPage::showPage(Protocol protocol)
{
    // The page is looked up by object name inside the stack. If there is no page of that name, the
    // current one stays, so a page renamed in the form must be renamed in the protocol table too.
    if (auto *page = ui->stackedWidget->findChild<QWidget *>(QLatin1String(info(protocol).pageName)))
        ui->stackedWidget->setCurrentWidget(page);
}

// Builds the row of one protocol and appends it at the end of the list. The caller updates
// m_absent and selects the row; this method sets the position and fills the fields from the stored
// configuration.
void CommunicationSettingPage::generateListItem(QRadioButton *radio_name)
{
    const Protocol protocol = protocolOfSwitch(radio_name);
    const ProtocolInfo &p = info(protocol);

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(20, 2, 20, 2);
    auto *label = new QLabel(QCoreApplication::translate(PageContext, p.listText), row);
    // retranslateProtocols recognises the label by this object name when the language changes.
    label->setObjectName(QLatin1String(p.labelName));
    label->setStyleSheet(QStringLiteral("font-size:14px;font-weight:400;color:#F0F0F0;"));
    layout->addWidget(label);
    // The stretch takes up what the label leaves, so every row's switch stands at the row's right edge: one column.
    layout->addSpacerItem(new QSpacerItem(20, 50, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The layout makes the row the parent of the switch, taking it out of an earlier, hidden row.
    // As each switch is alone in its row, Qt's exclusivity among sibling radio buttons does not
    // link them: one can be clicked off again, and GenAndSendProtocolStatus has to turn the others
    // off.
    layout->addWidget(radio_name);
    radio_name->setProperty("radioStyle", QLatin1String(p.switchName));
    // A re-added protocol gets a new row: its switch still runs the handler once per toggle.
    connect(radio_name, &QRadioButton::toggled, this, &CommunicationSettingPage::radioBtnSlot, Qt::UniqueConnection);

    auto *item = new QListWidgetItem;
    item->setSizeHint(QSize(300, 40));
    ui->listwidget_protocol_type->addItem(item);
    ++m_rowCount;
    ui->listwidget_protocol_type->setItemWidget(item, row);
    // m_rowCount only grows, since deleted rows are hidden and not removed. With rows 1 and 2
    // filled, deleting the first protocol and adding it again gives it position 3, which is list
    // row 2, and the position of the second stays right.
    m_positions[size_t(indexOf(protocol))] = m_rowCount;

    loadCommunicationSettings();
}

void CommunicationSettingPage::updateWindow()
{
    const QJsonObject communication = m_config->communicationToJson(m_config->communication());
    auto status = [&](Protocol protocol) { return storedStatus(communication, protocol); };
    qDebug() << "[updateWindow]***** "
             << QStringLiteral("modbus_status=%1,tcp_status=%2,eip_status=%3,serial_status=%4,fins_status=%5,"
                               "profinet_status=%6,mc_status=%7,rtu_status=%8")
                    .arg(status(Protocol::ModbusTcp))
                    .arg(status(Protocol::Tcp))
                    .arg(status(Protocol::Eip))
                    .arg(status(Protocol::Serial))
                    .arg(status(Protocol::Fins))
                    .arg(status(Protocol::Profinet))
                    .arg(status(Protocol::Mc))
                    .arg(status(Protocol::ModbusRtu));

    bool anyActive = false;
    // Adds a row for each protocol stored as listed or active and skips any other value. The row
    // must exist before the switch is set, because generateListItem makes the connection: checking
    // the switch of an active protocol then runs radioBtnSlot, which also sends its status.
    for (Protocol protocol : RefreshOrder) {
        const int stored = status(protocol);
        if (stored != StatusListed && stored != StatusActive)
            continue;
        QRadioButton *radio = switchOf(protocol);
        generateListItem(radio);
        radio->setChecked(stored == StatusActive);
        m_absent[size_t(indexOf(protocol))] = false;
        if (stored == StatusActive) {
            anyActive = true;
            // Positions count from 1 and list rows from 0. The next line shows the page, which
            // setCurrentRow alone does not do.
            ui->listwidget_protocol_type->setCurrentRow(m_positions[size_t(indexOf(protocol))] - 1);
            itemClick(ui->listwidget_protocol_type->currentItem());
        }
    }
    // With rows but none active, the first row is selected so that the dialog does not open on the
    // empty page.
    if (!anyActive && ui->listwidget_protocol_type->count() > 0) {
        ui->listwidget_protocol_type->setCurrentRow(0);
        itemClick(ui->listwidget_protocol_type->currentItem());
    }
}

void CommunicationSettingPage::itemClick(QListWidgetItem *)
{
    const int current = ui->listwidget_protocol_type->currentRow();
    if (current < 0)
        return;
    // The first protocol in SelectOrder whose position fits wins: with list row 2 current, that is
    // the one with position 3. Without a match the shown page stays.
    for (Protocol protocol : SelectOrder) {
        if (m_positions[size_t(indexOf(protocol))] == current + 1) {
            showPage(protocol);
            return;
        }
    }
}

void CommunicationSettingPage::slot_action_triggered(QAction *action)
{
    Protocol protocol = Protocol::Serial;
    bool found = false;
    for (const ProtocolInfo &p : protocols()) {
        if (m_actions[size_t(indexOf(p.protocol))] == action) {
            protocol = p.protocol;
            found = true;
        }
    }
    const size_t i = size_t(indexOf(protocol));
    // A protocol already in the list is ignored; a second row would overwrite its position and
    // take the switch out of the first one.
    if (!found || !m_absent[i])
        return;
    m_absent[i] = false;
    // Comes before the selection below, as it sets the position used there. The protocol is added
    // with its switch off, so the status sent at the end is listed, not active.
    generateListItem(switchOf(protocol));
    ui->listwidget_protocol_type->setCurrentRow(m_positions[i] - 1);
    showPage(protocol);
    if (protocol == Protocol::Serial) {
        // Shown only: the serial line handler sends what the user changes.
        m_loading = true;
        ui->combobox_baudrate->setCurrentText(QStringLiteral("9600"));
        ui->combobox_data_byte->setCurrentText(QStringLiteral("8"));
        m_loading = false;
    }
    if (protocol == Protocol::Mc)
        qDebug() << "[slot_action_triggered]*** "
                 << QJsonObject { { sectionName(protocol), QJsonObject { { statusKey(protocol), StatusListed } } } };
    sendStatus(protocol, StatusListed);
}

void CommunicationSettingPage::on_pushbutton_delete_protocol_clicked()
{
    QListWidget *list = ui->listwidget_protocol_type;
    const int current = list->currentRow();
    if (current < 0) {
        DrvMessageBox::showMessage(this, tr("未选择要删除的协议"), MessageWarning, MessageButtonsOk, QString(), true);
        return;
    }
    for (Protocol protocol : DeleteOrder) {
        const size_t i = size_t(indexOf(protocol));
        if (m_positions[i] != current + 1)
            continue;
        // Marks the protocol as absent before the switch goes off, so it can be added again from
        // the menu and later activation requests leave it out.
        m_absent[i] = true;
        // If the switch was on, this runs radioBtnSlot at once, which sends the status listed. The
        // unused status below must therefore come after it, or the protocol would end up stored as
        // listed.
        switchOf(protocol)->setChecked(false);
        // The link selector and the status of Modbus TCP are in the same section, so both go out
        // in one request.
        if (protocol == Protocol::ModbusTcp) {
            applyAndSend({ { key(XEnum::DeviceNetKey::ModbusNet),
                             QJsonObject { { XEnum::toQString(XEnum::ModbusKey::NetProtocal), LinkModbusTcpDeleted },
                                           { statusKey(protocol), StatusUnused } } } });
        } else {
            sendStatus(protocol, StatusUnused);
        }
        break;
    }
    // Hidden, not removed: removing the row would shift the rows below it and make their positions
    // in m_positions wrong.
    list->item(current)->setHidden(true);
    ui->stackedWidget->setCurrentWidget(ui->page_empty);
    // One switch still on means that a protocol is active and nothing more is sent. Otherwise a
    // last request sets the link selector to say that none is.
    for (QRadioButton *radio : m_switches) {
        if (radio->isChecked())
            return;
    }
    sendNoActiveProtocol();
}

void CommunicationSettingPage::radioBtnSlot()
{
    // The switch is known only as the sender of the signal, so a direct call of this slot does
    // nothing.
    auto *radio = qobject_cast<QRadioButton *>(sender());
    if (!radio)
        return;
    // A switch that goes on has the fields refilled from the stored configuration before its
    // request is sent; one that goes off only sends.
    if (radio->isChecked())
        loadCommunicationSettings();
    GenAndSendProtocolStatus(radio);
}

// Builds the request for one toggled switch. Say Tcp, Serial and Mc are listed with Serial active,
// and Tcp is switched on: turning Serial off calls this method again, which sends Serial as 1;
// then the outer call sends Tcp as 2 with Serial and Mc as 1, and protocols without a row are left
// out. Switching a protocol off sends just its own status 1, beside the Modbus section.
void CommunicationSettingPage::GenAndSendProtocolStatus(QRadioButton *radio_name)
{
    const Protocol chosen = protocolOfSwitch(radio_name);
    // Read before the loop below, whose nested calls already change the stored configuration.
    const int link = linkSelector(m_config->communicationToJson(m_config->communication()));
    const QString modbusNet = key(XEnum::DeviceNetKey::ModbusNet);
    const QString netProtocal = XEnum::toQString(XEnum::ModbusKey::NetProtocal);

    QJsonObject sections;
    QJsonObject modbus;
    // Inserting a section replaces the whole object under that name. The Modbus TCP status is
    // therefore collected in modbus, where the link selector can join it, and is inserted once at
    // the end.
    auto put = [&](Protocol protocol, int status) {
        if (protocol == Protocol::ModbusTcp)
            modbus.insert(statusKey(protocol), status);
        else
            sections.insert(sectionName(protocol), QJsonObject { { statusKey(protocol), status } });
    };
    const bool activation = radio_name->isChecked();
    if (activation) {
        // A switch that goes off here sends its own deactivation first.
        for (Protocol protocol : ActivationOrder)
            switchOf(protocol)->setChecked(protocol == chosen);
        for (const ProtocolInfo &p : protocols()) {
            if (p.protocol == chosen)
                put(p.protocol, StatusActive);
            else if (!m_absent[size_t(indexOf(p.protocol))])
                put(p.protocol, StatusListed);
        }
    } else {
        put(chosen, StatusListed);
    }
    if (chosen == Protocol::Tcp)
        modbus.insert(netProtocal, link);
    sections.insert(modbusNet, modbus);

    qDebug() << (activation ? "[GenAndSendProtocolStatus1]****** " : "[GenAndSendProtocolStatus2]****** ")
             << QJsonObject { { XEnum::toQString(XEnum::DeviceConfigKey::Communication), sections } };
    applyAndSend(sections);
    // The nested calls have shown the pages of the protocols they switched off, so the chosen page
    // must come last to stay in front.
    showPage(chosen);
}

void CommunicationSettingPage::sendStatus(Protocol protocol, int status)
{
    applyAndSend({ { sectionName(protocol), QJsonObject { { statusKey(protocol), status } } } });
}

void CommunicationSettingPage::sendNoActiveProtocol()
{
    applyAndSend({ { key(XEnum::DeviceNetKey::ModbusNet),
                     QJsonObject { { XEnum::toQString(XEnum::ModbusKey::NetProtocal), LinkNoneActive } } } });
}

// Parses the sections over a copy of the stored configuration, puts the copy back and only then
// sends the same content to the hub. This keeps the stored configuration current for whatever
// reads it next, such as the next load of the fields; without a hub the change is still stored.
void CommunicationSettingPage::applyAndSend(const QJsonObject &sections)
{
    const QJsonObject content { { XEnum::toQString(XEnum::DeviceConfigKey::Communication), sections } };
    CommunicationConfig stored = m_config->communication();
    m_config->parseCommunication(stored, content);
    m_config->setCommunication(stored);
    if (m_hub)
        m_hub->slotControlToCommuniManager(
            m_config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::CommuniSet)));
}

void CommunicationSettingPage::retranslateProtocols()
{
    QListWidget *list = ui->listwidget_protocol_type;
    // Goes through hidden rows as well. When initForm calls this the list is still empty, so only
    // the menu texts and the button names are set.
    for (int row = 0; row < list->count(); ++row) {
        QWidget *rowWidget = list->itemWidget(list->item(row));
        if (!rowWidget)
            continue;
        for (QLabel *label : rowWidget->findChildren<QLabel *>()) {
            for (const ProtocolInfo &p : protocols()) {
                if (label->objectName() == QLatin1String(p.labelName))
                    label->setText(QCoreApplication::translate(PageContext, p.listText));
            }
        }
    }
    for (const ProtocolInfo &p : protocols())
        m_actions[size_t(indexOf(p.protocol))]->setText(QCoreApplication::translate(PageContext, p.menuText));
    // The list's add and delete buttons show only their icons: a screen reader says these words.
    ui->pushbutton_add_protocol->setAccessibleName(tr("添加协议"));
    ui->pushbutton_delete_protocol->setAccessibleName(tr("删除协议"));
}

void CommunicationSettingPage::changeEvent(QEvent *event)
{
    QFramelessDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The rows and menu entries are created in code and unknown to retranslateUi, so they are
    // translated separately. The combo boxes are measured last, when their items have the new
    // texts.
    retranslateProtocols();
    ui->retranslateUi(this);
    PanelFit::growCombosToItems(ui->stackedWidget);
}

void CommunicationSettingPage::keyPressEvent(QKeyEvent *event)
{
    // A line edit passes Enter on to the dialog after ending its edit, and QDialog would then
    // press its default button. Taking the key here lets Enter finish a field without side
    // effects; other keys, such as Escape, keep their usual handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QFramelessDialog::keyPressEvent(event);
}
