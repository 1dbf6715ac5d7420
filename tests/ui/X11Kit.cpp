#include "X11Kit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <xcb/xcb.h>

extern char** environ;

namespace quorrel::x11kit {

namespace {
// Each program starts a process group of its own, so that ending it ends whatever it
// started as well (a session bus and the window manager under dbus-run-session).
pid_t spawn(const QString& program, const QStringList& arguments) {
    std::vector<QByteArray> args{program.toLocal8Bit()};
    for (const QString& a : arguments) args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t own;
    posix_spawnattr_init(&own);
    posix_spawnattr_setflags(&own, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&own, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &quiet, &own, argv.data(), environ);
    posix_spawnattr_destroy(&own);
    posix_spawn_file_actions_destroy(&quiet);
    return failed ? 0 : pid;
}

struct ManagerCommand {
    QString program;
    QStringList arguments;
    bool needsBus;
};

ManagerCommand commandOf(WindowManager manager) {
    switch (manager) {
    case WindowManager::Mutter: return {"mutter", {"--x11", "--replace"}, true};
    case WindowManager::KWin: return {"kwin_x11", {"--replace"}, true};
    case WindowManager::XFwm4:
        return {"xfwm4", {"--replace", "--compositor=on"}, true};
    case WindowManager::Openbox: break;
    }
    return {"openbox", {}, false};
}

// The displays QUORREL_XVFB_DISPLAYS gives ("120-139"), in turn; none where it is unset, and
// Xvfb then takes any free one.
std::vector<int> displaysGiven() {
    const QStringList range = qEnvironmentVariable("QUORREL_XVFB_DISPLAYS").split('-');
    if (range.value(0).isEmpty()) return {};
    const int first = range[0].toInt();
    const int last = range.size() > 1 ? range[1].toInt() : first;
    std::vector<int> displays;
    for (int n = first; n <= last; ++n)
        displays.push_back(n);
    return displays;
}

// The display number a server writes on `fd` once it takes clients (-displayfd); -1 when
// it ends first (its display was taken) or says nothing for 20 seconds.
int displayWritten(int fd) {
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.endsWith('\n') && waited.elapsed() < 20000) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        char part[16];
        const ssize_t got = read(fd, part, sizeof part);
        if (got <= 0) return -1;
        said.append(part, got);
    }
    bool number = false;
    const int display = said.trimmed().toInt(&number);
    return said.endsWith('\n') && number ? display : -1;
}
} // namespace

Session::~Session() {
    manager_.end();
    server_.end();
    if (!runtimeDir_.isEmpty()) QDir(runtimeDir_).removeRecursively();
}

WindowManager windowManagerFromEnvironment() {
    const QString name = qEnvironmentVariable("QUORREL_WINDOW_MANAGER", "openbox");
    if (name == "mutter") return WindowManager::Mutter;
    if (name == "kwin") return WindowManager::KWin;
    if (name == "xfwm4") return WindowManager::XFwm4;
    return WindowManager::Openbox;
}

QString nameOf(WindowManager manager) { return commandOf(manager).program; }

QString Session::start(QSize screen, WindowManager manager) {
    const ManagerCommand command = commandOf(manager);
    const QString program = QStandardPaths::findExecutable(command.program);
    const QString bus = QStandardPaths::findExecutable("dbus-run-session");
    if (program.isEmpty()) return command.program + " is not installed";
    if (command.needsBus && bus.isEmpty()) return "dbus-run-session is not installed";
    if (const QString why = startServer(screen); !why.isEmpty()) return why;
    // KWin composites through the CPU here, which only costs time; the frames are the same.
    qputenv("KWIN_COMPOSE", "N");
    manager_ =
        GuardedGroup(command.needsBus ? spawn(bus, QStringList{"--", program} + command.arguments)
                                      : spawn(program, command.arguments));
    if (!manager_) return command.program + " did not start";
    qputenv("QT_QPA_PLATFORM", "xcb");
    return {};
}

