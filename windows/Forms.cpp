#include "Forms.h"

#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "FrmWinDom.h"

#include <QCoreApplication>
#include <QPointer>

namespace quorrel::ui::Forms {

namespace {
QPointer<FrmMenu> theMenu;
QPointer<FrmDomMain> theBoard;
QPointer<FrmWinDom> theWin;
bool ending = false;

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
    form->load();
}

void showBoard() {
    if (theBoard) {
        theBoard->show();
        return;
    }
    auto* form = new FrmDomMain;
    theBoard = form;
    form->load();
}

void unloadMenu() {
    if (FrmMenu* form = theMenu) {
        theMenu = nullptr;
        form->unload();
        endIfNoWindowLeft();
    }
}

void unloadBoard() {
    if (FrmDomMain* form = theBoard) {
        theBoard = nullptr;
        form->unload();
        endIfNoWindowLeft();
    }
}

void unloadWin() {
    if (FrmWinDom* form = theWin) {
        theWin = nullptr;
        form->unload();
        endIfNoWindowLeft();
    }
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
