// Single-sensor firmware upgrade dialog against an emulated sensor over real sockets: the checks
// before anything is sent, the space check, the ping, the sensor's reports, the heartbeat watch and
// the progress time-out.
#include "firmware/firmupgragebox.h"
#include "modalanswers.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/upgradescript.h"
#include "upgradefixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kavrin::test;
using kavrin::emulator::SensorEmulator;
using kavrin::emulator::UpgradeScript;

namespace {

// Runs the single-sensor upgrade dialog against an emulated sensor and compares its texts, its
// boxes and the states it signals with what the sensor received. DialogRun owns a dialog and
// records its closing and its signalled addresses, while the fixture's ModalAnswers answers the
// boxes at once, so a click runs on without a user. Most tests write a package, start the dialog
// with its path and wait for it to close. The emulator script and the ping counter outlive a
// single dialog, so tests that loop over cases compare against a count taken beforehand or replace
// the probe.
const QString spaceWarning = "检测到设备磁盘余量不足，如果此时对相机进行升级可能导致设备异常！\n"
                             "请连接设备后，进入方案管理，对已有方案进行导出备份，并在清理方案后，再尝试升级设备。";
const QString successText = "更新成功,设备已经重启,请重启完成后重新连接!";
const QString lostText = "更新失败！当前设备网络断开，请重新操作！";

// One dialog for the emulated sensor, with what it announced and whether it closed.
struct DialogRun
{
    explicit DialogRun(const QString &type, const QString &ip = sensorAddress(0))
        : dialog(ip, { QStringLiteral("V1.0"), type })
        , finished(&dialog, &QDialog::finished)
    {
        // The lambda appends to a member of this object, so the object has to stay where it was
        // built; the dialog member already rules out copying.
        QObject::connect(&dialog, &FirmUpgrageBox::signalUpgradingState,
                         [this](const QString &address) { states.append(address); });
    }

    template<class T> T *child(const char *name) { return dialog.findChild<T *>(QLatin1String(name)); }
    QString progressText() { return child<QLabel>("progress_text")->text(); }
    // Puts the path straight into the read-only line edit, which skips the file picker and the
    // size check made there. Refusals that need no sensor are already visible when this returns;
    // for a full run, follow it with waitForClose().
    void start(const QString &path)
    {
        child<QLineEdit>("lineEdit_path")->setText(path);
        child<QPushButton>("pushButton_upgrade")->click();
    }
    // Counts emissions of finished rather than waiting for the next one, so a dialog that closed
    // before this call returns true immediately. False means it was still open after ms
    // milliseconds.
    bool waitForClose(int ms = 15000)
    {
        return QTest::qWaitFor([this] { return finished.count() > 0; }, ms);
    }

    // Must stay declared before the spy: members are built in declaration order, and the spy
    // connects to this dialog in its constructor.
    FirmUpgrageBox dialog;
    QSignalSpy finished;
    QStringList states;
};

class FirmUpgrageBoxTest : public EmulatedUpgradeTest
{
protected:
    // Hides the base class function to supply a default file name. The qualified call inside is
    // needed, since an unqualified one would call this function again without end.
    QString writePackageFile(const PackageSpec &spec, const QString &name = QStringLiteral("single.gta"))
    {
        return EmulatedUpgradeTest::writePackageFile(spec, name);
    }

