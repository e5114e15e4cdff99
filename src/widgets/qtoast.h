// The process-wide tip window for short messages of the main window, shown for 2 s.
#pragma once

#include <QObject>

class QToastDlg;

class QToast : public QObject
{
    Q_OBJECT
public:
    static QToast *instance();

    // Shows the tip; type 0 olive green, 1 blue, any other red. A new tip replaces the shown one
    // and restarts the time.
    void showTip(int type, const QString &text);

    QToastDlg *dialog() const { return m_dialog; }

    // Tests shorten the display time (2000 ms).
    static void setTipDurationForTesting(int ms);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QToast();

    QToastDlg *m_dialog;
    int m_timerId = 0;
};
