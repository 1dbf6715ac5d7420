#include "BoardKeys.h"

#include "AccessibleNames.h"
#include "Bar.h"
#include "BoardAccessible.h"
#include "BoardNews.h"
#include "BoardGeometry.h"
#include "BoardInput.h"
#include "CursorMark.h"
#include "DigitKeys.h"
#include "BoardWindow.h"
#include "MoveWords.h"
#include "PileLabel.h"
#include "Square.h"

#include "Game.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace quorrel::ui {

namespace N = AccessibleNames;
using Step = BoardCursor::Step;
using Place = BoardCursor::Place;

BoardKeys::BoardKeys(BoardWindow& board, BoardInput& input)
    : QObject(&board), board_(board), input_(input), cursor_(board.game().state()),
      mark_(new CursorMark(board.client())), news_(new BoardNews(board.client())) {
    // Digits locate from any of the buttons; everything else only from the hidden one,
    // where the focus is while the board is played.
    for (QPushButton* button : {board.hiddenButton(), board.newPuzzleButton(), board.exitButton()})
        button->installEventFilter(this);
}

bool BoardKeys::hasFocus() const {
    return board_.hiddenButton()->hasFocus();
}

void BoardKeys::detach() {
    detached_ = true;
    for (QPushButton* button : {board_.hiddenButton(), board_.newPuzzleButton(), board_.exitButton()})
        button->removeEventFilter(this);
}

QWidget* BoardKeys::target() const {
    if (detached_ || !shown_ || !hasFocus()) return nullptr;
    switch (cursor_.place()) {
    case Place::Square:
        return board_.square(cursor_.cell());
    case Place::Bar:
        return board_.bar(cursor_.bar());
    case Place::Pile:
        return board_.pileLabel(cursor_.domino());
    }
    return nullptr;
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool holder = watched == board_.hiddenButton();
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Esc is Exit's shortcut; while the cursor shows, the first Esc only hides it.
        auto* key = static_cast<QKeyEvent*>(event);
        if (holder && shown_ && key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (digitKey(key)) return true;
        return holder && boardKey(key);
    }
    case QEvent::FocusIn:
        if (holder && shown_) {
            follow(Speak::Never);
            // The button's own focus event is sent after this one; the cursor's must win.
            // Coming back, a reader reads the table's row and where it is before the control
            // itself: the place follows, as the last words.
            // A key handled meanwhile has said its own words, which stay the last.
            QTimer::singleShot(0, this, [this, said = news_->count()] {
                if (QWidget* now = target()) {
                    focusObject(now);
                    if (news_->count() == said) sayPlace();
                }
            });
        }
        return false;
    case QEvent::FocusOut:
        if (holder) mark_->hide();
        return false;
    default:
        return false;
    }
}

bool BoardKeys::digitKey(QKeyEvent* key) {
    const int value = digitOf(*key);
    if (value < 0) {
        // Modifiers alone do not break a pair of digits.
        if (key->key() != Qt::Key_Shift && key->key() != Qt::Key_Control &&
            key->key() != Qt::Key_Alt && key->key() != Qt::Key_Meta)
            pendingDigit_ = -1;
        return false;
    }
    if (pendingDigit_ < 0) {
        pendingDigit_ = value;
        return true;
    }
    const int first = pendingDigit_;
    pendingDigit_ = -1;
    const BoardState& m = board_.game().state();
    if (first > m.HighDouble || value > m.HighDouble) {
        say(N::noDomino(first, value));
        return true;
    }
    locate(m.DominoOf[first][value]);
    return true;
}

