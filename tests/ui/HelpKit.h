#pragma once

#include "Types.h"

#include <QByteArray>
#include <QDialog>
#include <QKeySequence>
#include <QString>

#include <functional>

class QPushButton;

namespace quorrel::ui {
class BoardWindow;
}

namespace quorrel::helpkit {

// A shown window for help windows to open over, in place of the board.
struct OwnerWindow : QWidget {
    OwnerWindow() {
        setGeometry(40, 40, 300, 200);
        show();
    }
};

// Help windows alive at the moment: every top-level dialog, shown or not.
int liveDialogs();

// A named button of a window; null when there is none.
QPushButton* button(const QWidget* window, const QString& name);

// Types `keys` ("Return", "Escape", "Tab", "Alt+T") into `window`, as the keyboard would:
// to its focused control, or to the window when nothing in it has the focus.
void type(QDialog* window, const QString& keys);

// The puzzle on the board and the play on it, byte for byte, to compare before and after.
QByteArray puzzleState(const ui::BoardWindow* board);

// The object names of the focused control at opening and after each of `tabs` presses
// of Tab.
QStringList focusCycle(QDialog* window, int tabs);

// The window's outer frame centred on its screen.
QRect centredOnScreen(const QWidget* window, QSize outer);

// Opens tip `n` of the help chain over `owner`, for a 6:6 game or another size.
std::function<void()> tip(QWidget* owner, int n, Int highDouble = 6);

// Opens a window with `open`, runs `check` on it while it is up, then closes it.
void inspect(const std::function<void()>& open, const std::function<void(QDialog*)>& check);

} // namespace quorrel::helpkit
