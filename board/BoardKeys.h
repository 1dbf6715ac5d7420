#pragma once

#include "BoardCursor.h"
#include "Move.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QWidget;

namespace quorrel::ui {

class BoardInput;
class BoardNews;
class CursorMark;
class BoardWindow;

// Keyboard play on the board. The keys reach the hidden default button, which holds the
// focus when the board opens; the cursor only shows once the player presses a key that
// moves it, so until then Enter and Space do nothing, as on a board without it. Every
// key that plays turns into the same report a mouse action makes, and the window makes
// the move and repaints it as for the mouse.
//   Arrows: square, bar, square (the first one only shows the cursor, on square 1, 1);
//   Home, End, Ctrl+arrows: to the edge; Ctrl+Home, Ctrl+End: first and last square;
//   Space on a bar: its click (wall, no wall, take back); Enter on a bar: drop the domino
//   its two squares show on it; P: into the pile and back; in the pile arrows, Home and
//   End move over the dominoes still in it and Space or Enter rings one's numbers; two
//   digits anywhere ring that domino's numbers; R and C read the cursor's row and column,
//   S the game's count; Enter or Space on a square says what fits there; Esc hides the
//   cursor and says that a second one is Exit, as always.
// A reader reads a whole row on coming into a new one; after that, after every jump and on
// coming back to the board the cursor's own place is said last, so that it is never lost.
// What each key or click did is said once, as news (BoardNews.h).
class BoardKeys : public QObject {
public:
    BoardKeys(BoardWindow& board, BoardInput& input);

    // The control the cursor is on while it is shown and the board has the focus, else
    // null: the one a screen reader is told has the focus.
    QWidget* target() const;

    // After a move: a domino placed may be the one the cursor is on in the pile.
    void moveMade();
    // Tells a screen reader `words` as news, while the board is played.
    void say(const QString& words);
    // The words said last, for tests.
    const BoardNews& news() const { return *news_; }
    // The board was laid out again: the mark frames its control where that now is.
    void reframe();
    // Bars come to the front as they turn black; the mark stays above them.
    void keepMarkOnTop();
    // The board is going: no more keys, and no cursor.
    void detach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool boardKey(QKeyEvent* key);
    bool digitKey(QKeyEvent* key);
    bool navigate(int key, bool ctrl);
    void act();
    void pressBar(BarRef bar);
    void enterBar(BarRef bar);
    void locate(Int domino);

    bool hasFocus() const;
    void showCursor();
    void hideCursor();
    // How the cursor came to its control: by a step, by a jump, or back from elsewhere
    // (which says its place itself, once the focus has been given again).
    enum class Speak { Stepped, Jumped, Never };
    // Frames the cursor's control, gives it the accessible focus, and says its place when a
    // reader would not end with it.
    void follow(Speak speak);
    void focusObject(QObject* object);
    // The cursor's square or bar with its place, for the last words after a jump.
    QString placeWords() const;
    void sayPlace();
    // The table row a reader finds a control in, -1 outside the table.
    int readerRow(QWidget* control) const;

    BoardWindow& board_;
    BoardInput& input_;
    BoardCursor cursor_;
    CursorMark* mark_;
    bool shown_ = false;
    // The control given the accessible focus last and the table row a reader found it in.
    QWidget* focused_ = nullptr;
    int readerRow_ = -1;
    bool detached_ = false;
    int pendingDigit_ = -1;
    BoardNews* news_;
};

} // namespace quorrel::ui
