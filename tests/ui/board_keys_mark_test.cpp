// The keyboard's focus mark: on the board's cursor over every colour, and on the focused
// control of every window.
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
using quorrel::testkit::settle;
using quorrel::testkit::withModal;
using namespace quorrel::keyskit;

class BoardKeysMarkTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // The mark frames the cursor's control from outside, black, yellow, black, and leaves the
    // control itself as it was; it shows on a white square, a silver, a black and a blue bar.
    void markShowsOnEveryColour() {
        BoardWindow* board = openActive(3, 2);
        QVERIFY(board);
        const BoardState& m = game();
        const BarRef joint = solution().front();
        const BarRef wall = joint.family == Family::Vertical
                                ? BarRef{Family::Horizontal, m.HBarIndex(1, 1)}
                                : BarRef{Family::Vertical, m.VBarIndex(1, 1)};
        auto* mark = cursorMark(board);
        QVERIFY(mark);
        const auto verifyFramed = [&](QWidget* target) {
            QCOMPARE(board->cursorTarget(), target);
            QVERIFY(mark->isVisible());
            const QImage shot =
                board->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect r = mark->geometry();
            const int y = r.center().y();
            const int x = r.center().x();
            // Left and top edges, outermost line first.
            for (const auto& [dx, dy, colour] : {std::tuple{0, 0, QColor(Qt::black)},
                                                 {1, 1, QColor(CursorMark::Yellow)},
                                                 {2, 2, QColor(CursorMark::Yellow)},
                                                 {3, 3, QColor(Qt::black)}}) {
                QCOMPARE(QColor(shot.pixel(r.left() + dx, y)), QColor(colour));
                QCOMPARE(QColor(shot.pixel(x, r.top() + dy)), QColor(colour));
                QCOMPARE(QColor(shot.pixel(r.right() - dx, y)), QColor(colour));
            }
            // Inside, the control shows exactly as it does unframed.
            const QRect inside = r.adjusted(CursorMark::Thickness, CursorMark::Thickness,
                                            -CursorMark::Thickness, -CursorMark::Thickness);
            mark->hide();
            const QImage bare =
                board->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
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

    // Whatever control has the focus, in any window, the same mark frames it; the board's
    // hidden default button, out of sight, gets none.
    void focusIsFramedInEveryWindow() {
        const auto framed = [](QWidget* control) {
            QWidget* mark = control->parentWidget()->findChild<QWidget*>(
                "focusMark", Qt::FindDirectChildrenOnly);
            return mark && mark->isVisible() &&
                   mark->geometry() ==
                       control->geometry().adjusted(-CursorMark::Thickness, -CursorMark::Thickness,
                                                    CursorMark::Thickness, CursorMark::Thickness);
        };
        testkit::flow().showStartWindow();
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY(QTest::qWaitForWindowActive(start));
        QVERIFY(framed(static_cast<QWidget*>(start->sizeList())));
        key(Qt::Key_Tab);
        QVERIFY(framed(start->createPuzzleButton()));
        QVERIFY(!framed(static_cast<QWidget*>(start->sizeList())));
        reset();

        BoardWindow* board = openActive(3, 1);
        QVERIFY(board);
        QVERIFY(!framed(board->hiddenButton()));
        key(Qt::Key_Tab);
        QVERIFY(framed(board->newPuzzleButton()));
        key(Qt::Key_Tab);
        QVERIFY(framed(board->exitButton()));
        key(Qt::Key_Tab);
        QVERIFY(!framed(board->exitButton()));
    }
};

QTEST_MAIN(BoardKeysMarkTest)
#include "board_keys_mark_test.moc"
