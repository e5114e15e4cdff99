// Dialog asking for the serial number, type and name of a new project, or for those of a project's copy.
#include "projects/newprojectdialog.h"

#include "model/configdata.h"
#include "model/projecttitle.h"
#include "projects/projectnamerules.h"
#include "widgets/drvmessagebox.h"
#include "widgets/qframelesshelper.h"

#include "projects/projectpagestyle.h"

#include "ui_newprojectdialog.h"

namespace {

// Asks for a new project's number, type and name, and serves copying with other labels and a
// suffixed name. fill() prepares the widgets once, and onAccept() either refuses the name and
// stays open or publishes the result and closes. The name leaves through signalNewProject() and
// projectName(), the type through projectType(), and the serial number through the shared config.
// A null config is tolerated: there are then no numbers to offer and no check for duplicate names.
constexpr int WarningIcon = 1;
constexpr int OkButton = 0;

// Automatic location needs grey images, and these models cannot run it.
bool offersAutoLocation(const std::shared_ptr<ConfigData> &config)
{
    // Without a config the device is unknown, so only the standard type is offered.
    if (!config)
        return false;
    const DeviceInfo info = config->deviceInfo();
    if (info.channels == 3)
        return false;
    for (XEnum::DeviceModel model : { XEnum::DeviceModel::MXB, XEnum::DeviceModel::MXC, XEnum::DeviceModel::MZB }) {
        if (info.model == XEnum::toQString(model))
            return false;
    }
    return true;
}

} // namespace

NewProjectDialog::NewProjectDialog(std::shared_ptr<ConfigData> config, int mode, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::NewProjectDialog)
    , m_config(std::move(config))
    , m_mode(mode)
{
    ui->setupUi(this);
    setStyleSheet(QLatin1String(ProjectDialogStyleSheet));
    fill();
    connect(ui->pb_close, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &NewProjectDialog::onAccept);
}

NewProjectDialog::~NewProjectDialog()
{
    delete ui;
}

void NewProjectDialog::fill()
{
    ui->cb_serial_number->clear();
    if (m_config) {
        // Drops a number left by an earlier dialog, so that cancelling this one leaves none
        // chosen.
        m_config->setCurSerialNumber(-1);
        QString name = m_config->getDefaultProjectName();
        if (m_mode == CopyMode)
            name += QStringLiteral("-copy");
        ui->lineEdit_project_name->setText(name);
        for (int number : m_config->getFreeSerialNumbers())
            ui->cb_serial_number->addItem(tr("P%1").arg(number, 3, 10, QLatin1Char('0')), number);
    }

    // The type travels as item data, so projectType() depends neither on the translated text nor
    // on the position in the list.
    ui->cb_project_type->addItem(tr("标准方案"), int(XEnum::ProjectType::General));
    if (offersAutoLocation(m_config))
        ui->cb_project_type->addItem(tr("智能定位"), int(XEnum::ProjectType::AutoLoc));

    if (m_mode == CopyMode) {
        ui->label_title->setText(tr("复制方案"));
        ui->label_serial_number->setText(tr("将方案复制到"));
        ui->label_project_name->setText(tr("确认方案名称"));
    }
    // Has to follow the copy labels above, because the window title is taken from the title label.
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    ui->lineEdit_project_name->setValidator(createProjectNameValidator(ui->lineEdit_project_name));
    // Also cuts text already present: a default name of 18 characters plus "-copy" makes 23 and is
    // shortened to 20, ending in "-c".
    ui->lineEdit_project_name->setMaxLength(20);
}

void NewProjectDialog::setProjectName(const QString &name)
{
    ui->lineEdit_project_name->setText(name);
}

int NewProjectDialog::projectType() const
{
    return ui->cb_project_type->currentData().toInt();
}

void NewProjectDialog::onAccept()
{
    const QString name = ui->lineEdit_project_name->text();
    if (name.isEmpty()) {
        DrvMessageBox::showMessage(this, tr("请输入方案名称"), WarningIcon, OkButton);
        return;
    }
    if (!m_config || m_config->isProjectNameUnique(name, true)) {
        // Emitted before projectName() and the config's serial number are updated, so a directly
        // connected slot must use the name in the argument and cannot rely on the other two yet.
        Q_EMIT signalNewProject(name);
        m_projectName = name;
        if (m_config)
            m_config->setCurSerialNumber(ui->cb_serial_number->currentData().toInt());
        // close() does not set an accepted result, so a non-empty projectName() is what tells
        // acceptance from cancelling.
        close();
        return;
    }
    // A name accepted earlier by the same dialog object must not outlive this refusal. m_config is
    // not null from here on, since a null one took the branch above.
    m_projectName.clear();
    const ProjectIndex clash = m_config->getProjectIndexByName(name);
    DrvMessageBox::showMessage(this,
                               tr("方案列表中已经存在一个同名方案！\n即%1\n请重新输入！").arg(projectTitle(clash)),
                               WarningIcon, OkButton);
}
