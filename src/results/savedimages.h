// The saved pictures under a save folder: listing them for the preview and removing old ones.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace SavedImages {

// OK or NG of a saved picture: the name of its own folder, exactly "ok" or "ng".
bool isOkPicture(const QString &path);
bool isNgPicture(const QString &path);

// Picture files below folder with the extension of saveFormat (0 png, 1 bmp, 2 jpg), in name order
// of their folders and files; previewType 1 keeps OK pictures only, 2 NG only, 0 all. Symbolic
// links and hidden entries are skipped.
QStringList collect(const QString &folder, int saveFormat, int previewType);

// Removes the pictures this program saved under savePath (png, bmp or jpg files directly in
// savePath/yyyy.MM.dd/ok or ng) that were last modified more than maxAgeSeconds before now, then
// every ok or ng folder left empty and its day folder when that is empty too. Nothing else is
// touched: no other file, no symbolic link, never savePath itself. Any thread.
void removeOutOfDate(const QString &savePath, qint64 maxAgeSeconds, const QDateTime &now);

// The age limit of a period choice: 0 one hour, 1 one day, 2 seven days, 3 thirty days; others one hour.
qint64 periodSeconds(int choice);

} // namespace SavedImages
