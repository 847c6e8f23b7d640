// Double fork: the program's child exits at once, so the viewer is reparented
// to init and never becomes our zombie; the grandchild starts a new session
// (and with it its own process group) before exec.

#include "platform/desktop/x11/process_groups.h"


#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace brenkolt::platform::x11 {

namespace {

bool readAll(int fd, void* buffer, size_t size)
{
    auto* bytes = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

} // namespace


qint64 ProcessGroups::start(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return 0;
    // Everything the children need is prepared before fork: after it only
    // async-signal-safe calls are allowed.
    std::vector<std::string> strings;
    strings.push_back(program.toLocal8Bit().toStdString());
    for (const QString& argument : arguments)
        strings.push_back(argument.toLocal8Bit().toStdString());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    int pidPipe[2];
    int execPipe[2]; // closed by a successful exec, carries errno otherwise
    if (::pipe2(pidPipe, O_CLOEXEC) != 0)
        return 0;
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        ::close(pidPipe[0]);
        ::close(pidPipe[1]);
        return 0;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pidPipe[0]);
        ::close(execPipe[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            ::signal(SIGPIPE, SIG_DFL);
            const int devNull = ::open("/dev/null", O_RDONLY);
            if (devNull >= 0) {
                ::dup2(devNull, STDIN_FILENO);
                ::close(devNull);
            }
            ::execvp(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(execPipe[1], &error, sizeof error);
            ::_exit(127);
        }
        [[maybe_unused]] const ssize_t written = ::write(pidPipe[1], &grandchild, sizeof grandchild);
        ::_exit(0);
    }
    ::close(pidPipe[1]);
    ::close(execPipe[1]);
    pid_t grandchild = -1;
    const bool gotPid = child > 0 && readAll(pidPipe[0], &grandchild, sizeof grandchild);
    int execError = 0;
    const bool execFailed = gotPid && grandchild > 0 && readAll(execPipe[0], &execError, sizeof execError);
    ::close(pidPipe[0]);
    ::close(execPipe[0]);
    if (child > 0) {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (!gotPid || grandchild <= 0 || execFailed)
        return 0;
    remember(grandchild, program);
    return grandchild;
}

} // namespace brenkolt::platform::x11
