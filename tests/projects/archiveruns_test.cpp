// The page's archive runs against an emulated sensor: a project exported from the sensor imports back as a
// new project after the uuid and name clashes are settled; failures are summed up per reason.
#include "projectworkspacefixture.h"

#include "core/passphrase.h"
#include "core/utils_text.h"
#include "projects/importdetaildialog.h"
#include "projects/importprojectdialog.h"
#include "projects/projectarchive.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace kavrin::test;

namespace {

const QString SevenUuid = QStringLiteral("{7a7a7a7a-0000-4000-8000-000000000007}");
const QString TemplateUuid = QStringLiteral("{7b7b7b7b-0000-4000-8000-000000000007}");
const QString ToolUuid = QStringLiteral("{7c7c7c7c-0000-4000-8000-000000000007}");
const QByteArray PatternBytes = QByteArray("BM pattern of seven ") + QByteArray(500, '\x42');
const QByteArray TemplateBytes(32 * 24, '\x55');

QString deviceFolder(const QString &uuid)
{
    return QStringLiteral("/usr/scanner/projects/%1/").arg(Utils::plainUuid(uuid));
}

class ArchiveRunsTest : public ProjectOperationsTest
{
protected:
    void SetUp() override
    {
        ProjectOperationsTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        const QString folder = deviceFolder(SevenUuid) + Utils::plainUuid(TemplateUuid) + "/";
        const QJsonObject tool {
            { "Uuid", ToolUuid },     { "Name", "有无检测1" }, { "Type", 3 }, { "PatternPath", folder + "pattern.bmp" },
            { "PatternMd5", "0123" }, { "Sensitivity", 60 }
        };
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
        const QJsonObject device { { "Model", "KV-100" },
                                   { "Version", "2.3.0" },
                                   { "ImageResolutionWidth", 32 },
                                   { "ImageResolutionHeight", 24 } };
        responder->addProject(SevenUuid, "seven", 7, 1765900300,
                              QJsonObject { { "TemplateList", QJsonArray { templ } },
                                            { "ProjectVersion", "2.0" },
                                            { "DeviceInfo", device } });
        responder->files().insert(folder + "pattern.bmp", PatternBytes);
        config->updateProjectIndex(projectEntry(SevenUuid, "seven", 7, 1765900300), true);
    }

