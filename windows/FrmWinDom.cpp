/*
 * Shows the win dialog modally and carries out the player's choice through Forms. Each button
 * unloads the board, then this dialog, and only then opens whatever comes next, if anything.
 * Closing by Escape is routed through the Quit button, while unload() ends the loop without
 * pressing it.
 */
#include "FrmWinDom.h"

#include "Fonts.h"
#include "Forms.h"
#include "HelpWindows.h"
#include "FixedWindow.h"
#include "PushButtons.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace quorrel::ui {

void FrmWinDom::showModal(QWidget* board, Int highDouble) {
    FrmWinDom dialog(board, highDouble);
    // Registered before exec() so that the buttons' handlers can reach this dialog through Forms
    // while the loop runs.
    Forms::registerWin(&dialog);
    dialog.load();
    dialog.exec();
}

FrmWinDom::FrmWinDom(QWidget* board, Int highDouble) : QDialog(board), highDouble_(highDouble) {
    setObjectName("FrmWinDom");
    setWindowTitle(tr("Yaaaaayyyy  !!!!!!"));
    setFont(arial(9.75));
    const Twips t = Twips::of(this);
    fixed_ = new FixedWindow(this, FixedWindow::Kind::Dialog, FixedWindow::CloseBox::No,
                             t.toPixels(QSize(4665, 2310)));

    Label1 = new QLabel(
        tr("   Congratulations  !   Sorry this isn't spiffier.  I'll work on it later."), this);
    Label1->setObjectName("Label1");
    Label1->setFont(timesNewRoman(12));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setGeometry(t.toPixels(QRect(240, 240, 4215, 735)));

    CmdSame = addButton(this, t, "CmdSame", tr("&Same Size"), {240, 1440, 1215, 495});
    CmdSame->setDefault(true);
    // Captures the number itself rather than `this`, so nothing is read from the dialog once it
    // has been unloaded.
    connect(CmdSame, &QPushButton::clicked, this, [highDouble] {
        Forms::unloadBoard();
        Forms::unloadWin();
        Forms::showBoard(highDouble);
    });

    CmdMenu = addButton(this, t, "CmdMenu", tr("&Change Size"), {1620, 1440, 1455, 495});
    connect(CmdMenu, &QPushButton::clicked, this, [] {
        Forms::unloadBoard();
        Forms::unloadWin();
        Forms::showMenu();
    });

    CmdQuit = addButton(this, t, "CmdQuit", tr("&Quit"), {3240, 1440, 1215, 495});
    connect(CmdQuit, &QPushButton::clicked, this, [] {
        Forms::unloadBoard();
        Forms::unloadWin();
    });

    setTabOrder(CmdSame, CmdMenu);
    setTabOrder(CmdMenu, CmdQuit);

    fixed_->setCancelButton(CmdQuit);
    // As on the board behind.
    fixed_->setHelpKey([this] { openWhat(this, highDouble_); });
}

FrmWinDom::~FrmWinDom() {
    // Clears the registration only while it still points here, so another dialog registered since
    // then keeps its own.
    if (Forms::win() == this)
        Forms::registerWin(nullptr);
}

void FrmWinDom::load() {
    fixed_->centre();
    CmdSame->setFocus();
}

void FrmWinDom::unload() {
    // Set before done(): from here on reject() does nothing, so a close request while the dialog
    // is ending cannot press Quit on top of the choice already made.
    unloaded_ = true;
    done(QDialog::Rejected);
}

void FrmWinDom::reject() {
    if (!unloaded_)
        CmdQuit->click();
}

} // namespace quorrel::ui
