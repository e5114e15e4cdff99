// The largest file of each kind the user imports, checked on the file's size before any of it is read.
#include "core/importlimits.h"

#include <QFileInfo>

bool ImportLimits::tooLarge(const QString &path, qint64 limit)
{
    // QFileInfo takes the size from the file system; a special file (a pipe, a device) has no
    // size to trust and is refused too, as it could stream without end.
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return !info.isFile() || info.size() > limit;
}

QString ImportLimits::sizeText(qint64 limit)
{
    if (limit >= 1024 * MiB && limit % (1024 * MiB) == 0)
        return QStringLiteral("%1 GiB").arg(limit / (1024 * MiB));
    if (limit >= MiB && limit % MiB == 0)
        return QStringLiteral("%1 MiB").arg(limit / MiB);
    return QStringLiteral("%1 KiB").arg((limit + 1023) / 1024);
}

QString ImportLimits::refusal(qint64 limit, const QString &file)
{
    if (file.isEmpty())
        return tr("文件大于%1，无法导入").arg(sizeText(limit));
    return tr("文件大于%1，无法导入: %2").arg(sizeText(limit), file);
}
