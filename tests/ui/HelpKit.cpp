/*
 * Opens help windows, types into them and reads their state from inside the modal loop. inspect()
 * passes an opener, such as one from tip(), to testkit::withModal, so the check runs while the
 * window is up. type() and focusCycle() serve inside such a check, where the focus is live.
 */
#include "HelpKit.h"
#include "ModalKit.h"

#include "BoardWindow.h"
#include "HelpWindows.h"

#include "Game.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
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
        // focusWidget() can name a control that has since been hidden; the window then takes the
        // key.
        QWidget* target = focus && focus->isVisible() ? focus : window;
        const QKeyCombination key = sequence[i];
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

QByteArray puzzleState(const ui::BoardWindow* board) {
    const BoardState& m = board->game().state();
    QByteArray bytes;
    // Raw memory is copied, so each table must be a plain array or number: a container would give
    // its header, not its elements.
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
        // Leaves after noting the focus and before typing, so 3 tabs give 4 names.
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

std::function<void()> tip(QWidget* owner, int n, Int highDouble) {
    return [owner, n, highDouble] { ui::openTip(owner, n, highDouble); };
}

void inspect(const std::function<void()>& open, const std::function<void(QDialog*)>& check) {
    QVERIFY(testkit::withModal(open, [&check](QDialog* window) {
        check(window);
        // A check may have closed the window itself; only one still up is rejected.
        if (window->isVisible()) window->reject();
    }));
}

} // namespace quorrel::helpkit
