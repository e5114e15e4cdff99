// Dialog choosing the archive files to import and, for a single file, the serial number it is to take.
#include "projects/importprojectdialog.h"

#include "core/utils_files.h"
#include "model/configdata.h"
#include "widgets/breakmarks.h"
#include "widgets/drvmessagebox.h"
#include "widgets/filedialogcolumns.h"
#include "widgets/modalexec.h"
#include "widgets/qframelesshelper.h"

#include "projects/projectpagestyle.h"

#include "ui_importprojectdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QLayout>

// Collects archive paths and hands them, paired with serial numbers, to whoever listens to
// signalImportProjects(). browse() passes the picked paths to chooseFiles(), which rebuilds
// m_files and adapts the number combo, the path label and the dialog height. accept() then checks
// that list against the project limit, emits it and closes with result 1; Cancel closes with 0.
// config must not be null, since it is used without a test.
ImportProjectDialog::ImportProjectDialog(std::shared_ptr<ConfigData> config, QWidget *parent)
    : QFramelessDialog(parent, false, false, false)
    , ui(new Ui::ImportProjectDialog)
    , m_config(std::move(config))
{
    ui->setupUi(this);
    setStyleSheet(QLatin1String(ProjectDialogStyleSheet));
    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->framless_titleBar);
    // The item data -1 stands for automatic numbering and is what accept() looks for;
    // chooseFiles() relies on this entry being at index 0.
    ui->cb_serial_number->addItem(tr("自动分配"), -1);
    // Numbers are padded to three digits, so 7 reads P007; the item data keeps the plain number.
    for (int number : m_config->getFreeSerialNumbers())
        ui->cb_serial_number->addItem(tr("P%1").arg(number, 3, 10, QLatin1Char('0')), number);
    connect(ui->pb_select_project, &QPushButton::clicked, this, &ImportProjectDialog::browse);
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &ImportProjectDialog::accept);
    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, [this] { done(0); });
}

ImportProjectDialog::~ImportProjectDialog()
{
    delete ui;
}

void ImportProjectDialog::browse()
{
    // Without a parent the picker does not inherit this dialog's style sheet.
    QFileDialog picker(nullptr, tr("选择文件"), QDir::homePath(), tr("方案 (*.projs)"));
    picker.setFileMode(QFileDialog::ExistingFiles);
    filedialogs::useOwnDialog(picker);
    if (ModalExec::exec(&picker) != QDialog::Accepted)
        return;
    chooseFiles(picker.selectedFiles());
}

void ImportProjectDialog::chooseFiles(const QStringList &paths)
{
    // An empty list keeps the earlier choice, whereas paths that yield no archive clear it.
    if (paths.isEmpty())
        return;
    m_files.clear();
    // Paths differing only in case count as one file, and the spelling met first is kept.
    const auto add = [this](const QString &path) {
        for (const QString &known : qAsConst(m_files)) {
            if (known.compare(path, Qt::CaseInsensitive) == 0)
                return;
        }
        m_files.append(path);
    };
    for (const QString &path : paths) {
        if (path.endsWith(QLatin1String(".projs"), Qt::CaseInsensitive)) {
            add(path);
        } else {
            for (const QString &file : Utils::findProjectFiles(path))
                add(file);
        }
    }
    // A number picked for an earlier choice must not carry over, and one number can serve only a
    // single file, so the combo goes back to automatic and is enabled for exactly one.
    ui->cb_serial_number->setCurrentIndex(0);
    ui->cb_serial_number->setEnabled(m_files.size() == 1);
    // A long path wraps after its separators instead of running under the browse button.
    QString shown = m_files.join(QLatin1Char(';'));
    // U+200B is a zero-width space that permits a line break. It goes into the displayed text
    // only; m_files keeps the real paths.
    for (const QChar separator : { QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(';') })
        shown.replace(separator, QString(separator) + QChar(0x200B));
    ui->lb_project_path->setWordWrap(true);
    setTextWithBreakMarks(ui->lb_project_path, shown);
    // The dialog grows to the path's lines; a window does not follow its layout's height for its width by itself.
    layout()->activate();
    // A wrapped label needs more height the narrower it is, so the height is asked for the present
    // width. The dialog only grows and keeps its size for a shorter path.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    if (needed > height())
        resize(width(), needed);
    ui->lb_project_path->setToolTip(m_files.join(QStringLiteral(";\n")));
}

void ImportProjectDialog::accept()
{
    if (m_files.isEmpty()) {
        DrvMessageBox::showMessage(this, tr("请选择需要导入的方案！"), 1, 0);
        return;
    }
    const int existing = m_config->getProjectIndexList().size();
    const int limit = m_config->getMaxProjectNumber();
    // Reaching the limit exactly is allowed: with a limit of 100 and 98 projects, 2 files pass and
    // 3 are refused. The dialog stays open with its choice.
    if (limit < existing + m_files.size()) {
        DrvMessageBox::showMessage(this,
                                   tr("目前已启用%1个方案，目前导入方案数量过多(%2个)，将使得总数超过上限(%3个)！")
                                       .arg(existing)
                                       .arg(m_files.size())
                                       .arg(limit),
                                   4, 0);
        return;
    }
    QList<QPair<QString, int>> files;
    const int serial = ui->cb_serial_number->currentData().toInt();
    if (m_files.size() == 1 && serial != -1) {
        files.append(qMakePair(m_files.first(), serial));
    } else {
        // Clears a number still stored in the config before files with automatic numbers are
        // handed over.
        m_config->setCurSerialNumber(-1);
        for (const QString &file : qAsConst(m_files))
            files.append(qMakePair(file, -1));
    }
    // Directly connected slots run before the dialog closes.
    Q_EMIT signalImportProjects(files);
    done(1);
}
