/*
 * Builds the body texts of the help windows as plain strings, translating each paragraph on its
 * own at the moment of the call and then joining the results. Line breaks between paragraphs are
 * added after translation, so translators work on single paragraphs. Tips also pass through
 * `tipText`, which appends the same `ClosingLine` that `spokenTip` later strips. Nothing is cached
 * between calls, so a new call picks up whatever translation is installed by then.
 */
#include "HelpTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace quorrel::ui::HelpTexts {

namespace {
// The translation context of the help windows' texts; one template a paragraph.
struct Words {
    // The macro's argument is the context name under which translations are looked up: change it
    // and existing translations no longer match, leaving the English source text. The `tr` it
    // declares is static, so no `Words` object is needed.
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)
};

// Puts one blank line between neighbours and nothing before the first or after the last; a single
// part comes back unchanged.
QString paragraphs(const QStringList& parts) {
    return parts.join("\n\n");
}

// Tips close on a line of their own holding a dash.
const QString ClosingLine = QStringLiteral("\n-");

// The other overload ends here too, so both kinds of tip close identically.
QString tipText(const QString& body) {
    return body + ClosingLine;
}

// A tip that opens on a line of its own above its paragraphs.
QString tipText(const QString& lead, const QStringList& parts) {
    // A lead "L" with parts "A" and "B" becomes "L\nA\n\nB\n-": a single break after the lead, a
    // blank line between the paragraphs.
    return tipText(lead + "\n" + paragraphs(parts));
}
} // namespace

QString what() {
    return paragraphs({
        Words::tr("This is a logic puzzle. The computer takes a set of dominoes, shuffles them and "
                  "lays them out in a rectangle."),
        Words::tr("It then shows you the grid of numbers, but not which of them belong together."),
        Words::tr("Your job is to divide the board by LOGIC, so that it forms a proper set of "
                  "dominoes again."),
    });
}

// Kept apart from `what()` because the reduced form of the window has no How button to point to.
// The two leading spaces belong to the translation key, so removing them would orphan existing
// translations.
QString whatClosingLine() {
    return Words::tr(
        "  Click Close to return to the game, or the How button for instructions on using "
        "this interface.");
}

QString how() {
    return paragraphs({
        Words::tr(
            "Click (or right-click?) a little domino in the pile to locate its numbers on the "
            "board."),
        Words::tr("Click a bar between two squares to mark it as a wall, or to unmark it."),
        Words::tr("Drag a small domino onto an unmarked bar: for example, drag the 3:4 to a bar "
                  "between a 3 and a 4. It may be a vertical or a horizontal bar."),
        Words::tr("You can also drag a little domino onto a square, but then it may not lie in the "
                  "direction you wanted."),
        Words::tr(
            "The program only checks that a domino fits where you put it, not that this agrees "
            "with the solution it laid out. When all the small dominoes are on the board, you "
            "win."),
        Words::tr("To remove a domino from the board, click the blue bar in its middle."),
        Words::tr(
            "Click Close to return to the game, or Tips for some general tips on solving this "
            "kind of puzzle."),
    });
}

