// Block cipher for the branding file and project archives: AES-128-ECB, ISO/IEC 7816-4 padding.
#pragma once

#include <QByteArray>

class QAESEncryption
{
public:
    enum Aes { AES_128 = 0 };
    enum Mode { ECB = 0 };
    enum Padding { ZERO = 0, PKCS7 = 1, ISO = 2 };

    QAESEncryption(int level, int mode, int padding = ISO);

    // Only (AES_128, ECB, ISO) is supported; anything else gives empty results.
    bool isSupported() const;

    // Pads (0x80 then zeros to the next 16-byte boundary) and encrypts with the
    // first 16 bytes of key. Empty when unsupported or the key is too short.
    QByteArray encode(const QByteArray &plain, const QByteArray &key, const QByteArray &iv = {}) const;
    // Encrypts whole blocks without padding: for data handled in pieces, where only the last
    // piece goes through encode(). Empty when unsupported, the key is short or the length is
    // no multiple of 16.
    QByteArray encodeBlocks(const QByteArray &blocks, const QByteArray &key) const;
    // Decrypts; the padding stays. ECB decrypts every block alone, so pieces of whole blocks
    // may be decoded one after the other. Empty for an empty input, a length that is no
    // multiple of 16, an unsupported mode or a short key.
    QByteArray decode(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv = {}) const;
    // Cuts at the last non-zero byte when that byte is 0x80; otherwise returns the data unchanged.
    QByteArray removePadding(const QByteArray &data) const;

    // One raw block with a 16-byte key, no padding (self-checks against published vectors).
    static QByteArray encryptBlockForTesting(const QByteArray &block, const QByteArray &key);

private:
    int m_level;
    int m_mode;
    int m_padding;
};
