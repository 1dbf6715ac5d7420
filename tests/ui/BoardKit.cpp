/*
 * Opens a board with a chosen random source and lets a test act on it and look at it. A drag is
 * played out as events sent straight to the widgets, with data copied from the drag that a press
 * on a pile label starts. Bars, squares and dominoes to act on are worked out from the game's
 * state, and the results are read back as pixels, stacking order or spoken news. The game is that
 * of the one board the flow holds, so openBoard comes first.
 */
#include "BoardKit.h"

#include "Bar.h"
#include "BoardNews.h"
#include "DominoMime.h"
#include "GameFlow.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"
#include "TestKit.h"

#include "Game.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QTest>

#include <algorithm>
#include <random>

namespace quorrel::boardkit {

// The engine sits behind a shared pointer so that copies of the function go on with one sequence
// instead of each replaying it from the start. With 32 bits asked for, a number uses up one draw
// of the engine.
std::function<double()> seededRandom(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::generate_canonical<double, 32>(*engine); };
}

ui::BoardWindow* openBoard(int highDouble, std::function<double()> random) {
    testkit::flow().setRandomSource(std::move(random));
    testkit::flow().showBoard(Int(highDouble));
    return testkit::flow().board();
}

const BoardState& game() {
    return testkit::flow().board()->game().state();
}

// Squares are numbered row by row, so the right neighbour is one further and the lower one a whole
// row: with five columns, c + 5. A border bar has a square on one side only and must not be
// passed.
std::array<Int, 2> cellsOf(const BoardState& m, BarRef bar) {
    if (bar.family == Family::Vertical) {
        const Int c = m.CellIndex(m.VBarRow(bar.index), m.VBarCol(bar.index));
        return {c, Int(c + 1)};
    }
    const Int c = m.CellIndex(m.HBarRow(bar.index), m.HBarCol(bar.index));
    return {c, Int(c + m.NumCols)};
}

QString barText(BarRef bar) {
    return QString("%1%2").arg(bar.family == Family::Vertical ? 'V' : 'H').arg(bar.index);
}

void reset() {
    testkit::resetFlow();
    testkit::flow().setRandomSource({});
}

std::unique_ptr<QMimeData> dragData(ui::PileLabel* label) {
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
    // The offscreen platform ends a drag at once; the QDrag lingers until deferred deletes run.
    // The copy is of the board's own kind, as the drag's own data reach the board on a
    // platform that delivers the drop while the drag runs.
    std::unique_ptr<QMimeData> copy;
    // The copy has to be made before the deferred deletes below, which destroy the drag together
    // with its mime data.
    if (auto* drag = label->findChild<QDrag*>(); drag && drag->mimeData()) {
        const ui::PileDrag carried = ui::pileDragOf(drag->mimeData());
        copy.reset(carried.domino ? ui::dominoMimeData(carried.domino, carried.id) : new QMimeData);
    }
    // Clears the finished QDrag away, so that the next call does not find it under the label.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!copy) copy = std::make_unique<QMimeData>();
    return copy;
}

