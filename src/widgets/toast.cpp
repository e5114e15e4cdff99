// The main window's toast: a coloured strip with an icon and one line of text near its top.
#include "widgets/toast.h"

#include "widgets/kitdialogsresources.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>

// Keeps one strip and refills it for each notice: showToast() stores the text's maker, picks look
// and icon by level, sets the timer and moves the strip to the given parent, then showText() sizes
// and places it. A language change while it shows runs showText() alone, so the icon, the look and
// the time left stay as they are.
Toast::Toast()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_textLabel(new QLabel(this))
    , m_iconLabel(new QLabel(this))
    , m_closeButton(new QPushButton(this))
    , m_hideTimer(new QTimer(this))
{
    initKitDialogsResources();
    // The level style sheets select QWidget#Toast, so without this name their background and
    // border would not apply.
    setObjectName(QStringLiteral("Toast"));
    m_infoPixmap = QPixmap(QStringLiteral(":/image/resources/image/icon_info_default(1).png"));
    m_successPixmap = QPixmap(QStringLiteral(":/image/resources/image/icon_success_default(1).png"));
    m_warningPixmap = QPixmap(QStringLiteral(":/image/resources/image/icon_warn_default(1).png"));
    m_errorPixmap = QPixmap(QStringLiteral(":/image/resources/image/icon_error_default(1).png"));

    m_closeButton->setObjectName(QStringLiteral("pushButton_close"));
    m_closeButton->setFixedSize(20, 20);

    auto *layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_textLabel);
    layout->addStretch();
    layout->addWidget(m_closeButton);

    connect(m_hideTimer, &QTimer::timeout, this, [this]() {
        hide();
        // The timer is a repeating one, so it is stopped after its first timeout.
        m_hideTimer->stop();
    });
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

QString Toast::styleSheetForLevel(ToastLevel level)
{
    switch (level) {
    case ToastLevels::Info:
        return QStringLiteral("QWidget#Toast{background-color:rgb(28, 40, 60); border:1px solid rgb(0, 109, 178);}");
    case ToastLevels::Success:
        return QStringLiteral("QWidget#Toast{background-color:rgb(25, 51, 47); border:1px solid rgb(9, 121, 73);}");
    case ToastLevels::Warning:
        return QStringLiteral("QWidget#Toast{background-color:rgb(47, 34, 20); border:1px solid rgb(148, 104, 20);}");
    default:
        return QStringLiteral("QWidget#Toast{background-color:rgb(44, 21, 19); border:1px solid rgb(144, 45, 44);}");
    }
}

void Toast::showToast(QWidget *parent, ToastLevel level, const ToastText &text, int timeoutMs)
{
    m_text = text;
    setStyleSheet(styleSheetForLevel(level));
    switch (level) {
    case ToastLevels::Info:
        m_iconLabel->setPixmap(m_infoPixmap);
        break;
    case ToastLevels::Success:
        m_iconLabel->setPixmap(m_successPixmap);
        break;
    case ToastLevels::Warning:
        m_iconLabel->setPixmap(m_warningPixmap);
        break;
    default:
        m_iconLabel->setPixmap(m_errorPixmap);
        break;
    }

    m_textLabel->setStyleSheet(QStringLiteral("QLabel{color: #E9EEF2; background:transparent; border: none;}"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    if (timeoutMs != 0) {
        // Starting a running timer begins its time anew, so a notice that replaces another gets
        // its full span: 3000 gives 3010 ms.
        m_hideTimer->start(timeoutMs + 10);
        m_closeButton->hide();
    } else {
        m_closeButton->show();
    }
    // A new parent hides the strip and turns it from a window into a child, so show() has to come
    // after this.
    setParent(parent);
    showText();
    show();
}

void Toast::showText()
{
    // Runs the stored maker, which is how a translated text comes out in the present language.
    m_textLabel->setText(m_text.text());
    m_textLabel->adjustSize();
    adjustSize();
    if (parentWidget()) {
        // The move runs from the event loop a little later and uses the sizes of that moment. The
        // parent is looked up again because it may have changed by then. A strip 300 wide on an
        // owner 1280 wide goes to x = 490.
        QTimer::singleShot(10, this, [this]() {
            if (QWidget *owner = parentWidget())
                move((owner->width() - width()) / 2, 82);
        });
    }
}

void Toast::changeEvent(QEvent *event)
{
    // A hidden strip needs no new text here, since the next showToast() makes its own.
    if (event->type() == QEvent::LanguageChange && isVisible())
        showText();
    QWidget::changeEvent(event);
}

void Toast::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    // A QWidget subclass that paints itself gets its style sheet's background and border only by
    // drawing PE_Widget through the style.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
