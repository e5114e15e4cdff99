// Encrypts a file into the branding/archive layout and back, checking the digest.
#include "core/fileencryption.h"

#include "platform/aes/qaesencryption.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int digestLength = 32;
constexpr int blockSize = 16;
constexpr int chunkSize = 1 << 20; // a whole number of blocks

// Removes the ISO/IEC 7816-4 padding from decrypted data handed over in pieces: the last
// non-zero byte of the whole output and the zeros after it are held back, and dropped at
// the end when that byte is 0x80. Everything else passes to the writer as it comes.
class PaddingTail
{
public:
    using Writer = std::function<bool(const char *, qint64)>;

    bool take(const QByteArray &data, const Writer &write)
    {
        int last = data.size() - 1;
        while (last >= 0 && data.at(last) == '\0')
            --last;
        if (last < 0) {
            if (m_heldByte < 0)
                return write(data.constData(), data.size()); // no non-zero byte yet: nothing to cut
            m_heldZeros += data.size();
            return true;
        }
        if (!release(write) || !write(data.constData(), last))
            return false;
        m_heldByte = static_cast<unsigned char>(data.at(last));
        m_heldZeros = data.size() - last - 1;
        return true;
    }

    bool finish(const Writer &write)
    {
        if (m_heldByte == 0x80)
            return true;
        return release(write);
    }

private:
    bool release(const Writer &write)
    {
        if (m_heldByte < 0)
            return true;
        const char byte = char(m_heldByte);
        if (!write(&byte, 1))
            return false;
        static const QByteArray zeros(chunkSize, '\0');
        for (qint64 left = m_heldZeros; left > 0; left -= zeros.size()) {
            if (!write(zeros.constData(), std::min<qint64>(left, zeros.size())))
                return false;
        }
        m_heldByte = -1;
        m_heldZeros = 0;
        return true;
    }

    int m_heldByte = -1; // the last non-zero byte so far, -1 before there is one
    qint64 m_heldZeros = 0;
};

} // namespace

FileEncryption::FileEncryption(QObject *parent)
    : QObject(parent)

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
    return Md5Digest::hex(data);
}

QByteArray FileEncryption::cipherIv() const
{
    return m_mode == QAESEncryption::ECB ? QByteArray() : m_iv;
}

bool FileEncryption::readSource()
{
    m_source.close();
    m_source.setFileName(m_sourcePath);
    return !m_sourcePath.isEmpty() && m_source.open(QIODevice::ReadOnly);
}

bool FileEncryption::writeTarget()
{
    m_target.reset();
    m_createdFolder.clear();
    if (m_targetPath.isEmpty())
        return false;
    const QFileInfo info(m_targetPath);
    // Remember the top-most folder made here, so a failed operation can take it away again.
    QDir folder(info.absolutePath());
    while (!folder.exists()) {
        m_createdFolder = folder.absolutePath();
        if (!folder.cdUp())
            break;
    }
    if (!m_createdFolder.isEmpty())
        QDir().mkpath(info.absolutePath());
    // Written under a temporary name beside the target and renamed over it at the end, so a
    // failed operation never leaves a truncated target behind. No sync to disk: that would
    // wait for the disk on every archive, and the plain file it replaces had none either.
    for (int attempt = 0; attempt < 16 && !m_target; ++attempt) {
        m_temporaryPath = QStringLiteral("%1.%2.part")
                              .arg(info.absoluteFilePath())
                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        auto file = std::make_unique<QFile>(m_temporaryPath);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            m_target = std::move(file);
        else if (!file->exists())
            break; // not a name clash: the folder refuses new files
    }
    if (m_target)
        return true;
    abandonTarget();
    return false;
}

bool FileEncryption::writeOutput(const char *data, qint64 length)
{
    m_hash.addData(data, length);
    return m_target->write(data, length) == length;
}

bool FileEncryption::commitTarget()
{
    m_target->close();
    const bool done = m_target->error() == QFileDevice::NoError
        && std::rename(QFile::encodeName(m_temporaryPath).constData(),
                       QFile::encodeName(QFileInfo(m_targetPath).absoluteFilePath()).constData())
            == 0;
    m_target.reset();
    if (!done)
        abandonTarget();
    return done;
}

void FileEncryption::abandonTarget()
{
    if (m_target) {
        m_target->close();
        m_target.reset();
        QFile::remove(m_temporaryPath);
    }
    if (!m_createdFolder.isEmpty())
        QDir().rmpath(m_createdFolder);
    m_createdFolder.clear();
}

int FileEncryption::encryptFile()
{
    m_input.clear();
    m_output.clear();
    m_digest.clear();
    m_hash.reset();
    if (!readSource())
        return -1;
    if (!writeTarget())
        return -1;
    const QAESEncryption cipher(m_level, m_mode, m_padding);
    for (;;) {
        m_input = m_source.read(chunkSize);
        if (m_source.error() != QFileDevice::NoError)
            break;
        m_hash.addData(m_input);
        const bool last = m_input.size() < chunkSize || m_source.atEnd();
        // Only the last piece is padded; ECB encrypts the blocks before it on their own.
        m_output = last ? cipher.encode(m_input, m_key, cipherIv()) : cipher.encodeBlocks(m_input, m_key);
        if (m_output.isEmpty() || m_target->write(m_output) != m_output.size())
            break;
        if (!last)
            continue;
        m_digest = m_hash.hexResult();
        if (m_target->write(m_digest) != m_digest.size())
            break;
        return commitTarget() ? 0 : -1;
    }
    abandonTarget();
    return -1;
}

int FileEncryption::decryptFile()
{
    if (!readSource() || !readDigest() || !writeTarget())
        return -1;
    if (decryptSource([this](const char *data, qint64 length) { return writeOutput(data, length); }))
        return commitTarget() ? 0 : -1;
    abandonTarget();
    return -1;
}

int FileEncryption::checkFile()
{
    if (!readSource() || !readDigest())
        return -1;
    return decryptSource([this](const char *data, qint64 length) {
        m_hash.addData(data, length);
        return true;
    })
        ? 0
        : -1;
}

bool FileEncryption::readDigest()
{
    m_input.clear();
    m_output.clear();
    m_digest.clear();
    m_hash.reset();
    const qint64 size = m_source.size();
    if (size < digestLength || !m_source.seek(size - digestLength))
        return false;
    m_digest = m_source.read(digestLength);
    return m_digest.size() == digestLength && m_source.seek(0);
}

bool FileEncryption::decryptSource(const std::function<bool(const char *, qint64)> &output)
{
    qint64 cipherLeft = m_source.size() - digestLength;
    // A ciphertext of no whole number of blocks decrypts to nothing.
    if (cipherLeft % blockSize != 0)
        cipherLeft = 0;
    const QAESEncryption cipher(m_level, m_mode, m_padding);
    PaddingTail tail;
    while (cipherLeft > 0) {
        m_input = m_source.read(std::min<qint64>(chunkSize, cipherLeft));
        if (m_input.isEmpty() || m_input.size() % blockSize != 0)
            return false;
        cipherLeft -= m_input.size();
        m_output = cipher.decode(m_input, m_key, cipherIv());
        if (m_output.isEmpty() || !tail.take(m_output, output))
            return false;
    }
    return tail.finish(output) && m_hash.hexResult() == m_digest;
}
