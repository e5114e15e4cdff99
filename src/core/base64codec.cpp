// Base64 text of binary data and back, vectorised where the processor allows, with Qt's results.
#include "core/base64codec.h"

#include <atomic>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Says only that the AVX2 code is compiled in. The target attributes enable the instructions per
// function, and useAvx2() decides at run time whether they are used.
#define KAVRIN_BASE64_AVX2 1
#endif

namespace {

const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::atomic<bool> g_forceScalar { false };

// Six-bit value of each byte, -1 for bytes outside the alphabet.
struct DecodeTable
{
    // Explicitly signed, because plain char is unsigned on some platforms and -1 would then read
    // as 255 and pass the test for valid characters.
    signed char value[256];
    DecodeTable()
    {
        std::memset(value, -1, sizeof(value));
        for (int i = 0; i < 64; ++i)
            value[quint8(Alphabet[i])] = static_cast<signed char>(i);
    }
};

const DecodeTable &decodeTable()
{
    static const DecodeTable table;
    return table;
}

// A character as QString::toLatin1() turns it into a byte: above U+00FF it becomes "?".
inline quint8 latin1(char c)
{
    return quint8(c);
}
inline quint8 latin1(char16_t c)
{
    // The test stops U+0141 from being cut to 0x41 and decoded as "A"; "?" is outside the
    // alphabet, so the character is skipped.
    return c > 0xFF ? quint8('?') : quint8(c);
}

// Decoder state carried across the vectorised and scalar stretches: the bits not yet
// written and their count (0, 2, 4 or 6 after each character).
struct DecodeState
{
    quint32 bits = 0;
    int count = 0;
};

template<typename Char> char *decodeScalar(const Char *in, const Char *end, char *out, DecodeState &state)
{
    const signed char *table = decodeTable().value;
    for (; in != end; ++in) {
        // With "TWE=", T and W (19, 22) give 12 bits, of which 8 go out as "M"; the 4 left and E
        // (4) give "a" with 2 bits over; "=" maps to -1 and is skipped. Padding doesn't end the
        // text: later valid characters join the bits left over.
        const int d = table[latin1(*in)];
        if (d < 0)
            continue;
        state.bits = (state.bits << 6) | quint32(d);
        state.count += 6;
        if (state.count >= 8) {
            state.count -= 8;
            *out++ = char(state.bits >> state.count);
            // Clears the bits just written, so at most 12 bits are ever in use and the shift can't
            // overflow.
            state.bits &= (1u << state.count) - 1;
        }
    }
    return out;
}

template<typename Char> Char *encodeScalar(const quint8 *in, qint64 len, Char *out)
{
    qint64 i = 0;
    for (; i + 3 <= len; i += 3) {
        const quint32 v = (quint32(in[i]) << 16) | (quint32(in[i + 1]) << 8) | in[i + 2];
        *out++ = Char(Alphabet[(v >> 18) & 63]);
        *out++ = Char(Alphabet[(v >> 12) & 63]);
        *out++ = Char(Alphabet[(v >> 6) & 63]);
        *out++ = Char(Alphabet[v & 63]);
    }
    const qint64 rest = len - i;
    if (rest > 0) {
        // The missing bytes count as zero, and in[i + 1] is read only when it exists. "M" gives
        // "TQ==", "Ma" gives "TWE=".
        const quint32 v = (quint32(in[i]) << 16) | (rest == 2 ? quint32(in[i + 1]) << 8 : 0u);
        *out++ = Char(Alphabet[(v >> 18) & 63]);
        *out++ = Char(Alphabet[(v >> 12) & 63]);
        *out++ = rest == 2 ? Char(Alphabet[(v >> 6) & 63]) : Char('=');
        *out++ = Char('=');
    }
    return out;
}

#ifdef KAVRIN_BASE64_AVX2

// 24 input bytes, 12 per 128-bit lane at its start, to 32 six-bit values, one per byte.
__attribute__((target("avx2"))) inline __m256i encodeSplit(__m256i in)
{
    // Lays three bytes b0 b1 b2 out as b1 b0 b2 b1, so that each 16-bit half holds two whole
    // six-bit fields.
    const __m256i shuffled = _mm256_shuffle_epi8(in,
                                                 _mm256_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1, 10,
                                                                 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1));
    const __m256i t0 = _mm256_and_si256(shuffled, _mm256_set1_epi32(0x0FC0FC00));
    // AVX2 has no shift with its own count per 16-bit half, so products do it: the high part of a
    // product with 0x0040 is a shift right by 10, with 0x0400 by 6. Fields one and three land
    // here; the next pair shifts two and four left by 4 and 8.
    const __m256i t1 = _mm256_mulhi_epu16(t0, _mm256_set1_epi32(0x04000040));
    const __m256i t2 = _mm256_and_si256(shuffled, _mm256_set1_epi32(0x003F03F0));
    const __m256i t3 = _mm256_mullo_epi16(t2, _mm256_set1_epi32(0x01000010));
    return _mm256_or_si256(t1, t3);
}

