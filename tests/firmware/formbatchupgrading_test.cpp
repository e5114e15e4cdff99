// Batch upgrade dialog: rows and selection, package picking, the working folder, and a batch of
// twelve emulated sensors with at most ten workers and one transfer at a time.
#include "core/programfolder.h"
#include "firmware/formbatchupgrading.h"
#include "firmware/formbatchupgradingbase.h"
#include "modalanswers.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/upgradescript.h"
#include "upgradefixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace kavrin::test;
using kavrin::emulator::SensorEmulator;
using kavrin::emulator::UpgradeScript;

namespace {

// Tests the batch dialog first on its own, with made-up device lists and files, and then with
// twelve emulated sensors. Widgets are found by object name and clicked as a user would, while
// ModalAnswers supplies the picked file and records the boxes. In the large batch the sensors take
// the firmware but withhold their outcome, so the test decides when a worker ends and can observe
// the limits on workers and transfers. Device i gets the address of emulator i, which ties rows to
// sensors.
template<typename T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QCheckBox *rowBox(FormBatchUpgrading *row)
{
    return child<QCheckBox>(row, "checkBox_bu_sel");
}

QList<EquipmentInfo> devicesWithStates(const QStringList &states)
{
    QList<EquipmentInfo> devices;
    for (int i = 0; i < states.size(); ++i)
        devices.append(deviceAt(sensorAddress(i), "MXB", states.at(i)));
    return devices;
}

// Of the seven states only the first and third in the list, idle and abnormal, leave the row's box
// enabled; that is why the loops compare with 0 and 2.
TEST(FormBatchUpgradingTest, onlyIdleAndAbnormalSensorsCanBeTicked)
{
    ModalAnswers answers;
    FormBatchUpgradingBase dialog(
        devicesWithStates({ "空闲", "使用中", "异常", "已占用", "不可达", "离线", "升级中" }));
    auto *all = child<QCheckBox>(&dialog, "checkBox_bu_sel");
    const auto rows = dialog.rows();
    ASSERT_EQ(rows.size(), 7);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rowBox(rows[i].get())->isEnabled(), i == 0 || i == 2) << i;

    all->click(); // nothing ticked: ticks every selectable row
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->isChecked(), i == 0 || i == 2) << i;
    // The box is ticked only when all rows are, so with two of seven it stays clear and the
    // property isSonChecked carries the partial state.
    EXPECT_FALSE(all->isChecked()); // not every row is ticked
    EXPECT_TRUE(all->property("isSonChecked").toBool());

    // The click decides by the rows and not by the box's own look: as some rows are ticked, it
    // clears them although the box appears empty.
    all->click(); // some ticked: unticks all
    for (const auto &row : rows)
        EXPECT_FALSE(row->isChecked());
    EXPECT_FALSE(all->property("isSonChecked").toBool());

    // Ticking a single row has to update the property too, otherwise the next click on the upper
    // box would tick rows instead of clearing them.
    rowBox(rows[2].get())->click();
    EXPECT_TRUE(rows[2]->isChecked());
    EXPECT_TRUE(all->property("isSonChecked").toBool());
    all->click();
    EXPECT_FALSE(rows[2]->isChecked());
}

// With no rows there is none left unticked, so the box stays ticked. The upgrade button must
// therefore look for ticked devices and not rely on this box.
TEST(FormBatchUpgradingTest, withoutDevicesSelectAllShowsTickedAndUpgradeAsksForDevices)
{
    ModalAnswers answers;
    FormBatchUpgradingBase dialog({});
    auto *all = child<QCheckBox>(&dialog, "checkBox_bu_sel");
    all->click();
    EXPECT_TRUE(all->isChecked());
    child<QPushButton>(&dialog, "pushButton_upgrade")->click();
    EXPECT_EQ(answers.messages(), QStringList({ "请先选择需要升级的设备!" }));
}

