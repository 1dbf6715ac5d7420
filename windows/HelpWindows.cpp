#include "HelpWindows.h"

#include "AboutWindow.h"
#include "BoardWindow.h"
#include "BoxFit.h"
#include "HowWindow.h"
#include "TipTable.h"
#include "TipWindow.h"
#include "WhatWindow.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace quorrel::ui {

namespace {
std::unique_ptr<HelpDialog> create(QWidget* owner, HelpPage page, Int highDouble) {
    switch (page.kind) {
    case HelpPage::What:
        return std::make_unique<WhatWindow>(owner, WhatWindow::Form::Full);
    case HelpPage::ReducedWhat:
        return std::make_unique<WhatWindow>(owner, WhatWindow::Form::Reduced);
    case HelpPage::How:
        return std::make_unique<HowWindow>(owner);
    case HelpPage::Tip:
        if (page.tip >= 1 && page.tip <= TipCount)
            return std::make_unique<TipWindow>(owner, page.tip, highDouble);
        return nullptr;
    case HelpPage::None:
        return nullptr;
    }
    return nullptr;
}

// Paging replaces the open window by its neighbour. The window asks for its neighbour and
// closes; only then, with its modal loop finished, is it destroyed and the next one
// opened. So there is one help window at a time, and walking the chain back and forth
// does not stack one modal loop on another.
void runChain(QWidget* owner, HelpPage page, Int highDouble) {
    while (page) {
        std::unique_ptr<HelpDialog> window = create(owner, page, highDouble);
        if (!window) return;
        QPointer<HelpDialog> alive = window.get();
        window->exec();
        if (!alive) {
            // Destroyed with its owner while it was open: nothing left to page from.
            (void)window.release();
            return;
        }
        page = window->target();
    }
}
} // namespace

void openWhat(QWidget* owner, Int highDouble) {
    runChain(owner, {HelpPage::What}, highDouble);
}
// The reduced window pages nowhere: no tip is reached from it, and no size counts.
void openReducedWhat(QWidget* owner) {
    runChain(owner, {HelpPage::ReducedWhat}, MinHighDouble);
}
void openHow(QWidget* owner, Int highDouble) {
    runChain(owner, {HelpPage::How}, highDouble);
}
void openTip(QWidget* owner, int tip, Int highDouble) {
    runChain(owner, HelpPage::tipNo(tip), highDouble);
}
void openAbout(BoardWindow* board) {
    runAbout(board);
}
void openHints(QWidget* owner) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("quorrel::ui::Hints", "Hints"),
                    QCoreApplication::translate("quorrel::ui::Hints", "Maybe in version 3..."),
                    QMessageBox::Ok, owner);
    // Where the desktop puts icons on dialog buttons, each box's OK would bring a new icon
    // of its own, and the style would keep a picture of it in its cache for every box.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    fitToScreen(box, owner);
    box.exec();
}

} // namespace quorrel::ui
