// The edit session of one tool on the working project: begin, edit in place, apply, cancel, dirty, a link loss.
#include "model/configdata.h"
#include "model/tooldata_json.h"
#include "tooledit/tooleditsession.h"

#include <gtest/gtest.h>

namespace {

// Checks an edit session against a small working project that each test builds anew with config().
// A session is begun for a template and tool uuid, changes the project through writeRecords or
// apply, and goes back with cancel or stops with end. The tests compare the session's answers with
// the records in the project, as the two must agree after every step. The record made here is the
// common starting point, with similarity 60 and one search area.
XStruct::ToolData tool(const QString &uuid, const QString &name)
{
    XStruct::ToolData record;
    record.Uuid = uuid;
    record.Name = name;
    record.Type = 4;
    record.Similarity = 60;
    XStruct::RoiData roi;
    roi.isSearchArea = true;
    record.RoiDataList = { roi };
    return record;
}

// T1 holds a and b in its first element; T2 has no element.
std::shared_ptr<ConfigData> config()
{
    auto data = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    XStruct::ElementData element;
    element.ToolDataList = { tool("a", "a1"), tool("b", "b1") };
    XStruct::TemplateData t1;
    t1.Uuid = QStringLiteral("T1");
    t1.ElementList = { element };
    XStruct::TemplateData t2;
    t2.Uuid = QStringLiteral("T2");
    // Written through the returned reference, so the templates land in the model's own project and
    // not in a copy.
    data->currentProjectConfig().TemplateList = { t1, t2 };
    return data;
}

// A missing record becomes an empty object, so a comparison with a real record fails as an
// expectation and does not crash.
QJsonObject json(const XStruct::ToolData *record)
{
    return record ? XStruct::toolDataToJson(*record) : QJsonObject();
}

// T1 must exist, since the result is dereferenced unchecked. The reference points into the working
// project; tests ask again after each change and do not keep it.
const XStruct::ToolDataList &toolsOfT1(ConfigData &data)
{
    return *data.currentProjectConfig().toolsOf("T1");
}

TEST(ToolEditSession, anExistingToolIsEditedInPlaceAndCancelPutsBackWhatItOpenedWith)
{
    auto data = config();
    // A snapshot by value taken before the session starts; a pointer would follow the edit and the
    // later comparison would prove nothing.
    const QJsonObject before = json(data->currentProjectConfig().findTool("T1", "b"));
    ToolEditSession session(data);
    session.begin("T1", "b");
    EXPECT_FALSE(session.isNew());
    EXPECT_FALSE(session.isDirty());

    const XStruct::ToolData *edited = session.edited();
    ASSERT_NE(edited, nullptr);
    // Compares addresses, not content: the session must hand out the project's record itself, so
    // that an edit is seen there at once.
    EXPECT_EQ(edited, data->currentProjectConfig().findTool("T1", "b")) << "the record in the working project";
    // Changes a plain value and empties a list, so cancel has to bring back the nested data too.
    session.writeRecords([](XStruct::ToolData &record) {
        record.Similarity = 90;
        record.RoiDataList.clear();
    });
    EXPECT_TRUE(session.isDirty());

    EXPECT_TRUE(session.cancel());
    // Asks for the record again, because cancel may have replaced it and the pointer taken earlier
    // need not be valid any more.
    EXPECT_EQ(json(session.edited()), before);
    EXPECT_FALSE(session.isDirty());
    EXPECT_EQ(toolsOfT1(*data).size(), 2);
    EXPECT_EQ(toolsOfT1(*data).at(0).Name, "a1") << "the other tool is untouched";

    // A cancel that could not end the edit is repeated: it restores the same again.
    session.writeRecords([](XStruct::ToolData &record) { record.Name = QStringLiteral("changed again"); });
    EXPECT_TRUE(session.cancel());
    EXPECT_EQ(json(session.edited()), before);
}

TEST(ToolEditSession, writeRecordsWritesEveryCopyOfTheToolInOrderAndNothingElse)
{
    auto data = config();
    XStruct::ElementData &element = data->currentProjectConfig().TemplateList[0].ElementList[0];
    // Gives the template two records with the uuid b, at index 1 and 2, which a write has to keep
    // in step.
    element.ToolDataList.append(tool("b", "second copy"));
    ToolEditSession session(data);
    session.begin("T1", "b");
    int calls = 0;
    // The counter shows the order of the visits: the first copy gets 10 + 0 = 10 and the second 10
    // + 1 = 11.
    const QVector<XStruct::ToolData> written
        = session.writeRecords([&calls](XStruct::ToolData &record) { record.Similarity = 10 + calls++; });
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.at(0).Name, "b1");
    EXPECT_EQ(written.at(1).Name, "second copy");
    EXPECT_EQ(written.at(1).Similarity, 11) << "returned as written";
    EXPECT_EQ(toolsOfT1(*data).at(0).Similarity, 60) << "another tool is untouched";
    EXPECT_EQ(toolsOfT1(*data).at(1).Similarity, 10) << "written in the working project";
    EXPECT_EQ(toolsOfT1(*data).at(2).Similarity, 11);

