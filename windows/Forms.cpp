#include "Forms.h"

#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "FrmWinDom.h"
#include "HelpWindows.h"

#include "RandomSource.h"

#include <QCoreApplication>
#include <QPointer>

namespace quorrel::ui::Forms {

namespace {
QPointer<FrmMenu> theMenu;
QPointer<FrmDomMain> theBoard;
QPointer<FrmWinDom> theWin;
bool ending = false;
std::function<double()> givenRandom;

std::function<double()> randomForBoard() {
    if (givenRandom) return givenRandom;
    return ClockRandom(); // seeded from the clock now, just before the puzzle is built
}

// The program also ends when its last window has gone. Checked once the handling that
// unloaded it has returned, since a flow step may unload a window and load the next.
void endIfNoWindowLeft() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (!theMenu && !theBoard && !theWin && !ending) {
                ending = true;
                QCoreApplication::exit(0);
            }
        },
        Qt::QueuedConnection);
}

// What the board reports, and which window that opens or closes. The board emits while its
// own handler holds it, so every slot runs before that handler returns: the win dialog's
// loop, for one, runs as the last step of the drop.
void connectBoard(FrmDomMain* form) {
    QObject::connect(form, &FrmDomMain::whatRequested, form,
                     [form] { openWhat(form, form->highDouble()); });
    QObject::connect(form, &FrmDomMain::howRequested, form,
                     [form] { openHow(form, form->highDouble()); });
    QObject::connect(form, &FrmDomMain::tipRequested, form,
                     [form](int tip) { openTip(form, tip, form->highDouble()); });
    QObject::connect(form, &FrmDomMain::hintsRequested, form, [form] { openHints(form); });
    QObject::connect(form, &FrmDomMain::keysRequested, form, [form] { openKeys(form); });
    QObject::connect(form, &FrmDomMain::aboutRequested, form, [form] { openAbout(form); });
    QObject::connect(form, &FrmDomMain::newPuzzleRequested, form, [] {
        showMenu();
        unloadBoard();
    });
    QObject::connect(form, &FrmDomMain::exitRequested, form, [] { endProgram(); });
    // Every choice in the win dialog unloads this board.
    QObject::connect(form, &FrmDomMain::won, form,
                     [form] { FrmWinDom::showModal(form, form->highDouble()); });
}
} // namespace

FrmMenu* menu() { return theMenu; }
FrmDomMain* board() { return theBoard; }
FrmWinDom* win() { return theWin; }

void registerWin(FrmWinDom* form) { theWin = form; }

void showMenu() {
    if (theMenu) {
        theMenu->show();
        return;
    }
    auto* form = new FrmMenu;
    theMenu = form;
    QObject::connect(form, &FrmMenu::puzzleRequested, form, [](Int highDouble) {
        // The board is on the screen before the start window goes.
        showBoard(highDouble);
        unloadMenu();
    });
    form->load();
}

void showBoard(Int highDouble) {
    if (theBoard) {
        theBoard->show();
        return;
    }
    auto* form = new FrmDomMain(highDouble, randomForBoard());
    theBoard = form;
    connectBoard(form);
    form->load();
}

namespace {
// The window leaves the registry before it unloads, so nothing it runs meanwhile finds it.
template <class Form> void unload(QPointer<Form>& registered) {
    if (Form* form = registered) {
        registered = nullptr;
        form->unload();
        endIfNoWindowLeft();
    }
}
} // namespace

void unloadMenu() {
    unload(theMenu);
}
void unloadBoard() {
    unload(theBoard);
}
void unloadWin() {
    unload(theWin);
}

void setRandomSource(std::function<double()> random) {
    givenRandom = std::move(random);
}

void endProgram() {
    unloadWin();
    unloadBoard();
    unloadMenu();
    ending = true;
    QCoreApplication::exit(0);
}

bool endRequested() { return ending; }
void resetEndRequest() { ending = false; }

void destroyAll() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete theWin.data();
    delete theBoard.data();
    delete theMenu.data();
}

} // namespace quorrel::ui::Forms
