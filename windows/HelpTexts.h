#pragma once

#include <QString>

namespace quorrel::ui::HelpTexts {

// Body texts of the help windows, built afresh at every opening.
QString what();
// The What window's fixed closing line.
QString whatClosingLine();
QString how();
// Tip 1 states how often each digit occurs, read from the current game's highest double.
QString tip(int n);

} // namespace quorrel::ui::HelpTexts
