#pragma once

#include <QByteArray>

#include <vector>

namespace quorrel::app {

// What decides the window system the game opens its windows on.
struct Session {
    bool platformGiven = false; // -platform on the command line
    bool displayGiven = false;  // -display on the command line
    QByteArray qpaPlatform;     // QT_QPA_PLATFORM
    QByteArray display;         // DISPLAY
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY

    static Session current(bool platformGiven, bool displayGiven);
};

// The platform list the game asks Qt for, or empty where Qt's own choice stands.
//
// Where an X display is there, the game runs on it, under Xwayland too: there its windows
// get the desktop's own frames, are centred and keep their sizes, while on Qt's native
// Wayland platform they get Qt's frame with minimise, maximise and close boxes, and
// cannot be placed at all. Where there is Wayland too, it is the fallback, should the X
// display not answer.
// A platform the player names, by option or environment, is always obeyed.
QByteArray platformFor(const Session& session);

// argv with "-platform <platform>" added where platformFor chose one. The strings live as
// long as the returned object, which QApplication needs for its own lifetime.
class Arguments {
public:
    Arguments(int argc, char** argv, const QByteArray& platform);
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<QByteArray> strings_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

} // namespace quorrel::app
