#pragma once

class QWidget;

namespace quorrel::ui {

// Whether the window manager still has `window` maximised by its own account (the state it
// names on the window), whatever the window asked for since. awesome 4.3 keeps a maximise
// it was asked to take back, and refuses every move of a window it holds maximised. False
// off X11.
bool maximiseKeptByWindowManager(const QWidget* window);

// Drops the states the window manager named on `window`, which is withdrawn (hidden): the
// window manager should have, and Qt only adds its own to what it finds there, so a maximise
// left there would come back as the window is shown again.
void forgetWindowManagerStates(const QWidget* window);

} // namespace quorrel::ui
