// The thin bar above a workspace's pages while a project is edited: its name, and exit edit, save and save-as.
#include "workspace/menubar.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "ui_menubar.h"
#include "widgets/dialogplacement.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"
#include "widgets/toastlevel.h"
#include "workspace/deviceworkspace.h"
#include "workspace/imagepage.h"
#include "workspace/monitorpage.h"
#include "workspace/workspacepages.h"
#include "workspace/workspaceresources.h"

#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>

// The bar and its controls start hidden, and showMenuBar(true) reveals them. The clicks are
// connected once here, so later calls only change visibility, enabled state and text.
MenuBar::MenuBar(std::shared_ptr<ConfigData> config, IImagePage *imagePage, std::shared_ptr<CommuniManager> hub,
                 QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MenuBar)
    , m_config(std::move(config))
    , m_imagePage(imagePage)
    , m_hub(std::move(hub))
{
    initWorkspaceResources();
    ui->setupUi(this);
    ui->pushButton_io_setting->setIcon(QIcon(QStringLiteral(":/image/resources/image/icon_IO_default.svg")));
    // The arrow pictures are chosen by the dynamic property isUnfolded, so a button without it
    // matches none of these rules. Qt does not re-evaluate such rules by itself when the property
    // changes: the button has to be polished again.
    setStyleSheet(QStringLiteral(
        "QPushButton[isUnfolded=false]{image: url(:/image/resources/image/icon_dropDown_withdraw.svg);}"
        "QPushButton[isUnfolded=false]:hover{image: url(:/image/resources/image/icon_dropDown_withdraw_selected.svg);}"
        "QPushButton[isUnfolded=true]{image: url(:/image/resources/image/icon_dropUp_withdraw.svg);}"
        "QPushButton[isUnfolded=true]:hover{image: url(:/image/resources/image/icon_dropUp_withdraw_seleceted.svg);}"));
    for (QPushButton *button :
         { ui->pushButton_exit_edit_project, ui->pushButton_save_project, ui->pushButton_project_save_as }) {
        // At least 80 px, wider where a language's text needs it.
        button->setFixedHeight(26);
        button->setMinimumWidth(80);
    }
    ui->pushButton_title_icon->setFixedSize(16, 16);
    nameTitleButton();
    ui->lineEdit_title_text->setFixedSize(100, 26);
    ui->lineEdit_title_text->setMaxLength(20);
    ui->lineEdit_title_text->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\\\/:*?\"<>|]*")), ui->lineEdit_title_text));
    // The enabled state of this field doubles as the mark that the name is being edited:
    // onTitleButtonClicked and finishTitleEdit both read it.
    ui->lineEdit_title_text->setEnabled(false);
    ui->label->setFixedWidth(80);

    // setEditButtonsVisible brings back five of these; the IO button and the two monitor buttons
    // are not among them.
    for (QWidget *widget :
         { static_cast<QWidget *>(ui->pushButton_io_setting), static_cast<QWidget *>(ui->pushButton_exit_edit_project),
           static_cast<QWidget *>(ui->pushButton_save_project), static_cast<QWidget *>(ui->pushButton_project_save_as),
           static_cast<QWidget *>(ui->lineEdit_title_text), static_cast<QWidget *>(ui->pushButton_title_icon),
           static_cast<QWidget *>(ui->pushButton_monitor_setting), static_cast<QWidget *>(ui->pushButton_run_monitor) })
        widget->hide();
    hide();

    connect(ui->pushButton_exit_edit_project, &QPushButton::clicked, this, &MenuBar::onExitEditClicked);
    connect(ui->pushButton_save_project, &QPushButton::clicked, this, &MenuBar::onSaveClicked);
    connect(ui->pushButton_project_save_as, &QPushButton::clicked, this, &MenuBar::onSaveAsClicked);
    connect(ui->pushButton_io_setting, &QPushButton::clicked, this, &MenuBar::onIOSettingClicked);
    connect(ui->pushButton_monitor_setting, &QPushButton::clicked, this, &MenuBar::onMonitorSettingClicked);
    connect(ui->pushButton_run_monitor, &QPushButton::clicked, this, &MenuBar::onMonitorRunClicked);
    connect(ui->pushButton_title_icon, &QPushButton::clicked, this, &MenuBar::onTitleButtonClicked);
    connect(ui->lineEdit_title_text, &QLineEdit::returnPressed, this, &MenuBar::commitTitle);
}

