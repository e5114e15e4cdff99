// The sensor settings dialog: password notes, the lock and orientation sent as AuthorityInfo, the clock, and secrets.
#include "sensorsettings/sensorsetting.h"

#include "workspacefixture.h"

#include "core/logdestinations.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "support/settle.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <algorithm>

namespace kavrin::test {
namespace {

// Tests the settings dialog at two levels. SensorSettingFormTest builds it from a ConfigData alone
// and checks notes, enabled states and the parts a model hides. SensorSettingTest opens it through
// a connected workspace whose pages come from SettingsFactory, clicks its controls and reads what
// the emulated sensor received. Widgets are found by object name through child(), and authority()
// waits for the lock records. Since these pile up from the start of a test, each step asks for one
// more than the step before.
template<typename T> T *child(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Gives the text whether or not the label is visible, so tests that care about visibility check it
// separately.
QString text(QWidget *dialog, const char *label)
{
    return child<QLabel>(dialog, label)->text();
}

// The notes exactly as the dialog shows them; a changed wording there has to be changed here too.
const QString LengthNote = QStringLiteral("密码长度6-8位，支持字母、数字以及特殊字符@!~_$");
const QString MismatchNote = QStringLiteral("密码不一致");

// A dialog of its own with no link: what the user may type and what the notes say.
class SensorSettingFormTest : public ::testing::Test
{
protected:
    // Fills the configuration before building the dialog, which takes its opening state from it.
    // The hub is null, so nothing here can reach a sensor.
    std::unique_ptr<SensorSetting> make(bool openLock, const QString &password, const QString &model = "MXT-100")
    {
        AuthorityInfo info;
        info.IsOpenLock = openLock;
        info.Password = password;
        config->setAuthorityInfo(info);
        DeviceInfo device;
        device.model = model;
        config->setDeviceInfo(device);
        return std::make_unique<SensorSetting>(config, nullptr);
    }
    // Shared by all dialogs of a test: each make() replaces the records, so one dialog is checked
    // completely before the next is made.
    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.7"));
};

TEST_F(SensorSettingFormTest, notesFollowWhatIsTypedInBothFields)
{
    struct Case
    {
        const char *first, *second;
        const QString note1, note2;
        bool canUpdate;
    };
    // A filled field is judged by length first and by equality after that. With abcde and abcdefg
    // the first has five characters and gets the length note; the second has seven, which is
    // allowed, but differs and gets the mismatch note. An empty field gets no note, yet the button
    // stays off until both are valid and equal.
    const Case cases[] = {
        { "", "", "", "", false },
        { "abc", "", LengthNote, "", false },
        { "", "ab", "", LengthNote, false },
        { "abcdef", "abcdeg", MismatchNote, MismatchNote, false },
        { "abcdef", "abcdef", "", "", true },
        { "abcde", "abcdefg", LengthNote, MismatchNote, false },
        { "abcdef", "", "", "", false },
        { "Ab$9_!~@", "Ab$9_!~@", "", "", true },
    };
    // One dialog runs through all the cases, so a note left over from the case before would show
    // up as a failure.
    auto dialog = make(true, QString());
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        // setText() does not ask the validator, so the cases test the notes alone; the typing
        // below tests the validator.
        child<QLineEdit>(dialog.get(), "lineEdit_password")->setText(QString::fromUtf8(c.first));
        child<QLineEdit>(dialog.get(), "lineEdit_ConfirmPassword")->setText(QString::fromUtf8(c.second));
        EXPECT_EQ(text(dialog.get(), "label_note1"), c.note1);
        EXPECT_EQ(text(dialog.get(), "label_note2"), c.note2);
        EXPECT_EQ(child<QPushButton>(dialog.get(), "pushButton_UpdatePassword")->isEnabled(), c.canUpdate);
    }
    // Typing goes through the validator: nothing outside the set, no ninth character.
    auto *field = child<QLineEdit>(dialog.get(), "lineEdit_password");
    field->clear();
    dialog->show();
    // The space, the # and the - are refused one by one, which leaves abcdef12345; the field is
    // full after eight characters, so 345 is dropped as well.
    QTest::keyClicks(field, QStringLiteral("ab cd#ef-12345"));
    EXPECT_EQ(field->text(), QStringLiteral("abcdef12"));
}

TEST_F(SensorSettingFormTest, opensInTheStoredStateAndHidesOrientationOnFixedModels)
{
    auto noPassword = make(true, QString());
    noPassword->show();
    EXPECT_TRUE(child<QRadioButton>(noPassword.get(), "radioButton")->isChecked());
    // The note is visible only because the lock is on and has no password; the dialog made with
    // the lock off below hides it.
    EXPECT_TRUE(child<QLabel>(noPassword.get(), "label_note3")->isVisible());
    EXPECT_EQ(text(noPassword.get(), "label_note3"), QStringLiteral("无密码，请设置密码"));
    EXPECT_TRUE(child<QLineEdit>(noPassword.get(), "lineEdit_password")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(noPassword.get(), "pushButton_UpdatePassword")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(noPassword.get(), "lineEdit_password")->echoMode(), QLineEdit::Password);
    // The default model of make() can turn its picture, so the orientation part is there; the
    // models further down are the opposite case.
    EXPECT_TRUE(child<QWidget>(noPassword.get(), "widget_2")->isVisible());

    // A stored password does not matter while the lock is off: the field and the buttons stay
    // disabled.
    auto off = make(false, QStringLiteral("abcdef"));
    off->show();
    EXPECT_FALSE(child<QLabel>(off.get(), "label_note3")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(off.get(), "lineEdit_ConfirmPassword")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(off.get(), "pushButton_Cancel")->isEnabled());

    // The letters count in any case and at any place in the name: mza in the middle, MZC at the
    // start, mZa at the end.
    for (const char *model : { "LX-mza20", "MZC-1", "xmZa" }) {
        auto fixed = make(false, QString(), QString::fromLatin1(model));
        fixed->show();
        EXPECT_FALSE(child<QWidget>(fixed.get(), "widget_2")->isVisible()) << model;
        EXPECT_FALSE(child<QLabel>(fixed.get(), "label")->isVisible()) << model;
    }
}

class SettingsFactory : public RecordingFactory
{
public:
    ISensorSettings *createSensorSettings(const WorkspacePageContext &context, QWidget *parent) override
    {
        dialog = new SensorSetting(context.config, context.hub, parent);
        return dialog;
    }
    SensorSetting *dialog = nullptr;
};

// The dialog of a connected workspace: what reaches the emulated sensor.
class SensorSettingTest : public WorkspaceTest
{
protected:
    void SetUp() override
    {
        WorkspaceTest::SetUp();
        // A fatal failure or a skip in the base SetUp() only returns from that function, so it has
        // to be asked for here before going on.
        if (HasFatalFailure() || IsSkipped())
            return;
        settings = std::make_shared<SettingsFactory>();
        // Replaces the base fixture's factory and installs it before any test opens the workspace,
        // so the workspace makes its settings dialog through this one.
        factory = settings;
        WorkspacePageFactory::install(factory);
        // Built again because it writes to the log of the factory it is given, which is now the
        // new one.
        host = std::make_unique<RecordingHost>(factory->log);
    }

