#include "HelpKit.h"

#include "FrmDomMain.h"
#include "ModQuorrel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace quorrel::helpkit {

int liveDialogs() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w)) ++count;
    return count;
}

QPushButton* button(const QWidget* window, const QString& name) {
    return window ? window->findChild<QPushButton*>(name) : nullptr;
}

void type(QDialog* window, const QString& keys) {
    const QKeySequence sequence = QKeySequence::fromString(keys);
    for (int i = 0; i < sequence.count(); ++i) {
        QWidget* focus = window->focusWidget();
        QWidget* target = focus && focus->isVisible() ? focus : window;
        const QKeyCombination key = sequence[i];
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

QByteArray puzzleState(const ui::FrmDomMain* board) {
    const ModQuorrel& m = board->game();
    QByteArray bytes;
    const auto add = [&bytes](const auto& table) {
        bytes.append(reinterpret_cast<const char*>(&table), sizeof table);
    };
    add(m.HighDouble);
    add(m.Grid);
    add(m.VBarState);
    add(m.HBarState);
    add(m.VBarDomino);
    add(m.HBarDomino);
    add(m.InPile);
    add(m.CellCovered);
    add(m.DominoesLeft);
    return bytes;
}

QStringList focusCycle(QDialog* window, int tabs) {
    QStringList names;
    for (int i = 0;; ++i) {
        QWidget* focus = QApplication::focusWidget();
        names << (focus ? focus->objectName() : QString());
        if (i == tabs) return names;
        type(window, "Tab");
    }
}

QRect centredOnScreen(const QWidget* window, QSize outer) {
    const QRect screen = window->screen()->geometry();
    return {QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                   screen.top() + (screen.height() - outer.height()) / 2),
            outer};
}

void inspect(const std::function<void()>& open, const std::function<void(QDialog*)>& check) {
    ModalScript script;
    script << [&check](QDialog* window) {
        check(window);
        if (window->isVisible()) window->reject();
    };
    QCOMPARE(script.run(open), 1);
}

ModalScript& ModalScript::operator<<(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

int ModalScript::run(const std::function<void()>& open) {
    context_ = std::make_unique<QObject>();
    next_ = 0;
    idle_ = 0;
    waits_ = 0;
    aborting_ = false;
    schedule();
    open();
    // Drops whatever is still scheduled, so nothing of this script reaches the next test.
    context_.reset();
    return int(next_);
}

void ModalScript::schedule(int delayMs) {
    QTimer::singleShot(delayMs, context_.get(), [this] { playNext(); });
}

namespace {
// An access key clicks its button a moment later, the button showing pressed meanwhile.
bool clickPending(const QDialog* window) {
    if (!window || !window->isVisible()) return false;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isDown()) return true;
    return false;
}
} // namespace

void ModalScript::playNext() {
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
        // Nothing shown, yet the chain has not returned: a dialog is stuck in its modal
        // loop while hidden. End every loop so the test fails instead of hanging.
        if (++idle_ > 400) {
            QTest::qFail("no help window is shown, but the chain goes on", __FILE__, __LINE__);
            aborting_ = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
        }
        schedule(5);
        return;
    }
    if (aborting_ || next_ >= steps_.size()) {
        if (!aborting_)
            QTest::qFail("a help window is still open after the last step", __FILE__, __LINE__);
        aborting_ = true;
        window->reject();
        schedule();
        return;
    }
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

} // namespace quorrel::helpkit
