// The hand-eye calibration file panel on a real hub against the sensor emulator: import over the sensor's
// validation answers, failed uploads, deletion, VGR messages and the disconnect request.
#include "calibration/formimportcoordinatefile.h"

#include "calibrationfixture.h"
#include "core/importlimits.h"
#include "support/bytesread.h"
#include "support/settle.h"
#include "widgets/filechooser.h"
#include "widgets/modalexec.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavrin::test {
namespace {

// The project's id as it stands in the sensor-side file name, letters and digits alone. The
// upload's TemplateUuid field is compared with the fixture's Project instead.
const QString PlainProject = QStringLiteral("11111111222243338444555555555555");
// Lies below the projects folder, which matters for deletion: for a path outside it no request
// goes to the sensor.
const QString FormerPath = QStringLiteral("/usr/scanner/projects/temporary/former_calibration_matrix.json");
// Compared in two forms after an upload: as Base64 in the request, and as these same bytes in the
// emulator's store.
const QByteArray FileBytes = "{\"matrix\": [1, 0, 0, 1]}";

// Puts a panel on the linked hub and replaces both things that would wait for a person, the file
// chooser and the modal boxes, with answers taken from fields. A test sets chosen and answer,
// clicks, and reads what was asked, signalled and sent. The checks come straight after the click,
// so they rely on an import or deletion running to its end, time-out included, before click()
// returns.
class HandEyePanelTest : public CalibrationLinkTest
{
protected:
    void SetUp() override
    {
        // Comes first because the panel is built on the hub that this makes.
        link(QSize(8, 4));
        // A fatal assertion or a skip inside link() returns from link() alone, so without this
        // test the set-up would go on with a hub that may not be there.
        if (HasFatalFailure() || IsSkipped())
            return;
        panel = std::make_unique<FormImportCoordinateFile>(config, runner->hub);
        // Keeps the cases with a silent sensor short: they sit out this whole time before the
        // time-out message appears.
        panel->setRequestTimeoutMs(400);
        // The spies are made before the first click, so no signal of the panel's actions is
        // missed.
        messages = std::make_unique<QSignalSpy>(panel.get(), &FormImportCoordinateFile::signalMsg);
        visualDeletes
            = std::make_unique<QSignalSpy>(panel.get(), &FormImportCoordinateFile::signalDeleteVisualCompensation);
        endDeletes = std::make_unique<QSignalSpy>(panel.get(), &FormImportCoordinateFile::signalDeleteEndCompensation);

        ASSERT_TRUE(folder.isValid());
        file = folder.filePath("hand_eye.json");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(FileBytes);
        out.close();
        // The provider captures this fixture, so TearDown has to take it out again before the
        // fixture goes.
        FileChooser::setProviderForTesting([this](const FileChoiceRequest &request) {
            chooserCaptions << request.caption;
            // An empty list stands for a chooser closed without a choice.
            return chosen.isEmpty() ? QStringList() : QStringList { chosen };
        });
        // From here on an import takes the small valid file unless a test sets another path.
        chosen = file;
        // Records the text of a box and answers at once; a real box would hold the test until
        // someone clicked.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes << request.text;
            return answer;
        });
    }

    // Goes backwards through SetUp: the providers that point into this fixture first, then the
    // panel, and the link last, because the panel works on the link's hub.
    void TearDown() override
    {
        ModalExec::setAnswerProviderForTesting(nullptr);
        FileChooser::setProviderForTesting(nullptr);
        panel.reset();
        unlink();
    }

    // A file registered earlier, in the project and (after the project enters editing) in the panel.
    void registerFormerFile(int mode = 0)
    {
        // A reference, so the assignments below change the project's own record and not a copy.
        XStruct::CalibrationConfig &record = config->currentProjectConfig().Calibration;
        record.HandEyeTransFormFilePath = FormerPath;
        record.HandEyeTransFormFileMD5 = QStringLiteral("former-md5");
        record.HandEyeTransFormFileRaw = QStringLiteral("Zm9ybWVy");
        record.HandEyeTransformMode = mode;
        record.HandEyeTransFormEnable = true;
        // Hands the record to the panel, so it must follow the assignments above; a field changed
        // later needs this call again, as the deletion test does.
        config->setProjectModel(XEnum::ProjectModel::EditProject);
        // The label is brought up to date on showing, and a panel already visible gets no new show
        // event unless it is hidden first.
        panel->hide();
        panel->show();
    }

    // Looks the label up by object name; a renamed widget gives a null pointer here and a crash,
    // not a failed expectation. The same holds for the button clicks below.
    QString shownMode() const { return panel->findChild<QLabel *>("labelTransformMode")->text(); }
    // The text of the newest signalMsg, or an empty string when none came, which the tables use to
    // mean "no message".
    QString lastMessage() const
    {
        return messages->isEmpty() ? QString() : messages->last().at(0).value<ToastText>().text();
    }
    // The state sent with the newest message: 0 after success, -1 after failure. 99 means that no
    // message came and differs from both.
    int lastState() const { return messages->isEmpty() ? 99 : messages->last().at(1).toInt(); }
    // The upload requests the emulator got since its last clearReceived(), oldest first.
    QList<QJsonObject> uploads() const { return sensor->receivedWithOrder("NewTemplateImage"); }
    void clickImport() { panel->findChild<QPushButton *>("btn_import")->click(); }
    void clickDelete() { panel->findChild<QPushButton *>("btn_delete")->click(); }

    std::unique_ptr<FormImportCoordinateFile> panel;
    std::unique_ptr<QSignalSpy> messages, visualDeletes, endDeletes;
    QTemporaryDir folder;
    QString file;
    // The path the chooser hands back; empty means that the user chose nothing.
    QString chosen;
    QStringList chooserCaptions;
    // Texts of the modal boxes in the order they appeared, both questions and error boxes.
    QStringList boxes;
    int answer = 1; // "确定"
};