    // Connects, loads and opens the dialog once (the modal run is answered at once).
    void openDialog()
    {
        open();
        connectAndLoad();
        workspace->showSensorSettings();
        dialog = settings->dialog;
        ASSERT_NE(dialog, nullptr);
        // The modal run has already ended, so the dialog is shown again without blocking and the
        // test can click in it.
        dialog->show();
        boxes.clear(); // the dialog's own modal run
    }

    // The AuthorityInfo records the sensor got, waiting until there are count of them.
    QList<QJsonObject> authority(int count)
    {
        // Waits for at least count records, for up to three seconds. A record too many is not
        // noticed here, which is why callers compare the size themselves.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sensor->receivedWithOrder("AuthorityInfo").size() >= count; }, 3000));
        QList<QJsonObject> records;
        for (const QJsonObject &message : sensor->receivedWithOrder("AuthorityInfo"))
            records.append(message.value("AuthorityInfo").toObject());
        return records;
    }

    // Sets the first field and then the second; only the state after both is of interest to the
    // callers.
    void typePassword(const QString &first, const QString &second)
    {
        child<QLineEdit>(dialog, "lineEdit_password")->setText(first);
        child<QLineEdit>(dialog, "lineEdit_ConfirmPassword")->setText(second);
    }

    std::shared_ptr<SettingsFactory> settings;
    SensorSetting *dialog = nullptr;
};

TEST_F(SensorSettingTest, lockIsEnabledUpdatedAndDisabledThroughAuthorityInfo)
{
    // Put in before the dialog is opened, because the workspace loads the configuration while
    // connecting. The lock is off but a password is stored, so the switch has something to turn
    // on.
    responder->configuration().insert(
        "AuthorityInfo",
        QJsonObject {
            { "IsOpenLock", false }, { "Password", "old_pw1" }, { "IsLocked", true }, { "ImageRotate", false } });
    openDialog();
    QSignalSpy openLock(workspace->config().get(), &ConfigData::signalIsOpenLock);
    auto *lockSwitch = child<QRadioButton>(dialog, "radioButton");

    // What the dialog reports right at each step; a configuration reload may report again later.
    int reported = openLock.count();
    lockSwitch->click();
    ASSERT_GT(openLock.count(), reported);
    EXPECT_TRUE(openLock.at(reported).at(0).toBool()) << "a password exists";
    QList<QJsonObject> sent = authority(1);
    ASSERT_EQ(sent.size(), 1);
    // The whole record is compared: only IsOpenLock may change, and the password and the other
    // flags have to go back as they came.
    EXPECT_EQ(sent[0],
              (QJsonObject {
                  { "IsOpenLock", true }, { "Password", "old_pw1" }, { "IsLocked", true }, { "ImageRotate", false } }));

    typePassword(QStringLiteral("new_pw2"), QStringLiteral("new_pw2"));
    // Makes the password readable on purpose, so that the reopened dialog can show that it masks
    // the field again.
    child<QPushButton>(dialog, "pushButton_show1")->click();
    EXPECT_EQ(child<QLineEdit>(dialog, "lineEdit_password")->echoMode(), QLineEdit::Normal);
    reported = openLock.count();
    child<QPushButton>(dialog, "pushButton_UpdatePassword")->click();
    ASSERT_GT(openLock.count(), reported);
    EXPECT_TRUE(openLock.last().at(0).toBool());
    sent = authority(2);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].value("Password").toString(), QStringLiteral("new_pw2"));
    EXPECT_TRUE(sent[1].value("IsOpenLock").toBool());
    EXPECT_FALSE(dialog->isVisible());
    // The local copy is updated along with the sensor, without waiting for the next reload.
    EXPECT_EQ(workspace->config()->authorityInfo().Password, QStringLiteral("new_pw2"));

