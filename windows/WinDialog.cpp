/*
 * Shows the dialog for a won game and turns its three buttons into signals; a click by itself does
 * not close it. The constructor builds the window, load centres it and sets the focus, and unload
 * ends the modal loop. A rejection that arrives before unload becomes a click on Quit.
 */
#include "WinDialog.h"

#include "FixedWindow.h"
#include "Fonts.h"
#include "HelpWindows.h"
#include "PushButtons.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace quorrel::ui {

WinDialog::WinDialog(QWidget* board, Int highDouble) : QDialog(board), highDouble_(highDouble) {
    setObjectName("WinDialog");
    setWindowTitle(tr("Yaaaaayyyy  !!!!!!"));
    setFont(arial(9.75));
    const Twips t = Twips::of(this);
    fixed_ = new FixedWindow(this, FixedWindow::Kind::Dialog, FixedWindow::CloseBox::No,
                             t.toPixels(QSize(4665, 2310)));

    messageLabel_ = new QLabel(
        tr("   Congratulations  !   Sorry this isn't spiffier.  I'll work on it later."), this);
    messageLabel_->setObjectName("messageLabel");
    messageLabel_->setFont(timesNewRoman(12));
    messageLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    messageLabel_->setWordWrap(true);
    // Spans the button row exactly: 240 + 4215 = 4455, which is also the right edge of Quit, 3240
    // + 1215.
    messageLabel_->setGeometry(t.toPixels(QRect(240, 240, 4215, 735)));
    fixed_->keepCentred(messageLabel_);

    sameSizeButton_ =
        addButton(this, t, "sameSizeButton", tr("&Same Size"), {240, 1440, 1215, 495});
    sameSizeButton_->setDefault(true);
    connect(sameSizeButton_, &QPushButton::clicked, this, &WinDialog::sameSizeChosen);

    changeSizeButton_ =
        addButton(this, t, "changeSizeButton", tr("&Change Size"), {1620, 1440, 1455, 495});
    connect(changeSizeButton_, &QPushButton::clicked, this, &WinDialog::changeSizeChosen);

    quitButton_ = addButton(this, t, "quitButton", tr("&Quit"), {3240, 1440, 1215, 495});
    connect(quitButton_, &QPushButton::clicked, this, &WinDialog::quitChosen);

    setTabOrder(sameSizeButton_, changeSizeButton_);
    setTabOrder(changeSizeButton_, quitButton_);

    fixed_->setCancelButton(quitButton_);
    // As on the board behind.
    fixed_->setHelpKey([this] { openWhat(this, highDouble_); });
}

void WinDialog::load() {
    fixed_->centre();
    sameSizeButton_->setFocus();
}

void WinDialog::unload() {
    // Set before done, so that a reject arriving from here on no longer emits quitChosen.
    unloaded_ = true;
    done(QDialog::Rejected);
}

void WinDialog::reject() {
    // QDialog::reject is not called, so the dialog stays open until a handler of quitChosen calls
    // unload.
    if (!unloaded_) quitButton_->click();
}

} // namespace quorrel::ui
