// Encrypted copies of files: AES ciphertext of the content followed by its hex MD5.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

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

    bool readSource();
    bool writeTarget();

    // MD5 of data as 32 lower-case hexadecimal digits.
    static QByteArray md5Hex(const QByteArray &data);

private:
    QByteArray cipherIv() const;

    QString m_sourcePath;
    QString m_targetPath;
    QByteArray m_key;
    QByteArray m_iv;
    int m_level = -1;
    int m_mode = -1;
    int m_padding = -1;
    QByteArray m_input;
    QByteArray m_output;
    QByteArray m_digest;
};
