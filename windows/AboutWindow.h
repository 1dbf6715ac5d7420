#pragma once

#include "HelpDialog.h"

#include <QCoreApplication>

class QMainWindow;

namespace quorrel::ui {

// The About window: version, date and credit on teal, with its own "WOW" pointer. It opens
// over the board window's top-left corner rather than in the middle of the screen.
class AboutWindow : public HelpDialog {
    // Its texts are translated in its own context, not in QDialog's.
    Q_DECLARE_TR_FUNCTIONS(AboutWindow)

public:
    explicit AboutWindow(QMainWindow* board);

    // Top-left corner of the outer frame for a board whose outer frame is `boardFrame`
    // and whose client area (below the menu bar) is `boardClient`: half the board's
    // non-client height below its top, its whole frame width right of its left edge.
    static QPoint placementOver(QRect boardFrame, QSize boardClient);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* writtenByLabel_ = nullptr;
    QLabel* authorLabel_ = nullptr;
    QLabel* twoTwoPicture_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* oneFourPicture_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// Shows the About window modally over `board` and destroys it once it has closed.
void runAbout(QMainWindow* board);

} // namespace quorrel::ui
