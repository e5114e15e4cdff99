// The hand-eye calibration file panel: registers, replaces and deletes the project's hand-eye file on the sensor.
#include "calibration/formimportcoordinatefile.h"

#include "ui_formimportcoordinatefile.h"

#include "calibration/calibrationmessages.h"
#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/importlimits.h"
#include "core/logger.h"
#include "core/utils_files.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "model/projectindex.h"
#include "model/xenum.h"
#include "results/resultsresources.h"
#include "widgets/busymask.h"
#include "widgets/drvmessagebox.h"
#include "widgets/filechooser.h"
#include "widgets/kitdialogsresources.h"
#include "workspace/deviceworkspace.h"
#include "workspace/replycheck.h"

#include <QEvent>
#include <QFileInfo>
#include <QPixmap>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QUuid>

static void initCalibrationResources()
{
    Q_INIT_RESOURCE(calibration);
}

namespace {

QString key(XEnum::CalibrationKey k)
{
    return XEnum::toQString(k);
}

QString order(XEnum::OrderKey k)
{
    return XEnum::toQString(k);
}

QString contentKey()
{
    return XEnum::toQString(XEnum::MessageKey::Content);
}

const char *SuccessIcon = ":/image/resources/image/msgbox/icon_success_default.png";
const char *ErrorIcon = ":/image/resources/image/msgbox/icon_error_default.png";

void setStateIcon(QLabel *label, bool ok)
{
    label->setPixmap(QPixmap(QString::fromLatin1(ok ? SuccessIcon : ErrorIcon)));
}

} // namespace

FormImportCoordinateFile::FormImportCoordinateFile(std::shared_ptr<ConfigData> config,
                                                   std::shared_ptr<CommuniManager> hub, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::FormImportCoordinateFile>())
    , m_config(std::move(config))
    , m_hub(std::move(hub))
{
    initCalibrationResources();
    initResultsResources();
    initKitDialogsResources();
    registerProjectMetaTypes();
    qRegisterMetaType<XStruct::CalibrationConfig>("CalibrationConfig");

    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // It lies over the output page: the style sheet gives it a face of its own.
    setAttribute(Qt::WA_StyledBackground);
    // Rows the panel never shows: export, the VGR link state and the compensations.
    for (QWidget *hidden : { static_cast<QWidget *>(ui->label_6), static_cast<QWidget *>(ui->btn_export),
                             static_cast<QWidget *>(ui->label_4), static_cast<QWidget *>(ui->label_connect_status),
                             static_cast<QWidget *>(ui->btn_connect_vgr), ui->widget_compensation })
        hidden->hide();
    for (QSpacerItem *spacer : { ui->horizontalSpacer_export, ui->horizontalSpacer_connect, ui->verticalSpacer_row3,
                                 ui->verticalSpacer_row5 })
        spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->gridLayout->invalidate();

    connect(ui->btn_return, &QPushButton::clicked, this, [this] {
        Q_EMIT signalClose();
        hide();
    });
    connect(ui->btn_import, &QPushButton::clicked, this, &FormImportCoordinateFile::importCalibrationFile);
    connect(ui->btn_delete, &QPushButton::clicked, this, &FormImportCoordinateFile::deleteCalibrationFile);
    nameFileButtons();
    if (m_config) {
        connect(m_config.get(), &ConfigData::signalProjectModelChanged, this,
                [this](XEnum::ProjectModel model) { loadFromProject(int(model)); });
        // Made while a project is already edited: its file is the edited project's.
        loadFromProject(int(m_config->getProjectModel()));
    }
    if (m_hub)
        connect(m_hub.get(), &CommuniManager::signalCommuniManagerToControl, this,
                [this](const QJsonObject &message) { handleDeviceMessage(message); });
    setCalibMode(m_mode);
}

FormImportCoordinateFile::~FormImportCoordinateFile() = default;

void FormImportCoordinateFile::setEquipment(QObject *workspace)
{
    m_workspace = workspace;
    if (auto *equipment = qobject_cast<DeviceWorkspace *>(workspace))
        connect(equipment, &DeviceWorkspace::signalDisconnectVGR, this, &FormImportCoordinateFile::disconnectVgr);
}

QWidget *FormImportCoordinateFile::workspaceWidget() const
{
    return qobject_cast<QWidget *>(m_workspace.data());
}

void FormImportCoordinateFile::resetCalibrationConfig()
{
    m_calibration = XStruct::CalibrationConfig();
}

