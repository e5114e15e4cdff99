// The threads a connected sensor's workspace and its wizard start, by the names the system lists, against the map in
// docs/threads.md.
#include "support/testpaths.h"
#include "wizardstepfixture.h"

#include "discovery/equipmentbutton.h"
#include "discovery/formequipmentlist.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTableWidget>

namespace kavrin::test {
namespace {

using Counts = QMap<QString, int>;

// name -> how many threads of this process have it, from /proc/self/task/*/comm.
Counts threadNames()
{
    Counts names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly)) // a thread that ended meanwhile has none
            ++names[QString::fromUtf8(comm.readAll()).trimmed()];
    }
    return names;
}

// The rows of the map's table under heading: each name in backticks of the first cell, with the count of the second
// cell (-1 when it is not a plain number).
Counts mapTable(const QString &heading)
{
    QFile file(kavrin::test::sourceDir() + QStringLiteral("/docs/threads.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const int start = lines.indexOf(QStringLiteral("## ") + heading);
    Counts rows;
    const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    for (int i = start + 1; start >= 0 && i < lines.size() && !lines[i].startsWith(QLatin1String("## ")); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('|'));
        if (cells.size() < 4 || !lines[i].startsWith(QLatin1Char('|')))
            continue;
        bool plain = false;
        const int count = cells[2].trimmed().toInt(&plain);
        for (auto match = quoted.globalMatch(cells[1]); match.hasNext();)
            rows.insert(match.next().captured(1), plain ? count : -1);
    }
    return rows;
}

Counts started(const Counts &before, const Counts &after)
{
    Counts added;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (it.value() > before.value(it.key()))
            added.insert(it.key(), it.value() - before.value(it.key()));
    }
    return added;
}

QString text(const Counts &counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

using ThreadMapTest = WizardStepTest;

TEST_F(ThreadMapTest, aConnectedSensorAndItsWizardStartTheThreadsTheMapListsForThem)
{
    const Counts perSensor = mapTable(QStringLiteral("Threads of each connected sensor"));
    const Counts onDemand = mapTable(QStringLiteral("Threads started on demand"));
    ASSERT_FALSE(perSensor.isEmpty());
    ASSERT_FALSE(onDemand.isEmpty());
    for (auto it = perSensor.cbegin(); it != perSensor.cend(); ++it) {
        EXPECT_GT(it.value(), 0) << it.key().toStdString();
        EXPECT_LE(it.key().toUtf8().size(), 15) << it.key().toStdString() << ": the system cuts longer names";
    }

    const Counts before = threadNames();
    ASSERT_TRUE(clickConnectOnFirstRow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 15000))
        << boxes.join('|').toStdString();
    // What the workspace started since a moment: a thread of the shared pool (the connect's ping, a render) is none of
    // its own.
    const auto startedSince = [&](const Counts &moment) {
        Counts added = started(moment, threadNames());
        added.remove(QStringLiteral("Thread (pooled)"));
        return added;
    };
    // The result parser starts with the first pushed result; the connection check's own link ends with the check.
    responder->pushResult();
    EXPECT_TRUE(QTest::qWaitFor([&] { return startedSince(before) == perSensor; }, 10000))
        << "started: " << text(startedSince(before)).toStdString() << "\nthe map: " << text(perSensor).toStdString();

    // The wizard, opened by the home page's template edit, starts the lens correction's thread.
    const Counts beforeWizard = threadNames();
    answer = [](const ModalRequest &request) {
        return request.kind == QLatin1String("ToolSelectDialog") ? int(XEnum::ToolType::EdgeCounter) : 1;
    };
    inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1)->settingWizard() != nullptr; }, 5000));
    ASSERT_TRUE(onDemand.contains("lensCorrection"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return startedSince(beforeWizard) == Counts { { "lensCorrection", onDemand.value("lensCorrection") } };
        },
        5000))
        << "started: " << text(startedSince(beforeWizard)).toStdString();
}

} // namespace
} // namespace kavrin::test
