// Base64 codec: the same text and bytes as Qt's own codec, on both the vectorised and the scalar path.
#include "core/base64codec.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Runs each test on the vectorised path (where the processor has one) and on the scalar path.
class Base64Test : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { core::base64::forceScalar(GetParam()); }
    void TearDown() override { core::base64::forceScalar(false); }

    QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(m_random() & 0xFF);
        return bytes;
    }

    std::mt19937 m_random { 12345 };
};

TEST_P(Base64Test, encodesAndDecodesLikeQtForEveryLengthAroundTheBlockSizes)
{
    // Every length up to a few vectorised blocks, so that each tail and padding case occurs.
    for (int size = 0; size < 300; ++size) {
        const QByteArray bytes = randomBytes(size);
        const QByteArray text = bytes.toBase64();
        ASSERT_EQ(core::base64::encode(bytes.constData(), bytes.size()), text) << size;
        ASSERT_EQ(core::base64::encodeToString(bytes.constData(), bytes.size()), QString::fromLatin1(text)) << size;
        ASSERT_EQ(core::base64::decode(text), bytes) << size;
        ASSERT_EQ(core::base64::decode(QString::fromLatin1(text)), bytes) << size;
    }
    const QByteArray large = randomBytes(1 << 20);
    EXPECT_EQ(core::base64::decode(core::base64::encodeToString(large.constData(), large.size())), large);
}

TEST_P(Base64Test, decodesEveryCharacterAtEveryPositionOfABlockLikeQt)
{
    // Blanks, padding, line breaks, bytes above 0x7F and characters above U+00FF are skipped
    // wherever they stand, and the decoding goes on with the next alphabet character.
    const QByteArray base = randomBytes(72).toBase64();
    for (int position = 0; position < 64; ++position) {
        for (int value = 0; value < 256; ++value) {
            QByteArray text = base;
            text[position] = char(value);
            ASSERT_EQ(core::base64::decode(text), QByteArray::fromBase64(text)) << position << " " << value;
        }
        // Above Latin-1, including a lone surrogate.
        for (const char16_t unit : { char16_t(0x0100), char16_t(0x2028), char16_t(0xFFFF), char16_t(0xD800) }) {
            QString text = QString::fromLatin1(base);
            text[position] = QChar(unit);
            ASSERT_EQ(core::base64::decode(text), QByteArray::fromBase64(text.toLatin1())) << position;
        }
    }
}

TEST_P(Base64Test, decodesRandomlyDamagedTextLikeQt)
{
    for (int round = 0; round < 2000; ++round) {
        QByteArray text = randomBytes(int(m_random() % 400)).toBase64();
        const int damages = int(m_random() % 6);
        for (int i = 0; i < damages && !text.isEmpty(); ++i) {
            const int at = int(m_random() % unsigned(text.size()));
            switch (m_random() % 3) {
            case 0:
                text[at] = char(m_random() & 0xFF);
                break;
            case 1:
                text.insert(at, char(m_random() & 0xFF));
                break;
            default:
                text.remove(at, 1);
            }
        }
        ASSERT_EQ(core::base64::decode(text), QByteArray::fromBase64(text)) << text.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, Base64Test, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "scalar" : "vectorised");
                         });

} // namespace
