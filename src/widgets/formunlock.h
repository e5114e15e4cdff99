// The password dialog that unlocks a sensor's settings on the image page.
#pragma once

#include "widgets/qframelessdialog.h"

#include <memory>

class ConfigData;
class QLabel;
class QLineEdit;

// Compares the typed password with the one the sensor reported. A wrong password never closes
// the dialog; the close button reports sigClosed. GUI thread.
class FormUnlock : public QFramelessDialog
{
    Q_OBJECT
public:
    FormUnlock(std::shared_ptr<ConfigData> config, QWidget *parent);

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
    std::shared_ptr<ConfigData> m_config;
    QLineEdit *m_password = nullptr;
    QLabel *m_note = nullptr;
};
