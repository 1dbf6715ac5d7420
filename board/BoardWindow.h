#pragma once

#include "BoardGeometry.h"
#include "BoardInput.h"
#include "DominoMime.h"
#include "Move.h"
#include "Types.h"
#include "Unloadable.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace quorrel {
class Game;
}

namespace quorrel::ui {

class Bar;
class BoardKeys;
class BoardNews;
class BoardTable;
class FixedWindow;
class PileLabel;
class Square;

// The board window: the squares, the bars between them and the pile of one game. Every
// game loads a fresh window; its load step sizes and shows it, builds the controls and
// generates the puzzle while the player watches.
//
// It plays a game of its own and knows no other window: what it cannot decide itself, it
// reports as a signal, emitted while the handler that caused it still holds the window, so
// a connected slot may open a modal window over it or unload it.
class BoardWindow : public QMainWindow, public Unloadable, private BoardInput {
    Q_OBJECT

public:
    // A board that shows `game`, whose puzzle its load step lays out with numbers from
    // `random`, uniform in [0, 1); `random` must outlive the board. `tipCaptions` are the
    // nine entries of the Tips menu.
    BoardWindow(std::unique_ptr<Game> game, std::function<double()>& random,
                const QStringList& tipCaptions);
    ~BoardWindow() override;
    void load();

    // The game this board plays, to read; only the board's own moves change it.
    const Game& game() const { return *game_; }
    Int highDouble() const;

    // The controls, by what they stand for; null for one the board does not have.
    Square* square(Int cell) const;
    Bar* bar(BarRef ref) const;
    PileLabel* pileLabel(Int domino) const;

    enum class Entry { What, How, Hints, About };
    QAction* menuEntry(Entry entry) const;
    QAction* tipEntry(int tip) const; // 1 .. 9

    // The client area below the menu bar; every control below is laid out on it in pixels.
    QWidget* client() const { return client_; }
    // The default button, which holds the focus while the board is played and is never seen.
    QPushButton* hiddenButton() const { return hiddenButton_; }
    QPushButton* newPuzzleButton() const { return newPuzzleButton_; }
    QPushButton* exitButton() const { return exitButton_; }
    // Takes the locate rings away.
    QTimer* ringTimer() const { return ringTimer_; }
    // Middle of a square in its own twips, for the locate rings.
    int ringCentre() const { return ringCentre_; }

    // The control the keyboard cursor is on while it shows, else null.
    QWidget* cursorTarget() const;
    // What the board tells a screen reader of each move.
    const BoardNews& news() const;
    // What a screen reader sees as the table of the board's squares and bars.
    BoardTable* accessibleTable() const;

signals:
    void whatRequested();
    void howRequested();
    void tipRequested(int tip); // 1 .. 9
    void hintsRequested();
    // K: the keys of the board.
    void keysRequested();
    void aboutRequested();
    void newPuzzleRequested();
    void exitRequested();
    // The last domino of the pile has been placed; emitted as the last step of the drop.
    void won();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* client_ = nullptr;
    QPushButton* hiddenButton_ = nullptr;
    QPushButton* newPuzzleButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QTimer* ringTimer_ = nullptr;
    int ringCentre_ = 240;

    // Menu bar.
    QMenu* helpMenu_ = nullptr;
    QAction* whatEntry_ = nullptr;
    QAction* howEntry_ = nullptr;
    QMenu* tipsMenu_ = nullptr;
    std::array<QAction*, 9> tipEntries_{};
    QAction* hintsEntry_ = nullptr;
    QAction* aboutEntry_ = nullptr;

    // Control arrays, indexed like the model: squares by CellIndex, bars by VBarIndex and
    // HBarIndex, the pile by domino number (element 0 is never shown).
    std::vector<Square*> squares_;
    std::vector<Bar*> verticalBars_;
    std::vector<Bar*> horizontalBars_;
    std::vector<PileLabel*> pileLabels_;
    // verticalBars_ or horizontalBars_, for a const board or not.
    template <class Board> static auto& barsOf(Board& board, Family family) {
        return family == Family::Vertical ? board.verticalBars_ : board.horizontalBars_;
    }

    // Loading (BoardWindowBuild.cpp).
    QSize clientSize();
    void fitToScreen();
    void sizeForScale();
    void layOutBoard();
    void refitToScreen();
    void placeButtons();
    void buildPuzzle();
    void addBar(Family family);
    void squareVisited(Int row, Int col);
    void makeReadyForPlay();

    // Play (BoardWindowPlay.cpp).
    Int ownDomino(const QMimeData* data) const override;
    void dropOnSquare(Int cell, Int domino, QPoint at) override;
    void dropOnBar(Family family, Int bar, Int domino) override;
    void clickBar(Family family, Int bar) override;
    void dragFromPile(Int domino) override;
    void undoMove();
    void redoMove();
    // A move the player made, said and repainted.
    void playMove(const MoveResult& move);
    // Shows what `move` changed, after `said` has been told to a screen reader.
    void repaintMove(const MoveResult& move, const QString& said);
    void repaintBar(BarRef bar);
    // A free square shows its plain digit.
    void showDigit(Int cell);

    // Accessible names (BoardWindowAccessible.cpp): every control at load, and what a move
    // changed after it.
    void nameAll();
    void nameMove(const MoveResult& move);

    // Locating (BoardWindowLocate.cpp).
    void locate(Int domino) override;
    void eraseCircles();

    // Menu entries and buttons report under a guard, since what they start may open a
    // modal window over the board or unload it.
    QAction* addEntry(QWidget* menu, const QString& caption, const char* name,
                      std::function<void()> action);
    void report(void (BoardWindow::*signal)());

    std::unique_ptr<Game> game_;
    std::function<double()>& random_;
    FixedWindow* fixed_ = nullptr;
    // Below 1 where the board at its designed size would not fit the screen.
    BoardGeometry::Scale scale_;
    // The lengths the client is laid out with: the scale's, with room for the pile's text.
    BoardGeometry::Metrics metrics_;
    QSize minimumClient_;
    // The latest drag of the pile. It is kept after the drag: a platform delivers the drop
    // of a drag before the drag returns or never, and no other drag carries its id.
    PileDrag pileDrag_;
    BoardKeys* keys_ = nullptr;
    BoardTable* table_ = nullptr;
    // buildPuzzle's running position, shared with addBar.
    Int row_ = 0;
    Int col_ = 0;
    std::array<Int, 2> nextBar_{}; // by Family
};

} // namespace quorrel::ui
