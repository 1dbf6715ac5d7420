#include "X11KitGuard.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace quorrel::x11kit {

namespace {
// The guard: waits for the end of the line, which only this process holds, so it comes
// when the test closes it or the kernel does for a test that is gone. Then it ends the
// group. It runs between fork and exit in a copy of a test that may have threads, so it
// calls only what is safe there; it ignores the signals a terminal or ctest send to the
// test's own group, so that it outlives the test they end.
[[noreturn]] void guard(int line, pid_t group) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        sigaction(signal, &ignore, nullptr);
    // Nothing of the test's is kept open: not the write end of another guard's line, not
    // the output ctest reads until every holder closes it.
    const int null = open("/dev/null", O_RDWR);
    for (const int fd : {0, 1, 2})
        dup2(null, fd);
    dup2(line, 3);
    close_range(4, ~0U, 0);
    for (char byte = 0;;) {
        const ssize_t got = read(3, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR)) break;
    }
    kill(-group, SIGTERM);
    const timespec tick{0, 20'000'000};
    for (int i = 0; i < 100 && kill(-group, 0) == 0; ++i)
        nanosleep(&tick, nullptr);
    kill(-group, SIGKILL);
    _exit(0);
}
} // namespace

GuardedGroup::GuardedGroup(pid_t leader) : leader_(leader) {
    if (leader_ <= 0) return;
    int line[2];
    if (pipe2(line, O_CLOEXEC) != 0) {
        kill(-leader_, SIGKILL);
        waitpid(leader_, nullptr, 0);
        leader_ = 0;
        return;
    }
    guard_ = fork();
    if (guard_ == 0) guard(line[0], leader_);
    close(line[0]);
    line_ = line[1];
    if (guard_ < 0) {
        guard_ = 0;
        end();
    }
}

GuardedGroup::GuardedGroup(GuardedGroup&& other) noexcept
    : leader_(std::exchange(other.leader_, 0)), guard_(std::exchange(other.guard_, 0)),
      line_(std::exchange(other.line_, -1)) {}

GuardedGroup& GuardedGroup::operator=(GuardedGroup&& other) noexcept {
    if (this != &other) {
        end();
        leader_ = std::exchange(other.leader_, 0);
        guard_ = std::exchange(other.guard_, 0);
        line_ = std::exchange(other.line_, -1);
    }
    return *this;
}

GuardedGroup::~GuardedGroup() {
    end();
}

bool GuardedGroup::running() const {
    return leader_ > 0 && waitpid(leader_, nullptr, WNOHANG) == 0;
}

void GuardedGroup::end() {
    if (line_ >= 0) close(std::exchange(line_, -1));
    if (guard_ <= 0 && leader_ > 0) kill(-leader_, SIGKILL);
    // Reaped here, the leader leaves the group, and the guard sees it empty.
    if (leader_ > 0) waitpid(std::exchange(leader_, 0), nullptr, 0);
    if (guard_ > 0) waitpid(std::exchange(guard_, 0), nullptr, 0);
}

} // namespace quorrel::x11kit
