// Test-only writer of firmware upgrade packages, the format that PackProcess reads.
//
//     PackageSpec spec;                                   // type "T4", five header strings
//     spec.headers[0] = "MXB";
//     spec.files.append({"fw/a.upg", QByteArray(3000, 'a')});   // MD5 filled in, one packet
//     writePackage(dir.filePath("p.gta"), spec);
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace kavrin::test {

constexpr char PackageScrambleKey = 'Z'; // the reader's key, repeated here on purpose

struct PackageFile
{
    PackageFile(QString fileName = QString(), QByteArray bytes = QByteArray(), int packet = 0)
        : name(std::move(fileName))
        , data(std::move(bytes))
        , packetSize(packet)
    { }

    QString name;
    QByteArray data;
    int packetSize = 0; // 0: the whole file in one packet
    QString md5 = QStringLiteral("auto"); // "auto": the data's MD5 in lower-case hex
    QString target = QStringLiteral("/tmp/upgrade/");
    QString packetCountText; // empty: the real packet count
};

struct PackageSpec
{
    QByteArray startWords = QByteArrayLiteral("dravelupgrade");
    bool padStartWords = true; // NUL bytes up to 100; false writes 100 bytes of text without a NUL
    QString type = QStringLiteral("T4");
    QStringList headers { QStringLiteral("MXB"), QStringLiteral("h2"), QStringLiteral(""), QStringLiteral("h4"),
                          QStringLiteral("h5") };
    QVector<PackageFile> files;
    std::optional<int> entryCount; // unset: the number of files
    bool withEntryCount = true;
    bool withData = true;
};

inline void appendBytes(QByteArray &out, const QByteArray &bytes)
{
    const quint32 n = quint32(bytes.size());
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    out.append(bytes);
}

inline void appendScrambled(QByteArray &out, const QString &text)
{
    QByteArray bytes = text.toLatin1();
    for (char &c : bytes)
        c = char(c ^ PackageScrambleKey);
    appendBytes(out, bytes);
}

inline QString md5Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

inline QByteArray buildPackage(const PackageSpec &spec)
{
    QByteArray out = spec.startWords;
    if (spec.padStartWords)
        out.append(QByteArray(100 - out.size(), '\0'));
    else
        out = out.leftJustified(100, 'x', true);
    appendScrambled(out, spec.type);
    for (const QString &header : spec.headers)
        appendScrambled(out, header);
    if (!spec.withEntryCount)
        return out;
    const qint16 count = qint16(spec.entryCount.value_or(spec.files.size()));
    out.append(char(quint16(count) & 0xFF)).append(char(quint16(count) >> 8));
    for (const PackageFile &file : spec.files) {
        appendScrambled(out, file.name);
        appendScrambled(out, file.target);
        appendScrambled(out, file.md5 == QLatin1String("auto") ? md5Hex(file.data) : file.md5);
        for (int i = 1; i <= 5; ++i)
            appendScrambled(out, QStringLiteral("reserved%1").arg(i));
    }
    if (!spec.withData)
        return out;
    for (const PackageFile &file : spec.files) {
        const int packetSize = file.packetSize > 0 ? file.packetSize : qMax(1, file.data.size());
        QVector<QByteArray> packets;
        for (int offset = 0; offset < file.data.size(); offset += packetSize)
            packets.append(file.data.mid(offset, packetSize));
        appendScrambled(out, QString::number(file.data.size()));
        appendScrambled(out, file.packetCountText.isEmpty() ? QString::number(packets.size()) : file.packetCountText);
        for (const QByteArray &packet : packets)
            appendBytes(out, packet);
    }
    return out;
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline bool writePackage(const QString &path, const PackageSpec &spec)
{
    return writeBytes(path, buildPackage(spec));
}

// A "T3" firmware package for one model or memory tag: headers[0] the model, headers[2] the tag.
inline QByteArray firmwarePackage(const QString &model, const QString &memoryTag, const QByteArray &firmware)
{
    PackageSpec spec;
    spec.type = QStringLiteral("T3");
    spec.headers = QStringList { model, QStringLiteral("fw"), memoryTag, QString(), QString() };
    spec.files = { PackageFile { QStringLiteral("upgradeOnce"), QByteArray("#!/bin/sh\n") },
                   PackageFile { QStringLiteral("rootfs.upg"), firmware } };
    return buildPackage(spec);
}

} // namespace kavrin::test
