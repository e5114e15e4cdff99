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

    // The title of the strip and the window; an empty one leaves the title of the icon's kind ("警告", "错误").
    void setTitle(const QString &title);
    void setMessage(const QString &message);
    void setIconType(int icon);
    void setButtonType(int buttons);

    // Object names of the buttons not hidden, in row order.
    QStringList visibleButtonNames() const;

    // The title a box of an icon kind shows when it is given none.
    static QString kindTitle(int icon);

public Q_SLOTS:
    // Esc and closing the window end the box like "pbCancel".
    void reject() override;

private:
    void showTitle();

    Ui::MessageBox *ui;
    QString m_title;
    int m_icon = 0;
};
