// Checks both firmware upgrades make before they open the upgrade link: the ping, the T4 package's
// firmware for one sensor, and the free storage on the sensor.
#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

class CommuniManager;

namespace upgradecheck {

// {"CommuniInfo": {"CSmode": 1, "HasUdp": 0}}: a hub of client links without a UDP port.
QJsonObject linkHubParam();

// Runs a local event loop for ms milliseconds, so the calling thread's events go on.
void pause(int ms);

// Pings up to `attempts` times with the shared probe, pausing pauseMs after each failure; true at
// the first answer.
bool pingDevice(const QString &address, int attempts, int pauseMs, int waitMs);

// Extracts the "T4" package at packagePath into its own folder and returns the path of the inner
// "T3" package that `matches` accepts (the model and memory tag headers of the inner package),
// the last one when several do; empty when none does or the package is no readable "T4".
QString unpackT4(const QString &packagePath,
                 const std::function<bool(const QString &model, const QString &tag)> &matches);

// Free storage on the sensor against the firmware file, asked over a temporary main link.
struct SpaceResult
{
    enum Outcome {
        Passed, // enough space, or no storage answer within the wait (the sensor checks again)
        TooLittle, // AvailableSize below the need plus 5 percent
        SizeFileUnreadable, // mxg sensors: "ota_dir_size.txt" beside the file cannot be read
        NoLocalAddress, // no local address to bind the link to
    };
    Outcome outcome = Passed;
    QString sizeFilePath; // "ota_dir_size.txt" beside the file, once a storage answer came
};

// Connects from the next local address (then the following ones on failure), sends GetStorageInfo
// and compares its AvailableSize with the file's size (plus the size file's number for device
// type "mxg"); waits at most waitMs. Runs a local event loop in the calling thread.
SpaceResult checkDeviceSpace(const QString &deviceAddress, const QString &deviceFile, const QString &deviceType,
                             int waitMs);

} // namespace upgradecheck
