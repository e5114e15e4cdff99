// The NG rate texts of the home page's statistics.
#include "home/statisticstext.h"

#include <gtest/gtest.h>

namespace {

TEST(StatisticsText, ratesRoundHalfUpForTemplatesAndShowTwoDecimalsForProjects)
{
    struct Row
    {
        quint64 ng, total;
        const char *templateRate, *projectRate;
    };
    const Row rows[] = {
        { 3, 7, "43%", "42.86%" },
        { 0, 0, "", "" },
        { 0, 5, "0%", "0.00%" },
        { 1, 8, "13%", "12.50%" },
        { 5, 5, "100%", "100.00%" },
        { 1, 3, "33%", "33.33%" },
        { 9'000'000'000'000'000'000ULL, 18'000'000'000'000'000'000ULL, "50%", "50.00%" },
        // A sensor reporting more NG than runs: NG counts at most the total.
        { 8, 7, "100%", "100.00%" },
        { ~0ULL, 1, "100%", "100.00%" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(::testing::Message() << row.ng << "/" << row.total);
        EXPECT_EQ(home::templateNgRateText(row.ng, row.total).toStdString(), row.templateRate);
        EXPECT_EQ(home::projectNgRateText(row.ng, row.total).toStdString(), row.projectRate);
    }
}

} // namespace
