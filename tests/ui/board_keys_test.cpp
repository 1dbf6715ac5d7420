// Keyboard play: the cursor's walk over squares, bars and the pile, Tab and Esc, and the
// digits that locate a domino, sent to whichever widget has the focus.
#include "A11yKit.h"
#include "BoardKit.h"
#include "KeysKit.h"
#include "ModalKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "CursorMark.h"
#include "GameFlow.h"
#include "PileLabel.h"
#include "Square.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include "BoardState.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <set>
#include <tuple>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using quorrel::a11ykit::domino;
using quorrel::a11ykit::placeOfDomino;
using quorrel::testkit::settle;
using quorrel::testkit::withModal;
using namespace quorrel::keyskit;

class BoardKeysTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // The walk: square, bar, square along rows of squares; bar to bar along rows of bars;
    // Home, End and Ctrl to the edges; never off the board nor onto a border bar.
    void cursorWalksSquaresAndBars() {
        BoardWindow* board = openActive(4, 1); // 5 rows, 6 columns
        QVERIFY(board);
        const BoardState& m = game();
        const auto V = [&](int r, int c) {
            return barWidget(board, {Family::Vertical, m.VBarIndex(Int(r), Int(c))});
        };
        const auto H = [&](int r, int c) {
            return barWidget(board, {Family::Horizontal, m.HBarIndex(Int(r), Int(c))});
        };
        const auto S = [&](int r, int c) {
            return static_cast<QWidget*>(square(board, Int(r), Int(c)));
        };
        QVERIFY(!board->cursorTarget());
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            QWidget* at;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const std::vector<Press> walk = {
            {Qt::Key_Down, none, S(1, 1)}, // the first arrow only shows the cursor
            {Qt::Key_Left, none, S(1, 1)},  {Qt::Key_Up, none, S(1, 1)},
            {Qt::Key_Right, none, V(1, 1)}, {Qt::Key_Right, none, S(1, 2)},
            {Qt::Key_Down, none, H(1, 2)},  {Qt::Key_Right, none, H(1, 3)},
            {Qt::Key_Left, none, H(1, 2)},  {Qt::Key_Down, none, S(2, 2)},
            {Qt::Key_Right, none, V(2, 2)}, {Qt::Key_Down, none, V(3, 2)},
            {Qt::Key_Down, ctrl, V(5, 2)},  {Qt::Key_Down, none, V(5, 2)},
            {Qt::Key_Home, none, S(5, 1)},  {Qt::Key_End, none, S(5, 6)},
            {Qt::Key_Right, none, S(5, 6)}, {Qt::Key_Up, ctrl, S(1, 6)},
            {Qt::Key_Left, ctrl, S(1, 1)},  {Qt::Key_End, ctrl, S(5, 6)},
            {Qt::Key_Up, none, H(4, 6)},    {Qt::Key_Home, none, H(4, 1)},
            {Qt::Key_Home, ctrl, S(1, 1)},
        };
        for (std::size_t i = 0; i < walk.size(); ++i) {
            key(walk[i].key, walk[i].mods);
            QVERIFY2(
                board->cursorTarget() == walk[i].at,
                qPrintable(QString("step %1 at %2")
                               .arg(i)
                               .arg(board->cursorTarget() ? board->cursorTarget()->accessibleName()
                                                          : "nothing")));
        }
    }

    // Tab leaves the board for New Puzzle and Exit and comes back to where the cursor was;
    // the first Esc hides the cursor, the second ends the program as it always did.
    void tabAndEscape() {
        QPointer<BoardWindow> board = openActive(3, 3);
        QVERIFY(board);
        auto* mark = cursorMark(board);
        keys(Qt::Key_Right, 3);
        QWidget* at = board->cursorTarget();
        QCOMPARE(at, static_cast<QWidget*>(square(board, 1, 2)));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->newPuzzleButton());
        QVERIFY(!board->cursorTarget());
        QVERIFY(!mark->isVisible());
        // Arrows on the visible buttons still move between them.
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), board->exitButton());
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->hiddenButton());
        QCOMPARE(board->cursorTarget(), at);
        QVERIFY(mark->isVisible());
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), board->exitButton());
        key(Qt::Key_Tab);

        key(Qt::Key_Escape);
        QVERIFY(!testkit::flow().endRequested());
        QCOMPARE(news(board), QString("cursor hidden; Esc again ends the game"));
        QVERIFY(!board->cursorTarget());
        QVERIFY(!mark->isVisible());
        // Hidden again, Enter does nothing, as on a fresh board.
        key(Qt::Key_Return);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(game().DominoesLeft, game().NumDominoes);
        // The next arrow brings it back where it was.
        key(Qt::Key_Down);
        QCOMPARE(board->cursorTarget(), at);
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        QTRY_VERIFY(testkit::flow().endRequested());
        settle();
        QVERIFY(board.isNull());
    }

    // In the pile the arrows pass over placed dominoes: Left and Right in reading order,
    // Up and Down to the nearest row that still has one. Space or Enter rings its numbers.
    void pileWalksWhatIsLeft() {
        BoardWindow* board = openActive(3, 4);
        QVERIFY(board);
        const BoardState& m = game();
        // Place every domino but 0:1, 1:3, 2:2 and 3:3.
        const auto number = [&](int a, int b) { return m.DominoOf[a][b]; };
        const std::set<Int> keep = {number(0, 1), number(1, 3), number(2, 2), number(3, 3)};
        for (const BarRef& joint : solution())
            if (!keep.count(m.BarDomino(joint)))
                QVERIFY(dropDomino(board, m.BarDomino(joint), bar(board, joint), {2, 2}));
        const auto pile = [&](int a, int b) {
            return static_cast<QWidget*>(board->pileLabel(number(a, b)));
        };
        key(Qt::Key_P); // shows the cursor and goes in at once; 0:0 is placed, 0:1 follows it
        QCOMPARE(board->cursorTarget(), pile(0, 1));
        const std::vector<std::pair<Qt::Key, QWidget*>> walk = {
            {Qt::Key_Left, pile(0, 1)},  {Qt::Key_Right, pile(2, 2)}, {Qt::Key_Right, pile(1, 3)},
            {Qt::Key_Right, pile(3, 3)}, {Qt::Key_Right, pile(3, 3)}, {Qt::Key_Up, pile(2, 2)},
            {Qt::Key_Up, pile(0, 1)},    {Qt::Key_Up, pile(0, 1)},    {Qt::Key_Down, pile(2, 2)},
            {Qt::Key_Down, pile(1, 3)},  {Qt::Key_End, pile(3, 3)},   {Qt::Key_Home, pile(0, 1)},
        };
        for (const auto& [k, at] : walk) {
            key(k);
            QCOMPARE(board->cursorTarget(), at);
        }
        key(Qt::Key_Space);
        QVERIFY(board->ringTimer()->isActive());
        QVERIFY(news(board).startsWith("0:1 located: 0 "));
        // Back on the board where the cursor left it, and in again where it was.
        key(Qt::Key_P);
        QCOMPARE(board->cursorTarget(), static_cast<QWidget*>(square(board, 1, 1)));
        // The words are said, not left on the domino, which still says how it is played.
        QVERIFY(!pile(0, 1)->accessibleDescription().isEmpty());
        QVERIFY(!pile(0, 1)->accessibleDescription().contains("located"));
        key(Qt::Key_P);
        QCOMPARE(board->cursorTarget(), pile(0, 1));
        // The mouse places the domino the cursor is on: the cursor goes to the next one.
        for (const BarRef& joint : solution())
            if (m.BarDomino(joint) == number(0, 1))
                QVERIFY(dropDomino(board, number(0, 1), bar(board, joint), {2, 2}));
        QCOMPARE(board->cursorTarget(), pile(2, 2));
    }

    // Two digits anywhere on the board ring that domino, in either order, whichever button
    // has the focus; digits of no domino and a placed domino ring nothing and say why.
    void digitsLocate() {
        BoardWindow* board = openActive(3, 5);
        QVERIFY(board);
        const BoardState& m = game();
        key(Qt::Key_3);
        QVERIFY(!board->ringTimer()->isActive());
        key(Qt::Key_1);
        QVERIFY(board->ringTimer()->isActive());
        bool ringed = false;
        for (Int c = 0; c < m.NumCells(); ++c)
            ringed = ringed || board->square(c)->ring().isValid();
        QVERIFY(ringed);
        QCOMPARE(news(board).left(12), QString("1:3 located:"));
        board->ringTimer()->stop();

        key(Qt::Key_Tab);
        key(Qt::Key_4);
        key(Qt::Key_0);
        QVERIFY(!board->ringTimer()->isActive());
        QCOMPARE(news(board), QString("no domino 0:4"));
        // Another key between the two digits starts the pair afresh.
        key(Qt::Key_2);
        key(Qt::Key_Tab);
        key(Qt::Key_2);
        QVERIFY(!board->ringTimer()->isActive());
        key(Qt::Key_2);
        QVERIFY(board->ringTimer()->isActive());
        board->ringTimer()->stop();

        const BarRef joint = solution().front();
        const Int d = m.BarDomino(joint);
        QVERIFY(dropDomino(board, d, bar(board, joint), {2, 2}));
        key(Qt::Key(Qt::Key_0 + m.PipsOf[d][1]));
        key(Qt::Key(Qt::Key_0 + m.PipsOf[d][0]));
        QVERIFY(!board->ringTimer()->isActive());
        QCOMPARE(news(board), domino(d) + " is on the board at " + placeOfDomino(joint));
    }
};

QTEST_MAIN(BoardKeysTest)
#include "board_keys_test.moc"
