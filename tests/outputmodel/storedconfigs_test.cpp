// The stored configuration reader and the group reply reader: bad documents give the default or are dropped.
#include "outputmodel/formatview.h"
#include "outputmodel/storedconfigs.h"
#include "support/collecting_destination.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace om = dravel::om;

namespace {

// A configuration written by the writer, with two states but one state view and no compensation sources.
std::string storedText(int stateViews, int sources)
{
    om::FormatViewData data = om::FormatView::makeDefault().data();
    data.stateItems = { om::StateItem { "S0", "OK", 0, 0 }, om::StateItem { "S1", "NG", 0, 0 } };
    data.stateViewDatas.assign(static_cast<size_t>(stateViews), om::StateViewData());
    data.compensationViewData.compensationSourceDataItemList.resize(static_cast<size_t>(sources));
    data.choseStateType = 2;
    return om::formatViewDataToText(data);
}

QJsonObject member(const char *ip, const std::string &text)
{
    return QJsonObject { { "ip", ip }, { "string", QString::fromStdString(text) } };
}

QJsonObject replyContent(const QJsonArray &entries)
{
    return QJsonObject { { "OutputReq", 1 }, { "Content", QJsonObject { { "OutputString", entries } } } };
}

std::string memberText(const std::string &devIP)
{
    om::FormatViewData data = om::FormatView::makeDefault().data();
    data.deviceData.devices.push_back(om::DeviceTools { devIP, {}, false });
    return om::formatViewDataToText(data);
}

} // namespace

TEST(StoredFormatViewData, unreadableTextGivesTheDefaultRecord)
{
    for (const std::string text : { "", "{}", "{\"add\":", "[1,2]", "null" }) {
        SCOPED_TRACE(text);
        const om::FormatViewData read = om::readStoredFormatViewData(text);
        EXPECT_TRUE(read.delimiterCombo.empty()); // counts as never configured
        EXPECT_TRUE(read.stateItems.empty());
        EXPECT_FALSE(read.edited);
    }
}

TEST(StoredFormatViewData, aDeepOrHugeUnreadableTextGivesTheDefaultWithAShortLogLine)
{
    auto log = std::make_shared<kavrin::test::CollectingDestination>();
    QsLogging::Logger::destroyInstance();
    QsLogging::Logger::instance().addDestination(log);
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // the parser's error quotes the string it stopped in
    const std::string brokenString = "{\"add\":\"" + std::string(1000000, 'x') + "\x01\"}";
    for (const std::string &text : { deep, brokenString }) {
        const om::FormatViewData read = om::readStoredFormatViewData(text);
        EXPECT_TRUE(read.delimiterCombo.empty());
        EXPECT_TRUE(read.stateItems.empty());
    }
    QsLogging::Logger::destroyInstance();
    const QStringList refusals = log->lines.filter("stored output configuration unreadable, the default is used:");
    ASSERT_EQ(refusals.size(), 2) << log->lines.join('\n').left(2000).toStdString();
    EXPECT_TRUE(refusals[0].contains("nesting deeper than 64"));
    for (const QString &line : refusals)
        EXPECT_LT(line.size(), 600);
}

TEST(StoredFormatViewData, aReadableDocumentIsReadAndRepaired)
{
    const om::FormatViewData read = om::readStoredFormatViewData(storedText(1, 0));
    EXPECT_EQ(read.choseStateType, 2);
    EXPECT_EQ(read.stateItems.size(), 2u);
    EXPECT_EQ(read.stateViewDatas.size(), 2u);
    EXPECT_EQ(read.compensationViewData.compensationSourceDataItemList.size(), 3u);

    const om::FormatViewData extra = om::readStoredFormatViewData(storedText(5, 5));
    EXPECT_EQ(extra.stateViewDatas.size(), 2u);
    EXPECT_EQ(extra.compensationViewData.compensationSourceDataItemList.size(), 5u);
}

TEST(GroupFormatViews, readsEachMemberAndTheLastOfOneAddressWins)
{
    const QJsonArray entries { member("192.0.2.21", memberText("first")),
                               member("192.0.2.22", ""),
                               member("192.0.2.23", "{not json"),
                               member("192.0.2.24", "{}"),
                               member("192.0.2.21", memberText("second")),
                               member("192.0.2.25", memberText("other")),
                               member("192.0.2.26", std::string(100000, '[') + std::string(100000, ']')) };
    const auto views = om::readGroupFormatViews(replyContent(entries));
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views.at("192.0.2.21").deviceData.devices.front().devIP, "second");
    EXPECT_EQ(views.at("192.0.2.25").deviceData.devices.front().devIP, "other");
}

TEST(GroupFormatViews, repliesWithoutTheListGiveNoMembers)
{
    EXPECT_TRUE(om::readGroupFormatViews(QJsonObject { { "OutputReq", 1 } }).empty());
    EXPECT_TRUE(om::readGroupFormatViews(QJsonObject { { "OutputReq", 1 }, { "Content", 3 } }).empty());
    EXPECT_TRUE(
        om::readGroupFormatViews(QJsonObject { { "Content", QJsonObject { { "OutputString", "x" } } } }).empty());
    EXPECT_TRUE(om::readGroupFormatViews(replyContent(QJsonArray { 1, "text", QJsonArray {} })).empty());
}
