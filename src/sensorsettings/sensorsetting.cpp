// The sensor settings dialog: the sensor's clock, the orientation of its pictures and its password lock.
#include "sensorsettings/sensorsetting.h"

#include "comm/communimanager.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "ui_sensorsetting.h"
#include "widgets/drvmessagebox.h"
#include "widgets/passwordfield.h"
#include "widgets/qframelesshelper.h"
#include "widgets/toastlevel.h"
#include "workspace/deviceworkspace.h"

#include <QDateTime>
#include <QEvent>
#include <QJsonObject>
#include <QSignalBlocker>

namespace {

// Edits the AuthorityInfo record held by ConfigData and sends it, or the PC's clock, through the
// hub. A change reads the whole record, alters one part, stores it and then calls
// queueAuthorityInfo, which sends what is stored; storing must therefore come first. The widgets
// are filled before initConnections, so that opening the dialog sends nothing. Without a hub,
// changes stay in the configuration and nothing is sent.
constexpr int RunningStateCycle = 2;
constexpr int MessageWarning = 1;
constexpr int MessageButtonsOk = 0;
constexpr int MinimumPasswordLength = 6;

} // namespace

SensorSetting::SensorSetting(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::SensorSetting)
    , m_config(std::move(config))
    , m_hub(std::move(hub))
{
    ui->setupUi(this);
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);

    const AuthorityInfo stored = m_config->authorityInfo();
    ui->radioButton->setChecked(stored.IsOpenLock);
    // Called by hand because the toggled signal is not connected yet. It brings the password
    // fields, the buttons and the note in line with the stored lock.
    onOpenLockToggled(ui->radioButton->isChecked());
    ui->radioButton_rotate->setChecked(stored.ImageRotate);
    ui->radioButton_std->setChecked(!stored.ImageRotate);

    initForm();
    initConnections();
    setMovable(false);
}

SensorSetting::~SensorSetting()
{
    delete ui;
}

void SensorSetting::initForm()
{
    for (QLineEdit *field : { ui->lineEdit_password, ui->lineEdit_ConfirmPassword })
        setupPasswordField(field);
    setupPasswordEye(ui->pushButton_show1, ui->lineEdit_password);
    setupPasswordEye(ui->pushButton_show2, ui->lineEdit_ConfirmPassword);
    ui->lineEdit_password->setPlaceholderText(tr("请输入密码"));
    ui->lineEdit_ConfirmPassword->setPlaceholderText(tr("请输入密码"));
    ui->label_note3->setText(tr("无密码，请设置密码"));

    const AuthorityInfo stored = m_config->authorityInfo();
    // The note belongs to one case: the lock is switched on but no password has been stored.
    ui->label_note3->setVisible(stored.IsOpenLock && stored.Password.isEmpty());

    // These models deliver their pictures in one orientation only.
    const QString model = m_config->deviceInfo().model;
    const bool fixedOrientation = model.contains(QLatin1String("MZA"), Qt::CaseInsensitive)
        || model.contains(QLatin1String("MZC"), Qt::CaseInsensitive);
    if (fixedOrientation) {
        // The dialog closes up over the section's room instead of leaving an empty band in its place.
        const int withOrientation = minimumSizeHint().height();
        ui->label->hide();
        ui->widget_2->hide();
        // Drops the layout's remembered sizes, so that the second minimumSizeHint() is measured
        // without the hidden section.
        ui->verticalLayout_content->invalidate();
        ui->widget->updateGeometry();
        // Takes off just the height the section needed: if the hint falls from 500 to 420, a
        // dialog of 520 becomes 440 and keeps its spare 20.
        resize(width(), height() - (withOrientation - minimumSizeHint().height()));
    }
}

void SensorSetting::initConnections()
{
    connect(ui->pb_close, &QPushButton::clicked, this, &SensorSetting::slotCloseAndClear);
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &SensorSetting::slotCloseAndClear);
    // A change of the lock switch goes to the sensor at once, with the stored password left as it
    // is; a new password waits for the update button.
    connect(ui->radioButton, &QRadioButton::toggled, this, [this](bool on) {
        onOpenLockToggled(on);
        sendAuthorityInfo(false);
    });
    // toggled fires on switching off as well as on, so this one connection carries both
    // orientations.
    connect(ui->radioButton_rotate, &QRadioButton::toggled, this, &SensorSetting::onImageRotateToggled);
    connect(ui->lineEdit_password, &QLineEdit::textChanged, this, &SensorSetting::slotCheckPassword);
    connect(ui->lineEdit_ConfirmPassword, &QLineEdit::textChanged, this, &SensorSetting::slotCheckPassword);
    // Passes the signal on through ConfigData. Qt drops the connection when either object is
    // destroyed, so the raw pointer does not outlive its use.
    connect(this, &SensorSetting::signalIsOpenLock, m_config.get(), &ConfigData::signalIsOpenLock);
}

