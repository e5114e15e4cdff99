// Dialog asking for another name when an imported project's name is taken; the user may skip the project.
#include "projects/projectnamedialog.h"

#include "projects/projectnamerules.h"
#include "widgets/drvmessagebox.h"
#include "widgets/qframelesshelper.h"

#include "projects/projectpagestyle.h"

#include "ui_projectnamedialog.h"

ProjectNameDialog::ProjectNameDialog(QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::ProjectNameDialog)
{
    ui->setupUi(this);
    setStyleSheet(QLatin1String(ProjectDialogStyleSheet));
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    ui->lineEdit_name->setValidator(createProjectNameValidator(ui->lineEdit_name));
    ui->lineEdit_name->setMaxLength(20);
    // The field has no caption of its own: a screen reader says what it takes.
    ui->lineEdit_name->setAccessibleName(tr("方案名称"));
    connect(ui->pushButton_ok, &QPushButton::clicked, this, [this] {
        const QString name = ui->lineEdit_name->text();
        if (name.isEmpty()) {
            DrvMessageBox::showMessage(this, tr("请输入方案名称"), 1, 0);
            return;
        }
        m_projectName = name;
        close();
    });
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, [this] {
        m_projectName.clear();
        close();
    });
}

ProjectNameDialog::~ProjectNameDialog()
{
    delete ui;
}
