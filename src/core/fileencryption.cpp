// Encrypts a file into the branding/archive layout and back, checking the digest.
#include "core/fileencryption.h"

#include "platform/aes/qaesencryption.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int digestLength = 32;

} // namespace

FileEncryption::FileEncryption(QObject *parent) : QObject(parent)
{
    // Only modes other than ECB would use it; the program runs ECB.
    m_iv.resize(16);
    for (int i = 0; i < m_iv.size(); ++i)
        m_iv[i] = char(0x30 + (i * 7) % 16);
}

FileEncryption &FileEncryption::setPaths(const QString &source, const QString &target)
{
    if (!source.isEmpty() && !target.isEmpty()) {
        m_sourcePath = source;
        m_targetPath = target;
    }
    return *this;
}

FileEncryption &FileEncryption::setKey(const QByteArray &passPhrase)
{
    m_key = md5Hex(passPhrase);
    return *this;
}

FileEncryption &FileEncryption::setAesParams(int level, int mode, int padding)
{
    m_level = level;
    m_mode = mode;
    m_padding = padding;
    return *this;
}

QByteArray FileEncryption::md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

QByteArray FileEncryption::cipherIv() const
{
    return m_mode == QAESEncryption::ECB ? QByteArray() : m_iv;
}

bool FileEncryption::readSource()
{
    QFile file(m_sourcePath);
    if (m_sourcePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    m_input = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool FileEncryption::writeTarget()
{
    if (m_targetPath.isEmpty())
        return false;
    const QFileInfo info(m_targetPath);
    const QString folder = info.absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    // Written under a temporary name and renamed at the end, so a failed write
    // never leaves a truncated target behind.
    QSaveFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(m_output) != m_output.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int FileEncryption::encryptFile()
{
    m_input.clear();
    m_output.clear();
    m_digest.clear();
    if (!readSource())
        return -1;
    m_digest = md5Hex(m_input);
    const QAESEncryption cipher(m_level, m_mode, m_padding);
    const QByteArray encrypted = cipher.encode(m_input, m_key, cipherIv());
    if (encrypted.isEmpty())
        return -1;
    m_output.append(encrypted);
    m_output.append(m_digest);
    return writeTarget() ? 0 : -1;
}

int FileEncryption::decryptFile()
{
    m_input.clear();
    m_output.clear();
    m_digest.clear();
    if (!readSource())
        return -1;
    m_digest = m_input.right(digestLength);
    m_input.chop(digestLength);
    const QAESEncryption cipher(m_level, m_mode, m_padding);
    m_output.append(cipher.decode(m_input, m_key, cipherIv()));
    m_output = cipher.removePadding(m_output);
    const QByteArray actual = md5Hex(m_output);
    if (m_digest.size() != actual.size() || m_digest != actual) {
        m_output.clear();
        return -1;
    }
    return writeTarget() ? 0 : -1;
}
