// Keys and values of the firmware upgrade messages, shared by the hub, the upgrade link's socket
// and the upgrade dialogs.
#pragma once

#include <QMap>
#include <QString>

// JSON keys of upgrade messages by index; another index gives an empty text.
inline const QMap<int, QString> CommKeyUpgradeNames = {
    { 0, QStringLiteral("CommKeyUpgradeProcess") },  { 1, QStringLiteral("CommKeyUpgradeFilePath") },
    { 2, QStringLiteral("CommKeyUpgradeFileName") }, { 3, QStringLiteral("CommKeyUpgradeTargetPath") },
    { 4, QStringLiteral("CommKeyUpgradeFileMd5") },  { 5, QStringLiteral("CommKeyUpgradeFileSize") },
    { 6, QStringLiteral("CommKeyUpgradeEndCode") },  { 7, QStringLiteral("CommKeyUpgradeSubCode") },
    { 8, QStringLiteral("CommKeyUpgradeEndMsg") },   { 9, QStringLiteral("CommKeyUpgradeStatus") },
    { 10, QStringLiteral("CommKeyUpgradeType") },    { 11, QStringLiteral("CommKeyUpgradeConfigInfo") },
};

// Values of upgrade messages by index: index 0 is the Order of every upgrade message, 1 to 3 the
// steps of the file transfer.
inline const QMap<int, QString> CommValUpgradeNames = {
    { 0, QStringLiteral("CommValUpgrade") },       { 1, QStringLiteral("CommValUpgradeReq") },
    { 2, QStringLiteral("CommValFileSendStart") }, { 3, QStringLiteral("CommValUpgradeFileSend") },
    { 4, QStringLiteral("CommValUpgradeRcvEnd") }, { 5, QStringLiteral("CommValUpgradeFileSendEnd") },
};

namespace upgradename {
// Indexes into the two tables.
enum Key { Process = 0, FilePath = 1, FileMd5 = 4, FileSize = 5, EndCode = 6, SubCode = 7, EndMsg = 8, Type = 10 };
enum Value { Upgrade = 0, UpgradeReq = 1, FileSendStart = 2, UpgradeFileSend = 3 };
} // namespace upgradename
