// Fuzz target of the upgrade package reader: header only, then with extraction into a scratch folder.
#include "firmware/packprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir scratch;
    if (!scratch.isValid())
        return 0;
    const QString path = scratch.filePath(QStringLiteral("input.gta"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    for (const bool extract : { false, true }) {
        QVector<PackFileEntry> entries;
        QString type;
        QStringList headers;
        PackProcess::instance().readBinaryFile(path, entries, type, headers, extract);
    }
    // Extraction writes only into the scratch folder; empty it for the next input.
    const QDir folder(scratch.path());
    for (const QFileInfo &entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
    return 0;
}
