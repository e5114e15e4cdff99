// Shared set-up of the fuzz targets.
#include "support/fuzz_support.h"

#include "core/logger.h"

#include <QCoreApplication>

namespace kavrin::fuzz {

void setUp()
{
    static QCoreApplication *application = nullptr;
    if (application)
        return;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::OffLevel);
    static int argc = 1;
    static char name[] = "kavrin-fuzz";
    static char *argv[] = { name, nullptr };
    application = new QCoreApplication(argc, argv);
}

} // namespace kavrin::fuzz

// libFuzzer calls this once before the first input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kavrin::fuzz::setUp();
    return 0;
}
