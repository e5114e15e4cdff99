// The search for a text longer than any page lets a user type: which keys hold texts, where in a message it looks,
// and where the limit lies.
#include "model/textlimits.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

const QString AtLimit(XStruct::MaxRecordTextLength, QLatin1Char('a'));
const QString Over(XStruct::MaxRecordTextLength + 1, QLatin1Char('a'));

} // namespace

TEST(TextLimitsTest, findsTheFirstOverlongTextUnderATextKeyAnywhereInTheMessage)
{
    const struct
    {
        const char *name;
        QJsonObject message;
        QString found;
    } cases[] = {
        { "a name at the limit", { { "Name", AtLimit } }, QString() },
        { "a name one over", { { "Name", Over } }, QStringLiteral("Name (32768)") },
        { "a nick name deep in the project",
          { { "CurrentProjectConfig",
              QJsonObject { { "TemplateList", QJsonArray { QJsonObject { { "NickName", Over } } } } } } },
          QStringLiteral("NickName (32768)") },
        { "an output string", { { "OutputString", Over } }, QStringLiteral("OutputString (32768)") },
        { "code contents", { { "ScanCodeContent", Over } }, QStringLiteral("ScanCodeContent (32768)") },
        { "a list of names", { { "ToolName", QJsonArray { "a", Over } } }, QStringLiteral("ToolName (32768)") },
        // Pictures and files travel as long base64 texts under keys of their own.
        { "a picture", { { "cvMat", Over }, { "TraincvMat", Over } }, QString() },
        { "a file's raw bytes", { { "HandEyeTransFormFileRaw", Over } }, QString() },
        { "an object under a name key", { { "Name", QJsonObject { { "cvMat", Over } } } }, QString() },
        { "numbers and flags", { { "Name", 12 }, { "Text", true } }, QString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(XStruct::overlongRecordText(c.message), c.found);
    }
}
