/*
 * Gives a test its own display, with a window manager or Wayland compositor on it, and acts on
 * that display as a second X client. The start functions check for the programs, bring up Xvfb
 * through startServer, spawn the manager or compositor, and publish the result in environment
 * variables. Child processes and Qt read those variables, so a session has to be started before
 * the QApplication is made. An empty string means success and any other says why not, which skip
 * turns into an exit code. MapWatch samples a window from its own thread and connection, while
 * OtherClient sends requests a pager or panel would send.
 */
#include "X11Kit.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <pwd.h>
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
    // `argv` only borrows the bytes that `args` owns, so `args` must be complete before the
    // pointers are taken and must live until posix_spawn returns.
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
    // Group 0 means a new group whose id is the child's own pid, so the returned pid also names
    // the group.
    posix_spawnattr_setpgroup(&own, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so `program` has to be a path, as findExecutable gives it.
    // The child inherits `environ`, and with it whatever qputenv has set so far. An error comes
    // back as the return value and is turned into pid 0, which no child ever has.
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

// The arguments are more than a command line: replaceWindowManager looks for "--replace" among
// them to decide whether the old manager must go first. Openbox leaves the switch and takes the
// return at the end, so every path returns a command.
ManagerCommand commandOf(WindowManager manager) {
    switch (manager) {
    case WindowManager::Mutter: return {"mutter", {"--x11", "--replace"}, true};
    case WindowManager::KWin: return {"kwin_x11", {"--replace"}, true};
    // Its settings come over the session bus; its compositor on, as Xfce starts it.
    case WindowManager::Xfwm4:
        return {"xfwm4", {"--replace", "--compositor=on"}, true};
    // It takes over from no other: the old one is ended first.
    case WindowManager::Fluxbox:
        return {"fluxbox", {}, false};
    // Its own configuration as installed, whatever the tester's own says: the floating
    // layout a player of awesome has unless they chose tiling, where a window has no place
    // of its own to keep.
    case WindowManager::Awesome:
        return {"awesome", {"--replace", "-c", "/etc/xdg/awesome/rc.lua"}, false};
    case WindowManager::Openbox: break;
    }
    return {"openbox", {"--replace"}, false};
}

// The displays QUORREL_XVFB_DISPLAYS gives ("120-139"), in turn; none where it is unset, and
// Xvfb then takes any free one.
std::vector<int> displaysGiven() {
    const QStringList range = qEnvironmentVariable("QUORREL_XVFB_DISPLAYS").split('-');
    // Splitting an empty string still yields one empty part, so this test covers the unset
    // variable. "120-139" gives 20 displays, and "120" alone gives just that one.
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
    // The number may arrive in pieces, "12" and then "0\n", so reading goes on until the newline.
    // Polling in slices of 100 ms lets the loop look at the deadline while the server is silent.
    while (!said.endsWith('\n') && waited.elapsed() < 20000) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        char part[16];
        const ssize_t got = read(fd, part, sizeof part);
        // A read of 0 bytes means that no process holds the write end any more. That works only
        // because startServer closes its own copy before calling this.
        if (got <= 0) return -1;
        said.append(part, got);
    }
    bool number = false;
    const int display = said.trimmed().toInt(&number);
    return said.endsWith('\n') && number ? display : -1;
}
} // namespace

// Processes end in the reverse order of their start, clients before the server they are connected
// to, and the directories go once their users have ended.
Session::~Session() {
    keyboard_.end();
    manager_.end();
    server_.end();
    // `runtimeDir_` is set only when startCompositor made the directory, so one that the
    // environment already named is left alone. The test for empty matters too: QDir takes an empty
    // path for the current directory.
    if (!runtimeDir_.isEmpty()) QDir(runtimeDir_).removeRecursively();
    // The list holds a link and a directory. QFile::remove takes the link; it fails on the
    // directory, which is then removed with its contents.
    for (const QString& file : swayFiles_)
        if (!QFile::remove(file)) QDir(file).removeRecursively();
}

