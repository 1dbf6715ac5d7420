#pragma once

#include "Types.h"

class QWidget;

namespace quorrel::ui {

class BoardWindow;

// The help chain What <-> How <-> Tip 1 <-> ... <-> Tip 9 and the About window. Each call
// creates its window, shows it modally over `owner` and returns once the chain that it
// started has been closed. Tip 1, wherever the chain reaches it, counts the digits of the
// double-`highDouble` set.
void openWhat(QWidget* owner, Int highDouble);
void openReducedWhat(QWidget* owner);
void openHow(QWidget* owner, Int highDouble);
void openTip(QWidget* owner, int tip, Int highDouble);
void openAbout(BoardWindow* board);
// The Hints box: a message box over `owner` with one OK button.
void openHints(QWidget* owner);
// The keys of the board, in a message box over `owner` with one OK button (KeyHelp.cpp).
void openKeys(QWidget* owner);

} // namespace quorrel::ui
