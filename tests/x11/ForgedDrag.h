#pragma once

#include <QByteArray>
#include <QPoint>

#include <atomic>
#include <thread>
#include <vector>

namespace quorrel::x11 {

// Another X client that drags data of a given type over a window through XDND and never
// answers the request for the data: it owns the drag's selection and leaves every
// SelectionRequest unanswered, as a hung program does. It runs on a thread and a
// connection of its own, so the application under test keeps running meanwhile.
class ForgedDrag {
public:
    struct Result {
        bool connected = false;
        // How long each XdndPosition waited for the target's XdndStatus, and the drop for
        // its XdndFinished, in milliseconds; -1 where none came.
        std::vector<long long> statusMs;
        long long finishedMs = -1;
        bool accepted = false; // whether any status said the target would take it
        int dataRequests = 0;  // SelectionRequests for the drag's data
    };

    // Enters `window` (a top-level X window), moves over the root positions `at`, one
    // after the other, and drops at the last.
    ForgedDrag(unsigned window, QByteArray type, std::vector<QPoint> at);
    ~ForgedDrag();
    ForgedDrag(const ForgedDrag&) = delete;
    ForgedDrag& operator=(const ForgedDrag&) = delete;

    bool done() const { return done_; }
    // Once done().
    const Result& result() const { return result_; }

private:
    void run(unsigned window, const QByteArray& type, const std::vector<QPoint>& at);

    Result result_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

} // namespace quorrel::x11