    // Being a fixture member, it is installed before the test body runs and removed after it. It
    // answers message boxes with 1, which lets the confirmation before an upgrade go through.
    ModalAnswers answers;
};

TEST_F(FirmUpgrageBoxTest, upgradesTheSensorWithItsFirmwareFromTheDialogsOwnFolder)
{
    // The package holds firmware for two models, so the checks below also prove that the MZB part
    // is not sent to an MXB sensor.
    const QString package = writePackageFile(t4Package("MXB", { { "MZB", "" }, { "MXB", "" } }));
    // Kept outside the inner block so that the path is still known once the dialog has been
    // destroyed and its folder can be looked for.
    QString temporary;
    {
        DialogRun run("MXB");
        EXPECT_EQ(run.dialog.windowTitle(), "固件升级");
        EXPECT_TRUE(run.child<QProgressBar>("progressBar")->isHidden());
        run.start(package);
        ASSERT_TRUE(run.waitForClose()) << qPrintable(run.progressText());
        temporary = run.dialog.temporaryFolder();

        EXPECT_EQ(run.progressText(), successText);
        EXPECT_EQ(run.child<QProgressBar>("progressBar")->value(), 100);
        // A successful run signals the sensor's address when the upgrade begins and an empty
        // string when it is over.
        EXPECT_EQ(run.states, QStringList({ sensorAddress(0), QString() }));
        // The confirmation comes first and the success box last; boxes in between are tolerated,
        // hence the lower bound instead of an exact count.
        ASSERT_GE(answers.shown.size(), 2);
        EXPECT_EQ(answers.shown.first().kind, "message");
        EXPECT_EQ(answers.shown.first().text, "确认是否对：" + sensorAddress(0) + " 进行固件升级");
        EXPECT_EQ(answers.shown.first().icon, 2);
        EXPECT_EQ(answers.shown.last().text, successText);
        EXPECT_EQ(answers.shown.last().icon, 6);
        // Only the unpacked firmware of this model was announced, from inside the dialog's folder.
        ASSERT_EQ(script->announcements().size(), 1);
        const QString announced = script->announcements().first().value("CommKeyUpgradeFilePath").toString();
        EXPECT_TRUE(announced.startsWith(temporary + "/")) << qPrintable(announced);
        EXPECT_EQ(script->announcements().first().value("CommKeyUpgradeType").toString(), "T3");
        ASSERT_EQ(script->receivedFiles().size(), 1);
        EXPECT_EQ(script->receivedFiles().first(), firmwarePackage("MXB", "", QByteArray(2000, 'f')));
        EXPECT_TRUE(QFileInfo(temporary).isDir());
        // The working folder is created beside the package, so its parent is the folder that holds
        // single.gta.
        EXPECT_EQ(QFileInfo(temporary).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    }
    // The dialog's folder goes with it; the package folder holds what it held before.
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({ "single.gta" }));
}

TEST_F(FirmUpgrageBoxTest, refusesPackagesThatDoNotFitBeforeAnythingIsSent)
{
    PackageSpec lowerCaseInner = t4Package("mxh", { { "mxh", "" } });
    // Rows with a spec are written as a package, the others as raw bytes. The flag closes
    // separates refusals that leave the dialog open for another try from those that end it.
    const struct
    {
        QString name;
        QByteArray bytes; // used when spec is empty
        std::optional<PackageSpec> spec;
        QString deviceType;
        QString text; // progress text when the dialog stays, box text when it closes
        bool closes;
    } cases[] = {
        { "notapackage.gta", "hello, not a package", std::nullopt, "MXB", "升级文件错误，请使用正确的升级文件!",
          false },
        { "othermodel.gta",
          {},
          t4Package("MZB", { { "MZB", "" } }),
          "MXB",
          "文件类型（MZB）与设备（MXB）不匹配!",
          false },
        { "mxce.gta", {}, t4Package("MZB", { { "MZB", "" } }), "mxce", "文件类型（MZB）与设备（mxce）不匹配!", false },
        { "t3.gta", firmwarePackage("MXB", "", QByteArray(100, 'f')), std::nullopt, "MXB", "文件不存在", true },
        { "noinner.gta", {}, t4Package("MXB", { { "MZB", "" } }), "MXB", "文件不存在", true },
        // "mxce" becomes "MXH", which the inner package's model must match exactly.
        { "lower.gta", {}, lowerCaseInner, "mxce", "文件不存在", true },
    };
    for (const auto &c : cases) {
        answers.shown.clear();
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(c.spec ? writePackage(path, *c.spec) : writeBytes(path, c.bytes));
        // The probe counts over the whole test, so each case compares with the count before its
        // own start.
        const int pings = timings.ping->attempts;
        DialogRun run(c.deviceType);
        run.start(path);
        if (c.closes) {
            ASSERT_TRUE(run.waitForClose()) << qPrintable(c.name);
            EXPECT_EQ(answers.messages().last(), c.text) << qPrintable(c.name);
            EXPECT_EQ(answers.shown.last().icon, 7);
            // These packages pass the early type check, so the sensor is pinged once before the
            // dialog ends; the refusals in the other branch cost no ping at all.
            EXPECT_EQ(timings.ping->attempts, pings + 1);
        } else {
            // There is no wait here: the refusal has to be complete by the time the click returns.
            EXPECT_EQ(run.progressText(), c.text) << qPrintable(c.name);
            // Checked before the user is asked to confirm the upgrade.
            EXPECT_TRUE(answers.messages().isEmpty()) << qPrintable(answers.messages().join('|'));
            EXPECT_EQ(run.finished.count(), 0);
            EXPECT_TRUE(run.child<QPushButton>("pushButton_upgrade")->isEnabled());
            EXPECT_TRUE(run.child<QPushButton>("pb_close")->isEnabled());
            EXPECT_EQ(timings.ping->attempts, pings);
        }
    }
    EXPECT_TRUE(script->announcements().isEmpty());
    EXPECT_TRUE(script->receivedFiles().isEmpty());
}

TEST_F(FirmUpgrageBoxTest, entryNamesNeverLeaveTheDialogsFolder)
{
    QTemporaryDir outside;
    // The package sits one level down so that entries climbing out of the dialog's folder show up
    // in a listing. From packages/<folder>, "../fw.upg" would land in packages, and one more step
    // up would land in the outer folder.
    const QString packageFolder = outside.filePath("packages");
    ASSERT_TRUE(QDir().mkpath(packageFolder));
    PackageSpec spec = t4Package("MXB", { { "MXB", "" } });
    spec.files.first().name = "../fw.upg";
    spec.files.append(PackageFile("/abs/y", "y"));
    // Uses backslashes as separators, which a check for forward slashes alone would not notice.
    spec.files.append(PackageFile("a\\..\\z", "z"));
    const QString package = packageFolder + "/named.gta";
    ASSERT_TRUE(writePackage(package, spec));
    {
        DialogRun run("MXB");
        run.start(package);
        ASSERT_TRUE(run.waitForClose());
        EXPECT_EQ(run.progressText(), successText);
        EXPECT_TRUE(run.dialog.deviceFile().startsWith(run.dialog.temporaryFolder() + "/"));
    }
    // An entry without a name makes the whole package unusable, although the same package without
    // that entry has just been installed.
    spec.files.append(PackageFile("", "empty name"));
    ASSERT_TRUE(writePackage(package, spec));
    {
        DialogRun run("MXB");
        run.start(package);
        ASSERT_TRUE(run.waitForClose());
        EXPECT_EQ(answers.messages().last(), "文件不存在");
    }
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({ "packages" }));
    EXPECT_EQ(QDir(packageFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({ "named.gta" }));
    EXPECT_FALSE(QFileInfo::exists("/abs/y"));
    // The one file comes from the first run; the second dialog ended without sending anything.
    EXPECT_EQ(script->receivedFiles().size(), 1);
}

// The outer type "mxh" is accepted in lower case for an "mxce" sensor, and the dialog then looks
// for "MXH" inside. The inner name has to match in case, as the lower.gta row of the refusal test
// shows.
TEST_F(FirmUpgrageBoxTest, compatibleModelsTakeTheirSharedFirmware)
{
    const QString package = writePackageFile(t4Package("mxh", { { "MXH", "" } }));
    DialogRun run("mxce");
    run.start(package);
    ASSERT_TRUE(run.waitForClose());
    EXPECT_EQ(run.dialog.deviceType(), "MXH");
    EXPECT_EQ(run.progressText(), successText);
}

TEST_F(FirmUpgrageBoxTest, pathMustBeGivenAndExistAndThePackageAtMost450MiB)
{
    DialogRun run("MXB");
    // Both starts use the same dialog: an empty or missing path shows a box but leaves it open for
    // another attempt.
    run.start(QString());
    run.start(dir.filePath("missing.gta"));
    EXPECT_EQ(answers.messages(), QStringList({ "文件不能为空", "文件不存在" }));
    EXPECT_EQ(answers.shown.first().icon, 1);

    const QString largest = dir.filePath("largest.gta");
    const QString tooLarge = dir.filePath("toolarge.gta");
    // The limit is inclusive: a file of exactly MaxPackageSize is accepted and one byte more is
    // refused.
    for (const auto &[path, size] : { std::pair<QString, qint64> { largest, FirmUpgrageBox::MaxPackageSize },
                                      { tooLarge, FirmUpgrageBox::MaxPackageSize + 1 } }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size)); // sparse: nothing is written
    }
    answers.pickedFile = largest;
    run.child<QPushButton>("pushButton_browers")->click();
    EXPECT_EQ(run.child<QLineEdit>("lineEdit_path")->text(), largest);
    answers.pickedFile = tooLarge;
    run.child<QPushButton>("pushButton_browers")->click();
    // A refused pick leaves the earlier valid path in place instead of clearing it.
    EXPECT_EQ(run.child<QLineEdit>("lineEdit_path")->text(), largest);
    EXPECT_EQ(answers.messages().last(), "无法升级，文件大小大于450MB,请重新选择固件升级包!");
    EXPECT_TRUE(run.child<QLineEdit>("lineEdit_path")->isReadOnly());
}

