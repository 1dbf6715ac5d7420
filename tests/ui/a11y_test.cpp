// What a screen reader hears on the board: the name and role of every square, bar, pile
// domino and button, read through QAccessible, after load and after every kind of move.
#include "BoardKit.h"
#include "HelpKit.h"
#include "PlayKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "Forms.h"
#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "FrmWinDom.h"
#include "PileLabel.h"
#include "Square.h"

#include "ModQuorrel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <set>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;

namespace {
QAccessibleInterface* accessible(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}
QString nameOf(QObject* control) {
    QAccessibleInterface* i = accessible(control);
    return i ? i->text(QAccessible::Name) : QString("<no interface>");
}

BarRef V(Int i) {
    return {Family::Vertical, i};
}
BarRef H(Int i) {
    return {Family::Horizontal, i};
}

QString domino(Int d) {
    const ModQuorrel& m = game();
    return QString("%1:%2").arg(m.PipsOf[d][0]).arg(m.PipsOf[d][1]);
}

// Every control that speaks, and what it says now.
using Heard = std::map<QObject*, QString>;
Heard listen(FrmDomMain* board) {
    const ModQuorrel& m = game();
    Heard heard;
    for (Int c = 0; c < m.NumCells(); ++c)
        heard[board->square(c)] = nameOf(board->square(c));
    for (Int v = 0; v < m.NumVBars(); ++v)
        heard[board->bar({Family::Vertical, v})] = nameOf(board->bar({Family::Vertical, v}));
    for (Int h = 0; h < m.NumHBars(); ++h)
        heard[board->bar({Family::Horizontal, h})] = nameOf(board->bar({Family::Horizontal, h}));
    for (Int d = 1; d <= m.NumDominoes; ++d)
        heard[board->pileLabel(d)] = nameOf(board->pileLabel(d));
    for (QPushButton* b : {board->CmdHidden, board->CmdNew, board->CmdExit})
        heard[b] = nameOf(b);
    return heard;
}

// Names that a move must have changed to exactly these words; every other name must be
// as it was before the move.
void verifyChange(const Heard& before, const Heard& after, const Heard& changed) {
    for (const auto& [control, name] : after) {
        const auto wanted = changed.find(control);
        if (wanted != changed.end())
            QCOMPARE(name, wanted->second);
        else
            QCOMPARE(name, before.at(control));
    }
}

QPointF middle(QWidget* w) {
    return QRectF(w->geometry()).center();
}

// The squares a bar's name speaks of must be the ones the bar lies between on the screen:
// half a square pitch away from the bar's middle, on either side of it.
void verifyBarPlace(FrmDomMain* board, Bar* b, const QString& name) {
    static const QRegularExpression between(
        "^bar between row (\\d+) column (\\d+) and row (\\d+) column (\\d+): ");
    static const QRegularExpression edge("^bar (left of|right of|above|below) row (\\d+) "
                                         "column (\\d+): border$");
    const double half = BoardGeometry::Pitch / 2.0;
    const bool vertical = b->family() == Family::Vertical;
    const QPointF step = vertical ? QPointF(half, 0) : QPointF(0, half);
    const QPointF at = middle(b);
    if (const auto found = between.match(name); found.hasMatch()) {
        Square* first =
            square(board, Int(found.captured(1).toInt()), Int(found.captured(2).toInt()));
        Square* second =
            square(board, Int(found.captured(3).toInt()), Int(found.captured(4).toInt()));
        QCOMPARE(middle(first), at - step);
        QCOMPARE(middle(second), at + step);
        return;
    }
    const auto found = edge.match(name);
    QVERIFY2(found.hasMatch(), qPrintable(name));
    const QString side = found.captured(1);
    Square* next = square(board, Int(found.captured(2).toInt()), Int(found.captured(3).toInt()));
    QCOMPARE(side == "left of" || side == "right of", vertical);
    const bool before = side == "left of" || side == "above";
    QCOMPARE(middle(next), before ? at + step : at - step);
}

// A fresh board, read control by control: every name and role.
void verifyFreshBoard(FrmDomMain* board) {
    const ModQuorrel& m = game();
    for (Int row = 1; row <= m.NumRows; ++row)
        for (Int col = 1; col <= m.NumCols; ++col) {
            Square* s = square(board, row, col);
            QCOMPARE(accessible(s)->role(), QAccessible::Cell);
            QCOMPARE(nameOf(s), QString("%1, free").arg(m.Value(row, col)));
        }
    std::set<QString> barNames;
    for (Family family : {Family::Vertical, Family::Horizontal})
        for (Int i = 0; i < m.NumBars(family); ++i) {
            Bar* b = board->bar({family, i});
            QCOMPARE(accessible(b)->role(), QAccessible::Button);
            const QString name = nameOf(b);
            QVERIFY2(name.endsWith(m.IsBorder({b->family(), i}) ? ": border" : ": open"),
                     qPrintable(name));
            verifyBarPlace(board, b, name);
            if (QTest::currentTestFailed()) return;
            barNames.insert(name);
        }
    QCOMPARE(int(barNames.size()), int(m.NumVBars() + m.NumHBars()));
    for (Int d = 1; d <= m.NumDominoes; ++d) {
        PileLabel* label = board->pileLabel(d);
        QCOMPARE(accessible(label)->role(), QAccessible::StaticText);
        QCOMPARE(nameOf(label), "domino " + domino(d) + ", in the pile");
        QVERIFY(!accessible(label)->text(QAccessible::Description).isEmpty());
    }
    QCOMPARE(accessible(board->CmdNew)->role(), QAccessible::Button);
    QCOMPARE(nameOf(board->CmdNew), QString("New Puzzle"));
    QCOMPARE(nameOf(board->CmdExit), QString("Exit"));
    QCOMPARE(nameOf(board->CmdHidden),
             QString("%1:%1 puzzle, %2 dominoes in the pile").arg(m.HighDouble).arg(m.NumDominoes));
}

// The six bars around the domino on `joint`, the joint itself left out.
std::vector<BarRef> outline(BarRef joint) {
    std::vector<BarRef> sides;
    for (Int cell : cellsOf(game(), joint))
        for (Side s : {Left, Top, Bottom, Right})
            if (sideOf(cell, s) != joint) sides.push_back(sideOf(cell, s));
    return sides;
}

QString squareName(Int cell, const char* cover) {
    return QString("%1, %2").arg(game().CellValue(cell)).arg(cover);
}

// The place part of a bar's name, which no move changes.
QString placeOf(FrmDomMain* board, BarRef ref) {
    return nameOf(bar(board, ref)).section(": ", 0, 0);
}

QString gameName(int left) {
    return QString("%1:%1 puzzle, %2 %3 in the pile")
        .arg(game().HighDouble)
        .arg(left)
        .arg(left == 1 ? "domino" : "dominoes");
}

// A joint of the solution of the requested family, with an interior side to wall off.
struct Plan {
    BarRef joint;
    BarRef wall;
};
Plan plan(Family family) {
    const ModQuorrel& m = game();
    for (const BarRef& joint : solution()) {
        if (joint.family != family) continue;
        for (const BarRef& side : outline(joint))
            if (!m.IsBorder(side)) return {joint, side};
    }
    return {};
}
} // namespace

