#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace quorrel::testkit {

// The one way a test meets modal windows. Plays steps in them: each step runs inside the
// modal loop of the window that is shown and active when its turn comes, once the step
// before has returned and its clicks have landed, so a step that pages on hands the next
// step the new window. A failing step, a window still open when the steps have run out,
// or a window that hides without ending its loop fails the test and closes whatever is
// open, so the test ends instead of hanging. A modal window that opens while no script
// runs fails the test too (ModalGuard.cpp).
class ModalScript {
public:
    using Step = std::function<void(QDialog*)>;

    ModalScript& operator<<(Step step);

    // Runs `open`, which shows the first window modally and returns when the chain has
    // ended; returns how many steps were played, 0 when no window came.
    int run(const std::function<void()>& open);

    // Whether some script is running `open` at the moment.
    static bool running();

private:
    void schedule(int delayMs = 0);
    void playNext();
    void abortWith(const char* failure, QDialog* window);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int idle_ = 0;  // turns without any window shown since the first one came
    int waits_ = 0; // turns spent waiting for a window to become active
    bool aborting_ = false;
    int stepping_ = 0; // steps running, the innermost in the window last_
    QPointer<QDialog> last_;
    std::unique_ptr<QObject> context_;
};

// One window: runs `open` and `step` in the window it shows; returns whether one came.
bool withModal(const std::function<void()>& open, const ModalScript::Step& step);

// Ends a modal window's loop and hides it without pressing any of its buttons, so nothing
// the window would do on a choice of the player's happens.
void closeModal(QWidget* window);

} // namespace quorrel::testkit
