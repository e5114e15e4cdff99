// Asks the user for files to open; tests install a chooser instead of a user.
#include "widgets/filechooser.h"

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
    return QFileDialog::getOpenFileNames(parent, caption, request.startFolder, filter);
}

QString FileChooser::getExistingDirectory(QWidget *parent, const QString &caption, const QString &start)
{
    const FileChoiceRequest request { parent, caption, start, QString(), true };
    if (provider()) {
        const Provider chooser = provider();
        return chooser(request).value(0);
    }
    return QFileDialog::getExistingDirectory(parent, caption, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
