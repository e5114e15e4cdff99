// Child process of the crash handler tests: installs the handler, then fails as asked.
#include "platform/crash/qbreakpadhandler.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QBreakpadHandler::instance()->setDumpPath(QString::fromLocal8Bit(argv[1]));
    if (std::strcmp(argv[2], "segv") == 0)
        std::raise(SIGSEGV);
    if (std::strcmp(argv[2], "abort") == 0)
        std::abort();
    return 0;
}
