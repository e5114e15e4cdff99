// Crash handler: POSIX signal handlers that write "<uuid>.dmp" with async-signal-safe calls only.
#include "platform/crash/qbreakpadhandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Prepares a dump file name while the program runs normally and writes a text report to it when a
// fatal signal arrives. setDumpPath creates the folder, copies the encoded file name into a static
// buffer and then installs the handlers. onFatalSignal reads that buffer, writes the report
// through writeText and writeNumber, and raises the signal again. The name must be ready
// beforehand because building QString or QUuid text may allocate, which a signal handler must not
// do.
constexpr int kMaxPath = 4096;
constexpr int kMaxFrames = 64;

// Written in the GUI thread before the handlers are installed, read only by the handler.
char g_dumpFile[kMaxPath] = {};
// Taken by the first fatal signal and never cleared, so a different one raised during the dump
// goes straight to raise().
std::atomic_flag g_crashing = ATOMIC_FLAG_INIT;

void writeText(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        // write() may take only part of the text, so the loop goes on from where it stopped; an
        // error ends it, as nothing more can be done.
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

void writeNumber(int fd, unsigned long long value, unsigned base)
{
    char digits[32];
    int i = int(sizeof digits) - 1;
    digits[i] = '\0';
    // Digits are filled in from the end of the buffer, so 255 in base 16 gives "ff" without
    // reversing. The loop body runs once even for 0, which gives "0". A 64-bit value needs at most
    // 20 decimal digits, well within the 31 available.
    do {
        const unsigned d = unsigned(value % base);
        digits[--i] = char(d < 10 ? '0' + d : 'a' + d - 10);
        value /= base;
    } while (value > 0 && i > 0);
    writeText(fd, digits + i);
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "UNKNOWN";
    }
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    if (!g_crashing.test_and_set()) {
        // O_EXCL makes open() fail if the file exists, so an earlier dump is not overwritten.
        const int fd = ::open(g_dumpFile, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            writeText(fd, "KAVRIN-CRASHDUMP 1\nsignal: ");
            writeNumber(fd, unsigned(sig), 10);
            writeText(fd, " ");
            writeText(fd, signalName(sig));
            writeText(fd, "\ncode: ");
            const int code = info ? info->si_code : 0;
            // writeNumber takes unsigned values only, so the sign is written apart: -6 becomes "-"
            // and then "6".
            if (code < 0)
                writeText(fd, "-");
            writeNumber(fd, unsigned(code < 0 ? -code : code), 10);
            writeText(fd, "\naddress: 0x");
            writeNumber(fd, info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0ULL, 16);
            writeText(fd, "\npid: ");
            writeNumber(fd, unsigned(::getpid()), 10);
            writeText(fd, "\ntime: ");
            writeNumber(fd, static_cast<unsigned long long>(::time(nullptr)), 10);
            writeText(fd, "\nbacktrace:\n");
            void *frames[kMaxFrames];
            const int count = ::backtrace(frames, kMaxFrames);
            ::backtrace_symbols_fd(frames, count, fd);
            ::close(fd);
        }
    }
    // SA_RESETHAND put the default action back: the process ends as it would have.
    ::raise(sig);
}

void installHandlers()
{
    // A stack overflow leaves no room for the handler on the normal stack. The buffer is static
    // because it must outlive this function. sigaltstack() applies to the calling thread only;
    // other threads run the handler on their own stack.
    static char altStack[64 * 1024];
    stack_t stack {};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof altStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action
    {
    };
    action.sa_sigaction = onFatalSignal;
    // SA_SIGINFO supplies the code and address, SA_ONSTACK selects the stack above. The signal
    // stays blocked while its handler runs, so the raise() at its end takes effect on return, with
    // the default action.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT })
        ::sigaction(sig, &action, nullptr);
    // An uncaught exception thus ends in SIGABRT and also leaves a dump.
    std::set_terminate([] { std::abort(); });
}

} // namespace

QBreakpadHandler *QBreakpadHandler::instance()
{
    // Never deleted, so the pointer stays valid while static objects are destroyed at exit.
    static QBreakpadHandler *handler = new QBreakpadHandler;
    return handler;
}

void QBreakpadHandler::setDumpPath(const QString &path)
{
    QString folder = path;
    if (QDir::isRelativePath(folder))
        folder = QDir(QCoreApplication::applicationDirPath()).filePath(folder);
    // open() in the handler creates the file but no folders, so the folder must exist by then.
    QDir().mkpath(folder);
    m_dumpPath = QDir::cleanPath(folder);
    m_dumpFile = QDir(m_dumpPath).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".dmp"));

    const QByteArray encoded = QFile::encodeName(m_dumpFile);
    // One byte is kept for the terminator; a longer name is cut to 4095 bytes.
    const size_t length = std::min(size_t(encoded.size()), size_t(kMaxPath - 1));
    std::memcpy(g_dumpFile, encoded.constData(), length);
    g_dumpFile[length] = '\0';

    // Loads the unwinder now: the first backtrace() call may allocate.
    void *frames[1];
    ::backtrace(frames, 1);

    // A later call changes the folder and file name but installs nothing again. With the variable
    // set to "1", the paths are still prepared and only the handlers are left out.
    if (!m_installed && qEnvironmentVariable("KAVRIN_NO_CRASH_HANDLER") != QLatin1String("1")) {
        installHandlers();
        m_installed = true;
    }
}

QString QBreakpadHandler::dumpPath() const
{
    return m_dumpPath;
}

QString QBreakpadHandler::nextDumpFile() const
{
    return m_dumpFile;
}
