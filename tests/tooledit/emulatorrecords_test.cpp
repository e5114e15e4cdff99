// The emulated sensor's records read through the program's own readers: nothing unknown, repaired or dropped.
#include "handlerfixture.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "support/emulator/sensorconfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace kavrin::test {
namespace {

// A QJsonDocument holds only an object or an array at its top, so those two are printed directly
// and everything else takes the detour through a one-entry array below.
QString text(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    // The string 0 becomes ["0"] here, and dropping the first and last character leaves "0" with
    // its quotes. The quotes let a fault message tell the string "0" from the number 0.
    const QString inArray = QString::fromUtf8(QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact));
    return inArray.mid(1, inArray.size() - 2);
}

// Where what the sensor sent differs from what the program wrote back after reading it: a key the reader does not
// know (dropped on the way), an array entry it dropped, or a value it repaired.
void compareSent(const QJsonValue &sent, const QJsonValue &kept, const QString &path, QStringList &faults)
{
    // The walk follows the sent side only, so a key that the writer adds on its own is not a
    // fault.
    if (sent.isObject()) {
        // Stops here because toObject() on anything else gives an empty object, and each key below
        // would then be reported as unknown as well.
        if (!kept.isObject()) {
            faults << path + ": read back as " + text(kept);
            return;
        }
        const QJsonObject echoed = kept.toObject();
        const QJsonObject record = sent.toObject();
        for (auto it = record.begin(); it != record.end(); ++it) {
            const QString at = path + QLatin1Char('/') + it.key();
            if (!echoed.contains(it.key()))
                faults << at + ": unknown to the reader";
            else
                compareSent(it.value(), echoed.value(it.key()), at, faults);
        }
        return;
    }
    // toArray() gives an empty array for a value of another type, so such a value is reported as 0
    // entries read back and the loop below does not run. When the counts differ, the entries both
    // sides have are still compared by position; an entry dropped from the middle therefore also
    // causes faults for those after it.
    if (sent.isArray()) {
        const QJsonArray echoed = kept.toArray();
        const QJsonArray list = sent.toArray();
        if (!kept.isArray() || echoed.size() != list.size())
            faults << path + QStringLiteral(": %1 entries sent, %2 read back").arg(list.size()).arg(echoed.size());
        for (int i = 0; i < qMin(list.size(), echoed.size()); ++i)
            compareSent(list.at(i), echoed.at(i), path + QStringLiteral("[%1]").arg(i), faults);
        return;
    }
    // Two numbers are equal when their double values are, however each is stored. A number that
    // came back as a string is a difference, even if the digits match.
    if (sent != kept && !(sent.isDouble() && kept.isDouble() && sent.toDouble() == kept.toDouble()))
        faults << path + ": sent " + text(sent) + ", read back " + text(kept);
}

template<typename E> bool isKeyOf(const QString &name)
{
    return XEnum::findValue<E>(name.toStdString()).has_value();
}

// Every fault of the reply as the program's configuration reader takes it.
QStringList readBack(const QJsonObject &reply)
{
    // The reply is loaded whole, then each block is written back by its own writer and compared
    // with what was sent. An empty list means that no difference was found.
    QStringList faults;
    ConfigData config(QStringLiteral("127.0.0.1"));
    config.loadData(reply);
    // The blocks are compared one by one below, so a top-level key that none of them covers would
    // go unnoticed. Its name is therefore looked up among the DeviceConfigKey names.
    for (auto it = reply.begin(); it != reply.end(); ++it) {
        if (!isKeyOf<XEnum::DeviceConfigKey>(it.key()))
            faults << "/" + it.key() + ": unknown to the reader";
    }

    const QJsonObject device = reply.value("DeviceInfo").toObject();
    // The two keys inserted next would otherwise be reported as unknown. Their values come from
    // the parsed device info, not from the reply, so a misread value still shows.
    QJsonObject deviceBack = config.deviceInfoToJson();
    // Read, but never sent back to the sensor.
    deviceBack.insert("ImageResolutionChannels", config.deviceInfo().channels);
    deviceBack.insert("ImageResolutionSizeTime", config.deviceInfo().sizeTimes);
    compareSent(device, deviceBack, "/DeviceInfo", faults);
    compareSent(reply.value("AuthorityInfo"), config.authorityInfoToJson(), "/AuthorityInfo", faults);
    // The reader keeps a single flag of this block, so the object is rebuilt by hand around it. A
    // sent key other than IsPreview is reported as unknown.
    compareSent(reply.value("ImagePreviewInfo"), QJsonObject { { "IsPreview", config.imagePreview() } },
                "/ImagePreviewInfo", faults);
    compareSent(reply.value("GroupNet"), config.groupNet(), "/GroupNet", faults);

    // The network block is written from the sensor's address settings, which the link keeps.
    const CommunicationConfig communication = config.communication();
    config.deviceMask() = communication.Net.Mask;
    config.deviceGateway() = communication.Net.Gateway;
    // DHCP on gives mode 0, off gives mode 1. Mask, gateway and mode have to be set before
    // communicationToJson() runs on the next line.
    config.setDeviceAddressMode(communication.Net.DHCP ? 0 : 1);
    compareSent(reply.value("Communication"), config.communicationToJson(communication), "/Communication", faults);

    // Each entry is parsed again from the reply and written back by itself. This checks the
    // entry's keys and values, not how many entries loadData() kept.
    const QJsonArray index = reply.value("ProjectIndexList").toArray();
    for (int i = 0; i < index.size(); ++i)
        compareSent(index.at(i), config.projectIndexToJson(config.parseProjectIndex(index.at(i).toObject())),
                    QStringLiteral("/ProjectIndexList[%1]").arg(i), faults);

    // The project is checked twice: first parsed directly into a fresh ProjectConfig, then as
    // loadData() stored it.
    const QJsonObject project = reply.value("CurrentProjectConfig").toObject();
    ProjectConfig parsed;
    config.parseProjectConfig(project, parsed);
    compareSent(project, config.projectConfigToJson(parsed), "/CurrentProjectConfig", faults);
    // The configuration reader took that same project as the current one.
    if (config.getCurrentProjectUuid() != project.value("Uuid").toString())
        faults << "/CurrentProjectConfig: not taken as the current project";
    QJsonObject taken = config.projectConfigToJson(config.currentProjectConfig());
    // These two values are copied from the sent project, so the second comparison cannot report
    // them; the first one still does.
    taken.insert("NickName", project.value("NickName"));
    taken.insert("ProjectVersion", project.value("ProjectVersion"));
    compareSent(project, taken, "/CurrentProjectConfig (taken)", faults);
    return faults;
}