TEST_F(FirmUpgrageBoxTest, sensorStorageMustHoldTheFirmwareAndFivePercent)
{
    const QByteArray firmware(100000, 'f');
    const QString package = writePackageFile(t4Package("MXB", { { "MXB", "" } }, firmware));
    // The requirement is the size of the inner package plus five percent, cut to whole bytes: a
    // package of 100010 bytes gives 105010.5 and so 105010. The test must round the same way,
    // since it probes this value and the one just below.
    const qint64 limit = qint64(double(firmwarePackage("MXB", "", firmware).size()) * 1.05);
    // Space equal to the limit passes and one byte less fails. A reported size of -1 passes as
    // well, so a negative value does not count as a full disk.
    for (const auto &[available, passes] :
         { std::pair<double, bool> { double(limit), true }, { double(limit - 1), false }, { -1, true } }) {
        answers.shown.clear();
        script->setAvailableSize(available);
        const int files = script->receivedFiles().size();
        DialogRun run("MXB");
        run.start(package);
        ASSERT_TRUE(run.waitForClose());
        if (passes) {
            EXPECT_EQ(answers.messages().last(), successText) << available;
            EXPECT_EQ(script->receivedFiles().size(), files + 1);
        } else {
            EXPECT_EQ(answers.messages().last(), spaceWarning);
            EXPECT_EQ(script->receivedFiles().size(), files);
            // The start was signalled before the space check failed, and no empty state follows as
            // it does after success.
            EXPECT_EQ(run.states, QStringList({ sensorAddress(0) }));
        }
    }
}

