// The batch upgrade dialog: upgrades the firmware of the ticked sensors from one package, with
// at most ten workers at once and one data transfer at a time.
#include "firmware/formbatchupgradingbase.h"

#include "core/logger.h"
#include "core/programfolder.h"
#include "firmware/formbatchupgrading.h"
#include "firmware/upgradeobj.h"
#include "widgets/dialogplacement.h"
#include "widgets/drvmessagebox.h"
#include "widgets/filedialogcolumns.h"
#include "widgets/modalexec.h"
#include "widgets/qframelesshelper.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "ui_formbatchupgradingbase.h"

namespace {

const char selPathKey[] = "BatchUpgrade/SelPath";

enum Icon { WarningIcon = 1, ErrorIcon = 4, SuccessIcon = 6 };

} // namespace

FormBatchUpgradingBase::FormBatchUpgradingBase(QList<EquipmentInfo> devices, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::FormBatchUpgradingBase)
    , m_devices(std::move(devices))
{
    ui->setupUi(this);
    // The header's check box has no text beside it: a screen reader says what it does.
    ui->checkBox_bu_sel->setAccessibleName(tr("全选"));
    // 1106 x 841, less inside a window or on a screen that cannot show that much.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(size().boundedTo(screen->availableGeometry().size()));
    if (parent)
        fitDialogInWindow(this, parent);
    else
        placeDialogOverParent(this, parent);
    initWindow();
    m_scheduler = new QTimer(this);
    m_scheduler->setInterval(SchedulerIntervalMs);
    connect(m_scheduler, &QTimer::timeout, this, &FormBatchUpgradingBase::onSchedulerTick);
    m_lastFolder = QSettings(settingsPath(), QSettings::IniFormat).value(QLatin1String(selPathKey)).toString();
}

FormBatchUpgradingBase::~FormBatchUpgradingBase()
{
    // Rows go before the form that holds them; running workers lose their receivers and end alone.
    m_rows.clear();
    delete ui;
}

QString FormBatchUpgradingBase::workingFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/upgrade");
}

QString FormBatchUpgradingBase::settingsPath() const
{
    return QStringLiteral("%1/config/config.ini").arg(core::programFolder());
}

bool FormBatchUpgradingBase::isBatchRunning() const
{
    return m_scheduler->isActive();
}