// An unset variable and an unknown name both give Openbox.
WindowManager windowManagerFromEnvironment() {
    const QString name = qEnvironmentVariable("QUORREL_WINDOW_MANAGER", "openbox");
    if (name == "mutter") return WindowManager::Mutter;
    if (name == "kwin") return WindowManager::KWin;
    if (name == "xfwm4") return WindowManager::Xfwm4;
    if (name == "fluxbox") return WindowManager::Fluxbox;
    if (name == "awesome") return WindowManager::Awesome;
    return WindowManager::Openbox;
}

QString nameOf(WindowManager manager) { return commandOf(manager).program; }

namespace {
// With a bus the command becomes `dbus-run-session -- /path/to/mutter --x11 --replace`. The pid is
// then that of dbus-run-session, and the manager runs in its process group.
pid_t spawnManager(WindowManager manager) {
    const ManagerCommand command = commandOf(manager);
    const QString program = QStandardPaths::findExecutable(command.program);
    return command.needsBus ? spawn(QStandardPaths::findExecutable("dbus-run-session"),
                                    QStringList{"--", program} + command.arguments)
                            : spawn(program, command.arguments);
}
} // namespace

bool Session::replaceWindowManager() {
    GuardedGroup old = std::move(manager_);
    // An X display lets only one client manage its windows, so a manager that cannot take over
    // needs the place vacated first. For such a one `old.end()` runs twice, here and after the
    // wait.
    if (!commandOf(managerKind_).arguments.contains("--replace")) old.end();
    manager_ = GuardedGroup(spawnManager(managerKind_));
    // The old one lets go once the new one has taken over; it is ended should it linger.
    for (int waited = 0; waited < 5000 && old.running(); waited += 20)
        QThread::msleep(20);
    old.end();
    // Says only that the new process runs; whether it already frames windows is for
    // waitForWindowManager to find out.
    return manager_.running();
}

// Missing programs are reported before anything is started. On success the manager has been
// spawned but may not be ready, and waitForWindowManager can wait for it only once a QApplication
// exists.
QString Session::start(QSize screen, WindowManager manager) {
    const ManagerCommand command = commandOf(manager);
    const QString program = QStandardPaths::findExecutable(command.program);
    const QString bus = QStandardPaths::findExecutable("dbus-run-session");
    if (program.isEmpty()) return command.program + " is not installed";
    if (command.needsBus && bus.isEmpty()) return "dbus-run-session is not installed";
    if (const QString why = startServer(screen); !why.isEmpty()) return why;
    // KWin composites through the CPU here, which only costs time; the frames are the same.
    qputenv("KWIN_COMPOSE", "N");
    managerKind_ = manager;
    manager_ = GuardedGroup(spawnManager(manager));
    if (!manager_) return command.program + " did not start";
    qputenv("QT_QPA_PLATFORM", "xcb");
    return {};
}

QString Session::startWeston(QSize screen) {
    const QString weston = QStandardPaths::findExecutable("weston");
    if (weston.isEmpty()) return "weston is not installed";
    return startCompositor(screen, [&](const QString& socket) {
        return spawn(weston, {"--backend=x11-backend.so", "--socket=" + socket,
                              QString("--width=%1").arg(screen.width()),
                              QString("--height=%1").arg(screen.height()), "--use-pixman",
                              "--idle-time=0"});
    });
}

QString Session::startKWinWayland(QSize screen) {
    const QString kwin = QStandardPaths::findExecutable("kwin_wayland");
    if (kwin.isEmpty()) return "kwin_wayland is not installed";
    // `display_` and XDG_RUNTIME_DIR can be used here because startCompositor runs this only after
    // it has started the server and made sure of the runtime directory. Returning 0 makes it
    // report that the compositor did not start.
    return startCompositor(screen, [&](const QString& socket) -> pid_t {
        // The packaged binary carries file capabilities, which a container may refuse to
        // run; a copy has none. It keeps its name, which KWin goes by.
        const QString dir = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR"))
                                .filePath(QString("kwin-%1").arg(display_));
        const QString copy = dir + "/kwin_wayland";
        QDir().mkpath(dir);
        if (!QFile::exists(copy) && !QFile::copy(kwin, copy)) return 0;
        return spawn(QStandardPaths::findExecutable("dbus-run-session"),
                     {"--", copy, "--x11-display", QString(":%1").arg(display_), "--width",
                      QString::number(screen.width()), "--height", QString::number(screen.height()),
                      "--socket", socket});
    });
}

