// Reader of firmware upgrade packages (.gta, .ngu): header, entry table and the packed files.
#include "firmware/packprocess.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int MaxLoggedStartBytes = 16;

// At most max bytes as printable text: every byte outside printable ASCII, and the backslash, as \xNN.
QString escapedBytes(const QByteArray &bytes, int max)
{
    QString text;
    for (const char c : bytes.left(max)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\')
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return text;
}

#define PACK_DEBUG()                                                                                                   \
    qDebug().noquote() << QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hh_mm_ss_zzz"))               \
                       << "firmware/packprocess" << __LINE__ << "PackProcess::readBinaryFile"

// Packet bytes are copied through a buffer of this size, so no file is ever held whole.
constexpr qint64 CopyChunk = 64 * 1024;

// Sequential reads that never pass the end of the package. Counts are compared as 64-bit values: a package
// may be larger than 2 GiB.
class PackageStream
{
public:
    explicit PackageStream(QIODevice &file)
        : m_file(file)
        , m_left(file.size() - file.pos())
    { }

    qint64 left() const { return m_left; }

    bool readRaw(char *data, qint64 size)
    {
        if (size > m_left || m_file.read(data, size) != size)
            return false;
        m_left -= size;
        return true;
    }

    // A big-endian uint32 byte count; false when it claims more bytes than are left.
    bool readCount(quint32 &count)
    {
        uchar bytes[4];
        if (!readRaw(reinterpret_cast<char *>(bytes), 4))
            return false;
        count = quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
        return qint64(count) <= m_left;
    }

    // A string; false when it is longer than the cap.
    bool readBytes(QByteArray &out)
    {
        quint32 count = 0;
        if (!readCount(count) || qint64(count) > PackProcess::MaxStringBytes)
            return false;
        out.resize(int(count));
        return count == 0 || readRaw(out.data(), count);
    }

    // One packet appended to the output file and the hash, a chunk at a time.
    bool copyPacket(QFile &output, QCryptographicHash &hash)
    {
        quint32 count = 0;
        if (!readCount(count))
            return false;
        QByteArray chunk;
        qint64 remaining = count;
        while (remaining > 0) {
            chunk.resize(int(qMin(remaining, CopyChunk)));
            if (!readRaw(chunk.data(), chunk.size()) || output.write(chunk) != chunk.size())
                return false;
            hash.addData(chunk);
            remaining -= chunk.size();
        }
        return true;
    }

private:
    QIODevice &m_file;
    qint64 m_left;
};

bool readText(PackageStream &stream, const PackProcess &reader, QString &out)
{
    QByteArray bytes;
    if (!stream.readBytes(bytes))
        return false;
    // With its size given, a key character in the text (scrambled to a NUL byte) does not end it.
    reader.decodeText(QString::fromUtf8(bytes.constData(), bytes.size()), out);
    return true;
}

bool isMd5Text(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    return hex.match(text).hasMatch();
}

} // namespace

PackProcess &PackProcess::instance()
{
    static PackProcess reader;
    return reader;
}

void PackProcess::decodeText(const QString &in, QString &out) const
{
    out.resize(in.size());
    for (int i = 0; i < in.size(); ++i)
        out[i] = QChar(ushort(uchar(in.at(i).toLatin1()) ^ uchar(ScrambleKey)));
}

QString PackProcess::entryFileName(const QString &name)
{
    const int cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString last = name.mid(cut + 1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return QString();
    for (const QChar c : last) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QString();
    }
    return last;
}

bool PackProcess::readBinaryFile(const QString &path, QVector<PackFileEntry> &entries, QString &type,
                                 QStringList &headers, bool extract) const
{
    PACK_DEBUG() << "in";
    QFile package(path);
    if (!package.open(QIODevice::ReadOnly)) {
        PACK_DEBUG() << "out! file open err!file=" << path;
        return false;
    }
    return readPackage(package, path, entries, type, headers, extract);
}

