#pragma once

#include "Types.h"

#include <QAccessible>
#include <QPointF>
#include <QString>

#include <map>
#include <vector>

class QObject;
class QWidget;

namespace quorrel::ui {
class BoardWindow;
}

namespace quorrel::a11ykit {

// What a screen reader reads of the board's controls, through QAccessible.
QAccessibleInterface* accessible(QObject* control);
QString nameOf(QObject* control);

// A domino of the open board as the names say it: "3:4".
QString domino(Int d);

// Every control that speaks, and what it says now.
using Heard = std::map<QObject*, QString>;
Heard listen(ui::BoardWindow* board);

// Names that a move must have changed to exactly these words; every other name must be
// as it was before the move.
void verifyChange(const Heard& before, const Heard& after, const Heard& changed);

QPointF middle(QWidget* w);

// A fresh board, read control by control: every name and role, and every bar's name
// speaking of the squares it lies between on the screen.
void verifyFreshBoard(ui::BoardWindow* board);

// The six bars around the domino on `joint`, the joint itself left out.
std::vector<BarRef> outline(BarRef joint);

// A square's name: its digit, "free" or "covered" (by the domino on it), and its place.
QString squareName(Int cell, const char* cover);

// Where a bar lies, its description, which no move changes.
QString placeOf(ui::BoardWindow* board, BarRef ref);
// Where the domino on `joint` lies, as the news says it: "row 2 columns 3 and 4", "rows 2
// and 3 column 4".
QString placeOfDomino(BarRef joint);

// A bar's place and its name, as said after a jump: "bar between ...: open".
QString inFull(QObject* bar);

// The name of the game on the hidden default button, and how to start. It never changes
// in a game, so that a reader is not told it again after every move.
QString gameName();

// A joint of the solution of the requested family, with an interior side to wall off.
struct Plan {
    BarRef joint;
    BarRef wall;
};
Plan plan(Family family);

// The interface of the board window's child with this role, searched depth first.
QAccessibleInterface* findRole(QAccessibleInterface* from, QAccessible::Role role);

} // namespace quorrel::a11ykit
