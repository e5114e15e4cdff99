// ConfigData configuration reply loader: current id, project copies, project list, signals and result.
#include "model/configdata.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QJsonObject project(const QString &uuid, const QString &name, int gain)
{
    QJsonObject camera { { "Gain", gain }, { "Exposure", 1500 } };
    return QJsonObject { { "Uuid", uuid },
                         { "Name", name },
                         { "NickName", "nick-" + uuid },
                         { "ProjectVersion", "2.1" },
                         { "Time", "1700000000" },
                         { "SerialNumber", 4 },
                         { "IsShowCodeData", true },
                         { "Camera", camera },
                         { "Devices", QJsonObject { { "RunningModel", 3 }, { "RunningState", 2 } } } };
}

QJsonObject indexEntry(const QString &uuid, int number)
{
    return QJsonObject { { "Uuid", uuid }, { "Name", "name-" + uuid }, { "SerialNumber", number }, { "Time", "5" } };
}

enum Copy { Default, Received, Unchanged };

struct Scenario
{
    const char *what;
    QJsonObject reply;
    bool result;
    QString currentId;
    Copy loaded, working, restore;
    QStringList listUuids; // list order
    int showCodeSignals;
    int loadDoneSignals;
    int indexChangedSignals;
};

QStringList uuids(ConfigData &config)
{
    QStringList list;
    for (const ProjectIndex &e : config.getProjectIndexList())
        list.append(e.Uuid);
    return list;
}

class ConfigDataLoad : public ::testing::Test
{
protected:
    void SetUp() override { registerProjectMetaTypes(); }
};

TEST_F(ConfigDataLoad, placesTheCurrentProjectByItsUuid)
{
    const QJsonArray twoEntries { indexEntry("B", 3), indexEntry("A", 0), indexEntry("Default", 9), indexEntry("", 8) };
    const Scenario scenarios[] = {
        { "no current id",
          { { "ProjectIndexList", twoEntries }, { "CurrentProjectConfig", project("A", "a", 7) } },
          false,
          "old",
          Unchanged,
          Unchanged,
          Unchanged,
          { "K" },
          0,
          0,
          0 },
        { "current project with a list",
          { { "CurrentProjectId", "A" },
            { "CurrentProjectConfig", project("A", "a", 7) },
            { "ProjectIndexList", twoEntries } },
          true,
          "A",
          Default,
          Received,
          Default,
          { "K", "A", "B" },
          1,
          1,
          0 },
        { "default project with a name",
          { { "CurrentProjectId", "X" }, { "CurrentProjectConfig", project("Default", "Default", 7) } },
          true,
          "Default",
          Received,
          Received,
          Received,
          { "K" },
          1,
          0,
          0 },
        { "default project without a name",
          { { "CurrentProjectId", "X" }, { "CurrentProjectConfig", project("Default", "", 7) } },
          true,
          "Default",
          Received,
          Received,
          Received,
          { "K" },
          1,
          0,
          0 },
        { "project that is not the current one",
          { { "CurrentProjectId", "A" }, { "CurrentProjectConfig", project("B", "b", 7) } },
          true,
          "A",
          Unchanged,
          Unchanged,
          Unchanged,
          { "K" },
          0,
          0,
          0 },
        { "project without uuid falls back to the default configuration",
          { { "CurrentProjectId", "A" }, { "CurrentProjectConfig", project("", "nameless", 7) } },
          true,
          "Default",
          Default,
          Default,
          Default,
          { "K" },
          0,
          0,
          0 },
        { "current project that is no object",
          { { "CurrentProjectId", "A" }, { "CurrentProjectConfig", 5 } },
          true,
          "Default",
          Default,
          Default,
          Default,
          { "K" },
          0,
          0,
          0 },
        { "empty list",
          { { "CurrentProjectId", "old" }, { "ProjectIndexList", QJsonArray() } },
          false,
          "old",
          Unchanged,
          Unchanged,
          Unchanged,
          { "K" },
          0,
          1,
          0 },
        { "list that is no array, and one entry alone",
          { { "CurrentProjectId", 12 }, { "ProjectIndexList", "x" }, { "ProjectIndex", indexEntry("S", 1) } },
          true,
          "",
          Unchanged,
          Unchanged,
          Unchanged,
          { "K", "S" },
          0,
          1,
          1 },
    };

    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.what);
        ConfigData config(QStringLiteral("10.0.0.6"));
        // Give every copy a recognisable state before the reply arrives.
        config.setCurrentProjectUuid("old");
        ProjectConfig before;
        before.Uuid = "before";
        before.Name = "before";
        before.Camera.Gain = 1;
        config.loadedProjectConfig() = before;
        config.currentProjectConfig() = before;
        config.getBackupProjectConfig() = before;
        ProjectIndex kept;
        kept.Uuid = "K";
        kept.SerialNumber = -1;
        config.updateProjectIndex(kept, false);

        // What each copy must hold afterwards: "Default" is the loaded copy as it was before.
        ProjectConfig received;
        config.parseProjectConfig(s.reply.value("CurrentProjectConfig").toObject(), received);
        const QJsonObject expected[] = { config.projectConfigToJson(before), config.projectConfigToJson(received),
                                         config.projectConfigToJson(before) };

        QSignalSpy showCode(&config, &ConfigData::signalIsShowCodeData);
        QSignalSpy loadDone(&config, &ConfigData::signalLoadDataDone);
        QSignalSpy indexChanged(&config, &ConfigData::signalProjectIndexChanged);

        EXPECT_EQ(config.loadData(s.reply), s.result);
        EXPECT_EQ(config.getCurrentProjectUuid(), s.currentId);
        EXPECT_EQ(config.projectConfigToJson(config.loadedProjectConfig()), expected[s.loaded]);
        EXPECT_EQ(config.projectConfigToJson(config.currentProjectConfig()), expected[s.working]);
        EXPECT_EQ(config.projectConfigToJson(config.getBackupProjectConfig()), expected[s.restore]);
        EXPECT_EQ(uuids(config), s.listUuids);
        EXPECT_EQ(showCode.count(), s.showCodeSignals);
        if (s.showCodeSignals > 0) {
            EXPECT_EQ(showCode.last().at(0).toBool(), config.currentProjectConfig().IsShowCodeData);
        }
        EXPECT_EQ(loadDone.count(), s.loadDoneSignals);
        EXPECT_EQ(indexChanged.count(), s.indexChangedSignals);
    }
}

