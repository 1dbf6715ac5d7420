#include "FrmWinDom.h"

#include "Fonts.h"
#include "Forms.h"
#include "HelpWindows.h"
#include "OuterFrame.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace quorrel::ui {

void FrmWinDom::showModal(QWidget* board) {
    FrmWinDom dialog(board);
    Forms::registerWin(&dialog);
    dialog.load();
    dialog.exec();
}

FrmWinDom::FrmWinDom(QWidget* board) : QDialog(board) {
    setObjectName("FrmWinDom");
    setWindowTitle("Yaaaaayyyy  !!!!!!");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(arial(9.75));
    const Twips t = Twips::of(this);

    Label1 = new QLabel(
        "   Congratulations  !   Sorry this isn't spiffier.  I'll work on it later.", this);
    Label1->setObjectName("Label1");
    Label1->setFont(timesNewRoman(12));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setGeometry(t.toPixels(QRect(240, 240, 4215, 735)));

    CmdSame = new QPushButton("&Same Size", this);
    CmdSame->setObjectName("CmdSame");
    CmdSame->setDefault(true);
    CmdSame->setGeometry(t.toPixels(QRect(240, 1440, 1215, 495)));
    connect(CmdSame, &QPushButton::clicked, this, [] {
        Forms::unloadBoard();
        Forms::unloadWin();
        Forms::showBoard();
    });

    CmdMenu = new QPushButton("&Change Size", this);
    CmdMenu->setObjectName("CmdMenu");
    CmdMenu->setGeometry(t.toPixels(QRect(1620, 1440, 1455, 495)));
    connect(CmdMenu, &QPushButton::clicked, this, [] {
        Forms::unloadBoard();
        Forms::unloadWin();
        Forms::showMenu();
    });

    CmdQuit = new QPushButton("&Quit", this);
    CmdQuit->setObjectName("CmdQuit");
    CmdQuit->setGeometry(t.toPixels(QRect(3240, 1440, 1215, 495)));
    connect(CmdQuit, &QPushButton::clicked, this, [] {
        Forms::unloadBoard();
        Forms::unloadWin();
    });

    setTabOrder(CmdSame, CmdMenu);
    setTabOrder(CmdMenu, CmdQuit);

    // F1 is where desktop players look for help, here as on the board behind.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { openWhat(this); });

    frame_ = new OuterFrame(this, t.toPixels(QSize(4665, 2310)));
    frame_->replace = [this] { CenterForm(this); };
}

FrmWinDom::~FrmWinDom() {
    if (Forms::win() == this)
        Forms::registerWin(nullptr);
}

void FrmWinDom::load() {
    CenterForm(this);
    CmdSame->setFocus();
}

void FrmWinDom::unload() {
    unloaded_ = true;
    done(QDialog::Rejected);
}

void FrmWinDom::reject() {
    if (!unloaded_)
        CmdQuit->click();
}

// No close box, but a window manager may still ask: that is Quit.
void FrmWinDom::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!unloaded_)
        CmdQuit->click();
}

} // namespace quorrel::ui