bool BoardKeys::boardKey(QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    if (mods != Qt::NoModifier && !ctrl) {
        // With Shift an arrow would have the hidden button pass the focus on, which no key
        // of the board does (BoardKeyTable.h); it does nothing instead.
        const int k = key->key();
        return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
    }
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!shown_) {
            showCursor();
            return true;
        }
        return navigate(key->key(), ctrl);
    case Qt::Key_P:
        if (ctrl) return false;
        if (!shown_) showCursor();
        if (cursor_.inPile())
            cursor_.leavePile();
        else if (!cursor_.enterPile())
            return true;
        follow(Speak::Jumped);
        return true;
    case Qt::Key_R:
    case Qt::Key_C: {
        if (ctrl) return false;
        // Like an arrow, the first one shows the cursor, on the top-left square.
        if (!shown_) showCursor();
        const BoardState& m = board_.game().state();
        const QString line = key->key() == Qt::Key_R ? N::rowRead(m, cursor_.squareRow())
                                                     : N::columnRead(m, cursor_.squareCol());
        const QString place = placeWords();
        say(place.isEmpty() ? line : line + ". " + place);
        return true;
    }
    case Qt::Key_S:
        if (ctrl) return false;
        say(N::status(board_.game().state()));
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without the cursor the hidden button takes them, and nothing happens.
        if (!shown_ || ctrl) return false;
        if (key->key() != Qt::Key_Space && cursor_.place() == Place::Bar)
            enterBar(cursor_.bar());
        else
            act();
        return true;
    case Qt::Key_Escape:
        if (!shown_ || ctrl) return false;
        hideCursor();
        return true;
    default:
        return false;
    }
}

namespace {
N::Edge edgeOf(Step step, bool pile) {
    if (pile) return step == Step::Left || step == Step::Up ? N::Edge::PileStart : N::Edge::PileEnd;
    switch (step) {
    case Step::Left:
        return N::Edge::Left;
    case Step::Right:
        return N::Edge::Right;
    case Step::Up:
        return N::Edge::Top;
    case Step::Down:
        break;
    }
    return N::Edge::Bottom;
}
} // namespace

bool BoardKeys::navigate(int key, bool ctrl) {
    const auto stepOf = [key] {
        switch (key) {
        case Qt::Key_Left:
            return Step::Left;
        case Qt::Key_Right:
            return Step::Right;
        case Qt::Key_Up:
            return Step::Up;
        default:
            return Step::Down;
        }
    };
    // An arrow that cannot go on says which edge it met; a jump says where it landed.
    const bool pile = cursor_.inPile();
    bool jumped = true;
    if (pile && (key == Qt::Key_Home || key == Qt::Key_End)) {
        cursor_.pileToEnd(key == Qt::Key_End);
    } else if (pile) {
        if (!cursor_.pileStep(stepOf())) {
            say(N::edge(edgeOf(stepOf(), true)));
            return true;
        }
        jumped = false;
    } else if (key == Qt::Key_Home || key == Qt::Key_End) {
        if (ctrl)
            key == Qt::Key_Home ? cursor_.toFirstSquare() : cursor_.toLastSquare();
        else
            cursor_.toEdge(key == Qt::Key_Home ? Step::Left : Step::Right);
    } else if (ctrl) {
        cursor_.toEdge(stepOf());
    } else {
        if (!cursor_.step(stepOf())) {
            say(N::edge(edgeOf(stepOf(), false)));
            return true;
        }
        jumped = false;
    }
    follow(jumped ? Speak::Jumped : Speak::Stepped);
    return true;
}

// Space on a bar, Space or Enter on a pile domino; on a square either says what fits
// there, or which domino covers it.
void BoardKeys::act() {
    switch (cursor_.place()) {
    case Place::Bar:
        pressBar(cursor_.bar());
        return;
    case Place::Pile:
        locate(cursor_.domino());
        return;
    case Place::Square:
        say(N::onSquare(board_.game().state(), cursor_.cell()));
        return;
    }
}

// What a click does, on the bars a click reaches: a locked bar is disabled for the mouse.
void BoardKeys::pressBar(BarRef ref) {
    const BoardState& m = board_.game().state();
    if (!board_.bar(ref)->isEnabled()) {
        say(MoveWords::notClicked(m, ref));
        return;
    }
    input_.clickBar(ref.family, ref.index);
}

