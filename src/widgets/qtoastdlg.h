// The tip window of QToast: one centred line of white text on a coloured background.
#pragma once

#include <QDialog>

class QLabel;

class QToastDlg : public QDialog
{
    Q_OBJECT
public:
    QToastDlg();

    // Type 0 olive green, 1 blue, any other red; shows the dialog without taking the focus.
    void showTip(int type, const QString &text);

    QString text() const;

private:
    QLabel *m_label;
};
