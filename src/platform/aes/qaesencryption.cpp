// AES-128-ECB through OpenSSL EVP with padding switched off; the padding is done here.
#include "platform/aes/qaesencryption.h"

#include <openssl/evp.h>

#include <memory>

namespace {

// Encrypts and decrypts byte arrays in 16-byte blocks, with the padding added and removed outside
// the cipher. The public methods check the configured mode and the key length, then pass whole
// blocks to runCipher, which sets up a fresh OpenSSL context per call. Failure shows only as an
// empty array. decode leaves the padding in place, so a caller finishes with removePadding on the
// end of the data.
constexpr int blockSize = 16;
constexpr int keySize = 16;

// Runs the raw cipher over whole blocks; empty on any failure.
QByteArray runCipher(const QByteArray &input, const QByteArray &key, bool encrypt)
{
    if (input.isEmpty() || input.size() % blockSize != 0 || key.size() < keySize)
        return {};
    // The deleter frees the context on every early return below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return {};
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return {};
    // Left on, OpenSSL's own padding would add a block when encrypting and expect one when
    // decrypting.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // EVP_CipherUpdate may need room for one block beyond the input; the resize below cuts the
    // array to the bytes written.
    QByteArray output(input.size() + blockSize, Qt::Uninitialized);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(output.data()), &written,
                         reinterpret_cast<const unsigned char *>(input.constData()), input.size())
        != 1)
        return {};
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(output.data()) + written, &last) != 1)
        return {};
    output.resize(written + last);
    return output;
}

} // namespace

QAESEncryption::QAESEncryption(int level, int mode, int padding)
    : m_level(level)
    , m_mode(mode)
    , m_padding(padding)
{ }

bool QAESEncryption::isSupported() const
{
    return m_level == AES_128 && m_mode == ECB && m_padding == ISO;
}

// The third argument is ignored, as ECB uses no initialization vector.
QByteArray QAESEncryption::encode(const QByteArray &plain, const QByteArray &key, const QByteArray &) const
{
    if (!isSupported() || key.size() < keySize)
        return {};
    QByteArray padded = plain;
    // The marker is added even to full blocks, so removePadding can find the end. 5 bytes become 6
    // and then 16; 15 become exactly 16 with no zeros; 16 become 17 and then 32; empty input
    // becomes one block.
    padded.append(char(0x80));
    const int rest = padded.size() % blockSize;
    if (rest != 0)
        padded.append(QByteArray(blockSize - rest, '\0'));
    return runCipher(padded, key.left(keySize), true);
}

QByteArray QAESEncryption::encodeBlocks(const QByteArray &blocks, const QByteArray &key) const
{
    if (!isSupported() || key.size() < keySize)
        return {};
    return runCipher(blocks, key.left(keySize), true);
}

QByteArray QAESEncryption::decode(const QByteArray &cipher, const QByteArray &key, const QByteArray &) const
{
    if (!isSupported() || key.size() < keySize)
        return {};
    return runCipher(cipher, key.left(keySize), false);
}

QByteArray QAESEncryption::removePadding(const QByteArray &data) const
{
    // Skips the zeros from the back: 61 62 80 00 00 gives 61 62. Data of zeros alone takes last to
    // -1 and comes back whole. Use it on the final piece only, since an earlier piece may end in
    // 0x80 as plain data.
    int last = data.size() - 1;
    while (last >= 0 && data.at(last) == '\0')
        --last;
    if (last >= 0 && static_cast<unsigned char>(data.at(last)) == 0x80)
        return data.left(last);
    return data;
}

QByteArray QAESEncryption::encryptBlockForTesting(const QByteArray &block, const QByteArray &key)
{
    if (block.size() != blockSize || key.size() != keySize)
        return {};
    return runCipher(block, key, true);
}