QString Session::startWeston(QSize screen) {
    const QString weston = QStandardPaths::findExecutable("weston");
    if (weston.isEmpty()) return "weston is not installed";
    if (const QString why = startServer(screen); !why.isEmpty()) return why;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir_ = QDir::temp().filePath(QString("quorrel-wayland-%1").arg(getpid()));
        QDir().mkpath(runtimeDir_);
        QFile::setPermissions(runtimeDir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir_.toLocal8Bit());
    }
    const QString socket = QString("wl-%1").arg(display_);
    manager_ = GuardedGroup(spawn(weston, {"--backend=x11-backend.so", "--socket=" + socket,
                                           QString("--width=%1").arg(screen.width()),
                                           QString("--height=%1").arg(screen.height()),
                                           "--use-pixman", "--idle-time=0"}));
    if (!manager_) return "weston did not start";
    const QString path = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(socket);
    for (int waited = 0; waited < 10000 && manager_.running() && !QFile::exists(path); waited += 20)
        QThread::msleep(20);
    if (!QFile::exists(path)) return "weston opened no Wayland socket";
    // Its shell's panel and background come up just after the socket.
    QThread::msleep(300);
    qputenv("WAYLAND_DISPLAY", socket.toLocal8Bit());
    qunsetenv("QT_QPA_PLATFORM");
    return {};
}

QString Session::startServer(QSize screen) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) return "Xvfb is not installed";
    const QStringList options{"-screen", "0",
                              QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
                              "-nolisten", "tcp"};
    std::vector<int> given = displaysGiven();
    const bool anyFree = given.empty();
    if (anyFree) given.push_back(-1);
    for (const int n : given) {
        // The server says which display it has, once it takes clients: no lock file to
        // read, no other test's server to mistake for ours.
        int said[2];
        if (pipe2(said, O_CLOEXEC) != 0) return "no pipe for Xvfb";
        fcntl(said[1], F_SETFD, 0);
        QStringList arguments{"-displayfd", QString::number(said[1])};
        if (n >= 0) arguments.prepend(QString(":%1").arg(n));
        GuardedGroup server(spawn(xvfb, arguments + options));
        close(said[1]);
        const int display = server ? displayWritten(said[0]) : -1;
        close(said[0]);
        if (display < 0) continue;
        server_ = std::move(server);
        display_ = display;
        qputenv("DISPLAY", QString(":%1").arg(display).toLocal8Bit());
        return {};
    }
    if (anyFree) return "Xvfb found no free display";
    return QString("no free display from :%1 to :%2").arg(given.front()).arg(given.back());
}

MapWatch::MapWatch(int intervalUs) : intervalUs_(intervalUs), thread_([this] { run(); }) {}

MapWatch::~MapWatch() {
    running_ = false;
    thread_.join();
}

void MapWatch::watch(unsigned window) {
    std::lock_guard lock(mutex_);
    changes_.clear();
    window_ = window;
}

std::vector<MapWatch::Sample> MapWatch::changes() const {
    std::lock_guard lock(mutex_);
    return changes_;
}

void MapWatch::run() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    while (running_) {
        const xcb_window_t w = window_;
        if (w) {
            auto* attributes =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
            auto* at = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0),
                                                       nullptr);
            auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
            if (attributes && at && geometry) {
                timespec clock{};
                clock_gettime(CLOCK_MONOTONIC, &clock);
                const Sample now{attributes->map_state == XCB_MAP_STATE_VIEWABLE,
                                 QRect(at->dst_x, at->dst_y, geometry->width, geometry->height),
                                 clock.tv_sec * 1'000'000'000LL + clock.tv_nsec};
                std::lock_guard lock(mutex_);
                if (window_ == w && (changes_.empty() || !changes_.back().sameAs(now)))
                    changes_.push_back(now);
            }
            std::free(attributes);
            std::free(at);
            std::free(geometry);
        }
        QThread::usleep(intervalUs_);
    }
    xcb_disconnect(c);
}

bool sessionRequired() {
    const QString ci = qEnvironmentVariable("CI");
    return (!ci.isEmpty() && ci != "0" && ci != "false") ||
           qEnvironmentVariableIsSet("QUORREL_X11_REQUIRED") ||
           qEnvironmentVariable("QUORREL_REQUIRE_ATSPI") == "1" ||
           !qEnvironmentVariableIsEmpty("QUORREL_XVFB_DISPLAYS");
}

int skip(const QString& why) {
    if (sessionRequired()) {
        std::printf("FAIL: %s, and this run requires the X tests (CI, QUORREL_X11_REQUIRED, "
                    "QUORREL_REQUIRE_ATSPI or QUORREL_XVFB_DISPLAYS)\n",
                    qPrintable(why));
        return 1;
    }
    std::printf("SKIP: %s\n", qPrintable(why));
    return 77;
}

bool Session::waitForWindowManager() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QWidget probe;
        probe.resize(100, 100);
        probe.show();
        for (int i = 0; i < 10 && probe.frameGeometry() == probe.geometry(); ++i) QTest::qWait(20);
        if (probe.frameGeometry() != probe.geometry()) return true;
    }
    return false;
}

} // namespace quorrel::x11kit
