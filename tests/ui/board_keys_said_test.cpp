// What the board's keys say beyond the moves: where a ring's numbers stand, and the keys
// themselves, one key away.
#include "BoardKit.h"
#include "KeysKit.h"
#include "ModalKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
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
