// What a screen reader finds on the board and in the windows: the table of squares and
// bars in reading order, every control's name and role after load and on the board of
// a new game, and the pictures' names.
#include "A11yKit.h"
#include "BoardKit.h"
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

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using namespace quorrel::a11ykit;

namespace {
BarRef V(Int i) {
    return {Family::Vertical, i};
}
BarRef H(Int i) {
    return {Family::Horizontal, i};
}
} // namespace

class A11yTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // The board as a screen reader walks it: a table of rows and columns whose cells are
    // the squares, with every bar beside its squares in reading order, and the hidden
    // button; then the pile and the buttons, and nothing else (not the cursor's mark).
    void boardIsATableInReadingOrder() {
        BoardWindow* board = openBoard(4, seededRandom(9));
        const BoardState& m = game();
        QAccessibleInterface* table = findRole(accessible(board), QAccessible::Table);
        QVERIFY(table);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), int(m.NumRows));
        QCOMPARE(cells->columnCount(), int(m.NumCols));
        for (Int row = 1; row <= m.NumRows; ++row)
            for (Int col = 1; col <= m.NumCols; ++col) {
                QAccessibleInterface* cell = cells->cellAt(row - 1, col - 1);
                QCOMPARE(cell->object(), static_cast<QObject*>(square(board, row, col)));
                QCOMPARE(cell->tableCellInterface()->rowIndex(), row - 1);
                QCOMPARE(cell->tableCellInterface()->columnIndex(), col - 1);
                QCOMPARE(cell->tableCellInterface()->table(), table);
            }
        QCOMPARE(table->childCount(), int(1 + m.NumCells() + m.NumVBars() + m.NumHBars()));
        // First the hidden button, which holds the keyboard until the cursor shows, in a
        // cell of the table.
        QAccessibleInterface* hidden = table->child(0);
        QCOMPARE(hidden->role(), QAccessible::Cell);
        QCOMPARE(hidden->childCount(), 1);
        QCOMPARE(hidden->child(0)->object(), static_cast<QObject*>(board->hiddenButton()));
        QCOMPARE(hidden->child(0)->parent(), hidden);
        QPointF last(-1, -1);
        for (int i = 1; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            QCOMPARE(child->parent(), table);
            QCOMPARE(table->indexOfChild(child), i);
            QCOMPARE(child->role(), QAccessible::Cell);
            auto* control = qobject_cast<QWidget*>(child->object());
            if (!control) {
                // A bar stands in a cell of its own.
                QCOMPARE(child->childCount(), 1);
                QAccessibleInterface* inside = child->child(0);
                QVERIFY(dynamic_cast<Bar*>(inside->object()));
                QCOMPARE(inside->parent(), child);
                QCOMPARE(child->indexOfChild(inside), 0);
                QCOMPARE(child->tableCellInterface()->table(), table);
                control = static_cast<QWidget*>(inside->object());
            }
            const QPointF at = middle(control);
            QVERIFY2(at.y() > last.y() || (at.y() == last.y() && at.x() > last.x()),
                     qPrintable(QString("child %1 out of reading order").arg(i)));
            last = at;
        }
        QAccessibleInterface* client = table->parent();
        QCOMPARE(client->object(), static_cast<QObject*>(board->client()));
        QCOMPARE(client->child(0), table);
        QCOMPARE(client->childCount(), 1 + m.NumDominoes + 2 + 1);
        for (int i = 1; i < client->childCount(); ++i) {
            QObject* o = client->child(i)->object();
            QVERIFY(dynamic_cast<PileLabel*>(o) || qobject_cast<QPushButton*>(o) ||
                    client->child(i)->role() == QAccessible::Notification);
            QCOMPARE(client->indexOfChild(client->child(i)), i);
        }
    }

    // The start window's list is named by the question above it; the pictures that mean
    // something have a name; decoration (the cursor's mark, Tip 7's line) is not shown to
    // a reader.
    void windowsNameTheirPictures() {
        testkit::flow().showStartWindow();
        StartWindow* start = testkit::flow().startWindow();
        QCOMPARE(nameOf(start->sizeList()),
                 QString("What is the highest double you want to use ? 6:6 is selected."));
        start->sizeList()->setCurrentRow(0);
        QCOMPARE(nameOf(start->sizeList()),
                 QString("What is the highest double you want to use ? 3:3 is selected."));
        QVERIFY(!nameOf(start->findChild<QLabel*>("boxPicture")).isEmpty());
        reset();

        BoardWindow* board = openBoard(3, seededRandom(1));
        QWidget* mark = board->client()->findChild<QWidget*>("cursorMark");
        QVERIFY(accessible(mark)->state().invisible);
        QVERIFY(!accessible(board->newPuzzleButton())->state().invisible);
        QStringList about;
        helpkit::inspect([board] { board->menuEntry(BoardWindow::Entry::About)->trigger(); },
                         [&](QDialog* w) {
                             for (const char* image : {"oneFourPicture", "twoTwoPicture"})
                                 about << nameOf(w->findChild<QLabel*>(image));
                         });
        QCOMPARE(about, (QStringList{"domino 1:4", "domino 2:2"}));
        // A reader reads only a dialog's labels of three words or more: About's labels say
        // a little more than they show, so that every one of them is heard.
        QStringList labels;
        helpkit::inspect([board] { board->menuEntry(BoardWindow::Entry::About)->trigger(); },
                         [&](QDialog* w) {
                             for (const char* label :
                                  {"writtenByLabel", "authorLabel", "dateLabel", "versionLabel"})
                                 labels << nameOf(w->findChild<QLabel*>(label));
                         });
        QCOMPARE(labels, (QStringList{"Written by the Quorrel team", "Written by the Quorrel team",
                                      "Dated Feb 2001", "Quorrel Version 2.0"}));
        // Tip 7's diagram is heard as words, once, and not picture by picture.
        QString diagram;
        QStringList heardParts;
        bool lineHidden = false;
        helpkit::inspect([board] { board->tipEntry(7)->trigger(); },
                         [&](QDialog* w) {
                             lineHidden =
                                 accessible(w->findChild<QWidget*>("divider"))->state().invisible;
                             diagram = nameOf(w->findChild<QLabel*>("square9"));
                             for (QLabel* part : w->findChildren<QLabel*>())
                                 if (part->objectName().startsWith("square") ||
                                     part->objectName().contains("Bar"))
                                     if (!accessible(part)->state().invisible)
                                         heardParts << part->objectName();
                         });
        QVERIFY(lineHidden);
        QVERIFY2(diagram.startsWith("Above, two corners of four squares: 3 and 5 over 6 and 3"),
                 qPrintable(diagram));
        QVERIFY(diagram.contains("marked places in blue"));
        QCOMPARE(heardParts, QStringList{"square9"});
    }

    // Every tip is heard whole on opening: its heading in the window's name (a reader
    // skips a dialog's labels of fewer than three words, as "Build Walls"), the text without
    // its closing dash; the window shows what it always showed.
    void tipsAreHeardWhole() {
        BoardWindow* board = openBoard(3, seededRandom(1));
        for (int n = 1; n <= 9; ++n) {
            QString title, name, heading, body, shown;
            bool headingHidden = false;
            helpkit::inspect([board, n] { board->tipEntry(n)->trigger(); },
                             [&](QDialog* w) {
                                 title = w->windowTitle();
                                 name = accessible(w)->text(QAccessible::Name);
                                 auto* label = w->findChild<QLabel*>("headingLabel");
                                 heading = label->text();
                                 headingHidden = accessible(label)->state().invisible;
                                 body = nameOf(w->findChild<QLabel*>("bodyLabel"));
                                 shown = w->findChild<QLabel*>("bodyLabel")->text();
                             });
            const QString what = QString("tip %1").arg(n);
            QCOMPARE(title, QString("Tip # %1").arg(n));
            QCOMPARE(name, title + ": " + heading);
            QVERIFY2(headingHidden, qPrintable(what));
            QVERIFY2(shown.endsWith("\n-"), qPrintable(what));
            QCOMPARE(body + "\n-", shown);
        }
        // Buttons whose captions trail off are named without the dots.
        QString how, tips;
        helpkit::inspect([board] { board->menuEntry(BoardWindow::Entry::What)->trigger(); },
                         [&](QDialog* w) {
                             auto* button = w->findChild<QPushButton*>("howButton");
                             QCOMPARE(button->text(), QString("How ..."));
                             how = nameOf(button);
                         });
        helpkit::inspect([board] { board->menuEntry(BoardWindow::Entry::How)->trigger(); },
                         [&](QDialog* w) {
                             auto* button = w->findChild<QPushButton*>("tipsButton");
                             QCOMPARE(button->text(), QString("&Tips ..."));
                             tips = nameOf(button);
                         });
        QCOMPARE(how, QString("How"));
        QCOMPARE(tips, QString("Tips"));
    }

    void everyControlSpeaksAfterLoad_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("3:3") << 3;
        QTest::newRow("9:9") << 9;
    }
    void everyControlSpeaksAfterLoad() {
        QFETCH(int, n);
        BoardWindow* board = openBoard(n, seededRandom(7));
        verifyFreshBoard(board);
        // A few names word for word, one of each kind of place.
        const BoardState& m = game();
        const QString last = QString::number(m.NumCols);
        const QString bottom = QString::number(m.NumRows);
        QCOMPARE(inFull(bar(board, V(m.VBarIndex(2, 3)))),
                 QString("bar between row 2 column 3 and row 2 column 4: open"));
        QCOMPARE(inFull(bar(board, H(m.HBarIndex(1, 3)))),
                 QString("bar between row 1 column 3 and row 2 column 3: open"));
        QCOMPARE(inFull(bar(board, V(m.VBarIndex(2, 0)))),
                 QString("bar left of row 2 column 1: border"));
        QCOMPARE(inFull(bar(board, V(m.VBarIndex(2, m.NumCols)))),
                 "bar right of row 2 column " + last + ": border");
        QCOMPARE(inFull(bar(board, H(m.HBarIndex(0, 3)))),
                 QString("bar above row 1 column 3: border"));
        QCOMPARE(inFull(bar(board, H(m.HBarIndex(m.NumRows, 3)))),
                 "bar below row " + bottom + " column 3: border");
        const QString count = QString::number(m.NumDominoes);
        QCOMPARE(nameOf(board->pileLabel(1)), "0:0, 1 of " + count);
        QCOMPARE(nameOf(board->pileLabel(2)), "0:1, 2 of " + count);
        QCOMPARE(nameOf(board->pileLabel(3)), "0:2, 4 of " + count);
    }

    // The board that Same Size loads after a win speaks of its own new puzzle.
    void newGameAfterAWinSpeaksAfresh() {
        QPointer<BoardWindow> board = openBoard(3, seededRandom(11));
        const std::optional<BarRef> last = playkit::playAllButLast(board);
        QVERIFY(last);
        QCOMPARE(nameOf(board->hiddenButton()), gameName());
        const QString lastDomino = domino(game().BarDomino(*last));
        QString spokenAtWin;
        QVERIFY(playkit::playLast(board, *last, [&](WinDialog* win) {
            spokenAtWin = news(board);
            QTest::mouseClick(win->sameSizeButton(), Qt::LeftButton);
        }));
        QCOMPARE(spokenAtWin, "placed " + lastDomino + ", the pile is empty");
        testkit::settle();
        QVERIFY(board.isNull());
        QVERIFY(testkit::flow().board());
        verifyFreshBoard(testkit::flow().board());
    }
};

QTEST_MAIN(A11yTest)
#include "a11y_test.moc"
