// Drags that did not start on the board's own pile: the board takes none of them, not
// on entering, moving or dropping, and takes its own.
#include "BoardKit.h"
#include "PlayKit.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"
#include "TestKit.h"

#include "BoardState.h"
#include "DominoMime.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using namespace quorrel::playkit;

namespace {
// Every kind of drag that the board must refuse.
const char* const Others[] = {"another copy of the game",
                              "another widget",
                              "an earlier board",
                              "an earlier drag of this board",
                              "this drag with another number",
                              "plain text"};

// The data of a drag of one kind. An earlier board's is made on a board of its own before
// the board under test opens; every other kind once the board under test is open.
std::unique_ptr<QMimeData> dragOf(const QString& from) {
    std::unique_ptr<QMimeData> data;
    if (from == "another copy of the game") {
        data.reset(dominoMimeData(5, newDragId()));
    } else if (from == "another widget") {
        QWidget other;
        auto* drag = new QDrag(&other);
        drag->setMimeData(dominoMimeData(5));
        drag->exec(Qt::MoveAction);
        data = std::make_unique<QMimeData>();
        data->setData(DominoMimeType, drag->mimeData()->data(DominoMimeType));
    } else if (from == "an earlier board") {
        data = dragData(openBoard(6, seededRandom(2))->pileLabel(5));
        reset();
    } else if (from == "an earlier drag of this board") {
        data = dragData(testkit::flow().board()->pileLabel(5));
    } else if (from == "this drag with another number") {
        data = dragData(testkit::flow().board()->pileLabel(6));
        const PileDrag drag = pileDragOf(data.get());
        data.reset(dominoMimeData(5, drag.id));
    } else if (from == "plain text") {
        data = std::make_unique<QMimeData>();
        data->setText("0:4");
    } else {
        data = dragData(testkit::flow().board()->pileLabel(5));
    }
    return data;
}

// Opens the board under test and makes the data of a drag of one kind for it. Then the
// board drags its own 0:4, so that only the drag's id tells the others from it.
std::unique_ptr<QMimeData> boardAndDragOf(const QString& from) {
    std::unique_ptr<QMimeData> earlier;
    if (from == "an earlier board") earlier = dragOf(from);
    openBoard(6);
    std::unique_ptr<QMimeData> data = earlier ? std::move(earlier) : dragOf(from);
    if (!from.isEmpty() && from != "this drag with another number")
        dragData(testkit::flow().board()->pileLabel(5));
    return data;
}

// How `target` answers a drag of `data` at `at`: entering, then moving, as the platform
// delivers them (the move goes to the widget that took the enter, and starts from its
// answer), then leaving; and a move asked of the target's own handler alone.
struct Answers {
    bool enter, move, moveAlone;
};
Answers offer(QWidget* target, const QMimeData& data, QPoint at) {
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(enter.isAccepted());
    QApplication::sendEvent(target, &move);
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
    QDragMoveEvent alone(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    alone.ignore();
    static_cast<QObject*>(target)->event(&alone);
    return {enter.isAccepted(), move.isAccepted(), alone.isAccepted()};
}
// A drag of another program, as the platform delivers it: data whose contents are fetched
// from that program when read, which may never answer. These count the reads and answer
// with what the board's own drag of the same domino carries.
class ProgramData : public QMimeData {
public:
    explicit ProgramData(QByteArray carried) : carried_(std::move(carried)) {}
    mutable int reads = 0;

    QStringList formats() const override { return {DominoMimeType}; }
    bool hasFormat(const QString& type) const override { return type == DominoMimeType; }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override {
        ++reads;
        return carried_;
    }

private:
    QByteArray carried_;
};
} // namespace

class BoardForeignDragTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // Only a drag that began on this board's own pile drops on it. Another copy of the
    // game sends the same type with numbers of its own board (its 1:1 of 3:3 is number 5
    // like 0:4 here), another widget may drag the type too, a drag of an earlier board or
    // an earlier drag of this one is not this board's, nor is this drag's id with another
    // number or a plain text: each is refused like a drop on the background, on a bar and
    // on a square where the board's own 0:4 fits.
    void dropsOfOtherDragsAreRefused_data() {
        QTest::addColumn<QString>("from");
        for (const char* from : Others)
            QTest::newRow(from) << QString(from);
    }
    void dropsOfOtherDragsAreRefused() {
        QFETCH(QString, from);
        const std::unique_ptr<QMimeData> data = boardAndDragOf(from);
        BoardWindow* board = testkit::flow().board();
        const BoardState& m = game();
        QCOMPARE(m.PipsOf[5][0], Int(0));
        QCOMPARE(m.PipsOf[5][1], Int(4));
        BarRef joint;
        for (Family family : {Family::Vertical, Family::Horizontal})
            for (Int i = 0; i < m.NumBars(family) && joint.index < 0; ++i)
                if (!m.IsBorder({family, i}) && m.BarDomino({family, i}) == 5) joint = {family, i};
        QVERIFY(joint.index >= 0);
        // The left or upper square of the joint, at the middle of its side on the joint.
        const bool across = joint.family == Family::Vertical;
        const Int first = across ? m.CellIndex(m.VBarRow(joint.index), m.VBarCol(joint.index))
                                 : m.CellIndex(m.HBarRow(joint.index), m.HBarCol(joint.index));
        const QPoint at = across ? QPoint(31, 16) : QPoint(16, 31);
        const PlayState before(m);
        QVERIFY(!drop(bar(board, joint), *data, {3, 3}));
        QVERIFY(!drop(board->square(first), *data, at));
        // A drop that no accepted enter announced, straight to the control's own handler,
        // is refused just the same.
        const std::pair<const char*, QWidget*> unannouncedTargets[] = {
            {"bar", bar(board, joint)}, {"square", board->square(first)}};
        for (const auto& [name, target] : unannouncedTargets) {
            QDropEvent unannounced(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton,
                                   Qt::NoModifier);
            static_cast<QObject*>(target)->event(&unannounced);
            QVERIFY2(!unannounced.isAccepted(), name);
        }
        QVERIFY(PlayState(m) == before);
        QVERIFY(board->pileLabel(5)->isVisible());
        QCOMPARE(bar(board, joint)->color(), Silver);
        // The board's own drag of 0:4 goes there.
        QVERIFY(dropDomino(board, 5, board->square(first), at));
        verifyPlaced(board, joint, 5);
    }

