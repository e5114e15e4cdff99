// The password dialog that unlocks a locked sensor: on the image page and before the device list connects.
#include "widgets/formunlock.h"

#include "model/configdata.h"
#include "ui_formunlock.h"
#include "widgets/passwordfield.h"
#include "widgets/qframelesshelper.h"

#include <QEvent>
#include <QKeyEvent>

FormUnlock::FormUnlock(const AuthorityInfo &info, QWidget *parent)
    : FormUnlock(parent, nullptr, info)
{ }

FormUnlock::FormUnlock(std::shared_ptr<ConfigData> config, QWidget *parent)
    : FormUnlock(parent, std::move(config), AuthorityInfo())
{ }

FormUnlock::FormUnlock(QWidget *parent, std::shared_ptr<ConfigData> config, const AuthorityInfo &info)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::FormUnlock)
    , m_config(std::move(config))
    , m_info(info)
{
    ui->setupUi(this);
    initForm();
    initConnections();
}

FormUnlock::~FormUnlock()
{
    delete ui;
}

void FormUnlock::initForm()
{
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    setupPasswordField(ui->lineEdit_password);
    setupPasswordEye(ui->pushButton_show, ui->lineEdit_password);
    ui->lineEdit_password->setFocus();
}

void FormUnlock::initConnections()
{
    connect(ui->pb_close, &QPushButton::clicked, this, [this] {
        Q_EMIT sigClosed();
        close();
    });
}

void FormUnlock::clearInput()
{
    unlocked = false;
    ui->lineEdit_password->clear();
    ui->label_note->clear();
    maskPasswordField(ui->pushButton_show, ui->lineEdit_password);
}

void FormUnlock::slotCheckPassword()
{
    const QString typed = ui->lineEdit_password->text();
    const bool matches = m_config ? m_config->authorityPasswordMatches(typed)
                                  : !typed.isEmpty() && authorityPasswordMatches(m_info.Password, typed);
    if (matches) {
        unlocked = true;
        Q_EMIT sigUnlock();
        accept();
        return;
    }
    unlocked = false;
    ui->label_note->setText(tr("密码错误,请重新输入"));
}

void FormUnlock::on_pushButton_ok_clicked()
{
    slotCheckPassword();
}

void FormUnlock::on_lineEdit_password_textChanged(const QString &)
{
    ui->label_note->clear();
}

void FormUnlock::keyPressEvent(QKeyEvent *event)
{
    // Nothing reaches the base handling, so Escape does not close the dialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ui->lineEdit_password->hasFocus())
        slotCheckPassword();
}

void FormUnlock::changeEvent(QEvent *event)
{
    QFramelessDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(ui->label_title->text());
    }
}
