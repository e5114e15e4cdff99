// What a message of the firmware upgrade link says: the answer to a connect, an upgrade report, a heartbeat, or the
// sensor's free storage.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

struct UpgradeLinkMessage
{
    enum Kind {
        Other, // nothing the upgrade reads
        Connected, // the link is up
        ConnectRefused, // the connect was answered with a failure code
        Report, // a report of the upgrade ("CommValUpgrade")
        Heartbeat,
    };
    Kind kind = Other;
    // Report: the end code (0 when absent), whether it was present, the sub code (-1 when absent) and the text.
    int endCode = 0;
    bool hasEndCode = false;
    int subCode = -1;
    QString text;
    // Heartbeat: the heartbeat's content.
    QJsonObject content;
};

UpgradeLinkMessage readUpgradeLinkMessage(const QJsonObject &message);

// The sensor's free storage in bytes from a "GetStorageInfo" answer's content; none when its storage object holds
// no available size. A size that is no number, negative or not finite reads as 0, one beyond
// what a file size can hold as the largest.
std::optional<qint64> readAvailableStorage(const QJsonObject &content);
