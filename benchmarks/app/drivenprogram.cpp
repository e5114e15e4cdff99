// The real program with a driver that does what a user does, for scripts/measure-program: once the main window
// shows, it waits until the first --sensors N sensors are listed idle, clicks each one's 连接 in turn, waits for each
// workspace to be connected and unmasked, and then takes commands on standard input ("run": clicks every workspace's
// run button). It reports on standard output: "listed N", "usable I MS" (I from 1, MS from the click), "connected",
// "running", and "modal KIND: TEXT" for every box the program shows (answered at once).
#include "app/mainform.h"
#include "app/mainprogram.h"
#include "discovery/equipmentbutton.h"
#include "discovery/formequipmentlist.h"
#include "workspace/equipment.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSet>
#include <QSocketNotifier>
#include <QTableWidget>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void report(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class Driver : public QObject
{
public:
    static constexpr int AddressColumn = 2;
    static constexpr int ReportEveryMs = 10000;

    Driver(MainForm &window, int sensors)
        : QObject(&window)
        , m_window(window)
        , m_sensors(sensors)
        , m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        m_input.setEnabled(false);
        connect(&m_input, &QSocketNotifier::activated, this, &Driver::readCommands);
        m_sinceReport.start();
        m_step.setInterval(20);
        connect(&m_step, &QTimer::timeout, this, &Driver::step);
        m_step.start();
    }

private:
    QTableWidget *table() const { return m_window.deviceList()->findChild<QTableWidget *>(QStringLiteral("twDev")); }

    EquipmentButton *connectButton(int row) const
    {
        QTableWidget *devices = table();
        QWidget *cell = devices ? devices->cellWidget(row, FormEquipmentlist::ConnectColumn) : nullptr;
        return cell ? cell->findChild<EquipmentButton *>(QStringLiteral("connectBtn")) : nullptr;
    }

    int idleSensors() const
    {
        int idle = 0;
        for (const EquipmentInfo &device : m_window.deviceList()->equipmentList())
            idle += device.statusText() == QStringLiteral("空闲") ? 1 : 0;
        return idle;
    }

    bool usable(int index) const
    {
        Equipment *workspace = m_window.workspaceAt(index);
        auto *mask = m_window.findChild<QWidget *>(QStringLiteral("maskBoard"));
        return workspace && workspace->isConnected() && !(mask && mask->isVisible());
    }

    // What the driver waits on, for a measuring script whose wait ran out.
    void reportWaiting()
    {
        QStringList rows;
        for (int row = 0; table() && row < table()->rowCount(); ++row) {
            QTableWidgetItem *address = table()->item(row, AddressColumn);
            EquipmentButton *button = connectButton(row);
            rows << QStringLiteral("%1 %2%3").arg(
                address ? address->text() : QStringLiteral("?"), button ? button->text() : QStringLiteral("no button"),
                button && !button->isEnabled() ? QStringLiteral(" (disabled)") : QString());
        }
        auto *mask = m_window.findChild<QWidget *>(QStringLiteral("maskBoard"));
        Equipment *waited = m_window.workspaceAt(m_clicked);
        report(QStringLiteral("waiting: clicked %1, usable %2, workspace %3 %4, mask %5; rows: %6")
                   .arg(m_clicked)
                   .arg(m_usable)
                   .arg(m_clicked)
                   .arg(!waited                     ? QStringLiteral("missing")
                            : waited->isConnected() ? QStringLiteral("connected")
                                                    : QStringLiteral("not connected"))
                   .arg(mask && mask->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                   .arg(rows.join(QStringLiteral(", "))));
    }

    void step()
    {
        if (m_sinceReport.elapsed() > ReportEveryMs) {
            reportWaiting();
            m_sinceReport.start();
        }
        if (!m_listed) {
            if (idleSensors() < m_sensors)
                return;
            m_listed = true;
            report(QStringLiteral("listed %1").arg(m_sensors));
        }
        if (m_clicked > m_usable) { // waiting for the workspace of the last click
            if (!usable(m_clicked))
                return;
            ++m_usable;
            report(QStringLiteral("usable %1 %2").arg(m_usable).arg(m_sinceClick.elapsed()));
        }
        if (m_usable == m_sensors) {
            m_step.stop();
            report(QStringLiteral("connected"));
            m_input.setEnabled(true);
            return;
        }
        // A connect shows its workspace, and the list behind it takes only the connected sensors' replies: go back to
        // the list, as a user does, and wait until the others are listed idle again.
        if (!table()->isVisible()) {
            if (auto *devices = m_window.findChild<QPushButton *>(QStringLiteral("pushButton_devices_manager")))
                devices->click();
            return;
        }
        // The next listed sensor not clicked yet.
        for (int row = 0; row < table()->rowCount(); ++row) {
            QTableWidgetItem *address = table()->item(row, AddressColumn);
            EquipmentButton *button = connectButton(row);
            // A sensor connected already offers 断开 in its row.
            if (address && button && button->isEnabled() && button->text() != EquipmentButton::tr("断开")
                && !m_clickedAddresses.contains(address->text())) {
                m_clickedAddresses.insert(address->text());
                ++m_clicked;
                m_sinceClick.start();
                // The connect waits in an event loop of its own inside the click: no step meanwhile.
                m_step.stop();
                button->click();
                m_step.start();
                return;
            }
        }
    }

    void readCommands()
    {
        char bytes[256];
        const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0) {
            m_input.setEnabled(false);
            return;
        }
        m_line.append(bytes, int(got));
        for (int end = m_line.indexOf('\n'); end >= 0; end = m_line.indexOf('\n')) {
            const QByteArray command = m_line.left(end).trimmed();
            m_line.remove(0, end + 1);
            if (command == "run")
                clickRun();
            else if (!command.isEmpty())
                report(QStringLiteral("unknown command %1").arg(QString::fromUtf8(command)));
        }
    }

    void clickRun()
    {
        for (int index = 1; index <= m_sensors; ++index) {
            Equipment *workspace = m_window.workspaceAt(index);
            auto *run
                = workspace ? workspace->findChild<QPushButton *>(QStringLiteral("pushButton_run_or_stop")) : nullptr;
            if (!run) {
                report(QStringLiteral("no run button in workspace %1").arg(index));
                return;
            }
            run->click();
        }
        report(QStringLiteral("running"));
    }

    MainForm &m_window;
    const int m_sensors;
    QTimer m_step;
    QSocketNotifier m_input;
    QByteArray m_line;
    bool m_listed = false;
    int m_clicked = 0;
    int m_usable = 0;
    QElapsedTimer m_sinceClick;
    QElapsedTimer m_sinceReport;
    QSet<QString> m_clickedAddresses;
};

} // namespace

int main(int argc, char *argv[])
{
    // --sensors N is the driver's; the rest goes to the program.
    int sensors = 1;
    std::vector<char *> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sensors") == 0 && i + 1 < argc) {
            sensors = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    // Every box is answered at once and written to standard output.
    setenv("KAVRIN_TEST_MODAL_ANSWERS", "1", 1);
    return program::run(count, arguments.data(), [sensors](MainForm &window) { new Driver(window, sensors); });
}
