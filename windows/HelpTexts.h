#pragma once

#include "Types.h"

#include <QString>

namespace quorrel::ui::HelpTexts {

// Body texts of the help windows, built afresh at every opening.
QString what();
// The What window's fixed closing line.
QString whatClosingLine();
QString how();
// Tip 1 states how often each digit occurs in the double-`highDouble` set.
QString tip(int n, Int highDouble);
// The same tip as a screen reader reads it: without the dash of its closing line, which
// would be heard as a word of its own.
QString spokenTip(int n, Int highDouble);
// The keys of the board (KeyHelp.cpp).
QString keys();

} // namespace quorrel::ui::HelpTexts
