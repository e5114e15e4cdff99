// The project archive file (.projs): a ZIP of one project folder, encrypted like the branding file.
//
//     ProjectArchive::Result packed = ProjectArchive::write(stagingFolder, zipPath, archivePath, passPhrase);
//     ProjectArchive::Result read = ProjectArchive::read(archivePath, extractionFolder, passPhrase);
//
// Reading treats the archive as hostile: every entry is checked before anything is written, and nothing is
// ever written outside the extraction folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ProjectArchive {

enum class Status {
    Ok,
    // Writing: the staging folder could not be packed, or the ZIP could not be written.
    PackFailed,
    // Writing: the ZIP could not be read or the archive not written.
    EncryptFailed,
    // Reading: wrong pass phrase, damaged or foreign file, or an entry that is unsafe or cannot be extracted.
    Damaged,
    // Reading: the archive holds no file.
    Empty,
};

struct Result
{
    Status status = Status::Ok;
    // Reading: the extracted files, in archive order, as absolute paths.
    QStringList files;
};

// Largest total of extracted bytes (and largest archive file) and number of entries an archive may hold. A
// project has at most 200 template slots, each a folder with the template picture and a tool's pattern and mask;
// with the project folder, its .cfg and the calibration files that stays below 1024 entries.
constexpr qint64 MaxExtractedBytes = qint64(2) << 30;
constexpr int MaxEntries = 1024;
// Largest ratio of an entry's uncompressed to its compressed size; zip bombs reach a thousand.
constexpr qint64 MaxCompressionRatio = 200;

struct Limits
{
    qint64 maxBytes = MaxExtractedBytes;
    int maxEntries = MaxEntries;
};

// Packs every file below stagingFolder (entry names relative to it) into zipPath, then encrypts the ZIP into
// archivePath. The ZIP is deleted once the archive is written.
Result write(const QString &stagingFolder, const QString &zipPath, const QString &archivePath,
             const QByteArray &passPhrase);

// Checks archivePath's digest without writing anything, then decrypts it into
// "<extractionFolder>/temporary.projs" and extracts its entries into
// extractionFolder, which is emptied first. An entry name that is absolute, holds a drive letter, a backslash
// or a ".." component, or that is a link, refuses the whole archive: the extraction folder is then removed.
// So does an archive file above limits.maxBytes (before it is decrypted), more than limits.maxEntries entries,
// declared sizes summing above limits.maxBytes or an entry compressed more than MaxCompressionRatio to one
// (all before anything is extracted), and more bytes extracted than declared allows.
Result read(const QString &archivePath, const QString &extractionFolder, const QByteArray &passPhrase,
            const Limits &limits = Limits());

// True when name may be extracted below a folder: relative, "/" separated, no "..", no drive, no control
// characters.
bool isSafeEntryName(const QString &name);

} // namespace ProjectArchive
