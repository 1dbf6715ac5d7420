#pragma once

#include "BoardGeometry.h"
#include "BoardInput.h"
#include "DominoMime.h"
#include "Move.h"
#include "Types.h"
#include "Unloadable.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace quorrel {
struct ModQuorrel;
}

namespace quorrel::ui {

class Bar;
class BoardKeys;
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
class FrmDomMain : public QMainWindow, public Unloadable, private BoardInput {
    Q_OBJECT

public:
    // A board for the double-`highDouble` set whose puzzle draws from `random`, uniform
    // numbers in [0, 1).
    FrmDomMain(Int highDouble, std::function<double()> random);
    ~FrmDomMain() override;
    void load();

    // The game this board plays, to read; only the board's own moves change it.
    const ModQuorrel& game() const { return *game_; }
    Int highDouble() const;

    // The controls, by what they stand for; null for one the board does not have.
    Square* square(Int cell) const;
    Bar* bar(BarRef ref) const;
    PileLabel* pileLabel(Int domino) const;

    enum class Entry { What, How, Hints, About };
    QAction* menuEntry(Entry entry) const;
    QAction* tipEntry(int tip) const; // 1 .. 9

    // The client area below the menu bar; every control below is laid out on it in pixels.
    QWidget* client = nullptr;
    QPushButton* CmdHidden = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdExit = nullptr;
    QTimer* TmrEraseCircles = nullptr;

    // Middle of a square in its own twips, for the locate rings.
    int CircleCentre = 240;

    // The control the keyboard cursor is on while it shows, else null.
    QWidget* cursorTarget() const;
    // What a screen reader sees as the table of the board's squares and bars.
    QObject* accessibleTable() const;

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
    // Menu bar.
    QMenu* MnuHelp = nullptr;
    QAction* MnuWhat = nullptr;
    QAction* MnuHow = nullptr;
    QMenu* MnuTips = nullptr;
    std::array<QAction*, 9> Tips{}; // Tip1 .. Tip9
    QAction* MnuHints = nullptr;
    QAction* MnuAbout = nullptr;

    // Control arrays, indexed like the model: squares by CellIndex, bars by VBarIndex and
    // HBarIndex, the pile by domino number (element 0 is never shown).
    std::vector<Square*> PicGrid;
    std::vector<Bar*> ImgVBar;
    std::vector<Bar*> ImgHBar;
    std::vector<PileLabel*> LblDomPile;
    // ImgVBar or ImgHBar, for a const board or not.
    template <class Board> static auto& barsOf(Board& board, Family family) {
        return family == Family::Vertical ? board.ImgVBar : board.ImgHBar;
    }

    // Loading (FrmDomMainBuild.cpp).
    QSize clientSize();
    void fitToScreen();
    void placeButtons();
    void BuildPuzzle();
    void AddBar(Family family);
    void SquareVisited(Int row, Int col);
    void makeReadyForPlay();

    // Play (FrmDomMainPlay.cpp).
    Int ownDomino(const QMimeData* data) const override;
    void dropOnSquare(Int cell, Int domino, QPoint at) override;
    void dropOnBar(Family family, Int bar, Int domino) override;
    void clickBar(Family family, Int bar) override;
    void dragFromPile(Int domino) override;
    void repaintMove(const MoveResult& move);
    void repaintBar(BarRef bar);
    // A free square shows its plain digit.
    void showDigit(Int cell);

    // Accessible names (FrmDomMainAccessible.cpp): every control at load, and what a move
    // changed after it.
    void nameAll();
    void nameMove(const MoveResult& move);

    // Locating (FrmDomMainLocate.cpp).
    void locate(Int domino) override;
    void eraseCircles();

    // Menu entries and buttons report under a guard, since what they start may open a
    // modal window over the board or unload it.
    QAction* addEntry(QWidget* menu, const QString& caption, const char* name,
                      std::function<void()> action);
    void report(void (FrmDomMain::*signal)());

    std::unique_ptr<ModQuorrel> game_;
    std::function<double()> random_;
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
    // BuildPuzzle's running position, shared with AddBar.
    Int row_ = 0;
    Int col_ = 0;
    std::array<Int, 2> nextBar_{}; // by Family
};

} // namespace quorrel::ui
