// Folder, file and plain JSON file helpers, and the disk-space query.
#include "core/utils_files.h"

#include "core/jsonobjectfile.h"
#include "core/logger.h"
#include "platform/os/os.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

int Utils::createDir(const QString &path)
{
    QDir dir(path);
    for (int attempt = 0; attempt < 3 && !dir.exists(); ++attempt) {
        if (dir.mkpath(QStringLiteral(".")))
            break;
    }
    return 0;
}

bool Utils::removeDir(const QString &path)
{
    QDir dir(path);
    if (!path.isEmpty() && dir.exists())
        dir.removeRecursively();
    return true;
}

void Utils::removeOldestFiles(const QString &folder, int keep)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified(); // oldest first
    });
    const int surplus = files.size() - qMax(0, keep);
    for (int i = 0; i < surplus; ++i) {
        const QString path = files.at(i).absoluteFilePath();
        if (QFile::remove(path))
            qDebug().noquote() << QStringLiteral("Deleted file: ") + path;
    }
}

QString Utils::getFileName(const QString &path)
{
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QByteArray Utils::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString Utils::fileMd5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    qint64 left = file.size();
    while (left > 0) {
        const QByteArray block = file.read(qMin<qint64>(left, 4096));
        if (block.isEmpty())
            break;
        hash.addData(block);
        left -= block.size();
    }
    return QString::fromLatin1(hash.result().toHex());
}

int Utils::saveBase64File(const QString &path, const QString &text)
{
    const QByteArray bytes = QByteArray::fromBase64(text.toLocal8Bit());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return -1;
    }
    return file.commit() ? 0 : -1;
}

QStringList Utils::findProjectFiles(const QString &folder)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        QLOG_ERROR() << "dir not exists:" << folder;
        return {};
    }
    QStringList found;
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        if (path.endsWith(QLatin1String(".projs"), Qt::CaseSensitive) && !found.contains(path))
            found.append(path);
    }
    return found;
}

void getDiskSpaceGiB(const QString &path, quint64 &freeForCaller, quint64 &total, quint64 &totalFree)
{
    const platform::DiskSpace space = platform::diskSpace(path);
    if (!space.ok) {
        freeForCaller = total = totalFree = 0;
        return;
    }
    freeForCaller = space.freeForCaller >> 30;
    total = space.total >> 30;
    totalFree = space.totalFree >> 30;
}

QJsonObject Utils::readJsonFile(const QString &path)
{
    const JsonObjectRead read = readJsonObjectFile(path);
    switch (read.failure) {
    case JsonObjectRead::None:
        break;
    case JsonObjectRead::OpenFailed:
        // A file that is not there yet (a first start) reads as empty without a word.
        if (QFileInfo::exists(path))
            qDebug().noquote() << QStringLiteral("Failed to open JSON file: ") + read.errorText;
        break;
    case JsonObjectRead::ParseFailed:
        qDebug().noquote() << QStringLiteral("Failed to parse JSON data: ") + read.errorText;
        break;
    case JsonObjectRead::NotAnObject:
        qDebug() << "JSON document is not an object.";
        break;
    }
    return read.object;
}

bool Utils::writeJsonFile(const QJsonObject &object, const QString &path)
{
    // LF line ends; the reader takes files with CRLF ends as well.
    const QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Replaced in one step, so a failed write keeps the previous file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << QStringLiteral("Failed to open JSON file for writing: ") + file.errorString();
        return false;
    }
    if (file.write(data) != data.size() || !file.commit()) {
        qDebug().noquote() << QStringLiteral("Failed to write JSON file: ") + file.errorString();
        return false;
    }
    return true;
}
