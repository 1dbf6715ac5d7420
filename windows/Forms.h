#pragma once

#include "Types.h"

#include <functional>

namespace quorrel::ui {

class FrmMenu;
class FrmDomMain;
class FrmWinDom;

// The game's single-instance windows, addressed by name, and the steps of the flow
// between them: loading creates a window and runs its load step, unloading hides it and
// destroys it with every control on it.
namespace Forms {

FrmMenu* menu();
FrmDomMain* board();
FrmWinDom* win();

// Shows the start window, loading it afresh when it is not loaded.
void showMenu();
// Loads a board window for the double-`highDouble` set; its load step shows it and builds
// a new puzzle.
void showBoard(Int highDouble);

void unloadMenu();
void unloadBoard();
void unloadWin();

// The random source every later board draws its puzzle from; empty, as at start-up, gives
// each board its own source seeded from the clock.
void setRandomSource(std::function<double()> random);

// Destroys whatever is loaded and leaves the event loop at once.
void endProgram();
// True once the program has been asked to end, by endProgram or by the last window going.
bool endRequested();

// After the event loop has returned: destroys every window that is still around.
void destroyAll();
// For tests: forgets an earlier end request.
void resetEndRequest();

// The win dialog lives on its opener's stack, so it enters and leaves the registry itself.
void registerWin(FrmWinDom* form);

} // namespace Forms
} // namespace quorrel::ui