TEST_F(HandEyePanelTest, importFollowsTheSensorsValidationAnswer)
{
    // One import: what is registered before it, what the user and the sensor answer, and what must
    // be left afterwards.
    struct Case
    {
        const char *name;
        int formerMode; // -1: nothing registered
        int answer; // to the overwrite question
        int errorCode, mode; // validation answer; mode -2: left out
        QStringList boxes;
        QString shown;
        bool uploaded;
    };
    const QString overwrite = QStringLiteral("是否覆盖原标定文件");
    const QString bad = QStringLiteral("导入文件错误!");
    // Modes 0, 1 and 2 are the arrangements the panel takes; 3 and a missing mode are refused. The
    // sensor error carries the valid mode 1, so the error code alone has to stop the import. In
    // the declined row the answer would bring mode 1 while mode 2 is registered, so the unchanged
    // label shows that nothing was taken over.
    const Case cases[] = {
        { "hand camera", -1, 1, 0, 0, {}, "手部相机", true },
        { "fixed, upward", -1, 1, 0, 1, {}, "固定相机-上视觉", true },
        { "fixed, downward", -1, 1, 0, 2, {}, "固定相机-下视觉", true },
        { "arrangement 3", -1, 1, 0, 3, { bad }, "无标定文件", false },
        { "no arrangement", -1, 1, 0, -2, { bad }, "无标定文件", false },
        { "sensor error", -1, 1, 4, 1, { bad }, "无标定文件", false },
        { "replacing, confirmed", 2, 1, 0, 1, { overwrite }, "固定相机-上视觉", true },
        { "replacing, declined", 2, -1, 0, 1, { overwrite }, "固定相机-下视觉", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The project and the panel each hold a record, so both are emptied; otherwise the file
        // imported in the row before would bring up the overwrite question.
        config->currentProjectConfig().Calibration = XStruct::CalibrationConfig();
        panel->resetCalibrationConfig();
        if (c.formerMode >= 0)
            registerFormerFile(c.formerMode);
        else
            panel->setCalibMode(-1);
        // Cleared after the registration above, so that the counts below belong to the click
        // alone.
        sensor->clearReceived();
        boxes.clear();
        messages->clear();
        visualDeletes->clear();
        endDeletes->clear();
        answer = c.answer;
        // Must be set before the click, as the panel asks for the validation during it.
        calibration->setValidation(c.errorCode, c.mode);

        clickImport();
        // Comparing the whole list also checks that no further box appeared, such as a question
        // when nothing was registered.
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(shownMode(), QString::fromUtf8(c.shown.toUtf8()));
        // The overwrite question comes before the sensor is asked, so declining leaves no
        // validation request at all, whereas a refused file has been validated once.
        const bool declined = c.answer != 1;
        EXPECT_EQ(sensor->receivedWithOrder("HandEyeTransferFileValidation").size(), declined ? 0 : 1);
        // Fatal on a mismatch, because the block below takes the first upload.
        ASSERT_EQ(uploads().size(), c.uploaded ? 1 : 0);
        // Both compensation signals go with a stored upload; a refused or declined import must
        // leave the compensations in place.
        EXPECT_EQ(visualDeletes->size(), c.uploaded ? 1 : 0);
        EXPECT_EQ(endDeletes->size(), c.uploaded ? 1 : 0);
        const XStruct::CalibrationConfig &project = config->currentProjectConfig().Calibration;
        if (c.uploaded) {
            const QJsonObject upload = uploads().first();
            EXPECT_EQ(upload.value("ImageSourceData").toString(), QString::fromLatin1(FileBytes.toBase64()));
            EXPECT_EQ(upload.value("TemplateUuid").toString(), Project);
            EXPECT_EQ(lastMessage(), QStringLiteral("导入标定完成"));
            EXPECT_EQ(lastState(), 0);
            // The project has to keep the very name the file was sent under, since deletion later
            // sends this path to the sensor.
            EXPECT_EQ(project.HandEyeTransFormFilePath, upload.value("ImageSourcePath").toString());
            // The sum comes with the upload's answer; when the emulator leaves it out, the import
            // fails, as the failed uploads test shows.
            EXPECT_FALSE(project.HandEyeTransFormFileMD5.isEmpty());
            EXPECT_EQ(project.HandEyeTransformMode, c.mode);
            EXPECT_TRUE(project.HandEyeTransFormEnable);
            // The panel's record and the project's must not drift apart: after an import they are
            // equal in all that the comparison covers.
            EXPECT_EQ(panel->calibrationConfig(), project);
            EXPECT_EQ(workspace->storedFile(project.HandEyeTransFormFilePath), FileBytes);
        } else {
            // A refused file is reported in a modal box and a declined one not at all, so neither
            // sends signalMsg.
            EXPECT_TRUE(messages->isEmpty());
            // What was registered before is still there, or the path is still empty if there was
            // nothing.
            EXPECT_EQ(project.HandEyeTransFormFilePath, c.formerMode >= 0 ? FormerPath : QString());
        }
    }
}

TEST_F(HandEyePanelTest, aFileOverTheLimitIsRefusedUnreadKeepingTheFormerOne)
{
    registerFormerFile(1);
    // Differs from the registered mode 1, so a file that slipped through would change the label to
    // the downward camera.
    calibration->setValidation(0, 2);
    const QString huge = folder.filePath("huge.json");
    {
        // The inner block closes the file before the panel looks at it.
        QFile out(huge);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(FileBytes);
        ASSERT_TRUE(out.resize(ImportLimits::HandEyeFileBytes + 1)); // sparse
    }
    chosen = huge;
    sensor->clearReceived();
    // The count covers the whole process, so other reads may add to it. The check below therefore
    // asks for less than one file's worth and not for zero.
    const qint64 before = bytesReadByProcess();
    clickImport();
    const qint64 read = bytesReadByProcess() - before;
    // A single box: the size is checked before the overwrite question, so the user isn't asked
    // about a file that can't be imported.
    EXPECT_EQ(boxes, QStringList({ QStringLiteral("文件大于1 MiB，无法导入") })) << "and no overwrite question";
    EXPECT_GE(read, 0);
    EXPECT_LT(read, ImportLimits::HandEyeFileBytes) << "the file was read";
    EXPECT_TRUE(sensor->receivedWithOrder("HandEyeTransferFileValidation").isEmpty());
    EXPECT_TRUE(uploads().isEmpty());
    EXPECT_EQ(config->currentProjectConfig().Calibration.HandEyeTransFormFilePath, FormerPath);
    // Still mode 1's text, and not that of the mode 2 the sensor would have answered.
    EXPECT_EQ(shownMode(), QStringLiteral("固定相机-上视觉"));

    // At the limit the file goes to the sensor.
    ASSERT_TRUE(QFile(huge).resize(ImportLimits::HandEyeFileBytes));
    // Drops the size message, so the list below holds this click's box alone.
    boxes.clear();
    answer = 1;
    clickImport();
    EXPECT_EQ(boxes, QStringList({ QStringLiteral("是否覆盖原标定文件") }));
    // Nothing was cleared since the refused click, so this one request also confirms that the
    // refused click sent none.
    EXPECT_EQ(sensor->receivedWithOrder("HandEyeTransferFileValidation").size(), 1);
}

TEST_F(HandEyePanelTest, everyUploadGetsANewSensorSideName)
{
    calibration->setValidation(0, 1);
    // The second import finds the first one's file registered and asks; 1 agrees to the
    // overwriting.
    answer = 1;
    clickImport();
    clickImport();
    // Both imports count, as the record of received messages isn't cleared between them.
    ASSERT_EQ(uploads().size(), 2);
    const QString first = uploads().at(0).value("ImageSourcePath").toString();
    const QString second = uploads().at(1).value("ImageSourcePath").toString();
    // The chosen file is the same both times, so the name can't depend on the content or the local
    // name alone.
    EXPECT_NE(first, second);
    for (const QString &name : { first, second }) {
        EXPECT_TRUE(name.startsWith("/usr/scanner/projects/temporary/" + PlainProject + "_")) << qPrintable(name);
        EXPECT_TRUE(name.endsWith("_calibration_matrix.json")) << qPrintable(name);
        // Four slashes lead up to the temporary folder's name and the fifth ends it, so the file's
        // own name adds no folder.
        EXPECT_EQ(name.count('/'), 5) << qPrintable(name);
    }
    // Nothing chosen: nothing asked of the sensor.
    chosen.clear();
    // Without this the two validation requests from above would still be counted.
    sensor->clearReceived();
    clickImport();
    EXPECT_TRUE(sensor->receivedWithOrder("HandEyeTransferFileValidation").isEmpty());
}

TEST_F(HandEyePanelTest, failedUploadsKeepTheFormerFileAndTheCompensations)
{
    // One way for an upload to fail, and the message that must reach the user.
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString message;
    };
    // The validation succeeds in each row, so the failure comes from the upload step. Two rows end
    // in the panel's general error text, the silent sensor in the time-out text, and a refusal in
    // the sensor's own words, passed on unchanged.
    const Case cases[] = {
        { "unsafe project uuid", [this] { config->currentProjectConfig().Uuid = "{../../etc}"; }, "导入文件错误!" },
        { "no MD5", [this] { calibration->setUploadMd5(false); }, "导入文件错误!" },
        { "late", [this] { workspace->setSilent("NewTemplateImage"); }, "导入标定文件超时" },
        { "refused", [this] { workspace->setRefused("NewTemplateImage", 5, "storage full"); }, "storage full" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registerFormerFile(0);
        // A copy taken before the click, since the project's record is changed in place.
        const XStruct::CalibrationConfig former = config->currentProjectConfig().Calibration;
        calibration->setValidation(0, 1);
        // Runs after the registration, so that the former file is already in place when the
        // emulator or the id is spoilt.
        c.arrange();
        messages->clear();
        sensor->clearReceived();
        clickImport();
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(lastState(), -1);
        // The two spies aren't cleared between rows, so zero here covers the rows before as well.
        EXPECT_EQ(visualDeletes->size(), 0);
        EXPECT_EQ(endDeletes->size(), 0);
        // A late answer changes nothing either, once the hub has handed it to this thread.
        bool handedOn = false;
        // Lives in this thread, so the queued connection delivers here. It is destroyed before
        // handedOn at the end of the round, which ends the connection while the flag captured by
        // reference still exists.
        QObject receiver;
        QObject::connect(
            runner->hub.get(), &CommuniManager::signalCommuniManagerToControl, &receiver,
            [&handedOn](const QJsonObject &message) {
                // Other messages pass through the hub too; the made-up sum picks out the pushed
                // one.
                const QJsonObject content = message.value("Content").toObject();
                handedOn = handedOn || content.value("MD5").toString() == QLatin1String("late-md5");
            },
            Qt::QueuedConnection);
        // Has the shape of an answer to the upload, but comes after the panel has already given
        // the request up or failed.
        workspace->pushReport("NewTemplateImage", { { "TemplateUuid", Project }, { "MD5", "late-md5" } });
        ASSERT_TRUE(QTest::qWaitFor([&handedOn] { return handedOn; }, 5000));
        // Lets work still queued in this thread run, so that a panel wrongly taking the answer
        // would have done so before the comparison.
        kavrin::test::runQueuedWork();
        EXPECT_EQ(config->currentProjectConfig().Calibration, former);
        // Undoes the arrangements, so that the next row fails for its own reason and not for the
        // last one's.
        config->currentProjectConfig().Uuid = Project;
        calibration->setUploadMd5(true);
        workspace->setSilent("NewTemplateImage", false);
    }
}

TEST_F(HandEyePanelTest, deletionClearsBothRecordsOnlyWhenDoneOrNeverAsked)
{
    // One deletion: the path in the record, how the sensor behaves, and whether a request and a
    // clearing must follow.
    struct Case
    {
        const char *name;
        QString path;
        std::function<void()> arrange;
        bool sent;
        QString message; // empty: no message
        int state;
        bool cleared;
    };
    // A path outside the projects folder, or one that starts there and leaves it through "..",
    // isn't sent, yet the records are cleared and success is reported. A refusal or a time-out
    // keeps the records, since the file may still be on the sensor.
    const Case cases[] = {
        { "registered", FormerPath, [] {}, true, "标定文件已删除", 0, true },
        { "nothing registered", QString(), [] {}, false, QString(), 99, false },
        { "path outside the projects", "/etc/passwd", [] {}, false, "标定文件已删除", 0, true },
        { "path climbing out", "/usr/scanner/projects/../../etc/x", [] {}, false, "标定文件已删除", 0, true },
        { "refused", FormerPath, [this] { workspace->setRefused("DeleteTemplateImage", 7, "in use"); }, true, "in use",
          -1, false },
        { "late", FormerPath, [this] { workspace->setSilent("DeleteTemplateImage"); }, true, "删除标定文件超时", -1,
          false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registerFormerFile(1);
        config->currentProjectConfig().Calibration.HandEyeTransFormFilePath = c.path;
        // Hands the path set just above to the panel, which took the former path during the
        // registration.
        config->setProjectModel(XEnum::ProjectModel::EditProject);
        c.arrange();
        messages->clear();
        sensor->clearReceived();
        clickDelete();
        const QList<QJsonObject> deletes = sensor->receivedWithOrder("DeleteTemplateImage");
        // Exactly one request, or none, and fatal because the next block reads the first.
        ASSERT_EQ(deletes.size(), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(deletes.first().value("ImageSourcePath").toString(), c.path);
        }
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(lastState(), c.state);
        const XStruct::CalibrationConfig &project = config->currentProjectConfig().Calibration;
        EXPECT_EQ(project.HandEyeTransFormFilePath.isEmpty(), c.cleared || c.path.isEmpty());
        // With nothing registered the click changes nothing, so the mode 1 from the registration
        // stays although the path is empty.
        EXPECT_EQ(project.HandEyeTransformMode, c.cleared ? -1 : 1);
        EXPECT_EQ(panel->calibrationConfig().HandEyeTransFormEnable, !c.cleared);
        // The label goes by the path as well as by the mode: the row without a path still holds
        // mode 1 and shows no file.
        if (c.cleared || c.path.isEmpty()) {
            EXPECT_EQ(shownMode(), QStringLiteral("无标定文件"));
        }
        // Error code 0 with an empty text lifts the refusal again.
        workspace->setRefused("DeleteTemplateImage", 0, QString());
        workspace->setSilent("DeleteTemplateImage", false);
    }
}

TEST_F(HandEyePanelTest, vgrMessagesRegisterOnlyAUsableAutomaticResult)
{
    // Handed through as text: the upload and the project's record must both hold exactly this
    // string.
    const QString content = QStringLiteral("YXV0bw==");
    struct Case
    {
        const char *name;
        QJsonObject fields;
        QString message;
        bool uploaded;
    };
    // A message with WaitConnect, or with Connect true, is about the link and must stay without
    // any reaction. With Connect false alone it is a result, and needs content and a mode the
    // panel knows. The usable row stands last because it registers a file, and the rows before it
    // expect an empty panel.
    const Case cases[] = {
        { "link state beside Connect",
          { { "WaitConnect", true }, { "Connect", false }, { "mode", 1 } },
          QString(),
          false },
        { "connected", { { "Connect", true } }, QString(), false },
        { "result without content", { { "Connect", false }, { "mode", 1 }, { "path", "/x" } }, "自动标定失败", false },
        { "arrangement 3",
          { { "Connect", false }, { "mode", 3 }, { "ImageSourceData", content }, { "path", "/x" } },
          "自动标定失败",
          false },
        { "usable result",
          { { "Connect", false },
            { "mode", 2 },
            { "ImageSourceData", content },
            { "path", "/usr/scanner/projects/temporary/auto.json" },
            { "MD5", "auto-md5" } },
          "导入标定完成",
          true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        sensor->clearReceived();
        boxes.clear();
        // Arrives by itself and not during a click, so unlike in the import test the outcome has
        // to be waited for.
        calibration->pushVgr(c.fields);
        if (c.message.isEmpty())
            QTest::qWait(200); // no message within this time
        else
            ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->isEmpty(); }, 5000));
        EXPECT_EQ(lastMessage(), c.message);
        // Failures of an automatic result come as signalMsg and not as a box, and with nothing
        // registered there is no overwrite question either.
        EXPECT_TRUE(boxes.isEmpty());
        ASSERT_EQ(uploads().size(), c.uploaded ? 1 : 0);
        // Counts over all the rows so far, which works because the last row alone uploads.
        EXPECT_EQ(visualDeletes->size(), c.uploaded ? 1 : 0);
        if (c.uploaded) {
            EXPECT_EQ(uploads().first().value("ImageSourceData").toString(), content);
            EXPECT_EQ(config->currentProjectConfig().Calibration.HandEyeTransformMode, 2);
            EXPECT_EQ(config->currentProjectConfig().Calibration.HandEyeTransFormFileRaw, content);
            EXPECT_EQ(shownMode(), QStringLiteral("固定相机-下视觉"));
        } else {
            EXPECT_EQ(shownMode(), QStringLiteral("无标定文件"));
        }
    }
    // With a file registered, a new result asks first; declining keeps the file.
    answer = -1;
    sensor->clearReceived();
    // Mode 0 would turn the label into the hand camera, so the unchanged text below shows that the
    // declined result was dropped.
    calibration->pushAutoCalibration(0, content, "/usr/scanner/projects/temporary/b.json", "m");
    // The question is the one sign that the result was handled, as declining sends no message to
    // wait for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 5000));
    EXPECT_EQ(boxes, QStringList { QStringLiteral("是否覆盖原标定文件") });
    EXPECT_TRUE(uploads().isEmpty());
    EXPECT_EQ(shownMode(), QStringLiteral("固定相机-下视觉"));
}

