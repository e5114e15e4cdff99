// Fuzz target: the envelope of the project archive (decryption, digest check) and its reader with the
// default pass phrase. Mutations rarely pass the digest: the ZIP inside has its own target, projectzip.
// Whatever the input, nothing may be written outside the extraction folder.
#include "core/passphrase.h"
#include "projects/projectarchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("input.projs"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QString base = work.filePath(QStringLiteral("data"));
    ProjectArchive::read(input, base + QStringLiteral("/projs_in"), core::defaultPassPhrase());
    // Only the extraction folder may exist below data/.
    QDirIterator it(base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        if (QFileInfo(it.next()).fileName() != QLatin1String("projs_in"))
            std::abort();
    }
    QDir(base).removeRecursively();
    return 0;
}
