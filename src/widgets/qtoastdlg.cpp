// The tip window of QToast: one centred line of white text on a coloured background.
#include "widgets/qtoastdlg.h"

#include <QHBoxLayout>
#include <QLabel>

QToastDlg::QToastDlg()
    : QDialog(nullptr)
    , m_label(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    m_label->setStyleSheet(QStringLiteral("color: white; background:transparent; border: none"));
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label, 1);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("background:none"));
}

// A type other than 0 and 1, negative ones included, ends in the red branch.
void QToastDlg::showTip(int type, const QString &text)
{
    QColor color;
    if (type == 0)
        color = QColor(130, 152, 47, 200);
    else if (type == 1)
        color = QColor(0, 0, 255, 200);
    else
        color = QColor(255, 0, 0, 200);
    // Starting from the dialog's own palette keeps its other roles; only the window role changes.
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    setPalette(pal);
    m_label->setText(text);
    // Changing the flags hides a window already on screen, so show() must stay after this line.
    // The | keeps the frameless flag from the constructor.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
}

QString QToastDlg::text() const
{
    return m_label->text();
}
