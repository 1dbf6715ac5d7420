// What the board's keys say beyond the moves: where a ring's numbers stand, and the keys
// themselves, one key away.
#include "A11yKit.h"
#include "BoardKit.h"
#include "KeysKit.h"
#include "ModalKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "MoveWords.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"

#include "BoardState.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <set>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using namespace quorrel::keyskit;
using quorrel::a11ykit::domino;
using quorrel::a11ykit::inFull;
using quorrel::a11ykit::nameOf;
using quorrel::a11ykit::placeOfDomino;

namespace {
// A line of squares as R and C say it, read off the board's squares: a covered one is
// disabled.
QString lineSaid(BoardWindow* board, const std::vector<std::pair<int, int>>& cells) {
    const BoardState& m = game();
    QStringList numbers;
    for (const auto& [r, c] : cells)
        numbers << QString::number(m.Value(Int(r), Int(c))) +
                       (square(board, Int(r), Int(c))->isEnabled() ? "" : " covered");
    return numbers.join(", ");
}

// Where a domino of the pile can still go, read off the board: two free squares side by
// side with its numbers and a silver bar between, in reading order, across before down.
QString placesSeen(BoardWindow* board, int a, int b) {
    const BoardState& m = game();
    QStringList places;
    for (Int r = 1; r <= m.NumRows; ++r)
        for (Int c = 1; c <= m.NumCols; ++c)
            for (const bool across : {true, false}) {
                const Int r2 = across ? r : Int(r + 1);
                const Int c2 = across ? Int(c + 1) : c;
                if (!m.OnBoard(r2, c2)) continue;
                const BarRef between = across ? BarRef{Family::Vertical, m.VBarIndex(r, c)}
                                              : BarRef{Family::Horizontal, m.HBarIndex(r, c)};
                const std::set<int> pair{m.Value(r, c), m.Value(r2, c2)};
                if (pair == std::set<int>{a, b} && square(board, r, c)->isEnabled() &&
                    square(board, r2, c2)->isEnabled() && bar(board, between)->color() == Silver)
                    places << placeOfDomino(between);
            }
    return places.isEmpty() ? "It can go nowhere now." : "It can go at " + places.join(", ") + ".";
}
} // namespace

class BoardKeysSaidTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // The words of a ring say where its rings stand, square by square, as the board shows
    // them, for a low number, a high one and a double, and leave out covered squares.
    void locatedWordsFollowTheRings() {
        BoardWindow* board = openActive(3, 5);
        QVERIFY(board);
        const BoardState& m = game();
        // Cover the dominoes that hold a 2 but not 2:2 itself.
        for (const BarRef& joint : solution()) {
            const Int d = m.BarDomino(joint);
            if ((m.PipsOf[d][0] == 2) != (m.PipsOf[d][1] == 2))
                QVERIFY(dropDomino(board, d, bar(board, joint), {2, 2}));
        }
        static const QRegularExpression row("row (\\d+) columns? ([\\d and]+)");
        for (const auto& [a, b] : {std::pair{1, 3}, {2, 2}, {0, 3}}) {
            const Int d = m.DominoOf[a][b];
            QVERIFY(m.InPile[d]);
            key(Qt::Key(Qt::Key_0 + a));
            key(Qt::Key(Qt::Key_0 + b));
            const QString said = news(board);
            const QString head = QString("%1:%2 located: ").arg(a).arg(b);
            QVERIFY2(said.startsWith(head), qPrintable(said));
            // The rings, then where the domino can still go, in a sentence of its own.
            const QString rings = said.section(". ", 0, 0);
            QCOMPARE(said.section(". ", 1), placesSeen(board, a, b));
            const QStringList parts = rings.mid(head.size()).split("; ");
            QCOMPARE(parts.size(), a == b ? 1 : 2);
            // Each number's squares as the words give them, against the rings drawn.
            for (int part = 0; part < parts.size(); ++part) {
                const int number = part == 0 ? a : b;
                const QColor colour = part == 0 ? QColor(Qt::blue) : QColor(Qt::red);
                std::set<std::pair<int, int>> told;
                for (auto found = row.globalMatch(parts[part]); found.hasNext();) {
                    const auto match = found.next();
                    for (const QString& col : match.captured(2).split(" and "))
                        told.insert({match.captured(1).toInt(), col.toInt()});
                }
                std::set<std::pair<int, int>> ringed;
                for (Int c = 0; c < m.NumCells(); ++c)
                    if (board->square(c)->ring() == colour) ringed.insert({m.CellRow(c), m.CellCol(c)});
                QCOMPARE(told, ringed);
                QCOMPARE(parts[part].startsWith(QString("%1 on no free square").arg(number)),
                         ringed.empty());
            }
            board->ringTimer()->stop();
        }
    }

    // R and C read the cursor's row and column, covered squares marked, and end with the
    // cursor's own place; S counts; an arrow into the edge, a jump and Enter on a square
    // each say something of their own.
    void keysReadTheBoard() {
        BoardWindow* board = openActive(3, 5);
        QVERIFY(board);
        const BoardState& m = game();
        const BarRef joint = solution().front();
        const Int d = m.BarDomino(joint);
        QVERIFY(dropDomino(board, d, bar(board, joint), {2, 2}));
        const auto [row, col] =
            std::pair{m.CellRow(cellsOf(m, joint)[0]), m.CellCol(cellsOf(m, joint)[0])};
        std::vector<std::pair<int, int>> across, down;
        for (int c = 1; c <= m.NumCols; ++c)
            across.push_back({row, c});
        for (int r = 1; r <= m.NumRows; ++r)
            down.push_back({r, col});

        // R shows the cursor, like an arrow, on the top-left square.
        key(Qt::Key_R);
        const QString first = nameOf(square(board, 1, 1));
        std::vector<std::pair<int, int>> top;
        for (int c = 1; c <= m.NumCols; ++c)
            top.push_back({1, c});
        QCOMPARE(news(board), "row 1: " + lineSaid(board, top) + ". " + first);
        // To the domino's first square: along row 1, then down.
        keys(Qt::Key_Right, 2 * (col - 1));
        keys(Qt::Key_Down, 2 * (row - 1));
        const QString here = nameOf(square(board, row, col));
        QVERIFY2(here.contains(", covered by " + domino(d) + ", "), qPrintable(here));
        key(Qt::Key_R);
        QCOMPARE(news(board),
                 QString("row %1: %2. %3").arg(row).arg(lineSaid(board, across), here));
        QVERIFY(news(board).contains(" covered, "));
        key(Qt::Key_C);
        QCOMPARE(news(board),
                 QString("column %1: %2. %3").arg(col).arg(lineSaid(board, down), here));
        key(Qt::Key_S);
        QCOMPARE(news(board), QString("placed 1, left 9, walls 0"));
        key(Qt::Key_Space);
        QCOMPARE(news(board), domino(d) + " lies here, at " + placeOfDomino(joint));

        // Home, End: the edge of the row; Ctrl+Home, already there, says the place again.
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(news(board), first);
        const int said = sayings(board);
        key(Qt::Key_Up);
        QCOMPARE(news(board), QString("top edge"));
        key(Qt::Key_Left);
        QCOMPARE(news(board), QString("left edge"));
        QCOMPARE(sayings(board), said + 2);
        // A jump onto a bar says where it lies, which a bar's name does not.
        key(Qt::Key_Down);
        key(Qt::Key_End);
        const BarRef last{Family::Horizontal, m.HBarIndex(1, m.NumCols)};
        QCOMPARE(board->cursorTarget(), static_cast<QWidget*>(bar(board, last)));
        QCOMPARE(news(board), inFull(bar(board, last)));
        QCOMPARE(nameOf(bar(board, last)), QString("open"));
        key(Qt::Key_S);
        key(Qt::Key_Space);
        key(Qt::Key_S);
        QCOMPARE(news(board), QString("placed 1, left 9, walls 1"));
    }

    // Enter or Space on a free square names the pile's dominoes that fit with it and on
    // which side, as the board shows them: free neighbours, silver bars, dominoes in the pile.
    void squareSaysWhatFits() {
        BoardWindow* board = openActive(3, 6);
        QVERIFY(board);
        const BoardState& m = game();
        QVERIFY(dropDomino(board, m.BarDomino(solution().front()), bar(board, solution().front()),
                           {2, 2}));
        key(Qt::Key_Right);
        keys(Qt::Key_Right, 2);
        keys(Qt::Key_Down, 2);
        const Int r = 2, c = 2;
        QStringList fits;
        const struct {
            Int r, c;
            BarRef between;
            const char* side;
        } sides[] = {
            {r, Int(c - 1), {Family::Vertical, m.VBarIndex(r, Int(c - 1))}, "left"},
            {Int(r - 1), c, {Family::Horizontal, m.HBarIndex(Int(r - 1), c)}, "above"},
            {Int(r + 1), c, {Family::Horizontal, m.HBarIndex(r, c)}, "below"},
            {r, Int(c + 1), {Family::Vertical, m.VBarIndex(r, c)}, "right"},
        };
        for (const auto& side : sides) {
            const Int d = m.DominoOf[m.Value(r, c)][m.Value(side.r, side.c)];
            if (bar(board, side.between)->color() == Silver && !board->pileLabel(d)->isHidden())
                fits << domino(d) + " " + side.side;
        }
        key(Qt::Key_Return);
        if (!square(board, r, c)->isEnabled()) QSKIP("the square is covered on this board");
        QCOMPARE(news(board),
                 fits.isEmpty() ? QString("nothing fits here") : "fits here: " + fits.join(", "));
    }

    // The pile's dominoes tell their place among those left and how many are left; a
    // refusal for a domino on the board says where it lies.
    void pileCountsAndRefusalsSayWhere() {
        BoardWindow* board = openActive(3, 7);
        QVERIFY(board);
        const BoardState& m = game();
        QCOMPARE(nameOf(board->pileLabel(m.DominoOf[0][0])), QString("0:0, 1 of 10"));
        QCOMPARE(nameOf(board->pileLabel(m.DominoOf[0][1])), QString("0:1, 2 of 10"));
        QCOMPARE(nameOf(board->pileLabel(m.DominoOf[3][3])), QString("3:3, 10 of 10"));
        // 0:1 placed: those after it move up one, and the count falls.
        BarRef placed{};
        for (const BarRef& joint : solution())
            if (m.BarDomino(joint) == m.DominoOf[0][1]) placed = joint;
        QVERIFY(dropDomino(board, m.DominoOf[0][1], bar(board, placed), {2, 2}));
        QCOMPARE(nameOf(board->pileLabel(m.DominoOf[0][0])), QString("0:0, 1 of 9"));
        QCOMPARE(nameOf(board->pileLabel(m.DominoOf[1][1])), QString("1:1, 2 of 9"));
        QCOMPARE(nameOf(board->pileLabel(m.DominoOf[0][1])), QString("domino 0:1, on the board"));
        // Any other open bar between a 0 and a 1 refuses it, saying where it lies.
        int refused = 0;
        for (Family family : {Family::Vertical, Family::Horizontal})
            for (Int i = 0; i < m.NumBars(family); ++i)
                if (m.State({family, i}) == BarOpen &&
                    m.BarDomino({family, i}) == m.DominoOf[0][1]) {
                    QCOMPARE(MoveWords::notPlaced(m, {family, i}),
                             "0:1 not placed: it lies at " + placeOfDomino(placed));
                    ++refused;
                }
        QVERIFY2(refused > 0, "no second place of 0:1 on this board");
    }

    // K opens the keys in a box of its own over the board, whatever the cursor does, and
    // leaves the game as it was.
    void keysAreOneKeyAway() {
        BoardWindow* board = openActive(3, 7);
        QVERIFY(board);
        key(Qt::Key_Right);
        QWidget* at = board->cursorTarget();
        QString title;
        QString text;
        QVERIFY(testkit::withModal([&] { key(Qt::Key_K); }, [&](QDialog* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            QCOMPARE(box->parentWidget(), board);
            box->accept();
        }));
        QCOMPARE(title, QString("Keys"));
        for (const char* told : {"Arrows", "Space on a bar", "Enter on a bar", "P goes into the pile",
                                 "Two digits", "Esc hides the cursor; a second Esc ends the game."})
            QVERIFY2(text.contains(told), told);
        // The cursor is where it was once the board has the keyboard again.
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        QTRY_COMPARE(board->cursorTarget(), at);
        QCOMPARE(game().DominoesLeft, game().NumDominoes);
    }
};

QTEST_MAIN(BoardKeysSaidTest)
#include "board_keys_said_test.moc"
