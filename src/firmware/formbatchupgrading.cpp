// One sensor's row of the batch upgrade dialog: selection, state, identity and upgrade progress.
#include "firmware/formbatchupgrading.h"

#include "devicerecord/devicerecordresources.h"

#include <QStyle>

#include "ui_formbatchupgrading.h"

FormBatchUpgrading::FormBatchUpgrading(EquipmentInfo device, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormBatchUpgrading)
    , m_device(std::move(device))
{
    initDeviceRecordResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    m_pixUsing = QPixmap(QStringLiteral(":/image/resources/image/s_using.png"));
    m_pixAbnormal = QPixmap(QStringLiteral(":/image/resources/image/s_abnormal.png"));
    m_pixIdle = QPixmap(QStringLiteral(":/image/resources/image/s_idle.png"));
    m_pixOccupied = QPixmap(QStringLiteral(":/image/resources/image/s_occupt.png"));
    m_pixUnreachable = QPixmap(QStringLiteral(":/image/resources/image/s_unreachable.png"));
    m_pixOffline = QPixmap(QStringLiteral(":/image/resources/image/s_outline.png"));
    m_textInUse = tr("使用中");
    m_textAbnormal = tr("异常");
    m_textIdle = tr("空闲");
    m_textOccupied = tr("已占用");
    m_textUnreachable = tr("不可达");
    m_textOffline = tr("离线");

    ui->labStatusImg->setAttribute(Qt::WA_TranslucentBackground);
    ui->labStatusScript->setAttribute(Qt::WA_TranslucentBackground);
    ui->labStatusImg->setPixmap(statusPixmap(m_device.statusText()));
    ui->labStatusScript->setText(m_device.statusText());
    ui->label_bu_name->setText(nameText(m_device.id()));
    // The name's line break is for the eye: a screen reader says the name whole, and the row's check box by it.
    ui->label_bu_name->setAccessibleName(m_device.id());
    ui->checkBox_bu_sel->setAccessibleName(m_device.id());
    ui->label_bu_type->setText(m_device.realType());
    ui->label_bu_ip->setText(m_device.ip());
    ui->label_bu_ver->setText(versionText(m_device.firmware()));
    for (QLabel *label : { ui->labStatusScript, ui->label_bu_name, ui->label_bu_type, ui->label_bu_ip, ui->label_bu_ver,
                           ui->label_up_status })
        label->setTextFormat(Qt::PlainText);
    ui->progressBar->setValue(0);
    setCheckable(true);
}

FormBatchUpgrading::~FormBatchUpgrading()
{
    delete ui;
}

QString FormBatchUpgrading::nameText(const QString &id)
{
    QString text = id;
    if (text.size() > 8)
        text.insert(text.size() / 2, QStringLiteral("\r\n"));
    return text;
}

QString FormBatchUpgrading::versionText(const QString &version)
{
    QString text = version;
    if (text.size() > 10)
        text.insert(8, QStringLiteral("\r\n"));
    return text;
}

QPixmap FormBatchUpgrading::statusPixmap(const QString &status) const
{
    if (status == m_textIdle)
        return m_pixIdle;
    if (status == m_textOccupied)
        return m_pixOccupied;
    if (status == m_textUnreachable)
        return m_pixUnreachable;
    if (status == m_textAbnormal)
        return m_pixAbnormal;
    if (status == m_textOffline)
        return m_pixOffline;
    return m_pixUsing;
}

bool FormBatchUpgrading::isSelectable() const
{
    const QString status = m_device.statusText();
    return status == m_textIdle || status == m_textAbnormal;
}

bool FormBatchUpgrading::isChecked() const
{
    return ui->checkBox_bu_sel->isChecked();
}

void FormBatchUpgrading::setChecked(bool checked)
{
    const QSignalBlocker blocker(ui->checkBox_bu_sel);
    ui->checkBox_bu_sel->setChecked(ui->checkBox_bu_sel->isEnabled() && checked);
}

void FormBatchUpgrading::setCheckable(bool checkable)
{
    ui->checkBox_bu_sel->setEnabled(checkable && isSelectable());
    if (!isSelectable())
        setChecked(false);
}

void FormBatchUpgrading::slotSetUpgradeTips(int status, QString tips)
{
    ui->label_up_status->setText(tips);
    if (status != 1 && status != -1)
        return;
    ui->label_up_status->setProperty("tipLabelColor", status == 1 ? QStringLiteral("green") : QStringLiteral("red"));
    ui->label_up_status->style()->unpolish(ui->label_up_status);
    ui->label_up_status->style()->polish(ui->label_up_status);
}

void FormBatchUpgrading::slotSetProgressVal(int i)
{
    ui->progressBar->setValue(i);
}

void FormBatchUpgrading::on_checkBox_bu_sel_clicked(bool checked)
{
    Q_UNUSED(checked);
    Q_EMIT signalCheckStatus();
}