    // Reopened: empty masked fields, no notes.
    workspace->showSensorSettings();
    // A second dialog would have gone through the factory and replaced this pointer.
    EXPECT_EQ(settings->dialog, dialog) << "the workspace keeps one dialog";
    EXPECT_TRUE(child<QLineEdit>(dialog, "lineEdit_password")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(dialog, "lineEdit_ConfirmPassword")->text().isEmpty());
    EXPECT_EQ(child<QLineEdit>(dialog, "lineEdit_password")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(child<QPushButton>(dialog, "pushButton_show1")->isChecked());
    EXPECT_TRUE(text(dialog, "label_note1").isEmpty());
    // isHidden() asks for the label's own state and works even when the dialog around it is not on
    // screen, where isVisible() would be false in any case.
    EXPECT_TRUE(child<QLabel>(dialog, "label_note3")->isHidden());

    reported = openLock.count();
    lockSwitch->click();
    ASSERT_GT(openLock.count(), reported);
    EXPECT_FALSE(openLock.at(reported).at(0).toBool());
    sent = authority(3);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_FALSE(sent[2].value("IsOpenLock").toBool());
    EXPECT_EQ(sent[2].value("Password").toString(), QStringLiteral("new_pw2")) << "switching off keeps the password";
    EXPECT_FALSE(child<QLineEdit>(dialog, "lineEdit_password")->isEnabled());
    EXPECT_EQ(responder->configuration().value("AuthorityInfo").toObject(), sent[2]) << "the sensor keeps it";
}

TEST_F(SensorSettingTest, orientationIsRefusedWhileRunningAndWarnsAboutARegisteredTemplate)
{
    openDialog();
    auto *rotate = child<QRadioButton>(dialog, "radioButton_rotate");
    auto *standard = child<QRadioButton>(dialog, "radioButton_std");
    EXPECT_TRUE(standard->isChecked());

    // Any choice of orientation has to be refused in this state, before anything is stored or
    // sent.
    workspace->config()->setRunningState(2);
    rotate->click();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_EQ(boxes[0], QStringLiteral("该功能无法在相机处于拍摄状态下配置，请停止当前状态后再配置！"));
    // The click had already moved the radio button, so the dialog has to put the earlier choice
    // back.
    EXPECT_TRUE(standard->isChecked());
    EXPECT_FALSE(rotate->isChecked());
    EXPECT_FALSE(workspace->config()->authorityInfo().ImageRotate);

    workspace->config()->setRunningState(0);
    boxes.clear();
    rotate->click();
    QList<QJsonObject> sent = authority(1);
    // Records are counted from the start of the test, so exactly one here also covers the refused
    // click above.
    ASSERT_EQ(sent.size(), 1) << "the refused choice sent nothing";
    EXPECT_TRUE(sent[0].value("ImageRotate").toBool());
    EXPECT_TRUE(boxes.isEmpty()) << "no template image, no second message";

    // A reference into the configuration, so the template added below is what the dialog finds on
    // the next click.
    ProjectConfig &project = workspace->config()->currentProjectConfig();
    project.TemplateList.resize(1);
    project.TemplateList[0].ElementList.resize(1);
    // Any text that is not empty will do: it makes the project count as having a template image.
    project.TemplateList[0].ElementList[0].SrcRawData = QStringLiteral("AAAA");
    standard->click();
    sent = authority(2);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_FALSE(sent[1].value("ImageRotate").toBool());
    // The warning does not hold the change back: the record was sent as well.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("如果方案中，已经配置了具体内容")));
}

TEST_F(SensorSettingTest, syncSendsThePcClockAndSaysOnlyThatTheRequestLeft)
{
    openDialog();
    // Read before the click, so the times that are sent can be compared with it; two seconds are
    // allowed for the way there.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    child<QPushButton>(dialog, "pushButton_syncTime")->click();
    EXPECT_TRUE(factory->log.has("host.showToast(0,同步请求已发送,3000)"))
        << factory->log.calls.join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sensor->receivedWithOrder("SyncSystemTime").isEmpty(); }, 3000));
    const QJsonObject sent = sensor->receivedWithOrder("SyncSystemTime").first();
    // JSON numbers arrive as doubles, which hold a millisecond clock of this size exactly.
    const qint64 seconds = qint64(sent.value("TimeSec").toDouble());
    const qint64 ms = qint64(sent.value("TimeMSec").toDouble());
    EXPECT_LE(qAbs(ms - before), 2000);
    EXPECT_LE(qAbs(seconds - before / 1000), 2);
    const QDateTime shown = QDateTime::fromString(sent.value("Time").toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    ASSERT_TRUE(shown.isValid()) << sent.value("Time").toString().toStdString();
    // A text without a zone is read as local time, so this also shows that Time carries the PC's
    // local clock and not UTC.
    EXPECT_LE(qAbs(shown.toSecsSinceEpoch() - seconds), 2);
    EXPECT_EQ(responder->syncedClockMs(), ms);
}