    // A template without an element holds no record to write.
    session.begin("T2", "b");
    // The counter staying at 2 proves that the function was not run at all, not merely that
    // nothing was returned.
    EXPECT_TRUE(session.writeRecords([&calls](XStruct::ToolData &) { ++calls; }).isEmpty());
    EXPECT_EQ(calls, 2);
}

TEST(ToolEditSession, cancelRestoresTheOpeningRecordGivenAtBeginNotTheOneInTheProject)
{
    auto data = config();
    XStruct::ToolData opening = tool("b", "as listed");
    opening.Similarity = 33;
    ToolEditSession session(data);
    // The third argument overrides what the project holds. It has similarity 33 and the project
    // 60, so the session is dirty before anything is written.
    session.begin("T1", "b", opening);
    EXPECT_TRUE(session.isDirty()) << "the working project does not hold the opening record";
    EXPECT_TRUE(session.cancel());
    EXPECT_EQ(json(session.edited()), XStruct::toolDataToJson(opening));
    EXPECT_EQ(session.opening().Name, "as listed");
}

TEST(ToolEditSession, aNewToolIsStoredByApplyAndRemovedByCancel)
{
    auto data = config();
    ToolEditSession session(data);
    // The uuid is not in T1, which makes the tool new. Until the first apply it has no record and
    // nothing to cancel.
    session.begin("T1", "new", XStruct::ToolData());
    EXPECT_TRUE(session.isNew());
    EXPECT_EQ(session.edited(), nullptr);
    EXPECT_FALSE(session.isDirty());

    XStruct::ToolData first = tool("new", "n1");
    session.apply(first);
    ASSERT_EQ(toolsOfT1(*data).size(), 3);
    EXPECT_EQ(toolsOfT1(*data).at(2).Name, "n1") << "appended";
    EXPECT_TRUE(session.isDirty());
    first.Name = QStringLiteral("n2");
    // The uuid decides between storing over and appending: this one is already there, so the count
    // stays at 3.
    session.apply(first);
    EXPECT_EQ(toolsOfT1(*data).size(), 3) << "stored over its own record";
    EXPECT_EQ(session.edited()->Name, "n2");
    EXPECT_EQ(session.applied().Name, "n2");

    // A record of another uuid is stored beside it and is not this tool's applied value.
    session.apply(tool("other", "o1"));
    EXPECT_EQ(toolsOfT1(*data).size(), 4);
    EXPECT_EQ(session.applied().Name, "n2");

    // Removes the session's own tool and leaves the one stored beside it: four records become a, b
    // and other.
    EXPECT_TRUE(session.cancel());
    EXPECT_EQ(data->currentProjectConfig().findTool("T1", "new"), nullptr);
    EXPECT_EQ(toolsOfT1(*data).size(), 3);
    EXPECT_FALSE(session.isDirty());
    EXPECT_FALSE(session.cancel()) << "nothing left to remove";
}

