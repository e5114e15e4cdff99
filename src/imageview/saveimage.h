// One save job: writes one picture into SavePath/yyyy.MM.dd/ok|ng under its file name.
#pragma once

#include "imageview/savetask.h"

#include <QDateTime>
#include <QObject>
#include <QRunnable>

class JobCounter;

// Runs once in a pool thread and is deleted by the pool. Names: the rename string of the sensor
// with its placeholders filled in, or the time stamp and index; always a plain file name directly
// in the day's ok or ng folder.
class SaveImage : public QObject, public QRunnable
{
    Q_OBJECT
public:
    // jobs, when given, counts this job until the end of run().
    SaveImage(SaveTask task, JobCounter *jobs);

    void run() override;

    // SavePath/yyyy.MM.dd/ok or ng.
    static QString folderFor(const QString &savePath, const QDate &day, int resultType);
    // ".png", ".bmp", ".jpg", or empty for an unknown format.
    static QString extensionFor(int saveFormat);
    // The path without extension of the task's file in folder, at the given moment.
    static QString makeFilePath(const QString &folder, const SaveTask &task, const QDateTime &now);

Q_SIGNALS:
    void signalSaveFinished(int index, bool success);

private:
    bool write(const QDateTime &now);

    SaveTask m_task;
    JobCounter *m_jobs = nullptr;
};