TEST_F(ConfigDataLoad, takesTheCurrentProjectsFieldsAndRunState)
{
    ConfigData config(QStringLiteral("10.0.0.6"));
    const QJsonObject reply { { "CurrentProjectId", "A" }, { "CurrentProjectConfig", project("A", "a", 7) } };
    ASSERT_TRUE(config.loadData(reply));
    const ProjectConfig &working = config.currentProjectConfig();
    EXPECT_EQ(working.Camera.Gain, 7);
    EXPECT_EQ(working.Time, 1700000000u);
    EXPECT_EQ(working.SerialNumber, 4);
    EXPECT_TRUE(working.IsShowCodeData);
    EXPECT_EQ(working.NickName, "nick-A");
    EXPECT_EQ(working.ProjectVersion, "2.1");
    EXPECT_EQ(config.getRunningModel(), 3);
    EXPECT_EQ(config.getRunningState(), 2);
    // The default configuration stays the built-in one.
    EXPECT_EQ(config.loadedProjectConfig().Uuid, "Default");
    // Read into a fresh record each time, so the same reply counts as a change again.
    EXPECT_TRUE(config.loadData(reply));
}

TEST_F(ConfigDataLoad, fillsDeviceRecordsAndReplacesGroupNet)
{
    ConfigData config(QStringLiteral("10.0.0.6"));
    config.setGroupNet(QJsonObject { { "old", 1 } });
    QSignalSpy locked(&config, &ConfigData::signalIsLocked);
    const QJsonObject reply {
        { "CurrentProjectId", "Z" },
        { "DeviceInfo",
          QJsonObject { { "Model", "MXC" }, { "ImageResolutionWidth", 1280 }, { "ImageResolutionChannels", "3" } } },
        { "AuthorityInfo", QJsonObject { { "IsLocked", true } } },
        { "ImagePreviewInfo", QJsonObject { { "IsPreview", true } } },
    };
    config.loadData(reply);
    const DeviceInfo info = config.deviceInfo();
    EXPECT_EQ(info.model, "MXC");
    EXPECT_EQ(info.img_width, 1280);
    EXPECT_EQ(info.channels, 0); // wrongly typed: the conversion fallback
    EXPECT_TRUE(config.authorityInfo().IsLocked);
    EXPECT_TRUE(config.imagePreview());
    EXPECT_TRUE(config.groupNet().isEmpty()); // missing GroupNet empties it
    ASSERT_GE(locked.count(), 1);
    EXPECT_TRUE(locked.last().at(0).toBool());

    config.loadData(
        QJsonObject { { "CurrentProjectId", "Z" }, { "GroupNet", QJsonObject { { "devs", QJsonArray { 1 } } } } });
    EXPECT_EQ(config.groupNet().value("devs").toArray().size(), 1);
    EXPECT_EQ(config.deviceInfo().model, "MXC"); // absent keys keep their values
}

} // namespace
