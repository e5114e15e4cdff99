// Encrypted copies of files: AES ciphertext of the content followed by its hex MD5.
#pragma once

#include "core/md5digest.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// One object serves one operation at a time, from one thread.
class FileEncryption : public QObject
{
    Q_OBJECT
public:
    explicit FileEncryption(QObject *parent = nullptr);

    // Stores both paths only when neither is empty.
    FileEncryption &setPaths(const QString &source, const QString &target);
    // The key is the hex MD5 of the pass phrase.
    FileEncryption &setKey(const QByteArray &passPhrase);
    FileEncryption &setAesParams(int level, int mode, int padding);

    // 0 on success, -1 on failure; a failure never leaves a partial target.
    int encryptFile();
    int decryptFile();
    // Decrypts the source piece by piece and compares the digest, writing nothing: 0 when it matches.
    int checkFile();

    // Opens the source for reading.
    bool readSource();
    // Creates the target's missing folders and opens the target under a temporary name.
    bool writeTarget();

    // MD5 of data as 32 lower-case hexadecimal digits.
    static QByteArray md5Hex(const QByteArray &data);

private:
    QByteArray cipherIv() const;
    // Reads the digest at the source's end and rewinds the source; false when the source is too short.
    bool readDigest();
    // Decrypts the whole source in pieces, hands the plain content to output and compares its digest.
    bool decryptSource(const std::function<bool(const char *, qint64)> &output);
    // Writes plain output to the target and adds it to the digest.
    bool writeOutput(const char *data, qint64 length);
    // Renames the finished target into place.
    bool commitTarget();
    // Drops the unfinished target and the folders writeTarget() made for it.
    void abandonTarget();

    QString m_sourcePath;
    QString m_targetPath;
    QByteArray m_key;
    QByteArray m_iv;
    int m_level = -1;
    int m_mode = -1;
    int m_padding = -1;
    // Files are handled in pieces: the input and output buffers hold one piece each.
    QByteArray m_input;
    QByteArray m_output;
    QByteArray m_digest;
    QFile m_source;
    std::unique_ptr<QFile> m_target; // the target under its temporary name
    QString m_temporaryPath;
    QString m_createdFolder; // top-most folder made for the target, empty when none
    Md5Digest m_hash; // MD5 of the plain content
};