void FormImportCoordinateFile::setEndCompState(bool ok)
{
    setStateIcon(ui->labelEndCompState, ok);
}

void FormImportCoordinateFile::setVisualCompState(bool ok)
{
    setStateIcon(ui->labelVisualCompState, ok);
}

void FormImportCoordinateFile::setCalibMode(int mode)
{
    m_mode = mode;
    QString text;
    switch (mode) {
    case 0:
        text = tr("手部相机");
        break;
    case 1:
        text = tr("固定相机-上视觉");
        break;
    case 2:
        text = tr("固定相机-下视觉");
        break;
    default:
        text = tr("无标定文件");
        break;
    }
    const bool registered = calibration::isHandEyeMode(mode);
    ui->labelTransformMode->setText(text);
    ui->labelTransformMode->setStyleSheet(
        QStringLiteral("color:%1;").arg(registered ? QStringLiteral("#3FB950") : QStringLiteral("#FF5A5F")));
    setStateIcon(ui->labelImportState, registered);
    if (!registered)
        m_importPath.clear();
    Q_EMIT signalSetCalibMode(mode);
}

bool FormImportCoordinateFile::request(const QString &replyKey, const QString &requestOrder, const QJsonObject &content,
                                       QJsonObject &reply)
{
    const std::shared_ptr<ConfigData> config = m_config;
    const std::shared_ptr<CommuniManager> hub = m_hub;
    bool replied = false;
    QJsonObject answer;
    NetworkAccess::instance()->syncRequest(
        hub, { replyKey, { requestOrder } }, m_requestTimeoutMs,
        [config, hub, requestOrder, content] {
            if (hub)
                hub->slotControlToCommuniManager(config->makeRequestEnvelope(content, requestOrder));
        },
        [&replied, &answer](const QJsonObject &message) {
            replied = true;
            answer = message;
        },
        nullptr, nullptr);
    reply = answer;
    return replied;
}

bool FormImportCoordinateFile::confirmOverwrite()
{
    // showMessage is true when the user did not confirm.
    return !DrvMessageBox::showMessage(workspaceWidget(), tr("是否覆盖原标定文件"), 2, 1, QString(), true);
}

void FormImportCoordinateFile::importCalibrationFile()
{
    const QStringList chosen = FileChooser::getOpenFileNames(this, tr("导入标定文件"), QStringLiteral("json(*.json)"));
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    QLOG_DEBUG() << "hand-eye import, current mode:" << m_mode;
    if (ImportLimits::tooLarge(chosen.first(), ImportLimits::HandEyeFileBytes)) {
        QLOG_WARN() << "hand-eye file refused, larger than" << ImportLimits::HandEyeFileBytes << "bytes";
        DrvMessageBox::showMessage(workspaceWidget(), ImportLimits::refusal(ImportLimits::HandEyeFileBytes), 1, 0,
                                   QString(), true);
        return;
    }
    if (calibration::isHandEyeMode(m_mode) && !confirmOverwrite())
        return;
    QPointer<FormImportCoordinateFile> self(this);
    if (validateCalibrationFile(chosen.first()) == -1 || !self)
        return;
    const QString data = QString::fromLatin1(Utils::readFile(m_importPath).toBase64());
    if (uploadCalibrationFile(data) && self) {
        Q_EMIT signalDeleteVisualCompensation();
        Q_EMIT signalDeleteEndCompensation();
    }
}

int FormImportCoordinateFile::validateCalibrationFile(const QString &path)
{
    if (path.isEmpty())
        return -1;
    QLOG_DEBUG() << "filePath:" << path;
    if (!QFileInfo::exists(path)) {
        QLOG_WARN() << "file not exists";
        return -1;
    }
    const QString data = QString::fromLatin1(Utils::readFile(path).toBase64());
    const QString validation = order(XEnum::OrderKey::HandEyeTransferFileValidation);
    QPointer<FormImportCoordinateFile> self(this);
    QJsonObject reply;
    const bool replied
        = request(validation, validation, { { key(XEnum::CalibrationKey::HandEyeTransFormFileRaw), data } }, reply);
    if (!self)
        return -1;
    const QJsonObject content = reply.value(contentKey()).toObject();
    if (!replied) {
        DrvMessageBox::showMessage(workspaceWidget(), tr("导入手眼坐标文件超时"), 1, 0, QString(), true);
        return -1;
    }
    QLOG_DEBUG() << "obj is:" << content;
    const int code = content.value(key(XEnum::CalibrationKey::ErrorCode)).toInt();
    // A missing arrangement is no arrangement: nothing could be registered for it.
    const int mode = content.value(key(XEnum::CalibrationKey::HandEyeTransformMode)).toInt(-1);
    if (code != 0 || !calibration::isHandEyeMode(mode)) {
        setCalibMode(-1);
        DrvMessageBox::showMessage(nullptr, tr("导入文件错误!"), 1, 0, QString(), true);
        return -1;
    }
    m_importPath = path;
    setCalibMode(mode);
    return mode;
}