// Returns a reference into a static map. A std::map does not move its entries when others are
// added, so the reference for MXC stays valid after MZA is asked for.
const emulator::SensorIdentity &identityOf(const char *model)
{
    static std::map<std::string, emulator::SensorIdentity> identities;
    emulator::SensorIdentity &identity = identities[model];
    identity.model = QString::fromLatin1(model);
    return identity;
}

// A named way to build one reply. The builder is a function so that the reply is made inside the
// running test, after registerProjectMetaTypes(), and not while the table is initialised.
struct Configuration
{
    const char *what;
    std::function<QJsonObject()> make;
};

// An entry added here is read back by the first test without further changes.
const Configuration configurations[] = {
    { "default", [] { return emulator::defaultConfiguration(identityOf("MXC")); } },
    { "demo", [] { return emulator::demoConfiguration(identityOf("MXC"), QSize(640, 480)); } },
    { "demo on a colour camera",
      [] {
          // useColourCamera() changes the object it is given, hence the local copy that is then
          // returned.
          QJsonObject configuration = emulator::demoConfiguration(identityOf("MXC"));
          emulator::useColourCamera(configuration);
          return configuration;
      } },
    { "every family", [] { return emulator::allFamiliesConfiguration(identityOf("MXC")); } },
    { "twenty tools of mixed region shapes",
      [] { return emulator::mixedShapesConfiguration(identityOf("MXC"), 20, QSize(1280, 1024)); } },
    { "every family of a reader", [] { return emulator::allFamiliesConfiguration(identityOf("MZA")); } },
    { "edit-only tools", [] { return emulator::editOnlyToolsConfiguration(identityOf("MXC")); } },
    { "pattern locating with grey classification",
      [] {
          return emulator::locatingConfiguration(identityOf("MXC"), emulator::SensorTool::FigureLocate,
                                                 emulator::SensorTool::GrayClassification);
      } },
    { "circle locating with blob classification",
      [] {
          return emulator::locatingConfiguration(identityOf("MXC"), emulator::SensorTool::CircleLocate,
                                                 emulator::SensorTool::BlobClassification);
      } },
};

