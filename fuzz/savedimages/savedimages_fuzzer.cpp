// Fuzz target: the saved-picture preview's folder walk and the removal of out-of-date pictures, over a
// save folder whose tree the input describes.
//
// Input: a first byte (bits 0-1 save format, bits 2-3 preview type, bits 4-7 how many hours after the
// files were written the removal runs), then one entry per line: "d PATH" a folder, "f PATH" a file,
// "l PATH TARGET" a symbolic link. Path components other than letters, digits, '.', '_' and '-' are
// dropped, and so are "." and "..". A link's TARGET is "out" (a folder of pictures beside the save
// folder), "up" (the save folder's parent), "root" (the save folder) or an entry made before.
// The walk may list only picture files of the format below the save folder, reached without a link;
// the removal may remove only pictures directly in a day's ok or ng folder, and folders left empty.
#include "results/savedimages.h"
#include "support/fuzz_support.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

constexpr int MaxEntries = 48;

QString cleanPath(const QString &text)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]{1,40}$"));
    QStringList kept;
    for (const QString &part : text.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part != QLatin1String(".") && part != QLatin1String("..") && allowed.match(part).hasMatch())
            kept.append(part);
    }
    return kept.mid(0, 6).join(QLatin1Char('/'));
}

// Every path below folder, links not followed, as absolute paths.
QSet<QString> everything(const QString &folder)
{
    QSet<QString> paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.insert(it.next());
    return paths;
}

// True when path lies below root with no link on the way.
bool reachedWithoutLink(const QString &root, const QString &path)
{
    if (!path.startsWith(root + QLatin1Char('/')))
        return false;
    QString walked = root;
    for (const QString &part : path.mid(root.size() + 1).split(QLatin1Char('/'))) {
        walked += QLatin1Char('/') + part;
        if (QFileInfo(walked).isSymLink())
            return false;
    }
    return true;
}

// A removal may take a picture file directly in root/yyyy.MM.dd/ok or ng, or such an ok, ng or day folder.
bool mayBeRemoved(const QString &root, const QString &path)
{
    static const QRegularExpression picture(
        QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}(/(ok|ng)(/[^/]*\\.(png|bmp|jpg))?)?$"));
    return path.startsWith(root + QLatin1Char('/')) && picture.match(path.mid(root.size() + 1)).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    QTemporaryDir work;
    const QString root = QDir(work.path()).canonicalPath() + QStringLiteral("/save");
    const QString outside = QDir(work.path()).canonicalPath() + QStringLiteral("/out");
    QDir().mkpath(root);
    QDir().mkpath(outside + QStringLiteral("/2024.01.01/ok"));
    for (const char *name : { "/a.png", "/b.bmp", "/2024.01.01/ok/c.jpg" }) {
        QFile file(outside + QLatin1String(name));
        file.open(QIODevice::WriteOnly);
    }

    QStringList made;
    const QList<QByteArray> lines = kavrin::fuzz::bytes(data, size).split('\n');
    for (int i = 0; i < lines.size() && made.size() < MaxEntries; ++i) {
        const QList<QByteArray> words = lines[i].trimmed().split(' ');
        if (words.size() < 2)
            continue;
        const QString relative = cleanPath(QString::fromLatin1(words[1]));
        if (relative.isEmpty())
            continue;
        const QString path = root + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (words[0] == "d") {
            QDir().mkpath(path);
        } else if (words[0] == "f") {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(lines[i]);
        } else if (words[0] == "l" && words.size() > 2) {
            const QByteArray target = words[2];
            QString to = target == "out" ? outside
                : target == "up"         ? work.path()
                : target == "root"       ? root
                : made.isEmpty()         ? outside
                                         : made.at(int(qHash(target) % uint(made.size())));
            QFile::link(to, path);
        }
        made.append(path);
    }

    const QSet<QString> outsideBefore = everything(outside);
    const QString suffix
        = QStringList { QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png") }.at(
            int(mode & 3));
    const int previewType = int((mode >> 2) & 3);
    for (const QString &path : SavedImages::collect(root, int(mode & 3), previewType)) {
        const QFileInfo info(path);
        if (!reachedWithoutLink(root, path) || !info.isFile() || info.suffix() != suffix
            || (previewType == 1 && info.dir().dirName() != QLatin1String("ok"))
            || (previewType == 2 && info.dir().dirName() != QLatin1String("ng")))
            std::abort();
    }

    const QSet<QString> before = everything(root);
    const QDateTime later = QDateTime::currentDateTime().addSecs(qint64(mode >> 4) * 3600);
    SavedImages::removeOutOfDate(root, 3600, later);
    const QSet<QString> after = everything(root);
    if (!QFileInfo(root).isDir() || everything(outside) != outsideBefore)
        std::abort();
    for (const QString &path : before) {
        if (!after.contains(path) && !mayBeRemoved(root, path))
            std::abort();
    }
    return 0;
}
