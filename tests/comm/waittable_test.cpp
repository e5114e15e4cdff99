// The table of waits in comm/networkaccess.h names every syncRequest call and every local event loop of src/.
#include "support/testpaths.h"
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace {

const QString SourceDir = kavrin::test::sourceDir() + QStringLiteral("/src/");

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "kind path" -> how often.
using Counts = QMap<QString, int>;

QString describe(const Counts &counts)
{
    QStringList lines;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        lines.append(QStringLiteral("%1 x%2").arg(it.key()).arg(it.value()));
    return lines.join('\n');
}

Counts tableRows()
{
    Counts rows;
    const QRegularExpression row(QStringLiteral("^// (sync|loop) \\| (\\S+)"), QRegularExpression::MultilineOption);
    auto match = row.globalMatch(readText(SourceDir + "comm/networkaccess.h"));
    while (match.hasNext()) {
        const QRegularExpressionMatch m = match.next();
        ++rows[m.captured(1) + ' ' + m.captured(2)];
    }
    return rows;
}

Counts waitsInSources()
{
    Counts waits;
    const QRegularExpression sync(QStringLiteral("\\bsyncRequest\\("));
    const QRegularExpression loop(QStringLiteral("\\bQEventLoop\\s+\\w+\\s*[;({]"));
    QDirIterator files(SourceDir, { "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(SourceDir.size());
        const QString text = readText(path);
        if (!relative.startsWith(QLatin1String("comm/networkaccess."))) {
            for (auto m = sync.globalMatch(text); m.hasNext(); m.next())
                ++waits["sync " + relative];
        }
        for (auto m = loop.globalMatch(text); m.hasNext(); m.next())
            ++waits["loop " + relative];
    }
    return waits;
}

TEST(WaitTable, namesEveryBlockingRequestAndLocalEventLoopOfTheSources)
{
    const Counts rows = tableRows();
    const Counts waits = waitsInSources();
    ASSERT_GT(rows.size(), 10);
    EXPECT_EQ(describe(rows).toStdString(), describe(waits).toStdString())
        << "a wait was added or removed: update the table in src/comm/networkaccess.h";
}

} // namespace