// The drop of the domino that the bar's two squares show; the move may win and unload
// the board, after which nothing of it may be touched.
void BoardKeys::enterBar(BarRef ref) {
    const BoardState& m = board_.game().state();
    const Int left = m.DominoesLeft;
    const QString refused = MoveWords::notPlaced(m, ref);
    const QPointer<BoardKeys> alive(this);
    if (!m.IsBorder(ref)) input_.dropOnBar(ref.family, ref.index, m.BarDomino(ref));
    if (!alive || board_.isUnloaded()) return;
    if (m.DominoesLeft == left) say(refused);
}

void BoardKeys::locate(Int domino) {
    const BoardState& m = board_.game().state();
    if (!m.InPile[domino]) {
        say(N::onTheBoard(m, domino));
        return;
    }
    input_.locate(domino);
    say(N::located(m, domino));
}

void BoardKeys::showCursor() {
    shown_ = true;
    follow(Speak::Stepped);
}

// Only the words of Esc: the focus is not moved to the hidden button, whose name a reader
// would read again first. The cursor's control keeps a reader's focus until it shows again.
void BoardKeys::hideCursor() {
    shown_ = false;
    mark_->hide();
    say(N::cursorHidden());
}

int BoardKeys::readerRow(QWidget* control) const {
    const BoardState& m = board_.game().state();
    if (auto* square = dynamic_cast<Square*>(control)) return m.CellRow(square->index());
    if (auto* bar = dynamic_cast<Bar*>(control))
        return board_.accessibleTable()->barRow({bar->family(), bar->index()});
    return -1;
}

void BoardKeys::reframe() {
    QWidget* now = target();
    if (!now) return;
    QRect frame = now->geometry();
    if (cursor_.place() == Place::Bar)
        frame = BoardGeometry::barSpan(frame, cursor_.bar().family == Family::Vertical);
    mark_->frame(frame);
}

void BoardKeys::follow(Speak speak) {
    QWidget* now = target();
    if (!now) return;
    reframe();
    if (cursor_.place() == Place::Square) {
        const BoardState& m = board_.game().state();
        board_.accessibleTable()->squareVisited(m.CellRow(cursor_.cell()), m.CellCol(cursor_.cell()));
    }
    // A reader reads the whole row on coming into a new one and nothing at all for the
    // control it is on already; a bar by itself does not say where it lies. The cursor's
    // place then comes last.
    const int rowBefore = readerRow_;
    const bool same = now == focused_;
    focusObject(now);
    focused_ = now;
    readerRow_ = readerRow(now);
    if (speak == Speak::Never) return;
    const bool square = cursor_.place() == Place::Square;
    const bool bar = cursor_.place() == Place::Bar;
    if (same || (square && readerRow_ != rowBefore) || (speak == Speak::Jumped && bar)) sayPlace();
}

QString BoardKeys::placeWords() const {
    const BoardState& m = board_.game().state();
    switch (cursor_.place()) {
    case Place::Square:
        return N::square(m, cursor_.cell());
    case Place::Bar:
        return N::barInFull(m, cursor_.bar());
    case Place::Pile:
        break;
    }
    return {};
}

void BoardKeys::sayPlace() {
    say(placeWords());
}

void BoardKeys::keepMarkOnTop() {
    if (mark_->isVisible()) mark_->raise();
}

void BoardKeys::focusObject(QObject* object) {
    QAccessibleEvent event(object, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void BoardKeys::moveMade() {
    // A domino placed by the mouse may be the one the cursor is on in the pile: it moves
    // on to the nearest one left, or back to the board when none is.
    if (cursor_.inPile() && !board_.game().state().InPile[cursor_.domino()]) {
        if (!cursor_.enterPile()) cursor_.leavePile();
        // The move's own words follow, once.
        follow(Speak::Never);
    }
}

void BoardKeys::say(const QString& words) {
    if (!detached_) news_->say(words);
}

} // namespace quorrel::ui