bool FormImportCoordinateFile::uploadCalibrationFile(const QString &data)
{
    showWaitingSpin(tr("导入中"), true);
    QPointer<FormImportCoordinateFile> self(this);
    const QString projectUuid = m_config->currentProjectConfig().Uuid;
    QString failure;
    bool uploaded = false;
    if (!Utils::isPathSafeUuid(projectUuid)) {
        QLOG_ERROR() << "hand-eye upload refused: the project uuid cannot name a file:" << projectUuid;
        failure = tr("导入文件错误!");
    } else {
        const QString sensorPath = QStringLiteral("%1%2_%3_calibration_matrix.json")
                                       .arg(m_config->getDeviceTempProjectPath(), Utils::plainUuid(projectUuid),
                                            Utils::plainUuid(QUuid::createUuid().toString()));
        QLOG_DEBUG() << "hand-eye import path:" << m_importPath;
        QJsonObject reply;
        const bool replied
            = request(XEnum::toQString(XEnum::RequestParamKey::TemplateUuid), order(XEnum::OrderKey::NewTemplateImage),
                      { { XEnum::toQString(XEnum::RequestParamKey::TemplateUuid), projectUuid },
                        { XEnum::toQString(XEnum::TemplateImageKey::ImageSourceData), data },
                        { XEnum::toQString(XEnum::TemplateImageKey::ImageSourcePath), sensorPath } },
                      reply);
        if (!self)
            return false;
        const QString md5
            = reply.value(contentKey()).toObject().value(XEnum::toQString(XEnum::RequestParamKey::MD5)).toString();
        if (!replied) {
            failure = tr("导入标定文件超时");
        } else if (!(failure = sensorRefusalText(reply)).isEmpty()) {
            QLOG_WARN() << "hand-eye file refused by the sensor:" << failure;
        } else if (md5.isEmpty()) {
            QLOG_WARN() << "hand-eye file upload answered without MD5";
            failure = tr("导入文件错误!");
        } else {
            XStruct::CalibrationConfig &project = m_config->currentProjectConfig().Calibration;
            project.HandEyeTransFormFileMD5 = md5;
            project.HandEyeTransFormFilePath = sensorPath;
            project.HandEyeTransFormFileRaw = data;
            project.HandEyeTransformMode = m_mode;
            project.HandEyeTransFormEnable = true;
            m_calibration = project;
            uploaded = true;
        }
    }
    if (uploaded)
        Q_EMIT signalMsg([] { return tr("导入标定完成"); }, 0, m_calibration);
    else
        Q_EMIT signalMsg(failure, -1, m_calibration);
    Q_EMIT signalEnableHandEyeTransform();
    showWaitingSpin(QString(), false);
    return uploaded;
}

void FormImportCoordinateFile::clearRegistration(XStruct::CalibrationConfig &calibration) const
{
    calibration.HandEyeTransFormFilePath.clear();
    calibration.HandEyeTransFormFileMD5.clear();
    calibration.HandEyeTransFormFileRaw.clear();
    calibration.HandEyeTransformMode = -1;
    calibration.HandEyeTransFormEnable = false;
}

