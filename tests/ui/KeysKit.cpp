/*
 * Plays a board through key presses alone: walkTo() moves the cursor to a bar, and Enter places
 * the domino there. The keys go to the focused widget, so the board has to be active first, which
 * openActive() waits for.
 */
#include "KeysKit.h"

#include "BoardKit.h"

#include "Bar.h"
#include "BoardWindow.h"

#include "Game.h"

#include <QApplication>
#include <QtTest>

#include <vector>

namespace quorrel::keyskit {

using namespace quorrel::ui;
using namespace quorrel::boardkit;

void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, k, mods);
}
void keys(Qt::Key k, int times) {
    for (int i = 0; i < times; ++i)
        key(k);
}

BoardWindow* openActive(int n, unsigned seed) {
    BoardWindow* board = openBoard(n, seededRandom(seed));
    board->activateWindow();
    if (!QTest::qWaitForWindowActive(board)) return nullptr;
    return board;
}

std::optional<BarRef> keyAllButLast(BoardWindow* board) {
    const BoardState& m = board->game().state();
    const std::vector<BarRef> joints = solution();
    if (joints.empty()) return std::nullopt;
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        walkTo(joints[i]);
        key(Qt::Key_Return);
        // m refers to the live state, so this sees the domino the key has just placed.
        if (m.State(joints[i]) != BarJoint) return std::nullopt;
    }
    walkTo(joints.back());
    return joints.back();
}

QWidget* barWidget(BoardWindow* board, BarRef ref) {
    return bar(board, ref);
}

void walkTo(BarRef ref) {
    const BoardState& m = game();
    key(Qt::Key_Home, Qt::ControlModifier);
    // Squares and bars take turns along a line, so one square further is two presses. A vertical
    // bar in row 3, column 2 takes 4 Down and 3 Right, the last press stepping from the square
    // onto the bar.
    if (ref.family == Family::Vertical) {
        keys(Qt::Key_Down, 2 * (m.VBarRow(ref.index) - 1));
        keys(Qt::Key_Right, 2 * m.VBarCol(ref.index) - 1);
    } else {
        keys(Qt::Key_Right, 2 * (m.HBarCol(ref.index) - 1));
        keys(Qt::Key_Down, 2 * m.HBarRow(ref.index) - 1);
    }
}

// CursorMark has no meta-object of its own, so it goes by its name.
QWidget* cursorMark(BoardWindow* board) {
    return board->client()->findChild<QWidget*>("cursorMark", Qt::FindDirectChildrenOnly);
}

} // namespace quorrel::keyskit
