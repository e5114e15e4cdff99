// Dialog showing how an import went: tried, succeeded and failed, with the failed files by reason.
#pragma once

#include "widgets/qframelessdialog.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

namespace Ui {
class ImportDetailDialog;
}

class ImportDetailDialog : public QFramelessDialog
{
    Q_OBJECT
public:
    ImportDetailDialog(const QList<QPair<QString, int>> &tried, const QMap<QString, QStringList> &failures,
                       QWidget *parent = nullptr);
    ~ImportDetailDialog() override;

    QString summary() const;

private:
    Ui::ImportDetailDialog *ui;
};
