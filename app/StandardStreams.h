#pragma once

namespace quorrel::app {

// Gives file descriptors 0, 1 and 2 to /dev/null where the game was started without them,
// as some launchers and scripts start it. Left closed, the next file opened takes the
// number: the X connection would become stderr, and the first warning Qt writes would go
// into the X protocol stream. Call it first thing in main, before anything opens a file.
void openClosedStandardStreams();

} // namespace quorrel::app
