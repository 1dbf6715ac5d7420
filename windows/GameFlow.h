#pragma once

#include "Types.h"

#include <QPointer>
#include <QScreen>

#include <functional>

namespace quorrel::ui {

class BoardWindow;
class StartWindow;
class WinDialog;

// What lives as long as the program: its windows, one of each at most, the random source
// every puzzle draws from, and the steps of the flow between the windows. Loading creates a
// window and runs its load step; unloading hides it and destroys it with every control on
// it. main makes one; every window it opens is handed what it needs.
class GameFlow {
public:
    GameFlow();
    // Destroys every window still around.
    ~GameFlow();
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;

    StartWindow* startWindow() const;
    BoardWindow* board() const;
    WinDialog* winDialog() const;

    // Shows the start window, loading it afresh when it is not loaded.
    void showStartWindow();
    // Loads a board window for a new game of the double-`highDouble` set; its load step
    // shows it and lays out the puzzle.
    void showBoard(Int highDouble);

    // The win dialog, modal over `board`: returns once the player has chosen, and every
    // choice unloads `board`. The flow opens it as the last step of the winning move.
    void showWinDialog(BoardWindow* board);

    void unloadStartWindow();
    void unloadBoard();
    void unloadWinDialog();

    // The source every later puzzle draws from, uniform numbers in [0, 1); empty, as at
    // start-up, seeds a source from the clock for each puzzle.
    void setRandomSource(std::function<double()> random);

    // Destroys whatever is loaded and leaves the event loop at once.
    void endProgram();
    // True once the program has been asked to end, by endProgram or by the last window going.
    bool endRequested() const { return ending_; }
    // For tests: forgets an earlier end request.
    void resetEndRequest() { ending_ = false; }

    // After the event loop has returned: destroys every window that is still around.
    void destroyAll();

private:
    void connectBoard(BoardWindow* board);
    void endIfNoWindowLeft();
    // The monitor the player is using: the board's, else the start window's, else the one
    // the last of them was on when it went. Null before any window, where the primary one
    // is meant.
    QScreen* playerScreen() const;
    void openOnPlayerScreen(QWidget* window) const;

    QPointer<StartWindow> startWindow_;
    QPointer<BoardWindow> board_;
    QPointer<WinDialog> winDialog_;
    bool ending_ = false;
    QPointer<QScreen> lastScreen_;
    std::function<double()> givenRandom_;
    // What the board being played draws from: the given source, or one seeded from the clock
    // just before its puzzle is laid out.
    std::function<double()> random_;
};

} // namespace quorrel::ui
