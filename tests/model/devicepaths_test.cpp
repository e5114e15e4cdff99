// Device paths: rewriting a project's files onto the sensor's folders, hostile names, the path check.
#include "model/configdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks how ConfigData moves the file paths of a project onto the sensor's folders, which single
// paths isSafeDevicePath accepts, and how JSON files are written and read. The builder here makes
// a project with one filled and one empty calibration entry and one template, element and tool,
// which the rewrite tests then adjust. Both rewrites edit the project in place and return 0, or
// return -1 when they refuse a name.
ProjectConfig projectWithFiles(const QString &projectUuid, const QString &templateUuid, const QString &fileName)
{
    ProjectConfig project;
    project.Uuid = projectUuid;
    // This path uses backslashes and the element's source path uses slashes, so cutting out the
    // bare file name has to work for both separators.
    project.Calibration.Features.append(
        XStruct::CalibrationFiles { QStringLiteral("C:\\calib\\") + fileName, QString(), QString() });
    // An entry without a path: after a rewrite it holds the bare target folder with its closing
    // slash.
    project.Calibration.Features.append(XStruct::CalibrationFiles {});
    XStruct::TemplateData templ;
    templ.Uuid = templateUuid;
    XStruct::ElementData element;
    element.SrcSavePath = QStringLiteral("/old/place/") + fileName;
    XStruct::ToolData tool;
    tool.PatternPath = QStringLiteral("pattern.bin");
    // An empty tool path stays empty after a rewrite, unlike the empty calibration path above,
    // which becomes a folder.
    tool.CorrMaskPath = QString();
    element.ToolDataList.append(tool);
    templ.ElementList.append(element);
    project.TemplateList.append(templ);
    return project;
}

TEST(DevicePaths, projectFilesMoveUnderProjectAndTemplateFoldersCalibrationUnderTheRoot)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    ProjectConfig project
        = projectWithFiles(QStringLiteral("{12ab-34cd}"), QStringLiteral("{t-9}"), QStringLiteral("src.bmp"));

    ASSERT_EQ(config.setProjectFilePaths(project), 0);
    // Calibration belongs to no template, so its file goes straight under the root without uuid
    // folders.
    EXPECT_EQ(project.Calibration.Features[0].Path, QStringLiteral("/usr/scanner/projects/src.bmp"));
    EXPECT_EQ(project.Calibration.Features[1].Path, QStringLiteral("/usr/scanner/projects/"));
    const XStruct::ElementData &element = project.TemplateList[0].ElementList[0];
    // Folder names are the uuids without braces and hyphens: "{12ab-34cd}" gives 12ab34cd and
    // "{t-9}" gives t9.
    EXPECT_EQ(element.SrcSavePath, QStringLiteral("/usr/scanner/projects/12ab34cd/t9/src.bmp"));
    EXPECT_EQ(element.ToolDataList[0].PatternPath, QStringLiteral("/usr/scanner/projects/12ab34cd/t9/pattern.bin"));
    EXPECT_TRUE(element.ToolDataList[0].CorrMaskPath.isEmpty());
}

TEST(DevicePaths, temporaryFilesAllGoToTheTemporaryFolder)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    ProjectConfig project = projectWithFiles(QStringLiteral("{p}"), QStringLiteral("{t}"), QStringLiteral("a.bmp"));
    ASSERT_EQ(config.setTemporaryFilePaths(project), 0);
    EXPECT_EQ(project.Calibration.Features[0].Path, QStringLiteral("/usr/scanner/projects/temporary/a.bmp"));
    EXPECT_EQ(project.Calibration.Features[1].Path, QStringLiteral("/usr/scanner/projects/temporary/"));
    const XStruct::ElementData &element = project.TemplateList[0].ElementList[0];
    // No uuid folder is added here, so two templates that use the same file name end up with the
    // same temporary path.
    EXPECT_EQ(element.SrcSavePath, QStringLiteral("/usr/scanner/projects/temporary/a.bmp"));
    EXPECT_EQ(element.ToolDataList[0].PatternPath, QStringLiteral("/usr/scanner/projects/temporary/pattern.bin"));
    EXPECT_TRUE(element.ToolDataList[0].CorrMaskPath.isEmpty());
}

