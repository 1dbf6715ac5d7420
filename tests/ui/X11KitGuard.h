#pragma once

#include <sys/types.h>

namespace quorrel::x11kit {

// A program the test started in a process group of its own (with whatever it starts in
// turn, as dbus-run-session its bus), watched by a small process of the test's own that
// ends the group as soon as the test is gone, however the test ends. After abort(), Qt's
// qFatal, a crash or SIGKILL no destructor runs, and an X server left so would keep its
// display, and its window manager with it, until the machine stops.
class GuardedGroup {
public:
    GuardedGroup() = default;
    // Takes `leader`, the first process of its group and a child of this one (0: none).
    explicit GuardedGroup(pid_t leader);
    GuardedGroup(GuardedGroup&& other) noexcept;
    GuardedGroup& operator=(GuardedGroup&& other) noexcept;
    GuardedGroup(const GuardedGroup&) = delete;
    GuardedGroup& operator=(const GuardedGroup&) = delete;
    // Ends the group.
    ~GuardedGroup();

    pid_t leader() const { return leader_; }
    explicit operator bool() const { return leader_ > 0; }
    // Whether the leader still runs.
    bool running() const;
    // Ends the group the way a lost test does: the guard is told, sends it SIGTERM and
    // SIGKILL after two seconds, and ends; the leader is waited for here.
    void end();

private:
    pid_t leader_ = 0;
    pid_t guard_ = 0;
    int line_ = -1; // held by this process alone: the guard wakes when it closes
};

} // namespace quorrel::x11kit
