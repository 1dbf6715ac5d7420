#include "BoardKeyTable.h"

#include <QCoreApplication>

#include <initializer_list>

namespace quorrel::ui {

namespace {
// The Keys box's own context, where these lines have always been translated.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(KeyHelp)
};

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

// Each of `keys` with `mods`, on the main block and on the keypad, whose arrows, Home and
// End come with Num Lock off.
QList<QKeyCombination> bothBlocks(Qt::KeyboardModifiers mods, std::initializer_list<Qt::Key> keys) {
    QList<QKeyCombination> both;
    for (Qt::Key key : keys)
        for (Qt::KeyboardModifiers block : {None, Qt::KeyboardModifiers(Qt::KeypadModifier)})
            both.append(QKeyCombination(mods | block, key));
    return both;
}

const std::initializer_list<Qt::Key> Arrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                               Qt::Key_Down};
const std::initializer_list<Qt::Key> Digits = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3,
                                               Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
                                               Qt::Key_8, Qt::Key_9};
} // namespace

QList<BoardKeyRow> boardKeyTable() {
    // The names are the keys' names as the manual pages write them; the board answers K,
    // P and the digits in every language.
    return {
        {Words::tr("Arrows: the first one shows the cursor on the top-left square; then they "
                   "move from square to bar to square."),
         //: A key's name, as the manual page writes it in your language.
         {Words::tr("Arrows")},
         bothBlocks(None, Arrows)},
        {Words::tr("Home and End go to the edge of the row, Ctrl with an arrow to the edge in "
                   "that direction, Ctrl+Home and Ctrl+End to the first and the last square."),
         //: Keys' names, as the manual page writes them in your language.
         {Words::tr("Home"), Words::tr("End"), Words::tr("Ctrl+arrows"), Words::tr("Ctrl+Home"),
          Words::tr("Ctrl+End")},
         bothBlocks(None, {Qt::Key_Home, Qt::Key_End}) + bothBlocks(Ctrl, Arrows) +
             bothBlocks(Ctrl, {Qt::Key_Home, Qt::Key_End})},
        {Words::tr("Space on a bar does what a click does: it marks a wall, removes it, or "
                   "takes back the domino whose middle it is."),
         {Words::tr("Space")},
         {Qt::Key_Space}},
        {Words::tr("Enter on a bar places the domino that its two squares show, if it is "
                   "still in the pile."),
         {Words::tr("Enter")},
         {Qt::Key_Return, QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)}},
        {Words::tr("Space or Enter on a square says what fits there, or which domino covers "
                   "it."),
         {Words::tr("Space"), Words::tr("Enter")},
         {}},
        //: R and C are the keys themselves; the board answers them in every language.
        {Words::tr("R reads the cursor's row, C its column; S tells the dominoes placed and "
                   "left and the walls."),
         //: The keys themselves: the board answers R, C and S in every language.
         {Words::tr("R"), Words::tr("C"), Words::tr("S")},
         {Qt::Key_R, Qt::Key_C, Qt::Key_S}},
        //: P is the key itself; the board answers P in every language.
        {Words::tr("P goes into the pile and back; there Left and Right go through the "
                   "dominoes left in order, Up and Down to the row above or below, Home and "
                   "End to the first and the last, and Space or Enter rings where one's "
                   "numbers stand."),
         //: The key itself: the board answers P in every language.
         {Words::tr("P")},
         {Qt::Key_P}},
        {Words::tr("Two digits, such as 3 and then 4, ring where the numbers of 3:4 stand."),
         {Words::tr("Two digits")},
         // Shift too, which AZERTY's digit row needs.
         bothBlocks(None, Digits) + bothBlocks(Qt::ShiftModifier, Digits)},
        {Words::tr("Ctrl+Z takes back the last move, a wall or a domino; Ctrl+Shift+Z or "
                   "Ctrl+Y makes it again."),
         {Words::tr("Ctrl+Z"), Words::tr("Ctrl+Shift+Z"), Words::tr("Ctrl+Y")},
         {QKeyCombination(Ctrl, Qt::Key_Z), QKeyCombination(Ctrl | Qt::ShiftModifier, Qt::Key_Z),
          QKeyCombination(Ctrl, Qt::Key_Y)}},
        //: New Puzzle and Exit are the board's two buttons, by their captions.
        {Words::tr("Tab goes to New Puzzle and Exit, and back to the cursor."),
         {Words::tr("Tab")},
         {Qt::Key_Tab, QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab)}},
        {Words::tr("Esc hides the cursor; a second Esc ends the game."),
         {Words::tr("Esc")},
         {Qt::Key_Escape}},
        //: K is the key itself; the board answers K in every language.
        {Words::tr("K shows these keys again; F1 and the Help menu explain the puzzle."),
         //: The key itself: the board answers K in every language.
         {Words::tr("K"), Words::tr("F1")},
         {Qt::Key_K, Qt::Key_F1}},
    };
}

} // namespace quorrel::ui