void FormImportCoordinateFile::deleteCalibrationFile()
{
    const QString path = m_calibration.HandEyeTransFormFilePath;
    if (path.isEmpty()) {
        setCalibMode(-1);
        return;
    }
    QPointer<FormImportCoordinateFile> self(this);
    QString failure;
    if (!ConfigData::isSafeDevicePath(path, false)) {
        // Never asked of the sensor: the registration is dropped as if it had been deleted.
        QLOG_WARN() << "hand-eye file not deleted on the sensor, unsafe path:" << path;
    } else {
        QJsonObject reply;
        const bool replied = request(
            XEnum::toQString(XEnum::RequestParamKey::TemplateUuid), order(XEnum::OrderKey::DeleteTemplateImage),
            { { XEnum::toQString(XEnum::RequestParamKey::TemplateUuid), m_config->currentProjectConfig().Uuid },
              { XEnum::toQString(XEnum::TemplateImageKey::ImageSourcePath), path } },
            reply);
        if (!self)
            return;
        failure = replied ? sensorRefusalText(reply) : tr("删除标定文件超时");
    }
    if (!failure.isEmpty()) {
        Q_EMIT signalMsg(failure, -1, m_calibration);
        return;
    }
    clearRegistration(m_config->currentProjectConfig().Calibration);
    clearRegistration(m_calibration);
    Q_EMIT signalMsg([] { return tr("标定文件已删除"); }, 0, m_calibration);
    setCalibMode(-1);
}

void FormImportCoordinateFile::handleDeviceMessage(const QJsonObject &message)
{
    const calibration::VgrMessage vgr = calibration::readVgrMessage(message);
    switch (vgr.kind) {
    case calibration::VgrMessage::Ignored:
    case calibration::VgrMessage::LinkState:
        // The link-state row is never shown.
        return;
    case calibration::VgrMessage::ConnectReport:
        QLOG_DEBUG() << "VGR message:" << message;
        return;
    case calibration::VgrMessage::AutoFailed:
        QLOG_DEBUG() << "VGR message:" << message;
        Q_EMIT signalMsg([] { return tr("自动标定失败"); }, -1, m_calibration);
        return;
    case calibration::VgrMessage::AutoResult:
        break;
    }
    QLOG_DEBUG() << "VGR message:" << message;
    QPointer<FormImportCoordinateFile> self(this);
    if (calibration::isHandEyeMode(m_mode) && !confirmOverwrite())
        return;
    if (!self)
        return;
    setCalibMode(vgr.mode);
    m_calibration.HandEyeTransFormFileMD5 = vgr.md5;
    m_calibration.HandEyeTransFormFilePath = vgr.path;
    m_calibration.HandEyeTransFormFileRaw = vgr.data;
    m_calibration.HandEyeTransformMode = vgr.mode;
    m_calibration.HandEyeTransFormEnable = true;
    if (uploadCalibrationFile(vgr.data) && self) {
        Q_EMIT signalDeleteVisualCompensation();
        Q_EMIT signalDeleteEndCompensation();
    }
}

void FormImportCoordinateFile::disconnectVgr()
{
    if (!m_hub || !m_config)
        return;
    const QJsonObject request { { XEnum::toQString(XEnum::VgrState::Connect), false } };
    m_hub->slotControlToCommuniManager(m_config->makeRequestEnvelope(request, order(XEnum::OrderKey::VGR)));
}

void FormImportCoordinateFile::loadFromProject(int model)
{
    if (model <= int(XEnum::ProjectModel::NewProject))
        return;
    m_calibration = m_config->currentProjectConfig().Calibration;
    QLOG_DEBUG() << "hand-eye file of the project:" << m_calibration.HandEyeTransFormFilePath;
}

void FormImportCoordinateFile::showWaitingSpin(const QString &text, bool show)
{
    if (!m_mask)
        m_mask = new BusyMask(this, QStringLiteral("maskBoard"));
    if (show) {
        m_mask->showBusy(text);
        repaint();
    } else {
        m_mask->hideBusy();
    }
}

void FormImportCoordinateFile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_mask)
        m_mask->resize(event->size());
}

void FormImportCoordinateFile::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QLOG_DEBUG() << "hand-eye file, project:" << m_config->currentProjectConfig().Calibration.HandEyeTransFormFilePath
                 << "panel:" << m_calibration.HandEyeTransFormFilePath << "mode:" << m_calibration.HandEyeTransformMode;
    setCalibMode(m_calibration.HandEyeTransformMode);
    Q_EMIT signalShowCompensationIcon();
}

void FormImportCoordinateFile::nameFileButtons()
{
    // The file row's buttons show only their icons: a screen reader says these words.
    ui->btn_import->setAccessibleName(tr("导入标定文件"));
    ui->btn_delete->setAccessibleName(tr("删除标定文件"));
}

void FormImportCoordinateFile::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        nameFileButtons();
        const QSignalBlocker blocker(this);
        const QString importPath = m_importPath;
        setCalibMode(m_mode);
        m_importPath = importPath;
    }
}
