// The stored configuration reader and the group reply reader: bad documents give the default or are dropped.
#include "model/listlimits.h"
#include "outputmodel/formatview.h"
#include "outputmodel/storedconfigs.h"
#include "support/collecting_destination.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace om = dravel::om;

namespace {

// A configuration written by the writer, with two states but one state view and no compensation sources.
std::string storedText(int stateViews, int sources)
{
    // Starting from the default view's record leaves the other fields as the writer normally gives
    // them, so a test of the repairs sees just the two list lengths it asked for.
    om::FormatViewData data = om::FormatView::makeDefault().data();
    data.stateItems = { om::StateItem { "S0", "OK", 0, 0 }, om::StateItem { "S1", "NG", 0, 0 } };
    data.stateViewDatas.assign(static_cast<size_t>(stateViews), om::StateViewData());
    // Both counts may be zero, which empties the list. The new entries are default ones, since the
    // tests look at how many there are and not at what they hold.
    data.compensationViewData.compensationSourceDataItemList.resize(static_cast<size_t>(sources));
    // A marker that travels through the text. Finding 2 again after the read shows that the
    // document itself was used and not the default record.
    data.choseStateType = 2;
    return om::formatViewDataToText(data);
}

// The configuration is carried as a JSON string inside the entry, not as a nested object. Its
// quotes are therefore escaped in the reply, and a broken configuration still leaves the reply
// itself well formed.
QJsonObject member(const char *ip, const std::string &text)
{
    return QJsonObject { { "ip", ip }, { "string", QString::fromStdString(text) } };
}

// The reader reaches the list by the path Content, then OutputString. Entries are passed through
// unchecked, so a test can also put numbers, texts or arrays where objects belong.
QJsonObject replyContent(const QJsonArray &entries)
{
    return QJsonObject { { "OutputReq", 1 }, { "Content", QJsonObject { { "OutputString", entries } } } };
}

// The device address serves as a label here: it tells which of several member texts ended up in
// the result. It is separate from the entry's own "ip", by which the result is keyed.
std::string memberText(const std::string &devIP)
{
    om::FormatViewData data = om::FormatView::makeDefault().data();
    data.deviceData.devices.push_back(om::DeviceTools { devIP, {}, false });
    return om::formatViewDataToText(data);
}

} // namespace

TEST(StoredFormatViewData, unreadableTextGivesTheDefaultRecord)
{
    // The texts fail in different ways: nothing at all, an object without fields, an object cut
    // off after a key, and two valid documents that are not objects. Parsing without an error is
    // thus not enough to count as a stored configuration.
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
    // The test keeps its own shared pointer, so the collected lines can still be read after the
    // logger is destroyed below. The logger is one instance for the process; it is dropped first
    // so that destinations added earlier don't take part.
    auto log = std::make_shared<kavrin::test::CollectingDestination>();
    QsLogging::Logger::destroyInstance();
    QsLogging::Logger::instance().addDestination(log);
    // The brackets are balanced, so nothing but the depth is wrong. A parser that recurses once
    // per level without a limit could exhaust the stack on 200000 levels.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // the parser's error quotes the string it stopped in
    const std::string brokenString = "{\"add\":\"" + std::string(1000000, 'x') + "\x01\"}";
    // The second text fails at its very end: a raw control byte is not allowed inside a JSON
    // string, and it comes after a million ordinary characters. An error that quotes the string
    // read so far would be just as long.
    for (const std::string &text : { deep, brokenString }) {
        const om::FormatViewData read = om::readStoredFormatViewData(text);
        EXPECT_TRUE(read.delimiterCombo.empty());
        EXPECT_TRUE(read.stateItems.empty());
    }
    // Dropping the logger before the checks also keeps the collecting destination from receiving
    // lines of later tests.
    QsLogging::Logger::destroyInstance();
    const QStringList refusals = log->lines.filter("stored output configuration unreadable, the default is used:");
    // The count is asserted, not just expected, because the next check indexes the first line. The
    // failure message is cut to 2000 characters for the same reason as the log line: the collected
    // text could be huge.
    ASSERT_EQ(refusals.size(), 2) << log->lines.join('\n').left(2000).toStdString();
    EXPECT_TRUE(refusals[0].contains("nesting deeper than 64"));
    // The bound leaves room for the fixed wording and a short excerpt, but not for the million
    // characters of the second text.
    for (const QString &line : refusals)
        EXPECT_LT(line.size(), 600);
}

TEST(StoredFormatViewData, aReadableDocumentIsReadAndRepaired)
{
    // With one view for two states and no sources, the read has to add to both lists: the views
    // grow from 1 to 2, matching the states, and the sources from 0 to 3.
    const om::FormatViewData read = om::readStoredFormatViewData(storedText(1, 0));
    EXPECT_EQ(read.choseStateType, 2);
    EXPECT_EQ(read.stateItems.size(), 2u);
    EXPECT_EQ(read.stateViewDatas.size(), 2u);
    EXPECT_EQ(read.compensationViewData.compensationSourceDataItemList.size(), 3u);

    // The opposite case shows that the two repairs differ. Five views are cut to the two states,
    // but five sources stay, so three is a minimum for sources and not a fixed length.
    const om::FormatViewData extra = om::readStoredFormatViewData(storedText(5, 5));
    EXPECT_EQ(extra.stateViewDatas.size(), 2u);
    EXPECT_EQ(extra.compensationViewData.compensationSourceDataItemList.size(), 5u);
}

