// AES-128-ECB with ISO/IEC 7816-4 padding against published and precomputed vectors.
#include "platform/aes/qaesencryption.h"

#include <gtest/gtest.h>

namespace {

const QByteArray keyText = "0123456789abcdef0123456789abcdef";

// A new object for each call means that decoding can't lean on anything left over from encoding.
QAESEncryption cipher()
{
    return QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
}

TEST(QAESEncryption, encryptsTheFips197Block)
{
    // This goes straight to the block cipher with 16 raw key bytes, so a failure here points to
    // the rounds or key schedule and not to padding.
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QByteArray block = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    EXPECT_EQ(QAESEncryption::encryptBlockForTesting(block, key).toHex(), "69c4e0d86a7b0430d8cdb78070b4c55a");
}

TEST(QAESEncryption, padsAndEncryptsKnownTextsAndDecodesThemBack)
{
    struct Case
    {
        QByteArray plain;
        QByteArray cipherHex;
    };
    // Padding is added even when the text already fills its block: 16 characters become 32 bytes.
    // The second block is then pure padding, as for the empty text, and since ECB encrypts equal
    // blocks equally, both results end in the same 16 bytes.
    const Case cases[] = {
        { "", "206e9ba3e9476a2e4dee7b57ea93fc93" },
        { "{}", "a44d4feade162262a4e6a7029abc3892" },
        { "0123456789abcdef", "72727e881edcfd0100a718687909b565206e9ba3e9476a2e4dee7b57ea93fc93" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plain.toStdString());
        const QByteArray encoded = cipher().encode(c.plain, keyText);
        EXPECT_EQ(encoded.toHex(), c.cipherHex);
        // Decoding returns the padded text, so removing the padding is a separate step for the
        // caller.
        EXPECT_EQ(cipher().removePadding(cipher().decode(encoded, keyText)), c.plain);
    }
}

TEST(QAESEncryption, removesOnlyIsoPadding)
{
    // The padding is a byte 80 followed by zeros, possibly none. Zeros without that marker before
    // them may be data, so "ab0100" and "0000" come back unchanged.
    const struct
    {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        { QByteArray::fromHex("ab800000"), QByteArray::fromHex("ab") },
        { QByteArray::fromHex("ab80"), QByteArray::fromHex("ab") },
        { QByteArray::fromHex("ab0100"), QByteArray::fromHex("ab0100") },
        { QByteArray::fromHex("0000"), QByteArray::fromHex("0000") },
        { QByteArray(), QByteArray() },
    };
    for (const auto &c : cases)
        EXPECT_EQ(cipher().removePadding(c.in).toHex(), c.out.toHex()) << c.in.toHex().constData();
}

TEST(QAESEncryption, refusesBadInputWithEmptyResults)
{
    // Errors are reported by an empty result. Decoding refuses 17 bytes because they are not whole
    // 16-byte blocks, and also refuses empty input, since even an empty text encrypts to one
    // block.
    EXPECT_TRUE(cipher().decode(QByteArray(17, 'x'), keyText).isEmpty());
    EXPECT_TRUE(cipher().decode(QByteArray(), keyText).isEmpty());
    EXPECT_TRUE(cipher().encode("abc", "short").isEmpty());
    EXPECT_TRUE(cipher().decode(QByteArray(16, 'x'), "short").isEmpty());
    // An unsupported padding can still be constructed; the object reports it and refuses to
    // encode.
    const QAESEncryption pkcs(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    EXPECT_FALSE(pkcs.isSupported());
    EXPECT_TRUE(pkcs.encode("abc", keyText).isEmpty());
}

} // namespace
