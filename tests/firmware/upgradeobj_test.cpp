// Per-device upgrade worker against emulated sensors over real sockets: model rules, space
// check, firmware choice, the sensor's reports and one end per run.
#include "firmware/upgradeobj.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/upgradescript.h"
#include "upgradefixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kavrin::test;
using kavrin::emulator::SensorEmulator;
using kavrin::emulator::UpgradeScript;

namespace {

// Runs the upgrade worker against an emulated sensor and checks what a WorkerRun records about it:
// status codes and texts, progress values, data-send ends and final statuses. The fixture tests
// set up the sensor's script, write a package, start a run, wait for its end and then compare the
// record with what the script received. A final code of 1 is success and -1 failure; 0 accompanies
// texts shown on the way. The two tests at the bottom do without the fixture: one emits the
// worker's report signals by hand, the other has no sensor to talk to.
class UpgradeObjTest : public EmulatedUpgradeTest
{
protected:
    // Calls that leave out the name all ask for batch.gta, so a test that needs two packages side
    // by side has to name them.
    QString writePackageFile(const PackageSpec &spec, const QString &name = QStringLiteral("batch.gta"))
    {
        return EmulatedUpgradeTest::writePackageFile(spec, name);
    }
};

TEST_F(UpgradeObjTest, upgradesTheSensorWithItsFirmwareAndEndsOnce)
{
    const QString package = writePackageFile(t4Package("MXB", { { "MXB", "" } }));
    WorkerRun run(deviceAt(sensorAddress(0), "MXB"), package);
    ASSERT_TRUE(run.waitForEnd()) << qPrintable(run.texts().join('|'));

    EXPECT_EQ(run.finalStatus().code, 1);
    EXPECT_EQ(run.finalStatus().text, "更新成功,设备已经重启,请重启完成后重新连接!");
    // Compared by position because these texts come before the sensor has a say; the report text
    // below is merely looked up in the list.
    EXPECT_EQ(run.texts().mid(0, 3),
              QStringList({ "预处理，请稍候!", "请停止操作不要断电!等待建立连接...", "开始连接设备!" }));
    // Stage 1 of the status texts, then " \n", then the message the sensor sent with its report.
    EXPECT_TRUE(run.texts().contains("检查升级文件... \nfile received"));
    EXPECT_EQ(run.progress.first(), 0);
    EXPECT_EQ(run.progress.last(), 100);
    EXPECT_EQ(run.dataSendEnds, 1);
    EXPECT_EQ(run.finalCount(), 1);
    // The sensor got the extracted firmware package, announced as "T3".
    ASSERT_EQ(script->receivedFiles().size(), 1);
    // A byte-for-byte match with the sub-package shows that the batch file around it was not sent
    // along.
    EXPECT_EQ(script->receivedFiles().first(), firmwarePackage("MXB", "", QByteArray(2000, 'f')));
    EXPECT_EQ(script->announcements().first().value("CommKeyUpgradeType").toString(), "T3");
    EXPECT_EQ(script->storageRequests(), 1);
}

// "文件不存在" counts as a pass of the model rule here: the default PackageSpec carries no firmware, so
// a run that accepts the model fails one step later. A refused model names both sides instead. An
// MXA device counts as MXB, so an MXA package is refused even on an MXA sensor, while "xmxa9"
// shows that the type is matched inside a longer name and without regard to case.
TEST_F(UpgradeObjTest, packageModelMustMatchTheDeviceType)
{
    const struct
    {
        QString deviceType;
        QString model;
        QString type;
        // The T4 refusal starts with "T4文件类型", the T2 refusal with "文件类型"; both show the device's
        // mapped model, so MXCE appears as MXH.
        QString text;
    } cases[] = {
        { "MXA", "MXB", "T1", "文件不存在" }, // MXA sensors take MXB packages
        { "xmxa9", "MXB", "T1", "文件不存在" },
        { "MXA", "MXA", "T4", "T4文件类型（MXA）与设备（MXB）不匹配!" },
        { "MXA", "MXA", "T2", "文件类型（MXA）与设备（MXB）不匹配!" },
        { "MXB", "mxh", "T1", "文件不存在" },
        { "MXCE", "MXC", "T4", "T4文件类型（MXC）与设备（MXH）不匹配!" },
        { "mxb", "MXB", "T3", "文件不存在" },
    };
    for (const auto &c : cases) {
        PackageSpec spec;
        spec.type = c.type;
        spec.headers[0] = c.model;
        WorkerRun run(deviceAt(sensorAddress(0), c.deviceType), writePackageFile(spec));
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(run.finalStatus().code, -1);
        EXPECT_EQ(run.finalStatus().text, c.text) << qPrintable(c.deviceType + "/" + c.model);
        EXPECT_EQ(run.dataSendEnds, 1);
    }
    // A path with no file behind it gets its own text, not the "文件不存在" of a package without
    // firmware.
    WorkerRun missing(deviceAt(sensorAddress(0), "MXB"), dir.filePath("none.gta"));
    ASSERT_TRUE(missing.waitForEnd());
    EXPECT_EQ(missing.finalStatus().text, "请使用正确的升级文件!");
}

// Two runs bracket the limit. With 15 the link is accepted on the last permitted attempt and the
// run goes on until it misses the firmware; with 16 the worker has stopped after 15 attempts and
// reports the ping failure.
TEST_F(UpgradeObjTest, pingsFifteenTimesBeforeGivingUp)
{
    const QString package = writePackageFile(PackageSpec()); // T4 of MXB without firmware
    // One expression installs the probe and keeps it in timings.ping, so the count read below
    // belongs to the object the worker used. The second run gets a new probe and so counts from
    // zero.
    platform::setPingProbeForTesting(timings.ping = std::make_shared<CountingPing>(15));
    {
        // The inner scope ends this worker before the probe is replaced for the next run.
        WorkerRun run(deviceAt(sensorAddress(0), "MXB"), package);
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(timings.ping->attempts, 15);
        EXPECT_EQ(run.finalStatus().text, "文件不存在");
    }
    platform::setPingProbeForTesting(timings.ping = std::make_shared<CountingPing>(16));
    WorkerRun run(deviceAt(sensorAddress(0), "MXB"), package);
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_EQ(timings.ping->attempts, 15);
    EXPECT_EQ(run.finalStatus().text, "连接失败!(ping err)");
    // No 0 comes first, unlike in a run that gets past the ping: the closing 100 is the sole
    // progress value.
    EXPECT_EQ(run.progress, QList<int>({ 100 }));
}

// The limit is the sub-package size times 1.05, cut to whole bytes. For a need of 1000000 bytes,
// 1050000 free bytes pass and 1049999 are refused.
TEST_F(UpgradeObjTest, freeStorageMustHoldTheFirmwareAndFivePercent)
{
    const QByteArray firmware(1000000 - 300, 'f'); // the sub-package is then about 1000000 bytes
    const QString package = writePackageFile(t4Package("MXB", { { "MXB", "" } }, firmware));
    // Built again from the same parts because the check goes by the extracted sub-package, not by
    // the larger batch file.
    const qint64 need = firmwarePackage("MXB", "", firmware).size();
    const QString storageText
        = "检测到设备磁盘余量不足！\n请连接设备后，对已有方案进行导出备份并清理方案后，再尝试升级设备。";
    const struct
    {
        double available;
        bool answer;
        int code;
    } cases[] = {
        { double(qint64(need * 1.05)), true, 1 },
        { double(qint64(need * 1.05) - 1), true, -1 },
        { -1, true, 1 }, // no "AvailableSize": passes
        { 0, false, 1 }, // no answer: passes
    };
    for (const auto &c : cases) {
        script->setAvailableSize(c.available);
        script->setAnswerStorage(c.answer);
        WorkerRun run(deviceAt(sensorAddress(0), "MXB"), package);
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(run.finalStatus().code, c.code) << c.available << qPrintable(run.finalStatus().text);
        if (c.code == -1) {
            EXPECT_EQ(run.finalStatus().text, storageText);
        }
    }
}

// The free space is one byte short of (need + 2048) * 1.05, yet about 2150 bytes above need *
// 1.05. The run can therefore be refused for space only if the 2048 from the file is added to the
// firmware's size.
TEST_F(UpgradeObjTest, sensorsOfModelMxgAlsoNeedTheSizeNamedInThePackageFolder)
{
    const QString package = writePackageFile(t4Package("MXG", { { "MXG", "" } }));
    const qint64 need = firmwarePackage("MXG", "", QByteArray(2000, 'f')).size();
    const QString sizeFile = dir.filePath("ota_dir_size.txt");
    script->setAvailableSize(double(qint64((need + 2048) * 1.05)) - 1);
    // The first run needs the size file to be absent, which ends the upgrade with an open failure;
    // the loop below then writes it.
    QFile::remove(sizeFile);
    {
        WorkerRun run(deviceAt(sensorAddress(0), "MXG"), package);
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(run.finalStatus().text, QString("打开文件%1失败").arg(sizeFile));
    }
    // "2048" with its line break is read as a number and tips the check into refusal. "lots" is no
    // number and does not stop the run, as the space covers the firmware alone.
    for (const auto &[line, code] : { std::pair<QByteArray, int> { "2048\n", -1 }, { "lots\n", 1 } }) {
        ASSERT_TRUE(writeBytes(sizeFile, line));
        WorkerRun run(deviceAt(sensorAddress(0), "MXG"), package);
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(run.finalStatus().code, code) << line.constData() << qPrintable(run.finalStatus().text);
    }
}

TEST_F(UpgradeObjTest, memoryTagOfTheFirstHeartbeatChoosesTheFirmware)
{
    // Sub-package 0 (empty tag) lets the space check pass; the heartbeat's "20" picks sub-package 2,
    // unless a later one is built for the sensor's type.
    const QList<QPair<QString, QString>> tagged { { "OTHER", "" }, { "OTHER", "10" }, { "OTHER", "20" } };
    const struct
    {
        QList<QPair<QString, QString>> subs;
        // Index into both subs and spec.files. In the second case entry 3 wins through its type
        // MXB, although its tag "30" is not the heartbeat's.
        int chosen;
    } cases[] = { { tagged, 2 }, { tagged + QList<QPair<QString, QString>> { { "MXB", "30" } }, 3 } };
    for (const auto &c : cases) {
        PackageSpec spec = t4Package("MXB", c.subs);
        // The filler grows with the index, so entry 2 holds 102 bytes of 'f' and entry 3 holds
        // 103; equal contents would hide a wrong choice.
        for (int i = 0; i < spec.files.size(); ++i) // tell the firmware of each sub-package apart
            spec.files[i].data = firmwarePackage(c.subs[i].first, c.subs[i].second, QByteArray(100 + i, 'f'));
        script->setMemTotal("2048000");
        WorkerRun run(deviceAt(sensorAddress(0), "MXB"), writePackageFile(spec));
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(run.finalStatus().code, 1) << qPrintable(run.finalStatus().text);
        ASSERT_FALSE(script->receivedFiles().isEmpty());
        // Both rounds share one script, so the newest file is the one this round sent.
        EXPECT_EQ(script->receivedFiles().last(), spec.files[c.chosen].data);
    }
    // No sub-package for this memory size.
    script->setMemTotal("4096000");
    // The sub-package with the empty tag is no fallback: it satisfied the space check but is not
    // sent when no tag fits.
    WorkerRun run(deviceAt(sensorAddress(0), "MXB"), writePackageFile(t4Package("MXB", tagged)));
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_EQ(run.finalStatus().text, "此升级包不属于此设备");
}

// After the timeout has ended the run, a failure, a progress report and a success arrive. Each
// would change a counter if the worker still acted on it.
TEST_F(UpgradeObjTest, lateReportsAfterTheEndChangeNothing)
{
    UpgradeObj::Timing timing = UpgradeObj::timing();
    timing.progressIntervalMs = 20;
    timing.timeoutLimit = 100; // about two seconds
    UpgradeObj::setTiming(timing);
    script->setReports({ { 0, 1, QString() } }); // data received, then silence
    WorkerRun run(deviceAt(sensorAddress(0), "MXB"), writePackageFile(t4Package("MXB", { { "MXB", "" } })));
    // The data-send end comes with the sensor's receipt, well before the final status, which here
    // has to wait for the timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.dataSendEnds == 1; }, 10000));
    EXPECT_TRUE(run.finalStatus().text.isEmpty()); // an empty report message shows no text
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_EQ(run.finalStatus().text, "固件升级失败，升级超时!");
    // Skips the initial 0. With the sensor silent the worker advances by itself, one step per
    // interval starting at 5.
    EXPECT_EQ(run.progress.mid(1, 3), QList<int>({ 5, 6, 7 }));

    script->sendReports({ { -40, 0, "late failure" }, { 0, 1, "again" }, { 1, 0, "late success" } });
    QTest::qWait(400); // the late reports change nothing within this time
    EXPECT_EQ(run.finalCount(), 1);
    EXPECT_EQ(run.dataSendEnds, 1);
    EXPECT_EQ(run.ends, 1);
}

TEST_F(UpgradeObjTest, silentLinkIsDeclaredLost)
{
    script->setMemTotal(QString()); // heartbeats that never ask for the firmware
    WorkerRun run(deviceAt(sensorAddress(0), "MXB"), writePackageFile(t4Package("MXB", { { "MXB", "" } })));
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.texts().contains("开始连接设备!"); }, 10000));
    // The upgrade link is up and the heartbeats keep it so; then they stop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor.clientCount(SensorEmulator::UpgradeLink) == 1; }, 10000));
    // While heartbeats arrive the run must stay open, so the loss reported below can be put down
    // to their stopping.
    EXPECT_EQ(run.finalCount(), 0);
    // An interval of 0 turns the heartbeats off.
    script->setHeartbeatInterval(0);
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_EQ(run.finalStatus().text, "更新失败！当前设备网络断开，请重新操作！");
    script->sendReports({ { -40, 0, "after the loss" } });
    QTest::qWait(200); // nor does a report after the loss
    EXPECT_EQ(run.finalCount(), 1);
}

