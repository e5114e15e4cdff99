// Dialog asking for the serial number, type and name of a new project, or for those of a project's copy.
#pragma once

#include "widgets/qframelessdialog.h"

#include <QMap>
#include <memory>

class ConfigData;

namespace Ui {
class NewProjectDialog;
}

class NewProjectDialog : public QFramelessDialog
{
    Q_OBJECT
public:
    enum Mode { NewMode = 0, CopyMode = 1 };

    // On acceptance the chosen serial number is stored in config (setCurSerialNumber), where the
    // request takes it from; opening the dialog clears any number chosen before.
    NewProjectDialog(std::shared_ptr<ConfigData> config, int mode, QWidget *parent = nullptr);
    ~NewProjectDialog() override;

    void setProjectName(const QString &name);
    int projectType() const;
    // Empty when the dialog was cancelled or closed, or when the last name typed was refused.
    QString projectName() const { return m_projectName; }

Q_SIGNALS:
    void signalNewProject(QString projectName);

private:
    void fill();
    void onAccept();

    Ui::NewProjectDialog *ui;
    std::shared_ptr<ConfigData> m_config;
    int m_mode;
    QString m_projectName;
};
