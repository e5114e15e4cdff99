// Reader of firmware upgrade packages (.gta, .ngu): header, entry table and the packed files.
//
// Layout: 100 bytes of start words ("dravelupgrade" and NULs), the scrambled type ("T1".."T4"),
// five scrambled header strings, a little-endian int16 entry count, per entry eight scrambled
// strings (name, target, md5, five reserved), then per entry a scrambled size, a scrambled packet
// count and that many packets. Strings and packets are a big-endian uint32 byte count followed
// by the bytes; scrambled strings are ASCII XOR ScrambleKey.
#pragma once

#include "firmware/packfileentry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;

class PackProcess
{
public:
    // The key character shared with the packing tool.
    static constexpr char ScrambleKey = 'Z';
    static constexpr int StartWordsSize = 100;
    // Longest string (type, header, entry text) a package may hold; a longer one refuses the package.
    static constexpr qint64 MaxStringBytes = 64 * 1024;
    static const char *startWords() { return "dravelupgrade"; }

    // The one shared reader; it holds no state, so any thread may use it at once.
    static PackProcess &instance();

    // Reads the package at path ("/" separators). Appends the entry table to entries and the
    // five header strings to headers; type gets the package type as soon as it is read. With
    // extract, writes every packed file into the package's own folder under the last component
    // of its entry name. False when the package cannot be opened, its start words or type are
    // wrong, any part is cut short, a string is longer than MaxStringBytes, an entry name is no plain file name (empty,
    // ".", "..", the package itself), an output file cannot be written, or a file's MD5 differs from its entry. Outputs
    // keep what was read before a failure; files already written stay.
    bool readBinaryFile(const QString &path, QVector<PackFileEntry> &entries, QString &type, QStringList &headers,
                        bool extract) const;
    // The same from a package already open for reading; path names it (its folder and file name).
    bool readPackage(QIODevice &package, const QString &path, QVector<PackFileEntry> &entries, QString &type,
                     QStringList &headers, bool extract) const;

    // Unscrambles one text: each character's Latin-1 code XOR ScrambleKey.
    void decodeText(const QString &in, QString &out) const;

    // The file name an entry is written under: its last component after "/" or "\"; empty when
    // that is no plain file name (empty, ".", "..", or holding a control character).
    static QString entryFileName(const QString &name);
};
