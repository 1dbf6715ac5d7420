#pragma once

#include "X11KitGuard.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/types.h>

struct xcb_connection_t;

namespace quorrel::x11kit {

// The window managers the tests run under, each with a frame of its own: openbox's slim
// one, GNOME's (mutter) and KDE's (KWin with Breeze) tall title bars, Xfce's (xfwm4, with
// its compositor on, as Xfce starts it), which hands the keyboard out its own way, and
// fluxbox, which maximises a window that asks for no maximise box, and awesome as Debian
// installs it: floating windows (its first layout), each new one placed by awesome clear of
// the others, wherever it asked to go.
enum class WindowManager { Openbox, Mutter, KWin, Xfwm4, Fluxbox, Awesome };

// The window manager named by QUORREL_WINDOW_MANAGER ("openbox", "mutter", "kwin",
// "xfwm4", "fluxbox" or "awesome"; openbox unless set).
WindowManager windowManagerFromEnvironment();
QString nameOf(WindowManager manager);

// A private X server with a window manager, for the tests that need what only a real
// one does: frames that arrive after a window is shown, and a window manager's own idea
// of where a window's position points. Xvfb takes a free display itself (the first free
// one of QUORREL_XVFB_DISPLAYS, "first-last", where that is set), the window manager runs
// on it; mutter and KWin each on a session bus of their own. Both end with the session,
// and with the test however it ends: an abort or qFatal leaves neither behind.
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // Ends both.
    ~Session();

    // Starts both with a screen of `screen` pixels and points DISPLAY at it; returns why
    // it could not (no Xvfb or window manager installed, no display to be had), or an
    // empty string.
    QString start(QSize screen, WindowManager manager = WindowManager::Openbox);

    // The same with weston in place of openbox: a Wayland compositor in a window of the
    // whole screen, drawn with pixman and taking the X server's input. Points
    // WAYLAND_DISPLAY at it (socket "wl-<display number>", in XDG_RUNTIME_DIR, a private
    // one made where none is set) and leaves QT_QPA_PLATFORM unset, so that the platform
    // is the one the game chooses.
    QString startWeston(QSize screen);
    // The same with KWin's Wayland compositor, nested in the X server likewise, on a
    // session bus of its own; it draws the windows' title bars itself.
    QString startKWinWayland(QSize screen);
    // The same with mutter's Wayland compositor (GNOME's), nested likewise, on a session
    // bus of its own and without an Xwayland, which would take a display outside the range
    // given; Qt draws the title bars there, as under weston.
    QString startMutterWayland(QSize screen);
    // The same with sway on its headless backend, which draws the title bars itself too
    // and takes no input from the X server (the X server is there for the socket's name and
    // the keyboard layout): keys go in with wtype (see x11::wtypeKeys), whose keyboard the
    // session holds for as long as it runs. sway refuses to run as root; there it runs as
    // nobody, in a runtime directory of its own the socket links to.
    QString startSway(QSize screen);

    // The X server's process, for a test that takes the display away.
    pid_t serverPid() const { return server_.leader(); }

    // Starts the window manager anew, as a player's restart of it does: a new one takes
    // over from the running one (--replace), which ends. False when it did not start.
    bool replaceWindowManager();

    // Once the application exists: waits until the window manager frames a window. A
    // window shown before it has started may never learn of its frame.
    static bool waitForWindowManager();

private:
    QString startServer(QSize screen);
    QString startCompositor(QSize screen,
                            const std::function<pid_t(const QString& socket)>& spawnIt);

    GuardedGroup server_;
    GuardedGroup manager_;
    GuardedGroup keyboard_; // sway's: one wtype holding a virtual keyboard
    WindowManager managerKind_ = WindowManager::Openbox;
    int display_ = 0;
    QString runtimeDir_; // made for weston, removed at the end
    QStringList swayFiles_; // sway's own runtime directory and the link to its socket
};

// Watches one X window from a thread and a connection of its own, as another client sees
// it, every `intervalUs` microseconds: whether it is viewable and where its inside stands
// on the screen. It sees what the player sees while the game's own thread is busy building
// a board.
class MapWatch {
public:
    struct Sample {
        bool viewable = false;
        QRect inside;      // on the root window
        long long ns = 0;  // when it was first seen so, on the monotonic clock
        bool sameAs(const Sample& o) const { return viewable == o.viewable && inside == o.inside; }
    };

    explicit MapWatch(int intervalUs = 2000);
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Starts over on `window`; earlier samples are dropped.
    void watch(unsigned window);
    // Every change seen so far, the first sample included.
    std::vector<Sample> changes() const;

private:
    void run();

    int intervalUs_;
    std::atomic<unsigned> window_{0};
    std::atomic<bool> running_{true};
    mutable std::mutex mutex_;
    std::vector<Sample> changes_;
    std::thread thread_;
};

// Whether a test that cannot have its session must fail rather than skip: in CI (CI set),
// where QUORREL_X11_REQUIRED or QUORREL_REQUIRE_ATSPI=1 says so, or where a display range
// is given (QUORREL_XVFB_DISPLAYS), which says that this machine runs the X tests.
bool sessionRequired();

// Another client on the same X server, doing to a window what a window manager, a pager,
// a panel or the player's xrandr does: each request goes out on a connection of its own
// and is flushed at once.
class OtherClient {
public:
    OtherClient();
    ~OtherClient();
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool connected() const;
    // Whether a window manager has taken the screen: it names its check window on the root
    // once it has set itself up (and read the monitors it goes by).
    bool windowManagerRunning();
    // A ConfigureRequest moving the window to (x, y), as a program moving it does; the
    // window manager decides what the point means for the frame.
    void move(unsigned window, QPoint at);
    // WM_CHANGE_STATE to IconicState, as a minimise button does.
    void minimise(unsigned window);
    // _NET_ACTIVE_WINDOW from a pager, as a taskbar's click restoring it does.
    void activate(unsigned window);
    // The pointer to `at` on the root window, as the player's mouse goes there.
    void pointAt(QPoint at);
    // _NET_CURRENT_DESKTOP: to workspace `n`, as a pager does.
    void switchDesktop(unsigned n);
    // _NET_WM_STATE adding both maximised states, as a title bar's double-click does.
    void maximise(unsigned window);
    // A panel: a dock window on `across` (root coordinates, along the top of the screen),
    // with a strut keeping windows below it. Removed with the client, or by removePanel.
    void addPanel(QRect across);
    void removePanel();
    // Where the window stands framed on the root window, in the screen's pixels, as the
    // player sees it: its inside grown by the frame the window manager says it drew
    // (_NET_FRAME_EXTENTS); its inside alone where it says none. Empty when unknown.
    QRect framedOnRoot(unsigned window);

private:
    void message(unsigned window, const char* type, std::initializer_list<unsigned> data);
    unsigned atom(const char* name);

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned panel_ = 0;
};

// Runs xrandr with these arguments on the session's display; true when it succeeded.
bool xrandr(const QStringList& arguments);

// What a test's main returns when it cannot have its session: 77, which ctest counts as
// skipped, or a failure where sessionRequired(). Prints why.
int skip(const QString& why);

// Asks Qt's native Wayland platform for the application to come, on the compositor a
// session started; why not where that platform (qt6-wayland) is not installed.
QString useQtWaylandPlatform();

// A test's main on X11: a session on `screen` under the window manager
// QUORREL_WINDOW_MANAGER names, the application, a wait until the window manager frames a
// window, then `run` (which makes and runs the test) while all of them live.
int runOnX11(QSize screen, int argc, char** argv, const std::function<int()>& run);

} // namespace quorrel::x11kit