    // Another program's drag of the game's own type, carrying what the board's own drag
    // carries, is refused on entering, moving and dropping, and its data are never read.
    void anotherProgramsDragIsNeverRead() {
        openBoard(6);
        BoardWindow* board = testkit::flow().board();
        const std::unique_ptr<QMimeData> own = dragData(board->pileLabel(5));
        ProgramData program(own->data(DominoMimeType));
        for (QWidget* target : {static_cast<QWidget*>(board->square(0)),
                                static_cast<QWidget*>(bar(board, {Family::Vertical, 1}))}) {
            const Answers answers = offer(target, program, {2, 2});
            QVERIFY(!answers.enter && !answers.move && !answers.moveAlone);
            QVERIFY(!drop(target, program, {2, 2}));
            QDropEvent unannounced(QPointF(2, 2), Qt::MoveAction, &program, Qt::LeftButton,
                                   Qt::NoModifier);
            static_cast<QObject*>(target)->event(&unannounced);
            QVERIFY(!unannounced.isAccepted());
        }
        QCOMPARE(program.reads, 0);
        QVERIFY(board->pileLabel(5)->isVisible());
    }

    // Nor does the board take any other drag entering or moving over its squares and
    // bars, so the platform shows no drop there; its own drag is taken everywhere.
    void enterAndMoveTakeOnlyTheBoardsOwn_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("the board's own drag") << QString();
        for (const char* from : Others)
            QTest::newRow(from) << QString(from);
    }
    void enterAndMoveTakeOnlyTheBoardsOwn() {
        QFETCH(QString, from);
        const std::unique_ptr<QMimeData> data = boardAndDragOf(from);
        BoardWindow* board = testkit::flow().board();
        const bool own = from.isEmpty();
        const struct {
            const char* name;
            QWidget* widget;
            QPoint at;
        } targets[] = {
            {"the first square", board->square(0), {16, 16}},
            {"the last square", board->square(Int(game().NumCells() - 1)), {2, 30}},
            {"a vertical bar", bar(board, {Family::Vertical, 1}), {2, 2}},
            {"a horizontal bar", bar(board, {Family::Horizontal, game().NumCols}), {2, 2}},
        };
        for (const auto& target : targets) {
            const Answers answers = offer(target.widget, *data, target.at);
            QVERIFY2(answers.enter == own, target.name);
            QVERIFY2(answers.move == own, target.name);
            QVERIFY2(answers.moveAlone == own, target.name);
        }
    }
};

QTEST_MAIN(BoardForeignDragTest)
#include "board_foreign_drag_test.moc"
