// The sensor lock password fields: what may be typed, masking, and the eye button that shows the text.
#include "widgets/passwordfield.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

// Sets up a password line edit and the eye button that reveals its text. The field's echo mode and
// the eye's checked state must agree: a click changes both, and maskPasswordField resets both. The
// resource call sits in a function outside any namespace because Q_INIT_RESOURCE cannot be used
// inside one.
static void registerPasswordFieldResources()
{
    Q_INIT_RESOURCE(passwordfield);
}

namespace {

QIcon eyeIcon()
{
    // A function-local static registers the resources once, before the first icon names a path in
    // them.
    static const bool registered = (registerPasswordFieldResources(), true);
    Q_UNUSED(registered)
    QIcon icon;
    icon.addFile(QStringLiteral(":/image/resources/image/icon_show_password.png"), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(QStringLiteral(":/image/resources/image/icon_hide_password.png"), QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

// The eye shows only its icon: a screen reader says its word, again after a language change.
class EyeName : public QObject
{
public:
    explicit EyeName(QPushButton *eye)
        : QObject(eye)
    {
        // Named at once, since LanguageChange comes only with a later change.
        name(eye);
        eye->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            name(static_cast<QPushButton *>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    static void name(QPushButton *eye)
    {
        // The context is spelled out because this class has no Q_OBJECT and so no translation
        // context of its own.
        eye->setAccessibleName(QCoreApplication::translate("PasswordField", "显示密码"));
    }
};

} // namespace

void setupPasswordField(QLineEdit *field)
{
    const QRegularExpression allowed(QStringLiteral("[a-zA-Z0-9@!~_$]{%1,%2}").arg(6).arg(8));
    // Shorter text can be typed but is not acceptable input.
    field->setValidator(new QRegularExpressionValidator(allowed, field));
    field->setEchoMode(QLineEdit::Password);
}

void setupPasswordEye(QPushButton *eye, QLineEdit *field)
{
    eye->setCheckable(true);
    eye->setIcon(eyeIcon());
    eye->setIconSize(QSize(24, 24));
    new EyeName(eye);
    // clicked comes only from a user's click or click(), not from setChecked, so maskPasswordField
    // sets the echo mode itself. With field as context, the connection ends when the field is
    // destroyed.
    QObject::connect(eye, &QPushButton::clicked, field,
                     [field](bool checked) { field->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password); });
}

void maskPasswordField(QPushButton *eye, QLineEdit *field)
{
    eye->setChecked(false);
    field->setEchoMode(QLineEdit::Password);
}