TEST(DevicePaths, hostileUuidsAndFileNamesLeaveTheProjectUnchanged)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    // The refused rows each spoil one of the three strings. The accepted rows show that a uuid may
    // lack braces, and that only the part after the last separator counts as the name: "./ab12."
    // gives "ab12.". By the same rule "dir/" leaves an empty name and is refused.
    const struct
    {
        const char *projectUuid;
        const char *templateUuid;
        const char *fileName; // placed in an element's source path
        bool accepted;
    } cases[] = {
        { "{0a1b-2c3d}", "{4e5f-6a7b}", "src.bmp", true },
        { "Default", "{t}", "./ab12.", true },
        { "../x", "{t}", "a.bmp", false },
        { "a/b", "{t}", "a.bmp", false },
        { "..", "{t}", "a.bmp", false },
        { "{p}", "..", "a.bmp", false },
        { "{p}", "a\\b", "a.bmp", false },
        { "{p}", "", "a.bmp", false },
        { "", "{t}", "a.bmp", false },
        { "{p}", "{t}", "..", false },
        { "{p}", "{t}", ".", false },
        { "{p}", "{t}", "bad\nname", false },
        { "{p}", "{t}", "dir/", false },
        { "{p}\n", "{t}", "a.bmp", false },
    };
    for (const auto &c : cases) {
        // The builder puts the file name into the calibration path too, so a bad name reaches the
        // rewrite in both places. The next test spoils single paths.
        ProjectConfig project = projectWithFiles(QString::fromUtf8(c.projectUuid), QString::fromUtf8(c.templateUuid),
                                                 QString::fromUtf8(c.fileName));
        // The rewrite edits its argument, so the comparison needs a copy taken before the call.
        const ProjectConfig before = project;
        const int result = config.setProjectFilePaths(project);
        SCOPED_TRACE(std::string(c.projectUuid) + " | " + c.templateUuid + " | " + c.fileName);
        EXPECT_EQ(result, c.accepted ? 0 : -1);
        if (!c.accepted) {
            // The whole project has to be checked before the first path is changed. With the
            // template uuid ".." the calibration path could be rewritten on its own, yet it must
            // keep its old value.
            EXPECT_EQ(project.Calibration, before.Calibration);
            EXPECT_EQ(project.TemplateList[0].ElementList[0].SrcSavePath,
                      before.TemplateList[0].ElementList[0].SrcSavePath);
            EXPECT_EQ(project.TemplateList[0].ElementList[0].ToolDataList[0].PatternPath,
                      before.TemplateList[0].ElementList[0].ToolDataList[0].PatternPath);
        }
    }
}

TEST(DevicePaths, hostileCalibrationAndToolNamesAreRefusedInBothRewrites)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    ProjectConfig calibration = projectWithFiles(QStringLiteral("{p}"), QStringLiteral("{t}"), QStringLiteral("a.bmp"));
    calibration.Calibration.Features[0].Path = QStringLiteral("/x/..");
    EXPECT_EQ(config.setProjectFilePaths(calibration), -1);
    // Passes the same project again, which works as a check because the refusal before it left the
    // bad path in place.
    EXPECT_EQ(config.setTemporaryFilePaths(calibration), -1);

    ProjectConfig tool = projectWithFiles(QStringLiteral("{p}"), QStringLiteral("{t}"), QStringLiteral("a.bmp"));
    // A control character in the mask name is refused although the other names are fine. The
    // source path checked below must still be the old one, so no partial rewrite is left behind.
    tool.TemplateList[0].ElementList[0].ToolDataList[0].CorrMaskPath = QStringLiteral("m\x01.png");
    EXPECT_EQ(config.setTemporaryFilePaths(tool), -1);
    EXPECT_EQ(tool.TemplateList[0].ElementList[0].SrcSavePath, QStringLiteral("/old/place/a.bmp"));
}

