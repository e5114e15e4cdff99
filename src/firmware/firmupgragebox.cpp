// The single-sensor firmware upgrade dialog: construction, the package choice and the checks made
// before the upgrade link opens.
#include "firmware/firmupgragebox.h"

#include "core/logger.h"
#include "firmware/packprocess.h"
#include "firmware/upgradeprechecks.h"
#include "model/sharedconstants.h"
#include "widgets/drvmessagebox.h"
#include "widgets/filedialogcolumns.h"
#include "widgets/modalexec.h"
#include "widgets/qframelesshelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include "ui_firmupgragebox.h"

namespace {

QMutex timingMutex; // guards sharedTiming
FirmUpgrageBox::Timing sharedTiming;

enum Icon { WarningIcon = 1, QuestionIcon = 2, SuccessIcon = 6, ErrorIcon = 7 };

bool isType(const QString &text, const char *name)
{
    return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Sensors whose packages are shared with another model take that model's name.
QString compatibleType(const QString &model, const QString &deviceType)
{
    if (isType(model, "mxh") && isType(deviceType, "mxce"))
        return QStringLiteral("MXH");
    if (isType(model, "mzb") && (isType(deviceType, "mxd") || isType(deviceType, "mzc")))
        return QStringLiteral("MZB");
    if (isType(model, "mxd") && (isType(deviceType, "mzb") || isType(deviceType, "mzc")))
        return QStringLiteral("MXD");
    if (isType(model, "mzc") && (isType(deviceType, "mzb") || isType(deviceType, "mxd")))
        return QStringLiteral("MZC");
    return deviceType;
}

// Every heartbeat is a first one; reports do not count as signs of life.
UpgradeLinkWatch::Rules linkRules(const FirmUpgrageBox::Timing &timing)
{
    return { timing.graceTicks, timing.missLimit, false, false };
}

} // namespace

void FirmUpgrageBox::setTiming(const Timing &timing)
{
    QMutexLocker lock(&timingMutex);
    sharedTiming = timing;
}

FirmUpgrageBox::Timing FirmUpgrageBox::timing()
{
    QMutexLocker lock(&timingMutex);
    return sharedTiming;
}

FirmUpgrageBox::FirmUpgrageBox(QString ip, QStringList info, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::FirmUpgrageBox)
    , m_timing(timing())
    , m_ip(std::move(ip))
    , m_linkWatch(linkRules(m_timing))
{
    ui->setupUi(this);
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    connect(ui->pb_close, &QPushButton::clicked, this, &FirmUpgrageBox::closeDialog);
    connect(this, &FirmUpgrageBox::signalStatusChanged, this, &FirmUpgrageBox::slotStatusChanged);
    connect(ui->pushButton_browers, &QPushButton::clicked, this, &FirmUpgrageBox::chooseFile);
    // The browse button shows only its icon: a screen reader says this word.
    ui->pushButton_browers->setAccessibleName(tr("浏览"));
    connect(ui->pushButton_upgrade, &QPushButton::clicked, this, &FirmUpgrageBox::confirmUpgrade);
    ui->progressBar->hide();
    if (info.size() > 1) {
        m_firmware = info.at(0);
        m_deviceType = info.at(1);
    }
    m_deviceName = info.value(2);
    showDevice();
}

void FirmUpgrageBox::showDevice()
{
    // The dialog names the sensor it will update: a user who opened it from a list of twins checks here.
    ui->label_device->setText(tr("传感器：%1（%2），固件版本：%3")
                                  .arg(m_deviceName.isEmpty() ? m_deviceType : m_deviceName, m_ip, m_firmware));
}

FirmUpgrageBox::~FirmUpgrageBox()
{
    // Only the folder the dialog made; the user's package folder is never touched.
    if (!m_temporaryFolder.isEmpty())
        QDir(m_temporaryFolder).removeRecursively();
    delete m_progressTimer;
    if (m_hubThread) {
        m_hubThread->quit();
        m_hubThread->wait();
        delete m_hubThread; // its finished signal has deleted the hub
    }
    delete ui;
}

void FirmUpgrageBox::reject()
{
    if (ui->pb_close->isEnabled())
        QFramelessDialog::reject();
}

void FirmUpgrageBox::closeDialog()
{
    done(QDialog::Rejected);
}

void FirmUpgrageBox::showBox(const QString &text, int icon)
{
    DrvMessageBox::showMessage(this, text, icon, 0, QString(), true);
}

void FirmUpgrageBox::chooseFile()
{
    QFileDialog picker(nullptr, tr("请选择固件升级文件"), QDir::homePath(), tr("固件升级文件 (*.gta)"));
    picker.setFileMode(QFileDialog::ExistingFile);
    filedialogs::useOwnDialog(picker);
    ModalRequest request;
    request.kind = QStringLiteral("QFileDialog");
    request.title = picker.windowTitle();
    if (ModalExec::exec(&picker, request) != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return;
    const QString file = picker.selectedFiles().first();
    if (QFileInfo(file).size() > MaxPackageSize) {
        showBox(tr("无法升级，文件大小大于450MB,请重新选择固件升级包!"), WarningIcon);
        return;
    }
    ui->lineEdit_path->setText(file);
}

void FirmUpgrageBox::confirmUpgrade()
{
    const QString path = ui->lineEdit_path->text();
    if (path.isEmpty()) {
        showBox(tr("文件不能为空"), WarningIcon);
        return;
    }
    if (!QFileInfo::exists(path)) {
        showBox(tr("文件不存在"), WarningIcon);
        return;
    }
    // A package that cannot upgrade this sensor is refused before the user is asked about it.
    if (!checkPackage(path))
        return;
    if (DrvMessageBox::showMessage(this, tr("确认是否对：%1 进行固件升级").arg(m_ip), QuestionIcon, 1, QString(), true))
        return;
    startUpgrade(path);
}

bool FirmUpgrageBox::checkPackage(const QString &path)
{
    QVector<PackFileEntry> entries;
    QStringList models;
    m_packageType.clear();
    if (!PackProcess::instance().readBinaryFile(path, entries, m_packageType, models, false)) {
        ui->progress_text->setText(tr("升级文件错误，请使用正确的升级文件!"));
        return false;
    }
    const QString model = models.value(0);
    m_deviceType = compatibleType(model, m_deviceType);
    if (m_deviceType.compare(model, Qt::CaseInsensitive) != 0) {
        ui->progress_text->setText(tr("文件类型（%1）与设备（%2）不匹配!").arg(model, m_deviceType));
        return false;
    }
    return true;
}

bool FirmUpgrageBox::makeTemporaryFolder(const QString &path)
{
    // An existing folder of that name is never reused or removed: a suffix makes a new name.
    const QString base = path.left(path.lastIndexOf(QLatin1Char('/')) + 1)
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    QString folder = base;
    for (int suffix = 1; QFileInfo::exists(folder); ++suffix)
        folder = base + QLatin1Char('_') + QString::number(suffix);
    if (!QDir().mkdir(folder) || !QFileInfo(folder).isDir())
        return false;
    m_temporaryFolder = folder;
    return true;
}

void FirmUpgrageBox::startUpgrade(const QString &path)
{
    const QString packageName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!m_temporaryFolder.isEmpty())
        QDir(m_temporaryFolder).removeRecursively();
    m_temporaryFolder.clear();
    if (!makeTemporaryFolder(path)) {
        ui->progress_text->setText(tr("临时文件夹获取失败！"));
        return;
    }
    m_temporaryPackage = m_temporaryFolder + QLatin1Char('/') + packageName;
    if (!QFile::copy(path, m_temporaryPackage)) {
        ui->progress_text->setText(tr("复制固件到临时文件夹获取失败！"));
        return;
    }
    ui->pushButton_upgrade->setEnabled(false);
    ui->pushButton_browers->setEnabled(false);
    ui->pb_close->setEnabled(false);
    QLOG_DEBUG() << "start ping!";
    ui->progress_text->setText(tr("预处理，请稍候!"));
    upgradecheck::pause(m_timing.pauseMs);
    if (!upgradecheck::pingDevice(m_ip, m_timing.pingAttempts, m_timing.pauseMs, m_timing.pingWaitMs)) {
        const QString text = tr("连接失败!(ping err)");
        ui->progress_text->setText(text);
        ui->pb_close->setEnabled(true);
        showBox(text, ErrorIcon);
        closeDialog();
        return;
    }
    QLOG_DEBUG() << "ping success! ip_=" << m_ip;
    ui->progress_text->setText(tr("升级固件期间，请勿断开相机或切断电源!"));
    m_packagePath = path;
    Q_EMIT signalUpgradingState(m_ip);
    ui->progress_text->setText(tr("正在连接设备..."));
    m_progressCounter = 0;
    m_linkWatch = UpgradeLinkWatch(linkRules(m_timing));
    m_finished = false;
    m_disconnected = false;
    ui->progressBar->setValue(0);
    if (checkSpace())
        connectUpgradeLink();
    else
        closeDialog();
}

bool FirmUpgrageBox::checkSpace()
{
    QString error;
    if (m_packageType == UpgradePackageTypeNames.value(4)) {
        // Unpacks the copy, so every file lands in the dialog's own folder.
        const QString type = m_deviceType;
        m_deviceFile = upgradecheck::unpackT4(m_temporaryPackage,
                                              [&type](const QString &model, const QString &) { return model == type; });
        QLOG_DEBUG() << "FirmUpgrageBox::unpackT4() ret ---T3=" << m_deviceFile;
    }
    if (!QFileInfo(m_deviceFile).isFile()) {
        QLOG_WARN() << "file:" << m_deviceFile << "not exist!";
        error = tr("文件%1不存在").arg(m_deviceFile);
    } else {
        QLOG_WARN() << "otaFile.size():" << QFileInfo(m_deviceFile).size();
        if (!m_ip.isEmpty()) {
            const upgradecheck::SpaceResult space
                = upgradecheck::checkDeviceSpace(m_ip, m_deviceFile, m_deviceType, m_timing.spaceWaitMs);
            switch (space.outcome) {
            case upgradecheck::SpaceResult::NoLocalAddress:
                return false;
            case upgradecheck::SpaceResult::SizeFileUnreadable:
                error = tr("打开文件%1失败").arg(space.sizeFilePath);
                break;
            case upgradecheck::SpaceResult::TooLittle:
                error = tr("检测到设备磁盘余量不足，如果此时对相机进行升级可能导致设备异常！") + QLatin1Char('\n')
                    + tr("请连接设备后，进入方案管理，对已有方案进行导出备份，并在清理方案后，再尝试升级设备。");
                break;
            case upgradecheck::SpaceResult::Passed:
                break;
            }
        }
    }
    if (!error.isEmpty()) {
        showBox(error, ErrorIcon);
        return false;
    }
    return true;
}
