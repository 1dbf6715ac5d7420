// Every word that each help window shows: its title, every label with text and every
// button shown, compared whole with the texts the game is written with.
#include "BoardKit.h"
#include "HelpKit.h"

#include "BoardWindow.h"
#include "HelpWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;

namespace {
// "Name: text" for the title and every visible label with text and button, by name.
QStringList shownTexts(const QDialog* w) {
    // Call this while the window is on the screen: isVisible() is false for the children of a
    // hidden window, which would leave just the title. Labels without text, such as ones that show
    // a picture, are passed over.
    QStringList texts{"title: " + w->windowTitle()};
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->objectName() + ": " + label->text();
    // Buttons have no test for empty text, so a visible button without a caption gives "name: "
    // and fails the comparison instead of going unnoticed.
    for (const QPushButton* button : w->findChildren<QPushButton*>())
        if (button->isVisible()) texts << button->objectName() + ": " + button->text();
    // findChildren returns widgets in an order that depends on how the window was built. Sorting
    // here and in the expected lists leaves that order out of the comparison, while a text shown
    // twice still counts twice.
    texts.sort();
    return texts;
}

// Shared by the full and the reduced What window. The comparison is exact, so the space at the end
// of each piece and the blank lines between paragraphs matter.
const QString WhatText =
    "This is a logic puzzle. The computer takes a set of dominoes, shuffles them and lays "
    "them out in a rectangle.\n\n"
    "It then shows you the grid of numbers, but not which of them belong together.\n\n"
    "Your job is to divide the board by LOGIC, so that it forms a proper set of dominoes "
    "again.";

// The same for every size of domino set, unlike the text of Tip 1, so it can be a constant.
const QString HowText =
    "Click (or right-click?) a little domino in the pile to locate its numbers on the "
    "board.\n\n"
    "Click a bar between two squares to mark it as a wall, or to unmark it.\n\n"
    "Drag a small domino onto an unmarked bar: for example, drag the 3:4 to a bar between a "
    "3 and a 4. It may be a vertical or a horizontal bar.\n\n"
    "You can also drag a little domino onto a square, but then it may not lie in the "
    "direction you wanted.\n\n"
    "The program only checks that a domino fits where you put it, not that this agrees with "
    "the solution it laid out. When all the small dominoes are on the board, you win.\n\n"
    "To remove a domino from the board, click the blue bar in its middle.\n\n"
    "Click Close to return to the game, or Tips for some general tips on solving this kind "
    "of puzzle.";

// `count` is how often one digit appears in a full set whose highest double is h, which is h + 2.
// With 6:6 as the highest, a digit meets the seven values 0 to 6 on seven dominoes and its own
// double holds it twice, making 8.
QString tipOneText(int count) {
    return "Go through the list of dominoes.\n"
           "Look for any pair that occurs ONLY ONCE on the board.\n\n"
           "It can be in any of four directions.  And remember, each digit appears " +
           QString::number(count) +
           " times on this size grid.\n\n"
           "(I usually look for doubles first.)\n-";
}

// Indexed by tip number, so the entries at 0 and 1 must stay to keep the others in place.
// tipTexts() takes Tip 1 from tipOneText() instead of from here.
const QString TipText[10] = {
    {},
    {}, // Tip 1 counts, above
    "Much can be learned by finding out what CAN'T be done.\n\n"
    "Wherever you know that two squares cannot belong together, put a wall between the two "
    "numbers.\n\n"
    "For example: you have already found the 2:5. Is there another 2 next to another 5?\n-",

    "Is there any square on the board that could say \"All my neighbors are the same "
    "number\"?\n\n"
    "For example, a 3 surrounded only by 6s.\n\n"
    "If so, put a wall between any OTHER pairs of those same two numbers.\n\n"
    "(Don't forget to check the corners.)\n-",

    "This one is a bit trickier.\n\n"
    "Are there two squares with the same number that could both say \"All my neighbors are "
    "the either A or B\"?\n\n"
    "For example, two 3s surrounded only by 4s and 5s.\n\n"
    "If so, put a wall between any other places where the first number touches one of the "
    "other two.\n\n"
    "If you followed this, you will understand 'Three, surrounded by three kinds' and so "
    "on.\n-",

    "Every domino covers two squares, so if the board is divided into two sections, each of "
    "them must hold an even number of squares.\n\n"
    "Obvious, but worth remembering when two areas are joined by a thin bridge, or when a "
    "rectangular area touches the rest of the unsolved squares at one corner only.\n-",

    "Most boards have more than one solution.\n"
    "That is no reason to start guessing, but a closed-off two by two area with 4 and 6 in "
    "one row and 6 and 2 in the other can be joined either way.\n\n"
    "The same goes for two separate areas holding, for example, 1,5,3,2 and 3,2,1,5. I'll "
    "let you work that one out.\n\n"
    "This can also happen on areas larger than 4 squares.\n-",

    "This is no lowering of standards: in a situation like the one in the diagram, a "
    "\"corner\", even one in the middle of the board, with the same number twice on a "
    "diagonal, you can put a wall in either of the marked places.\n\n"
    "Can you work out why?\n-",

    "Try to see what would happen if ...\n\n"
    "Especially when a move would lead to a dead end: then do the opposite.\n\n"
    "For example \"If I put a domino here, it would leave a 6:2 there and also there, which "
    "can't be good, so a wall goes there instead.\"\n\n"
    "What other examples can you think of?\n-",

    "Every change on the board affects other things, so recheck the board after every "
    "addition.\n\n"
    "For example, putting a 6:0 on the board may take away a possible 0:4, leaving only one "
    "place with that pair (or with the 6:3, maybe).\n\n"
    "What other tips can you think of?\n-",
};

// Indexed by tip number like TipText. Index 0 is a null pointer, so a lookup must use 1 to 9.
const char* const TipHeading[10] = {nullptr,
                                    "Look for one-of-a-kinds",
                                    "Build Walls",
                                    "One, Surrounded by one kind",
                                    "Two, Surrounded by two kinds",
                                    "Even amount of squares",
                                    "Multipe solutions are OK",
                                    "Cut corners",
                                    "Think ahead",
                                    "Recheck the board"};

// Builds what shownTexts() should return for tip n, which must be 1 to 9. `highDouble` affects Tip
// 1 alone. Tip 9 gives five entries, Tip 7 gives eight with its Next button and two captions, and
// the other tips give six.
QStringList tipTexts(int n, int highDouble) {
    QStringList texts{QString("title: Tip # %1").arg(n), QString("headingLabel: ") + TipHeading[n],
                      "bodyLabel: " + (n == 1 ? tipOneText(highDouble + 2) : TipText[n]),
                      n == 1 ? "backButton: &Back to How" : "backButton: &Back",
                      "closeButton: &Close"};
    // Tip 9 ends the chain and has no Next button. The "&" marks the access key and is part of
    // what text() returns, so a changed access key fails here too.
    if (n < 9) texts << "nextButton: Next &Tip";
    if (n == 7)
        texts
            << "exampleCaption: Example : In either of these cases, (notice the digonal in each "
               "case) ..."
            << "conclusionCaption: ... you can freely mark either one of the blue bars as a wall.";
    // Needed because shownTexts() sorts its list and QCOMPARE compares element by element.
    texts.sort();
    return texts;
}
} // namespace

