#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

namespace quorrel::ui {
class GameFlow;
}

namespace quorrel::testkit {

// The tests' program-long flow of windows, as main makes one for the game.
ui::GameFlow& flow();

// Destroys every window the game still has and forgets an end request, so each test
// starts from a process that has just begun.
void resetFlow();

// Lets queued calls and deferred deletes run.
void settle();
// Waits until every pending single-shot timer has fired, then settles: a window's delayed
// calls may hold a little memory for a while after the window has gone, and how much
// depends on the clock.
void letTimersRun();

// The named child of a window, failing the test when it is missing.
template <class T> T* child(const QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

// Top-level widgets that are still shown.
int visibleTopLevels();

} // namespace quorrel::testkit
