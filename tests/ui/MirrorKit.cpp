/*
 * Checks the game in two stages: the model against itself, then the window against the model.
 * modelFault() takes the bars marked as joints as the facts, recounts from them the covered
 * squares, the placed dominoes and the locks, and compares the model's own tables with the counts.
 * boardFault() works out what each control should show and leans on the model being sound, so it
 * belongs after modelFault(). Both stop at the first fault and return its text.
 */
#include "MirrorKit.h"

#include "AccessibleNames.h"
#include "Bar.h"
#include "BoardKit.h"
#include "BoardWindow.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"

#include "BoardState.h"

#include <QAccessible>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace quorrel::mirrorkit {

using boardkit::barText;
using boardkit::cellsOf;
using boardkit::Side;
using boardkit::sideOf;

namespace {
constexpr Side Sides[] = {boardkit::Left, boardkit::Top, boardkit::Bottom, boardkit::Right};

// The joint among a square's four sides, or none.
BarRef jointOf(const BoardState& m, Int cell) {
    for (Side s : Sides)
        if (m.State(sideOf(cell, s)) == BarJoint) return sideOf(cell, s);
    // An uncovered square gets the default BarRef, whose family means nothing; boardFault()
    // therefore asks whether the square is free before it looks at the family.
    return {};
}

ui::Bar* barOf(ui::BoardWindow* board, BarRef ref) {
    return board->bar(ref);
}
} // namespace

QString modelFault() {
    const BoardState& m = boardkit::game();
    std::vector<int> jointsAt(std::size_t(m.NumCells()), 0);
    std::vector<int> jointsOf(std::size_t(m.NumDominoes + 1), 0);
    std::vector<int> locks[2] = {std::vector<int>(std::size_t(m.NumVBars()), 0),
                                 std::vector<int>(std::size_t(m.NumHBars()), 0)};
    // Family doubles as the index here, which needs Vertical to be 0 and Horizontal 1, the order
    // of the two vectors.
    const auto lockOf = [&](BarRef ref) -> int& {
        return locks[int(ref.family)][std::size_t(ref.index)];
    };

    for (Family f : {Family::Vertical, Family::Horizontal}) {
        for (Int i = 0; i < m.NumBars(f); ++i) {
            const BarRef ref{f, i};
            const Int state = m.State(ref);
            const bool border = m.IsBorder(ref);
            // Codes outside these sets have to be caught here. With a lock step of 4, a state of 6
            // would pass the comparison at the end as one step, since the division drops the rest.
            const bool reachable = border ? state == 4 || state == 8
                                          : state == 0 || state == 1 || state == 2 || state == 4 ||
                                                state == 5 || state == 8 || state == 9;
            if (!reachable) return QString("bar %1 has state %2").arg(barText(ref)).arg(state);
            if (state != BarJoint) continue;
            const std::array<Int, 2> cells = cellsOf(m, ref);
            const Int domino = m.BarDomino(ref);
            // Checked before the number serves as an index into jointsOf, so a joint whose domino
            // does not match its squares is reported first.
            if (domino != m.DominoOf[m.CellValue(cells[0])][m.CellValue(cells[1])])
                return QString("joint %1 carries domino %2, not its squares'")
                    .arg(barText(ref))
                    .arg(domino);
            ++jointsOf[std::size_t(domino)];
            for (Int cell : cells) {
                ++jointsAt[std::size_t(cell)];
                // A joint locks the three other sides of both its squares, six bars in all. A bar
                // between squares of two different dominoes is counted from each, so it reaches 2.
                for (Side s : Sides)
                    if (sideOf(cell, s) != ref) ++lockOf(sideOf(cell, s));
            }
        }
    }

    int covered = 0;
    for (Int c = 0; c < m.NumCells(); ++c) {
        const bool flag = m.CellCovered[c];
        if (jointsAt[std::size_t(c)] > 1) return QString("square %1 has two joints").arg(c);
        if (flag != (jointsAt[std::size_t(c)] == 1))
            return QString("square %1 covered %2 but %3 joints around it")
                .arg(c)
                .arg(flag)
                .arg(jointsAt[std::size_t(c)]);
        covered += flag;
    }

    int inPile = 0;
    for (Int d = 1; d <= m.NumDominoes; ++d) {
        const bool flag = m.InPile[d];
        // A placed domino must lie on exactly one joint, so this also catches one domino placed
        // twice.
        if (jointsOf[std::size_t(d)] != (flag ? 0 : 1))
            return QString("domino %1 in the pile %2 but on %3 joints")
                .arg(d)
                .arg(flag)
                .arg(jointsOf[std::size_t(d)]);
        inPile += flag;
    }
    if (m.DominoesLeft != inPile)
        return QString("DominoesLeft %1 but %2 in the pile").arg(m.DominoesLeft).arg(inPile);
    // Each domino covers two squares: with 28 dominoes and 20 left, 2 * (28 - 20) = 16 must be
    // covered.
    if (covered != 2 * (m.NumDominoes - m.DominoesLeft))
        return QString("%1 squares covered with %2 dominoes left").arg(covered).arg(m.DominoesLeft);

    // One lock step per placed domino alongside; the border counts as one more.
    for (Family f : {Family::Vertical, Family::Horizontal}) {
        for (Int i = 0; i < m.NumBars(f); ++i) {
            const BarRef ref{f, i};
            const Int state = m.State(ref);
            const int steps = lockOf(ref) + (m.IsBorder(ref) ? 1 : 0);
            // With a lock step of 4, states 4 and 5 both mean one step, 8 and 9 two. A border bar,
            // counted one higher, has 4 with no domino alongside and 8 with one. A joint must have
            // none, since a second domino beside it would have to share one of its squares.
            const bool fits = state == BarJoint ? steps == 0 : state / BarLockStep == steps;
            if (!fits)
                return QString("bar %1 has state %2 with %3 dominoes alongside")
                    .arg(barText(ref))
                    .arg(state)
                    .arg(lockOf(ref));
        }
    }
    return {};
}

