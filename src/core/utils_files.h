// Folder, file and plain JSON file helpers, and the disk-space query. Any thread.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace Utils {

// --- Folders and files -----------------------------------------------------------------
int createDir(const QString &path);
bool removeDir(const QString &path);
void removeOldestFiles(const QString &folder, int keep);
QString getFileName(const QString &path);
QByteArray readFile(const QString &path);
QString fileMd5(const QString &path);
int saveBase64File(const QString &path, const QString &text);
QStringList findProjectFiles(const QString &folder);

// --- Plain JSON files ------------------------------------------------------------------
QJsonObject readJsonFile(const QString &path);
bool writeJsonFile(const QJsonObject &object, const QString &path);

} // namespace Utils

// Space of the storage holding path in whole GiB; all 0 when the query fails.
void getDiskSpaceGiB(const QString &path, quint64 &freeForCaller, quint64 &total, quint64 &totalFree);
