// The password dialog that unlocks a sensor's settings on the image page.
#pragma once

#include "widgets/qframelessdialog.h"

#include <functional>

class QLabel;
class QLineEdit;

// Compares the typed password with the one the sensor reported, through the check it is given
// (the kit knows nothing of the device model). A wrong password never closes the dialog; the
// close button reports sigClosed. GUI thread.
class FormUnlock : public QFramelessDialog
{
    Q_OBJECT
public:
    using PasswordCheck = std::function<bool(const QString &typed)>;
    FormUnlock(PasswordCheck matches, QWidget *parent);

    // Forgets the last attempt: empty field, no note, unlocked false.
    void clearInput();
    bool unlocked = false;

public Q_SLOTS:
    void slotCheckPassword();

Q_SIGNALS:
    void sigUnlock();
    void sigClosed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    PasswordCheck m_matches;
    QLineEdit *m_password = nullptr;
    QLabel *m_note = nullptr;
};
