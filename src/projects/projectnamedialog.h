// Dialog asking for another name when an imported project's name is taken; the user may skip the project.
#pragma once

#include "widgets/qframelessdialog.h"

namespace Ui {
class ProjectNameDialog;
}

class ProjectNameDialog : public QFramelessDialog
{
    Q_OBJECT
public:
    explicit ProjectNameDialog(QWidget *parent = nullptr);
    ~ProjectNameDialog() override;

    // The confirmed name; empty when the user skipped.
    QString projectName() const { return m_projectName; }

private:
    Ui::ProjectNameDialog *ui;
    QString m_projectName;
};
