// The frameless message box: title line, icon, word-wrapped text and a row of up to four buttons.
#pragma once

#include "widgets/qframelessdialog.h"

#include <QStringList>

namespace Ui {
class MessageBox;
}

class MessageBox : public QFramelessDialog
{
    Q_OBJECT
public:
    // Dialog results of the four buttons.
    enum Result { ResultCancel = -1, ResultThird = 0, ResultOk = 1, ResultFunc = 2 };

    explicit MessageBox(QWidget *parent = nullptr);
    ~MessageBox() override;

    void setTitle(const QString &title);
    void setMessage(const QString &message);
    void setIconType(int icon);
    void setButtonType(int buttons);

    // Object names of the buttons not hidden, in row order.
    QStringList visibleButtonNames() const;

public Q_SLOTS:
    // Esc and closing the window end the box like "pbCancel".
    void reject() override;

private:
    Ui::MessageBox *ui;
};