// Six-bit values to their alphabet characters.
__attribute__((target("avx2"))) inline __m256i encodeTranslate(__m256i in)
{
    const __m256i offsets = _mm256_setr_epi8(65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0, 65, 71, -4,
                                             -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0);
    // Turns a value into its slot in offsets: saturation maps 0 to 51 to zero and 52 to 63 to 1 to
    // 12, then subtracting the comparison's -1 adds 1 above 25. So 0 takes slot 0 (+65, "A"), 26
    // slot 1 (+71, "a"), 52 slot 2 (-4, "0") and 63 slot 13 (-16, "/").
    __m256i indices = _mm256_subs_epu8(in, _mm256_set1_epi8(51));
    const __m256i above25 = _mm256_cmpgt_epi8(in, _mm256_set1_epi8(25));
    indices = _mm256_sub_epi8(indices, above25);
    return _mm256_add_epi8(in, _mm256_shuffle_epi8(offsets, indices));
}

__attribute__((target("avx2"))) inline void storeChars(char *out, __m256i chars)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), chars);
}

__attribute__((target("avx2"))) inline void storeChars(char16_t *out, __m256i chars)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), _mm256_cvtepu8_epi16(_mm256_castsi256_si128(chars)));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 16),
                        _mm256_cvtepu8_epi16(_mm256_extracti128_si256(chars, 1)));
}

template<typename Char> __attribute__((target("avx2"))) Char *encodeAvx2(const quint8 *in, qint64 len, Char *out)
{
    qint64 i = 0;
    // Each step reads 28 bytes (two 16-byte loads 12 apart) and uses 24 of them.
    for (; i + 28 <= len; i += 24) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        // The shuffle in encodeSplit() can't cross 128-bit lanes, so each lane gets its own 12
        // bytes at its start.
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i + 12));
        const __m256i both = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
        storeChars(out, encodeTranslate(encodeSplit(both)));
        out += 32;
    }
    // 24 is a multiple of 3, so the bytes left, at most 27, start a new group and padding appears
    // only at the very end.
    return encodeScalar(in + i, len - i, out);
}

__attribute__((target("avx2"))) inline __m256i loadChars(const char *in)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in));
}

// 32 UTF-16 units to 32 bytes; units above 0xFF saturate to 0xFF, which is no alphabet byte.
__attribute__((target("avx2"))) inline __m256i loadChars(const char16_t *in)
{
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + 16));
    // Packing reads the units as signed: 0x0100 to 0x7FFF become 0xFF and those from 0x8000 become
    // 0, both outside the alphabet. It also works per lane, leaving the 64-bit quarters as 0, 2,
    // 1, 3, which 0xD8 puts back in order.
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
}

