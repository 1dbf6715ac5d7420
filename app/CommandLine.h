#pragma once

#include <QString>

namespace quorrel::app {

// What the command line asks for. Read before any window system is opened, so that
// --help, --version and a mistyped option answer even where there is no display.
struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    QString text; // the help or version text, or the one-line error
    // Whether Qt's -platform or -display option was given, which the window system
    // chosen for the player must not override.
    bool platformGiven = false;
    bool displayGiven = false;
};

CommandLine readCommandLine(int argc, char** argv);

} // namespace quorrel::app