TEST(ToolEditSession, aTemplateThatIsMissingOrHasNoElementHoldsNothingAndTakesNothing)
{
    // T2 exists without an element and T9 does not exist; both have to behave alike.
    for (const char *templateUuid : { "T2", "T9" }) {
        // Adds the template to each failure message, as the two rounds run the same lines.
        SCOPED_TRACE(templateUuid);
        auto data = config();
        ToolEditSession session(data);
        // The tool a does exist in T1, so this also shows that the search stays within the given
        // template.
        session.begin(templateUuid, "a");
        EXPECT_TRUE(session.isNew()) << "no record to open with";
        EXPECT_EQ(session.edited(), nullptr);
        session.apply(tool("a", "stored"));
        EXPECT_EQ(session.edited(), nullptr);
        // Still two templates, so apply has not created T9 to have a place for the record.
        EXPECT_EQ(data->currentProjectConfig().TemplateList.size(), 2);
        EXPECT_TRUE(data->currentProjectConfig().TemplateList.at(1).ElementList.isEmpty());
        EXPECT_EQ(toolsOfT1(*data).at(0).Name, "a1") << "the tool of the same uuid elsewhere is untouched";
        EXPECT_FALSE(session.cancel());
        EXPECT_FALSE(session.isDirty());
    }

    // Without a model each call has to do nothing and return its empty answer.
    ToolEditSession withoutModel(nullptr);
    withoutModel.begin("T1", "a");
    withoutModel.apply(tool("a", "x"));
    EXPECT_EQ(withoutModel.edited(), nullptr);
    EXPECT_FALSE(withoutModel.cancel());
}

TEST(ToolEditSession, anEndedSessionWritesNothingAndANewBeginForgetsTheSubEditorsStart)
{
    auto data = config();
    ToolEditSession session(data);
    session.begin("T1", "a");
    // Kept in the session alone; the project's record is not changed by it, which the name checked
    // after end() confirms.
    session.keepSubEditStart(tool("a", "at sub-edit start"));
    EXPECT_EQ(session.subEditStart().Name, "at sub-edit start");
    session.writeRecords([](XStruct::ToolData &record) { record.Name = QStringLiteral("edited"); });
    // Ending is not cancelling: the edit stays in the project, and a cancel that comes later must
    // not take it back.
    session.end();
    EXPECT_FALSE(session.isActive());
    EXPECT_FALSE(session.cancel());
    EXPECT_EQ(toolsOfT1(*data).at(0).Name, "edited");

    session.begin("T1", "b");
    EXPECT_TRUE(session.isFor("T1", "b"));
    EXPECT_FALSE(session.isFor("T1", "a"));
    // An empty uuid means no sub-edit start is kept. The value from tool a must not be restored
    // into b.
    EXPECT_TRUE(session.subEditStart().Uuid.isEmpty());
}

TEST(ToolEditSession, theEditHeldThroughALinkLossIsPutBackOnlyWhenTheProjectLostIt)
{
    auto data = config();
    ToolEditSession session(data);
    session.begin("T1", "b");
    session.writeRecords([](XStruct::ToolData &record) { record.Similarity = 77; });
    EXPECT_FALSE(session.resumeAfterLinkLoss()) << "nothing held";

    // Kept as it was: nothing to write.
    session.holdThroughLinkLoss();
    // The project still holds similarity 77, equal to what was held, so the answer is false.
    EXPECT_FALSE(session.resumeAfterLinkLoss());

    // The working project was replaced by one without the edit.
    session.holdThroughLinkLoss();
    // Takes the project of a newly built model, in which b is back at 60, as a reload after the
    // loss would.
    data->setCurrentProjectConfig(config()->currentProjectConfig());
    EXPECT_EQ(session.edited()->Similarity, 60);
    EXPECT_TRUE(session.resumeAfterLinkLoss());
    EXPECT_EQ(session.edited()->Similarity, 77);
    // The held edit went over the existing record; appending it would have made three.
    EXPECT_EQ(toolsOfT1(*data).size(), 2);
    EXPECT_EQ(session.opening().Similarity, 60) << "cancel still goes back to the opening record";
    EXPECT_FALSE(session.resumeAfterLinkLoss()) << "one hold, one resume";

    // A new tool held before it was ever stored holds nothing.
    session.begin("T1", "fresh", XStruct::ToolData());
    // edited() is null here, so there is no value to hold, and resuming must not create the tool.
    session.holdThroughLinkLoss();
    EXPECT_FALSE(session.resumeAfterLinkLoss());
    EXPECT_EQ(session.edited(), nullptr);
}

} // namespace
