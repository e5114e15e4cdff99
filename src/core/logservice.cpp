// Log set-up: Debug threshold, data/Log/config.ini, file and debugger destinations.
#include "core/logservice.h"

#include "core/logdestinations.h"
#include "core/logger.h"
#include "core/programfolder.h"

#include <QDir>
#include <QSettings>

// Configures the process-wide logger for the lifetime of this object: the constructor sets the
// threshold and adds destinations, the destructor drains the queue and releases them.
// Logger::enqueue() drops lines while no destination exists, so statements made before
// construction are not written.
LogService::LogService(QObject *parent)
    : QObject(parent)
{
    QsLogging::Logger &logger = QsLogging::Logger::instance();
    logger.setLoggingLevel(QsLogging::DebugLevel);

    const QString folder = logFolder();
    QDir dir(folder);
    for (int attempt = 0; attempt < 3 && !dir.exists(); ++attempt) {
        if (dir.mkpath(QStringLiteral(".")))
            break;
    }

    // A missing file or key reads as true, so without config.ini both destinations are on.
    const QSettings settings(folder + QStringLiteral("config.ini"), QSettings::IniFormat);
    const bool logFile = settings.value(QStringLiteral("LogFile"), true).toBool();
    const bool logConsole = settings.value(QStringLiteral("LogConsole"), true).toBool();

    if (logFile)
        logger.addDestination(std::make_shared<QsLogging::FileDestination>(folder + QStringLiteral("log.txt")));
    if (logConsole)
        logger.addDestination(std::make_shared<QsLogging::DebugOutputDestination>());
}

LogService::~LogService()
{
    QsLogging::Logger::destroyInstance();
}

QString LogService::logFolder()
{
    return core::programFolder() + QStringLiteral("/data/Log/");
}
