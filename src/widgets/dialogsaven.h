// Notice for a saved picture: status picture, one-line tip, "open folder" and "close" buttons.
#pragma once

#include "widgets/qframelessdialog.h"

#include <QPixmap>

class QTimer;

namespace Ui {
class DialogSaveN;
}

class DialogSaveN : public QFramelessDialog
{
    Q_OBJECT
public:
    explicit DialogSaveN(QWidget *parent = nullptr);
    ~DialogSaveN() override;

    QTimer *closeTimer() const { return m_closeTimer; }
    QString folderPath() const { return m_folderPath; }

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DialogSaveN *ui;
    QString m_folderPath;
    QPixmap m_failurePixmap;
    QPixmap m_successPixmap;
    QTimer *m_closeTimer;
};
