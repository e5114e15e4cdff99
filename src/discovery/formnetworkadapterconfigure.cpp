// The dialog that sets a discovered sensor's network configuration: DHCP, or a static address fitted to the PC.
#include "discovery/formnetworkadapterconfigure.h"

#include "core/logger.h"
#include "discovery/addressmatch.h"
#include "model/networkadapterinfo.h"
#include "model/xenum_device.h"
#include "widgets/dialogplacement.h"
#include "widgets/drvmessagebox.h"
#include "widgets/qframelesshelper.h"
#include "widgets/waitingspinnerwidget.h"

#include <QEvent>
#include <QEventLoop>
#include <QLayout>
#include <QListView>
#include <QStyle>
#include <QThread>

#include "ui_formnetworkadapterconfigure.h"

namespace {

constexpr int kWarningIcon = 1;
constexpr int kQuestionIcon = 2;
constexpr int kOkButton = 0;
constexpr int kOkCancelButtons = 1;

const char kDefaultMask[] = "255.255.255.0";
const char kNoGateway[] = "0.0.0.0";
const char kDefaultDns[] = "114.114.114.114";
const char kAbandoned[] = "Error";

QString netKey(XEnum::DeviceNetKey key)
{
    return XEnum::toQString(key);
}

QString tcpKey(XEnum::TcpKey key)
{
    return XEnum::toQString(key);
}

} // namespace

FormNetworkAdapterConfigure::FormNetworkAdapterConfigure(const QStringList &deviceIps, const QString &replyIp,
                                                         const QString &deviceIp, const QString &deviceMask,
                                                         bool autoMatchShown, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::FormNetworkAdapterConfigure)
    , m_deviceIps(deviceIps)
    , m_replyIp(replyIp)
    , m_deviceIp(deviceIp)
{
    ui->setupUi(this);
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    ui->comboCopy->setView(new QListView(ui->comboCopy));
    ui->pb_close->hide();
    // The sensor's own settings: DHCP is chosen only by the user's click.
    ui->rdStatic->setChecked(true);
    ui->groupBoxStaticIp->show();
    ui->ipAddr->setHostMode();
    NetworkAdapterInfo::instance().getAdapterList(m_adapterSnapshot);
    ui->comboCopy->addItem(tr("从电脑复制网络配置"));
    setMoreRowsVisible(false);
    ui->pbAutoSet->setVisible(autoMatchShown);
    fillEditors(m_deviceIp, deviceMask, QString());
    fitHeightToContents();
    placeDialogOverParent(this, parent);

    connect(ui->rdStatic, &QRadioButton::toggled, this, [this](bool on) {
        ui->groupBoxStaticIp->setVisible(on);
        fitHeightToContents();
    });
    connect(ui->pushButton_moreSetting, &QPushButton::clicked, this, [this] { setMoreRowsVisible(!m_moreShown); });
    connect(ui->comboCopy, &NetworkAdapterComboBox::clicked, this, &FormNetworkAdapterConfigure::refillFromSnapshot);
    connect(ui->comboCopy, QOverload<int>::of(&QComboBox::activated), this,
            &FormNetworkAdapterConfigure::copyFromAdapter);
    connect(ui->pbAutoSet, &QPushButton::clicked, this, &FormNetworkAdapterConfigure::autoMatch);
    connect(ui->pbOK, &QPushButton::clicked, this, &FormNetworkAdapterConfigure::confirm);
    connect(ui->pbCancel, &QPushButton::clicked, this, &FormNetworkAdapterConfigure::cancel);
}

FormNetworkAdapterConfigure::~FormNetworkAdapterConfigure()
{
    delete ui;
}

void FormNetworkAdapterConfigure::setMoreRowsVisible(bool visible)
{
    m_moreShown = visible;
    for (QWidget *widget : { static_cast<QWidget *>(ui->label_5), static_cast<QWidget *>(ui->gateAddr),
                             static_cast<QWidget *>(ui->label_6), static_cast<QWidget *>(ui->dnsAddr) })
        widget->setVisible(visible);
    fitHeightToContents();
}