TEST_F(SensorSettingTest, theLockPasswordReachesNoFileEvenWithDebugLogging)
{
    // The folder above HOME, so the search covers files written beside HOME as well as inside it.
    const QString root = QDir(QString::fromLocal8Bit(qgetenv("HOME"))).absoluteFilePath(QStringLiteral(".."));
    QDir().mkpath(root + "/log");
    QsLogging::Logger &logger = QsLogging::Logger::instance();
    // The most talkative level, so no message that might hold the password is filtered out before
    // it reaches the file.
    logger.setLoggingLevel(QsLogging::TraceLevel);
    // Added before the dialog opens, so connecting and loading are logged too.
    logger.addDestination(std::make_shared<QsLogging::FileDestination>(root + "/log/log.txt"));
    openDialog();
    const QString secret = QStringLiteral("Zq7!x~9$");
    child<QRadioButton>(dialog, "radioButton")->click();
    typePassword(secret, secret);
    child<QPushButton>(dialog, "pushButton_UpdatePassword")->click();
    // The click on the switch sent the first record, the update the second; this makes sure the
    // password really went through the program before the files are searched.
    ASSERT_EQ(authority(2).last().value("Password").toString(), secret);
    // The sensor reports the record back with the whole configuration.
    QSignalSpy handedOn(workspace, &Equipment::signalRcvDataFromArm);
    workspace->requestEquipmentParameters();
    ASSERT_TRUE(QTest::qWaitFor(
        [&handedOn] {
            return std::any_of(handedOn.cbegin(), handedOn.cend(), [](const QList<QVariant> &message) {
                return message.at(0).toJsonObject().value("Content").toObject().value("Order").toString() == "Get";
            });
        },
        3000));
    // Lets the work that the answer has queued run, so whatever it logs is included in the search.
    kavrin::test::runQueuedWork();
    delete workspace;
    // Nothing in the fixture may use or delete the workspace again after this point.
    workspace = nullptr;
    // The log is ended before the search, so the files are read after the last message.
    QsLogging::Logger::destroyInstance();

    bool logged = false;
    // Goes through all folders below the root and includes hidden files, where settings are often
    // kept.
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << file.fileName().toStdString();
        // Remembers whether one of the files holds the message about the update; the search goes
        // on through the rest either way.
        logged = logged || bytes.contains("lock password updated");
    }
    // Without this the test would also pass if nothing had been logged or the search had looked in
    // the wrong folder.
    EXPECT_TRUE(logged) << "the update itself is logged";
}

} // namespace
} // namespace kavrin::test
