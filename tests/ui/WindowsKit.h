#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QWidget;

namespace quorrel::windowskit {

// What a test checks on a window while it is shown.
using Check = void (*)(QWidget*);
// Opens one window the way a player does, runs the check on it, and closes it.
using Open = std::function<void()>;

// Every window of the game, each with its name: the start window and its What, the
// boards of 3:3 and 9:9, the win dialog, What, How, the nine tips, About, Hints and Keys
// over a 6:6 board.
QList<std::pair<QString, Open>> everyWindow(Check check);

// A control a player reaches with the mouse: a button, a label, a list or the menu bar.
bool isControl(const QWidget* w);

// Every control shown on `window` itself lies wholly inside it (a failed QVERIFY names the
// first one that does not).
void controlsInside(QWidget* window);

} // namespace quorrel::windowskit
