// The monkey's clicks and presses: bars, squares, buttons, the screen reader's press
// actions and the pile's locate rings.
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

BarRef Monkey::randomBar() {
    const BoardState& m = boardkit::game();
    const Family f = chance(0.5) ? Family::Vertical : Family::Horizontal;
    return {f, Int(below(m.NumBars(f)))};
}

// A click on a bar: an open bar becomes a wall, a wall goes, a joint gives its domino
// back; a locked bar takes no clicks.
void Monkey::expectClickOn(BarRef ref) {
    Expectation& e = *expected_;
    const BoardState& m = e.before;
    e.bar = ref;
    switch (m.State(ref)) {
    case BarOpen:
        e.play = Expectation::Play::WallOn;
        break;
    case BarWall:
        e.play = Expectation::Play::WallOff;
        break;
    case BarJoint: {
        const auto [a, b] = cellsOf(m, ref);
        e.play = Expectation::Play::TakenBack;
        e.domino = m.DominoOf[m.CellValue(a)][m.CellValue(b)];
        break;
    }
    default:
        break;
    }
}

void Monkey::clickBar(BoardWindow* board) {
    const BarRef ref = randomBar();
    const bool left = chance(0.9);
    const QPoint at = pointIn(boardkit::bar(board, ref));
    expected_->action = QString("%1 click on bar %2 at (%3, %4)")
                            .arg(left ? "left" : "right", barText(ref))
                            .arg(at.x())
                            .arg(at.y());
    note(expected_->action);
    if (left)
        clickAt(board, boardkit::bar(board, ref), at, expected_->action);
    else
        hands_.click(boardkit::bar(board, ref), Qt::RightButton, at);
}

// A left click on the board: whatever bar the pointer reaches there takes it. Bars run
// over each other at the crossings, and on a real screen the one in front is clicked.
void Monkey::clickAt(BoardWindow* board, QWidget* target, QPoint at, const QString& what) {
    const QWidget* reached = hands_.reach(target, at).first;
    if (const std::optional<BarRef> ref = barOf(board, reached)) {
        if (reached != target) expected_->action = what + ", reaching bar " + barText(*ref);
        expectClickOn(*ref);
    }
    hands_.click(target, Qt::LeftButton, at);
}

void Monkey::clickButton(QWidget* button) {
    const QPoint at = pointIn(button);
    const QWidget* reached = hands_.reach(button, at).first;
    if (reached != button) {
        fault_ = QString("the pointer on %1 reaches %2")
                     .arg(button->objectName(), reached ? reached->objectName() : "nothing");
        return;
    }
    hands_.click(button, Qt::LeftButton, at);
}

void Monkey::clickSquare(BoardWindow* board) {
    const Int cell = Int(below(boardkit::game().NumCells()));
    Square* square = board->square(cell);
    expected_->action = QString("click on square %1").arg(cell);
    note(expected_->action);
    // Drawn one by one: the order of a call's arguments is the compiler's choice, and the
    // same seed must make the same monkey under every compiler.
    const Qt::MouseButton button = chance(0.5) ? Qt::LeftButton : Qt::RightButton;
    const QPoint at = pointIn(square);
    hands_.click(square, button, at);
}

void Monkey::pressFromScreenReader(BoardWindow* board) {
    const BarRef ref = randomBar();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(boardkit::bar(board, ref));
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions) {
        fault_ = "bar " + barText(ref) + " has no accessible actions";
        return;
    }
    expected_->action = "screen reader presses bar " + barText(ref);
    note(expected_->action);
    expectClickOn(ref);
    actions->doAction(QAccessibleActionInterface::pressAction());
}

void Monkey::locate(BoardWindow* board) {
    std::vector<Int> shown;
    for (Int d = 1; d <= boardkit::game().NumDominoes; ++d)
        if (!board->pileLabel(d)->isHidden()) shown.push_back(d);
    if (shown.empty()) return;
    const Int d = shown[std::size_t(below(int(shown.size())))];
    PileLabel* label = board->pileLabel(d);
    expected_->action = QString("right click on pile domino %1").arg(d);
    note(expected_->action);
    expected_->ringsTimer = true;
    hands_.click(label, Qt::RightButton, pointIn(label));
    located_ = d;
    freshRings_ = true;
}

// A left click on a pile label starts a drag, which ends where nothing takes it.
void Monkey::pressPile(BoardWindow* board) {
    const Int d = Int(1 + below(boardkit::game().NumDominoes));
    PileLabel* label = board->pileLabel(d);
    if (label->isHidden()) return;
    expected_->action = QString("left click on pile domino %1").arg(d);
    note(expected_->action);
    hands_.dragPile(label, label, pointIn(label));
}

// Eight seconds go by.
void Monkey::eraseRings(BoardWindow* board) {
    if (!board->ringTimer()->isActive()) return;
    expected_->action = "the rings' timer runs out";
    note(expected_->action);
    QMetaObject::invokeMethod(board->ringTimer(), "timeout");
}

} // namespace quorrel::monkeykit