TEST(EmulatorRecords, everyConfigurationReadsBackWithNothingUnknownRepairedOrDropped)
{
    registerProjectMetaTypes();
    for (const Configuration &c : configurations) {
        SCOPED_TRACE(c.what);
        // The check does not end the test, so the remaining configurations are still read and each
        // failure lists all of its faults under the configuration's name.
        const QStringList faults = readBack(c.make());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// Plants one fault of each kind and expects it to be named. Without this, the empty lists of the
// test above could just as well come from a comparison that finds nothing.
TEST(EmulatorRecords, theComparisonFindsUnknownKeysDroppedEntriesAndRepairedValues)
{
    registerProjectMetaTypes();
    QJsonObject configuration = emulator::demoConfiguration(identityOf("MXC"));
    // Each of these values is a copy. The path is walked down to the first tool, and after the
    // change each level is put back into the one above it; leaving out one step would lose the
    // change.
    QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
    QJsonArray templates = project.value("TemplateList").toArray();
    QJsonObject templ = templates.at(0).toObject();
    QJsonArray elements = templ.value("ElementList").toArray();
    QJsonObject element = elements.at(0).toObject();
    QJsonArray tools = element.value("ToolDataList").toArray();
    QJsonObject first = tools.at(0).toObject();
    // The region record of another dialect, and a time as a number.
    first.insert("RoiDataList",
                 QJsonArray { QJsonObject { { "shapeType", 0 }, { "shapeParams", QJsonArray { 1, 2, 3, 4, 0 } } } });
    first.insert("Time", 1765900000);
    tools.replace(0, first);
    element.insert("ToolDataList", tools);
    elements.replace(0, element);
    templ.insert("ElementList", elements);
    // A second template without elements.
    templates
        = QJsonArray { templ, QJsonObject { { "Uuid", "{T2}" }, { "Name", "T2" }, { "ElementList", QJsonArray() } } };
    // The template without elements comes second on purpose: when the reader drops it, entry 0
    // still lines up with entry 0. compareSent() then runs min(2, 1) = 1 time and still reaches
    // the two faults in the first tool.
    project.insert("TemplateList", templates);
    configuration.insert("CurrentProjectConfig", project);

    const QString faults = readBack(configuration).join(QLatin1Char('\n'));
    EXPECT_TRUE(faults.contains("ToolDataList[0]/RoiDataList[0]/shapeType: unknown to the reader"))
        << faults.toStdString();
    // The quotes belong to the expected text: the time was sent as a number and is written back as
    // a string.
    EXPECT_TRUE(faults.contains("ToolDataList[0]/Time: sent 1765900000, read back \"0\"")) << faults.toStdString();
    // This path matches the directly parsed project only, as the stored one is reported under
    // "/CurrentProjectConfig (taken)".
    EXPECT_TRUE(faults.contains("/CurrentProjectConfig/TemplateList: 2 entries sent, 1 read back"))
        << faults.toStdString();
}

TEST(EmulatorRecords, everyToolOfEveryFamilyHasATypeNameItsRegionsAndItsOwnRegion)
{
    for (const char *model : { "MXC", "MZA" }) {
        SCOPED_TRACE(model);
        const QJsonObject configuration = emulator::allFamiliesConfiguration(identityOf(model));
        ConfigData config(QStringLiteral("127.0.0.1"));
        config.loadData(configuration);
        const auto &list = config.currentProjectConfig().TemplateList;
        // Must end the test on failure, since at(0) below needs an entry.
        ASSERT_EQ(list.size(), 1);
        const QVector<XStruct::ToolData> &tools = list.at(0).ElementList.at(0).ToolDataList;
        // With an empty list the loop would pass without having checked a tool.
        ASSERT_GE(tools.size(), 4);
        for (const XStruct::ToolData &tool : tools) {
            SCOPED_TRACE(tool.Name.toStdString());
            const QString type = XEnum::toQString(XEnum::ToolType(tool.Type));
            bool ownRegion = false;
            // Each region has to carry the type name of its tool, and at least one must be neither
            // a search area nor an exclusion. A search area followed by a plain region takes
            // ownRegion from false to true, and later regions cannot reset it.
            for (const XStruct::RoiData &roi : tool.RoiDataList) {
                EXPECT_EQ(roi.algType, type);
                ownRegion = ownRegion || (!roi.isSearchArea && !roi.isExclude);
            }
            EXPECT_TRUE(ownRegion);
        }
    }
}

// The configuration as the program loads it from the sensor: every template picture is there, so no template is
// reported damaged and no tool is lost.
TEST_F(HandlerTest, everyFamilyLoadsWithItsPictureAndNoTemplateIsDamaged)
{
    for (const char *model : { "MXC", "MZA" }) {
        SCOPED_TRACE(model);
        // Both models share one fixture. With the first model's report left in the list,
        // waitForReports(1) would return at once on the second pass.
        reports.clear();
        sensor->clearReceived();
        responder->configuration() = emulator::allFamiliesConfiguration(identityOf(model), responder->imageSize());
        // Counted in the JSON that is sent, not in the parsed project, so a tool lost in loading
        // shows as a difference.
        const int toolCount
            = emulator::currentTemplateTools(responder->configuration().value("CurrentProjectConfig").toObject())
                  .size();
        pushGet();
        // element() indexes into the loaded project, so the test must not go on without the
        // report.
        ASSERT_TRUE(waitForReports(1));
        EXPECT_EQ(reports, QStringList { "Get" });
        EXPECT_FALSE(element().SrcRawData.isEmpty());
        EXPECT_EQ(element().ToolDataList.size(), toolCount);
        EXPECT_TRUE(handler->damagedEntries().isEmpty());
    }
}

} // namespace
} // namespace kavrin::test