// `n` runs from 1 to 9, as in `HelpPage::tip`; `highDouble` affects only Tip 1.
QString tip(int n, Int highDouble) {
    switch (n) {
    // In a double-N set a digit pairs once with each of the N other digits and twice with itself
    // on its double, hence N + 2: 8 times for double-six. The count passed to `tr` replaces %n and
    // also selects the plural form in a translation.
    case 1:
        return tipText(
            Words::tr("Go through the list of dominoes."),
            {
                Words::tr("Look for any pair that occurs ONLY ONCE on the board."),
                //: %n is how often each digit occurs in the set on the board (5 to 11).
                Words::tr("It can be in any of four directions.  And remember, each digit "
                          "appears %n times on this size grid.",
                          nullptr, int(highDouble + 2)),
                Words::tr("(I usually look for doubles first.)"),
            });
    case 2:
        return tipText(paragraphs({
            Words::tr("Much can be learned by finding out what CAN'T be done."),
            Words::tr(
                "Wherever you know that two squares cannot belong together, put a wall between "
                "the two numbers."),
            Words::tr("For example: you have already found the 2:5. Is there another 2 next to "
                      "another 5?"),
        }));
    // The reasoning rests on each domino occurring once: a 3 with only 6s around it must use the
    // 3:6, so no other 3 and 6 can be joined.
    case 3:
        return tipText(paragraphs({
            Words::tr("Is there any square on the board that could say \"All my neighbors are the "
                      "same number\"?"),
            Words::tr("For example, a 3 surrounded only by 6s."),
            Words::tr("If so, put a wall between any OTHER pairs of those same two numbers."),
            Words::tr("(Don't forget to check the corners.)"),
        }));
    // The two 3s cannot both take the 3:4, so between them they use up the 3:4 and the 3:5, which
    // rules out those pairs elsewhere.
    case 4:
        return tipText(paragraphs({
            Words::tr("This one is a bit trickier."),
            Words::tr("Are there two squares with the same number that could both say \"All my "
                      "neighbors are the either A or B\"?"),
            Words::tr("For example, two 3s surrounded only by 4s and 5s."),
            Words::tr(
                "If so, put a wall between any other places where the first number touches one "
                "of the other two."),
            Words::tr(
                "If you followed this, you will understand 'Three, surrounded by three kinds' "
                "and so on."),
        }));
    case 5:
        return tipText(paragraphs({
            Words::tr(
                "Every domino covers two squares, so if the board is divided into two sections, "
                "each of them must hold an even number of squares."),
            Words::tr(
                "Obvious, but worth remembering when two areas are joined by a thin bridge, or "
                "when a rectangular area touches the rest of the unsolved squares at one corner "
                "only."),
        }));
    // In the example, joining along the rows or down the columns gives the same two dominoes, 4:6
    // and 6:2.
    case 6:
        return tipText(
            Words::tr("Most boards have more than one solution."),
            {
                Words::tr("That is no reason to start guessing, but a closed-off two by two "
                          "area with 4 and 6 in one row and 6 and 2 in the other can be "
                          "joined either way."),
                Words::tr("The same goes for two separate areas holding, for example, "
                          "1,5,3,2 and 3,2,1,5. I'll let you work that one out."),
                Words::tr("This can also happen on areas larger than 4 squares."),
            });
    // The wording relies on a diagram being shown with it; only the text comes from here.
    case 7:
        return tipText(paragraphs({
            Words::tr(
                "This is no lowering of standards: in a situation like the one in the diagram, "
                "a \"corner\", even one in the middle of the board, with the same number twice "
                "on a diagonal, you can put a wall in either of the marked places."),
            Words::tr("Can you work out why?"),
        }));
    case 8:
        return tipText(paragraphs({
            Words::tr("Try to see what would happen if ..."),
            Words::tr("Especially when a move would lead to a dead end: then do the opposite."),
            Words::tr("For example \"If I put a domino here, it would leave a 6:2 there and also "
                      "there, which can't be good, so a wall goes there instead.\""),
            Words::tr("What other examples can you think of?"),
        }));
    case 9:
        return tipText(paragraphs({
            Words::tr("Every change on the board affects other things, so recheck the board after "
                      "every addition."),
            Words::tr(
                "For example, putting a 6:0 on the board may take away a possible 0:4, leaving "
                "only one place with that pair (or with the 6:3, maybe)."),
            Words::tr("What other tips can you think of?"),
        }));
    // An unknown number yields an empty string, without even the closing dash.
    default:
        return {};
    }
}

// Derived from `tip` rather than written separately, so the spoken and displayed wording cannot
// drift apart.
QString spokenTip(int n, Int highDouble) {
    QString text = tip(n, highDouble);
    // The check keeps text without the closing line, such as the empty result for an unknown tip,
    // as it is. Otherwise just the final line break and dash go; dashes inside the tip stay.
    if (text.endsWith(ClosingLine)) text.chop(ClosingLine.size());
    return text;
}

} // namespace quorrel::ui::HelpTexts