void FormBatchUpgradingBase::initWindow()
{
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    auto *layout = new QVBoxLayout(ui->scrollAreaWidgetContents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const EquipmentInfo &device : qAsConst(m_devices)) {
        auto row = std::make_shared<FormBatchUpgrading>(device);
        layout->addWidget(row.get());
        row->show();
        connect(row.get(), &FormBatchUpgrading::signalCheckStatus, this, &FormBatchUpgradingBase::slotCheckStatus);
        m_rows.append(row);
    }
    layout->addItem(new QSpacerItem(0, 160, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void FormBatchUpgradingBase::slotCheckStatus()
{
    int ticked = 0;
    for (const auto &row : qAsConst(m_rows))
        ticked += row->isChecked() ? 1 : 0;
    ui->checkBox_bu_sel->setChecked(ticked == m_rows.size());
    ui->checkBox_bu_sel->setProperty("isSonChecked", ticked > 0 && ticked < m_rows.size());
    ui->checkBox_bu_sel->style()->unpolish(ui->checkBox_bu_sel);
    ui->checkBox_bu_sel->style()->polish(ui->checkBox_bu_sel);
}

bool FormBatchUpgradingBase::isFileExist(QString vFilepath)
{
    return !vFilepath.isEmpty() && QUrl(vFilepath).isValid() && QFileInfo(vFilepath).isFile();
}

bool FormBatchUpgradingBase::DelDir(QString path)
{
    if (path.isEmpty())
        return false;
    QDir dir(path);
    if (!dir.exists())
        return true;
    const QFileInfoList entries
        = dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            DelDir(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    // Links are removed as links, never followed.
    for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isSymLink())
            QFile::remove(entry.absoluteFilePath());
    }
    return dir.rmdir(dir.absolutePath());
}

void FormBatchUpgradingBase::setUIStatus(bool bEn)
{
    ui->pushButton_browse_more->setEnabled(bEn);
    ui->pushButton_upgrade->setEnabled(bEn);
    ui->checkBox_bu_sel->setEnabled(bEn);
    for (const auto &row : qAsConst(m_rows))
        row->setCheckable(bEn);
}

void FormBatchUpgradingBase::on_checkBox_bu_sel_clicked()
{
    int ticked = 0;
    for (const auto &row : qAsConst(m_rows))
        ticked += row->isChecked() ? 1 : 0;
    const bool tickAll = ticked == 0 && !m_rows.isEmpty();
    for (const auto &row : qAsConst(m_rows))
        row->setChecked(tickAll);
    slotCheckStatus();
}

void FormBatchUpgradingBase::on_pb_close_clicked()
{
    close();
}

void FormBatchUpgradingBase::reject()
{
    if (!isBatchRunning())
        QFramelessDialog::reject();
}

void FormBatchUpgradingBase::closeEvent(QCloseEvent *event)
{
    if (isBatchRunning()) {
        event->ignore();
        return;
    }
    QFramelessDialog::closeEvent(event);
}

void FormBatchUpgradingBase::showWarning(const QString &text)
{
    DrvMessageBox::showMessage(this, text, WarningIcon, 0, QString(), true);
}

void FormBatchUpgradingBase::on_pushButton_browse_more_clicked()
{
    QFileDialog picker(this, tr("请选择固件升级文件"), m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder,
                       tr("所有文件 (*.*)"));
    picker.setFileMode(QFileDialog::ExistingFile);
    filedialogs::useOwnDialog(picker);
    ModalRequest request;
    request.parent = this;
    request.kind = QStringLiteral("QFileDialog");
    request.title = picker.windowTitle();
    if (ModalExec::exec(&picker, request) != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return;
    const QString file = picker.selectedFiles().first();
    if (!file.endsWith(QLatin1String(".ngu")) && !file.endsWith(QLatin1String(".gta"))) {
        showWarning(tr("请选择正确的升级固件!"));
        return;
    }
    if (QFileInfo(file).size() > MaxPackageSize) {
        showWarning(tr("无法升级，文件大小大于1G,请重新选择固件升级包!"));
        return;
    }
    m_packagePath = file;
    ui->lineEdit_path->setText(file);
    m_lastFolder = QFileInfo(file).absolutePath();
    if (!m_lastFolder.isEmpty()) {
        QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QLatin1String(selPathKey), m_lastFolder);
    }
}

void FormBatchUpgradingBase::on_pushButton_upgrade_clicked()
{
    bool anyTicked = false;
    for (const auto &row : qAsConst(m_rows))
        anyTicked = anyTicked || row->isChecked();
    if (!anyTicked) {
        showWarning(tr("请先选择需要升级的设备!"));
        return;
    }
    if (!isFileExist(m_packagePath)) {
        showWarning(tr("请打开正确的文件！!"));
        return;
    }
    const QString packageName = m_packagePath.mid(m_packagePath.lastIndexOf(QLatin1Char('/')) + 1);
    QLOG_DEBUG() << "in";
    QLOG_DEBUG() << "-------otaName-------" << packageName;

    // Only the dialog's own working folder is cleaned, never the data folder around it.
    DelDir(workingFolder());
    m_temporaryFolder = workingFolder() + QLatin1Char('/')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    m_temporaryPackage = m_temporaryFolder + QLatin1Char('/') + packageName;
    QDir().mkpath(m_temporaryFolder);
    if (!QFileInfo(m_temporaryFolder).isDir()) {
        showWarning(tr("临时文件夹获取失败！!"));
        return;
    }
    if (!QFile::copy(m_packagePath, m_temporaryPackage)) {
        showWarning(tr("复制固件到临时文件夹获取失败！!"));
        return;
    }
    setUIStatus(false);
    ui->pb_close->setEnabled(false);
    for (const auto &row : qAsConst(m_rows)) {
        if (!row->isChecked())
            continue;
        row->slotSetProgressVal(0);
        row->slotSetUpgradeTips(0, tr("等待升级"));
    }
    m_nextRow = 0;
    m_runningWorkers = 0;
    m_transferBusy = 0;
    m_failures = 0;
    m_scheduler->start();
}

void FormBatchUpgradingBase::onSchedulerTick()
{
    if (m_transferBusy || m_runningWorkers.load() >= WorkerLimit)
        return;
    if (m_nextRow >= m_rows.size() && m_runningWorkers.load() == 0) {
        m_scheduler->stop();
        ui->pb_close->setEnabled(true);
        if (m_failures.load() > 0)
            DrvMessageBox::showMessage(this, tr("升级完成! 有设备升级失败,请检查!"), ErrorIcon, 0, QString(), true);
        else
            DrvMessageBox::showMessage(this, tr("升级完成!"), SuccessIcon, 0, QString(), true);
        return;
    }
    while (m_nextRow < m_rows.size()) {
        const std::shared_ptr<FormBatchUpgrading> row = m_rows.at(m_nextRow++);
        if (row->isChecked()) {
            startWorker(row);
            return;
        }
    }
}

void FormBatchUpgradingBase::startWorker(const std::shared_ptr<FormBatchUpgrading> &row)
{
    auto *worker = new UpgradeObj(row->device(), m_temporaryPackage, m_workerSettings);
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("upgradeWorker"));
    FormBatchUpgrading *rowWidget = row.get();
    connect(worker, &UpgradeObj::signalUpgradeStatus, rowWidget, &FormBatchUpgrading::slotSetUpgradeTips,
            Qt::QueuedConnection);
    connect(
        worker, &UpgradeObj::signalUpgradeStatus, this,
        [this](int code, const QString &) {
            if (code == -1)
                ++m_failures;
        },
        Qt::QueuedConnection);
    connect(worker, &UpgradeObj::signalProgressUpdate, rowWidget, &FormBatchUpgrading::slotSetProgressVal,
            Qt::QueuedConnection);
    connect(
        worker, &UpgradeObj::signalDataSendEnd, this, [this] { m_transferBusy = 0; }, Qt::QueuedConnection);
    // Queued like the status, so a failure is counted before its worker stops counting as running.
    connect(
        worker, &UpgradeObj::signalUpgradeEnd, this, [this] { --m_runningWorkers; }, Qt::QueuedConnection);
    connect(worker, &UpgradeObj::signalUpgradeEnd, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::started, worker, &UpgradeObj::run);
    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    m_transferBusy = 1;
    ++m_runningWorkers;
}
