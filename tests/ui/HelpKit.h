#pragma once

#include <QByteArray>
#include <QDialog>
#include <QKeySequence>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPushButton;

namespace quorrel::ui {
class FrmDomMain;
}

namespace quorrel::helpkit {

// Help windows alive at the moment: every top-level dialog, shown or not.
int liveDialogs();

// A named button of a window; null when there is none.
QPushButton* button(const QWidget* window, const QString& name);

// Types `keys` ("Return", "Escape", "Tab", "Alt+T") into `window`, as the keyboard would:
// to its focused control, or to the window when nothing in it has the focus.
void type(QDialog* window, const QString& keys);

// The puzzle on the board and the play on it, byte for byte, to compare before and after.
QByteArray puzzleState(const ui::FrmDomMain* board);

// The object names of the focused control at opening and after each of `tabs` presses
// of Tab.
QStringList focusCycle(QDialog* window, int tabs);

// The window's outer frame centred on its screen.
QRect centredOnScreen(const QWidget* window, QSize outer);

// Plays steps in modal windows: each step runs inside the modal loop of the window that is
// open when its turn comes, so a step that pages on hands the next step the new window.
// A failing step, or a window still open when the steps have run out, closes whatever
// is open so the test ends instead of hanging.
class ModalScript {
public:
    using Step = std::function<void(QDialog*)>;

    ModalScript& operator<<(Step step);

    // Runs `open`, which shows the first window modally and returns when the chain has
    // ended; returns how many steps were played.
    int run(const std::function<void()>& open);

private:
    void schedule(int delayMs = 0);
    void playNext();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int idle_ = 0;  // turns without any window shown
    int waits_ = 0; // turns spent waiting for a window to become active
    bool aborting_ = false;
    int stepping_ = 0; // steps running, the innermost in the window last_
    QPointer<QDialog> last_;
    std::unique_ptr<QObject> context_;
};

// Opens a window with `open`, runs `check` on it while it is up, then closes it.
void inspect(const std::function<void()>& open, const std::function<void(QDialog*)>& check);

} // namespace quorrel::helpkit