MenuBar::~MenuBar()
{
    // The monitor window has no parent, so Qt's child cleanup would not delete it. The pointer
    // reads null when the window was never made or is already gone, and deleting null does
    // nothing.
    delete m_monitorWindow.data();
    delete ui;
}

void MenuBar::setEquipment(DeviceWorkspace *workspace)
{
    if (workspace)
        m_workspace = workspace;
}

void MenuBar::showMenuBar(bool show)
{
    QLOG_DEBUG() << "show menu bar" << show;
    // The controls were hidden one by one in the constructor, so showing the bar alone would leave
    // it empty.
    setEditButtonsVisible(show);
    setVisible(show);
}

void MenuBar::setEditButtonsVisible(bool show)
{
    for (QWidget *widget :
         { static_cast<QWidget *>(ui->pushButton_exit_edit_project),
           static_cast<QWidget *>(ui->pushButton_save_project), static_cast<QWidget *>(ui->pushButton_project_save_as),
           static_cast<QWidget *>(ui->lineEdit_title_text), static_cast<QWidget *>(ui->pushButton_title_icon) })
        widget->setVisible(show);
    if (show)
        ui->lineEdit_title_text->setText(m_config->currentProjectConfig().Name);
}

// The title field is left out on purpose of its enabled state, which tells whether the name is
// being edited.
void MenuBar::setEditButtonsEnabled(bool enabled)
{
    ui->pushButton_exit_edit_project->setEnabled(enabled);
    ui->pushButton_save_project->setEnabled(enabled);
    ui->pushButton_project_save_as->setEnabled(enabled);
}

// Ends the editing without reading the field; storing a typed name is the job of commitTitle.
// Callers need not check first, as it does nothing when no edit is open.
void MenuBar::finishTitleEdit()
{
    if (!ui->lineEdit_title_text->isEnabled())
        return;
    ui->lineEdit_title_text->setEnabled(false);
    ui->pushButton_title_icon->setStyleSheet(
        QStringLiteral("background-image:url(:/image/resources/image/SettingPages/btn_icon_edit.png)"));
}