void FormNetworkAdapterConfigure::fitHeightToContents()
{
    // The DHCP mode and the hidden rows leave no empty band: the dialog is as tall as what it shows.
    if (layout())
        layout()->activate();
    resize(width(), minimumSizeHint().height());
}

void FormNetworkAdapterConfigure::fillAdapterEntries(const QJsonArray &adapters)
{
    m_adapterByIndex.clear();
    for (const QJsonValue &value : adapters) {
        const QJsonObject adapter = value.toObject();
        ui->comboCopy->addItem(adapter.value(QStringLiteral("name")).toString());
        m_adapterByIndex.insert(ui->comboCopy->count() - 1, adapter);
    }
}

// Runs on a press of the combo box, before its list opens.
void FormNetworkAdapterConfigure::refillFromSnapshot()
{
    if (!m_placeholderShown)
        return;
    ui->comboCopy->clear();
    m_placeholderShown = false;
    if (m_adapterSnapshot.isEmpty())
        return;
    fillAdapterEntries(m_adapterSnapshot);
    ui->comboCopy->style()->unpolish(ui->comboCopy);
    ui->comboCopy->style()->polish(ui->comboCopy);
}

void FormNetworkAdapterConfigure::copyFromAdapter(int index)
{
    if (ui->comboCopy->count() == 0)
        return;
    for (IPAddress *editor : { ui->ipAddr, ui->maskAddr, ui->gateAddr, ui->dnsAddr })
        editor->clear();
    const addressmatch::AdapterCopy copy = addressmatch::copyFromAdapter(m_adapterByIndex.value(index), m_deviceIp);
    fillEditors(addressmatch::proposedAddress(m_autoMatchedIp, copy.prefix), copy.mask, copy.gateway);
}

void FormNetworkAdapterConfigure::fillEditors(const QString &ip, const QString &mask, const QString &gateway)
{
    ui->ipAddr->setIP(ip);
    ui->maskAddr->setIP(mask.isEmpty() ? QLatin1String(kDefaultMask) : mask);
    ui->gateAddr->setIP(gateway.isEmpty() ? QLatin1String(kNoGateway) : gateway);
    ui->dnsAddr->setIP(QLatin1String(kDefaultDns));
    ui->ipAddr->focusLastField();
}

