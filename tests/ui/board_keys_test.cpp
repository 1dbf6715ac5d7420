// Keyboard play: the cursor's walk over squares, bars and the pile, what each key does
// there, and whole games won with key presses alone, sent to whichever widget has the
// focus, as the keyboard would.
#include "BoardKit.h"
#include "ModalKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "CursorMark.h"
#include "Forms.h"
#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "FrmWinDom.h"
#include "PileLabel.h"
#include "Square.h"

#include "ModQuorrel.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <set>
#include <tuple>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using quorrel::testkit::withModal;
using quorrel::testkit::settle;

namespace {
void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, k, mods);
}
void keys(Qt::Key k, int times) {
    for (int i = 0; i < times; ++i)
        key(k);
}

FrmDomMain* openActive(int n, unsigned seed) {
    FrmDomMain* board = openBoard(n, seededRandom(seed));
    board->activateWindow();
    if (!QTest::qWaitForWindowActive(board)) return nullptr;
    return board;
}

QWidget* barWidget(FrmDomMain* board, BarRef ref) {
    return bar(board, ref);
}

// From anywhere on the board to a bar, the way a player would count: to the first square,
// then along the first row or column, then across.
void walkTo(BarRef ref) {
    const ModQuorrel& m = game();
    key(Qt::Key_Home, Qt::ControlModifier);
    if (ref.family == Family::Vertical) {
        keys(Qt::Key_Down, 2 * (m.VBarRow(ref.index) - 1));
        keys(Qt::Key_Right, 2 * m.VBarCol(ref.index) - 1);
    } else {
        keys(Qt::Key_Right, 2 * (m.HBarCol(ref.index) - 1));
        keys(Qt::Key_Down, 2 * m.HBarRow(ref.index) - 1);
    }
}

// CursorMark has no meta-object of its own, so it goes by its name.
QWidget* cursorMark(FrmDomMain* board) {
    return board->client->findChild<QWidget*>("cursorMark", Qt::FindDirectChildrenOnly);
}

} // namespace

class BoardKeysTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // The walk: square, bar, square along rows of squares; bar to bar along rows of bars;
    // Home, End and Ctrl to the edges; never off the board nor onto a border bar.
    void cursorWalksSquaresAndBars() {
        FrmDomMain* board = openActive(4, 1); // 5 rows, 6 columns
        QVERIFY(board);
        const ModQuorrel& m = game();
        const auto V = [&](int r, int c) {
            return barWidget(board, {Family::Vertical, m.VBarIndex(Int(r), Int(c))});
        };
        const auto H = [&](int r, int c) {
            return barWidget(board, {Family::Horizontal, m.HBarIndex(Int(r), Int(c))});
        };
        const auto S = [&](int r, int c) { return static_cast<QWidget*>(square(board, Int(r), Int(c))); };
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
            {Qt::Key_Left, none, S(1, 1)}, {Qt::Key_Up, none, S(1, 1)},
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
            QVERIFY2(board->cursorTarget() == walk[i].at,
                     qPrintable(QString("step %1 at %2").arg(i).arg(board->cursorTarget()
                                                                      ? board->cursorTarget()->accessibleName()
                                                                      : "nothing")));
        }
    }

    // The mark frames the cursor's control from outside, black, yellow, black, and leaves the
    // control itself as it was; it shows on a white square, a silver, a black and a blue bar.
    void markShowsOnEveryColour() {
        FrmDomMain* board = openActive(3, 2);
        QVERIFY(board);
        const ModQuorrel& m = game();
        const BarRef joint = solution().front();
        const BarRef wall = joint.family == Family::Vertical
                                ? BarRef{Family::Horizontal, m.HBarIndex(1, 1)}
                                : BarRef{Family::Vertical, m.VBarIndex(1, 1)};
        auto* mark = cursorMark(board);
        QVERIFY(mark);
        const auto verifyFramed = [&](QWidget* target) {
            QCOMPARE(board->cursorTarget(), target);
            QVERIFY(mark->isVisible());
            const QImage shot = board->client->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect r = mark->geometry();
            const int y = r.center().y();
            const int x = r.center().x();
            // Left and top edges, outermost line first.
            for (const auto& [dx, dy, colour] :
                 {std::tuple{0, 0, QColor(Qt::black)}, {1, 1, QColor(CursorMark::Yellow)},
                  {2, 2, QColor(CursorMark::Yellow)}, {3, 3, QColor(Qt::black)}}) {
                QCOMPARE(QColor(shot.pixel(r.left() + dx, y)), QColor(colour));
                QCOMPARE(QColor(shot.pixel(x, r.top() + dy)), QColor(colour));
                QCOMPARE(QColor(shot.pixel(r.right() - dx, y)), QColor(colour));
            }
            // Inside, the control shows exactly as it does unframed.
            const QRect inside = r.adjusted(CursorMark::Thickness, CursorMark::Thickness,
                                            -CursorMark::Thickness, -CursorMark::Thickness);
            mark->hide();
            const QImage bare = board->client->grab().toImage().convertToFormat(QImage::Format_RGB32);
            mark->show();
            QCOMPARE(shot.copy(inside), bare.copy(inside));
        };
        key(Qt::Key_Right);
        verifyFramed(square(board, 1, 1));
        walkTo(wall);
        verifyFramed(barWidget(board, wall)); // silver
        key(Qt::Key_Space);
        QCOMPARE(m.State(wall), BarWall);
        verifyFramed(barWidget(board, wall)); // black, and raised above the mark no longer
        walkTo(joint);
        key(Qt::Key_Return);
        QCOMPARE(m.State(joint), BarJoint);
        verifyFramed(barWidget(board, joint)); // blue
        key(Qt::Key_P);
        verifyFramed(board->pileLabel(1));
    }

    // Tab leaves the board for New Puzzle and Exit and comes back to where the cursor was;
    // the first Esc hides the cursor, the second ends the program as it always did.
    void tabAndEscape() {
        QPointer<FrmDomMain> board = openActive(3, 3);
        QVERIFY(board);
        auto* mark = cursorMark(board);
        keys(Qt::Key_Right, 3);
        QWidget* at = board->cursorTarget();
        QCOMPARE(at, static_cast<QWidget*>(square(board, 1, 2)));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->CmdNew);
        QVERIFY(!board->cursorTarget());
        QVERIFY(!mark->isVisible());
        // Arrows on the visible buttons still move between them.
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), board->CmdExit);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board->CmdHidden);
        QCOMPARE(board->cursorTarget(), at);
        QVERIFY(mark->isVisible());
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), board->CmdExit);
        key(Qt::Key_Tab);

        key(Qt::Key_Escape);
        QVERIFY(!Forms::endRequested());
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
        QTRY_VERIFY(Forms::endRequested());
        settle();
        QVERIFY(board.isNull());
    }

    // In the pile the arrows pass over placed dominoes: Left and Right in reading order,
    // Up and Down to the nearest row that still has one. Space or Enter rings its numbers.
    void pileWalksWhatIsLeft() {
        FrmDomMain* board = openActive(3, 4);
        QVERIFY(board);
        const ModQuorrel& m = game();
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
            {Qt::Key_Left, pile(0, 1)}, {Qt::Key_Right, pile(2, 2)}, {Qt::Key_Right, pile(1, 3)},
            {Qt::Key_Right, pile(3, 3)}, {Qt::Key_Right, pile(3, 3)}, {Qt::Key_Up, pile(2, 2)},
            {Qt::Key_Up, pile(0, 1)},    {Qt::Key_Up, pile(0, 1)},    {Qt::Key_Down, pile(2, 2)},
            {Qt::Key_Down, pile(1, 3)},  {Qt::Key_End, pile(3, 3)},   {Qt::Key_Home, pile(0, 1)},
        };
        for (const auto& [k, at] : walk) {
            key(k);
            QCOMPARE(board->cursorTarget(), at);
        }
        key(Qt::Key_Space);
        QVERIFY(board->TmrEraseCircles->isActive());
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

    // Whatever control has the focus, in any window, the same mark frames it; the board's
    // hidden default button, out of sight, gets none.
    void focusIsFramedInEveryWindow() {
        const auto framed = [](QWidget* control) {
            QWidget* mark = control->parentWidget()->findChild<QWidget*>(
                "focusMark", Qt::FindDirectChildrenOnly);
            return mark && mark->isVisible() &&
                   mark->geometry() == control->geometry().adjusted(
                                           -CursorMark::Thickness, -CursorMark::Thickness,
                                           CursorMark::Thickness, CursorMark::Thickness);
        };
        Forms::showMenu();
        FrmMenu* menu = Forms::menu();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QVERIFY(framed(static_cast<QWidget*>(menu->ListPipSize)));
        key(Qt::Key_Tab);
        QVERIFY(framed(menu->CmdGen));
        QVERIFY(!framed(static_cast<QWidget*>(menu->ListPipSize)));
        reset();

        FrmDomMain* board = openActive(3, 1);
        QVERIFY(board);
        QVERIFY(!framed(board->CmdHidden));
        key(Qt::Key_Tab);
        QVERIFY(framed(board->CmdNew));
        key(Qt::Key_Tab);
        QVERIFY(framed(board->CmdExit));
        key(Qt::Key_Tab);
        QVERIFY(!framed(board->CmdExit));
    }

    // Two digits anywhere on the board ring that domino, in either order, whichever button
    // has the focus; digits of no domino and a placed domino ring nothing and say why.
    void digitsLocate() {
        FrmDomMain* board = openActive(3, 5);
        QVERIFY(board);
        const ModQuorrel& m = game();
        key(Qt::Key_3);
        QVERIFY(!board->TmrEraseCircles->isActive());
        key(Qt::Key_1);
        QVERIFY(board->TmrEraseCircles->isActive());
        bool ringed = false;
        for (Int c = 0; c < m.NumCells(); ++c)
            ringed = ringed || board->square(c)->ring().isValid();
        QVERIFY(ringed);
        QCOMPARE(news(board).left(12), QString("1:3 located:"));
        board->TmrEraseCircles->stop();

        key(Qt::Key_Tab);
        key(Qt::Key_4);
        key(Qt::Key_0);
        QVERIFY(!board->TmrEraseCircles->isActive());
        QCOMPARE(news(board), QString("no domino 0:4"));
        // Another key between the two digits starts the pair afresh.
        key(Qt::Key_2);
        key(Qt::Key_Tab);
        key(Qt::Key_2);
        QVERIFY(!board->TmrEraseCircles->isActive());
        key(Qt::Key_2);
        QVERIFY(board->TmrEraseCircles->isActive());
        board->TmrEraseCircles->stop();

        const BarRef joint = solution().front();
        const Int d = m.BarDomino(joint);
        QVERIFY(dropDomino(board, d, bar(board, joint), {2, 2}));
        key(Qt::Key(Qt::Key_0 + m.PipsOf[d][1]));
        key(Qt::Key(Qt::Key_0 + m.PipsOf[d][0]));
        QVERIFY(!board->TmrEraseCircles->isActive());
        QVERIFY(news(board).endsWith(" is on the board"));
    }

    // Whole games by keys alone: walls, a refused Enter, a take-back, every placement, and
    // the win dialog answered from the keyboard.
    void winsByKeysAlone_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("answer");
        QTest::newRow("3:3, Enter is Same Size") << 3 << int(Qt::Key_Return);
        QTest::newRow("6:6, Esc is Quit") << 6 << int(Qt::Key_Escape);
    }
    void winsByKeysAlone() {
        QFETCH(int, n);
        QFETCH(int, answer);
        QPointer<FrmDomMain> board = openActive(n, 6);
        QVERIFY(board);
        const ModQuorrel& m = game();
        const std::vector<BarRef> joints = solution();
        QCOMPARE(int(joints.size()), int(m.NumDominoes));
        key(Qt::Key_Right);

        // The first joint: a wall first, so that Enter is refused and says why.
        const BarRef first = joints.front();
        const Int firstDomino = m.BarDomino(first);
        walkTo(first);
        QCOMPARE(board->cursorTarget(), barWidget(board, first));
        // Every key that plays is said once, right away; a walk says nothing.
        const auto saysOnce = [&](Qt::Key k) {
            const int before = sayings(board);
            key(k);
            return sayings(board) == before + 1;
        };
        QVERIFY(saysOnce(Qt::Key_Space));
        QCOMPARE(m.State(first), BarWall);
        QCOMPARE(news(board), QString("wall"));
        QVERIFY(saysOnce(Qt::Key_Return));
        QCOMPARE(m.DominoesLeft, m.NumDominoes);
        QVERIFY(news(board).endsWith("not placed: wall"));
        QVERIFY(saysOnce(Qt::Key_Space));
        QCOMPARE(m.State(first), BarOpen);
        QCOMPARE(news(board), QString("wall removed"));
        QVERIFY(saysOnce(Qt::Key_Enter));
        QCOMPARE(m.State(first), BarJoint);
        QVERIFY(board->pileLabel(firstDomino)->isHidden());
        QCOMPARE(news(board), QString("placed %1:%2, %3 dominoes left")
                                  .arg(m.PipsOf[firstDomino][0])
                                  .arg(m.PipsOf[firstDomino][1])
                                  .arg(m.NumDominoes - 1));
        // Enter again on the joint: it lies there already, nothing changes.
        QVERIFY(saysOnce(Qt::Key_Return));
        QCOMPARE(m.DominoesLeft, Int(m.NumDominoes - 1));
        QVERIFY(news(board).endsWith("lies here already"));
        QVERIFY(saysOnce(Qt::Key_Space));
        QCOMPARE(m.State(first), BarOpen);
        QVERIFY(board->pileLabel(firstDomino)->isVisible());
        QVERIFY(news(board).startsWith("taken back "));
        const int walked = sayings(board);
        key(Qt::Key_Left);
        key(Qt::Key_Right);
        QCOMPARE(sayings(board), walked);

        for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
            walkTo(joints[i]);
            key(Qt::Key_Return);
            QCOMPARE(m.State(joints[i]), BarJoint);
        }
        QCOMPARE(m.DominoesLeft, Int(1));

        // Keys reach the dialog once it is the active window.
        bool answered = false;
        const bool came = withModal(
            [&] {
                walkTo(joints.back());
                key(Qt::Key_Return);
            },
            [&](QDialog* modal) {
                auto* dialog = dynamic_cast<FrmWinDom*>(modal);
                QVERIFY(dialog && dialog->isActiveWindow());
                answered = QApplication::focusWidget() == dialog->CmdSame;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(answer));
            });
        QVERIFY(came);
        QVERIFY(answered);
        settle();
        QVERIFY(board.isNull());
        if (answer == Qt::Key_Return) {
            // Same Size: a new board, its cursor hidden until the next arrow.
            QVERIFY(Forms::board());
            QVERIFY(!Forms::board()->cursorTarget());
            // The old board's game went with it.
            const ModQuorrel& fresh = Forms::board()->game();
            QCOMPARE(fresh.DominoesLeft, fresh.NumDominoes);
        } else {
            QVERIFY(!Forms::board());
            QCOMPARE(testkit::visibleTopLevels(), 0);
        }
    }
};

QTEST_MAIN(BoardKeysTest)
#include "board_keys_test.moc"
