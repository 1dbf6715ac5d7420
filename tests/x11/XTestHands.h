#pragma once

#include "MonkeyKit.h"

#include <memory>

namespace quorrel::x11 {

// The real pointer of the X server that the application runs on, moved, pressed and
// released through the XTest extension, as a player's mouse would be. Null when there
// is no X display or it lacks XTest.
std::unique_ptr<monkeykit::Hands> xtestHands();

} // namespace quorrel::x11