TEST_F(FirmUpgrageBoxTest, mxgSensorsAlsoNeedTheSizeTheirPackageNames)
{
    PackageSpec spec = t4Package("MXG", { { "MXG", "" } });
    // Written before the size entry is appended to the same spec, so the two packages differ in
    // that entry alone.
    const QString noSizeFile = writePackageFile(spec, "nosize.gta");
    spec.files.append(PackageFile("ota_dir_size.txt", "1000\n"));
    const QString withSizeFile = writePackageFile(spec, "withsize.gta");
    // The size named in the text file is added before the five percent. With an inner package of
    // 2110 bytes the need is 3110, the limit 3265 and the space offered 3264. The firmware alone
    // would need only 2215, so the warning proves that the extra 1000 was counted.
    const qint64 need = firmwarePackage("MXG", "", QByteArray(2000, 'f')).size() + 1000;
    script->setAvailableSize(double(qint64(double(need) * 1.05) - 1));
    {
        DialogRun run("MXG");
        run.start(noSizeFile);
        ASSERT_TRUE(run.waitForClose());
        // For this model a missing size file ends the upgrade with an error; it is not taken as
        // zero.
        EXPECT_EQ(answers.messages().last(),
                  QString("打开文件%1失败").arg(run.dialog.temporaryFolder() + "/ota_dir_size.txt"));
    }
    {
        DialogRun run("MXG");
        run.start(withSizeFile);
        ASSERT_TRUE(run.waitForClose());
        EXPECT_EQ(answers.messages().last(), spaceWarning);
    }
    EXPECT_TRUE(script->receivedFiles().isEmpty());
}

// An answer to the fifteenth ping is still in time, while a sensor that would answer the sixteenth
// is given up. Both cases therefore make exactly fifteen attempts.
TEST_F(FirmUpgrageBoxTest, sensorMustAnswerOneOfFifteenPings)
{
    const QString package = writePackageFile(t4Package("MXB", { { "MXB", "" } }));
    for (const auto &[answerFrom, upgrades] : { std::pair<int, bool> { 15, true }, { 16, false } }) {
        answers.shown.clear();
        // A new probe starts counting at zero. The fixture's pointer and the installed probe have
        // to change together, or the count read below would belong to a probe that is no longer
        // used.
        timings.ping = std::make_shared<CountingPing>(answerFrom);
        platform::setPingProbeForTesting(timings.ping);
        DialogRun run("MXB");
        run.start(package);
        ASSERT_TRUE(run.waitForClose());
        EXPECT_EQ(timings.ping->attempts, 15);
        EXPECT_EQ(answers.messages().last(), upgrades ? successText : "连接失败!(ping err)");
        if (!upgrades) {
            EXPECT_EQ(run.progressText(), "连接失败!(ping err)");
            // The ping comes before the upgrade is signalled as started, so a sensor that can't be
            // reached leaves no state behind.
            EXPECT_TRUE(run.states.isEmpty());
            EXPECT_TRUE(run.child<QPushButton>("pb_close")->isEnabled());
        }
    }
}