TEST(FormBatchUpgradingTest, rowShowsTheDeviceWithLongTextsBroken)
{
    EquipmentInfo device = deviceAt("10.1.2.3", "MXB", "异常");
    device.setId("abcdefghij");
    device.setFirmware("V1.2.3.4567");
    FormBatchUpgrading row(device);
    // A name of ten characters is broken after the fifth, and one of eight stays whole.
    EXPECT_EQ(child<QLabel>(&row, "label_bu_name")->text(), "abcde\r\nfghij");
    // The version has eleven characters and is broken after the eighth, which leaves "567" for the
    // second line; ten characters still fit on one.
    EXPECT_EQ(child<QLabel>(&row, "label_bu_ver")->text(), "V1.2.3.4\r\n567");
    EXPECT_EQ(child<QLabel>(&row, "label_bu_type")->text(), "MXB-real");
    EXPECT_EQ(child<QLabel>(&row, "label_bu_ip")->text(), "10.1.2.3");
    EXPECT_EQ(child<QLabel>(&row, "labStatusScript")->text(), "异常");
    EXPECT_EQ(FormBatchUpgrading::nameText("abcdefgh"), "abcdefgh");
    EXPECT_EQ(FormBatchUpgrading::versionText("V1.2.3.456"), "V1.2.3.456");

    // The sign of the code picks the colour: 0 is a step in black, -1 a failure in red and 1 a
    // success in green.
    row.slotSetUpgradeTips(0, "step");
    auto *tips = child<QLabel>(&row, "label_up_status");
    EXPECT_EQ(tips->property("tipLabelColor").toString(), "black");
    row.slotSetUpgradeTips(-1, "failed");
    EXPECT_EQ(tips->text(), "failed");
    EXPECT_EQ(tips->property("tipLabelColor").toString(), "red");
    row.slotSetUpgradeTips(1, "done");
    EXPECT_EQ(tips->property("tipLabelColor").toString(), "green");
    row.slotSetProgressVal(42);
    EXPECT_EQ(child<QProgressBar>(&row, "progressBar")->value(), 42);
}

TEST(FormBatchUpgradingTest, pickerAcceptsOnlyPackagesUpToOneGibibyte)
{
    ModalAnswers answers;
    QTemporaryDir dir;
    FormBatchUpgradingBase dialog(devicesWithStates({ "空闲" }));
    auto *browse = child<QPushButton>(&dialog, "pushButton_browse_more");
    auto *path = child<QLineEdit>(&dialog, "lineEdit_path");
    // Makes a file of the given size without writing content, so the gibibyte cases stay quick,
    // and returns its full path for the picker.
    const auto sparse = [&](const QString &name, qint64 size) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return file.fileName();
    };

    // The order of the two checks matters: without a ticked device the missing package is not
    // mentioned, so these clicks give two different messages.
    child<QPushButton>(&dialog, "pushButton_upgrade")->click(); // ticked nothing yet
    rowBox(dialog.rows().first().get())->click();
    child<QPushButton>(&dialog, "pushButton_upgrade")->click(); // no package yet
    // The extension check is case sensitive, so this small file is refused for its upper-case
    // ending and not for its size.
    answers.pickedFile = sparse("firmware.NGU", 10);
    browse->click();
    answers.pickedFile = sparse("big.ngu", FormBatchUpgradingBase::MaxPackageSize + 1);
    browse->click();
    EXPECT_EQ(answers.messages(),
              QStringList({ "请先选择需要升级的设备!", "请打开正确的文件！!", "请选择正确的升级固件!",
                            "无法升级，文件大小大于1G,请重新选择固件升级包!" }));
    EXPECT_TRUE(path->text().isEmpty());
    answers.pickedFile.clear(); // cancelled
    browse->click();
    EXPECT_TRUE(path->text().isEmpty());

    answers.pickedFile = sparse("exact.gta", FormBatchUpgradingBase::MaxPackageSize);
    browse->click();
    EXPECT_EQ(path->text(), answers.pickedFile);
    EXPECT_EQ(dialog.packagePath(), answers.pickedFile);
    const QSettings settings(core::programFolder() + "/config/config.ini", QSettings::IniFormat);
    // Picking a valid package stores its folder, not the file itself, in the program's settings.
    EXPECT_EQ(settings.value("BatchUpgrade/SelPath").toString(), dir.path());
    // Still the four earlier boxes: neither the cancelled picker nor the accepted file added one.
    EXPECT_EQ(answers.messages().size(), 4);
}