TEST(DevicePaths, safeDevicePathTable)
{
    // A bare name passes, with or without a leading "./". Any other path must lie below the
    // projects folder, and none of its parts may be empty, "." or "..". One closing slash is
    // accepted after a named folder, as in "x/", but the projects folder itself is refused with or
    // without it.
    const struct
    {
        const char *path;
        bool safe;
    } cases[] = {
        { "", true },
        { "/usr/scanner/projects/ab12/t1/p.bin", true },
        { "/usr/scanner/projects/temporary/a.bmp", true },
        { "./ab12.", true },
        { "ab12.bmp", true },
        { "../x", false },
        { "a/b", false },
        { "..", false },
        { ".", false },
        { "a\\b", false },
        { "a\nb", false },
        { "/etc/x", false },
        { "/usr/scanner/projects/../../etc/passwd", false },
        { "/usr/scanner/projects", false },
        { "/usr/scanner/projects/", false },
        { "/usr/scanner/projects/.", false },
        { "/usr/scanner/projects///", false },
        { "/usr/scanner/projects/x/.", false },
        { "/usr/scanner/projects/x//y", false },
        { "/usr/scanner/projects/./x", false },
        { "/usr/scanner/projects/x/", true },
        { "./", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ConfigData::isSafeDevicePath(QString::fromUtf8(c.path)), c.safe) << '"' << c.path << '"';
    // With false as the second argument an empty path is refused, while the first row of the table
    // accepts it by default.
    EXPECT_FALSE(ConfigData::isSafeDevicePath(QString(), false));
}

TEST(ConfigureFiles, readAndWriteReportEveryOutcome)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("project.json"));

    // The name holds Chinese characters, so the comparison also covers text outside ASCII on its
    // way through the file.
    const QJsonObject object { { QStringLiteral("Name"), QStringLiteral("方案1") },
                               { QStringLiteral("SerialNumber"), 3 } };
    ASSERT_EQ(config.writeConfigureFile(object, path), 0);
    // The stale key must be gone after reading: the result replaces the object and is not merged
    // into it.
    QJsonObject read { { QStringLiteral("stale"), true } };
    ASSERT_EQ(config.readConfigureFile(read, path), 0);
    EXPECT_EQ(read, object);

    QJsonObject untouched { { QStringLiteral("keep"), 1 } };
    // When the file cannot be read, the caller's object keeps what it held, so a caller can go on
    // with its old data after -1.
    EXPECT_EQ(config.readConfigureFile(untouched, dir.filePath(QStringLiteral("missing.json"))), -1);
    EXPECT_EQ(untouched, (QJsonObject { { QStringLiteral("keep"), 1 } }));

    // Puts bytes on disk that writeConfigureFile would not produce. The QFile closes when the
    // lambda returns, so the content is written out before the path is used for reading.
    const auto writeRaw = [&dir](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // JSON that breaks off in the middle counts as a failure and leaves the object alone, just
    // like a missing file.
    EXPECT_EQ(config.readConfigureFile(untouched, writeRaw("broken.json", "{\"a\": ")), -1);
    EXPECT_EQ(untouched, (QJsonObject { { QStringLiteral("keep"), 1 } }));
    // An array is valid JSON, so reading succeeds, but it holds no object: the result is empty and
    // the previous content is lost.
    EXPECT_EQ(config.readConfigureFile(untouched, writeRaw("array.json", "[1, 2]")), 0);
    EXPECT_TRUE(untouched.isEmpty());

    // Writing does not create missing folders; it reports -1.
    EXPECT_EQ(config.writeConfigureFile(object, dir.filePath(QStringLiteral("no/such/folder/x.json"))), -1);
}

} // namespace
