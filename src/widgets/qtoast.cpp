// The process-wide tip window for short messages of the main window, shown for 2 s.
#include "widgets/qtoast.h"

#include "widgets/qtoastdlg.h"

#include <QTimerEvent>

namespace {
int g_tipDurationMs = 2000;
}

QToast::QToast()
    : QObject(nullptr)
    , m_dialog(new QToastDlg)
{ }

QToast *QToast::instance()
{
    static QToast *toast = new QToast; // lives until the program ends
    return toast;
}

void QToast::setTipDurationForTesting(int ms)
{
    g_tipDurationMs = ms;
}

void QToast::showTip(int type, const QString &text)
{
    m_dialog->showTip(type, text);
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = startTimer(g_tipDurationMs);
}

void QToast::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return;
    killTimer(m_timerId);
    m_timerId = 0;
    m_dialog->accept();
}