TEST_F(HandEyePanelTest, disconnectAndShowing)
{
    panel->disconnectVgr();
    // The request travels to the emulator over the link, so it isn't there yet when the call
    // returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calibration->vgrRequests().isEmpty(); }, 5000));
    // Compared as a JSON value: toBool() would also give false for a missing field.
    EXPECT_EQ(calibration->vgrRequests().first().value("Connect"), QJsonValue(false));

    // Showing takes the arrangement the project held when it entered editing.
    registerFormerFile(2);
    panel->hide();
    panel->show();
    EXPECT_EQ(shownMode(), QStringLiteral("固定相机-下视觉"));
    EXPECT_EQ(panel->findChild<QLabel *>("labelTransformMode")->styleSheet(), QStringLiteral("color:#3FB950;"));
    // Made right before the click, so a close signal from the hiding above can't be counted.
    QSignalSpy closed(panel.get(), &FormImportCoordinateFile::signalClose);
    panel->findChild<QPushButton *>("btn_return")->click();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(panel->isVisible());
    // isHidden() tells whether the widget itself was hidden. isVisible() would prove nothing here,
    // being false for all children once the panel is closed.
    for (const char *hidden : { "label_6", "btn_export", "label_4", "btn_connect_vgr", "widget_compensation" })
        EXPECT_TRUE(panel->findChild<QWidget *>(hidden)->isHidden()) << hidden;
}

} // namespace
} // namespace kavrin::test
