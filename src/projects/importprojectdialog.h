// Dialog choosing the archive files to import and, for a single file, the serial number it is to take.
#pragma once

#include "widgets/qframelessdialog.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

class ConfigData;

namespace Ui {
class ImportProjectDialog;
}

class ImportProjectDialog : public QFramelessDialog
{
    Q_OBJECT
public:
    ImportProjectDialog(std::shared_ptr<ConfigData> config, QWidget *parent = nullptr);
    ~ImportProjectDialog() override;

    // Replaces the chosen files as the browse step does: ".projs" paths are taken, any other path is
    // read as a folder of archives.
    void chooseFiles(const QStringList &paths);
    QStringList chosenFiles() const { return m_files; }

Q_SIGNALS:
    // The archives with their serial numbers (-1: the lowest free one when the import reaches the file).
    void signalImportProjects(QList<QPair<QString, int>> files);

private:
    void browse();
    void accept() override;

    Ui::ImportProjectDialog *ui;
    std::shared_ptr<ConfigData> m_config;
    QStringList m_files;
};
