// The password dialog that unlocks a sensor's settings on the image page.
#include "widgets/formunlock.h"

#include "widgets/qframelesshelper.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

FormUnlock::FormUnlock(PasswordCheck matches, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , m_matches(std::move(matches))
{
    setObjectName(QStringLiteral("FormUnlock"));
    resize(468, 248);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 9);

    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("framless_titleBar"));
    auto *titleLayout = new QHBoxLayout(titleBar);
    auto *title = new QLabel(tr("传感器设置"), titleBar);
    title->setObjectName(QStringLiteral("label_title"));
    title->setProperty("myFont", QStringLiteral("popTitle"));
    auto *closeButton = new QPushButton(titleBar);
    closeButton->setObjectName(QStringLiteral("pb_close"));
    closeButton->setFixedSize(26, 26);
    closeButton->setProperty("menu_type", QStringLiteral("close"));
    titleLayout->addWidget(title);
    titleLayout->addStretch();
    titleLayout->addWidget(closeButton);
    outer->addWidget(titleBar);
    outer->addStretch();
    setWindowTitle(title->text());
    framelessHelper()->setTitleBar(titleBar);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget"));
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(50, 0, 50, 0);
    auto *label = new QLabel(tr("输入解锁密码："), content);
    label->setObjectName(QStringLiteral("label"));
    m_password = new QLineEdit(content);
    m_password->setObjectName(QStringLiteral("lineEdit_password"));
    m_password->setMinimumHeight(35);
    m_password->setPlaceholderText(tr("请输入密码"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-zA-Z0-9@!~_$]{%1,%2}").arg(6).arg(8)), m_password));
    m_note = new QLabel(content);
    m_note->setObjectName(QStringLiteral("label_note"));
    m_note->setMinimumHeight(35);
    m_note->setProperty("type", QStringLiteral("warning_label"));
    auto *okButton = new QPushButton(tr("确定"), content);
    okButton->setObjectName(QStringLiteral("pushButton_ok"));
    okButton->setMinimumSize(75, 35);
    grid->addWidget(label, 1, 0);
    grid->addWidget(m_password, 1, 1);
    grid->addWidget(m_note, 2, 1);
    grid->addWidget(okButton, 3, 1, Qt::AlignRight);
    outer->addWidget(content);
    m_password->setFocus();

    connect(closeButton, &QPushButton::clicked, this, [this] {
        Q_EMIT sigClosed();
        close();
    });
    connect(okButton, &QPushButton::clicked, this, &FormUnlock::slotCheckPassword);
    connect(m_password, &QLineEdit::textChanged, m_note, &QLabel::clear);
}

void FormUnlock::clearInput()
{
    unlocked = false;
    m_password->clear();
    m_note->clear();
    m_password->setEchoMode(QLineEdit::Password);
}

void FormUnlock::slotCheckPassword()
{
    const QString typed = m_password->text();
    if (m_matches && m_matches(typed)) {
        unlocked = true;
        Q_EMIT sigUnlock();
        accept();
        return;
    }
    unlocked = false;
    m_note->setText(tr("密码错误,请重新输入"));
}

void FormUnlock::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the dialog; Return in the field checks the password.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_password->hasFocus())
        slotCheckPassword();
}
