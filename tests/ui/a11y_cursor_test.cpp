// The keyboard cursor for a screen reader: the control it is on has the focus, and what
// a key did is said there.
#include "A11yKit.h"
#include "BoardKit.h"
#include "KeysKit.h"
#include "HelpKit.h"
#include "PlayKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "PileLabel.h"
#include "Square.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include "BoardState.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#ifdef QUORREL_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using namespace quorrel::a11ykit;

namespace {
BarRef V(Int i) {
    return {Family::Vertical, i};
}

#ifdef QUORREL_QPA_ACCESSIBILITY
// The objects of the accessible focus events sent while one of these lives, in order.
// Accessibility is switched on meanwhile, as a screen reader's bridge does; the platform
// of these tests has no bridge.
class FocusEvents {
public:
    FocusEvents() {
        platform()->setActive(true);
        previous_ = QAccessible::installUpdateHandler(&record);
    }
    ~FocusEvents() {
        QAccessible::installUpdateHandler(previous_);
        platform()->setActive(false);
    }
    static std::vector<QObject*>& sent() {
        static std::vector<QObject*> objects;
        return objects;
    }

private:
    static void record(QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus) sent().push_back(event->object());
    }
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};
#endif
} // namespace

class A11yCursorTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // The cursor's control has the focus for a screen reader, and what a key did is said
    // on it. (That the focus and the changes are announced, the test through the real
    // accessibility bus shows: this platform has no bridge to send them to.)
    void cursorCarriesTheFocusAndTheNews() {
        BoardWindow* board = keyskit::openActive(3, 8);
        QVERIFY(board);
        const BoardState& m = game();
        const auto press = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        Square* first = square(board, 1, 1);
        QVERIFY(!accessible(first)->state().focused);
        QCOMPARE(accessible(board->hiddenButton())->role(), QAccessible::Client);
        press(Qt::Key_Right);
        QVERIFY(accessible(first)->state().focused);
        press(Qt::Key_Right);
        Bar* between = bar(board, V(m.VBarIndex(1, 1)));
        QVERIFY(accessible(between)->state().focused);
        QVERIFY(!accessible(first)->state().focused);
        press(Qt::Key_Return);
        const Int d = m.BarDomino(V(m.VBarIndex(1, 1)));
        QCOMPARE(news(board), "placed " + domino(d) + ", 9 dominoes left");
        QCOMPARE(nameOf(between), "joint of " + domino(d));
        // The news is not left on the bar, to be heard again on coming back to it, nor its
        // place, which a reader would speak on every step.
        QVERIFY(accessible(between)->text(QAccessible::Description).isEmpty());
        press(Qt::Key_Escape);
        QVERIFY(!accessible(between)->state().focused);
        QVERIFY(accessible(board->hiddenButton())->state().focused);
        QCOMPARE(news(board), QString("cursor hidden; Esc again ends the game"));
    }

    // A bar's cell lies where the cursor goes on to from it: the other row for a bar
    // between two rows, the square it came from for a bar between two columns. A reader
    // that counts rows then never finds itself in a new row on reaching a square.
    void barCellsLeadOn() {
        BoardWindow* board = keyskit::openActive(3, 8);
        QVERIFY(board);
        const BoardState& m = game();
        struct Step {
            Qt::Key key;
            BarRef at; // the bar the key leads to; row 0 for a square
            int row, col;
        };
        const BarRef below{Family::Horizontal, m.HBarIndex(1, 1)};
        const BarRef right = V(m.VBarIndex(1, 1));
        const std::vector<Step> walk = {
            {Qt::Key_Right, {}, 0, 0}, {Qt::Key_Down, below, 2, 1}, {Qt::Key_Down, {}, 0, 0},
            {Qt::Key_Up, below, 1, 1}, {Qt::Key_Up, {}, 0, 0},      {Qt::Key_Right, right, 1, 1},
            {Qt::Key_Right, {}, 0, 0}, {Qt::Key_Left, right, 1, 2},
        };
        for (const Step& step : walk) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            if (step.row == 0) continue;
            QCOMPARE(board->cursorTarget(), static_cast<QWidget*>(bar(board, step.at)));
            QAccessibleTableCellInterface* cell =
                accessible(bar(board, step.at))->parent()->tableCellInterface();
            QVERIFY(cell);
            QCOMPARE(cell->rowIndex() + 1, step.row);
            QCOMPARE(cell->columnIndex() + 1, step.col);
        }
        // Hidden again, the hidden button's cell lies at the square the cursor was on last,
        // so that the square is read alone when the cursor shows there again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QAccessibleTableCellInterface* hidden =
            accessible(board->hiddenButton())->parent()->tableCellInterface();
        QVERIFY(hidden);
        QCOMPARE(hidden->rowIndex() + 1, 1);
        QCOMPARE(hidden->columnIndex() + 1, 2);
    }

    // Wherever the cursor is, a bar between two rows lies in the row that the cursor would
    // go on to from it: the row above where the cursor is on the row below, else the row
    // below, where the reading order has it; a border bar in the one row it has. Table:
    // for the cursor on each row of a 3:3 board, the row of the bar below rows 0 to 4.
    void rowBarCellsLieInTheRowOnwardsFromTheCursor() {
        BoardWindow* board = keyskit::openActive(3, 8);
        QVERIFY(board);
        const BoardState& m = game();
        const int rowOfBarBelow[4][5] = {
            {1, 2, 3, 4, 4}, // cursor on row 1
            {1, 1, 3, 4, 4}, // row 2
            {1, 2, 2, 4, 4}, // row 3
            {1, 2, 3, 3, 4}, // row 4
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        for (Int cursorRow = 1; cursorRow <= m.NumRows; ++cursorRow) {
            if (cursorRow > 1) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
            QCOMPARE(board->cursorTarget(), static_cast<QWidget*>(square(board, cursorRow, 1)));
            for (Int above = 0; above <= m.NumRows; ++above) {
                for (Int col = 1; col <= m.NumCols; ++col) {
                    Bar* between = bar(board, {Family::Horizontal, m.HBarIndex(above, col)});
                    QAccessibleTableCellInterface* cell =
                        accessible(between)->parent()->tableCellInterface();
                    QVERIFY(cell);
                    QVERIFY2(cell->rowIndex() + 1 == rowOfBarBelow[cursorRow - 1][above] &&
                                 cell->columnIndex() + 1 == col,
                             qPrintable(QString("cursor on row %1, bar below row %2 column %3: "
                                                "cell at row %4 column %5")
                                            .arg(cursorRow)
                                            .arg(above)
                                            .arg(col)
                                            .arg(cell->rowIndex() + 1)
                                            .arg(cell->columnIndex() + 1)));
                }
            }
        }
    }

    // Every key that moves the cursor sends exactly one focus event, for the control it
    // has moved to, so a screen reader speaks each step once; Esc sends none, so that a
    // reader says only what Esc did and not the game's first words again.
    void oneFocusEventPerMove() {
#ifndef QUORREL_QPA_ACCESSIBILITY
        QSKIP("built without Qt's private headers, which switch accessibility on");
#else
        BoardWindow* board = keyskit::openActive(3, 8);
        QVERIFY(board);
        testkit::settle();
        FocusEvents events;
        const QKeyCombination keys[] = {
            Qt::Key_Right,
            Qt::Key_Right,
            Qt::Key_Down,
            Qt::Key_Down,
            Qt::Key_Left,
            Qt::Key_Up,
            Qt::Key_End,
            Qt::Key_Home,
            Qt::ControlModifier | Qt::Key_End,
            Qt::ControlModifier | Qt::Key_Right,
            Qt::Key_P,
            Qt::Key_Right,
            Qt::Key_Down,
            Qt::Key_End,
            Qt::Key_P,
            Qt::Key_Escape,
        };
        for (const QKeyCombination key : keys) {
            const QString what = QKeySequence(key).toString();
            FocusEvents::sent().clear();
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            QWidget* now = board->cursorTarget();
            if (!now) {
                QVERIFY2(FocusEvents::sent().empty(), qPrintable(what));
                continue;
            }
            QVERIFY2(FocusEvents::sent().size() == 1,
                     qPrintable(
                         QString("%1: %2 focus events").arg(what).arg(FocusEvents::sent().size())));
            QVERIFY2(FocusEvents::sent().front() == now, qPrintable(what));
        }
        QVERIFY(!board->cursorTarget());
#endif
    }
};

QTEST_MAIN(A11yCursorTest)
#include "a11y_cursor_test.moc"
