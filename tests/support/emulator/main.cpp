// Standalone sensor emulator: starts emulated sensors from command-line options.
#include "support/emulator/discoveryresponder.h"
#include "support/emulator/emulatornetwork.h"
#include "support/emulator/pushcontrol.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/emulator/sensoremulator.h"
#include "support/emulator/upgradescript.h"
#include "support/emulator/workspaceresponder.h"
#include "support/upgradepackagewriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

#include <cstdio>
#include <memory>
#include <vector>

using kavrin::emulator::DiscoveryResponder;
using kavrin::emulator::SensorEmulator;
using kavrin::emulator::SensorIdentity;
using kavrin::emulator::UpgradeScript;
using kavrin::emulator::WorkspaceResponder;

namespace {

// "address=127.0.0.2,name=A,serial=..,mac=..,firmware=..,model=..,generation=legacy" over a base identity.
bool applySpec(const QString &spec, SensorIdentity &identity, QHostAddress &address,
               DiscoveryResponder::Generation &generation, QString &error)
{
    // Fields apply from left to right, so a key given twice keeps its later value, and a key left
    // out keeps what the caller put into the arguments. Empty parts are dropped, so a trailing
    // comma changes nothing. A value cannot hold a comma itself.
    const QStringList fields = spec.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &field : fields) {
        // The cut is at the first '=', so a value may contain further ones. Without any, indexOf
        // gives -1, left(-1) returns the whole field as the key and the value is empty: "foo" ends
        // as unknown field 'foo'.
        const int equals = field.indexOf(QLatin1Char('='));
        const QString key = field.left(equals).trimmed();
        const QString value = equals < 0 ? QString() : field.mid(equals + 1).trimmed();
        if (key == QLatin1String("address"))
            address = QHostAddress(value);
        else if (key == QLatin1String("name"))
            identity.name = value;
        else if (key == QLatin1String("serial"))
            identity.serialNumber = value;
        else if (key == QLatin1String("mac"))
            identity.mac = value;
        else if (key == QLatin1String("firmware"))
            identity.firmware = value;
        else if (key == QLatin1String("model"))
            identity.model = value;
        else if (key == QLatin1String("generation")
                 && (value == QLatin1String("current") || value == QLatin1String("legacy")))
            generation = value == QLatin1String("legacy") ? DiscoveryResponder::Generation::Legacy
                                                          : DiscoveryResponder::Generation::Current;
        else {
            // Reached by an unknown key, and also by generation with a value other than current or
            // legacy, since that value is tested together with the key. Fields before this one are
            // already written to the arguments, so the caller has to drop them on false.
            error = QStringLiteral("unknown sensor field '%1'").arg(key);
            return false;
        }
    }
    // Checked after the loop, so it covers the address the caller passed in as well as one from
    // the spec. Text that QHostAddress cannot parse gives a null address and ends here, as does an
    // IPv6 address such as ::1.
    if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol) {
        error = QStringLiteral("sensor '%1' needs an IPv4 address").arg(spec);
        return false;
    }
    return true;
}

} // namespace

