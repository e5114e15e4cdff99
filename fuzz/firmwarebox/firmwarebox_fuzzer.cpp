// Fuzz target: the single-sensor firmware upgrade dialog's link. The dialog checks a package against a loopback
// sensor and opens the upgrade link to it; the sensor sends the input's bytes on every link the dialog opens (its
// storage answer to the space check, connect answers, upgrade reports, heartbeats, anything), and the dialog follows
// them with its heartbeat watch and progress until it closes or the input's time is up.
//
// The first byte chooses whether the sensors close the links after sending, whether the main port refuses the space
// check's links and whether the upgrade port refuses the upgrade links, which the dialog then opens from its next
// address, and so on; the rest is the byte stream.
#include "firmware/firmupgragebox.h"
#include "platform/net/pingprobe.h"
#include "support/fuzz_support.h"
#include "support/loopbacksensor.h"
#include "support/netns_check.h"
#include "support/upgradepackagewriter.h"
#include "widgets/modalexec.h"

#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Every ping of the sensor is answered.
class AnsweringPing : public platform::PingProbe
{
public:
    platform::PingResult ping(const QString &, int, int) override
    {
        platform::PingResult result;
        result.answered = true;
        return result;
    }
};

struct Setting
{
    Setting()
    {
        // The dialog opens its upgrade link from the addresses of the PC other than the loopback's own, one after the
        // other while the link is refused: two are added to the loopback of the private namespace scripts/fuzz runs the
        // target in, and never to the machine's own.
        if (!kavrin::test::inKavrinNamespace()) {
            std::fputs("fuzz_firmwarebox runs in a private network namespace only (scripts/fuzz)\n", stderr);
            __builtin_trap();
        }
        for (const char *address : { "127.0.0.2/8", "127.0.0.3/8" })
            QProcess::execute(QStringLiteral("ip"), { "addr", "add", address, "dev", "lo" });
        platform::setPingProbeForTesting(std::make_shared<AnsweringPing>());
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
        FirmUpgrageBox::Timing timing;
        timing.pingAttempts = 1;
        timing.pauseMs = 1;
        timing.pingWaitMs = 10;
        timing.spaceWaitMs = 100;
        timing.watchIntervalMs = 5;
        timing.progressIntervalMs = 5;
        timing.missLimit = 4;
        timing.graceTicks = 8;
        timing.timeoutCount = 20;
        FirmUpgrageBox::setTiming(timing);
        // A package of the sensor's model holding its firmware, as the user picks it.
        kavrin::test::PackageSpec spec;
        spec.type = QStringLiteral("T4");
        spec.headers[0] = QStringLiteral("MXB");
        spec.files.append(kavrin::test::PackageFile(
            QStringLiteral("pkgs/sub0.upg"),
            kavrin::test::firmwarePackage(QStringLiteral("MXB"), QString(), QByteArray(2000, 'f')), 700));
        package = folder.filePath(QStringLiteral("single.gta"));
        if (!kavrin::test::writePackage(package, spec))
            __builtin_trap();
    }

    QTemporaryDir folder;
    QString package;
    kavrin::fuzz::LoopbackSensor sensor { kavrin::fuzz::LoopbackSensor::MainPort };
    kavrin::fuzz::LoopbackSensor upgradeSensor { kavrin::fuzz::LoopbackSensor::UpgradePort };
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Setting &setting = *new Setting;
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QByteArray stream = kavrin::fuzz::bytes(data, size);
    setting.sensor.setStream(stream, mode & 1);
    setting.upgradeSensor.setStream(stream, mode & 1);
    setting.sensor.setListening(!(mode & 2));
    setting.upgradeSensor.setListening(!(mode & 4));
    {
        FirmUpgrageBox dialog(kavrin::fuzz::LoopbackSensor::address(),
                              { QStringLiteral("V1.0"), QStringLiteral("MXB") });
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(400, &loop, &QEventLoop::quit);
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_path"))->setText(setting.package);
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton_upgrade"))->click();
        loop.exec();
    }
    kavrin::fuzz::settle();
    return 0;
}