TEST_F(FirmUpgrageBoxTest, sensorThatFallsSilentIsDeclaredLost)
{
    const QString package = writePackageFile(t4Package("MXB", { { "MXB", "" } }));
    script->setReports({});
    // The heartbeat stops only after the file has arrived. Stopping it earlier could end the run
    // during the transfer, and the sensor would not have received the one file expected below.
    QObject::connect(script.get(), &UpgradeScript::signalFileReceived, [this] { script->setHeartbeatInterval(0); });
    DialogRun run("MXB");
    run.start(package);
    ASSERT_TRUE(run.waitForClose());
    EXPECT_EQ(script->receivedFiles().size(), 1);
    EXPECT_EQ(run.progressText(), lostText);
    EXPECT_EQ(answers.messages().last(), lostText);
    EXPECT_EQ(run.states, QStringList({ sensorAddress(0) }));
}

TEST_F(FirmUpgrageBoxTest, upgradeWithoutEndTimesOutAndTheDialogStaysClosable)
{
    // Starts from the timing in force and changes two values, which keeps the other short settings
    // and makes the time-out due well within the ten seconds waited for it.
    FirmUpgrageBox::Timing timing = FirmUpgrageBox::timing();
    timing.progressIntervalMs = 10;
    timing.timeoutCount = 20;
    FirmUpgrageBox::setTiming(timing);
    const QString package = writePackageFile(t4Package("MXB", { { "MXB", "" } }));
    // The only report has code 0, which means progress, so neither success nor failure ever ends
    // this upgrade.
    script->setReports({ { 0, 14, "receiving", 10 } });
    DialogRun run("MXB");
    run.start(package);
    QTRY_COMPARE_WITH_TIMEOUT(run.progressText(), QString("固件升级失败，升级超时!"), 10000);
    EXPECT_EQ(run.finished.count(), 0);
    // The time-out signals the sensor's address a second time instead of the empty string that
    // follows a reported success or failure.
    EXPECT_EQ(run.states, QStringList({ sensorAddress(0), sensorAddress(0) }));
    auto *close = run.child<QPushButton>("pb_close");
    EXPECT_TRUE(close->isEnabled());
    close->click();
    EXPECT_EQ(run.finished.count(), 1);
}

TEST_F(FirmUpgrageBoxTest, sensorReportsShowTheirTexts)
{
    // Differs from spaceWarning by a second line break between the sentences, and texts are
    // compared exactly, so one constant can't serve both.
    const QString diskWarning = "检测到设备磁盘余量不足，如果此时对相机进行升级可能导致设备异常！\n\n"
                                "请连接设备后，进入方案管理，对已有方案进行导出备份，并在清理方案后，再尝试升级设备。";
    // With code 0 a known stage such as 13 has its own text, and an unknown one such as 77 falls
    // back to the sensor's message. Code 50 shows a fixed notice and 150 the message after a
    // space. Code -7 has a fixed reason, while -12 appends the message.
    const struct
    {
        int code;
        QString msg;
        int stage;
        QString label; // the progress text afterwards
        QString box; // the box shown, empty for none
        bool closes;
    } cases[] = {
        { 0, "sensor text", 13, "升级ext4...", "", false },
        { 0, "sensor text", 77, "sensor text", "", false },
        { 50, "ignored", 0, "升级固件期间，请勿断开相机或切断电源!", "", false },
        { 150, "half way", 0, " half way", "", false },
        { -7, "why", 3, "更新失败,失败码:-7,关闭关联进程失败", "更新失败,失败码:-7,关闭关联进程失败", true },
        { -12, "boom", 0, "更新失败,失败码:-12 boom", "更新失败,失败码:-12 boom", true },
        { -50, "UC49 full", 0, "更新失败,失败码:-50 UC49 full", diskWarning, true },
        { 1, "done", 0, successText, successText, true },
    };
    for (const auto &c : cases) {
        answers.shown.clear();
        DialogRun run("MXB");
        // Calls the slot directly, so no package, ping or connection is involved and the outcome
        // can be checked without waiting.
        run.dialog.slotStatusChanged(c.code, c.msg, c.stage);
        EXPECT_EQ(run.progressText(), c.label) << c.code;
        EXPECT_EQ(answers.messages(), c.box.isEmpty() ? QStringList() : QStringList({ c.box })) << c.code;
        EXPECT_EQ(run.finished.count(), c.closes ? 1 : 0) << c.code;
        if (c.code == 0) {
            EXPECT_FALSE(run.child<QProgressBar>("progressBar")->isHidden());
            EXPECT_FALSE(run.child<QPushButton>("pb_close")->isEnabled());
        }
        // A final code, whether success or failure, signals the empty address; the progress codes
        // are not checked for it.
        if (c.code < 0 || c.code == 1) {
            EXPECT_EQ(run.states, QStringList({ QString() }));
        }
    }
}

} // namespace
