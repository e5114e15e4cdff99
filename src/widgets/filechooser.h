// Asks the user for files to open; tests install a chooser instead of a user.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What the chooser is asked.
struct FileChoiceRequest
{
    QWidget *parent = nullptr;
    QString caption;
    QString startFolder;
    QString filter;
    bool folder = false; // a folder is asked for (the answer's first path), not files
};

class FileChooser
{
public:
    // Returns the chosen paths in the order the user gave them; empty when cancelled.
    using Provider = std::function<QStringList(const FileChoiceRequest &)>;

    // Installs the provider for every later choice; an empty function removes it. GUI thread.
    static void setProviderForTesting(Provider provider);

    // The user's home folder: where every open-file choice starts.
    static QString startFolder();

    // Runs the program's open-files dialog (or the provider) starting in startFolder().
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &filter);
    // Runs the program's folder dialog (or the provider) starting in start; symbolic links are
    // not resolved. Empty when cancelled.
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &start);
};
