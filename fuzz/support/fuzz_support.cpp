// Shared set-up of the fuzz targets: a quiet Qt and logger, and the core application.
#include "support/fuzz_support.h"

#include "core/logger.h"

#include <QCoreApplication>
#include <QEvent>

namespace kavrin::fuzz {

void silence()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::OffLevel);
}

int &argumentCount()
{
    static int argc = 1;
    return argc;
}

char **arguments()
{
    static char name[] = "kavrin-fuzz";
    static char *argv[] = { name, nullptr };
    return argv;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void setUp()
{
    static QCoreApplication *application = nullptr;
    if (application)
        return;
    silence();
    application = new QCoreApplication(argumentCount(), arguments());
}

} // namespace kavrin::fuzz
