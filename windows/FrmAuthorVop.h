#pragma once

#include "HelpDialog.h"

#include <QCoreApplication>

class QMainWindow;

namespace quorrel::ui {

// The About window: version, date and credit on teal, with its own "WOW" pointer. It opens
// over the board window's top-left corner rather than in the middle of the screen.
class FrmAuthorVop : public HelpDialog {
    // Its texts are translated in its own context, not in QDialog's.
    Q_DECLARE_TR_FUNCTIONS(FrmAuthorVop)

public:
    explicit FrmAuthorVop(QMainWindow* board);

    // Top-left corner of the outer frame for a board whose outer frame is `boardFrame`
    // and whose client area (below the menu bar) is `boardClient`: half the board's
    // non-client height below its top, its whole frame width right of its left edge.
    static QPoint placementOver(QRect boardFrame, QSize boardClient);

    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LblVer = nullptr;
    QPushButton* CmdOK = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shows the About window modally over `board` and destroys it once it has closed.
void runAbout(QMainWindow* board);

} // namespace quorrel::ui
