// The management page's archive runs: export of selected projects and import of archive files, one at a time.
#include "projects/projectmanagepage.h"

#include "core/captionvalue.h"

#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "model/projecttitle.h"
#include "projects/importdetaildialog.h"
#include "projects/importprojectdialog.h"
#include "projects/projectimportandexport.h"
#include "projects/projectnamedialog.h"
#include "widgets/dialogplacement.h"
#include "widgets/filedialogcolumns.h"
#include "widgets/modalexec.h"
#include "widgets/qprogress.h"
#include "workspace/deviceworkspace.h"

#include "ui_projectmanagepage.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

// File-local names for the icon and button-set arguments of showMessage. The callers here read a
// return of 0 as the consenting or first choice and every other value as the opposite.
constexpr int WarningIcon = 1;
constexpr int QuestionIcon = 2;
constexpr int SecondWarningIcon = 5;
constexpr int SuccessIcon = 6;
constexpr int ErrorIcon = 7;
constexpr int OkButton = 0;
constexpr int OkCancelButtons = 1;
constexpr int OkSkipButtons = 5;
constexpr int DetailsOkButtons = 6;
const QSize ProgressSize(400, 200);

// The reasons of failed imports, one a line, for the summary: the few first ones, each cut to a line's length
// (a reason may carry the sensor's own text).
QString failureReasons(const QMap<QString, QStringList> &failures)
{
    constexpr int MaxReasons = 5;
    constexpr int MaxReasonLength = 120;
    QStringList lines;
    // QMap walks its keys in sorted order, so the reasons shown are the first by text, not the
    // first to occur.
    for (auto it = failures.cbegin(); it != failures.cend() && lines.size() < MaxReasons; ++it) {
        const QString &reason = it.key();
        // A reason of 130 characters becomes its first 119 plus the ellipsis, 120 in all; one of
        // exactly 120 is kept whole.
        lines.append(reason.size() > MaxReasonLength ? reason.left(MaxReasonLength - 1) + QChar(0x2026) : reason);
    }
    // With seven different reasons the result has six lines: five reasons and a lone ellipsis that
    // stands for the rest.
    if (failures.size() > MaxReasons)
        lines.append(QString(QChar(0x2026)));
    return lines.join(QLatin1Char('\n'));
}

// Progress windows open centred over the main window, as the kit's dialogs do.
void placeOverMainWindow(QWidget *progress, QWidget *workspace, QWidget *page)
{
    // Without a workspace the page's own window serves as the anchor.
    placeDialogOverParent(progress, workspace ? workspace->window() : page->window());
}

} // namespace

// Sets up the worker object and the thread it lives in. Requests go out as signals and run in the
// worker's thread; finished comes back as a posted call in the GUI thread, so the page sees a
// result only while an event loop runs. It must run before any other method here that uses
// m_worker.
void ProjectManagePage::createWorker()
{
    registerProjectMetaTypes();
    NetworkAccess::instance(); // made here, in the GUI thread, before the worker's first request
    m_worker = std::make_shared<ProjectImportAndExport>(m_config, m_communi);
    // The worker waits a sixth of the page's wait for a whole export (30 s of 180 s); a workspace whose waits
    // are shortened (tests) shortens the worker's as well.
    m_worker->setTimeoutMs(qMin(m_worker->timeoutMs(), m_requestTimeoutMs / 6));
    m_workerThread = new QThread;
    m_workerThread->setObjectName(QStringLiteral("projectArchive"));
    // The worker has no parent, which moveToThread requires. From here on its slots run in the new
    // thread when they are reached through the signals connected below.
    m_worker->moveToThread(m_workerThread);
    m_workerThread->start();
    ProjectImportAndExport *worker = m_worker.get();
    // exportOne is overloaded, so the two-string form has to be picked by hand for the connection.
    connect(this, &ProjectManagePage::exportOps, worker,
            qOverload<QString, QString>(&ProjectImportAndExport::exportOne));
    connect(this, &ProjectManagePage::importOps, worker, &ProjectImportAndExport::importOne);
    connect(this, &ProjectManagePage::sigRenameProject, worker, &ProjectImportAndExport::sigRenameProject);
    // Export and import both end in this one signal, which does not say which request it answers.
    // That is why the page keeps a single request under way at a time.
    connect(worker, &ProjectImportAndExport::finished, this, &ProjectManagePage::onWorkerFinished);
}

// Changes only the worker's own timeout; the page's wait for a whole export, m_requestTimeoutMs,
// stays as it is. createWorker must have run, since m_worker is used unchecked.
void ProjectManagePage::setArchiveRequestTimeoutMs(int ms)
{
    m_worker->setTimeoutMs(ms);
}

