// The monkey's drops: at random and towards the solution, and the win dialog that the
// last one opens.
#include "MonkeyKit.h"
#include "MonkeyKitParts.h"

#include "BoardKit.h"
#include "HelpKit.h"
#include "MirrorKit.h"
#include "ModalKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "DominoMime.h"
#include "GameFlow.h"
#include "PileLabel.h"
#include "Square.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include "BoardState.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace quorrel::monkeykit {

using namespace quorrel::ui;
using namespace parts;
using boardkit::barText;
using boardkit::cellsOf;
using boardkit::Side;
using boardkit::sideOf;

// A pile domino dropped anywhere: mostly a real drag from the pile, sometimes data that
// no drag of this board's pile carries, on a square, a bar or elsewhere.
void Monkey::dropAtRandom(BoardWindow* board) {
    const BoardState& m = boardkit::game();
    std::vector<Int> pile;
    for (Int d = 1; d <= m.NumDominoes; ++d)
        if (m.InPile[d]) pile.push_back(d);
    Int domino =
        pile.empty() ? Int(1 + below(m.NumDominoes)) : pile[std::size_t(below(int(pile.size())))];
    QWidget* target = nullptr;
    QString what;
    const int where = below(100);
    if (where < 45) {
        const Int cell = Int(below(m.NumCells()));
        target = board->square(cell);
        what = QString("square %1").arg(cell);
    } else if (where < 88) {
        const BarRef ref = randomBar();
        target = boardkit::bar(board, ref);
        what = "bar " + barText(ref);
    } else if (where < 94) {
        const Int d = Int(1 + below(m.NumDominoes));
        target = board->pileLabel(d);
        what = QString("pile domino %1").arg(d);
    } else if (where < 97) {
        target = board->client();
        what = "the background";
    } else {
        target = chance(0.5) ? board->newPuzzleButton() : board->exitButton();
        what = target->objectName();
    }
    if (pile.empty() || (hands_.dropsForeignData() && chance(0.08))) domino = -domino;
    dropOn(board, domino, target, pointIn(target), what);
}

// A drop of `domino` from the pile; a negative number drops data that no drag of this
// board's pile carries: the number alone, the data of an earlier drag, or something
// that is not a domino at all.
void Monkey::dropOn(BoardWindow* board, Int domino, QWidget* target, QPoint at,
                    const QString& what) {
    Expectation& e = *expected_;
    const BoardState& m = e.before;
    const bool real = domino > 0;
    std::unique_ptr<QMimeData> data;
    QString kind;
    if (!real) {
        Int number = Int(-domino);
        const int k = below(3);
        if (k == 0) {
            data.reset(dominoMimeData(number));
            kind = "the number alone";
        } else if (k == 1 && m.DominoesLeft > 0) {
            std::vector<PileLabel*> shown;
            for (Int d = 1; d <= m.NumDominoes; ++d)
                if (m.InPile[d]) shown.push_back(board->pileLabel(d));
            const auto anyShown = [&] { return shown[std::size_t(below(int(shown.size())))]; };
            PileLabel* earlier = anyShown();
            data = boardkit::dragData(earlier);
            boardkit::dragData(anyShown());
            number = earlier->domino();
            kind = "the data of an earlier drag";
        } else {
            data = std::make_unique<QMimeData>();
            data->setData(DominoMimeType, "not a domino");
            kind = "not a domino";
        }
        domino = number;
    }
    e.action = QString("drop domino %1%2 on %3 at (%4, %5)")
                   .arg(domino)
                   .arg(real ? "" : " (" + kind + ")", what)
                   .arg(at.x())
                   .arg(at.y());
    note(e.action);
    if (real) {
        // The drop goes to the control that the pointer reaches, or to none.
        const auto [reached, point] = hands_.reach(target, at);
        if (reached != target)
            e.action += QString(", reaching %1").arg(reached ? reached->objectName() : "nothing");
        std::optional<BarRef> joint;
        if (const Int cell = cellOf(board, reached); cell >= 0) {
            joint = nearestFittingSide(m, cell, domino, point, reached->size());
        } else if (const std::optional<BarRef> bar = barOf(board, reached)) {
            if (fits(m, *bar, domino)) joint = bar;
        }
        if (joint) {
            e.play = Expectation::Play::Placed;
            e.bar = *joint;
            e.domino = domino;
            e.win = m.DominoesLeft == 1;
        }
    }
    PileLabel* label = board->pileLabel(domino);
    // Only a drop that may win opens a window; the dialog's choice ends it.
    testkit::withModal(
        [&] {
            if (real)
                hands_.dragPile(label, target, at);
            else
                boardkit::drop(target, *data, at);
        },
        [this](QDialog* modal) { chooseAfterWin(modal); });
}