void MenuBar::setTemplateReady(bool ready)
{
    // The state is not remembered, so a call made before setEquipment has no effect.
    if (!m_workspace)
        return;
    // Save tells why it refuses itself (onSaveClicked); save-as warns through the workspace.
    for (QPushButton *button : { ui->pushButton_project_save_as }) {
        if (ready) {
            // Removes only the link to the workspace's warning; the button's link to
            // onSaveAsClicked stays.
            disconnect(button, &QPushButton::clicked, m_workspace, &DeviceWorkspace::slotBtnUnableWarning);
        } else {
            // Unique, so that being told false twice still gives one warning per click. Queued, so
            // that the warning runs from the event loop, after the click's direct handlers have
            // returned.
            connect(button, &QPushButton::clicked, m_workspace, &DeviceWorkspace::slotBtnUnableWarning,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
    }
}

void MenuBar::refreshDeviceTitle()
{
    // Stands in for an empty name, so the label never begins with a bare slash.
    QString name = QStringLiteral("Kavrin Sensor");
    const QJsonObject info = m_config->deviceInfoToJson();
    const QString nameKey = XEnum::toQString(XEnum::DeviceInfoKey::Name);
    // The model always writes Name; a sensor that has none reports it empty.
    if (!info.value(nameKey).toString().isEmpty())
        name = info.value(nameKey).toString();
    if (m_imagePage)
        m_imagePage->setDeviceNameAndIp(QStringLiteral("%1/%2").arg(name, m_config->deviceIp()));
    ui->lineEdit_title_text->setText(m_config->currentProjectConfig().Name);
}

// The constant true lets callers write "condition && refuse(text)": the box appears only when the
// condition holds, and the caller then returns.
bool MenuBar::refuse(const QString &text)
{
    DrvMessageBox::showMessage(m_workspace, text, 1, 0);
    return true;
}

void MenuBar::onExitEditClicked()
{
    if (m_imagePage)
        m_imagePage->hideGrayHistogram();
    finishTitleEdit();
    Q_EMIT signalRestoreProjectConfig();
}

// Every check comes before the first change, so a refused save leaves the histogram and an open
// title edit as they were. The saving itself is up to whoever receives the signal.
void MenuBar::onSaveClicked()
{
    if (!m_workspace)
        return;
    if (!m_workspace->hasTemplateImage()) {
        m_workspace->showToast(
            ToastLevels::Warning, [] { return tr("没有设置模板图，无法保存方案，请先完成模板注册"); }, 3000);
        return;
    }
    if (m_config->getIsToolEditing() && refuse(tr("请先完成工具配置后再保存您的方案！")))
        return;
    if (m_config->getIsOutputEditing() && refuse(tr("请先完成当前输出配置后再保存您的方案！")))
        return;
    if (m_imagePage)
        m_imagePage->hideGrayHistogram();
    finishTitleEdit();
    Q_EMIT signalSaveProjectConfig();
}

// Unlike onSaveClicked, this accepts a tool still being edited, provided it has a search region
// and its training is done. Without a template image it returns silently, the warning coming
// through the connection made in setTemplateReady.
void MenuBar::onSaveAsClicked()
{
    if (!m_workspace || !m_workspace->hasTemplateImage())
        return;
    if (m_config->getIsOutputEditing() && refuse(tr("请先完成当前输出配置后再保存您的方案！")))
        return;
    // Without an image page this counts as no region. Example: with a tool in editing, a region
    // set and training not done, the first check below passes and the second one refuses.
    const bool hasRoi = m_imagePage && m_imagePage->checkRoiInfo();
    if (m_config->getIsToolEditing() && !hasRoi && refuse(tr("未设置搜索区域，当前操作不可执行")))
        return;
    if (m_config->getIsToolEditing() && !m_config->getIsTrainOK() && refuse(tr("未完成训练设置,训练特征值为空")))
        return;
    if (m_imagePage)
        m_imagePage->hideGrayHistogram();
    finishTitleEdit();
    Q_EMIT signalProjectConfigSaveAs();
}

// One button serves both steps: the first click opens the field, the next one commits the name.
void MenuBar::onTitleButtonClicked()
{
    if (!ui->lineEdit_title_text->isEnabled()) {
        ui->lineEdit_title_text->setEnabled(true);
        ui->lineEdit_title_text->setFocus(Qt::MouseFocusReason);
        // The old name selected: what the user types replaces it, the arrow keys keep it for an edit.
        ui->lineEdit_title_text->selectAll();
        return;
    }
    commitTitle();
}

void MenuBar::commitTitle()
{
    const QString text = ui->lineEdit_title_text->text();
    // A refused name leaves the field enabled, so the user can correct it and commit again.
    if (!m_config->isProjectNameUnique(text, false)) {
        DrvMessageBox::showMessage(m_workspace, tr("已有同名方案"), 1, 0);
        return;
    }
    ui->lineEdit_title_text->setEnabled(false);
    // Changes only the current project's configuration in the model; no save signal is sent from
    // here.
    m_config->currentProjectConfig().Name = text;
}

void MenuBar::onIOSettingClicked()
{ }

void MenuBar::onMonitorSettingClicked()
{
    // Holding the shared pointer in a local keeps the factory alive for as long as the dialog
    // runs.
    const std::shared_ptr<WorkspacePageFactory> factory = WorkspacePageFactory::installed();
    IMonitorServices *services = factory ? factory->monitorServices() : nullptr;
    if (!services || !services->monitorSettingsDialog())
        return;
    QDialog *dialog = services->monitorSettingsDialog();
    services->restoreViewLayout();
    fitDialogInWindow(dialog, parentWidget());
    ModalExec::exec(dialog);
}

void MenuBar::onMonitorRunClicked()
{
    // The pointer turns null by itself when the window is deleted elsewhere, so the next click
    // makes a new one; otherwise the same window is shown again.
    if (!m_monitorWindow) {
        const std::shared_ptr<WorkspacePageFactory> factory = WorkspacePageFactory::installed();
        IMonitorServices *services = factory ? factory->monitorServices() : nullptr;
        if (!services)
            return;
        m_monitorWindow = services->createMonitorWindow();
    }
    if (m_monitorWindow)
        m_monitorWindow->showFullScreen();
}

void MenuBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi covers only the texts of the form; the accessible names are set in code
        // and would stay in the old language.
        nameTitleButton();
    }
    QWidget::changeEvent(event);
}

void MenuBar::nameTitleButton()
{
    // The pencil beside the project's name shows only its icon, and the name has no caption: a screen reader says
    // these words.
    ui->pushButton_title_icon->setAccessibleName(tr("重命名"));
    ui->lineEdit_title_text->setAccessibleName(tr("方案名称"));
}

void MenuBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(rect());
    // Covers the bar's whole rectangle; the child buttons are painted afterwards, on top of it.
    painter.fillPath(path, QColor(QStringLiteral("#060D15")));
    QWidget::paintEvent(event);
}
