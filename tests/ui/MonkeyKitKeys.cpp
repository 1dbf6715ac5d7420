// The monkey's keys: the board's access keys and the keyboard cursor.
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

// A key into a window, to its focused control as the keyboard would.
void Monkey::press(QWidget* window, QKeyCombination key, const QString& what) {
    ++keys_;
    const QPointer<QWidget> guard = window; // the key may unload it
    // Keys go to the active window; a dialog that shares its owner's activation is not it.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        waitFor([window] { return QApplication::activeWindow() == window; }, "activation");
    }
    QWidget* focus = window->focusWidget();
    QWidget* target = focus && focus->isVisible() ? focus : window;
    Q_UNUSED(what);
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    if (key.keyboardModifiers() & Qt::AltModifier) letPressedButtonsGo(guard);
}

// Keys on the board: Escape and Exit's access key end the program, New Puzzle's goes
// back to the start window, Tab moves the focus and Enter presses the focused button
// (the hidden default button does nothing).
void Monkey::boardKey(BoardWindow* board) {
    Expectation& e = *expected_;
    activate(board);
    const int k = below(100);
    QWidget* focus = board->focusWidget();
    if (k < 40) {
        e.action = "Tab on the board";
        e.focusNot = focus;
        note(e.action);
        press(board, Qt::Key_Tab, e.action);
    } else if (k < 92 && board->cursorTarget()) {
        // With the keyboard cursor shown, Enter and Escape are the cursor's.
        cursorAct(board, k < 80 ? Qt::Key_Return : Qt::Key_Escape);
    } else if (k < 80) {
        e.action = QString("Enter on the board, the focus on %1")
                       .arg(focus ? focus->objectName() : "nothing");
        if (focus == board->newPuzzleButton()) e.where = Expectation::Where::Menu;
        if (focus == board->exitButton()) e.where = Expectation::Where::Ended;
        note(e.action);
        press(board, Qt::Key_Return, e.action);
    } else if (k < 92) {
        e.action = "Escape on the board";
        e.where = Expectation::Where::Ended;
        note(e.action);
        press(board, Qt::Key_Escape, e.action);
    } else if (k < 96) {
        e.action = "Alt+N on the board";
        e.where = Expectation::Where::Menu;
        note(e.action);
        press(board, Qt::ALT | Qt::Key_N, e.action);
    } else {
        e.action = "Alt+X on the board";
        e.where = Expectation::Where::Ended;
        note(e.action);
        press(board, Qt::ALT | Qt::Key_X, e.action);
    }
}

// The keyboard cursor's keys, where the focus is when the board opens: the moves of the
// cursor change nothing; Space on a bar is its click, Enter on a bar drops the domino its
// squares show, either on a pile domino rings it, two digits ring that domino, Escape
// hides the cursor (or, with none shown, ends the program).
void Monkey::cursorKey(BoardWindow* board) {
    if (board->focusWidget() != board->hiddenButton()) return;
    activate(board);
    static constexpr Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                        Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
    const int k = below(100);
    if (k < 45) {
        const Qt::Key key = moves[below(6)];
        const bool ctrl = chance(0.15);
        expected_->action =
            QString("cursor key %1%2").arg(ctrl ? "Ctrl+" : "").arg(int(key), 0, 16);
        note(expected_->action);
        press(board, ctrl ? Qt::CTRL | key : QKeyCombination(key), expected_->action);
    } else if (k < 53) {
        expected_->action = "P, into the pile or out";
        note(expected_->action);
        press(board, Qt::Key_P, expected_->action);
    } else if (k < 72) {
        cursorAct(board, Qt::Key_Space);
    } else if (k < 93) {
        cursorAct(board, Qt::Key_Return);
    } else if (k < 97) {
        const BoardState& m = expected_->before;
        const int a = below(10);
        const int b = below(10);
        expected_->action = QString("digits %1 %2").arg(a).arg(b);
        note(expected_->action);
        if (a <= m.HighDouble && b <= m.HighDouble && m.InPile[m.DominoOf[a][b]]) {
            expected_->ringsTimer = true;
            located_ = m.DominoOf[a][b];
            freshRings_ = true;
        }
        press(board, Qt::Key(Qt::Key_0 + a), expected_->action);
        press(board, Qt::Key(Qt::Key_0 + b), expected_->action);
    } else {
        cursorAct(board, Qt::Key_Escape);
    }
}

// Space, Enter or Escape where the cursor is.
void Monkey::cursorAct(BoardWindow* board, Qt::Key key) {
    Expectation& e = *expected_;
    const BoardState& m = e.before;
    activate(board);
    QWidget* at = board->cursorTarget();
    e.action = QString("%1 with the cursor on %2")
                   .arg(key == Qt::Key_Space    ? "Space"
                        : key == Qt::Key_Escape ? "Escape"
                                                : "Enter")
                   .arg(at ? at->accessibleName() : "nothing");
    note(e.action);
    if (key == Qt::Key_Escape) {
        if (!at) e.where = Expectation::Where::Ended;
        press(board, key, e.action);
        return;
    }
    if (auto* label = dynamic_cast<PileLabel*>(at)) {
        if (!m.InPile[label->domino()]) {
            fault_ = "the cursor is on domino " + label->text() + ", which is on the board";
            return;
        }
        e.ringsTimer = true;
        located_ = label->domino();
        freshRings_ = true;
    } else if (auto* bar = dynamic_cast<Bar*>(at)) {
        const BarRef ref{bar->family(), bar->index()};
        if (key == Qt::Key_Space) {
            if (bar->isEnabled()) expectClickOn(ref);
        } else if (!m.IsBorder(ref)) {
            const auto [a, b] = cellsOf(m, ref);
            const Int domino = m.DominoOf[m.CellValue(a)][m.CellValue(b)];
            if (fits(m, ref, domino) && m.InPile[domino]) {
                e.play = Expectation::Play::Placed;
                e.bar = ref;
                e.domino = domino;
                e.win = m.DominoesLeft == 1;
            }
        }
    }
    testkit::withModal([&] { press(board, key, e.action); },
                       [this](QDialog* modal) { chooseAfterWin(modal); });
}

} // namespace quorrel::monkeykit