// Each data row names a window, the highest double of the set and the full sorted list of texts.
// Comparing whole lists means that an added, missing or altered text fails, with no separate check
// for each.
class HelpTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row, so the board that the About row opens is reset before another test
    // needs one.
    void cleanup() { boardkit::reset(); }

    void wholeText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("highDouble");
        QTest::addColumn<QStringList>("texts");
        // The text itself starts with two spaces, so three follow the colon here. Trimming them
        // would break the match.
        const QString whatClosing =
            "closingLineLabel:   Click Close to return to the game, or the How "
            "button for instructions on using this interface.";
        QStringList what{"title: What's going on", "headingLabel: Welcome to Quorrel",
                         "bodyLabel: " + WhatText, whatClosing,
                         "howButton: How ...",     "closeButton: &Close"};
        what.sort();
        QTest::newRow("What") << "What" << 6 << what;
        // Without the How button the closing line, which refers to that button, has no place
        // either. Listing neither makes the row fail if one of them appears.
        QStringList reduced{"title: What's going on", "headingLabel: Welcome to Quorrel",
                            "bodyLabel: " + WhatText, "closeButton: &Close"};
        reduced.sort();
        QTest::newRow("reduced What") << "Reduced" << 6 << reduced;
        QStringList how{"title: How to use the program", "headingLabel: Welcome to Quorrel",
                        "bodyLabel: " + HowText,         "whatButton: &Back to What",
                        "tipsButton: &Tips ...",         "closeButton: &Close"};
        how.sort();
        QTest::newRow("How") << "How" << 6 << how;
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("Tip %d", n) << QString("Tip %1").arg(n) << 6 << tipTexts(n, 6);
        // These two rows show that the number in Tip 1 follows the set in play: 3 + 2 gives 5
        // times and 9 + 2 gives 11, against 8 in the row for 6.
        QTest::newRow("Tip 1 on 3:3") << "Tip 1" << 3 << tipTexts(1, 3);
        QTest::newRow("Tip 1 on 9:9") << "Tip 1" << 9 << tipTexts(1, 9);
        // The 3 in this row merely chooses the board that About is opened from; none of the texts
        // depends on it.
        QStringList about{
            "title: About",        "writtenByLabel: Written by", "authorLabel: the Quorrel team",
            "dateLabel: Feb 2001", "versionLabel: Version 2.0",  "okButton: OK"};
        about.sort();
        QTest::newRow("About") << "About" << 3 << about;
    }
    void wholeText() {
        QFETCH(QString, window);
        // QFETCH needs the very type given to addColumn, so the value is fetched as int and
        // converted to Int afterwards.
        QFETCH(int, highDouble);
        QFETCH(QStringList, texts);
        helpkit::OwnerWindow owner;
        // About opens from a board, the other windows from `owner`. In their rows `board` stays
        // null and is not used.
        ui::BoardWindow* board = window == "About" ? boardkit::openBoard(highDouble) : nullptr;
        const Int n = Int(highDouble);
        helpkit::inspect(
            [&] {
                // Names are matched before the tips, so whatever is left is taken as "Tip n": "Tip
                // 7" gives 7. A new window needs its own branch above the last one, or its name
                // would be read as a tip number.
                if (window == "What")
                    ui::openWhat(&owner, n);
                else if (window == "Reduced")
                    ui::openReducedWhat(&owner);
                else if (window == "How")
                    ui::openHow(&owner, n);
                else if (window == "About")
                    ui::openAbout(board);
                else
                    ui::openTip(&owner, window.section(' ', 1).toInt(), n);
            },
            [&](QDialog* w) { QCOMPARE(shownTexts(w), texts); });
    }
};

QTEST_MAIN(HelpTextsTest)
#include "help_texts_test.moc"