    // Exports "seven" into path through the page's export button.
    void exportSeven(const QString &path)
    {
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
    void importFiles(const QStringList &files, const QString &newName = QString())
    {
        shownDetails.clear();
        answer = [this, files, newName](const ModalRequest &request) {
            if (auto *dialog = qobject_cast<ImportProjectDialog *>(request.dialog)) {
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
                shownDetails = details->summary();
                return 1;
            }
            // Summaries: "查看详情" once, then "确定"; clash questions are confirmed.
            if (request.buttons == 6)
                return shownDetails.isEmpty() ? 1 : -1;
            return 1;
        };
        page->importProjects();
    }

    QTemporaryDir files;
    QString shownDetails;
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
    EXPECT_EQ(saved.value("DeviceInfo").toObject().value("Model").toString(), QStringLiteral("KV-100"));
    QFile pattern(folder + "/" + Utils::plainUuid(TemplateUuid) + "/pattern.bmp");
    ASSERT_TRUE(pattern.open(QIODevice::ReadOnly));
    EXPECT_EQ(pattern.readAll(), PatternBytes);

    sensor->clearReceived();
    boxes.clear();
    importFiles({ archive + ".projs" }, "seven-b");
    EXPECT_EQ(boxes.last(), QString::fromUtf8("尝试导入方案数量:1\n所有方案均导入成功！"));
    ASSERT_TRUE(boxes.contains(QString::fromUtf8(
        "方案列表中已经存在一个命名相同的方案！\n即P007:seven\n是否修改导入方案的名称，然后导入该方案?")));

    const QJsonObject updated = sensor->receivedWithOrder("UpdateProject").value(0);
    const QString newUuid = updated.value("Uuid").toString();
    EXPECT_NE(newUuid, SevenUuid);
    EXPECT_EQ(updated.value("Name").toString(), QStringLiteral("seven-b"));
    EXPECT_EQ(updated.value("SerialNumber").toInt(), 2);
    // The files went to the new project's own folder on the sensor.
    const QString newFolder = deviceFolder(newUuid) + Utils::plainUuid(TemplateUuid) + "/";
    EXPECT_EQ(responder->files().value(newFolder + "pattern.bmp"), PatternBytes);
    EXPECT_EQ(responder->files().value(newFolder + "src.bmp"), TemplateBytes);
    ASSERT_NE(rowOfSerial(2), nullptr);
    EXPECT_EQ(rowOfSerial(2)->projectIndex().Name, QStringLiteral("seven-b"));
}

TEST_F(ArchiveRunsTest, failedImportsAreSummedUpByReason)
{
    const QString garbage = files.filePath("garbage.projs");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'x'));
    }
    const QString archive = files.filePath("seven.projs");
    exportSeven(archive);
    ASSERT_EQ(boxes.last(), QString::fromUtf8("导出成功"));
    // Another model: the sensor now reports a different one than the archive was written on.
    DeviceInfo info = config->deviceInfo();
    const QString exportedModel = info.model;
    ASSERT_FALSE(exportedModel.isEmpty());
    info.model = QStringLiteral("KV-200");
    config->setDeviceInfo(info);

    boxes.clear();
    importFiles({ garbage, archive });
    answer = nullptr;
    EXPECT_TRUE(boxes.contains(QString::fromUtf8("尝试导入方案数量:2\n所有方案均导入失败！")));
    const QString modelText = QString::fromUtf8("机型不匹配，当前机型为KV-200，导入方案的机型为%1").arg(exportedModel);
    EXPECT_EQ(shownDetails,
              QString::fromUtf8("\n导入总数:2\n成功数量:0\n失败数量:2\n\n\n导入失败的具体情况:\n"
                                "导入失败，非法文件或文件已损坏:\n%1\n\n%2:\n%3\n\n")
                  .arg(garbage, modelText, archive));
    EXPECT_EQ(sensor->receivedWithOrder("UpdateProject").size(), 0);
}

TEST_F(ArchiveRunsTest, importDialogChecksTheChoiceAndTheProjectLimit)
{
    ImportProjectDialog dialog(config);
    QList<QPair<QString, int>> emitted;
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
    dialog.chooseFiles({ files.filePath("folder") });
    EXPECT_EQ(dialog.chosenFiles().size(), 2);
    EXPECT_FALSE(dialog.findChild<QComboBox *>("cb_serial_number")->isEnabled());

    QVector<ProjectIndex> more;
    for (int serial = 8; serial < 8 + 195 - 4; ++serial)
        more.append(projectEntry(QStringLiteral("{m%1}").arg(serial), QStringLiteral("m%1").arg(serial), serial, 1));
    config->updateProjectIndexList(more);
    ASSERT_EQ(config->getProjectIndexList().size(), 195);
    QStringList six;
    for (int i = 0; i < 6; ++i)
        six.append(files.filePath(QStringLiteral("f%1.projs").arg(i)));
    boxes.clear();
    dialog.chooseFiles(six);
    dialog.findChild<QPushButton *>("pushButton_ok")->click();
    EXPECT_EQ(boxes,
              QStringList {
                  QString::fromUtf8("目前已启用195个方案，目前导入方案数量过多(6个)，将使得总数超过上限(200个)！") });
    EXPECT_TRUE(emitted.isEmpty());

    dialog.chooseFiles(six.mid(0, 1));
    auto *serials = dialog.findChild<QComboBox *>("cb_serial_number");
    EXPECT_TRUE(serials->isEnabled());
    serials->setCurrentIndex(serials->findText("P002"));
    dialog.findChild<QPushButton *>("pushButton_ok")->click();
    ASSERT_EQ(emitted.size(), 1);
    EXPECT_EQ(emitted.first().second, 2);
}