bool PackProcess::readPackage(QIODevice &package, const QString &path, QVector<PackFileEntry> &entries, QString &type,
                              QStringList &headers, bool extract) const
{
    PackageStream stream(package);

    QByteArray start(StartWordsSize, '\0');
    const qint64 startSize = qMin<qint64>(StartWordsSize, stream.left());
    stream.readRaw(start.data(), startSize);
    start.truncate(int(startSize));
    const int nul = start.indexOf('\0');
    const QString startText = QString::fromLatin1(nul < 0 ? start : start.left(nul));
    if (nul < 0 || startText != QLatin1String(startWords())) {
        // The file is outside input: only its first bytes go into the log, and escaped.
        PACK_DEBUG() << "strStartWords err! first bytes=" << escapedBytes(start, MaxLoggedStartBytes)
                     << " type=" << type;
        return false;
    }

    if (!readText(stream, *this, type)) {
        PACK_DEBUG() << "package cut short in the type";
        return false;
    }
    PACK_DEBUG() << "upgrade type=" << type;
    static const QStringList validTypes { QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"),
                                          QStringLiteral("T4") };
    if (!validTypes.contains(type)) {
        PACK_DEBUG() << "file type err! analysis end!" << type;
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        QString header;
        if (!readText(stream, *this, header)) {
            PACK_DEBUG() << "package cut short in the header strings";
            return false;
        }
        headers.append(header);
    }

    // A package that ends before the count has no entries.
    qint16 count = 0;
    uchar countBytes[2];
    if (stream.readRaw(reinterpret_cast<char *>(countBytes), 2))
        count = qint16(quint16(countBytes[0]) | quint16(countBytes[1]) << 8);
    const int first = entries.size();
    for (int i = 0; i < count; ++i) {
        PackFileEntry entry;
        QString reserved[5];
        bool ok = readText(stream, *this, entry.name) && readText(stream, *this, entry.target)
            && readText(stream, *this, entry.md5);
        for (QString &text : reserved)
            ok = ok && readText(stream, *this, text);
        if (!ok) {
            PACK_DEBUG() << "package cut short in the entry table";
            return false;
        }
        PACK_DEBUG() << "name=" << entry.name << "target=" << entry.target << "md5=" << entry.md5;
        entries.append(entry);
    }
    if (!extract) {
        PACK_DEBUG() << "out! analysis success!";
        return true;
    }

    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString packageName = QFileInfo(path).fileName();
    for (int i = first; i < entries.size(); ++i) {
        const QString fileName = entryFileName(entries.at(i).name);
        if (fileName.isEmpty() || fileName == packageName) {
            PACK_DEBUG() << "entry name is no plain file name:" << entries.at(i).name;
            return false;
        }
        const QString outputPath = folder + fileName;
        QFile output(outputPath);
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            PACK_DEBUG() << "out! file open err!file=" << outputPath;
            return false;
        }
        PACK_DEBUG() << "file=" << outputPath;
        QString sizeText;
        QString packetText;
        if (!readText(stream, *this, sizeText) || !readText(stream, *this, packetText)) {
            PACK_DEBUG() << "package cut short before the data of" << outputPath;
            return false;
        }
        bool isNumber = false;
        qulonglong packets = packetText.toULongLong(&isNumber);
        if (!isNumber)
            packets = 0;
        PACK_DEBUG() << "filesize=" << sizeText.toULongLong() << "pkt count=" << packets;
        QCryptographicHash hash(QCryptographicHash::Md5);
        for (qulonglong p = 0; p < packets; ++p) {
            if (!stream.copyPacket(output, hash)) {
                PACK_DEBUG() << "package cut short in the data of" << outputPath;
                return false;
            }
        }
        output.close();
        PACK_DEBUG() << "write file size=" << output.size();
        const QString md5 = entries.at(i).md5;
        if (isMd5Text(md5) && md5.compare(QString::fromLatin1(hash.result().toHex()), Qt::CaseInsensitive) != 0) {
            PACK_DEBUG() << "md5 differs from its entry:" << outputPath;
            return false;
        }
    }
    PACK_DEBUG() << "out! analysis success!";
    return true;
}
