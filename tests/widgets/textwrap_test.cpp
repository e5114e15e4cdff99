// Breaking texts into lines that fit a widget.
#include "widgets/textwrap.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

namespace {

TEST(TextWrap, wrapsTextAtTheWidgetWidth)
{
    QLabel label;
    label.resize(200, 30);
    EXPECT_EQ(Utils::wrapTextToWidth(&label, "short"), "short");
    const QString longText(200, QLatin1Char('m'));
    const QStringList lines = Utils::wrapTextToWidth(&label, longText).split('\n');
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QString()), longText);
    const QFontMetrics metrics = label.fontMetrics();
    for (int i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_GE(metrics.horizontalAdvance(lines[i]), 190);
        EXPECT_LT(metrics.horizontalAdvance(lines[i].left(lines[i].size() - 1)), 190);
    }
}

TEST(TextWrap, leavesTextAloneWithoutWidget)
{
    EXPECT_EQ(Utils::wrapTextToWidth(nullptr, "any text"), "any text");
}

} // namespace
