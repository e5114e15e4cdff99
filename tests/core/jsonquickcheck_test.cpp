// The fast first look at outside JSON: it passes only what the full check passes, and leaves every doubt to it.
#include "core/jsonparse.h"
#include "core/jsonquickcheck.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

namespace {

// Hands over the byte count with the text, so a NUL inside or after the document reaches the check
// instead of ending the text early.
bool plain(const QByteArray &text)
{
    return core::isPlainJson(text.constData(), std::size_t(text.size()));
}

// Builds one flat object: manyKeys(2) gives {"key0":0,"key1":1}, and a repeated index of 0 or more
// adds that key once more at the end. It needs at least one member, because the last character is
// chopped as a comma and would otherwise be the opening brace.
QByteArray manyKeys(int count, int repeated = -1)
{
    QByteArray text = "{";
    for (int i = 0; i < count; ++i)
        text += "\"key" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ",";
    if (repeated >= 0)
        text += "\"key" + QByteArray::number(repeated) + "\":0,";
    text.chop(1);
    return text + "}";
}

// Each text runs through both checks. This pins the rule that callers rely on: what the quick
// check passes, the full parser must accept as well.
TEST(JsonQuickCheck, passesStandardTextsOfTheCommonShapeAndTheFullCheckAgrees)
{
    const QList<QByteArray> texts = {
        "{}",
        "[]",
        " \r\n\t{\"a\" : [1, -2, 0.5, -0.25, 10, true, false, null, \"s\"] } \n",
        "{\"名称\":\"计数1\",\"ツール\":\"検出\",\"emoji\":\"\xF0\x9F\x98\x80\"}",
        "{\"s\":\"quote \\\" slash \\/ back \\\\ \\b\\f\\n\\r\\t\"}",
        "[{\"k\":1},{\"k\":2},{\"k\":{\"k\":3}}]", // the same key in siblings and nested objects
        "{\"big\":123456789012345678901234567890}",
        QByteArray(core::MaxJsonDepth, '[') + QByteArray(core::MaxJsonDepth, ']'),
        manyKeys(200),
    };
    for (const QByteArray &text : texts) {
        EXPECT_TRUE(plain(text)) << text.left(80).constData();
        QString error;
        EXPECT_FALSE(core::parseJson(text, &error).isNull()) << text.left(80).constData() << error.toStdString();
    }
}

// A false result means undecided, not invalid: the last rows hold texts that the full check
// accepts. Only a wrongly passed text would do harm, so the table leans on near misses of the
// accepted shapes.
TEST(JsonQuickCheck, leavesEveryDoubtToTheFullCheck)
{
    // Repeats are placed at different distances: manyKeys(40, 3) brings key3 back as the 41st
    // member, far from its first use, while manyKeys(40, 39) repeats the member right before it.
    // The 400-digit number exceeds the double range of about 1.8e308, whereas the 30-digit number
    // in the test above fits and passes.
    const struct
    {
        QByteArray text;
        // Printed only when a row fails, to tell which rule was missed.
        const char *why;
    } doubtful[] = {
        // refused by the full check
        { "{\"a\":1,\"a\":2}", "a key twice" },
        { manyKeys(40, 3), "a key twice, past the keys compared as they come" },
        { manyKeys(40, 39), "the last key twice" },
        { "{\"x\":[{\"id\":1,\"v\":0,\"id\":2}]}", "a key twice, nested" },
        { QByteArray(core::MaxJsonDepth + 1, '[') + QByteArray(core::MaxJsonDepth + 1, ']'), "too deep" },
        { "", "empty" },
        { "{\"a\":1} x", "text after the document" },
        { QByteArray("{\"a\":1}\0", 8), "a NUL after the document" },
        { "{\"a\":1,}", "a trailing comma" },
        { "[1,]", "a trailing comma in an array" },
        { "{\"a\" 1}", "no colon" },
        { "{\"a\":}", "no value" },
        { "{1:2}", "a key that is no string" },
        { "[1 2]", "no comma" },
        { "{\"a\":1]", "a mismatched close" },
        { "[", "unclosed" },
        { "{\"a\":\"unterminated}", "an unterminated string" },
        { "{\"a\":\"\xff\"}", "a byte that is no UTF-8" },
        { "{\"a\":\"\xC0\xAF\"}", "an overlong form" },
        { "{\"a\":\"\xED\xA0\x80\"}", "an encoded surrogate" },
        { "{\"a\":\"\xF4\x90\x80\x80\"}", "past U+10FFFF" },
        { "{\"a\":\"\xE4\xB8\"}", "a cut sequence" },
        { "{\"a\":\"tab\there\"}", "a raw control character" },
        { "{\"a\":\"\\x\"}", "an unknown escape" },
        { "[1.]", "a number without decimals" },
        { "[01]", "a leading zero" },
        { "[-]", "a lone minus" },
        { "[+1]", "a plus sign" },
        { "[.5]", "no integer part" },
        { "[tru]", "a cut literal" },
        { "[truex]", "a literal run on" },
        { "[1e400]", "an exponent, which may overflow" },
        { "[" + QByteArray(400, '1') + "]", "a number too long for a double" },
        { "42", "a scalar document" },
        { "\"text\"", "a string document" },
        // taken by the full check, but not plain
        { "\xEF\xBB\xBF{\"bom\":true}", "a byte-order mark" },
        { "{\"s\":\"\\u00e9\"}", "a \\u escape" },
        { "{\"\\u0061\":1,\"a\":2}", "an escaped key" },
        { "{\"a\\n\":1}", "a key with an escape" },
        { "[1.5e3]", "an exponent" },
    };
    for (const auto &c : doubtful)
        EXPECT_FALSE(plain(c.text)) << c.why;
}

} // namespace
