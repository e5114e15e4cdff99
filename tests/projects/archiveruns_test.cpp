// The page's archive runs against an emulated sensor: a project exported from the sensor imports back as a
// new project after the uuid and name clashes are settled; failures are summed up per reason.
#include "projectworkspacefixture.h"

#include "core/passphrase.h"
#include "core/utils_text.h"
#include "projects/importdetaildialog.h"
#include "projects/importprojectdialog.h"
#include "projects/projectarchive.h"
#include "projects/projectimportandexport.h"
#include "widgets/qprogress.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

using namespace kavrin::test;

namespace {

const QString SevenUuid = QStringLiteral("{7a7a7a7a-0000-4000-8000-000000000007}");
const QString TemplateUuid = QStringLiteral("{7b7b7b7b-0000-4000-8000-000000000007}");
const QString ToolUuid = QStringLiteral("{7c7c7c7c-0000-4000-8000-000000000007}");
const QByteArray PatternBytes = QByteArray("BM pattern of seven ") + QByteArray(500, '\x42');
// One byte for each pixel of the 32 by 24 element declared in SetUp, 768 in all.
const QByteArray TemplateBytes(32 * 24, '\x55');

// Waits for events that do come; only a loaded machine makes them slow, so they may be long.
constexpr int EventWaitMs = 60000;

// The result ends in a slash, so callers append a file or template name directly. For example {c5}
// gives /usr/scanner/projects/c5/.
QString deviceFolder(const QString &uuid)
{
    return QStringLiteral("/usr/scanner/projects/%1/").arg(Utils::plainUuid(uuid));
}

// Adds the project "seven" to the emulated sensor and to the page's index. Its helpers run an
// export or import through the real dialogs by setting answer, which decides each modal box. They
// return once the run is over, so a test can then look at boxes, shownDetails and what the sensor
// received.
class ArchiveRunsTest : public ProjectOperationsTest
{
protected:
    // An archive run is many requests in a row, each answered in time only as far as the machine allows: every
    // wait ends on its answer, and the time-outs are kept far from what a loaded machine needs.
    void adjustTiming(Equipment::Timing &timing) override
    {
        timing.requestTimeoutMs = EventWaitMs; // the worker's requests wait a sixth of it
        timing.stopTimeoutMs = EventWaitMs; // the storage query waits a tenth of it
    }

    void SetUp() override
    {
        ProjectOperationsTest::SetUp();
        // A fatal failure or a skip in the base SetUp ends just that function. Without this check
        // the code below would go on with a sensor and page that may not have been set up.
        if (HasFatalFailure() || IsSkipped())
            return;
        const QString folder = deviceFolder(SevenUuid) + Utils::plainUuid(TemplateUuid) + "/";
        const QJsonObject tool {
            { "Uuid", ToolUuid },     { "Name", "有无检测1" }, { "Type", 3 }, { "PatternPath", folder + "pattern.bmp" },
            { "PatternMd5", "0123" }, { "Sensitivity", 60 }
        };
        // The picture travels inside the project as base64 in SrcRawData, while SrcSavePath names
        // the place it has on the sensor.
        const QJsonObject element { { "Time", "1765900000" },
                                    { "ImgWidth", 32 },
                                    { "ImgHeight", 24 },
                                    { "ImgChannel", 1 },
                                    { "SrcRawData", QString::fromLatin1(TemplateBytes.toBase64()) },
                                    { "SrcSavePath", folder + "src.bmp" },
                                    { "ToolDataList", QJsonArray { tool } } };
        const QJsonObject templ { { "Uuid", TemplateUuid },
                                  { "Name", "模板1" },
                                  { "ElementList", QJsonArray { element } } };
        const QJsonObject device { { "Model", "MXT-100" },
                                   { "Version", "2.3.0" },
                                   { "ImageResolutionWidth", 32 },
                                   { "ImageResolutionHeight", 24 } };
        // The nesting is project, TemplateList, ElementList, ToolDataList. Serial number and time
        // repeat in the index entry below, so that the sensor and the page agree about the
        // project.
        responder->addProject(SevenUuid, "seven", 7, 1765900300,
                              QJsonObject { { "TemplateList", QJsonArray { templ } },
                                            { "ProjectVersion", "2.0" },
                                            { "DeviceInfo", device } });
        // Just the pattern is put among the sensor's files. The template picture src.bmp is not,
        // so an import that uploads it must have taken it from SrcRawData.
        responder->files().insert(folder + "pattern.bmp", PatternBytes);
        config->updateProjectIndex(projectEntry(SevenUuid, "seven", 7, 1765900300), true);
    }

    // Exports "seven" into path through the page's export button.
    void exportSeven(const QString &path)
    {
        // The lambda copies path because answer stays in place after this function returns. Boxes
        // other than the file dialog are confirmed with 1.
        answer = [path](const ModalRequest &request) {
            if (auto *dialog = qobject_cast<QFileDialog *>(request.dialog)) {
                dialog->selectFile(path);
                return int(QDialog::Accepted);
            }
            return 1;
        };
        select(SevenUuid);
        page->findChild<QPushButton *>("pb_project_export")->click();
    }