// Stores the result first and signals last, because signalWorkerIdle carries no data and the woken
// loop reads the members at once. It also runs for a result that comes after the page's timeout;
// such a result still frees the worker, and the next request clears m_resultArrived before it
// starts.
void ProjectManagePage::onWorkerFinished(const QString &text, bool success)
{
    m_workerBusy = false;
    m_resultArrived = true;
    m_resultText = text;
    m_resultSuccess = success;
    Q_EMIT signalWorkerIdle();
}

// Returns at once when nothing is under way, otherwise waits without a time limit for the running
// request to end. False means that the page was deleted meanwhile, and the caller must return
// without touching a member.
bool ProjectManagePage::waitForIdleWorker()
{
    if (!m_workerBusy)
        return true;
    // The busy flag is cleared in the GUI thread by a posted call, so it cannot change between the
    // test above and the start of the loop.
    QEventLoop loop;
    connect(this, &ProjectManagePage::signalWorkerIdle, &loop, &QEventLoop::quit);
    return waitForWorker(loop);
}

// Runs a loop whose other wake-ups the caller has already connected. True says only that the page
// still exists; the loop may have ended by a timeout, so callers look at m_resultArrived for the
// result.
bool ProjectManagePage::waitForWorker(QEventLoop &loop)
{
    const QPointer<ProjectManagePage> alive(this);
    // A page deleted during the wait never reports its worker idle: its end ends the wait.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    // The guard lives on the stack, so it can still be read when the page itself is gone.
    return !alive.isNull();
}

// Turns a project's title into a file name by replacing control characters and those Windows
// forbids in names. A title "A/B:1" gives "A-B-1.projs".
QString ProjectManagePage::exportFileName(const ProjectIndex &project)
{
    QString name = projectTitle(project);
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    return name + QStringLiteral(".projs");
}

// Checks the selection before any file is written: an invalid uuid, a refusal to stop the run or a
// failed stop gives up the whole export, not just the one project.
void ProjectManagePage::exportSelected()
{
    const QList<ProjectIndex> projects = selectedProjects();
    if (projects.isEmpty())
        return;
    for (const ProjectIndex &project : projects) {
        if (!isValidUuid(project.Uuid)) {
            showMessage(tr("方案[%1]参数错误").arg(projectTitle(project)), WarningIcon, OkButton);
            return;
        }
        // Only the project that is current while the cycle runs needs the stop; the others pass
        // straight on.
        if (project.Uuid != m_config->getCurrentProjectUuid() || !isCycleRunning())
            continue;
        if (showMessage(tr("是否暂停运行任务并进行方案导出？"), QuestionIcon, OkCancelButtons) != 0)
            return;
        const Outcome stopped = request(XEnum::OrderKey::StopRun,
                                        QJsonObject { { XEnum::toQString(XEnum::RequestParamKey::ProjectUuid),
                                                        m_config->getCurrentProjectUuid() } },
                                        m_stopTimeoutMs, tr("请等待"), tr("停止任务请求超时"));
        // This test comes before every use of a member, since the request waits in a nested loop
        // in which the page may be deleted.
        if (stopped.pageGone)
            return;
        showWaitingSpin(QString(), false);
        if (!stopped.ok) {
            showMessage(stopped.failure, WarningIcon, OkButton);
            return;
        }
        // Tested after the wait, as the workspace may have gone during it.
        if (m_equipment)
            m_equipment->setRunStopped();
    }
    slotExportItem(projects);
    ui->pb_batch->setChecked(false);
}

