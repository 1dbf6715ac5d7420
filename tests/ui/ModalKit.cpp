#include "ModalKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace quorrel::testkit {

namespace {
// Scripts running at the moment, the innermost last: a step may run a script of its own,
// and only the innermost one plays.
std::vector<const ModalScript*>& runningScripts() {
    static std::vector<const ModalScript*> scripts;
    return scripts;
}

// An access key clicks its button a moment later, the button showing pressed meanwhile.
bool clickPending(const QDialog* window) {
    if (!window || !window->isVisible()) return false;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isDown()) return true;
    return false;
}
} // namespace

void closeModal(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->QDialog::done(QDialog::Rejected); // not the window's own reject or done
    else
        window->hide();
}

ModalScript& ModalScript::operator<<(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

bool ModalScript::running() {
    return !runningScripts().empty();
}

int ModalScript::run(const std::function<void()>& open) {
    context_ = std::make_unique<QObject>();
    next_ = 0;
    idle_ = 0;
    waits_ = 0;
    aborting_ = false;
    last_.clear();
    runningScripts().push_back(this);
    schedule();
    open();
    std::erase(runningScripts(), this);
    // Drops whatever is still scheduled, so nothing of this script reaches the next test.
    context_.reset();
    return int(next_);
}

bool withModal(const std::function<void()>& open, const ModalScript::Step& step) {
    ModalScript script;
    script << step;
    return script.run(open) > 0;
}

void ModalScript::schedule(int delayMs) {
    QTimer::singleShot(delayMs, context_.get(), [this] { playNext(); });
}

void ModalScript::abortWith(const char* failure, QDialog* window) {
    if (!aborting_ && failure) QTest::qFail(failure, __FILE__, __LINE__);
    aborting_ = true;
    closeModal(window);
    schedule();
}

void ModalScript::playNext() {
    if (runningScripts().back() != this) {
        schedule(5);
        return;
    }
    // A step that waits for its input to arrive lets events run; the script waits for it
    // unless the step has opened a modal window of its own.
    if (stepping_ && QApplication::activeModalWidget() == last_) {
        schedule(5);
        return;
    }
    if (QTest::currentTestFailed()) aborting_ = true;
    if (clickPending(last_)) {
        schedule(10);
        return;
    }
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) {
        // Once a window has come, nothing shown while `open` goes on means a dialog is
        // stuck in its modal loop while hidden. End every loop so the test fails instead
        // of hanging. Before the first window, `open` may take its time.
        if (next_ > 0 && ++idle_ > 400) {
            if (!aborting_)
                QTest::qFail("no modal window is shown, but the script goes on", __FILE__,
                             __LINE__);
            aborting_ = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog*>(w)) closeModal(w);
        }
        schedule(5);
        return;
    }
    if (aborting_) return abortWith(nullptr, window);
    if (next_ >= steps_.size())
        return abortWith(
            qPrintable(QString("%1 is still open after the last step").arg(window->objectName())),
            window);
    // Keys and access keys reach a window only once it is active.
    if (!window->isActiveWindow() && ++waits_ < 2000) {
        schedule();
        return;
    }
    idle_ = 0;
    waits_ = 0;
    last_ = window;
    // Scheduled first: a step that wrongly opens a nested modal loop does not return
    // until that loop ends, and the script has to go on inside it.
    schedule();
    ++stepping_;
    steps_[next_++](window);
    --stepping_;
}

} // namespace quorrel::testkit