// Turns the options into a list of planned sensors first, then starts the sensors, discovery and
// push control, and stays in the event loop. Returns 2 for an option value it rejects, and 1 when
// a sensor or discovery does not start or the package cannot be written.
int main(int argc, char **argv)
{
    // Has to exist before the emulators, whose sockets and timers depend on Qt's event dispatcher,
    // and it outlives them because it is declared first.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kavrin-sensor-emulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Emulated sensors for Kavrin: framed TCP links on ports 10001/10007 and discovery answers on 10003.\n"
        "Listens on loopback addresses only, unless run inside a private network namespace (scripts/netns)."));
    parser.addHelpOption();
    // The last argument is the default, which value() returns when the option is absent while
    // isSet() stays false. Options with a default can therefore be read without a test; those
    // without one, such as --replies and --write-package, are guarded by isSet().
    QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Number of generated sensors (default 1)."),
                             QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption address(QStringLiteral("address"),
                               QStringLiteral("First address; generated sensors count up from it (default 127.0.0.2)."),
                               QStringLiteral("ip"), QStringLiteral("127.0.0.2"));
    QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Sensor name."), QStringLiteral("text"),
                            QStringLiteral("Line-Sensor"));
    QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial number."), QStringLiteral("text"),
                              QStringLiteral("SN00000000"));
    QCommandLineOption mac(QStringLiteral("mac"), QStringLiteral("MAC address; the last byte counts up."),
                           QStringLiteral("text"), QStringLiteral("00:11:22:33:44:10"));
    QCommandLineOption firmware(QStringLiteral("firmware"), QStringLiteral("Firmware version."), QStringLiteral("text"),
                                QStringLiteral("V1.0.0"));
    QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Model name."), QStringLiteral("text"),
                             QStringLiteral("MXT-100"));
    QCommandLineOption sensorSpec(
        QStringLiteral("sensor"),
        QStringLiteral("One sensor: address=..,name=..,serial=..,mac=..,firmware=..,model=..,"
                       "generation=current|legacy (repeatable; replaces the generated "
                       "sensors). A legacy sensor answers only the legacy discovery request."),
        QStringLiteral("spec"));
    QCommandLineOption replies(QStringLiteral("replies"),
                               QStringLiteral("JSON file {\"<Order>\": <reply object>, ...} of scripted answers."),
                               QStringLiteral("file"));
    QCommandLineOption heartbeat(QStringLiteral("heartbeat-ms"),
                                 QStringLiteral("Heartbeat push interval, 0 for none (default 1000)."),
                                 QStringLiteral("ms"), QString::number(SensorEmulator::DefaultHeartbeatMs));
    QCommandLineOption noUdp(QStringLiteral("no-discovery"), QStringLiteral("Do not answer discovery requests."));
    QCommandLineOption package(QStringLiteral("write-package"),
                               QStringLiteral("Writes a T4 upgrade package for the sensors' type to the file."),
                               QStringLiteral("file"));
    QCommandLineOption imageSize(QStringLiteral("image-size"),
                                 QStringLiteral("Size of the pushed grey pictures (default 320x240)."),
                                 QStringLiteral("WxH"), QStringLiteral("320x240"));
    QCommandLineOption twoTools(QStringLiteral("two-tools"),
                                QStringLiteral("The default project of two trained tools instead of a tool of every "
                                               "family."));
    QCommandLineOption mixedTools(QStringLiteral("tools"),
                                  QStringLiteral("A project of n tools whose regions mix rectangles, turned "
                                                 "rectangles, circles, rings and polygons, instead of a tool of every "
                                                 "family."),
                                  QStringLiteral("n"));
    QCommandLineOption constantResults(QStringLiteral("constant-results"),
                                       QStringLiteral("Results that stay the same from one to the next but for their "
                                                      "number (they vary as a real sensor's by default)."));
    QCommandLineOption seed(QStringLiteral("seed"),
                            QStringLiteral("The seed the varying results are drawn from (default 1): the same seed "
                                           "pushes the same results."),
                            QStringLiteral("n"), QString::number(kavrin::emulator::ResultVariation::DefaultSeed));
    QCommandLineOption control(QStringLiteral("control"),
                               QStringLiteral("Reads commands on standard input: \"rate R\" paces every running "
                                              "sensor's results at R a second, \"count\" prints the pushed pictures."));
    parser.addOptions({ count, address, name, serial, mac, firmware, model, sensorSpec, replies, heartbeat, noUdp,
                        package, imageSize, twoTools, mixedTools, constantResults, seed, control });
    // Ends the program by itself on --help or an unknown option, so what follows can count on a
    // parsed command line. Whether a value makes sense is still for the code below to check.
    parser.process(app);

    // One sensor to start. Both ways of describing sensors, --sensor and --count, fill the same
    // list, so the start loop need not know which was used.
    struct Planned
    {
        SensorIdentity identity;
        QHostAddress address;
        DiscoveryResponder::Generation generation = DiscoveryResponder::Generation::Current;
    };
    std::vector<Planned> planned;
    // Common starting point of all planned sensors. A --sensor spec overrides single fields of it,
    // so --model given once holds for each spec that names no model.
    SensorIdentity base;
    base.name = parser.value(name);
    base.serialNumber = parser.value(serial);
    base.mac = parser.value(mac);
    base.firmware = parser.value(firmware);
    base.model = parser.value(model);
    if (parser.isSet(sensorSpec)) {
        for (const QString &spec : parser.values(sensorSpec)) {
            // The address starts as the one from --address, so a spec without an address field
            // takes that one. It is not counted up here: several --sensor options need their own
            // addresses.
            Planned one { base, QHostAddress(parser.value(address)), DiscoveryResponder::Generation::Current };
            QString error;
            if (!applySpec(spec, one.identity, one.address, one.generation, error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 2;
            }
            planned.push_back(one);
        }
    } else {
        bool ok = false;
        const int n = parser.value(count).toInt(&ok);
        const QHostAddress first(parser.value(address));
        // toInt() clears ok for text that is not a number. The range keeps n at 1 or more, so the
        // plan is never empty, which planned.front() relies on further down.
        if (!ok || n < 1 || n > 200 || first.protocol() != QAbstractSocket::IPv4Protocol) {
            std::fprintf(stderr, "need --count 1..200 and an IPv4 --address\n");
            return 2;
        }
        const QStringList macBytes = base.mac.split(QLatin1Char(':'));
        for (int i = 0; i < n; ++i) {
            Planned one { base, QHostAddress(first.toIPv4Address() + quint32(i)),
                          DiscoveryResponder::Generation::Current };
            // A single sensor keeps the name, serial number and MAC address exactly as given;
            // numbering begins with two.
            if (n > 1) {
                one.identity.name = QStringLiteral("%1-%2").arg(base.name).arg(i + 1);
                // The number is appended to the serial, not added to it, and padded to two digits:
                // SN00000000 becomes SN0000000001 for the first sensor, and the hundredth ends in
                // 100.
                one.identity.serialNumber
                    = QStringLiteral("%1%2").arg(base.serialNumber).arg(i + 1, 2, 10, QLatin1Char('0'));
                // A MAC address that does not split into six parts at the colons is left as it is,
                // and then all generated sensors share it.
                if (macBytes.size() == 6) {
                    QStringList bytes = macBytes;
                    // The last byte is read as hex and wraps within the byte, without a carry into
                    // the fifth: from 10 the sensors get 10, 11, 12 and so on, and after ff comes
                    // 00.
                    bytes[5]
                        = QStringLiteral("%1").arg((bytes[5].toInt(nullptr, 16) + i) & 0xFF, 2, 16, QLatin1Char('0'));
                    one.identity.mac = bytes.join(QLatin1Char(':'));
                }
            }
            planned.push_back(one);
        }
    }

    // value() returns an empty string for a part that is not there, and toInt() gives 0 for text
    // that is not a number, so "640" or "axb" falls below the minimum of 16. The test of the part
    // count also turns away "320x240x1".
    const QStringList sides = parser.value(imageSize).split(QLatin1Char('x'));
    const QSize pictureSize(sides.value(0).toInt(), sides.value(1).toInt());
    if (sides.size() != 2 || pictureSize.width() < 16 || pictureSize.height() < 16 || pictureSize.width() > 8192
        || pictureSize.height() > 8192) {
        std::fprintf(stderr, "need --image-size WxH, 16 to 8192 each\n");
        return 2;
    }

    // Starts true because toInt() runs only if --tools is given. Without it the count stays 0,
    // which passes the check and leaves the choice of project to --two-tools or the default.
    bool toolCountOk = true;
    const int toolCount = parser.isSet(mixedTools) ? parser.value(mixedTools).toInt(&toolCountOk) : 0;
    // Starts false, unlike toolCountOk, because the seed is parsed in any case, from its default
    // text if need be. toUInt() fails on negative numbers and on those above 32 bits.
    bool seedOk = false;
    const quint32 resultSeed = parser.value(seed).toUInt(&seedOk);
    if (!toolCountOk || toolCount < 0 || toolCount > 100 || !seedOk) {
        std::fprintf(stderr, "need --tools 1..100 and a --seed of 0..4294967295\n");
        return 2;
    }

    // Stays empty without --replies, so the loop that sets the replies does nothing.
    QJsonObject scripted;
    if (parser.isSet(replies)) {
        QFile file(parser.value(replies));
        // A file that cannot be opened gives a null document, as broken JSON does, so both end in
        // the same message.
        const QJsonDocument document
            = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
        if (!document.isObject()) {
            std::fprintf(stderr, "%s: not a JSON object\n", qPrintable(file.fileName()));
            return 2;
        }
        scripted = document.object();
    }

    // Held by pointer so that an emulator keeps its address when the vector grows or the pointer
    // is moved in: the responder, the upgrade script and the push control are all handed that
    // address.
    std::vector<std::unique_ptr<SensorEmulator>> sensors;
    std::vector<std::unique_ptr<UpgradeScript>> upgrades; // each sensor takes firmware on its upgrade port
    std::vector<std::unique_ptr<WorkspaceResponder>> workspaces; // declared after the sensors: released first
    DiscoveryResponder discovery;
    for (const Planned &one : planned) {
        auto sensor = std::make_unique<SensorEmulator>(one.identity, one.address);
        // A project with a tool of every family, and the run and edit answers; scripted replies cover the other orders.
        workspaces.push_back(std::make_unique<WorkspaceResponder>(*sensor, pictureSize));
        // --tools wins over --two-tools when both are given. The project, the result mode and the
        // seed are set before start(), so no client can meet the sensor half configured.
        workspaces.back()->configuration() = toolCount > 0
            ? kavrin::emulator::mixedShapesConfiguration(one.identity, toolCount, pictureSize)
            : parser.isSet(twoTools) ? kavrin::emulator::defaultConfiguration(one.identity, pictureSize)
                                     : kavrin::emulator::allFamiliesConfiguration(one.identity, pictureSize);
        workspaces.back()->setResultsConstant(parser.isSet(constantResults));
        workspaces.back()->setResultSeed(resultSeed);
        for (auto it = scripted.begin(); it != scripted.end(); ++it)
            sensor->setReply(it.key(), it.value().toObject());
        sensor->setHeartbeatInterval(parser.value(heartbeat).toInt());
        // A failure ends the whole program instead of going on with fewer sensors; the ones
        // already started are released on return.
        if (!sensor->start()) {
            std::fprintf(stderr, "%s\n", qPrintable(sensor->errorString()));
            return 1;
        }
        std::printf("sensor %s at %s (serial %s, mac %s)\n", qPrintable(one.identity.name),
                    qPrintable(one.address.toString()), qPrintable(one.identity.serialNumber),
                    qPrintable(one.identity.mac));
        // addSensor() gives the handle by which sensor() finds the entry again. All sensors are
        // entered before discovery starts below; with --no-discovery they are entered too, but
        // discovery is not started.
        discovery.sensor(discovery.addSensor(one.identity, one.address)).generation = one.generation;
        upgrades.push_back(std::make_unique<UpgradeScript>(*sensor));
        // Fixed for the upgrade link; --heartbeat-ms applies to the sensor's own heartbeat.
        upgrades.back()->setHeartbeatInterval(1000);
        // The move leaves the local pointer null, so it comes last, after all uses of *sensor.
        sensors.push_back(std::move(sensor));
    }
    if (!parser.isSet(noUdp) && !discovery.start()) {
        std::fprintf(stderr, "discovery: %s\n", qPrintable(discovery.errorString()));
        return 1;
    }
    if (parser.isSet(package)) {
        // One firmware package per type of the emulated sensors, inside a package of the first type.
        kavrin::test::PackageSpec spec;
        // No option sets identity.type, so the sensors share the default of SensorIdentity and the
        // list below comes out with one entry. The firmware inside is 65536 bytes of the letter f.
        spec.headers[0] = planned.front().identity.type;
        QStringList types;
        for (const Planned &one : planned) {
            if (!types.contains(one.identity.type))
                types.append(one.identity.type);
        }
        for (const QString &type : types) {
            spec.files.append(
                kavrin::test::PackageFile(QStringLiteral("%1.upg").arg(type),
                                          kavrin::test::firmwarePackage(type, QString(), QByteArray(64 * 1024, 'f'))));
        }
        if (!kavrin::test::writePackage(parser.value(package), spec)) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(parser.value(package)));
            return 1;
        }
    }
    // Declared after the sensors and workspaces, so it is released before the objects its raw
    // pointers refer to. Both vectors grow by one in each pass of the start loop, so index i names
    // a sensor and its own responder.
    std::unique_ptr<kavrin::emulator::PushControl> pushControl;
    if (parser.isSet(control)) {
        std::vector<kavrin::emulator::PushControl::Sensor> paced;
        for (size_t i = 0; i < sensors.size(); ++i)
            paced.push_back({ sensors[i].get(), workspaces[i].get() });
        pushControl = std::make_unique<kavrin::emulator::PushControl>(paced);
    }
    // Output to a pipe is buffered in blocks and exec() does not return while the emulator runs,
    // so a script waiting for the sensor lines would otherwise not see them.
    std::fflush(stdout);
    return app.exec();
}
