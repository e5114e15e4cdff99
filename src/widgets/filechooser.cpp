// Asks the user for files to open in the program's own file dialog (in its language and look, whatever the
// platform offers); tests install a chooser instead of a user.
#include "widgets/filechooser.h"

#include "widgets/filedialogcolumns.h"
#include "widgets/modalexec.h"

#include <QDir>
#include <QFileDialog>

namespace {
FileChooser::Provider &provider()
{
    static FileChooser::Provider chooser;
    return chooser;
}
} // namespace

void FileChooser::setProviderForTesting(Provider chooser)
{
    provider() = std::move(chooser);
}

QString FileChooser::startFolder()
{
    return QDir::homePath();
}

QStringList FileChooser::getOpenFileNames(QWidget *parent, const QString &caption, const QString &filter)
{
    const FileChoiceRequest request { parent, caption, startFolder(), filter, false };
    if (provider()) {
        const Provider chooser = provider(); // the provider may replace itself while it answers
        return chooser(request);
    }
    QFileDialog picker(parent, caption, request.startFolder, filter);
    picker.setFileMode(QFileDialog::ExistingFiles);
    filedialogs::useOwnDialog(picker);
    if (ModalExec::exec(&picker) != QDialog::Accepted)
        return {};
    return picker.selectedFiles();
}

QString FileChooser::getExistingDirectory(QWidget *parent, const QString &caption, const QString &start)
{
    const FileChoiceRequest request { parent, caption, start, QString(), true };
    if (provider()) {
        const Provider chooser = provider();
        return chooser(request).value(0);
    }
    QFileDialog picker(parent, caption, start);
    picker.setFileMode(QFileDialog::Directory);
    picker.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    filedialogs::useOwnDialog(picker);
    if (ModalExec::exec(&picker) != QDialog::Accepted)
        return QString();
    return picker.selectedFiles().value(0);
}
