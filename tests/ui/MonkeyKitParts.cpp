#include "MonkeyKitParts.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "Square.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <array>

namespace quorrel::monkeykit::parts {

using namespace quorrel::ui;
using boardkit::cellsOf;
using boardkit::sideOf;

// A domino fits on a bar that is open and has its two numbers either side.
bool fits(const BoardState& m, BarRef bar, Int domino) {
    if (m.State(bar) != BarOpen) return false;
    const auto [a, b] = cellsOf(m, bar);
    return m.DominoOf[m.CellValue(a)][m.CellValue(b)] == domino;
}

// The side of a square that a drop at (x, y) places the domino on: the four sides in the
// order of their distance from the point, ties left, top, bottom, right; the first that
// fits. Null when none does.
std::optional<BarRef> nearestFittingSide(const BoardState& m, Int cell, Int domino, QPoint at,
                                         QSize size) {
    const int distance[4] = {at.x(), at.y(), size.height() - at.y(), size.width() - at.x()};
    std::array<int, 4> order = {0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return distance[a] < distance[b]; });
    for (int side : order)
        if (fits(m, sideOf(cell, Sides[side]), domino)) return sideOf(cell, Sides[side]);
    return std::nullopt;
}

bool sameBar(BarRef a, BarRef b) {
    return a.family == b.family && a.index == b.index;
}

// The cell of one of the board's squares; -1 for any other widget.
Int cellOf(const BoardWindow* board, const QWidget* w) {
    const auto* square = dynamic_cast<const Square*>(w);
    return square && board->square(square->index()) == square ? square->index() : Int(-1);
}
std::optional<BarRef> barOf(const BoardWindow* board, const QWidget* w) {
    const auto* bar = dynamic_cast<const Bar*>(w);
    const BarRef ref = bar ? BarRef{bar->family(), bar->index()} : BarRef{};
    if (bar && board->bar(ref) == bar) return ref;
    return std::nullopt;
}

// Lets events run until `done`, in small steps, for at most two seconds.
void waitFor(const std::function<bool()>& done, const char* what) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 2000) {
            QTest::qFail(qPrintable(QString("no %1 in two seconds").arg(what)), __FILE__, __LINE__);
            return;
        }
        QTest::qWait(2);
    }
}

void activate(QWidget* window) {
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    waitFor([window] { return QApplication::activeWindow() == window; }, "activation");
}

// Waits for a button that an access key has pressed to be clicked, which happens a
// moment later.
void letPressedButtonsGo(const QPointer<QWidget>& window) {
    waitFor(
        [&window] {
            if (!window) return true;
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (b->isDown()) return false;
            return true;
        },
        "click after the access key");
}

} // namespace quorrel::monkeykit::parts
