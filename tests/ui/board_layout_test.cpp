// The board window as it opens: its size, where every control stands, which model index
// each control carries, and how the board looks once it is ready for play.
#include "BoardKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"
#include "TestKit.h"

#include "Game.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;

namespace {
// Expected colours for the pixel checks on the grabbed client area in looksReadyAfterLoading. They
// are plain RGB values, separate from the Black and Silver that Bar::color() is compared with.
const QColor BlackRgb(0, 0, 0);
const QColor SilverRgb(0xC0, 0xC0, 0xC0);

QRect rectIn(const QWidget* w) {
    // Geometry is relative to the parent widget, without any window frame, so the expected
    // rectangles are offsets inside whatever holds the control.
    return w->geometry();
}

// How many controls a board has of a kind, counted by index from 0 until one is missing.
template <class Control> int countOf(Control control) {
    int n = 0;
    // The accessor must return null just past the last control, or the loop never ends. A gap in
    // the indices would end the count early, so a correct total also shows that the numbering from
    // 0 has no holes.
    while (control(Int(n)))
        ++n;
    return n;
}
int squareCount(const BoardWindow* board) {
    return countOf([board](Int cell) { return board->square(cell); });
}
// Each family of bars has its own run of indices starting at 0, so the two are counted apart.
int barCount(const BoardWindow* board, Family family) {
    return countOf([board, family](Int index) { return board->bar({family, index}); });
}
} // namespace