    // Imports files through the import dialog; name clashes are answered with newName.
    void importFiles(const QStringList &files, const QString &newName = QString(), ProjectManagePage *into = nullptr)
    {
        // Must be empty when the run starts: the answer to the summary box below depends on it.
        shownDetails.clear();
        // Here files is the list of archives passed in, which hides the temporary folder of the
        // same name in the class.
        answer = [this, files, newName](const ModalRequest &request) {
            if (watchBoxes)
                watchBoxes(request);
            if (auto *dialog = qobject_cast<ImportProjectDialog *>(request.dialog)) {
                // Choosing the files and pressing the button sends them off as a user would,
                // including the dialog's own checks.
                dialog->chooseFiles(files);
                dialog->findChild<QPushButton *>("pushButton_ok")->click();
                return 1;
            }
            if (request.kind == "ProjectNameDialog") {
                request.dialog->findChild<QLineEdit *>("lineEdit_name")->setText(newName);
                request.dialog->findChild<QPushButton *>("pushButton_ok")->click();
                return 1;
            }
            if (auto *details = qobject_cast<ImportDetailDialog *>(request.dialog)) {
                // Storing the text also moves the summary on. The summary is answered with 1 while
                // shownDetails is empty, which opens the details, and with -1 once it is filled,
                // which closes it.
                shownDetails = details->summary();
                return 1;
            }
            // Summaries: "查看详情" once, then "确定"; clash questions are confirmed.
            if (request.buttons == 6)
                return shownDetails.isEmpty() ? 1 : -1;
            return 1;
        };
        (into ? into : page)->importProjects();
    }

    QTemporaryDir files;
    QString shownDetails;
    std::function<void(const ModalRequest &)> watchBoxes; // sees every box of an import first
};

} // namespace

TEST_F(ArchiveRunsTest, exportedProjectImportsBackAsANewProjectAfterTheClashes)
{
    const QString archive = files.filePath("seven");
    exportSeven(archive);
    ASSERT_EQ(boxes.last(), QString::fromUtf8("导出成功"));
    ASSERT_TRUE(QFileInfo::exists(archive + ".projs"));

    // What the archive holds, read as the import reads it.
    QTemporaryDir look;
    ASSERT_EQ(ProjectArchive::read(archive + ".projs", look.path(), core::passPhrase()).status,
              ProjectArchive::Status::Ok);
    const QString folder = look.filePath(Utils::plainUuid(SevenUuid));
    QFile cfg(folder + "/" + Utils::plainUuid(SevenUuid) + ".cfg");
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(cfg.readAll()).object();
    EXPECT_EQ(saved.value("Name").toString(), QStringLiteral("seven"));
    EXPECT_EQ(saved.value("DeviceInfo").toObject().value("Model").toString(), QStringLiteral("MXT-100"));
    QFile pattern(folder + "/" + Utils::plainUuid(TemplateUuid) + "/pattern.bmp");
    ASSERT_TRUE(pattern.open(QIODevice::ReadOnly));
    EXPECT_EQ(pattern.readAll(), PatternBytes);

    // Clears what the export left behind, so that the messages and boxes checked below belong to
    // the import.
    sensor->clearReceived();
    boxes.clear();
    // The sensor still has "seven", so both its uuid and its name clash. The uuid is replaced
    // without the test's help, the name through the dialog.
    importFiles({ archive + ".projs" }, "seven-b");
    EXPECT_EQ(boxes.last(), QString::fromUtf8("尝试导入方案数量:1\n所有方案均导入成功！")) << qPrintable(shownDetails);
    ASSERT_TRUE(boxes.contains(QString::fromUtf8(
        "方案列表中已经存在一个命名相同的方案！\n即P007:seven\n是否修改导入方案的名称，然后导入该方案?")));

    // If no such message came, value(0) gives an empty object, and the checks of name and number
    // fail without a crash.
    const QJsonObject updated = sensor->receivedWithOrder("UpdateProject").value(0);
    const QString newUuid = updated.value("Uuid").toString();
    EXPECT_NE(newUuid, SevenUuid);
    EXPECT_EQ(updated.value("Name").toString(), QStringLiteral("seven-b"));
    // Serial 1 is taken and 7 belongs to "seven", so 2 is the lowest free number.
    EXPECT_EQ(updated.value("SerialNumber").toInt(), 2);
    // The files went to the new project's own folder on the sensor.
    const QString newFolder = deviceFolder(newUuid) + Utils::plainUuid(TemplateUuid) + "/";
    // The archive still names the old project's folder. Finding the bytes under the new uuid shows
    // that the paths were rewritten before the upload.
    EXPECT_EQ(responder->files().value(newFolder + "pattern.bmp"), PatternBytes);
    EXPECT_EQ(responder->files().value(newFolder + "src.bmp"), TemplateBytes);
    ASSERT_NE(rowOfSerial(2), nullptr);
    EXPECT_EQ(rowOfSerial(2)->projectIndex().Name, QStringLiteral("seven-b"));
}

