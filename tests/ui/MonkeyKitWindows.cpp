// The monkey in the other windows: help chains, About, Hints, the board's buttons and
// the start window.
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

// Pages at random through the help chain from one of its entries, then closes it.
void Monkey::help(BoardWindow* board) {
    // Twelve equally likely ways in: 0 and 1 are menu entries, 2 is the F1 key, and 3 to 11 become
    // tip entries 1 to 9.
    const int entry = below(12);
    QAction* action = entry == 0   ? board->menuEntry(BoardWindow::Entry::What)
                      : entry == 1 ? board->menuEntry(BoardWindow::Entry::How)
                      : entry == 2 ? nullptr // F1
                                   : board->tipEntry(entry - 2);
    // From none to four pages on, so one to five windows must be played, counting the one that is
    // closed at the end.
    const int pages = below(5);
    expected_->action =
        QString("%1, %2 pages on, close").arg(action ? action->objectName() : "F1").arg(pages);
    note(expected_->action);
    runHelp(
        [this, action, board] {
            // F1 has no action to trigger, which is why the null pointer stands for it both here
            // and in the text of the action.
            if (action)
                action->trigger();
            else
                press(board, Qt::Key_F1, "F1");
        },
        pages, "closeButton");
}

void Monkey::about(BoardWindow* board) {
    expected_->action = "About, close";
    note(expected_->action);
    runHelp([board] { board->menuEntry(BoardWindow::Entry::About)->trigger(); }, 0, "okButton");
}

// Queues one step for each window expected: the first `pages` steps press a button that leads on,
// and the last closes the window it gets. With pages at 2 that makes three steps, and any other
// number played is a fault, since the chain then broke off early.
void Monkey::runHelp(const std::function<void()>& open, int pages, const char* closer) {
    testkit::ModalScript script;
    for (int i = 0; i < pages; ++i)
        script << [this](QDialog* window) { pageOn(window); };
    script << [this, closer](QDialog* window) { closeHelp(window, closer); };
    const int played = script.run(open);
    helpWindows_ += played;
    if (played != pages + 1)
        fault_ = QString("the help played %1 windows of %2").arg(played).arg(pages + 1);
}

void Monkey::pageOn(QWidget* window) {
    std::vector<QPushButton*> pagers;
    // Every visible push button but the close button counts as a way on. Hidden ones are left out
    // because a user could not click them.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && b->objectName() != "closeButton") pagers.push_back(b);
    if (pagers.empty()) {
        fault_ = window->objectName() + " has nothing to page to";
        // The window is closed even after a fault, so that it does not stay open with no step left
        // to deal with it.
        window->close();
        return;
    }
    QPushButton* b = pagers[std::size_t(below(int(pagers.size())))];
    note("  " + window->objectName() + ": " + b->objectName());
    clickButton(b);
}

// Escape, a close request and the named button are equally likely. The button is looked up only
// when the third way is drawn, and if it is missing the window is closed directly after the fault
// is set.
void Monkey::closeHelp(QWidget* window, const char* closer) {
    const int way = below(3);
    if (way == 0) {
        note("  " + window->objectName() + ": Escape");
        press(window, Qt::Key_Escape, "Escape");
    } else if (way == 1) {
        note("  " + window->objectName() + ": a close request");
        window->close();
    } else if (QPushButton* b = helpkit::button(window, closer)) {
        note("  " + window->objectName() + ": " + closer);
        clickButton(b);
    } else {
        fault_ = window->objectName() + " has no " + closer;
        window->close();
    }
}

void Monkey::hints(BoardWindow* board) {
    expected_->action = "Hints, OK";
    note(expected_->action);
    // The message is handled while it is open, by the second function; the result tells whether
    // any dialog came at all.
    const bool came =
        testkit::withModal([board] { board->menuEntry(BoardWindow::Entry::Hints)->trigger(); },
                           [this](QDialog* modal) {
                               auto* box = qobject_cast<QMessageBox*>(modal);
                               // The cast gives null for any dialog that is not a message box.
                               // That one is closed here, as it may have no OK button to click.
                               if (!box) {
                                   fault_ = "Hints opened " + modal->objectName();
                                   modal->close();
                                   return;
                               }
                               clickButton(box->button(QMessageBox::Ok));
                           });
    if (!came) fault_ = "Hints showed no message";
}

// New Puzzle, Exit or a close request from the window manager.
void Monkey::boardButton(BoardWindow* board) {
    Expectation& e = *expected_;
    // Of a hundred rolls, 70 go back to the start window, 15 press Exit and 15 ask the window to
    // close. The last two must both end the program.
    const int k = below(100);
    if (k < 70) {
        e.action = "New Puzzle";
        e.where = Expectation::Where::Menu;
        note(e.action);
        clickButton(board->newPuzzleButton());
    } else if (k < 85) {
        e.action = "Exit";
        e.where = Expectation::Where::Ended;
        note(e.action);
        clickButton(board->exitButton());
    } else {
        e.action = "a close request to the board";
        e.where = Expectation::Where::Ended;
        note(e.action);
        board->close();
    }
}