// Builds one target path for each project, then hands the pairs to the worker one after another. A
// failed or late project is noted and the run goes on, so the closing message can name every
// failure.
void ProjectManagePage::slotExportItem(QList<ProjectIndex> pIndexList)
{
    if (pIndexList.isEmpty()) {
        QLOG_DEBUG() << "empty!";
        return;
    }
    QStringList paths;
    // In batch mode the user picks a folder and the names come from the titles; otherwise the user
    // names the one file.
    if (ui->pb_batch->isChecked()) {
        QFileDialog picker(this, tr("选择文件夹"), QDir::homePath());
        picker.setFileMode(QFileDialog::Directory);
        picker.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        filedialogs::useOwnDialog(picker);
        if (ModalExec::exec(&picker) != QDialog::Accepted || picker.selectedFiles().isEmpty())
            return;
        const QString folder = picker.selectedFiles().first();
        for (const ProjectIndex &project : pIndexList)
            paths.append(folder + QLatin1Char('/') + exportFileName(project));
    } else {
        QFileDialog picker(m_equipment ? static_cast<QWidget *>(m_equipment.data()) : this, tr("保存文件"),
                           QDir::homePath(), tr("方案 (*.projs)"));
        picker.setAcceptMode(QFileDialog::AcceptSave);
        filedialogs::useOwnDialog(picker);
        if (ModalExec::exec(&picker) != QDialog::Accepted || picker.selectedFiles().isEmpty())
            return;
        QString path = picker.selectedFiles().first();
        // The suffix test is case-sensitive: "line" becomes "line.projs", and "line.PROJS" gets
        // the suffix added too.
        if (!path.endsWith(QLatin1String(".projs")))
            path += QStringLiteral(".projs");
        paths.append(path);
    }
    // Paths and projects are paired by index below, so the counts must agree. Several projects
    // with batch mode off yield a single path and end here.
    if (paths.size() != pIndexList.size()) {
        QLOG_WARN() << "path size not match:" << paths.size() << pIndexList.size();
        showMessage(tr("导出失败，数据错误"), ErrorIcon, OkButton);
        return;
    }

    // On the heap: deleting the page during a wait deletes its children, this one too.
    const QPointer<QProgress> progress = new QProgress(pIndexList.size(), ProgressSize, this);
    placeOverMainWindow(progress, m_equipment, this);
    progress->show();
    QStringList errors;
    for (int i = 0; i < pIndexList.size(); ++i) {
        progress->setProgress(i + 1);
        progress->setTitle(tr("正在导出方案:%1").arg(projectTitle(pIndexList.at(i))));
        // A late result of the previous project must not be taken for this one.
        if (!waitForIdleWorker())
            return;
        // Both flags are set before the request goes out, so that its finished call is the one
        // that changes them.
        m_workerBusy = true;
        m_resultArrived = false;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &ProjectManagePage::signalWorkerIdle, &loop, &QEventLoop::quit);
        Q_EMIT exportOps(pIndexList.at(i).Uuid, paths.at(i));
        // The time limit holds for this one project and starts anew for the next.
        timer.start(m_requestTimeoutMs);
        // The loop ends on the result or on the timer. After a timeout m_workerBusy stays true,
        // which makes the next round wait for the worker before it sends anything.
        if (!m_resultArrived && !waitForWorker(loop))
            return;
        // Stays empty for a successful export; any text in it puts the project on the error list.
        QString note;
        if (!m_resultArrived)
            note = tr("导出超时");
        else if (!m_resultSuccess)
            note = m_resultText;
        if (!note.isEmpty())
            errors.append(CaptionValue::joined(paths.at(i), note));
    }
    delete progress.data();
    if (errors.isEmpty())
        showMessage(tr("导出成功"), SuccessIcon, OkButton);
    else
        showMessage(tr("%1个方案导出失败:\n%2").arg(errors.size()).arg(errors.join(QLatin1Char('\n'))), WarningIcon,
                    OkButton);
}

void ProjectManagePage::importProjects()
{
    if (!m_equipment)
        return;
    // A list that has already reached the maximum refuses the import before the dialog opens.
    if (m_config->getProjectIndexList().size() >= m_config->getMaxProjectNumber()) {
        showMessage(tr("最多支持添加%1个方案").arg(m_config->getMaxProjectNumber()), WarningIcon, OkButton);
        return;
    }
    {
        // The dialog's signal calls runImport directly, so the import runs inside this exec and
        // the dialog object outlives it.
        ImportProjectDialog dialog(m_config);
        connect(&dialog, &ImportProjectDialog::signalImportProjects, this, &ProjectManagePage::runImport);
        ModalExec::exec(&dialog);
    }
    // A run that ends early leaves its progress window in place, so it is removed here. The null
    // pointer makes the next import build a new window for its own number of files.
    delete m_progressImport;
    m_progressImport = nullptr;
}

