// A laptop screen at 150 %: 1366 x 768 pixels leave 911 x 512 for windows, narrower than
// the 9:9 board's 948. The board is drawn smaller as a whole, wholly on the screen, and
// plays the same: the nearest-side rule of a drop, the rings and the keyboard cursor
// follow the smaller squares, and the game is won as on any board.
#include "BoardKit.h"
#include "PlayKit.h"

#include "Bar.h"
#include "BoardGeometry.h"
#include "BoardWindow.h"
#include "CursorMark.h"
#include "PileLabel.h"
#include "Square.h"
#include "WinDialog.h"

#include "Game.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;

namespace {
// Every control the player sees, in the client's coordinates.
std::vector<QWidget*> visibleControls(BoardWindow* board) {
    const BoardState& m = board->game().state();
    std::vector<QWidget*> all{board->newPuzzleButton(), board->exitButton()};
    for (Int cell = 0; cell < m.NumCells(); ++cell) all.push_back(board->square(cell));
    for (Int v = 0; v < m.NumVBars(); ++v) all.push_back(board->bar({Family::Vertical, v}));
    for (Int h = 0; h < m.NumHBars(); ++h) all.push_back(board->bar({Family::Horizontal, h}));
    for (Int k = 1; k <= m.NumDominoes; ++k) all.push_back(board->pileLabel(k));
    std::erase_if(all, [](QWidget* w) { return w->isHidden(); });
    return all;
}
} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(QGuiApplication::primaryScreen()->geometry().width() < 948);
    }
    void cleanup() { reset(); }

    void nineByNineFitsAndIsWon() {
        BoardWindow* board = openBoard(9);
        const QRect room = board->screen()->availableGeometry();
        QVERIFY2(room.contains(board->frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4").arg(board->frameGeometry().x())
                                .arg(board->frameGeometry().y())
                                .arg(board->frameGeometry().width())
                                .arg(board->frameGeometry().height())));
        // Only as much smaller as it must be: the frame takes the screen's whole width.
        QVERIFY(board->frameGeometry().width() >= room.width() - 2);
        const QRect client = board->client()->rect();
        for (QWidget* w : visibleControls(board))
            QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
        // Text still fits its button.
        for (QPushButton* b : {board->newPuzzleButton(), board->exitButton()})
            QVERIFY(b->fontMetrics().horizontalAdvance(b->text().remove('&')) < b->width() - 8);

        // The squares, bars and pile keep their pattern, smaller: bars fill the gaps
        // between squares exactly, and black borders close around the board.
        const BoardState& m = board->game().state();
        const int side = board->square(0)->width();
        QVERIFY(side < BoardGeometry::SquareSize && side >= 29);
        for (Int row = 1; row <= m.NumRows; ++row)
            for (Int col = 1; col < m.NumCols; ++col) {
                const QRect left = square(board, row, col)->geometry();
                const QRect right = square(board, row, Int(col + 1))->geometry();
                const QRect gap = bar(board, {Family::Vertical, m.VBarIndex(row, col)})->geometry();
                QCOMPARE(gap.left(), left.right() + 1);
                QCOMPARE(gap.right(), right.left() - 1);
                QVERIFY(gap.top() < left.top() && gap.bottom() > left.bottom());
            }
        QVERIFY(blackBarsOnTop(board));

        bool chosen = false;
        QVERIFY(playkit::winBoard(board, [&](WinDialog* win) {
            chosen = true;
            QTest::mouseClick(win->quitButton(), Qt::LeftButton);
        }));
        QVERIFY(chosen);
    }

    // Each length of the smaller board is its designed length scaled and rounded once: a
    // pitch is not a rounded square plus a rounded gap, which at most factors would be a
    // pixel more or less and move the last column by as many pixels as it has columns. And
    // every square is alike, at an even pitch, on the board itself.
    void everyLengthIsScaledAndRoundedOnce() {
        namespace G = BoardGeometry;
        for (int percent = 25; percent <= 100; ++percent) {
            const double f = percent / 100.0;
            const G::Metrics k = G::Scale(f).metrics();
            const auto once = [f](int design) { return roundHalfEven(design * f); };
            const QString at = QString("at %1 %").arg(percent);
            QVERIFY2(k.origin == once(G::Origin) && k.square == once(G::SquareSize) &&
                         k.pitch() == once(G::Pitch),
                     qPrintable(at));
            QVERIFY2(k.pileColumnStep == once(G::PileColumnStep) &&
                         k.pileRowStep == once(G::PileRowStep) &&
                         k.pileGap == once(G::Design.pileGap) &&
                         k.buttonMargin == once(G::ButtonMargin) &&
                         k.pileLabel ==
                             QSize(once(G::PileLabelSize.width()), once(G::PileLabelSize.height())),
                     qPrintable(at));
        }

        BoardWindow* board = openBoard(9);
        const BoardState& m = board->game().state();
        const QRect first = square(board, 1, 1)->geometry();
        const int pitch = square(board, 1, 2)->geometry().left() - first.left();
        QVERIFY(first.width() < G::SquareSize);
        for (Int row = 1; row <= m.NumRows; ++row)
            for (Int col = 1; col <= m.NumCols; ++col)
                QCOMPARE(square(board, row, col)->geometry(),
                         first.translated((col - 1) * pitch, (row - 1) * pitch));
    }

    // The drop point counts in the smaller square's own pixels. Near its bottom-right
    // corner, just inside the middle, bottom and right are nearest, bottom first; were the
    // point read against the designed 32 pixels, left would come first.
    void dropTakesTheNearestSideOfTheSmallerSquare() {
        BoardWindow* board = nullptr;
        Fit fit;
        for (unsigned seed = 1; seed < 40 && fit.cell < 0; ++seed) {
            reset();
            board = openBoard(9, seededRandom(seed));
            fit = findFit({Left, Bottom});
        }
        QVERIFY2(fit.cell >= 0, "no board with such a square");
        const QSize size = board->square(fit.cell)->size();
        QVERIFY(size.width() < BoardGeometry::SquareSize);
        const int inset = (size.width() - 1) / 2;
        QVERIFY(dropDomino(board, fit.domino, board->square(fit.cell),
                           QPoint(size.width() - inset, size.height() - inset)));
        QCOMPARE(board->game().state().State(sideOf(fit.cell, Bottom)), BarJoint);
    }

    // Rings sit on the smaller squares as on the big ones: their band touches the middle
    // of every edge and leaves the centre and the corners to the face.
    void ringsFitTheSmallerSquares() {
        BoardWindow* board = openBoard(9);
        const BoardState& m = board->game().state();
        const Int domino = m.DominoOf[0][1];
        QTest::mouseClick(board->pileLabel(domino), Qt::RightButton);
        int ringed = 0;
        for (Int cell = 0; cell < m.NumCells(); ++cell) {
            if (m.CellValue(cell) != 0) continue;
            Square* s = board->square(cell);
            const QImage shot = s->grab().toImage();
            const int w = s->width();
            const int mid = w / 2;
            for (QPoint p : {QPoint(mid, 0), QPoint(0, mid), QPoint(w - 1, mid), QPoint(mid, w - 1)})
                QCOMPARE(shot.pixelColor(p * shot.devicePixelRatio()), QColor(0, 0, 255));
            for (QPoint p : {QPoint(mid, mid), QPoint(0, 0), QPoint(w - 1, w - 1)})
                QVERIFY(shot.pixelColor(p * shot.devicePixelRatio()) != QColor(0, 0, 255));
            ++ringed;
        }
        QVERIFY(ringed > 0);
    }

    // The cursor's mark frames the smaller square, and on a bar the part of it between
    // the crossings, as it does at the designed size.
    void cursorFramesTheSmallerControls() {
        BoardWindow* board = openBoard(9);
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        QWidget* mark = board->client()->findChild<QWidget*>("cursorMark");
        QVERIFY(mark);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        const int t = CursorMark::Thickness;
        QCOMPARE(mark->geometry(), square(board, 1, 1)->geometry().adjusted(-t, -t, t, t));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        const QRect bar12 =
            bar(board, {Family::Vertical, board->game().state().VBarIndex(1, 1)})->geometry();
        QCOMPARE(mark->geometry(),
                 bar12.adjusted(-t, bar12.width() - t, t, t - bar12.width()));
        QCOMPARE(mark->geometry().top(), square(board, 1, 1)->geometry().top() - t);
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
