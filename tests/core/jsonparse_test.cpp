// The JSON entry point: what it accepts, what it refuses before Qt's parser sees it.
#include "core/jsonparse.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

QByteArray nested(int depth, char open, char close)
{
    return QByteArray(depth, open) + QByteArray(depth, close);
}

QByteArray nestedObjects(int depth)
{
    QByteArray text;
    for (int i = 1; i < depth; ++i)
        text += "{\"a\":";
    return text + "{}" + QByteArray(depth - 1, '}');
}

TEST(JsonParse, acceptsWhatQtAcceptsUpToTheDepthLimit)
{
    const QList<QByteArray> accepted
        = { "{}", "[]", " {\"a\":1,\"b\":[1,2,{\"a\":2}],\"c\":{\"a\":3}} ", "\xEF\xBB\xBF{\"bom\":true}",
            "{\"n\":-1.5e3,\"big\":123456789012345678901234567890,\"s\":\"\\u00e9\\n\"}",
            nested(core::MaxJsonDepth, '[', ']'), nestedObjects(core::MaxJsonDepth),
            // the same key in sibling and nested objects is no duplicate
            "[{\"k\":1},{\"k\":2},{\"k\":{\"k\":3}}]" };
    for (const QByteArray &text : accepted) {
        QString error = QStringLiteral("stale");
        const QJsonDocument document = core::parseJson(text, &error);
        EXPECT_FALSE(document.isNull()) << text.constData() << ": " << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << text.constData();
        EXPECT_EQ(document, QJsonDocument::fromJson(text)) << text.constData();
    }
}

TEST(JsonParse, refusesDuplicateKeysDeepNestingAndBrokenText)
{
    const struct
    {
        QByteArray text;
        const char *reason;
    } refused[] = {
        { "{\"a\":1,\"a\":2}", "duplicate key \"a\"" },
        { "{\"a\":1,\"\\u0061\":2}", "duplicate key \"a\"" },
        { "{\"x\":[{\"id\":1,\"v\":0,\"id\":2}]}", "duplicate key \"id\"" },
        { nested(core::MaxJsonDepth + 1, '[', ']'), "nesting deeper than 64" },
        { nestedObjects(core::MaxJsonDepth + 1), "nesting deeper than 64" },
        { nested(100000, '[', ']'), "nesting deeper than 64" },
        { "", "parse error" },
        { "{\"a\":1} x", "parse error" },
        { "{\"a\":1,}", "parse error" },
        { "{\"a\":\"\xff\"}", "parse error" },
        { QByteArray("{\"a\":1}\0", 8), "garbage" },
        { "[1e400]", "number overflow" },
        // Qt's parser would take these; outside text must be standard JSON
        { "[1.]", "parse error" },
        { "[\"\\ud800\"]", "parse error" },
        { "42", "illegal value" }, // a scalar document, which Qt refuses
    };
    for (const auto &c : refused) {
        QString error;
        EXPECT_TRUE(core::parseJson(c.text, &error).isNull()) << c.text.left(80).constData();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason), Qt::CaseInsensitive))
            << c.text.left(80).constData() << ": " << error.toStdString();
    }
}

TEST(JsonParse, theDepthCheckOfTheOtherReadersRefusesOnlyDeepNesting)
{
    const struct
    {
        QByteArray text;
        bool refused;
    } cases[] = {
        { nested(core::MaxJsonDepth, '[', ']'), false },
        { nestedObjects(core::MaxJsonDepth), false },
        { "{\"a\":1,\"a\":2}", false }, // the other reader decides about duplicate keys
        { "{\"a\":", false }, // and reports syntax errors itself
        { nested(core::MaxJsonDepth + 1, '[', ']'), true },
        { nestedObjects(core::MaxJsonDepth + 1), true },
        { nested(200000, '[', ']'), true },
        // a text that turns deep after a syntax error the check has not reached yet
        { "[1," + nested(100000, '[', ']').mid(0, 100000), true },
    };
    for (const auto &c : cases) {
        const QString error = core::jsonDepthError(c.text.constData(), std::size_t(c.text.size()));
        EXPECT_EQ(error.isEmpty(), !c.refused) << c.text.left(80).constData() << ": " << error.toStdString();
        if (c.refused) {
            EXPECT_EQ(error, QStringLiteral("nesting deeper than 64"));
        }
    }
}

TEST(JsonParse, refusesAFloodOfDuplicateKeysInOneDatagram)
{
    // 8 KB of one key repeated: the datagram that made Qt's parser leak tenfold its size.
    QByteArray text = "{";
    while (text.size() < 8000)
        text += "\"k\":0,";
    text += "\"k\":0}";
    EXPECT_TRUE(core::parseJson(text).isNull());
}

} // namespace