// Sends the files to the worker one at a time and gathers failures by their reason. The worker's
// questions and progress are answered by the connections made here, which last as long as this
// call.
void ProjectManagePage::runImport(QList<QPair<QString, int>> files)
{
    // sender() is the dialog only while its signal is being delivered, so it is hidden first,
    // before the nested waits begin.
    if (auto *dialog = qobject_cast<QDialog *>(sender()))
        dialog->hide();
    int counter = 1;
    QMap<QString, QStringList> failures;
    QString notes;
    if (!m_progressImport) {
        QLOG_DEBUG() << "reset m_progressImport";
        m_progressImport = new QProgress(files.size(), ProgressSize, this);
        placeOverMainWindow(m_progressImport, m_equipment, this);
    }
    ProjectImportAndExport *worker = m_worker.get();
    // The worker's signals arrive as posted calls; they are posted to this context, whose end drops any
    // still pending, so none runs against the locals of a run that is over.
    QObject run;
    connect(worker, &ProjectImportAndExport::startImport, &run, [this, &counter](QString name, int serial) {
        m_progressImport->setProgress(counter);
        // The serial number is padded to three digits: 7 is shown as P007.
        m_progressImport->setTitle(
            tr("正在导入: %1\n方案序号: P%2").arg(name, QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0'))));
    });
    connect(worker, &ProjectImportAndExport::sigProjectNameRepeat, &run,
            [this](ProjectIndex existing) { onProjectNameRepeat(existing); });
    connect(worker, &ProjectImportAndExport::updateNewProjectItem, &run,
            [this](ProjectIndex entry) { updateProjectItem(entry); });
    connect(worker, &ProjectImportAndExport::signalImportedProjectNote, &run, [&notes](QString text) { notes = text; });
    m_progressImport->show();

    for (const auto &file : files) {
        // Storage is checked again before each file, not just once for the run. A failure ends the
        // run without a summary.
        if (checkStorageInfo() != 0) {
            QLOG_WARN() << "checkStorageInfo fail";
            return;
        }
        if (!waitForIdleWorker())
            return;
        m_workerBusy = true;
        m_resultArrived = false;
        QEventLoop loop;
        connect(this, &ProjectManagePage::signalWorkerIdle, &loop, &QEventLoop::quit);
        Q_EMIT importOps(file.first, file.second);
        // Delivers calls that are already posted. A quick finished may arrive here, before the
        // loop runs, and a quit sent to a loop that is not running is lost; hence the test of
        // m_resultArrived before waiting.
        QCoreApplication::processEvents();
        // The worker ends every file with finished.
        if (!m_resultArrived && !waitForWorker(loop))
            return;
        // The reason is the key and the files are its list, so files that fail alike share one
        // entry.
        if (!m_resultSuccess)
            failures[m_resultText].append(file.first);
        ++counter;
    }
    m_progressImport->close();

    const int tried = files.size();
    // Counts files, not reasons: one reason with two files and another with one make 3.
    const int failed = Utils::totalListSize(failures);
    if (failed == 0) {
        showMessage(tr("尝试导入方案数量:%1\n所有方案均导入成功！").arg(tried), SuccessIcon, OkButton);
    } else {
        const bool all = failed == tried;
        QString summary = all
            ? tr("尝试导入方案数量:%1\n所有方案均导入失败！").arg(tried)
            : tr("尝试导入方案数量:%1\n成功数量:%2\n失败数量:%3").arg(tried).arg(tried - failed).arg(failed);
        // The reasons are named here; the details list which file failed for which.
        summary += QLatin1String("\n\n") + failureReasons(failures);
        // A return of 0 opens the details, and the summary comes back when they are closed; any
        // other answer leaves the loop.
        while (showMessage(summary, all ? ErrorIcon : SecondWarningIcon, DetailsOkButtons) == 0) {
            ImportDetailDialog details(files, failures);
            ModalExec::exec(&details);
        }
    }
    if (!notes.isEmpty())
        showMessage(notes, SecondWarningIcon, OkButton);
}

// Asks what to do about an imported project whose name is taken. Each way out emits
// sigRenameProject exactly once, as the answer to the worker.
void ProjectManagePage::onProjectNameRepeat(ProjectIndex project)
{
    while (true) {
        if (showMessage(tr("方案列表中已经存在一个命名相同的方案！\n即%1\n是否修改导入方案的名称，然后导入该方案?")
                            .arg(projectTitle(project)),
                        WarningIcon, OkSkipButtons)
            != 0) {
            // Declining answers with the name that is already in use, unchanged.
            Q_EMIT sigRenameProject(project.Name);
            return;
        }
        QString name;
        {
            ProjectNameDialog dialog;
            ModalExec::exec(&dialog);
            name = dialog.projectName();
        }
        // An empty name from the dialog counts as declining.
        if (name.isEmpty()) {
            Q_EMIT sigRenameProject(project.Name);
            return;
        }
        // A name that is taken as well starts the question over, so only a unique one is sent as
        // the new name.
        if (!m_config->isProjectNameUnique(name, true))
            continue;
        Q_EMIT sigRenameProject(name);
        return;
    }
}
