// After each action: whether it did exactly what was expected of it.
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

// Whether the action did exactly what was expected of it.
QString Monkey::verify() {
    using Where = Expectation::Where;
    using Play = Expectation::Play;
    Expectation& e = *expected_;
    // The win dialog counts whether it has come and gone, which winSeen records, or is still open
    // now. Without an expected win, only one already recorded is reported here.
    const bool inWinDialog = testkit::flow().winDialog() != nullptr;
    if (e.win && !e.winSeen && !inWinDialog) return "the last domino went, but no win dialog came";
    if (!e.win && e.winSeen) return "a win dialog came without a win";

    // After a proper end there is no board left to compare, so this branch checks only that the
    // flow asked to end and that no window is left, and returns. ends_ counts only the ends that
    // pass both checks.
    if (e.where == Where::Ended) {
        if (!testkit::flow().endRequested()) return "the program was to end, but it goes on";
        if (testkit::flow().startWindow() || testkit::flow().board() ||
            testkit::flow().winDialog() || testkit::visibleTopLevels() != 0)
            return "the program ended, but windows are left";
        ++ends_;
        return {};
    }
    if (testkit::flow().endRequested()) return "the program ended";
    // While a win dialog is open, an expected new board cannot be looked for yet, so that case
    // goes past this branch and the action is checked as a play on the old board.
    if (e.where == Where::Menu || (e.where == Where::NewBoard && !inWinDialog)) {
        StartWindow* start = testkit::flow().startWindow();
        BoardWindow* board = testkit::flow().board();
        if (e.where == Where::Menu) {
            if (board) return "the board is still there; the start window was to come";
            if (!start || !start->isVisible()) return "the start window was to come";
            if (e.focusNot && start->focusWidget() == e.focusNot)
                return "Tab left the focus where it was";
            // An expectation whose menuRow nobody sets asks for row 3.
            if (start->sizeList()->currentRow() != e.menuRow)
                return QString("the start window has row %1 selected, not %2")
                    .arg(start->sizeList()->currentRow())
                    .arg(e.menuRow);
            return {};
        }
        // board_ is still the board the action was made on, so finding that same pointer means
        // that no new board took its place.
        if (!board || board == board_) return "no new board came";
        if (start) return "the start window is still there";
        if (boardkit::game().HighDouble != e.size)
            return QString("a %1:%1 game started, not %2:%2")
                .arg(boardkit::game().HighDouble)
                .arg(e.size);
        if (boardkit::game().DominoesLeft != boardkit::game().NumDominoes)
            return "the new game has dominoes placed";
        return {};
    }

    // The same board, with exactly the expected change in its play.
    if (testkit::flow().board() != board_ || !board_) return "the board was replaced";
    if (e.focusNot && board_->focusWidget() == e.focusNot) return "Tab left the focus where it was";
    // This is checked one way only: a timer that runs when no rings were expected is not reported.
    if (e.ringsTimer && !board_->ringTimer()->isActive()) return "the rings' timer does not run";
    // The expected state starts as a copy of the state before the action and takes only the
    // predicted change. Comparing it with the game therefore also shows a bar, square or domino
    // that changed when it should not have.
    BoardState want = e.before;
    // Changes the six other bars around the two squares of e.bar: each square has four sides, and
    // the shared one is skipped both times. The change is added, not set, so a bar between two
    // dominoes goes up by 4 twice, and taking one domino back leaves the other's 4 and whatever
    // state lay beneath.
    const auto sidesChange = [&](int by) {
        for (Int cell : cellsOf(want, e.bar))
            for (Side s : Sides)
                if (const BarRef ref = sideOf(cell, s); !sameBar(ref, e.bar)) want.State(ref) += by;
    };
    switch (e.play) {
    case Play::Unchanged:
        break;
    case Play::WallOn:
        want.State(e.bar) = BarWall;
        ++walls_;
        break;
    case Play::WallOff:
        want.State(e.bar) = BarOpen;
        break;
    case Play::Placed:
        want.State(e.bar) = BarJoint;
        sidesChange(4);
        for (Int cell : cellsOf(want, e.bar))
            want.CellCovered[cell] = true;
        want.InPile[e.domino] = false;
        --want.DominoesLeft;
        // The tallies go up before the comparison, so a placement that turns out wrong is counted
        // too.
        ++placements_;
        break;
    case Play::TakenBack:
        want.State(e.bar) = BarOpen;
        // This must mirror the 4 added by Placed, or the bars around the domino would not return
        // to the states they had before it was laid.
        sidesChange(-4);
        for (Int cell : cellsOf(want, e.bar))
            want.CellCovered[cell] = false;
        want.InPile[e.domino] = true;
        ++want.DominoesLeft;
        ++takeBacks_;
        break;
    }
    const BoardState& m = boardkit::game();
    // The change itself first, in words, then anything else that differs.
    if (e.play != Play::Unchanged && m.State(e.bar) != want.State(e.bar)) {
        const QString was = QString("bar %1 went from %2 to %3")
                                .arg(barText(e.bar))
                                .arg(e.before.State(e.bar))
                                .arg(m.State(e.bar));
        // Unchanged is ruled out by the condition above, so the default case can only be
        // TakenBack.
        switch (e.play) {
        case Play::WallOn:
            return "no wall was marked: " + was;
        case Play::WallOff:
            return "the wall stayed: " + was;
        case Play::Placed:
            return QString("domino %1 was to lie across bar %2: ")
                       .arg(e.domino)
                       .arg(barText(e.bar)) +
                   was;
        default:
            return QString("domino %1 was to come back from bar %2: ")
                       .arg(e.domino)
                       .arg(barText(e.bar)) +
                   was;
        }
    }
    for (Family f : {Family::Vertical, Family::Horizontal})
        for (Int i = 0; i < m.NumBars(f); ++i)
            if (m.State({f, i}) != want.State({f, i}))
                return QString("bar %1 has state %2, not %3")
                    .arg(barText({f, i}))
                    .arg(m.State({f, i}))
                    .arg(want.State({f, i}));
    for (Int c = 0; c < m.NumCells(); ++c)
        if (m.CellCovered[c] != want.CellCovered[c])
            return QString("square %1 covered %2, not %3")
                .arg(c)
                .arg(m.CellCovered[c])
                .arg(want.CellCovered[c]);
    // Dominoes are numbered from 1 up to and including NumDominoes, while bars and squares count
    // from 0.
    for (Int d = 1; d <= m.NumDominoes; ++d)
        if (m.InPile[d] != want.InPile[d])
            return QString("domino %1 in the pile %2, not %3")
                .arg(d)
                .arg(m.InPile[d])
                .arg(want.InPile[d]);
    if (m.DominoesLeft != want.DominoesLeft)
        return QString("%1 dominoes left, not %2").arg(m.DominoesLeft).arg(want.DominoesLeft);
    // The state says only that the domino is in the pile, so its place there is checked
    // separately, once everything else agrees. An empty string means no fault.
    if (e.play == Play::TakenBack)
        if (QString fault = pilePlaceFault(e.domino); !fault.isEmpty()) return fault;
    // Only an undo or a redo has its words checked, against the state it should have led to.
    if (e.history != Expectation::History::None) return saidFault(want);
    return {};
}

} // namespace quorrel::monkeykit