QString Session::startMutterWayland(QSize screen) {
    const QString mutter = QStandardPaths::findExecutable("mutter");
    if (mutter.isEmpty()) return "mutter is not installed";
    // The command line below carries no size, so the screen's goes through the environment, as
    // "1280x1024" for example. It has to be set before the spawn that inherits it.
    qputenv("MUTTER_DEBUG_DUMMY_MODE_SPECS",
            QString("%1x%2").arg(screen.width()).arg(screen.height()).toLatin1());
    return startCompositor(screen, [&](const QString& socket) {
        return spawn(
            QStandardPaths::findExecutable("dbus-run-session"),
            {"--", mutter, "--nested", "--wayland", "--no-x11", "--wayland-display", socket});
    });
}

QString Session::startSway(QSize screen) {
    const QString sway = QStandardPaths::findExecutable("sway");
    const QString wtype = QStandardPaths::findExecutable("wtype");
    if (sway.isEmpty()) return "sway is not installed";
    if (wtype.isEmpty()) return "wtype is not installed";
    const QString why = startCompositor(screen, [&](const QString& socket) -> pid_t {
        // Its own directory, which the user it runs as can reach (not the test's, which
        // may be private to root), with its configuration: one screen, no bar, no keys of
        // its own.
        const QString dir =
            QDir::temp().filePath(QString("quorrel-sway-%1-%2").arg(display_).arg(getpid()));
        const QString link = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(socket);
        // Noted before either exists, so the destructor clears up even when a later step returns
        // early.
        swayFiles_ = {link, dir};
        // A directory left under the same name could hold an old socket, which the search below
        // would take for the new one.
        QDir(dir).removeRecursively();
        QFile::remove(link);
        QDir().mkpath(dir);
        const QString config = dir + "/config";
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(QString("output HEADLESS-1 resolution %1x%2\n")
                       .arg(screen.width())
                       .arg(screen.height())
                       .toUtf8());
        // Closing writes out what QFile still buffers, so that sway reads the whole configuration.
        file.close();
        // Its environment alone: nothing of the test's display or session reaches it.
        QStringList arguments{"-i",
                              "PATH=" + qEnvironmentVariable("PATH"),
                              "HOME=" + dir,
                              "XDG_RUNTIME_DIR=" + dir,
                              "WLR_BACKENDS=headless",
                              "WLR_LIBINPUT_NO_DEVICES=1",
                              "WLR_RENDERER=pixman"};
        // As root, the directory and the configuration are given to `nobody`, and setpriv runs
        // sway as that user. The change of owner is needed because the permissions set next admit
        // the owner alone.
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || chown(qPrintable(dir), nobody->pw_uid, nobody->pw_gid) != 0 ||
                chown(qPrintable(config), nobody->pw_uid, nobody->pw_gid) != 0)
                return 0;
            arguments << "setpriv" << QString("--reuid=%1").arg(nobody->pw_uid)
                      << QString("--regid=%1").arg(nobody->pw_gid) << "--clear-groups";
        }
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        arguments << sway << "-c" << config;
        const pid_t pid = spawn(QStandardPaths::findExecutable("env"), arguments);
        // sway names its socket itself; the test's runtime directory links to it by ours.
        for (int waited = 0; pid && waited < 20000; waited += 20) {
            // QDir::System is what makes the listing include sockets. The expression accepts
            // "wayland-1" but not "wayland-1.lock".
            const QStringList sockets = QDir(dir)
                                            .entryList({"wayland-*"}, QDir::System)
                                            .filter(QRegularExpression("^wayland-\\d+$"));
            if (!sockets.isEmpty()) {
                // The link appears at the path startCompositor waits for. If no socket turns up
                // within 20 seconds there is no link, and startCompositor reports the failure.
                QFile::link(dir + "/" + sockets.front(), link);
                break;
            }
            QThread::msleep(20);
        }
        return pid;
    });
    if (!why.isEmpty()) return why;
    // One keyboard for the whole session: a wtype per key would add and remove the seat's
    // only keyboard each time, and sway takes the focus away with it.
    keyboard_ = GuardedGroup(spawn(wtype, {"-s", "86400000"}));
    if (!keyboard_) return "wtype did not start";
    QThread::msleep(300);
    return {};
}

