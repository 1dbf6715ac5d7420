#include "MoveWords.h"

#include "AccessibleNames.h"

#include "Game.h"

#include <QCoreApplication>

namespace quorrel::ui::MoveWords {

namespace {
// The translation context of what the board says of moves.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(MoveWords)
};

using AccessibleNames::barPlace;
using AccessibleNames::dominoText;

} // namespace

QString dominoPlace(const BoardState& m, BarRef joint) {
    if (joint.family == Family::Vertical) {
        const Int col = m.VBarCol(joint.index);
        return Words::tr("row %1 columns %2 and %3")
            .arg(m.VBarRow(joint.index))
            .arg(col)
            .arg(col + 1);
    }
    const Int row = m.HBarRow(joint.index);
    return Words::tr("rows %1 and %2 column %3").arg(row).arg(row + 1).arg(m.HBarCol(joint.index));
}

namespace {

enum class Way { Undo, Redo };

// One sentence for each move and way, so that a translation can order the words as its
// language needs.
QString stepSaid(const BoardState& m, const HistoryStep& step, Way way) {
    const bool undo = way == Way::Undo;
    switch (step.outcome) {
    case HistoryOutcome::Empty:
        return undo ? Words::tr("nothing to undo") : Words::tr("nothing to redo");
    case HistoryOutcome::Mismatch:
        return undo ? Words::tr("nothing undone: the board has changed")
                    : Words::tr("nothing redone: the board has changed");
    case HistoryOutcome::Done:
        break;
    }
    // An undo or a redo never empties the pile: a board is won, and gone, the moment a
    // placement does, so every state the history leads back to had dominoes left.
    const PlayedMove& move = step.move;
    const int left = int(m.DominoesLeft);
    switch (move.kind) {
    case MoveKind::WallMarked:
        return (undo ? Words::tr("undone: wall at %1") : Words::tr("redone: wall at %1"))
            .arg(barPlace(m, move.bar));
    case MoveKind::WallRemoved:
        return (undo ? Words::tr("undone: wall removed at %1")
                     : Words::tr("redone: wall removed at %1"))
            .arg(barPlace(m, move.bar));
    case MoveKind::Placed:
        return (undo
                    //: %1 is a domino such as 3:4, %2 its squares; %n counts the pile.
                    ? Words::tr("undone: placed %1 at %2, %n dominoes left", nullptr, left)
                    //: %1 is a domino such as 3:4, %2 its squares; %n counts the pile.
                    : Words::tr("redone: placed %1 at %2, %n dominoes left", nullptr, left))
            .arg(dominoText(m, move.domino), dominoPlace(m, move.bar));
    case MoveKind::TakenBack:
        return (undo
                    //: %1 is a domino such as 3:4, %2 its squares; %n counts the pile.
                    ? Words::tr("undone: taken back %1 at %2, %n dominoes left", nullptr, left)
                    //: %1 is a domino such as 3:4, %2 its squares; %n counts the pile.
                    : Words::tr("redone: taken back %1 at %2, %n dominoes left", nullptr, left))
            .arg(dominoText(m, move.domino), dominoPlace(m, move.bar));
    case MoveKind::None:
        break;
    }
    return {};
}
} // namespace

QString moveSaid(const BoardState& m, const MoveResult& move) {
    const int left = int(m.DominoesLeft);
    switch (move.kind) {
    case MoveKind::WallMarked:
        return Words::tr("wall");
    case MoveKind::WallRemoved:
        return Words::tr("wall removed");
    case MoveKind::Placed:
        if (move.won)
            return Words::tr("placed %1, the pile is empty").arg(dominoText(m, move.domino));
        //: %1 is a domino such as 3:4; %n counts the dominoes still in the pile.
        return Words::tr("placed %1, %n dominoes left", nullptr, left)
            .arg(dominoText(m, move.domino));
    case MoveKind::TakenBack:
        //: %1 is a domino such as 3:4; %n counts the dominoes now in the pile.
        return Words::tr("taken back %1, %n dominoes left", nullptr, left)
            .arg(dominoText(m, move.domino));
    case MoveKind::None:
        break;
    }
    return {};
}

QString notPlaced(const BoardState& m, BarRef ref) {
    if (m.IsBorder(ref)) return Words::tr("not placed: border");
    const Int state = m.State(ref);
    const QString domino = dominoText(m, m.BarDomino(ref));
    if (state == BarJoint) return Words::tr("%1 lies here already").arg(domino);
    if (IsLocked(state)) return Words::tr("not placed: a domino lies alongside");
    if (state == BarWall) return Words::tr("%1 not placed: wall").arg(domino);
    if (!m.InPile[m.BarDomino(ref)])
        //: %1 is a domino such as 3:4, %2 the squares it lies on: "row 2 columns 3 and 4".
        return Words::tr("%1 not placed: it lies at %2")
            .arg(domino, dominoPlace(m, m.JointOf(m.BarDomino(ref))));
    return Words::tr("%1 not placed").arg(domino);
}

QString notClicked(const BoardState& m, BarRef ref) {
    return m.IsBorder(ref) ? Words::tr("border") : Words::tr("locked: a domino lies alongside");
}

QString undone(const BoardState& m, const HistoryStep& step) {
    return stepSaid(m, step, Way::Undo);
}

QString redone(const BoardState& m, const HistoryStep& step) {
    return stepSaid(m, step, Way::Redo);
}

} // namespace quorrel::ui::MoveWords