void SensorSetting::setEquipment(DeviceWorkspace *equipment)
{
    if (equipment)
        m_equipment = equipment;
}

// Sends the moment in three forms: whole seconds, milliseconds and a text in the PC's local time.
// The clock is read anew for each, so they may differ by a tiny amount.
void SensorSetting::syncTime()
{
    QJsonObject content;
    content.insert(XEnum::toQString(XEnum::SyncTimeKey::TimeSec), QDateTime::currentSecsSinceEpoch());
    content.insert(XEnum::toQString(XEnum::SyncTimeKey::TimeMSec), QDateTime::currentMSecsSinceEpoch());
    content.insert(XEnum::toQString(XEnum::SyncTimeKey::Time),
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    if (m_hub)
        m_hub->slotControlToCommuniManager(
            m_config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::SyncSystemTime)));
}

void SensorSetting::on_pushButton_syncTime_clicked()
{
    syncTime();
    // No answer is awaited: the toast says only that the request left.
    if (m_equipment)
        m_equipment->showToast(
            ToastLevels::Info, [] { return tr("同步请求已发送"); }, 3000);
}

void SensorSetting::onImageRotateToggled(bool rotate)
{
    AuthorityInfo info = m_config->authorityInfo();
    if (m_config->getRunningState() == RunningStateCycle) {
        // The button has already flipped when this slot runs, so the stored orientation is put
        // back before the message opens.
        showOrientation(info.ImageRotate);
        DrvMessageBox::showMessage(this, tr("该功能无法在相机处于拍摄状态下配置，请停止当前状态后再配置！"),
                                   MessageWarning, MessageButtonsOk, QString(), true);
        return;
    }
    info.ImageRotate = rotate;
    // Stored before it is queued, since queueAuthorityInfo takes the record from the configuration
    // and not from this copy.
    m_config->setAuthorityInfo(info);
    queueAuthorityInfo();
    showOrientation(rotate);
    // The change is already stored and queued here; the message advises the user and does not
    // offer a way back.
    if (projectHasTemplateImage())
        DrvMessageBox::showMessage(this,
                                   tr("如果方案中，已经配置了具体内容，例如Step2注册主控图像，以及Step3配置了具体的"
                                      "算法工具，在更改图像显示方向后，请重新检查和配置方案内容！"),
                                   MessageWarning, MessageButtonsOk, QString(), true);
}

void SensorSetting::showOrientation(bool rotate)
{
    // Without the blocker setChecked() would fire toggled and run onImageRotateToggled again from
    // inside itself. The other button needs none, as no slot of this dialog listens to it.
    const QSignalBlocker blocker(ui->radioButton_rotate);
    ui->radioButton_rotate->setChecked(rotate);
    ui->radioButton_std->setChecked(!rotate);
}

// Looks at the first element of the first template alone. The order of the tests matters, because
// first() must not be called on an empty list.
bool SensorSetting::projectHasTemplateImage() const
{
    const ProjectConfig &project = m_config->currentProjectConfig();
    return !project.TemplateList.isEmpty() && !project.TemplateList.first().ElementList.isEmpty()
        && !project.TemplateList.first().ElementList.first().SrcRawData.isEmpty();
}

void SensorSetting::onOpenLockToggled(bool on)
{
    for (QWidget *widget : std::initializer_list<QWidget *> { ui->lineEdit_password, ui->lineEdit_ConfirmPassword,
                                                              ui->pushButton_Cancel, ui->pushButton_UpdatePassword })
        widget->setEnabled(on);
    ui->lineEdit_password->clear();
    ui->lineEdit_ConfirmPassword->clear();
    const bool hasPassword = !m_config->authorityInfo().Password.isEmpty();
    // A lock that is switched on without a stored password is announced as not enabled.
    Q_EMIT signalIsOpenLock(on && hasPassword);
    ui->label_note3->setVisible(on && !hasPassword);
    // Needed although clearing the fields can trigger it too: fields that were already empty send
    // no textChanged, and the loop above may just have enabled the update button. With both
    // lengths at 0 the check disables it again.
    slotCheckPassword();
}