// The order matters: the server gives `display_`, from which the socket is named, and the runtime
// directory must exist before `spawnIt` runs, as the compositor puts its socket there.
QString Session::startCompositor(QSize screen,
                                 const std::function<pid_t(const QString& socket)>& spawnIt) {
    if (const QString why = startServer(screen); !why.isEmpty()) return why;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir_ = QDir::temp().filePath(QString("quorrel-wayland-%1").arg(getpid()));
        QDir().mkpath(runtimeDir_);
        QFile::setPermissions(runtimeDir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir_.toLocal8Bit());
    }
    const QString socket = QString("wl-%1").arg(display_);
    manager_ = GuardedGroup(spawnIt(socket));
    if (!manager_) return "the compositor did not start";
    const QString path = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(socket);
    // Waiting stops early when the compositor dies; the test after the loop then decides by the
    // socket alone.
    for (int waited = 0; waited < 20000 && manager_.running() && !QFile::exists(path); waited += 20)
        QThread::msleep(20);
    if (!QFile::exists(path)) return "the compositor opened no Wayland socket";
    // Its shell's panel and background come up just after the socket.
    QThread::msleep(300);
    // Set after the spawn, for the clients to come. The bare name is looked up in XDG_RUNTIME_DIR.
    // Clearing QT_QPA_PLATFORM drops an "xcb" set earlier; useQtWaylandPlatform can name Wayland
    // afterwards.
    qputenv("WAYLAND_DISPLAY", socket.toLocal8Bit());
    qunsetenv("QT_QPA_PLATFORM");
    return {};
}

QString Session::startServer(QSize screen) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) return "Xvfb is not installed";
    // -noreset: the server resets whenever its last client leaves, and a client connecting
    // meanwhile is refused; under load a test's first probe could leave before the window
    // manager came, and the game then found no display.
    const QStringList options{"-screen", "0",
                              QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
                              "-nolisten", "tcp", "-noreset"};
    std::vector<int> given = displaysGiven();
    const bool anyFree = given.empty();
    // -1 stands for no particular display: no ":n" is passed, and -displayfd makes Xvfb choose one
    // itself. Given displays are tried in order until a server comes up on one.
    if (anyFree) given.push_back(-1);
    for (const int n : given) {
        // The server says which display it has, once it takes clients: no lock file to
        // read, no other test's server to mistake for ours.
        int said[2];
        if (pipe2(said, O_CLOEXEC) != 0) return "no pipe for Xvfb";
        // Both ends were made close-on-exec, and only the write end is opened to the child again,
        // so Xvfb inherits the end it writes to and not the one read here.
        fcntl(said[1], F_SETFD, 0);
        QStringList arguments{"-displayfd", QString::number(said[1])};
        if (n >= 0) arguments.prepend(QString(":%1").arg(n));
        GuardedGroup server(spawn(xvfb, arguments + options));
        // With this copy still open, the read end would never report that a server had quit, and a
        // taken display would cost the full wait instead of an immediate move to the next.
        close(said[1]);
        const int display = server ? displayWritten(said[0]) : -1;
        close(said[0]);
        if (display < 0) continue;
        server_ = std::move(server);
        display_ = display;
        // Everything spawned from here on inherits the display, and the connections made with
        // xcb_connect(nullptr, nullptr) use it as well.
        qputenv("DISPLAY", QString(":%1").arg(display).toLocal8Bit());
        return {};
    }
    if (anyFree) return "Xvfb found no free display";
    return QString("no free display from :%1 to :%2").arg(given.front()).arg(given.back());
}

// The thread starts inside the initialiser list. Members are initialised in the order the class
// declares them, so whatever run() uses must be declared before `thread_`.
MapWatch::MapWatch(int intervalUs) : intervalUs_(intervalUs), thread_([this] { run(); }) {}

// run() looks at the flag once per pass, so the join lasts about one interval at most beyond the
// requests under way. Destroying a thread that was not joined would end the program.
MapWatch::~MapWatch() {
    running_ = false;
    thread_.join();
}