// The start window: mostly Create Puzzle at a size picked in the list, small sizes most
// of the time so that games are won, by mouse or by keys; now and then its own help,
// and now and then Quit.
void Monkey::menuAction() {
    Expectation& e = *expected_;
    StartWindow* start = testkit::flow().startWindow();
    QListWidget* list = start->sizeList();
    // One roll shares out the actions: 0 to 7 open the help, 8 to 13 quit, 14 to 29 press a key,
    // and the remaining 70 pick a size and start a game.
    const int r = below(100);
    if (r < 8) {
        e.action = "Huh ... ?, close";
        note(e.action);
        runHelp([start] { start->huhEntry()->trigger(); }, 0, "closeButton");
        return;
    }
    if (r < 14) {
        e.where = Expectation::Where::Ended;
        const int k = below(4);
        e.action = k == 0   ? "Quit"
                   : k == 1 ? "Escape in the start window"
                   : k == 2 ? "Alt+Q in the start window"
                            : "a close request to the start window";
        note(e.action);
        if (k == 0)
            clickButton(start->quitButton());
        else if (k == 1)
            press(start, Qt::Key_Escape, e.action);
        else if (k == 2)
            press(start, Qt::ALT | Qt::Key_Q, e.action);
        else
            start->close();
        return;
    }
    if (r < 30) {
        // Up or Down in the list, or Tab, then look again next time.
        QWidget* focus = start->focusWidget();
        // Up and Down go to the focused control, so they are tried only when that is the list;
        // even then one time in five is left to Tab.
        if (focus == list && chance(0.8)) {
            const bool down = chance(0.5);
            e.action = down ? "Down in the size list" : "Up in the size list";
            // The selection stops at the ends of the list: Up on row 0 must leave row 0, and Down
            // on the last row must leave that one.
            e.menuRow = std::clamp(list->currentRow() + (down ? 1 : -1), 0, list->count() - 1);
            note(e.action);
            press(start, down ? Qt::Key_Down : Qt::Key_Up, e.action);
        } else {
            e.action = "Tab in the start window";
            e.focusNot = focus;
            note(e.action);
            press(start, Qt::Key_Tab, e.action);
        }
        return;
    }
    // The weights add up to 100, which keeps the loop below inside the array for every roll from 0
    // to 99; a changed weight must be made up for in another.
    static constexpr int weights[] = {30, 30, 25, 4, 3, 3, 5}; // 3:3 .. 9:9
    int roll = below(100);
    int row = 0;
    // Takes each row's weight off the roll until the rest falls within a row. A roll of 87 becomes
    // 57, 27 and then 2, which is below 4, so row 3 is picked, 6:6.
    while (roll >= weights[row])
        roll -= weights[row++];
    // The row must be scrolled into view first, because the click below goes to its rectangle in
    // the viewport, and that of a row out of view lies outside.
    list->scrollToItem(list->item(row));
    note(QString("pick %1:%1").arg(row + MinHighDouble));
    hands_.click(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(row)).center());
    testkit::settle();
    // The size expected below is worked out from row, so it holds only if the click really
    // selected that row.
    if (list->currentRow() != row) {
        fault_ = QString("a click on %1:%1 selected row %2")
                     .arg(row + MinHighDouble)
                     .arg(list->currentRow());
        return;
    }
    e.where = Expectation::Where::NewBoard;
    e.size = Int(row + MinHighDouble);
    const int k = below(100);
    // The focus is read after the click in the list, since Enter acts on wherever that click left
    // it.
    QWidget* focus = start->focusWidget();
    if (k < 60) {
        e.action = QString("%1:%1, Create Puzzle").arg(e.size);
        note(e.action);
        clickButton(start->createPuzzleButton());
    } else if (k < 95) {
        e.action = QString("%1:%1, Enter, the focus on %2")
                       .arg(e.size)
                       .arg(focus ? focus->objectName() : "nothing");
        // Enter presses the focused button, or else the default one.
        if (focus == start->quitButton()) e.where = Expectation::Where::Ended;
        note(e.action);
        press(start, Qt::Key_Return, e.action);
    } else {
        e.action = QString("%1:%1, Alt+P").arg(e.size);
        note(e.action);
        // With Alt held, press also waits until the button is no longer down, and its guarded
        // pointer lets that wait end if the start window is deleted meanwhile.
        press(start, Qt::ALT | Qt::Key_P, e.action);
    }
}

} // namespace quorrel::monkeykit
