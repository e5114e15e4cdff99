// ConfigData project list: ordering, free serial numbers, naming, free keywords and lines, thumbnails.
#include "model/configdata.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>

namespace {

// Builds a list entry with just the fields these tests look at. The name falls back to the uuid,
// so a test that does not care about names can leave it out; all other fields keep the defaults of
// ProjectIndex.
ProjectIndex entry(const QString &uuid, int number, const QString &name = QString())
{
    ProjectIndex e;
    e.Uuid = uuid;
    e.SerialNumber = number;
    e.Name = name.isEmpty() ? uuid : name;
    e.Time = 1;
    return e;
}

// The free list expected when the given numbers are taken: 0 to 199 in ascending order without
// them. For { 2, 5 } that is 0, 1, 3, 4, 6 and so on, 198 numbers. Callers compare whole lists, so
// the order of the free numbers is checked as well as their presence.
QList<int> freeNumbersExcept(const std::set<int> &held)
{
    QList<int> free;
    for (int i = 0; i < 200; ++i) {
        if (!held.count(i))
            free.append(i);
    }
    return free;
}

// Reads the numbers in list order, without sorting, so that comparing the result also checks the
// order in which ConfigData keeps its entries.
QList<int> serialNumbers(ConfigData &config)
{
    QList<int> numbers;
    for (const ProjectIndex &e : config.getProjectIndexList())
        numbers.append(e.SerialNumber);
    return numbers;
}

// Google Test makes a new fixture object for each test, so each one starts with an empty project
// list and no chosen serial number.
class ConfigDataProjectList : public ::testing::Test
{
protected:
    // Runs before the test body and so before a QSignalSpy is made. The spies keep signal
    // arguments as QVariant, which needs ProjectIndex to be known to Qt's meta-type system.
    void SetUp() override { registerProjectMetaTypes(); }
    ConfigData config { QStringLiteral("10.0.0.2") };
};

// The rows form one continuous history on a single object: each states the whole expected list,
// the taken numbers and the running signal count after its step. Inserting, moving or dropping a
// row therefore changes what the rows after it must expect.
TEST_F(ConfigDataProjectList, storesUpdatesAndRemovesEntriesKeepingFreeNumbersExact)
{
    enum Op { Store, Remove };
    const struct
    {
        Op op;
        const char *uuid;
        int number;
        QList<int> order; // serial numbers of the list, in list order
        std::set<int> held; // numbers that must not be free
        int notified; // signalProjectIndexChanged count after the step
    } steps[] = {
        { Store, "A", 5, { 5 }, { 5 }, 1 },
        { Store, "B", 2, { 2, 5 }, { 2, 5 }, 2 },
        { Store, "C", -1, { -1, 2, 5 }, { 2, 5 }, 3 },
        // Renumbering replaces the entry; its old number is free again.
        { Store, "A", 7, { -1, 2, 7 }, { 2, 7 }, 4 },
        { Store, "D", 7, { -1, 2, 7, 7 }, { 2, 7 }, 5 },
        // 7 stays taken while D holds it, and is freed once when D goes.
        { Remove, "A", 0, { -1, 2, 7 }, { 2, 7 }, 5 },
        { Remove, "D", 0, { -1, 2 }, { 2 }, 5 },
        { Remove, "C", 0, { 2 }, { 2 }, 5 },
        { Remove, "nobody", 0, { 2 }, { 2 }, 5 },
        // Empty and "Default" uuids never enter the list.
        { Store, "", 3, { 2 }, { 2 }, 5 },
        { Store, "Default", 4, { 2 }, { 2 }, 5 },
        // Numbers beyond the range are listed but never become free numbers.
        { Store, "E", 250, { 2, 250 }, { 2 }, 6 },
        { Store, "F", 199, { 2, 199, 250 }, { 2, 199 }, 7 },
    };
    // Made before the first step, so the counts add up over the table. The remove rows repeat the
    // previous count because removing an entry does not emit this signal, and the rows with a
    // refused uuid repeat it because nothing was stored.
    QSignalSpy changed(&config, &ConfigData::signalProjectIndexChanged);
    for (const auto &s : steps) {
        SCOPED_TRACE(std::string(s.op == Store ? "store " : "remove ") + s.uuid);
        // A remove row ignores its number column. Removing returns 0 for the unknown uuid "nobody"
        // as well, so the return value does not tell whether an entry was there; the list
        // comparison below does.
        if (s.op == Store)
            config.updateProjectIndex(entry(s.uuid, s.number), true);
        else
            EXPECT_EQ(config.removeProjectIndex(s.uuid), 0);
        // The list is sorted by serial number with -1 in front. Where A and D both hold 7 the
        // numbers alone cannot tell which of the two comes first, so that order is left open here.
        EXPECT_EQ(serialNumbers(config), s.order);
        EXPECT_EQ(config.getFreeSerialNumbers(), freeNumbersExcept(s.held));
        EXPECT_EQ(changed.count(), s.notified);
    }
    // The signal carries the stored entry itself. F is the last row that stores something, so it
    // must be in the last notification.
    EXPECT_EQ(changed.last().at(0).value<ProjectIndex>().Uuid, "F");
}

TEST_F(ConfigDataProjectList, storingWithoutNotificationEmitsNothing)
{
    QSignalSpy changed(&config, &ConfigData::signalProjectIndexChanged);
    // The second argument controls the signal alone: with false the entry is still stored, as the
    // list size below shows.
    config.updateProjectIndex(entry("A", 1), false);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(config.getProjectIndexList().size(), 1);
}

// The batch covers a new entry, a replacement, two refused uuids, an entry without a number and a
// uuid that occurs twice. The outcome must equal storing the six one after the other, except that
// no signal is sent.
TEST_F(ConfigDataProjectList, aWholeListMergesLikeEntryByEntryUpdates)
{
    config.updateProjectIndex(entry("A", 5, "old"), false);
    QSignalSpy changed(&config, &ConfigData::signalProjectIndexChanged);
    config.updateProjectIndexList({ entry("B", 9), entry("A", 3, "new"), entry("", 4), entry("Default", 6),
                                    entry("C", -1), entry("B", 1, "later") });
    EXPECT_EQ(changed.count(), 0);
    // C has -1, B ends with 1 and A moves from 5 to 3. For the repeated uuid B the later element
    // wins, so its first number 9 must be free again, just like A's old 5; the free list check
    // below covers both.
    EXPECT_EQ(serialNumbers(config), (QList<int> { -1, 1, 3 }));
    const QVector<ProjectIndex> list = config.getProjectIndexList();
    EXPECT_EQ(list.at(1).Name, "later");
    EXPECT_EQ(list.at(2).Name, "new");
    EXPECT_EQ(config.getFreeSerialNumbers(), freeNumbersExcept({ 1, 3 }));
}

TEST_F(ConfigDataProjectList, choosesSerialNumbersAndDefaultNames)
{
    // With nothing chosen the current number is the lowest free one: 0 on an empty list, then 1
    // once A holds 0. The default name is built from the same number.
    EXPECT_EQ(config.curSerialNumber(), 0);
    EXPECT_EQ(config.getDefaultProjectName(), "方案0");
    config.updateProjectIndex(entry("A", 0), false);
    EXPECT_EQ(config.curSerialNumber(), 1);

    // A chosen number takes precedence over the lowest free one, which would be 1 at this point.
    config.setCurSerialNumber(4);
    EXPECT_EQ(config.curSerialNumber(), 4);
    EXPECT_EQ(config.getDefaultProjectName(), "方案4");
    // Choosing a number does not take it out of the free list.
    EXPECT_TRUE(config.getFreeSerialNumbers().contains(4));
    config.setCurSerialNumber(0); // held by A, still returned as chosen
    EXPECT_EQ(config.curSerialNumber(), 0);

    config.setCurSerialNumber(-1);
    // A already holds 0, so P1 to P199 use up the remaining numbers. With none free and -1 set,
    // the current number is -1, and the default name takes it over as it is.
    for (int i = 1; i < 200; ++i)
        config.updateProjectIndex(entry(QString("P%1").arg(i), i), false);
    EXPECT_TRUE(config.getFreeSerialNumbers().isEmpty());
    EXPECT_EQ(config.curSerialNumber(), -1);
    EXPECT_EQ(config.getDefaultProjectName(), "方案-1");
}

TEST_F(ConfigDataProjectList, offersNewProjectNameAfterTheLargestNumberedOne)
{
    // An empty list counts as a largest number of 0, which makes the first offered name end in 1.
    EXPECT_EQ(config.getNewProjectName(), "方案1");
    config.updateProjectIndex(entry("A", 0, "方案3"), false);
    config.updateProjectIndex(entry("B", 1, "方案10"), false);
    config.updateProjectIndex(entry("C", 2, "Line 99"), false); // no "方案": not counted
    config.updateProjectIndex(entry("D", 3, "新方案"), false); // counted as 0
    // The names yield 3, 10, nothing and 0, so the offer is 10 + 1 = 11. The numbers are compared
    // as numbers: compared as text, "3" would beat "10". The serial numbers of the entries play no
    // part.
    EXPECT_EQ(config.getNewProjectName(), "方案11");
    // 2147483647 is the largest 32-bit signed integer, so adding one has to happen in a wider type
    // to give the expected name.
    config.updateProjectIndex(entry("E", 4, "方案2147483647"), false);
    EXPECT_EQ(config.getNewProjectName(), "方案2147483648");
}

TEST_F(ConfigDataProjectList, findsByNameAndTestsNameUniqueness)
{
    config.updateProjectIndex(entry("A", 0, "alpha"), false);
    config.updateProjectIndex(entry("B", 1, "beta"), false);
    EXPECT_EQ(config.getProjectIndexByName("beta").Uuid, "B");
    // A name that is not found yields a default entry instead of an error. Callers can recognise
    // it by its empty uuid or by the serial number -1.
    const ProjectIndex missing = config.getProjectIndexByName("gamma");
    EXPECT_TRUE(missing.Uuid.isEmpty());
    EXPECT_EQ(missing.SerialNumber, -1);

    // The uuid in the working copy tells the check which entry is the project being renamed. With
    // true as second argument every entry counts; with false the entry with this uuid is left out,
    // so "alpha" is accepted for A while "beta", held by B, is still refused.
    config.currentProjectConfig().Uuid = "A";
    EXPECT_FALSE(config.isProjectNameUnique("alpha", true));
    EXPECT_TRUE(config.isProjectNameUnique("alpha", false)); // renaming A to its own name
    EXPECT_FALSE(config.isProjectNameUnique("beta", false));
    EXPECT_TRUE(config.isProjectNameUnique("gamma", true));
}

// The four entries differ in the one property that decides whether their keyword is taken. Only
// entries with switch type 2 count, and the project that asks is left out.
TEST_F(ConfigDataProjectList, offersSwitchKeywordsOtherProjectsDoNotUse)
{
    ProjectIndex a = entry("A", 0);
    a.ProjectSwitch.Type = 2;
    a.ProjectSwitch.Keyword = "3";
    ProjectIndex b = entry("B", 1);
    b.ProjectSwitch.Type = 2;
    b.ProjectSwitch.Keyword = "A3"; // not one of the offered keywords
    ProjectIndex c = entry("C", 2);
    c.ProjectSwitch.Type = 1; // IO switching: its keyword does not count
    c.ProjectSwitch.Keyword = "5";
    ProjectIndex d = entry("D", 3);
    d.ProjectSwitch.Type = 2;
    d.ProjectSwitch.Keyword = "10";
    d.ProjectSwitch.SwitchUseHex = true; // only the plain keyword is compared
    for (const ProjectIndex &e : { a, b, c, d })
        config.updateProjectIndex(e, false);

    // B sees "3" missing because A uses it; C's "5" stays on offer because of its type. A gets all
    // nine, since its own "3" does not count against it and B's "A3" equals none of them.
    EXPECT_EQ(config.getAvailableSwitchKeywords("B"), QStringList({ "1", "2", "4", "5", "6", "7", "8", "9" }));
    EXPECT_EQ(config.getAvailableSwitchKeywords("A"), QStringList({ "1", "2", "3", "4", "5", "6", "7", "8", "9" }));
}

TEST_F(ConfigDataProjectList, offersIoLinesNotTakenBySwitchesOrOwnTrigger)
{
    const QStringList both { "LINE_IN0", "LINE_IN1" };
    // A triggers on IO line 0; nobody switches by IO yet.
    ProjectIndex a = entry("A", 0);
    a.Trigger.Type = 1;
    a.Trigger.IoIndex = 0;
    config.updateProjectIndex(a, false);
    EXPECT_EQ(config.getAvailableSwitchIoLines("A"), QStringList { "LINE_IN1" });
    EXPECT_EQ(config.getAvailableSwitchIoLines("B"), both);
    EXPECT_EQ(config.getAvailableTriggerIoLines(), both);

    // B switches on line 1; an out-of-range index names no line.
    ProjectIndex b = entry("B", 1);
    b.ProjectSwitch.Type = 1;
    b.ProjectSwitch.Index = 1;
    ProjectIndex c = entry("C", 2);
    c.ProjectSwitch.Type = 1;
    c.ProjectSwitch.Index = 7;
    config.updateProjectIndex(b, false);
    config.updateProjectIndex(c, false);
    EXPECT_EQ(config.getAvailableSwitchIoLines("A"), QStringList());
    EXPECT_EQ(config.getAvailableSwitchIoLines("B"), both);
    EXPECT_EQ(config.getAvailableTriggerIoLines(), QStringList { "LINE_IN0" });
}

// The number is taken from the digits in the tool names, and the result is one more than the
// largest found.
TEST_F(ConfigDataProjectList, numbersNextToolFromTheFirstElementOfTheTemplate)
{
    XStruct::ToolData t3;
    t3.Name = "圆定位3";
    XStruct::ToolData t1;
    t1.Name = "x1";
    XStruct::ToolData plain;
    plain.Name = "tool";
    XStruct::ToolData later;
    later.Name = "y9";
    XStruct::ElementData first;
    // The largest number comes first and a name without digits sits in the middle, so using the
    // last name or the count of tools would give a different result than the maximum.
    first.ToolDataList = { t3, plain, t1 };
    XStruct::ElementData second;
    second.ToolDataList = { later };
    XStruct::TemplateData templ;
    templ.Uuid = "T1";
    templ.ElementList = { first, second };
    XStruct::TemplateData empty;
    empty.Uuid = "T2";
    config.currentProjectConfig().TemplateList = { templ, empty };

    // The names give 3, nothing and 1, hence 4. "y9" belongs to the second element; if it counted,
    // the answer would be 10. A template without elements and an unknown uuid both start at 1.
    EXPECT_EQ(config.getNextToolNumber("T1"), 4);
    EXPECT_EQ(config.getNextToolNumber("T2"), 1);
    EXPECT_EQ(config.getNextToolNumber("nope"), 1);
}

struct ThumbnailCase
{
    const char *what;
    int width, height, channels;
    double sizeTimes;
    // The picture bytes before Base64; the test encodes them just before the call.
    QByteArray raw;
    // True also for the rows that expect empty bytes: there the old text is replaced by an empty
    // thumbnail, whereas a false row must leave the old text in place.
    bool changes; // entries get a new thumbnail text
    QByteArray thumbnail; // the expected bytes when they do
};

QByteArray repeated(const QByteArray &pattern, int count)
{
    return pattern.repeated(count);
}

TEST_F(ConfigDataProjectList, buildsThumbnailsAndRejectsPicturesThatDoNotMatchTheDevice)
{
    // One four-byte group describes two pixels, so 8 x 4 pixels need 16 groups or 64 bytes. U and
    // V differ, so a scaler that shifted or swapped them would not give back the same pattern.
    const QByteArray yuyvPixels = repeated(QByteArray("\x64\x32\x64\xc8", 4), 8 * 4 / 2); // Y U Y V
    // Two separate rules are at work. The input needs width x height bytes for grey and twice that
    // for YUYV, so 31 and 63 bytes are refused while 40 grey bytes pass. The output is 5760 bytes
    // times the factor, but for grey at most 5760: factor 0.5 gives 2880 and factor 2 stays at
    // 5760. For 65536 x 65536 the pixel count is 2^32, which would wrap to 0 in 32 bits and let
    // the short data through.
    const ThumbnailCase cases[] = {
        { "grey", 8, 4, 1, 1.0, QByteArray(32, char(77)), true, QByteArray(5760, char(77)) },
        { "grey with larger data", 8, 4, 1, 1.0, QByteArray(40, char(77)), true, QByteArray(5760, char(77)) },
        { "YUYV", 8, 4, 3, 2.0, yuyvPixels, true, repeated(QByteArray("\x64\x32\x64\xc8", 4), 2880) },
        { "grey with factor 2 stays within the thumbnail", 8, 4, 1, 2.0, QByteArray(32, char(9)), true,
          QByteArray(5760, char(9)) },
        { "factor one half", 8, 4, 1, 0.5, QByteArray(32, char(9)), true, QByteArray(2880, char(9)) },
        { "NaN factor", 8, 4, 1, std::nan(""), QByteArray(32, char(9)), true, QByteArray() },
        { "negative factor", 8, 4, 1, -1.0, QByteArray(32, char(9)), true, QByteArray() },
        { "two channels give no picture", 8, 4, 2, 1.0, QByteArray(32, char(9)), true, QByteArray() },
        { "odd YUYV width", 3, 4, 3, 2.0, QByteArray(24, char(9)), true, QByteArray() },
        { "grey data too short", 8, 4, 1, 1.0, QByteArray(31, char(9)), false, {} },
        { "YUYV data too short", 8, 4, 3, 2.0, QByteArray(63, char(9)), false, {} },
        { "zero width", 0, 4, 1, 1.0, QByteArray(32, char(9)), false, {} },
        { "negative height", 8, -4, 1, 1.0, QByteArray(32, char(9)), false, {} },
        { "size overflowing 32 bits", 65536, 65536, 1, 1.0, QByteArray(32, char(9)), false, {} },
        { "no data", 8, 4, 1, 1.0, QByteArray(), false, {} },
    };
    for (const ThumbnailCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A separate object for each row keeps the picture size and the entry of one case out of
        // the next.
        ConfigData device(QStringLiteral("10.0.0.3"));
        DeviceInfo info;
        info.img_width = c.width;
        info.img_height = c.height;
        info.channels = c.channels;
        info.sizeTimes = c.sizeTimes;
        device.setDeviceInfo(info);
        ProjectIndex e = entry("P", 1);
        // A recognisable starting text, to tell a kept thumbnail from one replaced by empty bytes.
        e.ThumbnailRawData = "old";
        device.updateProjectIndex(e, false);
        // Made after the entry is stored, so a count of 1 can only come from the thumbnail.
        QSignalSpy changed(&device, &ConfigData::signalProjectIndexChanged);

        device.setProjectThumbnail("P", QString::fromLatin1(c.raw.toBase64()));
        const QString text = device.getProjectIndexList().first().ThumbnailRawData;
        if (c.changes) {
            EXPECT_EQ(QByteArray::fromBase64(text.toLatin1()), c.thumbnail);
            EXPECT_EQ(changed.count(), 1);
        } else {
            EXPECT_EQ(text, "old");
            EXPECT_EQ(changed.count(), 0);
        }
    }
}

TEST_F(ConfigDataProjectList, thumbnailIgnoresDefaultAndEmptyUuids)
{
    DeviceInfo info;
    info.img_width = 2;
    info.img_height = 2;
    info.channels = 1;
    info.sizeTimes = 1.0;
    config.setDeviceInfo(info);
    QSignalSpy changed(&config, &ConfigData::signalProjectIndexChanged);
    // Four bytes fit the 2 x 2 grey device exactly, so the picture itself is acceptable and the
    // uuid is the only reason for the missing signal. The list is empty here, which makes
    // "unknown" the case of a valid uuid without an entry.
    const QString raw = QString::fromLatin1(QByteArray(4, 'a').toBase64());
    config.setProjectThumbnail("", raw);
    config.setProjectThumbnail("Default", raw);
    config.setProjectThumbnail("unknown", raw);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ConfigDataProjectList, buildsEntryFromProjectWithItsThumbnail)
{
    DeviceInfo info;
    info.img_width = 4;
    info.img_height = 2;
    info.channels = 1;
    info.sizeTimes = 1.0;
    config.setDeviceInfo(info);

    ProjectConfig project;
    project.Uuid = "U1";
    project.Name = "方案1";
    // The nickname and the code data flag are given values that differ from the defaults, because
    // the list entry must not take them over; the checks below expect an empty nickname and false.
    project.NickName = "nick";
    project.Time = 123;
    project.Type = 2;
    project.SerialNumber = 9;
    project.ProjectVersion = "1.2";
    project.IsShowCodeData = true;
    project.ProjectSwitch.Keyword = "k";
    project.Trigger.StringText = "T";
    project.HardWare.Duration = 44;
    XStruct::ElementData element;
    // The thumbnail is made from the source picture of the template's element. Its 8 bytes match
    // the 4 x 2 grey device and are scaled up to the full 5760 bytes expected below.
    element.SrcRawData = QString::fromLatin1(QByteArray(8, char(200)).toBase64());
    XStruct::TemplateData templ;
    templ.ElementList = { element };
    project.TemplateList = { templ };

    QSignalSpy changed(&config, &ConfigData::signalProjectIndexChanged);
    config.updateProjectIndexFromConfig(project);
    ASSERT_EQ(config.getProjectIndexList().size(), 1);
    const ProjectIndex e = config.getProjectIndexList().first();
    EXPECT_EQ(e.Uuid, "U1");
    EXPECT_EQ(e.Name, "方案1");
    EXPECT_TRUE(e.NickName.isEmpty());
    EXPECT_EQ(e.Time, 123u);
    EXPECT_EQ(e.Type, 2);
    EXPECT_EQ(e.SerialNumber, 9);
    EXPECT_EQ(e.ProjectVersion, "1.2");
    EXPECT_FALSE(e.IsShowCodeData);
    EXPECT_EQ(e.ProjectSwitch, project.ProjectSwitch);
    EXPECT_EQ(e.Trigger, project.Trigger);
    EXPECT_EQ(e.HardWare, project.HardWare);
    EXPECT_EQ(QByteArray::fromBase64(e.ThumbnailRawData.toLatin1()), QByteArray(5760, char(200)));
    EXPECT_EQ(changed.count(), 2); // stored, then its thumbnail
    EXPECT_FALSE(config.getFreeSerialNumbers().contains(9));
}

TEST_F(ConfigDataProjectList, callsFromAWorkerRunOnTheGuiThread)
{
    std::atomic<int> slotsOffGuiThread { 0 };
    // With a direct connection the lambda runs in whichever thread emits. A queued one would
    // always run on the thread of config and hide an emission from the worker.
    QObject::connect(
        &config, &ConfigData::signalProjectIndexChanged, &config,
        [&](const ProjectIndex &) {
            if (QThread::currentThread() != config.thread())
                ++slotsOffGuiThread;
        },
        Qt::DirectConnection);

    std::atomic<bool> done { false };
    QThread *worker = QThread::create([&] {
        // Each serial number is shared by five entries: W0, W200, W400, W600 and W800 all have 0.
        // Removing W0 leaves 999 entries and number 0 still taken, so the free list has to stay
        // empty.
        for (int i = 0; i < 1000; ++i)
            config.updateProjectIndex(entry(QString("W%1").arg(i), i % 200), true);
        config.removeProjectIndex("W0");
        done = true;
    });
    worker->start();
    int largestSeen = 0;
    // The event loop must keep turning here, because the worker's calls are carried out by this
    // thread. Waiting for the worker without processing events would leave both threads waiting
    // for each other.
    while (!done) {
        // The GUI thread keeps reading the list while the worker's calls are served between reads.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        largestSeen = std::max(largestSeen, config.getProjectIndexList().size());
    }
    // The flag is set inside the thread function, so the thread may still be winding down at this
    // point, and a QThread must not be deleted while it runs.
    worker->wait();
    delete worker;
    EXPECT_EQ(slotsOffGuiThread, 0);
    EXPECT_EQ(config.getProjectIndexList().size(), 999);
    EXPECT_TRUE(config.getFreeSerialNumbers().isEmpty());
    EXPECT_GE(largestSeen, 1);
}

} // namespace