// With false the stored password goes out again unchanged. With true the confirmation field is
// taken, which equals the first field because slotCheckPassword enables the update button for
// matching entries alone.
void SensorSetting::sendAuthorityInfo(bool withPassword)
{
    AuthorityInfo info = m_config->authorityInfo();
    info.IsOpenLock = ui->radioButton->isChecked();
    if (withPassword)
        info.Password = ui->lineEdit_ConfirmPassword->text();
    m_config->setAuthorityInfo(info);
    queueAuthorityInfo();
}

void SensorSetting::queueAuthorityInfo()
{
    if (!m_hub)
        return;
    QJsonObject content;
    content.insert(XEnum::toQString(XEnum::DeviceConfigKey::AuthorityInfo), m_config->authorityInfoToJson());
    m_hub->slotControlToCommuniManager(
        m_config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::AuthorityInfo)));
}

// Runs on each edit of either field and sets both notes and the update button together. With "abc"
// and an empty confirmation, the first note asks for the length and the second stays empty. With
// "abcdef" and "abcdeg" both notes report the mismatch and the button stays disabled.
void SensorSetting::slotCheckPassword()
{
    const QString password = ui->lineEdit_password->text();
    const QString confirmation = ui->lineEdit_ConfirmPassword->text();
    const int p = password.size();
    const int c = confirmation.size();
    // Waits until both fields hold something, so that no mismatch is shown before the confirmation
    // is begun.
    const bool mismatch = p > 0 && c > 0 && password != confirmation;
    const QString mismatchText = mismatch ? tr("密码不一致") : QString();
    const QString lengthText = tr("密码长度6-8位，支持字母、数字以及特殊字符@!~_$");
    // The length comes before the mismatch: with "abcdef" against "abc" this note reports the
    // mismatch and the second one the length.
    ui->label_note1->setText(p >= 1 && p < MinimumPasswordLength ? lengthText : mismatchText);
    ui->label_note2->setText(c >= 1 && c < MinimumPasswordLength ? lengthText : mismatchText);
    ui->pushButton_UpdatePassword->setEnabled(p >= MinimumPasswordLength && c >= MinimumPasswordLength && !mismatch);
}

void SensorSetting::on_pushButton_UpdatePassword_clicked()
{
    // Must come before slotCloseAndClear, which empties the field the password is read from.
    sendAuthorityInfo(true);
    const DeviceInfo device = m_config->deviceInfo();
    QLOG_INFO() << "lock password updated, device:" << device.name << " ip:" << m_config->deviceIp();
    slotCloseAndClear();
    // Sent without asking the configuration again, since a password of at least the minimum length
    // has just been stored.
    Q_EMIT signalIsOpenLock(true);
    ui->label_note3->hide();
    close();
}

// The dialog object is kept after it closes, so the typed passwords and their notes have to be
// wiped here or they would be there at the next opening.
void SensorSetting::slotCloseAndClear()
{
    close();
    ui->lineEdit_password->clear();
    ui->lineEdit_ConfirmPassword->clear();
    ui->label_note1->clear();
    ui->label_note2->clear();
    maskPasswordField(ui->pushButton_show1, ui->lineEdit_password);
    maskPasswordField(ui->pushButton_show2, ui->lineEdit_ConfirmPassword);
}

void SensorSetting::changeEvent(QEvent *event)
{
    QFramelessDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Only the texts change; the fields and switches keep what they show.
    const bool noteShown = !ui->label_note3->isHidden();
    // Puts the form's own texts back, so the title, placeholders and note that code has set must
    // be set once more below.
    ui->retranslateUi(this);
    setWindowTitle(ui->label_title->text());
    ui->lineEdit_password->setPlaceholderText(tr("请输入密码"));
    ui->lineEdit_ConfirmPassword->setPlaceholderText(tr("请输入密码"));
    ui->label_note3->setText(tr("无密码，请设置密码"));
    // The state was read with isHidden() because isVisible() is false for children of a closed
    // dialog; the note thus survives a change of language while the dialog is not on screen.
    ui->label_note3->setVisible(noteShown);
    // Writes the two field notes anew in the new language from what the fields hold now.
    slotCheckPassword();
}