// Decodes 32 characters into 24 bytes at out (writing 32); false, with nothing written, when
// one of them is outside the alphabet.
__attribute__((target("avx2"))) inline bool decodeBlock(__m256i str, char *out)
{
    const __m256i lutLow = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A,
                                            0x1B, 0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                            0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i lutHigh = _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10,
                                             0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                                             0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m256i lutRoll = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4,
                                             -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i slash = _mm256_set1_epi8(0x2F);
    // There is no 8-bit shift; the mask removes the bits that came in from the neighbouring byte.
    const __m256i highNibbles = _mm256_and_si256(_mm256_srli_epi32(str, 4), nibble);
    const __m256i lowNibbles = _mm256_and_si256(str, nibble);
    const __m256i high = _mm256_shuffle_epi8(lutHigh, highNibbles);
    const __m256i low = _mm256_shuffle_epi8(lutLow, lowNibbles);
    // A byte is valid when its two table entries share no bit: "A" (0x41) gives 0x04 and 0x11,
    // while "@" (0x40) gives 0x04 and 0x15 and fails the whole block.
    if (!_mm256_testz_si256(low, high))
        return false;
    const __m256i isSlash = _mm256_cmpeq_epi8(str, slash);
    // The high nibble picks the amount to add, but "+" and "/" share nibble 2, so the comparison's
    // -1 moves "/" to slot 1: 47 + 16 is 63, while 43 + 19 is 62.
    const __m256i roll = _mm256_shuffle_epi8(lutRoll, _mm256_add_epi8(isSlash, highNibbles));
    const __m256i values = _mm256_add_epi8(str, roll);
    // Joins four values into 24 bits: "TWFu" (19, 22, 5, 46) gives 19 * 64 + 22 = 1238 and 5 * 64
    // + 46 = 366, then 1238 * 4096 + 366 = 0x4D616E, "Man".
    const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
    __m256i packed = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    // Reverses the little-endian bytes and gathers 12 per lane; the permutation after it closes
    // the gap between the lanes.
    packed = _mm256_shuffle_epi8(packed,
                                 _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5,
                                                  4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    packed = _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), packed);
    return true;
}

template<typename Char>
__attribute__((target("avx2"))) char *decodeAvx2(const Char *in, const Char *end, char *out, DecodeState &state)
{
    while (end - in >= 32) {
        // Whole blocks only start on a four-character boundary of the valid characters.
        if (state.count == 0 && decodeBlock(loadChars(in), out)) {
            in += 32;
            out += 24;
            continue;
        }
        // A single line break leaves 31 valid characters here and 2 bits pending, so later blocks
        // stay scalar until the count is 0 again at a block's start.
        out = decodeScalar(in, in + 32, out, state);
        in += 32;
    }
    return decodeScalar(in, end, out, state);
}

bool detectAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#endif

bool useAvx2()
{
#ifdef KAVRIN_BASE64_AVX2
    // The processor is asked once, the flag on each call.
    static const bool available = detectAvx2();
    return available && !g_forceScalar.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

constexpr qint64 encodedLength(qint64 len)
{
    return (len + 2) / 3 * 4;
}

template<typename Char> QByteArray decodeText(const Char *in, qint64 len)
{
    // The vectorised store writes 8 bytes past the 24 it decodes.
    QByteArray out(int(len * 3 / 4 + 32), Qt::Uninitialized);
    DecodeState state;
    char *end;
#ifdef KAVRIN_BASE64_AVX2
    if (useAvx2())
        end = decodeAvx2(in, in + len, out.data(), state);
    else
#endif
        end = decodeScalar(in, in + len, out.data(), state);
    // Cuts off the spare room; bits still waiting in state are dropped.
    out.resize(int(end - out.constData()));
    return out;
}

} // namespace

namespace core::base64 {

QString encodeToString(const char *data, qint64 len)
{
    if (len <= 0)
        return QString();
    QString text(int(encodedLength(len)), Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const quint8 *>(data);
#ifdef KAVRIN_BASE64_AVX2
    if (useAvx2()) {
        // The returned end isn't needed, as encodedLength() is exactly what gets written.
        encodeAvx2(in, len, out);
        return text;
    }
#endif
    encodeScalar(in, len, out);
    return text;
}

QByteArray encode(const char *data, qint64 len)
{
    if (len <= 0)
        return QByteArray();
    QByteArray text(int(encodedLength(len)), Qt::Uninitialized);
    const auto *in = reinterpret_cast<const quint8 *>(data);
#ifdef KAVRIN_BASE64_AVX2
    if (useAvx2()) {
        encodeAvx2(in, len, text.data());
        return text;
    }
#endif
    encodeScalar(in, len, text.data());
    return text;
}

QByteArray decode(const QString &text)
{
    return decodeText(reinterpret_cast<const char16_t *>(text.constData()), text.size());
}

QByteArray decode(const QByteArray &text)
{
    return decodeText(text.constData(), text.size());
}

bool vectorised()
{
    return useAvx2();
}

void forceScalar(bool scalar)
{
    // Applies to the whole process; a call already running keeps its path, since each asks
    // useAvx2() once.
    g_forceScalar.store(scalar);
}

} // namespace core::base64
