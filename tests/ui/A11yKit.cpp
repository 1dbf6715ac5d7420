/*
 * Reads the names and roles of the board's controls through QAccessible and compares them with
 * names worked out from the state of the open game, so a board must be open first. A test takes a
 * snapshot with listen, makes a move, takes a second one and hands both to verifyChange with the
 * names that had to change. The remaining helpers build the expected words or pick the bars for
 * such a move.
 */
#include "A11yKit.h"

#include "AccessibleNames.h"

#include "BoardKit.h"

#include "Bar.h"
#include "BoardGeometry.h"
#include "BoardWindow.h"
#include "PileLabel.h"
#include "Square.h"

#include "BoardState.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <set>

namespace quorrel::a11ykit {

using namespace boardkit;
using ui::Bar;
using ui::BoardWindow;
using ui::PileLabel;
using ui::Square;

namespace {
// The squares a bar's name speaks of must be the ones the bar lies between on the screen:
// half a square pitch away from the bar's middle, on either side of it.
void verifyBarPlace(BoardWindow* board, Bar* b, const QString& name) {
    // Captures row, column, row, column of the two squares; the bar's state after the colon is not
    // looked at here.
    static const QRegularExpression between(
        "^bar between row (\\d+) column (\\d+) and row (\\d+) column (\\d+): ");
    static const QRegularExpression edge("^bar (left of|right of|above|below) row (\\d+) "
                                         "column (\\d+): border$");
    const double half = ui::BoardGeometry::Pitch / 2.0;
    const bool vertical = b->family() == Family::Vertical;
    const QPointF step = vertical ? QPointF(half, 0) : QPointF(0, half);
    const QPointF at = middle(b);
    if (const auto found = between.match(name); found.hasMatch()) {
        Square* first =
            square(board, Int(found.captured(1).toInt()), Int(found.captured(2).toInt()));
        Square* second =
            square(board, Int(found.captured(3).toInt()), Int(found.captured(4).toInt()));
        // The order counts too: the first square named must be the left or upper one, so a name
        // with the two swapped fails.
        QCOMPARE(middle(first), at - step);
        QCOMPARE(middle(second), at + step);
        return;
    }
    const auto found = edge.match(name);
    QVERIFY2(found.hasMatch(), qPrintable(name));
    const QString side = found.captured(1);
    Square* next = square(board, Int(found.captured(2).toInt()), Int(found.captured(3).toInt()));
    QCOMPARE(side == "left of" || side == "right of", vertical);
    // The name tells where the bar is as seen from the square, so the square lies the other way: a
    // bar left of or above its square has that square's middle half a pitch further on.
    const bool before = side == "left of" || side == "above";
    QVERIFY2(middle(next) == (before ? at + step : at - step), qPrintable(name));
}

} // namespace

QAccessibleInterface* accessible(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}
QString nameOf(QObject* control) {
    QAccessibleInterface* i = accessible(control);
    return i ? i->text(QAccessible::Name) : QString("<no interface>");
}

QString domino(Int d) {
    const BoardState& m = game();
    return QString("%1:%2").arg(m.PipsOf[d][0]).arg(m.PipsOf[d][1]);
}

// The keys are the controls' addresses, so two snapshots can be compared only while the same board
// window stays open.
Heard listen(BoardWindow* board) {
    const BoardState& m = game();
    Heard heard;
    for (Int c = 0; c < m.NumCells(); ++c)
        heard[board->square(c)] = nameOf(board->square(c));
    for (Int v = 0; v < m.NumVBars(); ++v)
        heard[board->bar({Family::Vertical, v})] = nameOf(board->bar({Family::Vertical, v}));
    for (Int h = 0; h < m.NumHBars(); ++h)
        heard[board->bar({Family::Horizontal, h})] = nameOf(board->bar({Family::Horizontal, h}));
    for (Int d = 1; d <= m.NumDominoes; ++d)
        heard[board->pileLabel(d)] = nameOf(board->pileLabel(d));
    for (QPushButton* b : {board->hiddenButton(), board->newPuzzleButton(), board->exitButton()})
        heard[b] = nameOf(b);
    return heard;
}

// Names that a move must have changed to exactly these words; every other name must be
// as it was before the move.
void verifyChange(const Heard& before, const Heard& after, const Heard& changed) {
    for (const auto& [control, name] : after) {
        const auto wanted = changed.find(control);
        if (wanted != changed.end())
            QCOMPARE(name, wanted->second);
        // A pile domino tells its place among those left, which every move changes.
        else if (!dynamic_cast<PileLabel*>(control))
            QCOMPARE(name, before.at(control));
    }
}

// QRectF keeps the half that an integer centre drops: a width of 5 at x 0 has its middle at 2.5,
// not 2. The point is in the parent's coordinates, so only widgets with the same parent compare.
QPointF middle(QWidget* w) {
    return QRectF(w->geometry()).center();
}

// A fresh board, read control by control: every name and role.
void verifyFreshBoard(BoardWindow* board) {
    const BoardState& m = game();
    for (Int row = 1; row <= m.NumRows; ++row)
        for (Int col = 1; col <= m.NumCols; ++col) {
            Square* s = square(board, row, col);
            QCOMPARE(accessible(s)->role(), QAccessible::Cell);
            QCOMPARE(nameOf(s), squareName(m.CellIndex(row, col), "free"));
        }
    // Two bars with the same full name would collapse into one entry, and the count after the loop
    // would come out short.
    std::set<QString> barNames;
    for (Family family : {Family::Vertical, Family::Horizontal})
        for (Int i = 0; i < m.NumBars(family); ++i) {
            Bar* b = board->bar({family, i});
            QCOMPARE(accessible(b)->role(), QAccessible::Button);
            QCOMPARE(nameOf(b), QString(m.IsBorder({b->family(), i}) ? "border" : "open"));
            const QString name = inFull(b);
            verifyBarPlace(board, b, name);
            // A failed check inside verifyBarPlace returns only from that function, so the loop
            // has to ask whether to go on.
            if (QTest::currentTestFailed()) return;
            barNames.insert(name);
        }
    QCOMPARE(int(barNames.size()), int(m.NumVBars() + m.NumHBars()));
    for (Int d = 1; d <= m.NumDominoes; ++d) {
        PileLabel* label = board->pileLabel(d);
        QCOMPARE(accessible(label)->role(), QAccessible::StaticText);
        // Its place in the pile's reading order: row by row of the high pip.
        const int high = m.PipsOf[d][1];
        // high * (high + 1) / 2 dominoes have a smaller high pip: for 2:3 that is 6, and 2 + 1
        // more makes it number 9.
        const int place = high * (high + 1) / 2 + m.PipsOf[d][0] + 1;
        QCOMPARE(nameOf(label),
                 QString("%1, %2 of %3").arg(domino(d)).arg(place).arg(m.NumDominoes));
        QVERIFY(!accessible(label)->text(QAccessible::Description).isEmpty());
    }
    QCOMPARE(accessible(board->newPuzzleButton())->role(), QAccessible::Button);
    QCOMPARE(nameOf(board->newPuzzleButton()), QString("New Puzzle"));
    QCOMPARE(nameOf(board->exitButton()), QString("Exit"));
    QCOMPARE(nameOf(board->hiddenButton()), gameName());
}

// The six bars around the domino on `joint`, the joint itself left out.
std::vector<BarRef> outline(BarRef joint) {
    // Both squares have the joint as one of their four sides, which leaves 3 + 3. The sides of the
    // left or upper square come first.
    std::vector<BarRef> sides;
    for (Int cell : cellsOf(game(), joint))
        for (Side s : {Left, Top, Bottom, Right})
            if (sideOf(cell, s) != joint) sides.push_back(sideOf(cell, s));
    return sides;
}

// A covered square finds its domino through its joint, giving for instance "3, covered by 2:3, row
// 1 column 2". The word in cover is used as passed, so the caller must choose the one that suits
// the square.
QString squareName(Int cell, const char* cover) {
    const BoardState& m = game();
    const QString state = m.CellCovered[cell]
                              ? QString("%1 by %2").arg(cover, domino(m.BarDomino(m.JointAt(cell))))
                              : QString(cover);
    return QString("%1, %2, row %3 column %4")
        .arg(m.CellValue(cell))
        .arg(state)
        .arg(m.CellRow(cell))
        .arg(m.CellCol(cell));
}

// The words come from the window's own AccessibleNames, unlike squareName and placeOfDomino, which
// spell out here what they expect.
QString placeOf(BoardWindow*, BarRef ref) {
    return ui::AccessibleNames::barPlace(game(), ref);
}

QString placeOfDomino(BarRef joint) {
    const std::array<Int, 2> cells = cellsOf(game(), joint);
    const BoardState& m = game();
    if (joint.family == Family::Vertical)
        return QString("row %1 columns %2 and %3")
            .arg(m.CellRow(cells[0]))
            .arg(m.CellCol(cells[0]))
            .arg(m.CellCol(cells[1]));
    return QString("rows %1 and %2 column %3")
        .arg(m.CellRow(cells[0]))
        .arg(m.CellRow(cells[1]))
        .arg(m.CellCol(cells[0]));
}

// The cast is unchecked: control must be a Bar.
QString inFull(QObject* control) {
    auto* b = static_cast<Bar*>(control);
    return ui::AccessibleNames::barInFull(game(), {b->family(), b->index()});
}

// One arg call fills both %1 markers, so a HighDouble of 3 gives "3:3 puzzle".
QString gameName() {
    return QString("%1:%1 puzzle. An arrow key starts play; K tells the keys; Esc ends the game.")
        .arg(game().HighDouble);
}

// Takes the first joint in the solution's order that has a side off the border; without one, the
// Plan comes back with its default bars.
Plan plan(Family family) {
    const BoardState& m = game();
    for (const BarRef& joint : solution()) {
        if (joint.family != family) continue;
        for (const BarRef& side : outline(joint))
            if (!m.IsBorder(side)) return {joint, side};
    }
    return {};
}

// The interface of the board window's child with this role, searched depth first.
QAccessibleInterface* findRole(QAccessibleInterface* from, QAccessible::Role role) {
    // This check also covers a null child met in the recursion below.
    if (!from) return nullptr;
    if (from->role() == role) return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = findRole(from->child(i), role)) return found;
    return nullptr;
}

} // namespace quorrel::a11ykit
