// The keys of the board, for a player without a mouse: K on the board opens them in a
// box of their own, beside the help chain, whose texts speak of the mouse.
#include "HelpTexts.h"
#include "HelpWindows.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace quorrel::ui {

namespace {
struct Words {
    Q_DECLARE_TR_FUNCTIONS(KeyHelp)
};
} // namespace

QString HelpTexts::keys() {
    return QStringList{
        Words::tr("The keys on the board:"),
        Words::tr("Arrows: the first one shows the cursor on the top-left square; then they "
                  "move from square to bar to square."),
        Words::tr("Home and End go to the edge of the row, Ctrl with an arrow to the edge in "
                  "that direction, Ctrl+Home and Ctrl+End to the first and the last square."),
        Words::tr("Space on a bar does what a click does: it marks a wall, removes it, or "
                  "takes back the domino whose middle it is."),
        Words::tr("Enter on a bar places the domino that its two squares show, if it is "
                  "still in the pile."),
        //: P is the key itself; the board answers P in every language.
        Words::tr("P goes into the pile and back; there the arrows move over the dominoes "
                  "left, and Space or Enter rings where one's numbers stand."),
        Words::tr("Two digits, such as 3 and then 4, ring where the numbers of 3:4 stand."),
        //: New Puzzle and Exit are the board's two buttons, by their captions.
        Words::tr("Tab goes to New Puzzle and Exit, and back to the cursor."),
        Words::tr("Esc hides the cursor; a second Esc ends the game."),
        //: K is the key itself; the board answers K in every language.
        Words::tr("K shows these keys again; F1 and the Help menu explain the puzzle."),
    }
        .join("\n\n");
}

void openKeys(QWidget* owner) {
    QMessageBox box(QMessageBox::NoIcon, Words::tr("Keys"), HelpTexts::keys(), QMessageBox::Ok,
                    owner);
    // As for the Hints box: no picture of its own on OK.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace quorrel::ui