// Clearing the list and changing the window happen under one lock, so that changes() never returns
// samples of the previous window once this has returned.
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
    // The thread has a connection of its own, apart from Qt's. If it cannot connect, the thread
    // ends and changes() stays empty. A failed xcb connection still has to be disconnected to free
    // it.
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
            // A window manager usually puts the window inside a frame, and xcb_get_geometry would
            // give a position relative to that. Translating the window's corner to the root gives
            // its place on the screen.
            auto* at = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0),
                                                       nullptr);
            auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
            // A reply is null when the window is gone; such a pass leaves no sample, and freeing
            // null does nothing.
            if (attributes && at && geometry) {
                timespec clock{};
                clock_gettime(CLOCK_MONOTONIC, &clock);
                // Seconds and nanoseconds become one count: 3 s and 250,000,000 ns give
                // 3,250,000,000, which needs the 64-bit factor.
                const Sample now{attributes->map_state == XCB_MAP_STATE_VIEWABLE,
                                 QRect(at->dst_x, at->dst_y, geometry->width, geometry->height),
                                 clock.tv_sec * 1'000'000'000LL + clock.tv_nsec};
                std::lock_guard lock(mutex_);
                // The window is compared again under the lock: if watch() has switched from A to B
                // while A's replies were on their way, A's sample is dropped. Only samples that
                // differ from the last are kept, and a change that comes and goes between two
                // passes is not seen.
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

// The variables are read differently. CI counts unless it is empty, "0" or "false";
// QUORREL_X11_REQUIRED counts once set, even to nothing; QUORREL_REQUIRE_ATSPI must be exactly
// "1"; QUORREL_XVFB_DISPLAYS must not be empty.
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
    // 77 is the exit code that Automake, among other test runners, takes for a skipped test.
    return 77;
}

// Call it after the compositor has started, because startCompositor clears QT_QPA_PLATFORM, and
// before the QApplication is made, which reads it.
QString useQtWaylandPlatform() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       "/platforms/libqwayland-generic.so"))
        return "Qt's Wayland platform (qt6-wayland) is not installed";
    qputenv("QT_QPA_PLATFORM", "wayland");
    return {};
}

int runOnX11(QSize screen, int argc, char** argv, const std::function<int()>& run) {
    const WindowManager manager = windowManagerFromEnvironment();
    // Declared before the application so that it is destroyed after it: Qt closes its connection
    // while the server still runs. A session that cannot start may be a skip, but a manager that
    // frames nothing is always a failure.
    Session session;
    if (const QString why = session.start(screen, manager); !why.isEmpty()) return skip(why);
    QApplication app(argc, argv);
    if (!Session::waitForWindowManager()) {
        std::printf("FAIL: %s framed no window\n", qPrintable(nameOf(manager)));
        return 1;
    }
    return run();
}

// A framed window's outer rectangle differs from its inner one, which shows that the manager is at
// work. Each probe gets up to 10 waits of 20 ms before a new one is shown, for about 10 seconds in
// all.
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