// Behind the win dialog the board shows the last placement; then one of the dialog's
// ways out, by mouse, key or close request.
void Monkey::chooseAfterWin(QWidget* modal) {
    Expectation& e = *expected_;
    e.winSeen = true;
    auto* dialog = dynamic_cast<WinDialog*>(modal);
    if (!dialog) {
        fault_ = QString("a drop opened %1").arg(modal->objectName());
        modal->close();
        return;
    }
    ++wins_;
    bigWins_ += boardkit::game().HighDouble == 9;
    if (!e.win) fault_ = "the win dialog came, but the pile was not emptied";
    if (fault_.isEmpty()) fault_ = verify();
    if (fault_.isEmpty()) fault_ = mirrorkit::modelFault();
    if (fault_.isEmpty()) fault_ = mirrorkit::boardFault(testkit::flow().board(), located_);
    if (!fault_.isEmpty()) fault_ = "behind the win dialog: " + fault_;
    // From here on the board is to go.
    e.play = Expectation::Play::Unchanged;
    const int way = below(100);
    QString how;
    if (way < 55) {
        e.where = Expectation::Where::NewBoard;
        e.size = boardkit::game().HighDouble;
        if (chance(0.6)) {
            how = "Same Size";
            clickButton(dialog->sameSizeButton());
        } else if (chance(0.7)) {
            how = "Enter";
            press(dialog, Qt::Key_Return, how);
        } else {
            how = "Alt+S";
            press(dialog, Qt::ALT | Qt::Key_S, how);
        }
    } else if (way < 85) {
        e.where = Expectation::Where::Menu;
        e.menuRow = 3;
        if (chance(0.7)) {
            how = "Change Size";
            clickButton(dialog->changeSizeButton());
        } else {
            how = "Alt+C";
            press(dialog, Qt::ALT | Qt::Key_C, how);
        }
    } else {
        e.where = Expectation::Where::Ended;
        const int k = below(4);
        if (k == 0) {
            how = "Quit";
            clickButton(dialog->quitButton());
        } else if (k == 1) {
            how = "Escape";
            press(dialog, Qt::Key_Escape, how);
        } else if (k == 2) {
            how = "Alt+Q";
            press(dialog, Qt::ALT | Qt::Key_Q, how);
        } else {
            how = "a close request";
            dialog->close();
        }
    }
    note("won; " + how);
    e.action += "; won; " + how;
}

// One step towards a solution: off-solution dominoes go back, walls across its joints
// go, and then its dominoes come, dropped on the joint or on a square next to it.
void Monkey::guidedStep(BoardWindow* board) {
    const BoardState& m = boardkit::game();
    if (solution_.empty()) solution_ = boardkit::solution();
    if (solution_.empty()) {
        fault_ = "the puzzle has no solution";
        return;
    }
    std::set<std::pair<int, int>> joints;
    for (const BarRef& j : solution_)
        joints.insert({int(j.family), j.index});
    std::vector<BarRef> wrong, walled, open;
    for (Family f : {Family::Vertical, Family::Horizontal})
        for (Int i = 0; i < m.NumBars(f); ++i) {
            const BarRef ref{f, i};
            const bool inSolution = joints.count({int(f), i}) > 0;
            const Int state = m.State(ref);
            if (state == BarJoint && !inSolution) wrong.push_back(ref);
            if (state == BarWall && inSolution) walled.push_back(ref);
            if (state == BarOpen && inSolution) open.push_back(ref);
        }
    const auto any = [this](const std::vector<BarRef>& from) {
        return from[std::size_t(below(int(from.size())))];
    };
    if (!wrong.empty() || !walled.empty()) {
        const BarRef ref = any(!wrong.empty() ? wrong : walled);
        const QPoint at = pointIn(boardkit::bar(board, ref));
        expected_->action = QString("click on %1 %2 (guided)")
                                .arg(m.State(ref) == BarJoint ? "joint" : "wall", barText(ref));
        note(expected_->action);
        clickAt(board, boardkit::bar(board, ref), at, expected_->action);
        return;
    }
    if (open.empty()) {
        fault_ = "nothing left to do towards the solution, yet no win";
        return;
    }
    const BarRef joint = any(open);
    const Int domino = m.BarDomino(joint);
    Bar* bar = boardkit::bar(board, joint);
    if (chance(0.6))
        return dropOn(board, domino, bar, pointIn(bar), "joint " + barText(joint) + " (guided)");
    // Close to the joint on one of its squares, mostly the nearest side, now and then
    // farther in.
    const bool across = joint.family == Family::Vertical;
    const auto [first, second] = cellsOf(m, joint);
    const bool onSecond = chance(0.5);
    const Int cell = onSecond ? second : first;
    Square* square = board->square(cell);
    const int side = across ? square->width() : square->height();
    const int depth = below(side / 2 + 1);
    const int edge = onSecond ? depth : side - 1 - depth;
    const int along = below(across ? square->height() : square->width());
    const QPoint at = across ? QPoint(edge, along) : QPoint(along, edge);
    dropOn(board, domino, square, at, QString("square %1 (guided)").arg(cell));
}

} // namespace quorrel::monkeykit
