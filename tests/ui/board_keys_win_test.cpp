// Whole games won with key presses alone.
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

#include "Game.h"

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
using quorrel::testkit::settle;
using quorrel::testkit::withModal;
using namespace quorrel::keyskit;

class BoardKeysWinTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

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
        QPointer<BoardWindow> board = openActive(n, 6);
        QVERIFY(board);
        const BoardState& m = game();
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
        // One left: the singular, from the English plural forms.
        QVERIFY2(news(board).endsWith(", 1 domino left"), qPrintable(news(board)));

        // Keys reach the dialog once it is the active window.
        bool answered = false;
        const bool came = withModal(
            [&] {
                walkTo(joints.back());
                key(Qt::Key_Return);
            },
            [&](QDialog* modal) {
                auto* dialog = dynamic_cast<WinDialog*>(modal);
                QVERIFY(dialog && dialog->isActiveWindow());
                answered = QApplication::focusWidget() == dialog->sameSizeButton();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(answer));
            });
        QVERIFY(came);
        QVERIFY(answered);
        settle();
        QVERIFY(board.isNull());
        if (answer == Qt::Key_Return) {
            // Same Size: a new board, its cursor hidden until the next arrow.
            QVERIFY(testkit::flow().board());
            QVERIFY(!testkit::flow().board()->cursorTarget());
            // The old board's game went with it.
            const BoardState& fresh = testkit::flow().board()->game().state();
            QCOMPARE(fresh.DominoesLeft, fresh.NumDominoes);
        } else {
            QVERIFY(!testkit::flow().board());
            QCOMPARE(testkit::visibleTopLevels(), 0);
        }
    }
};

QTEST_MAIN(BoardKeysWinTest)
#include "board_keys_win_test.moc"