QString boardFault(ui::BoardWindow* board, Int located, bool freshRings) {
    namespace N = ui::AccessibleNames;
    const BoardState& m = boardkit::game();
    if (!board || !board->isVisible()) return "the board is not shown";
    // The loops below use the controls without a null check, so the highest index of each kind
    // stands for the rest. Pile labels count from 1, hence no - 1 there.
    if (!board->square(Int(m.NumCells() - 1)) ||
        !board->bar({Family::Vertical, Int(m.NumVBars() - 1)}) ||
        !board->bar({Family::Horizontal, Int(m.NumHBars() - 1)}) ||
        !board->pileLabel(m.NumDominoes))
        return "the board has fewer controls than the game";
    const bool ringsMayShow = board->ringTimer()->isActive();

    for (Int c = 0; c < m.NumCells(); ++c) {
        ui::Square* s = board->square(c);
        const bool free = !m.CellCovered[c];
        const Int v = m.CellValue(c);
        const BarRef joint = jointOf(m, c);
        // A joint on a vertical bar joins squares side by side, so both halves show the across
        // face; one on a horizontal bar gives the down face.
        const int face = free                               ? ui::digitFace(v)
                         : joint.family == Family::Vertical ? ui::acrossFace(v)
                                                            : ui::downFace(v);
        if (s->isHidden()) return QString("square %1 is hidden").arg(c);
        if (s->isEnabled() != free)
            return QString("square %1 enabled %2, free %3").arg(c).arg(s->isEnabled()).arg(free);
        if (s->face() != face)
            return QString("square %1 shows face %2, not %3").arg(c).arg(s->face()).arg(face);
        const Ring ring = located ? m.RingFor(c, located) : Ring::None;
        const QColor wanted = ring == Ring::Low    ? QColor(0, 0, 255)
                              : ring == Ring::High ? QColor(255, 0, 0)
                                                   : QColor();
        const QColor shown = s->ring();
        // Once the timer has stopped, no ring may be left. While it runs, a ring must have the
        // right colour, but one already gone is accepted; freshRings, below, makes a missing one a
        // fault.
        if (shown.isValid() && (!ringsMayShow || shown != wanted))
            return QString("square %1 has a %2 ring").arg(c).arg(shown.name());
        if (freshRings && shown != wanted)
            return QString("square %1 lacks its %2 ring").arg(c).arg(wanted.name());
        if (s->accessibleName() != N::square(m, c))
            return QString("square %1 is named \"%2\"").arg(c).arg(s->accessibleName());
    }

    for (Family f : {Family::Vertical, Family::Horizontal}) {
        for (Int i = 0; i < m.NumBars(f); ++i) {
            const BarRef ref{f, i};
            ui::Bar* b = barOf(board, ref);
            const Int state = m.State(ref);
            const bool border = m.IsBorder(ref);
            const int colour = state == BarOpen    ? ui::Silver
                               : state == BarJoint ? ui::Blue
                                                   : ui::Black;
            if (b->isHidden()) return QString("bar %1 is hidden").arg(barText(ref));
            if (b->isEnabled() != (!border && !IsLocked(state)))
                return QString("bar %1 enabled %2 in state %3")
                    .arg(barText(ref))
                    .arg(b->isEnabled())
                    .arg(state);
            if (b->color() != colour)
                return QString("bar %1 colour %2 in state %3")
                    .arg(barText(ref))
                    .arg(b->color())
                    .arg(state);
            if (b->accessibleName() != N::bar(m, ref))
                return QString("bar %1 is named \"%2\"").arg(barText(ref)).arg(b->accessibleName());
        }
    }
    if (!boardkit::blackBarsOnTop(board)) return "a black bar lies below a silver or blue one";

    for (Int d = 1; d <= m.NumDominoes; ++d) {
        ui::PileLabel* label = board->pileLabel(d);
        // Hidden and in the pile must be opposites, so equal values are the fault.
        if (label->isHidden() == m.InPile[d])
            return QString("pile domino %1 hidden %2, in the pile %3")
                .arg(d)
                .arg(label->isHidden())
                .arg(m.InPile[d]);
        if (!label->isEnabled()) return QString("pile domino %1 is disabled").arg(d);
        if (label->text() != ui::PileLabel::caption(m.PipsOf[d][0], m.PipsOf[d][1]))
            return QString("pile domino %1 reads \"%2\"").arg(d).arg(label->text());
        // Asked through the accessibility interface, the way a screen reader gets it, rather than
        // from the widget's property.
        const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        if (name != N::pileDomino(m, d))
            return QString("pile domino %1 is named \"%2\"").arg(d).arg(name);
    }
    if (board->hiddenButton()->accessibleName() != N::game(m))
        return QString("the board is named \"%1\"").arg(board->hiddenButton()->accessibleName());
    return {};
}

} // namespace quorrel::mirrorkit