TEST_F(ArchiveRunsTest, progressTitleShowsANameHoldingPlaceholdersAsTyped)
{
    const QString archive = files.filePath("seven");
    exportSeven(archive);
    ASSERT_EQ(boxes.last(), QString::fromUtf8("导出成功"));
    // The progress window's texts as the run's last box (its summary) shows.
    QStringList titles;
    watchBoxes = [this, &titles](const ModalRequest &) {
        // Each box replaces the texts of the one before, so what remains was on show with the last
        // box.
        titles.clear();
        for (QProgress *progress : page->findChildren<QProgress *>()) {
            for (QLabel *label : progress->findChildren<QLabel *>())
                titles << label->text();
        }
    };
    // If the title were filled by one arg() call after another, a later call would replace the %1
    // or %2 that came in with the name. The name has to appear letter for letter.
    importFiles({ archive + ".projs" }, "a%2b%1");
    ASSERT_EQ(boxes.last(), QString::fromUtf8("尝试导入方案数量:1\n所有方案均导入成功！")) << qPrintable(shownDetails);
    EXPECT_TRUE(titles.contains(QString::fromUtf8("正在导入: a%2b%1\n方案序号: P002"))) << qPrintable(titles.join('|'));
}

TEST_F(ArchiveRunsTest, exportsGoOnWhileTheSensorKeepsTalking)
{
    // Heartbeats stream in all through the runs, so some reach the worker just as one of its waits ends; such a
    // late message must find nothing of that wait (a late call into a finished wait crashed the worker).
    sensor->setHeartbeatInterval(1);
    // Whether a heartbeat meets the end of a wait is a matter of timing, so the export is
    // repeated. Each run writes its own file and so does not depend on overwriting.
    for (int i = 0; i < 40; ++i) {
        boxes.clear();
        exportSeven(files.filePath(QStringLiteral("seven-%1").arg(i)));
        ASSERT_EQ(boxes.last(), QString::fromUtf8("导出成功")) << "export " << i;
    }
    // The worker is still sound: one more run is answered as ever.
    boxes.clear();
    importFiles({ files.filePath("seven-0.projs") }, "seven-b");
    EXPECT_EQ(boxes.last(), QString::fromUtf8("尝试导入方案数量:1\n所有方案均导入成功！")) << qPrintable(shownDetails);
}

TEST_F(ArchiveRunsTest, failedImportsAreSummedUpByReason)
{
    const QString garbage = files.filePath("garbage.projs");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A hundred bytes are long enough for the 32 digit tail, but leave 68, which is no
        // multiple of 16, and the tail itself is not hex.
        file.write(QByteArray(100, 'x'));
    }
    const QString archive = files.filePath("seven.projs");
    exportSeven(archive);
    ASSERT_EQ(boxes.last(), QString::fromUtf8("导出成功"));
    // Another model: the sensor now reports a different one than the archive was written on.
    DeviceInfo info = config->deviceInfo();
    // Taken before the change, since the message expected below names both models.
    const QString exportedModel = info.model;
    ASSERT_FALSE(exportedModel.isEmpty());
    info.model = QStringLiteral("MXT-200");
    config->setDeviceInfo(info);

    boxes.clear();
    importFiles({ garbage, archive });
    answer = nullptr;
    const QString modelText = QString::fromUtf8("机型不匹配，当前机型为MXT-200，导入方案的机型为%1").arg(exportedModel);
    // The summary itself names each reason once; which file failed for which is behind the details button.
    EXPECT_TRUE(boxes.contains(QString::fromUtf8("尝试导入方案数量:2\n所有方案均导入失败！\n\n"
                                                 "导入失败，非法文件或文件已损坏\n%1")
                                   .arg(modelText)))
        << qPrintable(boxes.join('|'));
    // The details group the files under their reasons, in the order in which the reasons came up,
    // after the totals 2, 0 and 2.
    EXPECT_EQ(shownDetails,
              QString::fromUtf8("\n导入总数:2\n成功数量:0\n失败数量:2\n\n\n导入失败的具体情况:\n"
                                "导入失败，非法文件或文件已损坏:\n%1\n\n%2:\n%3\n\n")
                  .arg(garbage, modelText, archive));
    // Both archives were refused before anything about a project was sent to the sensor.
    EXPECT_EQ(sensor->receivedWithOrder("UpdateProject").size(), 0);
    EXPECT_FALSE(QFileInfo::exists(ProjectImportAndExport::extractionFolder()))
        << "the decrypted files of a failed import are removed as it ends";
}