TEST(FormBatchUpgradingTest, folderTreeDeletionRemovesLinksWithoutFollowingThem)
{
    QTemporaryDir dir;
    const QString tree = dir.filePath("tree");
    const QString outside = dir.filePath("outside");
    QDir().mkpath(tree + "/sub/deeper");
    QDir().mkpath(outside);
    ASSERT_TRUE(writeBytes(tree + "/sub/deeper/f", "x"));
    ASSERT_TRUE(writeBytes(outside + "/keep", "x"));
    // The link leads out of the tree. Deletion has to remove the link itself; descending through
    // it would take the file "keep" with it.
    ASSERT_TRUE(QFile::link(outside, tree + "/sub/link"));
    FormBatchUpgradingBase dialog({});
    // An empty path must be refused, because QDir takes it as the current directory.
    EXPECT_FALSE(dialog.DelDir(""));
    // A folder that does not exist counts as deleted, so callers need not check for it first.
    EXPECT_TRUE(dialog.DelDir(dir.filePath("missing")));
    EXPECT_TRUE(dialog.DelDir(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep"));
}

class BatchUpgradeTest : public ::testing::Test
{
protected:
    // Two more than the worker limit of ten, so that some sensors have to wait for a free worker.
    static constexpr int SensorCount = 12;

    void SetUp() override
    {
        KAVRIN_REQUIRE_PRIVATE_NETWORK();
        for (int i = 0; i < SensorCount; ++i) {
            // Emulators are held by pointer, so they stay in place as the vector grows and the
            // reference handed to each script remains valid.
            sensors.push_back(
                std::make_unique<SensorEmulator>(kavrin::emulator::SensorIdentity(), QHostAddress(sensorAddress(i))));
            ASSERT_TRUE(sensors.back()->start()) << qPrintable(sensors.back()->errorString());
            scripts.push_back(std::make_unique<UpgradeScript>(*sensors.back()));
            scripts.back()->setHeartbeatInterval(50);
            // Data received at once; the outcome only when the test releases the sensor.
            scripts.back()->setReports({ { 0, 1, "recv", 10 } });
        }
        ASSERT_TRUE(addTestNetwork());
        ASSERT_TRUE(writePackage(dir.filePath("batch.gta"), t4Package("MXB", { { "MXB", "" } })));
    }

    ShortUpgradeTimings timings;
    QTemporaryDir dir;
    std::vector<std::unique_ptr<SensorEmulator>> sensors;
    // Declared after the sensors and therefore destroyed before them, since each script was built
    // on a reference to its sensor.
    std::vector<std::unique_ptr<UpgradeScript>> scripts;
};

TEST_F(BatchUpgradeTest, twelveSensorsRunTenAtMostWithSerialTransfersAndReportTheFailure)
{
    // Goes up when a sensor gets an upgrade request and down when it has the complete file. A peak
    // of 1 thus means that no request went out while another file was still on its way.
    int inTransfer = 0;
    int maxInTransfer = 0;
    for (int i = 0; i < SensorCount; ++i) {
        QObject::connect(sensors[i].get(), &SensorEmulator::signalMessageReceived, [&](int link, const QJsonObject &m) {
            if (link == SensorEmulator::UpgradeLink && m.value("CommKeyUpgradeProcess") == "CommValUpgradeReq")
                maxInTransfer = qMax(maxInTransfer, ++inTransfer);
        });
        QObject::connect(scripts[i].get(), &UpgradeScript::signalFileReceived, [&] { --inTransfer; });
    }
    // Something the user keeps in the application's data folder, and a leftover of an earlier batch.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Starting a batch must clear this old folder, while the user's file in the data folder has to
    // survive.
    QDir().mkpath(FormBatchUpgradingBase::workingFolder() + "/20200101000000000");
    ASSERT_TRUE(writeBytes(dataFolder + "/keep.txt", "mine"));

    ModalAnswers answers;
    answers.pickedFile = dir.filePath("batch.gta");
    QStringList idle;
    for (int i = 0; i < SensorCount; ++i)
        idle << "空闲";
    QList<EquipmentInfo> devices = devicesWithStates(idle);
    // Takes row 3 and moves the later sensors down by one: sensors 0 to 2 keep their rows, and
    // sensor 3 is found in row 4.
    devices.insert(3, deviceAt("127.0.0.99", "MXB", "使用中")); // listed, never upgraded
    FormBatchUpgradingBase dialog(devices);
    dialog.show();
    int maxRunning = 0;
    // Samples the number of workers every 5 ms whenever events are processed, so the peak is
    // recorded during the waits below as well.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { maxRunning = qMax(maxRunning, dialog.runningWorkers()); });
    watch.start(5);

    child<QPushButton>(&dialog, "pushButton_browse_more")->click();
    child<QCheckBox>(&dialog, "checkBox_bu_sel")->click();
    child<QPushButton>(&dialog, "pushButton_upgrade")->click();
    // Running is checked right after the click; if a check refused the batch, the recorded boxes
    // tell which one.
    ASSERT_TRUE(dialog.isBatchRunning()) << qPrintable(answers.messages().join('|'));
    EXPECT_TRUE(QFileInfo::exists(dataFolder + "/keep.txt"));
    EXPECT_FALSE(QFileInfo::exists(FormBatchUpgradingBase::workingFolder() + "/20200101000000000"));
    EXPECT_TRUE(QFileInfo(dialog.temporaryPackage()).isFile());
    EXPECT_TRUE(dialog.temporaryPackage().startsWith(FormBatchUpgradingBase::workingFolder() + "/"));
    EXPECT_EQ(child<QLabel>(dialog.rows().first().get(), "label_up_status")->text(), "等待升级");

    // Escape and the close button do nothing while the batch runs.
    EXPECT_FALSE(child<QPushButton>(&dialog, "pb_close")->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());

    // Ten workers hold their sensors; the eleventh waits for one of them to end.
    const auto announced = [&] {
        int n = 0;
        for (const auto &script : scripts)
            n += script->announcements().isEmpty() ? 0 : 1;
        return n;
    };
    // Both conditions are needed: ten workers may be running before all ten have announced their
    // file, as the transfers follow one another.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.runningWorkers() == 10 && announced() == 10; }, 30000));
    QTest::qWait(400); // and no more start within this time
    EXPECT_EQ(dialog.runningWorkers(), 10);
    EXPECT_EQ(announced(), 10);
    // Remembers who has had an outcome, because release() is called again and again and must not
    // send a second one.
    std::vector<bool> released(SensorCount, false);
    // Sends the outcome to sensors that have the complete file and skips the rest until a later
    // call. Sensor 5 reports failure -40, all others success.
    const auto release = [&] {
        for (int i = 0; i < SensorCount; ++i) {
            if (released[i] || scripts[i]->receivedFiles().isEmpty())
                continue;
            released[i] = true;
            if (i == 5)
                scripts[i]->sendReports({ { -40, 0, "disk full" } });
            else
                scripts[i]->sendReports({ { 1, 0, "ok" } });
        }
    };
    // Ends the workers whose file has arrived, which makes room for the last two sensors to be
    // announced.
    release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return announced() == SensorCount; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The wait condition also does work: sensors that received their file after the first
            // call are released here, and without this their workers would get no outcome and the
            // batch would not end.
            release();
            return !dialog.isBatchRunning();
        },
        60000));
    // Equality shows that the limit was reached and not merely respected.
    EXPECT_EQ(maxRunning, FormBatchUpgradingBase::WorkerLimit);
    EXPECT_EQ(maxInTransfer, 1);
    ASSERT_FALSE(answers.shown.isEmpty());
    EXPECT_EQ(answers.shown.last().text, "升级完成! 有设备升级失败,请检查!");
    EXPECT_EQ(answers.shown.last().icon, 4);
    // The failing sensor is included, since it reports its error only after taking the whole file.
    for (int i = 0; i < SensorCount; ++i)
        EXPECT_EQ(scripts[i]->receivedFiles().size(), 1) << i;
    EXPECT_TRUE(scripts.size() == SensorCount);
    const auto rows = dialog.rows();
    // Row 6 belongs to sensor 5, the one that reported the failure, because of the busy device
    // inserted at row 3.
    EXPECT_EQ(child<QLabel>(rows[6].get(), "label_up_status")->property("tipLabelColor").toString(), "red");
    EXPECT_EQ(child<QLabel>(rows[0].get(), "label_up_status")->property("tipLabelColor").toString(), "green");
    EXPECT_EQ(child<QProgressBar>(rows[0].get(), "progressBar")->value(), 100);
    // A row that was never selectable gets no status text, not even the one for waiting.
    EXPECT_TRUE(child<QLabel>(rows[3].get(), "label_up_status")->text().isEmpty());

    // Completed: only the close button responds.
    EXPECT_TRUE(child<QPushButton>(&dialog, "pb_close")->isEnabled());
    for (const char *name : { "pushButton_upgrade", "pushButton_browse_more", "checkBox_bu_sel" })
        EXPECT_FALSE(child<QWidget>(&dialog, name)->isEnabled()) << name;
    child<QPushButton>(&dialog, "pb_close")->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(BatchUpgradeTest, batchWithoutFailuresEndsWithSuccess)
{
    // Replaces the withheld outcome from SetUp by an immediate success, so this batch ends without
    // being released by the test.
    for (int i : { 0, 1 })
        scripts[i]->setReports({ { 0, 1, "recv" }, { 1, 0, "ok" } });
    ModalAnswers answers;
    answers.pickedFile = dir.filePath("batch.gta");
    FormBatchUpgradingBase dialog(devicesWithStates({ "空闲", "异常" }));
    child<QPushButton>(&dialog, "pushButton_browse_more")->click();
    child<QCheckBox>(&dialog, "checkBox_bu_sel")->click();
    child<QPushButton>(&dialog, "pushButton_upgrade")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isBatchRunning(); }, 30000));
    // The success box is the only one: unlike the single-sensor dialog, a batch starts without
    // asking for confirmation.
    EXPECT_EQ(answers.messages(), QStringList({ "升级完成!" }));
    EXPECT_EQ(answers.shown.last().icon, 6);
}

} // namespace