// The worker is never started; its signals are emitted directly, in one thread, so each handler
// has run by the time the emit returns and no waiting is needed.
TEST(UpgradeObjReportTest, reportsShowTheirTextsAndEndTheRunOnce)
{
    const QString m = "m";
    const struct
    {
        int code;
        int sub;
        QString msg;
        // 99 is no real status but marks a report that shows nothing.
        int status;
        // Stage or failure text, then " \n", then the message; an unknown stage such as 99 leaves
        // the message alone. Long messages are broken after 60 characters, so 130 become lines of
        // 60, 60 and 10.
        QString text;
    } cases[] = {
        { 0, 6, m, 0, "开始拷贝... \nm" },
        { 0, 99, m, 0, "m" },
        { 5, 0, m, 99, "" }, // nothing shown
        { 700, 1, m, 0, " \nm" },
        { 0, 1, QString(130, 'x'), 0,
          "检查升级文件... \n" + QString(60, 'x') + "\n" + QString(60, 'x') + "\n" + QString(10, 'x') },
        { -40, 0, m, -1, "更新失败,失败码:-40,磁盘空间不足 \nm" },
    };
    for (const auto &c : cases) {
        UpgradeObj worker(deviceAt("10.0.0.1", "MXB"), "x.gta", QJsonObject());
        QList<QPair<int, QString>> shown;
        int ends = 0;
        QObject::connect(&worker, &UpgradeObj::signalUpgradeStatus, [&](int code, const QString &text) {
            shown.append({ code, text });
        });
        QObject::connect(&worker, &UpgradeObj::signalUpgradeEnd, [&] { ++ends; });
        // The signal takes the message before the stage, unlike the order of the case fields.
        Q_EMIT worker.signalUpgradeDevicesDoneT2(c.code, c.msg, c.sub);
        Q_EMIT worker.signalUpgradeDevicesDoneT2(-600, m, 99); // ends the run unless it has ended
        Q_EMIT worker.signalUpgradeDevicesDone(-1, 0); // too late either way
        EXPECT_EQ(ends, 1);
        // Code 5 left the list empty, so its one entry comes from the closing -600.
        if (c.status == 99) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].second, "更新失败,失败码:-600 \nm");
        } else {
            // A report that did not end the run is followed by the -600 text, hence at least one
            // entry rather than exactly one.
            ASSERT_GE(shown.size(), 1);
            EXPECT_EQ(shown[0], qMakePair(c.status, c.text)) << c.code << "," << c.sub;
        }
    }
}

TEST(UpgradeObjLocalFailureTest, noLocalAddressEndsTheRunAtOnce)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK(); // loopback only: the PC has no address for the space check
    ShortUpgradeTimings timings;
    QTemporaryDir dir;
    ASSERT_TRUE(writePackage(dir.filePath("p.gta"), t4Package("MXB", { { "MXB", "" } })));
    WorkerRun run(deviceAt("127.0.0.1", "MXB"), dir.filePath("p.gta"));
    ASSERT_TRUE(run.waitForEnd(5000));
    EXPECT_EQ(run.finalStatus().text, "更新失败,失败码:-15(未找到本机IP)");
    // The data-send end is signalled even though the run failed before anything was sent, so a
    // listener can count on it.
    EXPECT_EQ(run.dataSendEnds, 1);
}

} // namespace