TEST(GroupFormatViews, readsEachMemberAndTheLastOfOneAddressWins)
{
    // Seven entries leave two members. The empty, broken, fieldless and too deeply nested texts
    // are dropped one by one without spoiling their neighbours, and the repeated address counts
    // once.
    const QJsonArray entries { member("192.0.2.21", memberText("first")),
                               member("192.0.2.22", ""),
                               member("192.0.2.23", "{not json"),
                               member("192.0.2.24", "{}"),
                               member("192.0.2.21", memberText("second")),
                               member("192.0.2.25", memberText("other")),
                               member("192.0.2.26", std::string(100000, '[') + std::string(100000, ']')) };
    const auto views = om::readGroupFormatViews(replyContent(entries));
    // A refused text must leave no entry at all. Were it stored as a default record, as the
    // single-document reader returns it, the map would hold six addresses.
    ASSERT_EQ(views.size(), 2u);
    // The check relies on the default record having no devices of its own, so that the front
    // device is the one memberText added.
    EXPECT_EQ(views.at("192.0.2.21").deviceData.devices.front().devIP, "second");
    EXPECT_EQ(views.at("192.0.2.25").deviceData.devices.front().devIP, "other");
}

TEST(GroupFormatViews, repliesWithoutTheListGiveNoMembers)
{
    // The replies go wrong one level deeper at a time: no Content, Content that is a number, a
    // list that is a text, and a proper list whose entries are not objects. The result is an empty
    // map in these cases, not a failure.
    EXPECT_TRUE(om::readGroupFormatViews(QJsonObject { { "OutputReq", 1 } }).empty());
    EXPECT_TRUE(om::readGroupFormatViews(QJsonObject { { "OutputReq", 1 }, { "Content", 3 } }).empty());
    EXPECT_TRUE(
        om::readGroupFormatViews(QJsonObject { { "Content", QJsonObject { { "OutputString", "x" } } } }).empty());
    EXPECT_TRUE(om::readGroupFormatViews(replyContent(QJsonArray { 1, "text", QJsonArray {} })).empty());
}

// Each list of a stored configuration at its limit is read whole; one entry more refuses the document, which gives
// the default record, as any other configuration its records cannot hold.
TEST(StoredFormatViewData, aListOverItsLimitGivesTheDefaultAndOneAtItIsRead)
{
    // Fills the list with count default entries (none when count is negative) and gives its length.
    using Fill = std::function<std::size_t(om::FormatViewData &, int)>;
    // A negative count turns the same function into a plain length query. That lets a case name
    // its list once and use it both to build the document and to measure the result.
    const auto resized = [](auto &list, int count) {
        if (count >= 0)
            list.resize(static_cast<std::size_t>(count));
        return list.size();
    };
    // The limits come from the shared constants, so the cases follow when a limit changes.
    const struct
    {
        const char *what;
        int limit;
        Fill fill;
    } cases[] = {
        { "states", XStruct::MaxOutputStates,
          [&](om::FormatViewData &d, int n) {
              // The views get the same count as the states, so the document stays consistent and
              // the state limit is what decides. The length returned is that of the states.
              resized(d.stateViewDatas, n);
              return resized(d.stateItems, n);
          } },
        { "measurements", XStruct::MaxMeasures,
          [&](om::FormatViewData &d, int n) { return resized(d.extensionToolData.measures, n); } },
        { "a device's measurements", XStruct::MaxMeasures,
          [&](om::FormatViewData &d, int n) { return resized(d.deviceData.measures, n); } },
        { "status tools", XStruct::MaxStatusTools,
          [&](om::FormatViewData &d, int n) { return resized(d.extensionToolData.statusTools, n); } },
        { "tools of a custom logic", XStruct::maxLogicTools(),
          [&](om::FormatViewData &d, int n) {
              // A fixed slot is used, so the record must come with at least three custom logics,
              // also when the list is merely measured.
              return resized(d.customLogicData.listCustomLogicalData[2].assiociateToolList, n);
          } },
        { "sources of a number sorting", XStruct::MaxSortSources,
          [&](om::FormatViewData &d, int n) {
              return resized(d.customLogicData.listNumberSortingData[3].sourceList, n);
          } },
        { "picture name parts", XStruct::MaxImageRenameParts,
          [&](om::FormatViewData &d, int n) { return resized(d.imageRenameData.listImageRenameFormatData, n); } },
        { "one state's format items", XStruct::MaxOutputFormatItems,
          [&](om::FormatViewData &d, int n) {
              std::vector<om::StateFormatData> &formats = d.outputFormatData.outputFormatmMap[1];
              // Indexing the map creates a missing entry, and a blank record may have fewer than
              // two formats there. Growing to two keeps the access below valid when measuring,
              // too, at the price of changing the record that is measured.
              if (formats.size() < 2)
                  formats.resize(2);
              return resized(formats[1].formatDataItemList, n);
          } },
        { "displayed format items", XStruct::MaxOutputFormatItems,
          [&](om::FormatViewData &d, int n) { return resized(d.outputFormatDataMzList_display, n); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Zero extra gives a list exactly at its limit, which must be read whole; one extra is the
        // shortest list that must be refused.
        for (const int extra : { 0, 1 }) {
            om::FormatViewData data = om::FormatView::makeDefault().data();
            data.choseStateType = 2;
            c.fill(data, c.limit + extra);
            const std::string text = om::formatViewDataToText(data);
            om::FormatViewData read = om::readStoredFormatViewData(text);
            // The marker set above tells the outcomes apart: 2 means the document was accepted,
            // the record's own initial value means it was replaced as a whole.
            EXPECT_EQ(read.choseStateType, extra ? om::FormatViewData().choseStateType : 2);
            om::FormatViewData blank;
            // After a refusal the length is compared with that of a blank record instead of zero,
            // because some lists start with entries. A negative count leaves both records' lists
            // at their length.
            EXPECT_EQ(c.fill(read, -1), extra ? c.fill(blank, -1) : std::size_t(c.limit))
                << "with " << extra << " over the limit";
        }
    }
}
