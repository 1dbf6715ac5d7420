// Dragging pile dominoes onto bars and squares: where each drop lays its domino, which
// drops lay nothing, and what the window repaints.
#include "BoardKit.h"
#include "PlayKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"
#include "WindowDrag.h"

#include "BoardState.h"
#include "DominoMime.h"

#include <QDrag>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using namespace quorrel::playkit;

namespace {
BarRef V(Int i) {
    return {Family::Vertical, i};
}
} // namespace

class BoardDropTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row as well, so the rows don't share a board.
    void cleanup() { reset(); }

    // The drag starts on the press itself and carries the domino number with the id of
    // the drag; the right button starts none.
    void leftPressDragsTheDomino() {
        BoardWindow* board = openBoard(6);
        PileLabel* label = board->pileLabel(20);
        const std::unique_ptr<QMimeData> data = dragData(label);
        QVERIFY(data->hasFormat(DominoMimeType));
        QCOMPARE(pileDragOf(data.get()).domino, Int(20));
        QVERIFY(!pileDragOf(data.get()).id.isEmpty());
        QVERIFY(pileDragOf(dragData(label).get()).id != pileDragOf(data.get()).id);

        QTest::mousePress(label, Qt::RightButton);
        QVERIFY(!label->findChild<QDrag*>());
        QTest::mouseRelease(label, Qt::RightButton);
    }

    void dropOnABarPlacesAcrossIt_data() {
        QTest::addColumn<int>("family");
        QTest::newRow("vertical bar: across") << int(Family::Vertical);
        QTest::newRow("horizontal bar: down") << int(Family::Horizontal);
    }
    void dropOnABarPlacesAcrossIt() {
        QFETCH(int, family);
        BoardWindow* board = openBoard(6);
        const BarRef joint = openBar(Family(family));
        QVERIFY(joint.index >= 0);
        const Int domino = game().BarDomino(joint);
        // The drop point plays no part on a bar.
        QVERIFY(dropDomino(board, domino, bar(board, joint), QPoint(1, 1)));
        verifyPlaced(board, joint, domino);
        QCOMPARE(game().DominoesLeft, Int(game().NumDominoes - 1));
    }

    // The drag the board's window carries itself (Wayland's): the release over a bar places
    // the domino across it; Esc, or a release over no place to drop on, drops nothing and
    // ends the drag, so a later release lays nothing either.
    void dragInTheWindow_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("released over the bar") << "bar";
        QTest::newRow("Esc, then released over the bar") << "Esc";
        QTest::newRow("released over the pile") << "pile";
    }
    void dragInTheWindow() {
        QFETCH(QString, end);
        BoardWindow* board = openBoard(6);
        const BarRef joint = openBar(Family::Vertical);
        const Int domino = game().BarDomino(joint);
        PileLabel* label = board->pileLabel(domino);
        QWidget* onto = bar(board, joint);
        const QPoint onBar = label->mapFrom(board, onto->mapTo(board, onto->rect().center()));
        // As the pointer goes while the button that pressed the label is held: to the label.
        const auto send = [label](QEvent::Type type, QPoint at) {
            QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, {});
            QApplication::sendEvent(label, &event);
        };
        dragInWindow(label, domino);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        send(QEvent::MouseMove, label->rect().center() + QPoint(0, 1));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        send(QEvent::MouseMove, onBar);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        if (end == "Esc") QTest::keyClick(board, Qt::Key_Escape);
        if (end == "pile") send(QEvent::MouseButtonRelease, label->rect().center());
        if (end != "bar") QVERIFY(!QGuiApplication::overrideCursor());
        send(QEvent::MouseButtonRelease, onBar);
        QVERIFY(!QGuiApplication::overrideCursor());
        if (end == "bar") {
            verifyPlaced(board, joint, domino);
        } else {
            QVERIFY(!label->isHidden());
            QCOMPARE(game().DominoesLeft, game().NumDominoes);
            QVERIFY(!board->isHidden()); // Esc went to the drag, not to Exit
        }
    }

    // Drops that must leave the game exactly as it was.
    void dropThatFitsNowherePlacesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("wrong domino on an open bar") << "wrong";
        QTest::newRow("on a wall") << "wall";
        QTest::newRow("on a border bar") << "border";
        QTest::newRow("on a joint") << "joint";
        QTest::newRow("on a locked side") << "side";
        QTest::newRow("on a covered square") << "covered";
        QTest::newRow("on a pile label") << "label";
        QTest::newRow("on the background") << "client";
        QTest::newRow("on a button") << "button";
    }
    void dropThatFitsNowherePlacesNothing() {
        QFETCH(QString, target);
        BoardWindow* board = openBoard(6);
        const BoardState& m = game();
        // A placed domino gives a joint, locked sides and covered squares to aim at.
        const BarRef placed = openBar(Family::Vertical);
        QVERIFY(dropDomino(board, m.BarDomino(placed), bar(board, placed), {3, 20}));
        const BarRef open = openBar(Family::Horizontal);
        const Int fitting = m.BarDomino(open);
        Int other = 1;
        while (other == fitting || !m.InPile[other])
            ++other;
        QWidget* onto = nullptr;
        Int domino = fitting;
        QPoint at(3, 3);
        if (target == "wrong") {
            onto = bar(board, open);
            domino = other;
        } else if (target == "wall") {
            QTest::mouseClick(bar(board, open), Qt::LeftButton);
            QCOMPARE(m.State(open), BarWall);
            onto = bar(board, open);
        } else if (target == "border") {
            onto = board->bar({Family::Vertical, 0});
        } else if (target == "joint") {
            onto = bar(board, placed);
        } else if (target == "side") {
            onto = bar(board, V(Int(placed.index + 1)));
        } else if (target == "covered") {
            onto = square(board, m.VBarRow(placed.index), m.VBarCol(placed.index));
            at = QPoint(16, 16);
        } else if (target == "label") {
            onto = board->pileLabel(fitting);
        } else if (target == "client") {
            onto = board->client();
            at = QPoint(5, 5);
        } else {
            onto = board->newPuzzleButton();
        }
        const PlayState before(m);
        const std::unique_ptr<QMimeData> data = dragData(board->pileLabel(domino));
        drop(onto, *data, at);
        QVERIFY(PlayState(m) == before);
        QVERIFY(board->pileLabel(domino)->isVisible());
    }

    // A drop on a square takes the nearest side that fits; the cases pick squares whose
    // fitting sides make the choice visible.
    void dropOnASquareTakesTheNearestFittingSide_data() {
        QTest::addColumn<QList<int>>("fitting");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("firstColumn");
        QTest::newRow("middle, left and right fit: left first")
            << QList<int>{Left, Right} << QPoint(16, 16) << int(Left) << false;
        QTest::newRow("middle, top and bottom fit: top first")
            << QList<int>{Top, Bottom} << QPoint(16, 16) << int(Top) << false;
        QTest::newRow("near the right edge, left and right fit")
            << QList<int>{Left, Right} << QPoint(29, 15) << int(Right) << false;
        QTest::newRow("near the bottom edge, only the top fits")
            << QList<int>{Top} << QPoint(15, 31) << int(Top) << false;
        QTest::newRow("first column, at the left border")
            << QList<int>{Right} << QPoint(0, 16) << int(Right) << true;
        QTest::newRow("first column, near the border, bottom fits")
            << QList<int>{Bottom} << QPoint(1, 20) << int(Bottom) << true;
    }
    void dropOnASquareTakesTheNearestFittingSide() {
        QFETCH(QList<int>, fitting);
        QFETCH(QPoint, at);
        QFETCH(int, expected);
        QFETCH(bool, firstColumn);
        std::vector<Side> sides;
        for (int s : fitting)
            sides.push_back(Side(s));
        // Big boards have every kind of neighbourhood somewhere.
        BoardWindow* board = nullptr;
        Fit fit;
        for (unsigned seed = 1; seed < 40 && fit.cell < 0; ++seed) {
            reset();
            board = openBoard(9, seededRandom(seed));
            fit = findFit(sides, firstColumn);
        }
        QVERIFY2(fit.cell >= 0, "no board with such a square");
        QVERIFY(dropDomino(board, fit.domino, board->square(fit.cell), at));
        verifyPlaced(board, sideOf(fit.cell, Side(expected)), fit.domino);
    }

    // A wall on the nearest side turns the domino to the next side that fits.
    void wallSendsTheDominoToAFartherSide() {
        BoardWindow* board = nullptr;
        Fit fit;
        for (unsigned seed = 1; seed < 40 && fit.cell < 0; ++seed) {
            reset();
            board = openBoard(9, seededRandom(seed));
            fit = findFit({Left, Right});
        }
        QVERIFY(fit.cell >= 0);
        QTest::mouseClick(bar(board, sideOf(fit.cell, Left)), Qt::LeftButton);
        QVERIFY(dropDomino(board, fit.domino, board->square(fit.cell), QPoint(2, 16)));
        verifyPlaced(board, sideOf(fit.cell, Right), fit.domino);
        QCOMPARE(game().State(sideOf(fit.cell, Left)), Int(BarWall + BarLockStep));
    }
};

QTEST_MAIN(BoardDropTest)
#include "board_drop_test.moc"
