/*
 * Plays real dominoes on a board window for the tests and checks how a placed one looks. A whole
 * win is made in two stages: every domino of the solution but one is dropped on its bar, then the
 * last is dropped while a handler waits for the win dialog. The bar returned by the first stage is
 * what the second needs, so a test can stop between them. A failed drop ends the play and is
 * reported through the result.
 */
#include "PlayKit.h"

#include "BoardKit.h"
#include "ModalKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"
#include "WinDialog.h"

#include "Game.h"

#include <QtTest>

namespace quorrel::playkit {

using namespace boardkit;

BarRef openBar(Family family) {
    const BoardState& m = game();
    for (Int i = 0; i < m.NumBars(family); ++i) {
        const BarRef ref{family, i};
        if (!m.IsBorder(ref) && m.State(ref) == BarOpen && m.InPile[m.BarDomino(ref)]) return ref;
    }
    // With no such bar left the result is a default BarRef, which the type does not tell apart
    // from a found one.
    return {};
}

// The QtTest macros return from this function at the first failure, so later checks are skipped
// but the caller carries on.
void verifyPlaced(ui::BoardWindow* board, BarRef joint, Int domino) {
    const BoardState& m = game();
    QCOMPARE(m.State(joint), BarJoint);
    QVERIFY(!board->pileLabel(domino)->isVisible());
    const bool across = joint.family == Family::Vertical;
    for (Int cell : cellsOf(m, joint)) {
        const int pips = m.CellValue(cell);
        QVERIFY(showsFace(board->square(cell), across ? ui::acrossFace(pips) : ui::downFace(pips)));
        QVERIFY(!board->square(cell)->isEnabled());
        // The outline: black, in front, locked.
        for (Side side : {Left, Top, Bottom, Right}) {
            const BarRef ref = sideOf(cell, side);
            if (ref == joint) continue;
            ui::Bar* b = bar(board, ref);
            QCOMPARE(b->color(), ui::Black);
            QVERIFY(!b->isEnabled());
        }
    }
    ui::Bar* middle = bar(board, joint);
    QCOMPARE(middle->color(), ui::Blue);
    QVERIFY(middle->isEnabled());
    QVERIFY(blackBarsOnTop(board));
}

PlayState::PlayState(const BoardState& m)
    : vbars(m.VBarState, m.VBarState + m.NumVBars()),
      hbars(m.HBarState, m.HBarState + m.NumHBars()), left(m.DominoesLeft) {}

std::optional<BarRef> playAllButLast(ui::BoardWindow* board) {
    const BoardState& m = board->game().state();
    const std::vector<BarRef> joints = boardkit::solution();
    if (joints.empty()) return {};
    // Writing i + 1 leaves out the last joint; with a single joint nothing is dropped and that
    // joint is returned at once.
    for (std::size_t i = 0; i + 1 < joints.size(); ++i)
        if (!boardkit::dropDomino(board, m.BarDomino(joints[i]), boardkit::bar(board, joints[i]),
                                  {2, 2}))
            return {};
    return joints.back();
}

bool playLast(ui::BoardWindow* board, BarRef joint,
              const std::function<void(ui::WinDialog*)>& choose) {
    bool dropped = false;
    bool won = false;
    // The drop may not return until the win dialog is closed, so the dialog is answered from the
    // second function, and both flags are read only afterwards.
    testkit::withModal(
        [&] {
            dropped = boardkit::dropDomino(board, board->game().state().BarDomino(joint),
                                           boardkit::bar(board, joint), {2, 2});
        },
        [&](QDialog* modal) {
            auto* dialog = dynamic_cast<ui::WinDialog*>(modal);
            if (!dialog) {
                QTest::qFail(qPrintable(modal->objectName() + " came instead of the win dialog"),
                             __FILE__, __LINE__);
                testkit::closeModal(modal);
                return;
            }
            won = true;
            choose(dialog);
        });
    return dropped && won;
}

bool winBoard(ui::BoardWindow* board, const std::function<void(ui::WinDialog*)>& choose) {
    const std::optional<BarRef> last = playAllButLast(board);
    return last && playLast(board, *last, choose);
}

} // namespace quorrel::playkit
