#pragma once

#include "BoardWindow.h"
#include "Types.h"

#include <QKeyCombination>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

class QWidget;

namespace quorrel {
struct BoardState;
}

namespace quorrel::ui {
class BoardWindow;
class PileLabel;
} // namespace quorrel::ui

namespace quorrel::monkeykit {

// How the monkey's pointer, and its keyboard for undo and redo, reach the windows: events
// sent to the widgets on the offscreen platform, or the real pointer and keyboard of an X
// server.
class Hands {
public:
    virtual ~Hands() = default;
    virtual void click(QWidget* target, Qt::MouseButton button, QPoint at) = 0;
    // Drags the pile label onto `target` and lets go at `at`; may open the win dialog,
    // which the monkey answers from inside the drag.
    virtual void dragPile(ui::PileLabel* label, QWidget* target, QPoint at) = 0;
    // Whether a drop carrying some other data than a fresh drag of the pile can be tried.
    virtual bool dropsForeignData() const = 0;
    // The widget that the pointer at `at` in `target` reaches, and the point in it: the
    // target itself for sent events, the topmost widget there on a real screen.
    virtual std::pair<QWidget*, QPoint> reach(QWidget* target, QPoint at) { return {target, at}; }
    // Presses `key` in `window`, which is active, for its focused control: sent to that
    // control, or typed on the keyboard of a real screen.
    virtual void key(QWidget* window, QKeyCombination key);
};

// Events sent straight to the widgets, as the offscreen platform delivers them.
std::unique_ptr<Hands> sentEvents();

// A monkey at the real windows: random clicks, drops, keys, undo and redo, close requests,
// menu entries, help windows, new games and ends of the program from one seeded random
// source. Before each action it works out from the rules of the game what the action must
// do, and afterwards checks that it did exactly that, and that the model and every control
// agree.
class Monkey {
public:
    Monkey(std::uint64_t seed, Hands& hands);
    ~Monkey();

    // Plays `actions` actions; returns the first fault, or an empty string.
    QString run(int actions);

    QString recentActions() const;
    QString summary() const;
    int wins() const { return wins_; }
    int ends() const { return ends_; }
    // Undos and redos that changed the board.
    int redone() const { return redone_; }

    struct Expectation;
    struct Played;

private:
    int below(int n);
    bool chance(double p);
    QPoint pointIn(const QWidget* w);
    void note(const QString& what);

    void act();
    void newBoard(ui::BoardWindow* board);
    void boardAction(ui::BoardWindow* board);
    void menuAction();

    BarRef randomBar();
    void clickBar(ui::BoardWindow* board);
    void clickSquare(ui::BoardWindow* board);
    void pressFromScreenReader(ui::BoardWindow* board);
    void dropAtRandom(ui::BoardWindow* board);
    void guidedStep(ui::BoardWindow* board);
    void dropOn(ui::BoardWindow* board, Int domino, QWidget* target, QPoint at,
                const QString& what);
    void chooseAfterWin(QWidget* modal);
    void locate(ui::BoardWindow* board);
    void pressPile(ui::BoardWindow* board);
    void eraseRings(ui::BoardWindow* board);
    void help(ui::BoardWindow* board);
    void about(ui::BoardWindow* board);
    void hints(ui::BoardWindow* board);
    void boardKey(ui::BoardWindow* board);
    void cursorKey(ui::BoardWindow* board);
    void cursorAct(ui::BoardWindow* board, Qt::Key key);
    void boardButton(ui::BoardWindow* board);
    void undoOrRedo(ui::BoardWindow* board);
    void historyKey(ui::BoardWindow* board);

    void expectClickOn(BarRef ref);
    void clickAt(ui::BoardWindow* board, QWidget* target, QPoint at, const QString& what);
    // Clicks a button, which must be what the pointer reaches there.
    void clickButton(QWidget* button);
    void runHelp(const std::function<void()>& open, int pages, const char* closer);
    void pageOn(QWidget* window);
    void closeHelp(QWidget* window, const char* closer);
    void press(QWidget* window, QKeyCombination key, const QString& what);

    QString verify();
    QString check();
    // What an undo or a redo said, against what it must have said after `want`.
    QString saidFault(const BoardState& want);
    QString pilePlaceFault(Int domino);
    // Keeps the move that the action just made, or its undo or redo, in the monkey's own
    // record of the board's history.
    void remember();
    void restart();

    std::mt19937_64 random_;
    Hands& hands_;
    int step_ = 0;
    QString fault_;
    std::deque<QString> log_;
    std::unique_ptr<Expectation> expected_;

    QPointer<ui::BoardWindow> board_;
    Int located_ = 0;
    bool freshRings_ = false;
    std::vector<BarRef> solution_;
    int guided_ = 0; // per mille of the actions that go towards the solution
    // This board's moves as the monkey saw them made, the last made last, and those undone,
    // the next to redo last.
    std::vector<Played> made_, undone_;
    int historyRun_ = 0;            // undo and redo keys still to come in a run of them
    std::vector<QRect> pilePlaces_; // where each pile label stood when the board came

    int games_ = 0, bigGames_ = 0, wins_ = 0, bigWins_ = 0, placements_ = 0, takeBacks_ = 0,
        walls_ = 0, helpWindows_ = 0, ends_ = 0, keys_ = 0, undos_ = 0, redos_ = 0,
        undoneMoves_ = 0, redone_ = 0;
};

} // namespace quorrel::monkeykit
