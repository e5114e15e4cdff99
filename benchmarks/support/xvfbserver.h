// An X server of a benchmark's own (Xvfb) of a given screen size, reached only through the network namespace it
// runs in (no socket file in /tmp that another namespace's server of the same number could take over), never reset,
// and one that takes clients: a server that named a display it cannot be reached at is replaced.
#pragma once

#include <QSize>

#include <xcb/xcb.h>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace kavrin::bench {

class XvfbServer
{
public:
    // Starts the server; display() is ":N" once it takes clients, empty when it did not start.
    explicit XvfbServer(QSize screen)
    {
        for (int attempt = 0; attempt < 5 && m_display.empty(); ++attempt) {
            int pipeFds[2];
            if (pipe2(pipeFds, O_CLOEXEC) != 0)
                return;
            const std::string fd = std::to_string(pipeFds[1]);
            const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
            m_pid = fork();
            if (m_pid == 0) {
                // The server ends with the process that started it, also when that one is ended by a signal.
                prctl(PR_SET_PDEATHSIG, SIGTERM);
                // The announcing end stays open in the server; the process's other files do not reach it.
                fcntl(pipeFds[1], F_SETFD, 0);
                const int null = open("/dev/null", O_WRONLY);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp",
                       "-nolisten", "unix", "-noreset", static_cast<char *>(nullptr));
                _exit(127);
            }
            close(pipeFds[1]);
            if (m_pid > 0)
                m_display = announcedDisplay(pipeFds[0]);
            close(pipeFds[0]);
            // A server that names its display and yet takes no client there is replaced after a while.
            if (m_display.empty() || !reachable(m_display)) {
                m_display.clear();
                stop();
                usleep(200000);
            }
        }
    }
    ~XvfbServer() { stop(); }
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    const std::string &display() const { return m_display; }

    static bool reachable(const std::string &display)
    {
        xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
        const bool reached = !xcb_connection_has_error(connection);
        xcb_disconnect(connection);
        return reached;
    }

private:
    // The display the server writes to fd once it takes clients: its number, then a newline, in two writes. The
    // reading end stays open until the newline has come, for the server ends when it finds no reader for it.
    static std::string announcedDisplay(int fd)
    {
        std::string line;
        char part[32];
        while (line.find('\n') == std::string::npos && line.size() < 32) {
            const ssize_t got = read(fd, part, sizeof part);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return std::string();
            line.append(part, size_t(got));
        }
        const std::string number = line.substr(0, line.find('\n'));
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
            return std::string();
        return ":" + number;
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 500; ++i) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return;
            }
            usleep(10000);
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    pid_t m_pid = -1;
    std::string m_display;
};

} // namespace kavrin::bench
