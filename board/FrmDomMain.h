#pragma once

#include "BoardInput.h"
#include "DominoMime.h"
#include "Move.h"
#include "Types.h"
#include "Unloadable.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTimer;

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
// It plays one game and knows no other window: what it cannot decide itself, it reports
// as a signal, emitted while the handler that caused it still holds the window, so a
// connected slot may open a modal window over it or unload it.
class FrmDomMain : public QMainWindow, public Unloadable, private BoardInput {
    Q_OBJECT

public:
    FrmDomMain();
    ~FrmDomMain() override;
    void load();

    // For tests: every later load draws from `random` instead of a clock-seeded source.
    // An empty function gives the clock back.
    static void setRandomSourceForTests(std::function<double()> random);

    // Menu bar.
    QMenu* MnuHelp = nullptr;
    QAction* MnuWhat = nullptr;
    QAction* MnuHow = nullptr;
    QMenu* MnuTips = nullptr;
    std::array<QAction*, 9> Tips{}; // Tip1 .. Tip9
    QAction* MnuHints = nullptr;
    QAction* MnuAbout = nullptr;

    // The client area below the menu bar; every control below is laid out on it in pixels.
    QWidget* client = nullptr;
    QPushButton* CmdHidden = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdExit = nullptr;
    QTimer* TmrEraseCircles = nullptr;

    // Control arrays, indexed like the model: squares by CellIndex, bars by VBarIndex and
    // HBarIndex, the pile by domino number (element 0 is never shown).
    std::vector<Square*> PicGrid;
    std::vector<Bar*> ImgVBar;
    std::vector<Bar*> ImgHBar;
    std::vector<PileLabel*> LblDomPile;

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
    void aboutRequested();
    void newPuzzleRequested();
    void exitRequested();
    // The last domino of the pile has been placed; emitted as the last step of the drop.
    void won();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Loading (FrmDomMainBuild.cpp).
    QSize clientSize();
    void placeButtons();
    void BuildPuzzle(const std::function<double()>& random);
    void AddHBar();
    void AddVBar();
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

    // Accessible names (FrmDomMainAccessible.cpp): every control at load, and what a move
    // changed after it.
    void nameAll();
    void nameMove(const MoveResult& move);

    // Locating (FrmDomMainLocate.cpp).
    void locate(Int domino) override;
    void eraseCircles();

    // Menu entries and buttons report under a guard, since what they start may open a
    // modal window over the board or unload it.
    QAction* entry(QWidget* menu, const char* caption, const char* name,
                   std::function<void()> action);
    void report(void (FrmDomMain::*signal)());

    FixedWindow* fixed_ = nullptr;
    // The latest drag of the pile. It is kept after the drag: a platform delivers the drop
    // of a drag before the drag returns or never, and no other drag carries its id.
    PileDrag pileDrag_;
    BoardKeys* keys_ = nullptr;
    BoardTable* table_ = nullptr;
    // BuildPuzzle's running position, shared with AddHBar and AddVBar.
    Int row_ = 0;
    Int col_ = 0;
    Int nextHBar_ = 0;
    Int nextVBar_ = 0;
};

} // namespace quorrel::ui