namespace quorrel::x11kit {

// xcb_connect returns an object even when it fails, so the error is asked for with connected();
// the setup that holds the root window exists only after success.
OtherClient::OtherClient() : connection_(xcb_connect(nullptr, nullptr)) {
    if (connected()) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

OtherClient::~OtherClient() {
    removePanel();
    xcb_disconnect(connection_);
}

bool OtherClient::connected() const {
    return xcb_connection_has_error(connection_) == 0;
}

bool OtherClient::windowManagerRunning() {
    const unsigned check = atom("_NET_SUPPORTING_WM_CHECK");
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, check, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    // The property holds one 32-bit window id, hence 4 bytes; without the property the length is
    // 0.
    const bool named = reply && xcb_get_property_value_length(reply) >= 4;
    std::free(reply);
    return named;
}

unsigned OtherClient::atom(const char* name) {
    // The 0 asks the server to create the atom if it does not know the name yet. A failed request
    // gives 0, which is no atom.
    auto* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const unsigned found = reply ? reply->atom : 0;
    std::free(reply);
    return found;
}

// The event goes to the root with the masks a window manager listens for, while `event.window`
// names the window meant. `data` may have at most 5 values, the size of data32; those not given
// stay zero. xcb buffers requests, hence the flush.
void OtherClient::message(unsigned window, const char* type, std::initializer_list<unsigned> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    std::size_t i = 0;
    for (unsigned d : data)
        event.data.data32[i++] = d;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

void OtherClient::move(unsigned window, QPoint at) {
    // Negative positions survive the cast: -10 becomes 4294967286, whose low 16 bits the server
    // reads as -10 again. For a managed window the request goes to the window manager, which
    // decides on the final place.
    const std::uint32_t xy[] = {std::uint32_t(at.x()), std::uint32_t(at.y())};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
    xcb_flush(connection_);
}

void OtherClient::minimise(unsigned window) {
    constexpr unsigned IconicState = 3;
    message(window, "WM_CHANGE_STATE", {IconicState});
}

void OtherClient::activate(unsigned window) {
    // Window managers may refuse activation asked for by an ordinary application, to keep the
    // focus from being stolen; a request marked as a pager's counts as the user's own.
    constexpr unsigned FromPager = 2;
    message(window, "_NET_ACTIVE_WINDOW", {FromPager, XCB_CURRENT_TIME, 0});
}

void OtherClient::pointAt(QPoint at) {
    // With the root as the destination and no source window, the coordinates are absolute on the
    // screen.
    xcb_warp_pointer(connection_, XCB_NONE, root_, 0, 0, 0, 0, std::int16_t(at.x()),
                     std::int16_t(at.y()));
    xcb_flush(connection_);
}

void OtherClient::switchDesktop(unsigned n) {
    message(root_, "_NET_CURRENT_DESKTOP", {n, XCB_CURRENT_TIME});
}

void OtherClient::maximise(unsigned window) {
    constexpr unsigned Add = 1;
    // One message carries two states, so both directions change together. The last value marks the
    // sender as a pager.
    message(window, "_NET_WM_STATE",
            {Add, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
}

void OtherClient::addPanel(QRect across) {
    // There is one panel at a time; a new one replaces the old.
    removePanel();
    panel_ = xcb_generate_id(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const std::uint32_t background[] = {screen->black_pixel};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, panel_, root_, std::int16_t(across.x()),
                      std::int16_t(across.y()), std::uint16_t(across.width()),
                      std::uint16_t(across.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, background);
    const std::uint32_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel_, atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each along its edge.
    const std::uint32_t strut[12] = {0,
                                     0,
                                     std::uint32_t(across.bottom() + 1),
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     std::uint32_t(across.left()),
                                     std::uint32_t(across.right()),
                                     0,
                                     0};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel_, atom("_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut);
    // The older property takes only the four widths, which are the first four values of the same
    // array. For a panel of 800 x 30 at the top left, bottom() is 29, so 30 rows are reserved,
    // from column 0 to 799.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel_, atom("_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut);
    // Mapped last, so that the window manager finds the type and the reserved space already there
    // when it first handles the window.
    xcb_map_window(connection_, panel_);
    xcb_flush(connection_);
}

void OtherClient::removePanel() {
    if (!panel_) return;
    xcb_destroy_window(connection_, panel_);
    xcb_flush(connection_);
    // Zero marks that there is no panel, so addPanel and the destructor can call this at any time.
    panel_ = 0;
}

QRect OtherClient::framedOnRoot(unsigned window) {
    auto* at = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    auto* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    auto* extents =
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window, atom("_NET_FRAME_EXTENTS"),
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr);
    QRect framed;
    if (at && geometry) {
        framed = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
        // Four 32-bit values make 16 bytes; without them the result is the window without its
        // frame. A window of 300 x 200 at 100,150 with extents 1, 1, 24, 1 gives 302 x 225 at
        // 99,126. If the window is gone, the rectangle stays null.
        if (extents && xcb_get_property_value_length(extents) == 16) {
            const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(extents));
            // left, right, top, bottom
            framed.adjust(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
        }
    }
    std::free(at);
    std::free(geometry);
    std::free(extents);
    return framed;
}

bool xrandr(const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable("xrandr");
    if (program.isEmpty()) return false;
    const pid_t pid = spawn(program, arguments);
    int status = 0;
    // spawn gives 0 on failure, and waitpid would take 0 for any child in the caller's process
    // group, so the pid is tested first. The call blocks until xrandr has ended, and only a normal
    // exit with code 0 counts as success.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace quorrel::x11kit