void FormNetworkAdapterConfigure::autoMatch()
{
    QJsonArray adapters;
    NetworkAdapterInfo::instance().getAdapterList(adapters);
    ui->comboCopy->clear();
    m_placeholderShown = false;
    if (!adapters.isEmpty())
        fillAdapterEntries(adapters);

    const addressmatch::MatchBase match = addressmatch::findMatchBase(adapters, m_replyIp, m_deviceIp);
    if (match.base.isEmpty()) {
        warn(tr("自动匹配失败，请手动设置"));
        return;
    }
    QLOG_DEBUG() << "gateway" << match.gateway;

    auto *spinner = new WaitingSpinnerWidget(this, true, true);
    spinner->applyStandardConfiguration();
    spinner->setText(tr("匹配中"));
    spinner->start();
    const QString found = searchFreeAddress(match.base);
    // Stopped before any message: a box opened over the disabled dialog could not be answered.
    spinner->stop();
    delete spinner;

    if (found.isEmpty()) {
        warn(tr("自动匹配失败，请手动设置"));
        return;
    }
    const int entry
        = match.name.isEmpty() ? -1 : ui->comboCopy->findText(match.name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        ui->comboCopy->setCurrentIndex(entry);
    fillEditors(found, match.mask, match.gateway);
    m_autoMatchedIp = found;
}

// Runs the search in a thread of its own and waits for it in a local event loop.
QString FormNetworkAdapterConfigure::searchFreeAddress(const QString &base)
{
    QString found; // written by the worker, read only after the thread has finished
    QEventLoop loop;
    QThread thread;
    thread.setObjectName(QStringLiteral("addressSearch"));
    QObject context;
    context.moveToThread(&thread);
    const QStringList deviceIps = m_deviceIps;
    connect(&thread, &QThread::started, &context, [&found, &loop, base, deviceIps] {
        // runs in the search thread
        found = addressmatch::findFreeAddress(base, deviceIps, [](const QString &candidate) {
            return NetworkAdapterInfo::instance().isIpInUse(candidate);
        });
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    thread.start(QThread::InheritPriority);
    loop.exec();
    thread.quit();
    thread.wait();
    return found;
}

bool FormNetworkAdapterConfigure::confirmed(const QString &question)
{
    return !DrvMessageBox::showMessage(this, question, kQuestionIcon, kOkCancelButtons, QString(), true);
}

void FormNetworkAdapterConfigure::warn(const QString &text)
{
    DrvMessageBox::showMessage(this, text, kWarningIcon, kOkButton, QString(), true);
}

void FormNetworkAdapterConfigure::confirm()
{
    try {
        m_result = configureNetAdapter();
        if (!ui->groupBoxStaticIp->isHidden()) {
            for (const IPAddress *editor : { ui->ipAddr, ui->dnsAddr, ui->gateAddr, ui->maskAddr }) {
                if (!editor->isFullInput()) {
                    warn(tr("不能存在为空的参数"));
                    return;
                }
            }
            const QString gateway = ui->gateAddr->getIP();
            if (addressmatch::upToLastDot(ui->ipAddr->getIP()) != addressmatch::upToLastDot(gateway)
                && gateway != QLatin1String(kNoGateway)
                && !confirmed(tr("IP地址前三位与网关前三位不一致，请确认是否继续？")))
                return;
        }
        accept();
    } catch (...) {
        QLOG_DEBUG() << "crash check in ip setting";
    }
}

QJsonObject FormNetworkAdapterConfigure::configureNetAdapter()
{
    const QString ip = addressmatch::canonicalAddress(ui->ipAddr->getIP());
    // The sensor itself answers at its own address: keeping it is no conflict.
    if (ip != addressmatch::canonicalAddress(m_deviceIp) && NetworkAdapterInfo::instance().isIpInUse(ip)
        && !confirmed(tr("检测到网络上存在相同的IP,继续设置会产生冲突，是否设置？")))
        return QJsonObject { { netKey(XEnum::DeviceNetKey::Net), QLatin1String(kAbandoned) } };

    const QString gatewayText = addressmatch::canonicalAddress(ui->gateAddr->getIP());
    const QString gateway = gatewayText == QLatin1String(kNoGateway) ? ip : gatewayText;
    const QJsonObject net { { tcpKey(XEnum::TcpKey::DHCP), ui->rdDhcp->isChecked() ? 1 : 0 },
                            { tcpKey(XEnum::TcpKey::DNS), addressmatch::canonicalAddress(ui->dnsAddr->getIP()) },
                            { tcpKey(XEnum::TcpKey::Gateway), gateway },
                            { tcpKey(XEnum::TcpKey::Ipaddr), ip },
                            { tcpKey(XEnum::TcpKey::Mask), addressmatch::canonicalAddress(ui->maskAddr->getIP()) } };
    const QJsonObject result { { netKey(XEnum::DeviceNetKey::Net), net } };
    QLOG_DEBUG() << "FormNetworkAdapterConfigure::configureNetAdapter()  Net set: " << result;
    return result;
}

void FormNetworkAdapterConfigure::cancel()
{
    m_result.insert(netKey(XEnum::DeviceNetKey::Net), QLatin1String(kAbandoned));
    reject();
}

void FormNetworkAdapterConfigure::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(ui->label_title->text());
        if (m_placeholderShown)
            ui->comboCopy->setItemText(0, tr("从电脑复制网络配置"));
    }
    QFramelessDialog::changeEvent(event);
}
