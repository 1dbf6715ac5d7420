#pragma once

namespace quorrel::ui {

// Keeps the keyboard where the player had it in each window. A window that closes hands
// the focus back to its opener, and Qt gives it to the control that last had it there;
// where a window was opened from the menu bar, that is the menu bar, which by then has
// left its keyboard navigation and answers no key (the next Esc would even reach the
// window's cancel button). The control the player had before the menu bar took the
// keyboard gets it back instead. One Esc on a drop-down menu of the menu bar gives the
// keyboard back to that control too, rather than leave the menu bar holding it. And where
// the window manager gives the keyboard to no window when one closes, the window it stood
// over asks for it. Safe to call more than once.
void installFocusReturn();

} // namespace quorrel::ui
