// One save job: writes one picture into SavePath/yyyy.MM.dd/ok|ng under its file name.
#include "imageview/saveimage.h"

#include "core/logger.h"
#include "core/threadsanitizer.h"
#include "imageview/jobcounter.h"

#include <QDir>
#include <QSaveFile>

namespace {

constexpr int MaxFileNameBytes = 255;

QString separatorFor(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral(".");
    case 1:
        return QStringLiteral("_");
    case 2:
        return QStringLiteral("-");
    case 3:
        return QStringLiteral("+");
    case 4:
        return QStringLiteral(" ");
    case 5:
        return QString();
    default:
        return QStringLiteral("_");
    }
}

// Stamps are put together from plain numbers: QDate and QDateTime::toString read the system locale,
// whose first use from several pool threads at once can give an empty string, and a picture then
// went to a folder without its day.
QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString dayStamp(const QDate &day, const QString &separator)
{
    return padded(day.year(), 4) + separator + padded(day.month(), 2) + separator + padded(day.day(), 2);
}

QString timeStamp(const QTime &time)
{
    return padded(time.hour(), 2) + padded(time.minute(), 2) + padded(time.second(), 2);
}

// The sensor's rename string as a plain file name: placeholders filled in, no characters that a
// file name may not hold on either platform, no control characters.
QString renamedName(const SaveTask &task, const QDateTime &now)
{
    QString name = task.renameString;
    name.replace(QStringLiteral("SystemYearMonthDay"), dayStamp(now.date(), QString()));
    name.replace(QStringLiteral("SystemHourMinuteSecond"), timeStamp(now.time()));
    name.replace(QStringLiteral("SystemMillisecond"), padded(now.time().msec(), 3));
    name.replace(QStringLiteral("ImageNumber"), QStringLiteral("%1").arg(task.index, 6, 10, QLatin1Char('0')));
    name.replace(QStringLiteral("ProjectOKNG"), task.resultType == 1 ? QStringLiteral("OK") : QStringLiteral("NG"));
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : qAsConst(name)) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        cleaned.append(c);
    }
    return cleaned;
}

// The longest start of name that, with the rest, fits in a file name, cut between characters.
QString fitName(const QString &name, int otherBytes)
{
    const int budget = MaxFileNameBytes - otherBytes;
    int bytes = 0;
    int end = 0;
    while (end < name.size()) {
        const int length = (name.at(end).isHighSurrogate() && end + 1 < name.size()) ? 2 : 1;
        const int size = name.mid(end, length).toUtf8().size();
        if (bytes + size > budget)
            break;
        bytes += size;
        end += length;
    }
    return name.left(end);
}

} // namespace

SaveImage::SaveImage(SaveTask task, JobCounter *jobs)
    : m_task(std::move(task))
    , m_jobs(jobs)
{
    setAutoDelete(true);
    // The pool hands the job to its thread under its own lock.
    kavrin::tsan::release(this);
}

QString SaveImage::folderFor(const QString &savePath, const QDate &day, int resultType)
{
    return savePath + QLatin1Char('/') + dayStamp(day, QStringLiteral(".")) + QLatin1Char('/')
        + (resultType == 1 ? QStringLiteral("ok") : QStringLiteral("ng"));
}

QString SaveImage::extensionFor(int saveFormat)
{
    switch (saveFormat) {
    case 0:
        return QStringLiteral(".png");
    case 1:
        return QStringLiteral(".bmp");
    case 2:
        return QStringLiteral(".jpg");
    default:
        return QString();
    }
}

QString SaveImage::makeFilePath(const QString &folder, const SaveTask &task, const QDateTime &now)
{
    const QString separator = separatorFor(task.separator);
    const QString suffix = separator + (task.raw ? QStringLiteral("origin") : QStringLiteral("render"));
    const QString extension = extensionFor(task.saveFormat);
    if (task.renameEnabled) {
        const QString name = fitName(renamedName(task, now), (suffix + extension).toUtf8().size());
        if (!name.isEmpty())
            return folder + QLatin1Char('/') + name + suffix;
    }
    return folder + QLatin1Char('/') + dayStamp(now.date(), QString()) + separator + timeStamp(now.time()) + separator
        + padded(now.time().msec(), 3) + separator + QStringLiteral("%1").arg(task.index, 6, 10, QLatin1Char('0'))
        + suffix;
}

bool SaveImage::write(const QDateTime &now)
{
    if (m_task.picture.isNull()) {
        qCritical() << "RoiGraphicsView::saveImage() no pix for save!";
        return false;
    }
    const QString folder = folderFor(m_task.savePath, now.date(), m_task.resultType);
    QDir().mkpath(folder);
    const QString extension = extensionFor(m_task.saveFormat);
    const QString path = makeFilePath(folder, m_task, now) + extension;
    // An unknown format writes nothing and says so. The picture goes to a temporary name in the same folder and
    // takes its own name only once it is written whole: a full disk leaves no broken picture behind.
    QSaveFile file(path);
    if (extension.isEmpty() || !file.open(QIODevice::WriteOnly)
        || !m_task.picture.save(&file, extension.mid(1).toUpper().toLatin1().constData()) || !file.commit()) {
        file.cancelWriting();
        QLOG_ERROR() << "save image failed:" << path;
        return false;
    }
    return true;
}

void SaveImage::run()
{
    kavrin::tsan::acquire(this);
    const bool success = write(QDateTime::currentDateTime());
    Q_EMIT signalSaveFinished(m_task.index, success);
    if (m_jobs)
        m_jobs->end();
}
