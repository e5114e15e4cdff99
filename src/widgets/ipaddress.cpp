// Four-field editor of a dotted IPv4 address that moves the focus as an address is typed.
#include "widgets/ipaddress.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

IPAddress::IPAddress(QWidget *parent)
    : QWidget(parent)
{
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frameIP"));

    const QRegularExpression octet(QStringLiteral("(2[0-5]{2}|2[0-4][0-9]|1?[0-9]{1,2})"));
    for (int i = 0; i < 3; ++i) {
        m_dots[i] = new QLabel(QStringLiteral("."), m_frame);
        m_dots[i]->setAlignment(Qt::AlignCenter);
    }
    for (int i = 0; i < 4; ++i) {
        QLineEdit *field = new QLineEdit(m_frame);
        field->setObjectName(QStringLiteral("txtIP%1").arg(i + 1));
        field->setAlignment(Qt::AlignCenter);
        field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        field->setValidator(new QRegularExpressionValidator(octet, field));
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &IPAddress::textChanged);
        m_fields[i] = field;
    }

    QStringList rules;
    rules << QStringLiteral("QFrame#frameIP{border:1px solid %1;border-radius:%2px;}")
                 .arg(m_borderColor)
                 .arg(m_borderRadius)
          << QStringLiteral("QFrame#frameIP:hover{border:1px solid %1;}").arg(m_hoverBorderColor)
          << QStringLiteral("QLabel{min-width:10px;background-color:%1;border:none;}").arg(m_backgroundColor)
          << QStringLiteral("QLabel:disabled{min-width:10px;background-color:rgba(100, 100, 100, 20);border:none;}")
          << QStringLiteral("QLineEdit{background-color:%1;border:none;padding:0px;}").arg(m_backgroundColor)
          << QStringLiteral("QLineEdit:disabled{background-color:rgba(100, 100, 100, 20);border:none;}")
          << QStringLiteral("QLineEdit#txtIP1{border-top-left-radius:%1px;border-bottom-left-radius:%1px;}")
                 .arg(m_borderRadius)
          << QStringLiteral("QLineEdit#txtIP4{border-top-right-radius:%1px;border-bottom-right-radius:%1px;}")
                 .arg(m_borderRadius);
    m_frame->setStyleSheet(rules.join(QString()));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_frame);

    auto *row = new QHBoxLayout(m_frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        row->addWidget(m_fields[i]);
        if (i < 3)
            row->addWidget(m_dots[i]);
    }
}

void IPAddress::setIP(const QString &ip)
{
    if (ip == m_ip)
        return;
    m_ip = ip;
    const QStringList parts = ip.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int i = 0; i < parts.size() && i < 4; ++i)
        m_fields[i]->setText(parts.at(i));
    // A field written with the text it already held reports no change; the
    // address must still read as the four fields.
    rebuildIp();
}

void IPAddress::clear()
{
    for (QLineEdit *field : m_fields)
        field->clear();
    m_fields[0]->setFocus();
}

bool IPAddress::isFullInput() const
{
    for (const QLineEdit *field : m_fields) {
        if (field->text().isEmpty())
            return false;
    }
    return true;
}

void IPAddress::focusLastField()
{
    m_fields[3]->setFocus();
}

void IPAddress::setHostMode()
{
    m_fields[3]->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^(1?[0-9][0-9]?|2[0-4][0-9]|25[0-4])$")), m_fields[3]));
}

QSize IPAddress::sizeHint() const
{
    return QSize(160, 20);
}

QSize IPAddress::minimumSizeHint() const
{
    return QSize(30, 10);
}

void IPAddress::textChanged(const QString &text)
{
    // Only a field the user is typing in hands the focus on; text written by
    // code never pulls the focus away from where the user is.
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (text.length() == 3 && field && field->hasFocus()) {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (ok && number >= 100 && number <= 255)
            focusNextChild();
    }
    rebuildIp();
}

void IPAddress::rebuildIp()
{
    m_ip = QStringLiteral("%1.%2.%3.%4")
               .arg(m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text());
}

bool IPAddress::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *field = qobject_cast<QLineEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (field && std::find(std::begin(m_fields), std::end(m_fields), field) != std::end(m_fields)) {
            if (key->text() == QLatin1String(".") && !field->text().isEmpty())
                focusNextChild();
            else if (key->key() == Qt::Key_Backspace && field->text().length() <= 1)
                focusPreviousChild();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void IPAddress::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}