// The interface of the board window's child with this role, searched depth first.
QAccessibleInterface* findRole(QAccessibleInterface* from, QAccessible::Role role) {
    if (!from) return nullptr;
    if (from->role() == role) return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = findRole(from->child(i), role)) return found;
    return nullptr;
}

class A11yTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // The board as a screen reader walks it: a table of rows and columns whose cells are
    // the squares, with every bar beside its squares in reading order; then the pile and
    // the buttons, and nothing else (not the cursor's mark).
    void boardIsATableInReadingOrder() {
        FrmDomMain* board = openBoard(4, seededRandom(9));
        const ModQuorrel& m = game();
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
        QCOMPARE(table->childCount(), int(m.NumCells() + m.NumVBars() + m.NumHBars()));
        QPointF last(-1, -1);
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            QCOMPARE(child->parent(), table);
            QCOMPARE(table->indexOfChild(child), i);
            const QPointF at = middle(static_cast<QWidget*>(child->object()));
            QVERIFY2(at.y() > last.y() || (at.y() == last.y() && at.x() > last.x()),
                     qPrintable(QString("child %1 out of reading order").arg(i)));
            last = at;
        }
        QAccessibleInterface* client = table->parent();
        QCOMPARE(client->object(), static_cast<QObject*>(board->client));
        QCOMPARE(client->child(0), table);
        QCOMPARE(client->childCount(), 1 + m.NumDominoes + 3);
        for (int i = 1; i < client->childCount(); ++i) {
            QObject* o = client->child(i)->object();
            QVERIFY(dynamic_cast<PileLabel*>(o) || qobject_cast<QPushButton*>(o));
            QCOMPARE(client->indexOfChild(client->child(i)), i);
        }
    }

    // The start window's list is named by the question above it; the pictures that mean
    // something have a name; decoration (the cursor's mark, Tip 7's line) is not shown to
    // a reader.
    void windowsNameTheirPictures() {
        Forms::showMenu();
        FrmMenu* menu = Forms::menu();
        QCOMPARE(nameOf(menu->ListPipSize), QString("What is the highest double you want to use ?"));
        QVERIFY(!nameOf(menu->findChild<QLabel*>("Image1")).isEmpty());
        reset();

        FrmDomMain* board = openBoard(3, seededRandom(1));
        QWidget* mark = board->client->findChild<QWidget*>("cursorMark");
        QVERIFY(accessible(mark)->state().invisible);
        QVERIFY(!accessible(board->CmdNew)->state().invisible);
        QStringList about;
        helpkit::inspect([board] { board->menuEntry(FrmDomMain::Entry::About)->trigger(); },
                         [&](QDialog* w) {
                             for (const char* image : {"Image1", "Image2"})
                                 about << nameOf(w->findChild<QLabel*>(image));
                         });
        QCOMPARE(about, (QStringList{"domino 1:4", "domino 2:2"}));
        QStringList tip;
        bool lineHidden = false;
        helpkit::inspect([board] { board->tipEntry(7)->trigger(); },
                         [&](QDialog* w) {
                             lineHidden =
                                 accessible(w->findChild<QWidget*>("Line1"))->state().invisible;
                             for (const char* part : {"Face9", "ImgVBar1", "ImgHBar2"})
                                 tip << nameOf(w->findChild<QLabel*>(part));
                         });
        QVERIFY(lineHidden);
        QCOMPARE(tip, (QStringList{"3", "silver bar", "black bar"}));
    }

    // A pile domino's press rings its numbers, as a right click does; a placed one offers
    // none.
    void pressingAPileDominoLocatesIt() {
        FrmDomMain* board = openBoard(3, seededRandom(4));
        QAccessibleActionInterface* actions = accessible(board->pileLabel(5))->actionInterface();
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(board->TmrEraseCircles->isActive());
        const BarRef joint = solution().front();
        const Int d = game().BarDomino(joint);
        QVERIFY(dropDomino(board, d, bar(board, joint), {2, 2}));
        QVERIFY(accessible(board->pileLabel(d))->actionInterface()->actionNames().isEmpty());
    }

    // The cursor's control has the focus for a screen reader, and what a key did is said
    // on it. (That the focus and the changes are announced, the test through the real
    // accessibility bus shows: this platform has no bridge to send them to.)
    void cursorCarriesTheFocusAndTheNews() {
        FrmDomMain* board = openBoard(3, seededRandom(8));
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        const ModQuorrel& m = game();
        const auto press = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        Square* first = square(board, 1, 1);
        QVERIFY(!accessible(first)->state().focused);
        press(Qt::Key_Right);
        QVERIFY(accessible(first)->state().focused);
        press(Qt::Key_Right);
        Bar* between = bar(board, V(m.VBarIndex(1, 1)));
        QVERIFY(accessible(between)->state().focused);
        QVERIFY(!accessible(first)->state().focused);
        press(Qt::Key_Return);
        const Int d = m.BarDomino(V(m.VBarIndex(1, 1)));
        QCOMPARE(accessible(between)->text(QAccessible::Description),
                 "placed " + domino(d) + ", 9 dominoes left");
        QCOMPARE(nameOf(between), placeOf(board, V(m.VBarIndex(1, 1))) + ": joint of domino " +
                                      domino(d));
        press(Qt::Key_Escape);
        QVERIFY(!accessible(between)->state().focused);
        QVERIFY(accessible(between)->text(QAccessible::Description).isEmpty());
    }

    void everyControlSpeaksAfterLoad_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("3:3") << 3;
        QTest::newRow("9:9") << 9;
    }
    void everyControlSpeaksAfterLoad() {
        QFETCH(int, n);
        FrmDomMain* board = openBoard(n, seededRandom(7));
        verifyFreshBoard(board);
        // A few names word for word, one of each kind of place.
        const ModQuorrel& m = game();
        const QString last = QString::number(m.NumCols);
        const QString bottom = QString::number(m.NumRows);
        QCOMPARE(nameOf(bar(board, V(m.VBarIndex(2, 3)))),
                 QString("bar between row 2 column 3 and row 2 column 4: open"));
        QCOMPARE(nameOf(bar(board, H(m.HBarIndex(1, 3)))),
                 QString("bar between row 1 column 3 and row 2 column 3: open"));
        QCOMPARE(nameOf(bar(board, V(m.VBarIndex(2, 0)))),
                 QString("bar left of row 2 column 1: border"));
        QCOMPARE(nameOf(bar(board, V(m.VBarIndex(2, m.NumCols)))),
                 "bar right of row 2 column " + last + ": border");
        QCOMPARE(nameOf(bar(board, H(m.HBarIndex(0, 3)))),
                 QString("bar above row 1 column 3: border"));
        QCOMPARE(nameOf(bar(board, H(m.HBarIndex(m.NumRows, 3)))),
                 "bar below row " + bottom + " column 3: border");
        QCOMPARE(nameOf(board->pileLabel(1)), QString("domino 0:0, in the pile"));
        QCOMPARE(nameOf(board->pileLabel(2)), QString("domino 0:1, in the pile"));
    }

    // A wall, a placement beside it, the take-back and the wall's removal: each changes
    // the names of what it touched to the right words, and no other name.
    void namesFollowEveryMove_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("onSquare");
        QTest::newRow("across, dropped on its bar") << int(Family::Vertical) << false;
        QTest::newRow("down, dropped on a square") << int(Family::Horizontal) << true;
    }
    void namesFollowEveryMove() {
        QFETCH(int, family);
        QFETCH(bool, onSquare);
        FrmDomMain* board = openBoard(5, seededRandom(3));
        const ModQuorrel& m = game();
        const auto [joint, wall] = plan(Family(family));
        QVERIFY(joint.index >= 0);
        const Int d = m.BarDomino(joint);
        const std::array<Int, 2> cells = cellsOf(game(), joint);

        Heard before = listen(board);
        QTest::mouseClick(bar(board, wall), Qt::LeftButton);
        Heard after = listen(board);
        verifyChange(before, after, {{bar(board, wall), placeOf(board, wall) + ": wall"}});

        before = after;
        if (onSquare) {
            // On the upper square, next to its lower side: the joint is the nearest side.
            QVERIFY(dropDomino(board, d, board->square(cells[0]), {16, 31}));
        } else {
            QVERIFY(dropDomino(board, d, bar(board, joint), {2, 2}));
        }
        QCOMPARE(m.State(joint), BarJoint);
        after = listen(board);
        Heard placed{{bar(board, joint), placeOf(board, joint) + ": joint of domino " + domino(d)},
                     {board->square(cells[0]), squareName(cells[0], "covered")},
                     {board->square(cells[1]), squareName(cells[1], "covered")},
                     {board->pileLabel(d), "domino " + domino(d) + ", on the board"},
                     {board->CmdHidden, gameName(m.NumDominoes - 1)}};
        for (const BarRef& side : outline(joint))
            if (!m.IsBorder(side))
                placed[bar(board, side)] =
                    placeOf(board, side) + (side == wall ? ": wall, locked" : ": locked");
        verifyChange(before, after, placed);
        // Out of sight, the domino still answers.
        QVERIFY(board->pileLabel(d)->isHidden());

        before = after;
        QTest::mouseClick(bar(board, joint), Qt::LeftButton);
        QCOMPARE(m.State(joint), BarOpen);
        // Sides back as they were before the placement.
        Heard takenBack{{bar(board, joint), placeOf(board, joint) + ": open"},
                        {board->square(cells[0]), squareName(cells[0], "free")},
                        {board->square(cells[1]), squareName(cells[1], "free")},
                        {board->pileLabel(d), "domino " + domino(d) + ", in the pile"},
                        {board->CmdHidden, gameName(m.NumDominoes)}};
        for (const BarRef& side : outline(joint))
            if (!m.IsBorder(side))
                takenBack[bar(board, side)] =
                    placeOf(board, side) + (side == wall ? ": wall" : ": open");
        after = listen(board);
        verifyChange(before, after, takenBack);

        before = after;
        QTest::mouseClick(bar(board, wall), Qt::LeftButton);
        verifyChange(before, listen(board), {{bar(board, wall), placeOf(board, wall) + ": open"}});
    }

    // A bar between two placed dominoes stays locked when one of them goes back, and says so.
    void sharedSideStaysLocked() {
        FrmDomMain* board = openBoard(5, seededRandom(3));
        const ModQuorrel& m = game();
        const std::vector<BarRef> joints = solution();
        // Two dominoes of the solution that share a side.
        BarRef first, second, shared;
        for (std::size_t i = 0; i < joints.size() && shared.index < 0; ++i)
            for (std::size_t j = i + 1; j < joints.size() && shared.index < 0; ++j)
                for (const BarRef& a : outline(joints[i]))
                    for (const BarRef& b : outline(joints[j]))
                        if (a == b && !m.IsBorder(a)) {
                            first = joints[i];
                            second = joints[j];
                            shared = a;
                        }
        QVERIFY(shared.index >= 0);
        QVERIFY(dropDomino(board, m.BarDomino(first), bar(board, first), {2, 2}));
        QVERIFY(dropDomino(board, m.BarDomino(second), bar(board, second), {2, 2}));
        QCOMPARE(m.State(shared), Int(2 * BarLockStep));
        QCOMPARE(nameOf(bar(board, shared)), placeOf(board, shared) + ": locked");
        QTest::mouseClick(bar(board, first), Qt::LeftButton);
        QCOMPARE(m.State(shared), BarLockStep);
        QCOMPARE(nameOf(bar(board, shared)), placeOf(board, shared) + ": locked");
        QTest::mouseClick(bar(board, second), Qt::LeftButton);
        QCOMPARE(nameOf(bar(board, shared)), placeOf(board, shared) + ": open");
    }

    // A screen reader's press on a bar is a click: wall, no wall, take-back; a locked bar
    // offers no press and ignores one.
    void pressingABarClicksIt() {
        FrmDomMain* board = openBoard(4, seededRandom(5));
        const ModQuorrel& m = game();
        const auto [joint, side] = plan(Family::Vertical);
        QVERIFY(joint.index >= 0);
        const auto press = [&](BarRef ref) {
            QAccessibleActionInterface* actions = accessible(bar(board, ref))->actionInterface();
            QVERIFY(actions);
            actions->doAction(QAccessibleActionInterface::pressAction());
        };
        const auto offered = [&](BarRef ref) {
            return accessible(bar(board, ref))->actionInterface()->actionNames();
        };
        QCOMPARE(offered(side), QStringList{QAccessibleActionInterface::pressAction()});
        press(side);
        QCOMPARE(m.State(side), BarWall);
        QCOMPARE(nameOf(bar(board, side)), placeOf(board, side) + ": wall");
        press(side);
        QCOMPARE(m.State(side), BarOpen);

        QVERIFY(dropDomino(board, m.BarDomino(joint), bar(board, joint), {2, 2}));
        QVERIFY(offered(side).isEmpty());
        press(side);
        QCOMPARE(m.State(side), BarLockStep);
        QVERIFY(offered(V(m.VBarIndex(1, 0))).isEmpty()); // a border bar
        press(joint);
        QCOMPARE(m.State(joint), BarOpen);
        QCOMPARE(m.DominoesLeft, m.NumDominoes);
        QCOMPARE(nameOf(bar(board, joint)), placeOf(board, joint) + ": open");
    }

    // Rings change what the squares show, not what the game is.
    void locateChangesNoName() {
        FrmDomMain* board = openBoard(4, seededRandom(2));
        const BarRef joint = solution().front();
        QVERIFY(dropDomino(board, game().BarDomino(joint), bar(board, joint), {2, 2}));
        const Heard before = listen(board);
        QTest::mouseClick(board->pileLabel(game().NumDominoes), Qt::RightButton);
        QVERIFY(board->TmrEraseCircles->isActive());
        QCOMPARE(listen(board), before);
        QVERIFY(QMetaObject::invokeMethod(board->TmrEraseCircles, "timeout"));
        QCOMPARE(listen(board), before);
    }

    // The board that Same Size loads after a win speaks of its own new puzzle.
    void newGameAfterAWinSpeaksAfresh() {
        QPointer<FrmDomMain> board = openBoard(3, seededRandom(11));
        const std::optional<BarRef> last = playkit::playAllButLast(board);
        QVERIFY(last);
        QCOMPARE(nameOf(board->CmdHidden), gameName(1));
        QString spokenAtWin;
        QVERIFY(playkit::playLast(board, *last, [&](FrmWinDom* win) {
            spokenAtWin = nameOf(board->CmdHidden);
            QTest::mouseClick(win->CmdSame, Qt::LeftButton);
        }));
        QCOMPARE(spokenAtWin, gameName(0));
        testkit::settle();
        QVERIFY(board.isNull());
        QVERIFY(Forms::board());
        verifyFreshBoard(Forms::board());
    }
};

QTEST_MAIN(A11yTest)
#include "a11y_test.moc"
