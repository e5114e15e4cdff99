// The README's table of fuzz targets against the folders of fuzz/: every listed target has its folder,
// its kavrin_add_fuzzer call and seeds, and every target folder is listed.
#include "support/testpaths.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString Root = kavrin::test::sourceDir();

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first column of the README's table of targets, in order.
QStringList listedTargets(const QString &readme)
{
    QStringList names;
    const QStringList lines = readme.split(QLatin1Char('\n'));
    int row = lines.indexOf(QStringLiteral("| target | what it reads |"));
    if (row < 0)
        return names;
    static const QRegularExpression entry(QStringLiteral("^\\| `([^`]*)` \\|"));
    for (row += 2; row < lines.size() && lines.at(row).startsWith(QLatin1Char('|')); ++row) {
        const QRegularExpressionMatch match = entry.match(lines.at(row));
        names.append(match.hasMatch() ? match.captured(1) : lines.at(row));
    }
    return names;
}

// Folders of fuzz/ that hold a target: all but the shared support.
QStringList targetFolders()
{
    QStringList names = QDir(Root + QStringLiteral("/fuzz")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(QStringLiteral("support"));
    return names;
}

// What is wrong with a target folder, empty when nothing: scripts/fuzz runs bin/fuzz_<folder> on corpus/.
QString folderProblem(const QString &name)
{
    const QString folder = Root + QStringLiteral("/fuzz/") + name;
    const QRegularExpression call(
        QStringLiteral("kavrin_add_fuzzer\\(\\s*%1[\\s)]").arg(QRegularExpression::escape(name)));
    if (!call.match(readText(folder + QStringLiteral("/CMakeLists.txt"))).hasMatch())
        return QStringLiteral("no kavrin_add_fuzzer(%1 ...) in its CMakeLists.txt").arg(name);
    if (QDir(folder + QStringLiteral("/corpus")).entryList(QDir::Files | QDir::Hidden).isEmpty())
        return QStringLiteral("no seed files in corpus/");
    return QString();
}

} // namespace

TEST(FuzzTargetsTest, readmeTableAndTargetFoldersAgree)
{
    const QStringList listed = listedTargets(readText(Root + QStringLiteral("/README.md")));
    ASSERT_FALSE(listed.isEmpty()) << "README.md has no table of fuzz targets";
    const QStringList folders = targetFolders();
    for (const QString &name : listed) {
        EXPECT_EQ(listed.count(name), 1) << "listed twice: " << name.toStdString();
        EXPECT_TRUE(folders.contains(name)) << "README lists " << name.toStdString() << " but fuzz/ has no such folder";
    }
    for (const QString &name : folders)
        EXPECT_TRUE(listed.contains(name)) << "fuzz/" << name.toStdString() << " is missing from README's table";
    QStringList sorted = listed;
    sorted.sort();
    EXPECT_TRUE(listed == sorted) << "README's table is not in name order";
}

TEST(FuzzTargetsTest, everyTargetFolderBuildsItsTargetAndHasSeeds)
{
    for (const QString &name : targetFolders())
        EXPECT_EQ(folderProblem(name).toStdString(), "") << "fuzz/" << name.toStdString();
}
