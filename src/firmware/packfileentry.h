// One file entry of an upgrade package's entry table.
#pragma once

#include <QString>

struct PackFileEntry
{
    QString name; // the file's name as packed; only its last path component is used
    QString target; // the packer's target text; informative
    QString md5; // the packer's MD5 text of the file; checked on extraction when it is 32 hex digits
    QString reserved1 = QStringLiteral("reserved1");
    QString reserved2 = QStringLiteral("reserved2");
    QString reserved3 = QStringLiteral("reserved3");
    QString reserved4 = QStringLiteral("reserved4");
    QString reserved5 = QStringLiteral("reserved5");
};