// Each test opens a board of a chosen size through openBoard and compares the live widgets with
// numbers worked out here or with the BoardState behind the board. The layout rests on a pitch of
// 38 pixels: a square of 32 plus a bar of 6. Bars are 44 long, so they reach across the crossing
// at both ends and overlap their neighbours there. One test looks at the board earlier, from
// inside the random source the generator draws on.
class BoardLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, including one that stopped
    // at a failed check, so reset() is not skipped by an early return.
    void cleanup() { reset(); }

    void windowAndControlsForEachSize_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("lastSquare");
        QTest::addColumn<QPoint>("firstLabel");
        QTest::addColumn<QPoint>("lastLabel");
        // For 3:3 there are 4 rows and 5 columns. The last square is at 20 + 4 * 38 = 172 across
        // and 20 + 3 * 38 = 134 down. The pile starts at 5 * 38 + 40 = 230, its last label at 230
        // + 3 * 46 = 368, and that label's width of 36 plus a margin of 40 gives the outer width
        // of 444. Each step in n adds 38 + 46 = 84 to the width and 38 to the height.
        QTest::newRow("3:3") << 3 << QSize(444, 258) << QPoint(172, 134) << QPoint(230, 20)
                             << QPoint(368, 116);
        QTest::newRow("6:6") << 6 << QSize(696, 372) << QPoint(286, 248) << QPoint(344, 20)
                             << QPoint(620, 212);
        QTest::newRow("9:9") << 9 << QSize(948, 486) << QPoint(400, 362) << QPoint(458, 20)
                             << QPoint(872, 308);
    }
    void windowAndControlsForEachSize() {
        QFETCH(int, n);
        QFETCH(QSize, outer);
        QFETCH(QPoint, lastSquare);
        QFETCH(QPoint, firstLabel);
        QFETCH(QPoint, lastLabel);
        BoardWindow* board = openBoard(n);
        QVERIFY(board && board->isVisible());
        QCOMPARE(board->windowTitle(), QString("Quorrel"));
        QCOMPARE(board->frameGeometry().size(), outer);
        // Centred on the screen (the tests' offscreen screen is 1024 x 768, where every
        // board fits at its designed size).
        const QRect screen = board->screen()->geometry();
        // With nothing reserved on the screen, centring on the full or on the available area gives
        // the same position, so the checks below need not tell them apart.
        QCOMPARE(screen, board->screen()->availableGeometry());
        const QPoint at = board->frameGeometry().topLeft();
        // A window wider than the screen is expected at 0 rather than at a negative x. For 3:3 the
        // position is (1024 - 444) / 2 = 290 across and (768 - 258) / 2 = 255 down.
        QCOMPARE(at.x(), outer.width() <= screen.width() ? (screen.width() - outer.width()) / 2 : 0);
        QCOMPARE(at.y(), (screen.height() - outer.height()) / 2);
        // The mask leaves just the three title bar button flags, and none of them may be set.
        QCOMPARE(board->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint),
                 Qt::WindowFlags());
        // Equal limits pin the window to one size, which the fixed positions below depend on.
        QCOMPARE(board->minimumSize(), board->maximumSize());

        // A set up to n:n has (n + 1)(n + 2) / 2 dominoes, and the board has twice as many
        // squares: for n = 3, 10 dominoes cover 4 * 5 = 20 squares.
        const int rows = n + 1;
        const int cols = n + 2;
        const int dominoes = (n + 1) * (n + 2) / 2;
        QCOMPARE(squareCount(board), rows * cols);
        // A row of squares has one more vertical bar than it has squares, since both borders
        // count: 4 * 6 = 24 for 3:3. Horizontal bars follow the same rule down the columns, 5 * 5
        // = 25.
        QCOMPARE(barCount(board, Family::Vertical), rows * (cols + 1));
        QCOMPARE(barCount(board, Family::Horizontal), (rows + 1) * cols);
        // Dominoes are numbered from 1, yet a label 0 exists and stays hidden, hence one more
        // label than dominoes.
        QCOMPARE(countOf([board](Int d) { return board->pileLabel(d); }), dominoes + 1);
        QVERIFY(!board->pileLabel(0)->isVisible());

        // Square (1,1) and the border bars that meet in its top-left corner.
        QCOMPARE(rectIn(board->square(0)), QRect(20, 20, 32, 32));
        QCOMPARE(rectIn(board->bar({Family::Vertical, 0})), QRect(14, 14, 6, 44));
        QCOMPARE(rectIn(board->bar({Family::Horizontal, 0})), QRect(14, 14, 44, 6));
        QCOMPARE(board->square(Int(rows * cols - 1))->pos(), lastSquare);
        // The last vertical bar is the bottom piece of the right border. For 3:3 it has index 23
        // and its corner at (5 * 38 + 14, 14 + 3 * 38) = (204, 128).
        QCOMPARE(rectIn(board->bar({Family::Vertical, Int(rows * (cols + 1) - 1)})),
                 QRect(cols * 38 + 14, 14 + n * 38, 6, 44));
        QCOMPARE(rectIn(board->bar({Family::Horizontal, Int((rows + 1) * cols - 1)})),
                 QRect(14 + (cols - 1) * 38, rows * 38 + 14, 44, 6));
        QCOMPARE(rectIn(board->pileLabel(1)), QRect(firstLabel, QSize(36, 22)));
        QCOMPARE(rectIn(board->pileLabel(Int(dominoes))), QRect(lastLabel, QSize(36, 22)));

        // Buttons in the bottom-right corner of the client area, 20 pixels in and apart.
        const QSize client = board->client()->size();
        // The client area begins right under the menu bar, so positions of controls in it do not
        // include the menu's height.
        QCOMPARE(board->client()->mapTo(board, QPoint(0, 0)).y(), board->menuBar()->height());
        QCOMPARE(board->client()->width(), board->width());
        QCOMPARE(board->exitButton()->size(), QSize(81, 33));
        QCOMPARE(board->newPuzzleButton()->size(), QSize(81, 33));
        // QRect's right() and bottom() name the last pixel inside the rectangle, so 1 is added to
        // get the edge itself. The same goes for the gap between the buttons below.
        QCOMPARE(board->exitButton()->geometry().bottomRight() + QPoint(1, 1),
                 QPoint(client.width() - 20, client.height() - 20));
        QCOMPARE(board->newPuzzleButton()->geometry().right() + 1, board->exitButton()->x() - 20);
        QCOMPARE(board->newPuzzleButton()->y(), board->exitButton()->y());
        // The hidden button stands at the outer width in twips, read as pixels.
        QCOMPARE(board->hiddenButton()->geometry(), QRect(outer.width() * 15, 0, 63, 32));
        QVERIFY(board->hiddenButton()->isEnabled());
        QVERIFY(!board->client()->rect().intersects(board->hiddenButton()->geometry()));
        // The pile ends above the buttons.
        QVERIFY(board->pileLabel(Int(dominoes))->geometry().bottom() < board->exitButton()->y());
        QVERIFY(board->pileLabel(Int(dominoes))->geometry().right() < client.width());
    }

    // Controls are created in an order that gives each the index the model uses for it.
    void controlIndicesAreModelIndices_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("3:3") << 3;
        QTest::newRow("8:8") << 8;
    }
    void controlIndicesAreModelIndices() {
        QFETCH(int, n);
        BoardWindow* board = openBoard(n);
        const BoardState& m = board->game().state();
        // Rows and columns of squares count from 1, so square (1,1) lands on the margin of 20.
        for (Int i = 0; i < m.NumCells(); ++i)
            QCOMPARE(board->square(i)->pos(),
                     QPoint(20 + (m.CellCol(i) - 1) * 38, 20 + (m.CellRow(i) - 1) * 38));
        // A vertical bar's column counts from 0, the left border, while its row counts from 1; for
        // horizontal bars it is the other way round. Position and index() are both checked, as a
        // bar could stand in the right place and still report another bar's index.
        for (Int v = 0; v < m.NumVBars(); ++v) {
            QCOMPARE(board->bar({Family::Vertical, v})->pos(),
                     QPoint(14 + m.VBarCol(v) * 38, 14 + (m.VBarRow(v) - 1) * 38));
            QCOMPARE(board->bar({Family::Vertical, v})->index(), v);
        }
        for (Int h = 0; h < m.NumHBars(); ++h) {
            QCOMPARE(board->bar({Family::Horizontal, h})->pos(),
                     QPoint(14 + (m.HBarCol(h) - 1) * 38, 14 + m.HBarRow(h) * 38));
            QCOMPARE(board->bar({Family::Horizontal, h})->index(), h);
        }
        const int pileLeft = m.NumCols * 38 + 40;
        // The first number picks the pile column, 46 pixels apart, and the second the row, 32
        // apart. On a 3:3 board, 1:3 stands at 230 + 46 = 276 across and 20 + 3 * 32 = 116 down.
        for (Int k = 1; k <= m.NumDominoes; ++k) {
            const int a = m.PipsOf[k][0];
            const int b = m.PipsOf[k][1];
            QCOMPARE(board->pileLabel(k)->domino(), k);
            QCOMPARE(board->pileLabel(k)->text(), QString(" %1: %2").arg(a).arg(b));
            QCOMPARE(board->pileLabel(k)->pos(), QPoint(pileLeft + a * 46, 20 + b * 32));
        }
    }

    void pileCaptionsReadBack() {
        BoardWindow* board = openBoard(6);
        const QString caption = board->pileLabel(20)->text();
        QCOMPARE(caption, QString(" 3: 4"));
        // In " 3: 4" the digits sit at positions 1 and 4, after the leading space and after the
        // colon and its space. Reading them this way relies on both numbers having one digit.
        QCOMPARE(
            board->game().state().DominoOf[caption.at(1).digitValue()][caption.at(4).digitValue()],
            Int(20));
        QCOMPARE(board->pileLabel(1)->text(), QString(" 0: 0"));
        QCOMPARE(board->pileLabel(28)->text(), QString(" 6: 6"));
    }

    void looksReadyAfterLoading() {
        BoardWindow* board = openBoard(4);
        const BoardState& m = board->game().state();
        QCOMPARE(m.DominoesLeft, m.NumDominoes);
        // The ring timer must be idle on a fresh board; once started it fires a single time, after
        // 8000 milliseconds.
        QVERIFY(!board->ringTimer()->isActive());
        QVERIFY(board->ringTimer()->isSingleShot());
        QCOMPARE(board->ringTimer()->interval(), 8000);

        for (Int i = 0; i < m.NumCells(); ++i) {
            QVERIFY(board->square(i)->isVisible());
            QVERIFY(board->square(i)->isEnabled());
            // Faces are numbered in steps of three per value, so a square with value 2 has face 6.
            QCOMPARE(board->square(i)->face(), 3 * m.CellValue(i));
        }
        QVERIFY(showsFace(board->square(0), 3 * m.CellValue(0)));

        for (Family family : {Family::Vertical, Family::Horizontal}) {
            for (Int index = 0; Bar* bar = board->bar({family, index}); ++index) {
                QVERIFY(bar->isVisible());
                // Border bars are fixed: black and disabled. The interior ones start silver and
                // take input.
                const bool border = m.IsBorder({bar->family(), bar->index()});
                QCOMPARE(bar->color(), border ? Black : Silver);
                QCOMPARE(bar->isEnabled(), !border);
            }
        }
        QVERIFY(blackBarsOnTop(board));

        for (Int k = 1; k <= m.NumDominoes; ++k) {
            QVERIFY(board->pileLabel(k)->isVisible());
            QVERIFY(board->pileLabel(k)->isEnabled());
        }

        // Crossings as the player sees them: the top-left corner, where the top border
        // meets an interior bar, and an interior crossing.
        const QImage shot = board->client()->grab().toImage();
        QCOMPARE(shot.pixelColor(14, 14), BlackRgb);
        QCOMPARE(shot.pixelColor(19, 19), BlackRgb);
        // Here the interior bar at x 52 to 57 overlaps the top border at y 14 to 19. Black shows
        // only if the border is stacked above it.
        QCOMPARE(shot.pixelColor(55, 16), BlackRgb);
        QCOMPARE(shot.pixelColor(55, 30), SilverRgb);
        // The interior crossing covers 52 to 57 both ways, and all bars meeting there are still
        // silver.
        QCOMPARE(shot.pixelColor(55, 55), SilverRgb);
        QCOMPARE(shot.pixelColor(36, 55), SilverRgb);
    }

    // While the generator walks, the squares it has reached show the logo; the bars and the
    // pile are already there but take no input yet.
    void generationShowsTheLogo() {
        int draws = 0;
        // Stays at -1 if no number is ever drawn, which the checks at the end would catch.
        int visibleAtFirstDraw = -1;
        bool logosOnly = true;
        bool nothingEnabled = true;
        auto random = seededRandom(7);
        // Wraps the random source to get a look at the board in the middle of generation. Findings
        // go into flags that are checked after openBoard returns, because QVERIFY leaves by a bare
        // return, which a lambda that returns a value cannot contain.
        auto watching = [&] {
            // Only the first draw is inspected; later ones just pass the number through, so the
            // generator gets the same sequence as without the wrapper.
            if (++draws == 1) {
                BoardWindow* board = testkit::flow().board();
                visibleAtFirstDraw = 0;
                for (Int c = 0; Square* s = board->square(c); ++c) {
                    if (s->isVisible()) {
                        ++visibleAtFirstDraw;
                        logosOnly = logosOnly && s->face() == LogoFace;
                    }
                    nothingEnabled = nothingEnabled && !s->isEnabled();
                }
                for (Int v = 0; Bar* b = board->bar({Family::Vertical, v}); ++v)
                    nothingEnabled = nothingEnabled && !b->isEnabled() && b->isVisible();
                // Starts at 1 to pass over the hidden label 0.
                for (Int k = 1; PileLabel* label = board->pileLabel(k); ++k)
                    nothingEnabled = nothingEnabled && !label->isEnabled();
            }
            return random();
        };
        openBoard(5, watching);
        QVERIFY(draws > 0);
        QVERIFY(visibleAtFirstDraw > 0);
        // At least one square but not all of them: the walk has begun and is not yet complete.
        QVERIFY(visibleAtFirstDraw < squareCount(testkit::flow().board()));
        QVERIFY(logosOnly);
        QVERIFY(nothingEnabled);
        // Once loading is done, no square may still carry the logo.
        for (Int c = 0; Square* s = testkit::flow().board()->square(c); ++c)
            QVERIFY(s->face() != LogoFace);
    }

    void menusButtonsAndFonts() {
        BoardWindow* board = openBoard(3);
        const QList<QAction*> top = board->menuBar()->actions();
        // The size is checked before the entries are indexed; a failed QCOMPARE ends the test, so
        // a missing menu cannot lead to reading past the list.
        QCOMPARE(top.size(), 3);
        QCOMPARE(top[0]->text(), QString("&Help"));
        QVERIFY(top[0]->menu());
        QCOMPARE(top[0]->menu()->objectName(), QString("helpMenu"));
        QCOMPARE(top[1], board->menuEntry(BoardWindow::Entry::Hints));
        QCOMPARE(top[1]->text(), QString("Hints"));
        QVERIFY(!top[1]->menu());
        QCOMPARE(top[2], board->menuEntry(BoardWindow::Entry::About));
        QCOMPARE(top[2]->text(), QString("&About"));
        QVERIFY(!top[2]->menu());

        const QList<QAction*> help = top[0]->menu()->actions();
        QCOMPARE(help.size(), 3);
        QCOMPARE(help[0]->text(), QString("&What's Going On !?"));
        QCOMPARE(help[1]->text(), QString("How do I &play ?"));
        QCOMPARE(help[2]->text(), QString("&Tips for solving"));
        QVERIFY(help[2]->menu());
        QCOMPARE(help[2]->menu()->objectName(), QString("tipsMenu"));
        const QStringList tips = {"&1 Look for one-of-a-kinds",
                                  "&2 Build Walls",
                                  "&3 One, surrounded by one kind",
                                  "&4 Two, surrounded by two kinds",
                                  "&5 Even amount of squares",
                                  "&6 Multiple solutions are OK",
                                  "&7 Cut corners",
                                  "&8 Think ahead",
                                  "&9 Recheck the board"};
        // Collected in menu order and compared as a whole, so a tip in the wrong place fails as
        // surely as a wrong text.
        QStringList shown;
        for (QAction* a : help[2]->menu()->actions())
            shown << a->text();
        QCOMPARE(shown, tips);
        QCOMPARE(board->tipEntry(7)->objectName(), QString("tipEntry7"));

        QCOMPARE(board->hiddenButton()->text(), QString("hidden"));
        QCOMPARE(board->newPuzzleButton()->text(), QString("&New Puzzle"));
        QCOMPARE(board->exitButton()->text(), QString("E&xit"));
        QCOMPARE(board->newPuzzleButton()->font().pointSizeF(), 9.75);

        PileLabel* label = board->pileLabel(1);
        QCOMPARE(label->font().pointSizeF(), 12.0);
        QCOMPARE(label->frameShape(), QFrame::Box);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // The label is 36 by 22 with its text centred, so (2, 2) shows background inside the
        // frame, while x = 0 lies on the box line itself.
        QCOMPARE(pixelAt(label, QPoint(2, 2)), QColor(Qt::white));
        QCOMPARE(pixelAt(label, QPoint(0, 10)), label->palette().color(QPalette::WindowText));
    }
};

QTEST_MAIN(BoardLayoutTest)
#include "board_layout_test.moc"
