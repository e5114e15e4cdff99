// The password dialog that unlocks a locked sensor: on the image page and before the device list connects.
#pragma once

#include "model/deviceinfo.h"
#include "widgets/qframelessdialog.h"

#include <memory>

class ConfigData;

namespace Ui {
class FormUnlock;
}

// Compares the typed password with the sensor's lock password, locally: either the record it
// was given (an empty field never matches) or the one the workspace's model holds now (an
// empty field matches an empty password). A wrong password never closes the dialog; the close
// button reports sigClosed; Escape does nothing. GUI thread.
class FormUnlock : public QFramelessDialog
{
    Q_OBJECT
public:
    FormUnlock(const AuthorityInfo &info, QWidget *parent = nullptr);
    FormUnlock(std::shared_ptr<ConfigData> config, QWidget *parent = nullptr);
    ~FormUnlock() override;

    // Forgets the last attempt: empty masked field, eye button off, no note, unlocked false.
    void clearInput();
    // The result of the last attempt.
    bool unlocked = false;

public Q_SLOTS:
    void slotCheckPassword();

Q_SIGNALS:
    void sigUnlock();
    void sigClosed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_pushButton_ok_clicked();
    void on_lineEdit_password_textChanged(const QString &text);

private:
    FormUnlock(QWidget *parent, std::shared_ptr<ConfigData> config, const AuthorityInfo &info);
    void initForm();
    void initConnections();

    Ui::FormUnlock *ui;
    std::shared_ptr<ConfigData> m_config;
    AuthorityInfo m_info;
};
