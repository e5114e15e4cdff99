// A fast first look at JSON text from outside. A pushed result's text is tens of kilobytes and comes twenty times a
// second; the full streaming check copies every key and string it meets, while most texts need no more than this.
#include "core/jsonquickcheck.h"

#include "core/jsonparse.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace core {
namespace {

// Keys of an object compared one by one as they come, up to this many; beyond, sorted once when the object closes.
constexpr std::size_t KeysComparedAsTheyCome = 16;
// A longer number might not fit a double; the full check says so.
constexpr std::size_t LongestPlainNumber = 300;

bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the strict UTF-8 sequence at at (RFC 3629: no overlong form, no surrogate, nothing past U+10FFFF),
// 0 for none.
std::size_t utf8Sequence(const unsigned char *at, const unsigned char *end)
{
    const unsigned char lead = at[0];
    const std::size_t left = std::size_t(end - at);
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && isContinuation(at[1]) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(at[1]) || !isContinuation(at[2]))
            return 0;
        if ((lead == 0xE0 && at[1] < 0xA0) || (lead == 0xED && at[1] > 0x9F))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(at[1]) || !isContinuation(at[2]) || !isContinuation(at[3]))
            return 0;
        if ((lead == 0xF0 && at[1] < 0x90) || (lead == 0xF4 && at[1] > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

class QuickCheck
{
public:
    QuickCheck(const char *text, std::size_t size)
        : m_at(reinterpret_cast<const unsigned char *>(text))
        , m_end(m_at + size)
    { }

    bool run()
    {
        skipSpace();
        if (m_at == m_end || (*m_at != '{' && *m_at != '['))
            return false;
        Expect expect = Expect::Value;
        while (true) {
            skipSpace();
            if (m_at == m_end)
                return false;
            const unsigned char c = *m_at;
            const bool closing = (expect == Expect::KeyOrEnd && c == '}') || (expect == Expect::ValueOrEnd && c == ']')
                || (expect == Expect::CommaOrEnd && c == (inObject() ? '}' : ']'));
            if (closing) {
                if (!close())
                    return false;
                if (m_depth == 0)
                    return finished();
                expect = Expect::CommaOrEnd;
                continue;
            }
            switch (expect) {
            case Expect::Value:
            case Expect::ValueOrEnd:
                if (c == '{' || c == '[') {
                    if (!open(c))
                        return false;
                    expect = c == '{' ? Expect::KeyOrEnd : Expect::ValueOrEnd;
                    continue;
                }
                if (!scalar())
                    return false;
                expect = Expect::CommaOrEnd;
                continue;
            case Expect::Key:
            case Expect::KeyOrEnd:
                if (c != '"' || !key())
                    return false;
                expect = Expect::Colon;
                continue;
            case Expect::Colon:
                if (c != ':')
                    return false;
                ++m_at;
                expect = Expect::Value;
                continue;
            case Expect::CommaOrEnd:
                if (c != ',')
                    return false;
                ++m_at;
                expect = inObject() ? Expect::Key : Expect::Value;
                continue;
            }
        }
    }

private:
    enum class Expect { Value, ValueOrEnd, Key, KeyOrEnd, Colon, CommaOrEnd };

    void skipSpace()
    {
        while (m_at != m_end && isSpace(*m_at))
            ++m_at;
    }

    bool inObject() const { return m_kinds[std::size_t(m_depth - 1)] == '{'; }

    bool open(unsigned char kind)
    {
        if (m_depth >= MaxJsonDepth)
            return false;
        m_kinds[std::size_t(m_depth)] = kind;
        ++m_depth;
        if (kind == '{')
            keysOfTop().clear();
        ++m_at;
        return true;
    }

    bool close()
    {
        ++m_at;
        if (inObject() && !keysDiffer(keysOfTop()))
            return false;
        --m_depth;
        return true;
    }

    bool finished()
    {
        skipSpace();
        return m_at == m_end;
    }

public:
    // The keys seen so far in each open object, innermost last; kept from one text to the next, so that a result's
    // objects take no allocation.
    static std::vector<std::vector<std::string_view>> &keysByDepth()
    {
        thread_local std::vector<std::vector<std::string_view>> keys;
        return keys;
    }

    // An object of very many keys leaves no large scratch behind it in the thread.
    static void dropLargeScratch()
    {
        constexpr std::size_t LargestKept = 4096;
        for (std::vector<std::string_view> &keys : keysByDepth()) {
            if (keys.capacity() > LargestKept)
                std::vector<std::string_view>().swap(keys);
        }
    }

private:
    std::vector<std::string_view> &keysOfTop()
    {
        std::vector<std::vector<std::string_view>> &keys = keysByDepth();
        if (keys.size() < std::size_t(m_depth))
            keys.resize(std::size_t(m_depth));
        return keys[std::size_t(m_depth - 1)];
    }

    static bool keysDiffer(std::vector<std::string_view> &keys)
    {
        if (keys.size() <= KeysComparedAsTheyCome)
            return true;
        std::sort(keys.begin(), keys.end());
        return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
    }

    bool key()
    {
        const unsigned char *begin = m_at + 1;
        if (!string(false))
            return false;
        const std::string_view name(reinterpret_cast<const char *>(begin), std::size_t(m_at - 1 - begin));
        std::vector<std::string_view> &keys = keysOfTop();
        if (keys.size() < KeysComparedAsTheyCome && std::find(keys.begin(), keys.end(), name) != keys.end())
            return false;
        keys.push_back(name);
        return true;
    }

    // A string from its opening quote; escapes only in values, and none of the \u kind.
    bool string(bool escapes)
    {
        ++m_at;
        while (m_at != m_end) {
            const unsigned char c = *m_at;
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (!escapes || m_end - m_at < 2 || !std::strchr("\"\\/bfnrt", m_at[1]) || m_at[1] == 0)
                    return false;
                m_at += 2;
            } else if (c < 0x80) {
                ++m_at;
            } else {
                const std::size_t length = utf8Sequence(m_at, m_end);
                if (length == 0)
                    return false;
                m_at += length;
            }
        }
        return false;
    }

    bool scalar()
    {
        const unsigned char c = *m_at;
        if (c == '"')
            return string(true);
        if (c == '-' || isDigit(c))
            return number();
        for (const char *literal : { "true", "false", "null" }) {
            const std::size_t length = std::strlen(literal);
            if (std::size_t(m_end - m_at) >= length && std::memcmp(m_at, literal, length) == 0) {
                m_at += length;
                return true;
            }
        }
        return false;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)? ; one with an exponent is left to the full check.
    bool number()
    {
        const unsigned char *begin = m_at;
        if (*m_at == '-')
            ++m_at;
        if (m_at == m_end || !isDigit(*m_at))
            return false;
        if (*m_at == '0') {
            ++m_at;
        } else {
            while (m_at != m_end && isDigit(*m_at))
                ++m_at;
        }
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            if (m_at == m_end || !isDigit(*m_at))
                return false;
            while (m_at != m_end && isDigit(*m_at))
                ++m_at;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E'))
            return false;
        return std::size_t(m_at - begin) <= LongestPlainNumber;
    }

    const unsigned char *m_at;
    const unsigned char *const m_end;
    int m_depth = 0;
    std::array<unsigned char, MaxJsonDepth> m_kinds {};
};

} // namespace

bool isPlainJson(const char *text, std::size_t size)
{
    const bool plain = QuickCheck(text, size).run();
    QuickCheck::dropLargeScratch();
    return plain;
}

} // namespace core
