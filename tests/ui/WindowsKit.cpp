/*
 * Builds a list of named functions that open the game's windows and run the same check on them;
 * nothing is opened until a caller runs an entry. The start window and the boards are checked
 * directly after they are shown, while modal windows go through onModal, which runs the check
 * while they are open. Help, About, Hints and Keys share one route that first opens a 6:6 board.
 */
#include "WindowsKit.h"

#include "BoardKit.h"
#include "HelpKit.h"
#include "PlayKit.h"

#include "Forms.h"
#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "FrmWinDom.h"
#include "HelpWindows.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace quorrel::windowskit {

namespace {
// Opening a modal window blocks, so the check is handed over to run from inside. The lambda is
// needed because inspect passes a QDialog and Check takes a QWidget.
void onModal(const std::function<void()>& open, Check check) {
    helpkit::inspect(open, [check](QDialog* w) { check(w); });
}

ui::FrmDomMain* shownBoard(int highDouble) {
    ui::FrmDomMain* board = boardkit::openBoard(highDouble);
    // Null also stands for a board that was made but did not appear on the screen in time.
    return board && QTest::qWaitForWindowExposed(board) ? board : nullptr;
}

} // namespace

QList<std::pair<QString, Open>> everyWindow(Check check) {
    QList<std::pair<QString, Open>> all{
        {"start window",
         [check] {
             ui::Forms::showMenu();
             QVERIFY(QTest::qWaitForWindowExposed(ui::Forms::menu()));
             check(ui::Forms::menu());
         }},
        {"start window's What",
         [check] {
             ui::Forms::showMenu();
             onModal([] { ui::Forms::menu()->MnuHuh->trigger(); }, check);
         }},
        {"board 3:3", [check] { check(shownBoard(3)); }},
        {"board 9:9", [check] { check(shownBoard(9)); }},
        {"win dialog",
         [check] {
             // This dialog is reached by playing a 3:3 board to its end. The check must come
             // before the click, which ends the dialog as playLast demands of `choose`.
             QVERIFY(playkit::winBoard(shownBoard(3), [check](ui::FrmWinDom* win) {
                 check(win);
                 win->CmdQuit->click();
             }));
         }},
    };
    const auto fromBoard = [check](std::function<void(ui::FrmDomMain*)> open) -> Open {
        // `open` and `check` are captured by value, because the entry is run after everyWindow has
        // returned. A board that fails to show ends this entry alone.
        return [open, check] {
            ui::FrmDomMain* board = shownBoard(6);
            QVERIFY(board);
            onModal([board, open] { open(board); }, check);
        };
    };
    all.append({"What", fromBoard([](ui::FrmDomMain* b) { ui::openWhat(b, b->highDouble()); })});
    all.append({"How", fromBoard([](ui::FrmDomMain* b) { ui::openHow(b, b->highDouble()); })});
    for (int tip = 1; tip <= 9; ++tip)
        all.append({QString("Tip %1").arg(tip),
                    fromBoard([tip](ui::FrmDomMain* b) { ui::openTip(b, tip, b->highDouble()); })});
    all.append({"About", fromBoard([](ui::FrmDomMain* b) { ui::openAbout(b); })});
    all.append({"Hints", fromBoard([](ui::FrmDomMain* b) { ui::openHints(b); })});
    all.append({"Keys", fromBoard([](ui::FrmDomMain* b) { ui::openKeys(b); })});
    return all;
}

} // namespace quorrel::windowskit