TEST_F(ArchiveRunsTest, importDialogChecksTheChoiceAndTheProjectLimit)
{
    ImportProjectDialog dialog(config);
    QList<QPair<QString, int>> emitted;
    // Collects what the dialog would hand to the page, so the test can look at the choice without
    // starting an import.
    QObject::connect(&dialog, &ImportProjectDialog::signalImportProjects,
                     [&](QList<QPair<QString, int>> list) { emitted = list; });
    dialog.show();
    dialog.findChild<QPushButton *>("pushButton_ok")->click();
    EXPECT_EQ(boxes, QStringList { QString::fromUtf8("请选择需要导入的方案！") });

    QDir().mkpath(files.filePath("folder"));
    for (const char *name : { "folder/a.projs", "folder/b.projs", "folder/c.txt" }) {
        QFile file(files.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder stands for the archives in it: of the three files the two ending in .projs are
    // taken.
    dialog.chooseFiles({ files.filePath("folder") });
    EXPECT_EQ(dialog.chosenFiles().size(), 2);
    // A single serial number cannot be given to several projects, so the choice is open for one
    // file only.
    EXPECT_FALSE(dialog.findChild<QComboBox *>("cb_serial_number")->isEnabled());

    QVector<ProjectIndex> more;
    // Runs from 8 to 198, which is 191 entries. With the 4 already in the index that makes 195.
    for (int serial = 8; serial < 8 + 195 - 4; ++serial)
        more.append(projectEntry(QStringLiteral("{m%1}").arg(serial), QStringLiteral("m%1").arg(serial), serial, 1));
    config->updateProjectIndexList(more);
    ASSERT_EQ(config->getProjectIndexList().size(), 195);
    QStringList six;
    // These files do not exist; the dialog compares just the numbers here. 195 + 6 = 201 passes
    // the limit of 200.
    for (int i = 0; i < 6; ++i)
        six.append(files.filePath(QStringLiteral("f%1.projs").arg(i)));
    boxes.clear();
    dialog.chooseFiles(six);
    dialog.findChild<QPushButton *>("pushButton_ok")->click();
    EXPECT_EQ(boxes,
              QStringList {
                  QString::fromUtf8("目前已启用195个方案，目前导入方案数量过多(6个)，将使得总数超过上限(200个)！") });
    EXPECT_TRUE(emitted.isEmpty());

    // One file gives 196 projects, which is within the limit, and makes the serial number
    // selectable again.
    dialog.chooseFiles(six.mid(0, 1));
    auto *serials = dialog.findChild<QComboBox *>("cb_serial_number");
    EXPECT_TRUE(serials->isEnabled());
    serials->setCurrentIndex(serials->findText("P002"));
    dialog.findChild<QPushButton *>("pushButton_ok")->click();
    ASSERT_EQ(emitted.size(), 1);
    // The second half of the pair is the serial number, here the 2 behind the text P002.
    EXPECT_EQ(emitted.first().second, 2);
}

namespace {

// An archive holding one project folder with the given .cfg (none when cfg is empty) and a pattern file.
QString craftedArchive(const QString &folder, const QString &name, const QString &uuid, const QJsonObject &cfg)
{
    const QString staging = folder + "/staging-" + name;
    const QString plain = Utils::plainUuid(uuid);
    QDir().mkpath(staging + "/" + plain);
    // The folder is named after uuid, while the uuid inside cfg may differ; the test of a uuid
    // that holds a path depends on that.
    QFile file(staging + "/" + plain + (cfg.isEmpty() ? "/notes.txt" : "/" + plain + ".cfg"));
    if (file.open(QIODevice::WriteOnly))
        file.write(cfg.isEmpty() ? QByteArray("no project here") : QJsonDocument(cfg).toJson());
    // Flushes the file to the disk before write packs the folder.
    file.close();
    const QString archive = folder + "/" + name + ".projs";
    ProjectArchive::write(staging, folder + "/" + name + ".zip", archive, core::passPhrase());
    return archive;
}

} // namespace

TEST_F(ArchiveRunsTest, importRefusesArchivesTheSensorCannotRun)
{
    const DeviceInfo device = config->deviceInfo();
    // Makes a configuration that the sensor accepts when given its own model and width, version
    // 2.0 and type 0. Most cases below change one of these, so the reason reported belongs to that
    // change.
    const auto cfg = [&](const QString &uuid, const QString &version, const QString &model, int width, int type) {
        return QJsonObject { { "Uuid", uuid },
                             { "Name", "crafted " + uuid },
                             { "ProjectVersion", version },
                             { "Type", type },
                             { "DeviceInfo",
                               QJsonObject { { "Model", model },
                                             { "ImageResolutionWidth", width },
                                             { "ImageResolutionHeight", device.img_height } } } };
    };
    const QString dir = files.path();
    struct Case
    {
        QString archive;
        QString reason; // empty: imported
    };
    // The uuid holding a path and the missing .cfg share one reason, so six refusals give five
    // reasons. The last case has no model, and then its width of 9999 is not held against it
    // either.
    const QList<Case> cases {
        { craftedArchive(dir, "noversion", "{c1}", cfg("{c1}", "", device.model, device.img_width, 0)),
          QString::fromUtf8("方案版本()过低，无法与当前软件版本兼容") },
        { craftedArchive(dir, "model", "{c2}", cfg("{c2}", "2.0", "OTHER", device.img_width, 0)),
          QString::fromUtf8("机型不匹配，当前机型为%1，导入方案的机型为OTHER").arg(device.model) },
        { craftedArchive(dir, "resolution", "{c3}", cfg("{c3}", "2.0", device.model, device.img_width + 8, 0)),
          QString::fromUtf8("机型分配率不匹配，当前机型分辨率为%1*%2，导入方案的机型分辨率为%3*%2")
              .arg(device.img_width)
              .arg(device.img_height)
              .arg(device.img_width + 8) },
        { craftedArchive(dir, "ai", "{c4}", cfg("{c4}", "2.0", device.model, device.img_width, 1)),
          QString::fromUtf8("暂时不支持导入AI方案") },
        { craftedArchive(dir, "uuidpath", "{c5}", cfg("{../../c5}", "2.0", device.model, device.img_width, 0)),
          QString::fromUtf8("解析方案配置文件失败") },
        { craftedArchive(dir, "nocfg", "{c6}", QJsonObject()), QString::fromUtf8("解析方案配置文件失败") },
        // An archive without a model is taken on any sensor.
        { craftedArchive(dir, "anymodel", "{c7}", cfg("{c7}", "2.0", QString(), 9999, 0)), QString() },
    };
    QStringList archives;
    for (const Case &c : cases)
        archives.append(c.archive);
    // The archives go in as one run, so the case that succeeds also shows that the refusals before
    // it did not stop the run.
    importFiles(archives);

    const QString summaryHead = QString::fromUtf8("尝试导入方案数量:7\n成功数量:1\n失败数量:6\n\n");
    const auto summary
        = std::find_if(boxes.cbegin(), boxes.cend(), [&](const QString &box) { return box.startsWith(summaryHead); });
    ASSERT_NE(summary, boxes.cend()) << qPrintable(boxes.join('|'));
    // Six files, five reasons: each reason is named once in the summary.
    EXPECT_EQ(summary->mid(summaryHead.size()).split('\n').size(), 5) << qPrintable(*summary);
    for (const Case &c : cases) {
        if (!c.reason.isEmpty()) {
            EXPECT_TRUE(shownDetails.contains(c.reason + ":\n")) << c.reason.toStdString();
            EXPECT_TRUE(summary->split('\n').contains(c.reason)) << c.reason.toStdString();
        }
    }
    const QList<QJsonObject> sent = sensor->receivedWithOrder("UpdateProject");
    ASSERT_EQ(sent.size(), 1);
    // No project of this uuid exists on the sensor, so it keeps its own.
    EXPECT_EQ(sent.first().value("Uuid").toString(), QStringLiteral("{c7}"));
    // Nothing of a refused archive is left behind.
    EXPECT_FALSE(QFileInfo::exists(ProjectImportAndExport::extractionFolder() + "/c5"));
}

TEST_F(ArchiveRunsTest, exportFailuresAreListedWithTheirPathsAndTheOthersStillExport)
{
    // Project "seven" needs its pattern file and now fails, while the one added next has no
    // templates and so no files to pull.
    responder->files().clear(); // the pattern cannot be pulled any more
    responder->addProject("{e8}", "eight", 8, 1765900400);
    config->updateProjectIndex(projectEntry("{e8}", "eight", 8, 1765900400), true);
    const QString folder = files.filePath("batch");
    QDir().mkpath(folder);
    // A batch export asks for a folder and not a file; the page names the archives itself, for
    // example P007-seven.projs.
    answer = [folder](const ModalRequest &request) {
        if (auto *dialog = qobject_cast<QFileDialog *>(request.dialog)) {
            dialog->selectFile(folder);
            return int(QDialog::Accepted);
        }
        return 1;
    };
    page->findChild<QPushButton *>("pb_batch")->setChecked(true);
    row(SevenUuid)->setChecked(true);
    row("{e8}")->setChecked(true);
    page->exportSelected();

    EXPECT_EQ(boxes.last(),
              QString::fromUtf8("1个方案导出失败:\n%1/P007-seven.projs: 导出失败, 文件拉取出错2").arg(folder));
    EXPECT_TRUE(QFileInfo::exists(folder + "/P008-eight.projs"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/P007-seven.projs"));

    // A target that is a folder cannot be written.
    const QString target = files.filePath("taken");
    // The export adds the suffix .projs, so the folder has to carry it to stand in the way of the
    // finished archive.
    QDir().mkpath(target + ".projs");
    answer = [target](const ModalRequest &request) {
        if (auto *dialog = qobject_cast<QFileDialog *>(request.dialog)) {
            dialog->selectFile(target);
            return int(QDialog::Accepted);
        }
        return 1;
    };
    // The worker gives up on a silent sensor after its own, shorter wait; the page waits for that answer.
    page->setArchiveRequestTimeoutMs(300);
    responder->setSilent("GetProject");
    boxes.clear();
    select("{e8}");
    // The progress window opens centred over the main window, not in a corner of the screen.
    QRect progressPlace;
    // exportSelected blocks, but its event loop still runs the timer. At 100 ms the request is
    // still waiting for its 300 ms, so the progress window is open and can be measured.
    QTimer::singleShot(100, page, [this, &progressPlace] {
        if (QWidget *progress = page->findChild<QProgress *>())
            progressPlace = progress->frameGeometry();
    });
    page->exportSelected();
    EXPECT_EQ(boxes.last(),
              QString::fromUtf8("1个方案导出失败:\n%1.projs: 导出失败, 文件拉取出错1：传感器未应答").arg(target));
    const QRect mainWindow = workspace->window()->frameGeometry();
    // A null rectangle would mean that no progress window was found, and the distance below would
    // then say nothing.
    ASSERT_FALSE(progressPlace.isNull());
    // Halving odd widths and heights rounds, hence the small allowance of 2 pixels.
    EXPECT_LE((progressPlace.center() - mainWindow.center()).manhattanLength(), 2)
        << progressPlace.x() << "," << progressPlace.y() << " over " << mainWindow.x() << "," << mainWindow.y();
    responder->setSilent("GetProject", false);
    // Back to 60000 / 6 = 10000 ms, the share of the request time-out that the worker has in the
    // other tests. Now the sensor answers and the export gets as far as the blocked target.
    page->setArchiveRequestTimeoutMs(EventWaitMs / 6);
    boxes.clear();
    page->exportSelected();
    EXPECT_EQ(boxes.last(), QString::fromUtf8("1个方案导出失败:\n%1.projs: 导出失败, 文件加密出错").arg(target));
}

TEST_F(ArchiveRunsTest, exportPacksOnlyTheRequestedProjectAndFailsWhenTheCfgCannotBeWritten)
{
    // A folder left by an interrupted export, and an answer about another project ahead of the right one.
    const QString leftover = ProjectImportAndExport::stagingFolder() + "/0badf00d";
    QDir().mkpath(leftover);
    QFile stale(leftover + "/0badf00d.cfg");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("{\"Uuid\": \"{0badf00d}\", \"Name\": \"stale\"}");
    stale.close();
    kavrin::emulator::SensorEmulator *s = sensor.get();
    // The pushed message arrives ahead of the real answer and carries a success code, so the
    // export has to compare the uuid and wait on. Taking the first answer would save the project
    // "one" under the wrong uuid.
    sensor->setOrderResponder("GetProject", [s](int, const QJsonObject &) {
        s->push(QJsonObject { { "Order", "GetProject" },
                              { "ProjectConfig", QJsonObject { { "Uuid", "{p1}" }, { "Name", "one" } } },
                              { "MessageInfo", QJsonObject { { "Msgcode", 0 }, { "Msg", "" } } } });
        return QList<kavrin::emulator::Reply>(); // the sensor's own answer follows
    });
    const QString archive = files.filePath("seven");
    exportSeven(archive);
    ASSERT_EQ(boxes.last(), QString::fromUtf8("导出成功"));
    QTemporaryDir look;
    ASSERT_EQ(ProjectArchive::read(archive + ".projs", look.path(), core::passPhrase()).status,
              ProjectArchive::Status::Ok);
    QStringList folders = QDir(look.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // One folder shows two things: the leftover was not packed, and the answer about the other
    // project left no folder.
    EXPECT_EQ(folders, QStringList { Utils::plainUuid(SevenUuid) });
    QFile cfg(look.filePath(Utils::plainUuid(SevenUuid) + "/" + Utils::plainUuid(SevenUuid) + ".cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(cfg.readAll()).object().value("Name").toString(), QStringLiteral("seven"));

    // The .cfg's place is taken by a folder while the files are pulled: the export fails and leaves nothing.
    const QString cfgPath
        = QStringLiteral("%1/%2/%2.cfg").arg(ProjectImportAndExport::stagingFolder(), Utils::plainUuid(SevenUuid));
    // The template image is requested after the staging folder was prepared and before the .cfg is
    // written. A folder made at this moment blocks the file without being cleared away first.
    sensor->setOrderResponder("GetTemplateImage", [cfgPath](int, const QJsonObject &) {
        QDir().mkpath(cfgPath);
        return QList<kavrin::emulator::Reply>();
    });
    boxes.clear();
    const QString failed = files.filePath("failed");
    exportSeven(failed);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().contains(QString::fromUtf8("导出失败, 文件写入出错"))) << qPrintable(boxes.last());
    EXPECT_FALSE(QFileInfo::exists(failed + ".projs"));
    // The staging folder holds the pulled files unencrypted, so a failed export has to remove it
    // as well.
    EXPECT_FALSE(QFileInfo::exists(ProjectImportAndExport::stagingFolder()));
}

TEST_F(ArchiveRunsTest, importUploadsInWireOrderIntoTheProjectsOwnFolder)
{
    const QString archive = files.filePath("seven");
    exportSeven(archive);
    ASSERT_EQ(boxes.last(), QString::fromUtf8("导出成功"));

    // The archive is opened and given a mask and a hand-eye file; its paths point outside the project.
    QTemporaryDir look;
    ASSERT_EQ(ProjectArchive::read(archive + ".projs", look.path(), core::passPhrase()).status,
              ProjectArchive::Status::Ok);
    // If the reader's working file were still in the folder, write would pack it into the new
    // archive, and the reader refuses an entry of that name.
    QFile::remove(look.filePath("temporary.projs"));
    const QString plain = Utils::plainUuid(SevenUuid);
    const QString projectFolder = look.filePath(plain);
    const QString templateFolder = projectFolder + "/" + Utils::plainUuid(TemplateUuid);
    QFile cfgFile(projectFolder + "/" + plain + ".cfg");
    ASSERT_TRUE(cfgFile.open(QIODevice::ReadOnly));
    QJsonObject cfg = QJsonDocument::fromJson(cfgFile.readAll()).object();
    cfgFile.close();
    // Qt's JSON values are copies. Each level is taken out, changed and put back from the
    // innermost outwards; leaving out one insert would lose the changes below it.
    QJsonArray templates = cfg.value("TemplateList").toArray();
    QJsonObject templ = templates.at(0).toObject();
    QJsonArray elements = templ.value("ElementList").toArray();
    QJsonObject element = elements.at(0).toObject();
    QJsonArray tools = element.value("ToolDataList").toArray();
    QJsonObject tool = tools.at(0).toObject();
    // These paths point to system folders. An import may use just their last part, the file name,
    // and has to build the folder from the new project and template uuids.
    element.insert("SrcSavePath", "/etc/cron.d/src.bmp");
    tool.insert("PatternPath", "/usr/scanner/projects/../../../etc/pattern.bmp");
    tool.insert("CorrMaskPath", "/root/mask.bmp");
    tools[0] = tool;
    element.insert("ToolDataList", tools);
    elements[0] = element;
    templ.insert("ElementList", elements);
    templates[0] = templ;
    cfg.insert("TemplateList", templates);
    QJsonObject calibration = cfg.value("Calibration").toObject();
    calibration.insert("HandEyeTransFormFilePath", deviceFolder(SevenUuid) + "handeye.txt");
    cfg.insert("Calibration", calibration);
    ASSERT_TRUE(cfgFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cfgFile.write(QJsonDocument(cfg).toJson());
    cfgFile.close();
    // The mask belongs to the template and lies in its folder, the hand-eye file to the whole
    // project and lies one level higher.
    for (const auto &[path, bytes] : { std::make_pair(templateFolder + "/mask.bmp", QByteArray("mask bytes")),
                                       std::make_pair(projectFolder + "/handeye.txt", QByteArray("hand-eye")) }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString crafted = files.filePath("crafted.projs");
    ASSERT_EQ(ProjectArchive::write(look.path(), files.filePath("crafted.zip"), crafted, core::passPhrase()).status,
              ProjectArchive::Status::Ok);

    sensor->clearReceived();
    importFiles({ crafted }, "seven-b");
    ASSERT_EQ(boxes.last(), QString::fromUtf8("尝试导入方案数量:1\n所有方案均导入成功！")) << qPrintable(shownDetails);

    // Reads the full log because the order between file uploads and the project message matters,
    // and filtering by one order would lose it.
    QStringList wire;
    for (const kavrin::emulator::ReceivedMessage &message : sensor->received()) {
        const QJsonObject &json = message.json;
        const QString order = json.value("Order").toString();
        if (order == "UpdateProject")
            wire << order;
        else if (order == "ImportProjectFiles")
            for (const char *key : { "SrcSavePath", "PatternPath", "CorrMaskPath" })
                if (json.contains(key))
                    wire << QString::fromLatin1(key) + (json.value("Calibration").toBool() ? " hand-eye" : "") + " "
                            + json.value(key).toString();
    }
    // The uuid is made during the import, so the expected paths can be built only from what was
    // sent.
    const QString newUuid = sensor->receivedWithOrder("UpdateProject").value(0).value("Uuid").toString();
    const QString newFolder = deviceFolder(newUuid);
    const QString newTemplateFolder = newFolder + Utils::plainUuid(TemplateUuid) + "/";
    // Files come first and UpdateProject last, so the sensor has what the project refers to when
    // it learns of it. The hand-eye file uses the key SrcSavePath too, marked by Calibration, and
    // goes to the project's folder and not the template's.
    EXPECT_EQ(wire,
              (QStringList { "SrcSavePath " + newTemplateFolder + "src.bmp",
                             "PatternPath " + newTemplateFolder + "pattern.bmp",
                             "CorrMaskPath " + newTemplateFolder + "mask.bmp",
                             "SrcSavePath hand-eye " + newFolder + "handeye.txt", "UpdateProject" }));
    EXPECT_EQ(responder->files().value(newTemplateFolder + "mask.bmp"), QByteArray("mask bytes"));
}

TEST_F(ArchiveRunsTest, anUpdateAnswerWithoutProjectIndexEndsTheImport)
{
    const QString archive = files.filePath("seven");
    exportSeven(archive);
    ASSERT_EQ(boxes.last(), QString::fromUtf8("导出成功"));
    // The answer reports success with code 0 but lacks the project's index entry. The import has
    // to count this as a failure and finish, and not wait for more.
    sensor->setOrderResponder("UpdateProject", [](int, const QJsonObject &request) {
        return QList<kavrin::emulator::Reply> { { QJsonObject {
            { "Order", "UpdateProject" },
            { "ProjectUuid", request.value("Uuid") },
            { "MessageInfo", QJsonObject { { "Msgcode", 0 }, { "Msg", "" } } } } } };
    });
    importFiles({ archive + ".projs" }, "seven-b");
    EXPECT_TRUE(boxes.contains(QString::fromUtf8("尝试导入方案数量:1\n所有方案均导入失败！\n\n方案配置导入设备失败")))
        << qPrintable(boxes.join('|'));
    EXPECT_TRUE(shownDetails.contains(QString::fromUtf8("方案配置导入设备失败:\n"))) << qPrintable(shownDetails);
}

TEST(ExportFileNameTest, projectNamesCannotLeaveTheChosenFolder)
{
    ProjectIndex project = projectEntry("{x}", "a/b", 7);
    // The number is padded to three digits, and the slash turns into a hyphen so that it cannot
    // start a subfolder.
    EXPECT_EQ(ProjectManagePage::exportFileName(project), QStringLiteral("P007-a-b.projs"));
    project.Name = QString::fromUtf8("..\\..\\x:*?\"<>|\n名");
    // Characters are replaced one for one: the eight from the colon to the line break give eight
    // hyphens. Dots stay, as without separators they cannot lead out of the folder.
    EXPECT_EQ(ProjectManagePage::exportFileName(project), QString::fromUtf8("P007-..-..-x--------名.projs"));
}

TEST_F(ArchiveRunsTest, projectExportedFromOneSensorImportsIntoAnother)
{
    const QString archive = files.filePath("seven.projs");
    exportSeven(archive);
    ASSERT_EQ(boxes.last(), QString::fromUtf8("导出成功"));

    kavrin::emulator::SensorEmulator second(kavrin::emulator::SensorIdentity(),
                                            QHostAddress(QStringLiteral("127.0.0.2")));
    second.setHeartbeatInterval(0);
    ASSERT_TRUE(second.start()) << qPrintable(second.errorString());
    // The size 32 by 24 is that of the archived project, so the check of the resolution does not
    // refuse it.
    kavrin::emulator::WorkspaceResponder secondResponder(second, QSize(32, 24));
    // The host is the parent, yet the pointer owns the object. As a local it is destroyed before
    // the fixture's host, which then no longer knows it as a child, so it is not deleted twice.
    std::unique_ptr<Equipment> other(new Equipment(QStringLiteral("127.0.0.2"), 0, deviceInfo(), false, host.get()));
    ASSERT_NE(other->projectManager(), nullptr); // the dialog is made when first asked for
    // The spy has to exist before connectDevice, or a quick answer would be missed.
    QSignalSpy reply(other.get(), &Equipment::signalReplyForConnection);
    other->connectDevice(QStringLiteral("127.0.0.2"), true);
    // wait() sees only signals that come after it starts, so an answer already counted has to be
    // tested first.
    ASSERT_TRUE(reply.count() > 0 || reply.wait(EventWaitMs));
    second.setHeartbeatInterval(HeartbeatMs / 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->isConnected(); }, EventWaitMs));
    other->requestEquipmentParameters();
    // The import compares against this list for clashes and free numbers, so it has to be loaded
    // before the import begins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->config()->getProjectIndexList().size() == 1; }, EventWaitMs));
    ProjectManagePage *otherPage = projects->page;
    // Makes sure that the import below runs on the second sensor's page and not on the fixture's
    // own.
    ASSERT_NE(otherPage, page);
    otherPage->setContentEnabled(true);

    boxes.clear();
    // No new name is given, because no clash is expected; the name dialog should not appear.
    importFiles({ archive }, QString(), otherPage);
    EXPECT_EQ(boxes.last(), QString::fromUtf8("尝试导入方案数量:1\n所有方案均导入成功！")) << qPrintable(shownDetails);
    // No clash on the other sensor: the project keeps its uuid and name and takes the lowest free number.
    const QJsonObject sent = second.receivedWithOrder("UpdateProject").value(0);
    EXPECT_EQ(sent.value("Uuid").toString(), SevenUuid);
    EXPECT_EQ(sent.value("Name").toString(), QStringLiteral("seven"));
    EXPECT_EQ(sent.value("SerialNumber").toInt(), 1);
    const QString folder = deviceFolder(SevenUuid) + Utils::plainUuid(TemplateUuid) + "/";
    EXPECT_EQ(secondResponder.files().value(folder + "pattern.bmp"), PatternBytes);
    EXPECT_EQ(secondResponder.files().value(folder + "src.bmp"), TemplateBytes);
    // The project that the second sensor started with and the imported one.
    EXPECT_EQ(other->config()->getProjectIndexList().size(), 2);
    // The first sensor got nothing of it.
    EXPECT_TRUE(sensor->receivedWithOrder("UpdateProject").isEmpty());
}