bool drop(QWidget* target, const QMimeData& data, QPoint at) {
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A target that refuses the enter event gets neither move nor drop; the answer to the move is
    // not looked at.
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

bool dropDomino(ui::BoardWindow* board, Int domino, QWidget* target, QPoint at) {
    const std::unique_ptr<QMimeData> data = dragData(board->pileLabel(domino));
    return drop(target, *data, at);
}

ui::Square* square(ui::BoardWindow* board, Int row, Int col) {
    return board->square(board->game().state().CellIndex(row, col));
}

ui::Bar* bar(ui::BoardWindow* board, BarRef ref) {
    return board->bar(ref);
}

bool blackBarsOnTop(ui::BoardWindow* board) {
    // Qt keeps sibling widgets in stacking order, the topmost last. The starting values make the
    // result true when there is no black bar or no other one.
    const QObjectList stack = board->client()->children();
    qsizetype highestOther = -1;
    qsizetype lowestBlack = stack.size();
    for (Family family : {Family::Vertical, Family::Horizontal}) {
        for (Int index = 0; ui::Bar* b = board->bar({family, index}); ++index) {
            const qsizetype at = stack.indexOf(b);
            if (b->color() == ui::Black)
                lowestBlack = std::min(lowestBlack, at);
            else
                highestOther = std::max(highestOther, at);
        }
    }
    return highestOther < lowestBlack;
}

QColor pixelAt(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

bool showsFace(ui::Square* square, int face) {
    // QImage equality also compares formats, so both images are brought to the same one first.
    const QImage shown = square->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage wanted = ui::Face(face).toImage().convertToFormat(QImage::Format_RGB32);
    return shown == wanted;
}

// A bar shares row and column with the square to its left or above it, so the left side of a
// square in column 1 is the bar at column 0, on the border.
BarRef sideOf(Int cell, Side side) {
    const BoardState& m = game();
    const Int row = m.CellRow(cell);
    const Int col = m.CellCol(cell);
    switch (side) {
    case Left:
        return {Family::Vertical, m.VBarIndex(row, Int(col - 1))};
    case Top:
        return {Family::Horizontal, m.HBarIndex(Int(row - 1), col)};
    case Bottom:
        return {Family::Horizontal, m.HBarIndex(row, col)};
    default:
        return {Family::Vertical, m.VBarIndex(row, col)};
    }
}

namespace {
// Backtracking search over the numbers alone: covered and used start out all false, so dominoes
// already on the board make no difference. Domino numbers begin at 1, hence the extra slot in
// used.
struct Solver {
    const BoardState& m = game();
    std::vector<bool> covered = std::vector<bool>(std::size_t(m.NumCells()), false);
    std::vector<bool> used = std::vector<bool>(std::size_t(m.NumDominoes + 1), false);
    std::vector<BarRef> joints;

    // Squares before from are all covered, so the first free one can only pair with its right or
    // lower neighbour, and two tries are enough.
    bool run(Int from) {
        while (from < m.NumCells() && covered[std::size_t(from)])
            ++from;
        if (from == m.NumCells()) return true;
        const Int row = m.CellRow(from);
        const Int col = m.CellCol(from);
        if (col < m.NumCols &&
            tryPair(from, Int(from + 1), {Family::Vertical, m.VBarIndex(row, col)}))
            return true;
        return row < m.NumRows &&
               tryPair(from, Int(from + m.NumCols), {Family::Horizontal, m.HBarIndex(row, col)});
    }

    // The square b may already be taken by a domino reaching down from the row above. On success
    // the marks and the joint stay; on failure they are undone, so that run can try the other
    // direction.
    bool tryPair(Int a, Int b, BarRef joint) {
        const Int domino = m.DominoOf[m.CellValue(a)][m.CellValue(b)];
        if (covered[std::size_t(b)] || used[std::size_t(domino)]) return false;
        covered[std::size_t(a)] = covered[std::size_t(b)] = used[std::size_t(domino)] = true;
        joints.push_back(joint);
        if (run(a)) return true;
        joints.pop_back();
        covered[std::size_t(a)] = covered[std::size_t(b)] = used[std::size_t(domino)] = false;
        return false;
    }
};
} // namespace

std::vector<BarRef> solution() {
    Solver solver;
    return solver.run(0) ? solver.joints : std::vector<BarRef>{};
}

Fit findFit(const std::vector<Side>& sides, bool firstColumn) {
    const BoardState& m = game();
    for (Int cell = 0; cell < m.NumCells(); ++cell) {
        if (m.CellCovered[cell] || (firstColumn && m.CellCol(cell) != 1)) continue;
        for (Int domino = 1; domino <= m.NumDominoes; ++domino) {
            if (!m.InPile[domino]) continue;
            // All four sides must agree, both ways: with Left and Top asked for, a domino that
            // also fits on the right is passed over.
            bool match = true;
            for (Side side : {Left, Top, Bottom, Right}) {
                const BarRef ref = sideOf(cell, side);
                const bool fits = m.BarFits(ref.family, ref.index, domino);
                const bool wanted = std::find(sides.begin(), sides.end(), side) != sides.end();
                match = match && fits == wanted;
            }
            if (match) return {cell, domino};
        }
    }
    return {};
}

const ui::BoardNews* newsOf(ui::BoardWindow* board) {
    return dynamic_cast<ui::BoardNews*>(
        board->client()->findChild<QObject*>("news", Qt::FindDirectChildrenOnly));
}

QString news(ui::BoardWindow* board) {
    const ui::BoardNews* news = newsOf(board);
    QAccessibleInterface* face =
        news ? QAccessible::queryAccessibleInterface(const_cast<ui::BoardNews*>(news)) : nullptr;
    return face ? face->text(QAccessible::Name) : QString("<no news>");
}

// A result of -1 means that there is no news object, which a count of 0 would not tell.
int sayings(ui::BoardWindow* board) {
    const ui::BoardNews* news = newsOf(board);
    return news ? news->count() : -1;
}

} // namespace quorrel::boardkit
